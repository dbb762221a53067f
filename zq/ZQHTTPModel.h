#pragma once
// Base of one HTTP request whose JSON answer goes to a delegate. A subclass names the address
// (and, for a request with a body, the parameters); everything arrives on the main thread.
#include <string>

#include <rapidjson/document.h>

#include "engine/core/Ref.h"
#include "engine/services/HttpRequest.h"

class ZQHTTPModel;

// Sends one request of the in-house models through the engine's client: request type 1 is a
// POST, anything else a GET; `params`, when not empty, is the body. With `headersOnly` the body of
// the answer is not downloaded.
engine::RefPtr<engine::HttpRequest> sendModelRequest(const std::string& url, int requestType, const std::string& params,
                                                     engine::HttpResponseCallback callback, bool headersOnly = false);
// Detaches a request in flight from its answer and stops it; the pointer is cleared.
void detachModelRequest(engine::RefPtr<engine::HttpRequest>& request);

class ZQHTTPModelDelegate {
public:
    // A 200 answer whose body is JSON; the parsed document is the model's getDocument().
    virtual void modelDidReceiveData(ZQHTTPModel* model, const std::string& body) = 0;
    // Anything else: "error receiving data, msg : " and the body (or the transfer's error).
    virtual void modelDidReceiveError(ZQHTTPModel* model, const std::string& message) = 0;

protected:
    ~ZQHTTPModelDelegate() = default;
};

class ZQHTTPModel : public engine::Ref {
public:
    ZQHTTPModel() = default;
    // A model released before its answer detaches from it: the answer reaches nobody.
    ~ZQHTTPModel() override;

    virtual std::string getParams() const { return {}; }  // the body; empty sends none
    virtual std::string getUrl() const { return {}; }     // a subclass names its address
    virtual int getRequestType() const { return 1; }      // 1 POST, 0 GET
    virtual ZQHTTPModelDelegate* getDelegate() const { return Delegate; }
    virtual void setDelegate(ZQHTTPModelDelegate* delegate) { Delegate = delegate; }
    virtual bool getDidGetResponse() const { return DidGetResponse; }
    virtual void setDidGetResponse(bool v) { DidGetResponse = v; }

    void performDataRequest();
    const rapidjson::Document& getDocument() const { return document_; }

protected:
    void didReceiveData(engine::HttpClient* client, engine::HttpResponse* response);

    engine::RefPtr<engine::HttpRequest> request_;  // in flight
    rapidjson::Document document_;
    ZQHTTPModelDelegate* Delegate = nullptr;
    bool DidGetResponse = false;
};

/*
 * Sends a model's request and turns the answer into a data or an error call on its delegate.
 * performDataRequest() keeps the request in request_; didReceiveData() clears it, then checks
 * transfer, status and JSON in that order and reports the first failure. The callback holds a bare
 * pointer to the model, so the detaching in the destructor is what keeps a late answer from
 * reaching a deleted object.
 */
#include "zq/ZQHTTPModel.h"

#include "engine/services/HttpClient.h"

namespace {
constexpr const char* kErrorPrefix = "error receiving data, msg : ";
}

engine::RefPtr<engine::HttpRequest> sendModelRequest(const std::string& url, int requestType, const std::string& params,
                                                     engine::HttpResponseCallback callback, bool headersOnly) {
    engine::RefPtr<engine::HttpRequest> request(new engine::HttpRequest());
    request->release();  // the RefPtr holds the creation reference
    request->setUrl(url);
    request->setMethod(requestType == 1 ? engine::HttpMethod::Post : engine::HttpMethod::Get);
    if (!params.empty()) request->setBody(params);
    request->setHeadersOnly(headersOnly);
    request->setResponseCallback(std::move(callback));
    engine::HttpClient::getInstance().send(request.get());
    return request;
}

void detachModelRequest(engine::RefPtr<engine::HttpRequest>& request) {
    if (!request) return;
    // The callback goes first, so that nothing happening during the cancel can call back into the
    // owner.
    request->setResponseCallback(nullptr);
    engine::HttpClient::getInstance().cancel(request.get());
    request.reset();
}

ZQHTTPModel::~ZQHTTPModel() { detachModelRequest(request_); }

void ZQHTTPModel::performDataRequest() {
    detachModelRequest(request_);
    request_ = sendModelRequest(getUrl(), getRequestType(), getParams(),
                                [this](engine::HttpClient* client, engine::HttpResponse* response) {
                                    didReceiveData(client, response);
                                });
}

void ZQHTTPModel::didReceiveData(engine::HttpClient*, engine::HttpResponse* response) {
    const engine::RefPtr<ZQHTTPModel> keepAlive(this);  // the delegate may let go of us
    DidGetResponse = true;
    // Cleared before the delegate runs, so a delegate that calls performDataRequest() from its
    // callback does not have the new request dropped here.
    request_.reset();
    ZQHTTPModelDelegate* delegate = Delegate;
    if (!delegate) return;

    if (!response || !response->succeeded()) {
        delegate->modelDidReceiveError(this, kErrorPrefix + (response ? response->getErrorText() : std::string()));
        return;
    }
    const std::string body = response->getBodyText();
    if (response->getStatusCode() != 200) {
        delegate->modelDidReceiveError(this, kErrorPrefix + body);
        return;
    }
    document_.Parse(body.c_str(), body.size());
    if (document_.HasParseError()) {
        // After a failed parse getDocument() is null. The transfer and status failures above
        // return before parsing and leave the previous answer's document in place.
        document_.SetNull();
        delegate->modelDidReceiveError(this, kErrorPrefix + body);
        return;
    }
    delegate->modelDidReceiveData(this, body);
}

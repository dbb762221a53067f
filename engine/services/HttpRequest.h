#pragma once
// One HTTP request and its response, as the game builds and reads them.
//
// The request is reference counted: create it with new, hand it to HttpClient::send (which keeps
// it alive until the response is delivered) and release your own reference.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

enum class HttpMethod { Get, Post };

using HttpResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

class HttpRequest : public Ref {
public:
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{15000};
    static constexpr std::chrono::milliseconds kDefaultTimeout{60000};

    HttpRequest() = default;

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }
    void setMethod(HttpMethod method) { method_ = method; }
    HttpMethod getMethod() const { return method_; }

    // "Name: value" lines, sent in this order. Lines holding a line break are dropped.
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    void addHeader(std::string line) { headers_.push_back(std::move(line)); }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    void setBody(std::string_view bytes) { body_.assign(bytes.begin(), bytes.end()); }
    void setBody(const void* data, size_t size);
    const std::vector<uint8_t>& getBody() const { return body_; }

    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    void setConnectTimeout(std::chrono::milliseconds t) { connectTimeout_ = t; }
    std::chrono::milliseconds getConnectTimeout() const { return connectTimeout_; }
    // The whole exchange, connection included.
    void setTimeout(std::chrono::milliseconds t) { timeout_ = t; }
    std::chrono::milliseconds getTimeout() const { return timeout_; }
    // Headers only: the transfer stops once the headers of the answer are in, and the response
    // succeeds with an empty body (for requests that read nothing else).
    void setHeadersOnly(bool headersOnly) { headersOnly_ = headersOnly; }
    bool getHeadersOnly() const { return headersOnly_; }
    // A PEM file of certificate authorities to trust instead of the system's (a private server).
    void setCaFile(std::string path) { caFile_ = std::move(path); }
    const std::string& getCaFile() const { return caFile_; }

    // Called on the main thread. Clearing it detaches the requester: the response reaches nobody.
    void setResponseCallback(HttpResponseCallback cb) { callback_ = std::move(cb); }
    const HttpResponseCallback& getResponseCallback() const { return callback_; }

    // Once the owner is gone the response is delivered to nobody.
    void setOwner(std::weak_ptr<const void> owner);
    bool ownerGone() const { return hasOwner_ && owner_.expired(); }

private:
    std::string url_;
    HttpMethod method_ = HttpMethod::Get;
    std::vector<std::string> headers_;
    std::vector<uint8_t> body_;
    std::string tag_;
    void* userData_ = nullptr;
    std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    std::string caFile_;
    bool headersOnly_ = false;
    HttpResponseCallback callback_;
    std::weak_ptr<const void> owner_;
    bool hasOwner_ = false;
};

// What came back. succeeded() tells the transport only: a 403 or a 500 with headers succeeded.
struct HttpResult {
    bool succeeded = false;
    long statusCode = 0;
    std::vector<uint8_t> body;
    std::string headers;  // raw header text of the final response, status line included
    std::string error;    // why the transport failed
};

class HttpResponse {
public:
    HttpResponse(HttpRequest* request, HttpResult result) : request_(request), result_(std::move(result)) {}

    HttpRequest* getRequest() const { return request_; }
    bool succeeded() const { return result_.succeeded; }
    long getStatusCode() const { return result_.statusCode; }
    const std::vector<uint8_t>& getBody() const { return result_.body; }
    std::string getBodyText() const { return std::string(result_.body.begin(), result_.body.end()); }
    const std::string& getRawHeaders() const { return result_.headers; }
    // The first header of that name, compared without case; "" when absent.
    std::string getHeader(std::string_view name) const;
    const std::string& getErrorText() const { return result_.error; }

private:
    HttpRequest* request_;
    HttpResult result_;
};

// Header lookup in raw header text ("Name: value" lines; HTTP/1.1 or HTTP/2 spelling).
std::string findHeaderValue(std::string_view rawHeaders, std::string_view name);

}  // namespace engine

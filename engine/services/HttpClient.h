#pragma once
// Asynchronous HTTP on libcurl: every transfer runs on one worker thread (curl's multi interface),
// and each response is delivered on the main thread through the main-thread queue, in a later
// frame than the send. TLS peer and host verification stay on; only http and https are spoken.
// A GET follows up to five redirects, and one sent over https only to https addresses; a POST
// follows none, so its body never goes anywhere but the address it was sent to.
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/services/HttpRequest.h"

namespace engine {

namespace detail {
struct HttpJob;
struct HttpTransfer;
}  // namespace detail

class HttpClient {
public:
    static HttpClient& getInstance();

    // Starts the request; the client holds a reference to it until its response is delivered or
    // it is cancelled. A request that cannot even start gets a failed response all the same.
    void send(HttpRequest* request);
    // The request's response will be delivered to nobody; its transfer is stopped.
    void cancel(HttpRequest* request);
    // Requests sent and neither delivered nor cancelled yet.
    size_t pendingCount() const;

    // Stops every transfer, drops their responses and joins the worker (also done at exit).
    // A later send starts the client again.
    static void shutdown();

    // Responses larger than this fail with an error.
    static constexpr size_t kMaxBodySize = 32u << 20;

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    using Job = detail::HttpJob;
    using Transfer = detail::HttpTransfer;

    HttpClient();
    ~HttpClient();
    void stop();
    void ensureWorker();  // with mutex_ held
    void workerLoop();
    void startTransfer(Job& job);
    void finishTransfer(Transfer& transfer, int curlCode);
    void deliver(uint64_t id, std::shared_ptr<HttpResult> result);
    static void deliverLater(HttpClient* client, uint64_t id, HttpResult result);

    mutable std::mutex mutex_;
    std::unordered_map<uint64_t, RefPtr<HttpRequest>> inFlight_;  // main-thread side
    std::vector<Job> incoming_;                                   // for the worker
    std::vector<uint64_t> cancelled_;                             // for the worker
    uint64_t nextId_ = 1;
    bool stopping_ = false;
    void* multi_ = nullptr;  // CURLM*
    std::thread worker_;
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers_;  // worker only
};

}  // namespace engine

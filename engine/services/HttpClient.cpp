/*
 * Runs HTTP transfers on a worker thread and returns their results through the main-thread queue.
 * send copies the request into a job, files the request under a fresh id and wakes the worker; the
 * worker starts the job, drives curl and posts the result; deliver then looks up the id and calls
 * the callback. The id is the link between the two sides, so a result whose entry was cancelled or
 * dropped finds nothing and is discarded. Only the worker touches transfers_, which needs no lock;
 * the job lists, the id map and the stop flag are shared under mutex_.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace detail {

// What the worker needs of a request, copied at send time: the worker never touches the request.
struct HttpJob {
    uint64_t id = 0;
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::string> headers;
    std::vector<uint8_t> body;
    long connectTimeoutMs = 0;
    long timeoutMs = 0;
    std::string caFile;
    bool headersOnly = false;
};

// The state of one transfer. Curl holds raw pointers to this object, its error buffer and its
// header list, so it must keep its address until the easy handle is gone.
struct HttpTransfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<uint8_t> body;
    std::string rawHeaders;
    bool headersOnly = false;
    bool stoppedAfterHeaders = false;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first, because it still refers to the header list.
    ~HttpTransfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

}  // namespace detail

namespace {

using detail::HttpTransfer;

// Taking fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR; the flag set
// beforehand tells finishTransfer why it stopped.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    if (t->headersOnly) {
        t->stoppedAfterHeaders = true;
        return 0;  // the headers are in: stop the transfer
    }
    // Checked before appending, so the buffer stays within 33,554,432 bytes: with 33,554,000 held,
    // a chunk of 1,000 is refused. A body of exactly the limit passes.
    if (t->body.size() + n > HttpClient::kMaxBodySize) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    // A new status line starts a new response (after a redirect or a "100 Continue").
    if (n >= 5 && std::string_view(data, 5) == "HTTP/") t->rawHeaders.clear();
    // Header text beyond the cap is left out, yet the full count is returned, so the transfer goes
    // on.
    if (t->rawHeaders.size() + n <= HttpClient::kMaxBodySize) t->rawHeaders.append(data, n);
    return n;
}

bool hasExpectHeader(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        if (strncasecmp(line.c_str(), "Expect:", 7) == 0) return true;
    return false;
}

}  // namespace

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() {
    MainThreadQueue::instance();  // constructed first, so it outlives the worker at exit
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    stop();
    curl_global_cleanup();
}

void HttpClient::shutdown() { getInstance().stop(); }

// multi_ is set before the thread starts and cleared only after it is joined, so the worker reads
// it without the lock. If curl gives no handle, multi_ stays null and the next send tries again.
void HttpClient::ensureWorker() {
    if (worker_.joinable()) return;
    multi_ = curl_multi_init();
    if (multi_) worker_ = std::thread(&HttpClient::workerLoop, this);
}

// The URL, headers and body are fixed here; the callback and the owner are read only at delivery,
// so they can still be changed or cleared after sending.
void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Job job;
    job.url = request->getUrl();
    job.method = request->getMethod();
    for (const auto& line : request->getHeaders()) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            ENGINE_LOG_WARN("dropped a request header holding a line break");
            continue;
        }
        job.headers.push_back(line);
    }
    job.body = request->getBody();
    job.connectTimeoutMs = static_cast<long>(request->getConnectTimeout().count());
    job.timeoutMs = static_cast<long>(request->getTimeout().count());
    job.caFile = request->getCaFile();
    job.headersOnly = request->getHeadersOnly();

    std::lock_guard lock(mutex_);
    job.id = nextId_++;
    // Registered before the worker can see the job, so its result has an entry to find. Sending
    // one request twice makes two entries with separate ids.
    inFlight_.emplace(job.id, RefPtr<HttpRequest>(request));
    ensureWorker();
    if (!multi_) {
        // Even this failure goes through the queue, so the callback does not run inside send,
        // where mutex_ is held.
        deliverLater(this, job.id, HttpResult{false, 0, {}, {}, "the HTTP client cannot start"});
        return;
    }
    incoming_.push_back(std::move(job));
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::cancel(HttpRequest* request) {
    // Declared before the lock and so destroyed after it: dropping the last reference destroys the
    // callback and what it captured, which may call the client again, and mutex_ is not recursive.
    std::vector<RefPtr<HttpRequest>> dropped;  // released after the lock
    std::lock_guard lock(mutex_);
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        if (it->second.get() == request) {
            cancelled_.push_back(it->first);
            dropped.push_back(std::move(it->second));
            it = inFlight_.erase(it);
        } else {
            ++it;
        }
    }
    if (multi_ && !dropped.empty()) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

size_t HttpClient::pendingCount() const {
    std::lock_guard lock(mutex_);
    return inFlight_.size();
}

// The thread is moved out under the lock but joined without it, because the worker needs mutex_ to
// see stopping_; joining with the lock held would deadlock.
void HttpClient::stop() {
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        if (worker_.joinable()) {
            stopping_ = true;
            curl_multi_wakeup(static_cast<CURLM*>(multi_));
            worker = std::move(worker_);
        }
    }
    if (worker.joinable()) worker.join();
    std::unordered_map<uint64_t, RefPtr<HttpRequest>> dropped;  // released after the lock
    std::lock_guard lock(mutex_);
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
    // Lets a later send start a new worker. nextId_ is not reset, so a result still queued from
    // before cannot match a newer request.
    stopping_ = false;
    incoming_.clear();
    cancelled_.clear();
    dropped.swap(inFlight_);
}

void HttpClient::workerLoop() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::vector<Job> jobs;
        std::vector<uint64_t> cancels;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            jobs.swap(incoming_);
            cancels.swap(cancelled_);
        }
        // Starts come before cancels: a request sent and cancelled between two passes is in both
        // lists, and the reverse order would miss it and leave its transfer running.
        for (auto& job : jobs) startTransfer(job);
        for (uint64_t id : cancels) {
            auto it = transfers_.find(id);
            if (it == transfers_.end()) continue;
            curl_multi_remove_handle(multi, it->second->easy);
            transfers_.erase(it);
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            auto* t = reinterpret_cast<Transfer*>(priv);
            if (!t) continue;
            // The result is read before the handle is removed, since removal invalidates msg; the
            // entry is erased last, since that destroys t.
            finishTransfer(*t, msg->data.result);
            curl_multi_remove_handle(multi, t->easy);
            transfers_.erase(t->id);
        }
        // Sleeps for at most a second. A wakeup sent while the worker was busy above is remembered
        // by curl and ends this wait at once.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, t] : transfers_) curl_multi_remove_handle(multi, t->easy);
    transfers_.clear();
}

// t owns the handle and the header list from the start, so the early returns free them.
void HttpClient::startTransfer(Job& job) {
    auto t = std::make_unique<Transfer>();
    t->id = job.id;
    t->headersOnly = job.headersOnly;
    t->easy = curl_easy_init();
    if (!t->easy) {
        deliverLater(this, job.id, HttpResult{false, 0, {}, {}, "cannot create a transfer"});
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Never from https down to http; and a POST's body goes nowhere it was not sent.
    const bool secure = strncasecmp(job.url.c_str(), "https:", 6) == 0;
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, job.method == HttpMethod::Post ? 0L : 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for timeouts, which does not work reliably in a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, job.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, job.timeoutMs);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // Leads workerLoop from a finished handle back to its Transfer; moving the unique_ptr into the
    // map does not change the address.
    curl_easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(t.get()));

    for (const auto& line : job.headers) t->headers = curl_slist_append(t->headers, line.c_str());
    // No "Expect: 100-continue" round trip unless the caller asks for it.
    if (!hasExpectHeader(job.headers)) t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (job.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before the copy, or curl would measure the body as a C string and
        // cut it at the first zero byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, job.body.empty() ? "" : reinterpret_cast<const char*>(job.body.data()));
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        deliverLater(this, job.id, HttpResult{false, 0, {}, {}, "cannot start a transfer"});
        return;
    }
    transfers_.emplace(job.id, std::move(t));
}

void HttpClient::finishTransfer(Transfer& t, int curlCode) {
    HttpResult r;
    const auto code = static_cast<CURLcode>(curlCode);
    // A write error counts as success only when onBody stopped on purpose after the headers; an
    // answer without a body ends with CURLE_OK instead.
    r.succeeded = code == CURLE_OK || (code == CURLE_WRITE_ERROR && t.stoppedAfterHeaders);
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.statusCode);
    r.body = std::move(t.body);
    r.headers = std::move(t.rawHeaders);
    if (!r.succeeded) {
        if (t.tooLarge) r.error = "response body too large";
        else r.error = t.error[0] ? t.error : curl_easy_strerror(code);
    }
    deliverLater(this, t.id, std::move(r));
}

void HttpClient::deliverLater(HttpClient* client, uint64_t id, HttpResult result) {
    // Shared, so that copying the queued lambda does not copy the body.
    auto shared = std::make_shared<HttpResult>(std::move(result));
    MainThreadQueue::instance().post([client, id, shared] { client->deliver(id, shared); });
}

// The entry is taken out under the lock, but the callback runs without it and may therefore send
// or cancel. The local reference keeps the request alive meanwhile; the response ends with this
// call, so a callback must copy what it wants to keep.
void HttpClient::deliver(uint64_t id, std::shared_ptr<HttpResult> result) {
    RefPtr<HttpRequest> request;
    {
        std::lock_guard lock(mutex_);
        auto it = inFlight_.find(id);
        if (it == inFlight_.end()) return;  // cancelled, or dropped at shutdown
        request = std::move(it->second);
        inFlight_.erase(it);
    }
    if (request->ownerGone()) return;
    HttpResponseCallback callback = request->getResponseCallback();  // it may clear itself
    if (!callback) return;
    HttpResponse response(request.get(), std::move(*result));
    callback(this, &response);
}

}  // namespace engine

#include "engine/services/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine_services/TestSupport.h"

using namespace engine;
using testing_support::runFramesUntil;

namespace {

struct Reply {
    bool delivered = false;
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
    std::string raw;
    std::function<std::string(std::string_view)> header;
    std::thread::id thread;
    std::string tag;
    void* userData = nullptr;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// A local server on 127.0.0.1 with the endpoints the tests need.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Custom-Thing", "abc");
            res.set_content("hello", "text/plain");
        });
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            seen = req;
            res.set_content(req.body, "application/octet-stream");
        });
        server.Post("/forbidden", [](const httplib::Request&, httplib::Response& res) {
            res.status = 403;
            res.set_header("Date", "Tue, 03 Jan 2023 08:09:10 GMT");
            res.set_content("denied", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
            res.set_content("late", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
    }

    void TearDown() override {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        HttpClient::shutdown();
        server.stop();
        serverThread.join();
        MainThreadQueue::instance().clear();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // A request whose response is recorded in the returned reply.
    HttpRequest* makeRequest(const std::string& address, HttpMethod method, std::shared_ptr<Reply> reply) {
        auto* req = new HttpRequest();
        req->setUrl(address);
        req->setMethod(method);
        req->setResponseCallback([reply](HttpClient*, HttpResponse* res) {
            reply->delivered = true;
            reply->succeeded = res->succeeded();
            reply->status = res->getStatusCode();
            reply->body = res->getBodyText();
            reply->error = res->getErrorText();
            reply->raw = res->getRawHeaders();
            std::string raw = res->getRawHeaders();
            reply->header = [raw](std::string_view name) { return findHeaderValue(raw, name); };
            reply->thread = std::this_thread::get_id();
            reply->tag = res->getRequest()->getTag();
            reply->userData = res->getRequest()->getUserData();
        });
        return req;
    }

    // Sends and runs frames until the reply is delivered.
    std::shared_ptr<Reply> exchange(HttpRequest* req, const std::shared_ptr<Reply>& reply) {
        client.send(req);
        EXPECT_FALSE(reply->delivered) << "never delivered inside send()";
        EXPECT_TRUE(runFramesUntil([&] { return reply->delivered; }));
        EXPECT_EQ(req->getReferenceCount(), 1u) << "the client let go of the request";
        req->release();
        return reply;
    }
    std::shared_ptr<Reply> exchange(const std::string& address, HttpMethod method,
                                    const std::function<void(HttpRequest*)>& setup = {}) {
        auto reply = std::make_shared<Reply>();
        HttpRequest* req = makeRequest(address, method, reply);
        if (setup) setup(req);
        return exchange(req, reply);
    }

    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    httplib::Request seen;
    HttpClient& client = HttpClient::getInstance();
};

TEST_F(HttpClientTest, GetDeliversBodyAndHeadersOnTheMainThread) {
    int marker = 0;
    auto reply = exchange(url("/hello"), HttpMethod::Get, [&](HttpRequest* r) {
        r->setTag("greeting");
        r->setUserData(&marker);
    });
    EXPECT_EQ(reply->thread, std::this_thread::get_id());
    EXPECT_TRUE(reply->succeeded);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "hello");
    EXPECT_EQ(reply->header("x-custom-thing"), "abc");
    EXPECT_EQ(reply->header("X-CUSTOM-THING"), "abc");
    EXPECT_EQ(reply->header("content-type"), "text/plain");
    EXPECT_EQ(reply->header("X-Missing"), "");
    EXPECT_EQ(reply->tag, "greeting");
    EXPECT_EQ(reply->userData, &marker);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeadersByteForByte) {
    std::string body(3000, 'x');
    body[0] = '\0';
    body[1] = '\xff';
    body[2999] = '\n';
    auto reply = exchange(url("/echo"), HttpMethod::Post, [&](HttpRequest* r) {
        r->setHeaders({"Authorization: Bearer 0123456789abcdef0123456789ABCDEF", "Accept-Language: fr",
                       "X-Order: 1", "X-Order: 2", "X-Evil: a\r\nX-Injected: 1", "Content-Type: application/json"});
        r->setBody(body);
    });
    EXPECT_TRUE(reply->succeeded);
    EXPECT_EQ(reply->body, body);
    std::lock_guard lock(mutex);
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.get_header_value("Authorization"), "Bearer 0123456789abcdef0123456789ABCDEF");
    EXPECT_EQ(seen.get_header_value("Accept-Language"), "fr");
    EXPECT_EQ(seen.get_header_value("X-Order", 0), "1");
    EXPECT_EQ(seen.get_header_value("X-Order", 1), "2");
    EXPECT_EQ(seen.get_header_value("Content-Type"), "application/json");
    EXPECT_FALSE(seen.has_header("X-Injected"));
    EXPECT_FALSE(seen.has_header("X-Evil"));
}

TEST_F(HttpClientTest, PostWithoutBodySendsAnEmptyOne) {
    auto reply = exchange(url("/echo"), HttpMethod::Post);
    EXPECT_TRUE(reply->succeeded);
    std::lock_guard lock(mutex);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.get_header_value("Content-Length"), "0");
}

TEST_F(HttpClientTest, ErrorStatusStillDeliversItsHeaders) {
    auto reply = exchange(url("/forbidden"), HttpMethod::Post);
    EXPECT_TRUE(reply->succeeded) << "the transport worked";
    EXPECT_EQ(reply->status, 403);
    EXPECT_EQ(reply->body, "denied");
    EXPECT_EQ(reply->header("date"), "Tue, 03 Jan 2023 08:09:10 GMT");
    EXPECT_NE(reply->raw.find("Date: Tue, 03 Jan 2023 08:09:10 GMT\r\n"), std::string::npos);
}

TEST(HttpHeaders, LookupIgnoresCaseInBothHttpVersions) {
    const std::string http1 = "HTTP/1.1 200 OK\r\nX-Date-Info: no\r\nDate:  Tue, 03 Jan 2023 08:09:10 GMT \r\n\r\n";
    const std::string http2 = "HTTP/2 405\r\ncontent-type: text/html\r\ndate: Wed, 04 Jan 2023 10:00:00 GMT\r\n\r\n";
    struct Case {
        const std::string& raw;
        const char* name;
        const char* expected;
    } cases[] = {
        {http1, "Date", "Tue, 03 Jan 2023 08:09:10 GMT"},
        {http1, "date", "Tue, 03 Jan 2023 08:09:10 GMT"},
        {http1, "X-Date-Info", "no"},
        {http2, "Date", "Wed, 04 Jan 2023 10:00:00 GMT"},
        {http2, "Content-Type", "text/html"},
        {http2, "Dat", ""},
        {http2, "HTTP/2 405", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findHeaderValue(c.raw, c.name), c.expected);
    }
}

TEST_F(HttpClientTest, TransportFailuresGiveFailedReplies) {
    struct Case {
        std::string address;
        std::chrono::milliseconds timeout;
    } cases[] = {
        {url("/slow"), std::chrono::milliseconds(200)},  // time-out
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", HttpRequest::kDefaultTimeout},
        {"file:///etc/passwd", HttpRequest::kDefaultTimeout},
        {"not a url", HttpRequest::kDefaultTimeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        auto reply = exchange(c.address, HttpMethod::Get, [&](HttpRequest* r) { r->setTimeout(c.timeout); });
        EXPECT_FALSE(reply->succeeded);
        EXPECT_FALSE(reply->error.empty());
        EXPECT_EQ(reply->body, "");
        EXPECT_EQ(reply->thread, std::this_thread::get_id());
    }
}

TEST_F(HttpClientTest, CancelledOrOrphanedRequestsReachNobody) {
    auto cancelled = std::make_shared<Reply>();
    HttpRequest* slow = makeRequest(url("/slow"), HttpMethod::Get, cancelled);
    client.send(slow);
    client.cancel(slow);
    EXPECT_EQ(slow->getReferenceCount(), 1u);
    slow->release();

    auto orphaned = std::make_shared<Reply>();
    HttpRequest* hello = makeRequest(url("/hello"), HttpMethod::Get, orphaned);
    auto owner = std::make_shared<int>(0);
    hello->setOwner(owner);
    client.send(hello);
    hello->release();
    owner.reset();  // the screen that asked is gone

    auto detached = std::make_shared<Reply>();
    HttpRequest* echo = makeRequest(url("/echo"), HttpMethod::Post, detached);
    client.send(echo);
    echo->setResponseCallback(nullptr);
    echo->release();

    ASSERT_TRUE(runFramesUntil([&] { return client.pendingCount() == 0; }));
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    auto later = exchange(url("/hello"), HttpMethod::Get);  // one more full round of frames
    EXPECT_TRUE(later->succeeded);
    EXPECT_FALSE(cancelled->delivered);
    EXPECT_FALSE(orphaned->delivered);
    EXPECT_FALSE(detached->delivered);
}

TEST_F(HttpClientTest, ShutdownWithRequestsRunningIsCleanAndTheClientRestarts) {
    std::vector<std::shared_ptr<Reply>> replies;
    std::vector<HttpRequest*> requests;
    for (int i = 0; i < 3; ++i) {
        replies.push_back(std::make_shared<Reply>());
        requests.push_back(makeRequest(url("/slow"), HttpMethod::Get, replies.back()));
        client.send(requests.back());
    }
    HttpClient::shutdown();
    EXPECT_EQ(client.pendingCount(), 0u);
    for (auto* r : requests) {
        EXPECT_EQ(r->getReferenceCount(), 1u);
        r->release();
    }
    MainThreadQueue::instance().drain();
    for (auto& r : replies) EXPECT_FALSE(r->delivered);

    auto after = exchange(url("/hello"), HttpMethod::Get);
    EXPECT_TRUE(after->succeeded);
    EXPECT_EQ(after->body, "hello");
}

}  // namespace

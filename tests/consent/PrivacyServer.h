#pragma once
// A stand-in for the publisher's privacy service: HTTPS on 127.0.0.1 with a certificate made for
// the test, scripted replies for the two paths, and a record of what it was asked. Replies can be
// held back until the test lets them go (never longer than a few seconds, so it always stops).
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace consent_test {

class PrivacyServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    struct Seen {
        std::string method;
        std::string target;  // path and query
        std::string body;
        std::string authorization, acceptLanguage, userAgent, contentType;
    };

    PrivacyServer();
    ~PrivacyServer();
    PrivacyServer(const PrivacyServer&) = delete;
    PrivacyServer& operator=(const PrivacyServer&) = delete;

    bool running() const { return port_ > 0; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    const std::string& caFile() const { return caFile_; }

    void setTextsReply(Reply reply);
    void setDeletionReply(Reply reply);
    // A Location header on every reply (with a 3xx status: a redirect); "" for none.
    void setLocation(std::string location);
    // While held, a request waits (up to a few seconds) for release() before it is answered.
    void hold();
    void release();
    // Requests that are waiting in hold.
    size_t waiting() const;

    std::vector<Seen> requests() const;
    size_t count(const std::string& method) const;

private:
    std::string dir_;
    std::string caFile_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    size_t waiting_ = 0;
    Reply texts_, deletion_;
    std::string location_;
    std::vector<Seen> seen_;
};

}  // namespace consent_test

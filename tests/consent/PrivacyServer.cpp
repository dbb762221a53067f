#include "PrivacyServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace consent_test {

namespace {

struct Credentials {
    X509* cert = nullptr;
    EVP_PKEY* key = nullptr;
    ~Credentials() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

bool addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A self-signed certificate for 127.0.0.1, valid for a day: its own authority.
bool makeCredentials(Credentials& c) {
    c.key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    c.cert = X509_new();
    if (!c.key || !c.cert) return false;
    X509_set_version(c.cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c.cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(c.cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(c.cert), 24 * 3600);
    X509_set_pubkey(c.cert, c.key);
    X509_NAME* name = X509_get_subject_name(c.cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(c.cert, name);
    return addExtension(c.cert, NID_basic_constraints, "critical,CA:TRUE") &&
           addExtension(c.cert, NID_key_usage, "critical,digitalSignature,keyCertSign") &&
           addExtension(c.cert, NID_subject_alt_name, "IP:127.0.0.1") && X509_sign(c.cert, c.key, EVP_sha256()) > 0;
}

bool writePem(const std::string& path, X509* cert) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    const bool ok = PEM_write_X509(f, cert) == 1;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

PrivacyServer::PrivacyServer() {
    char pattern[] = "/tmp/corvatta-privacy-XXXXXX";
    if (!mkdtemp(pattern)) return;
    dir_ = pattern;
    Credentials credentials;
    caFile_ = dir_ + "/ca.pem";
    if (!makeCredentials(credentials) || !writePem(caFile_, credentials.cert)) return;
    server_ = std::make_unique<httplib::SSLServer>(credentials.cert, credentials.key);
    if (!server_->is_valid()) return;

    auto handle = [this](bool deletion) {
        return [this, deletion](const httplib::Request& req, httplib::Response& res) {
            Seen seen{req.method, req.target, req.body, req.get_header_value("Authorization"),
                      req.get_header_value("Accept-Language"), req.get_header_value("User-Agent"),
                      req.get_header_value("Content-Type")};
            std::unique_lock lock(mutex_);
            seen_.push_back(seen);
            ++waiting_;
            released_.wait_for(lock, std::chrono::seconds(5), [this] { return !held_; });
            --waiting_;
            const Reply reply = deletion ? deletion_ : texts_;
            res.status = reply.status;
            if (!location_.empty()) res.set_header("Location", location_);
            res.set_content(reply.body, "application/json");
        };
    };
    // One request per connection, so stopping never waits for an idle client.
    server_->set_keep_alive_max_count(1);
    server_->Get("/vantorra/data-request/1.0.0/get-data-request-texts", handle(false));
    server_->Post("/vantorra/data-request/1.1.0/process-request", handle(true));
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        port_ = 0;
        return;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PrivacyServer::~PrivacyServer() {
    release();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

void PrivacyServer::setTextsReply(Reply reply) {
    std::lock_guard lock(mutex_);
    texts_ = std::move(reply);
}

void PrivacyServer::setDeletionReply(Reply reply) {
    std::lock_guard lock(mutex_);
    deletion_ = std::move(reply);
}

void PrivacyServer::setLocation(std::string location) {
    std::lock_guard lock(mutex_);
    location_ = std::move(location);
}

void PrivacyServer::hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void PrivacyServer::release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
}

size_t PrivacyServer::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
}

std::vector<PrivacyServer::Seen> PrivacyServer::requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

size_t PrivacyServer::count(const std::string& method) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& s : seen_) n += s.method == method;
    return n;
}

}  // namespace consent_test

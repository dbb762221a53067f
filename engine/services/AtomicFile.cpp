#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::atomic<unsigned> g_tempCounter{0};

std::string parentDir(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Makes the rename itself durable.
void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;

    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::Failed;
    }
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[64 * 1024];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r == 0) break;
        if (r < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.clear();
            return ReadResult::Failed;
        }
        out.insert(out.end(), buf, buf + r);
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size) {
    const std::string tmp = path + ".tmp." + std::to_string(::getpid()) + "." +
                            std::to_string(g_tempCounter.fetch_add(1));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        ENGINE_LOG_WARN("cannot create %s: %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    int err = 0;
    if (!writeAll(fd, static_cast<const uint8_t*>(data), size) || ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ENGINE_LOG_WARN("cannot write %s: %s", path.c_str(), std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    syncDirectory(parentDir(path));
    return true;
}

// Threads do not survive fork(): the child must not wait for a writer that is not there. Around a
// fork every writer's lock is held, so the child finds each writer in a consistent state, puts a
// write that was in progress back in the queue, and starts its own thread when it needs one.
struct ForkGuard {
    std::mutex mutex;
    std::vector<BackgroundFileWriter*> writers;

    static ForkGuard& instance() {
        static ForkGuard* guard = [] {
            auto* g = new ForkGuard;  // outlives every writer, even static ones
            ::pthread_atfork(&ForkGuard::prepare, &ForkGuard::parent, &ForkGuard::child);
            return g;
        }();
        return *guard;
    }
    void add(BackgroundFileWriter* w) {
        std::lock_guard lock(mutex);
        writers.push_back(w);
    }
    void remove(BackgroundFileWriter* w) {
        std::lock_guard lock(mutex);
        writers.erase(std::remove(writers.begin(), writers.end(), w), writers.end());
    }
    static void prepare() {
        ForkGuard& g = instance();
        g.mutex.lock();
        for (auto* w : g.writers) w->prepareFork();
    }
    static void parent() {
        ForkGuard& g = instance();
        for (auto* w : g.writers) w->parentAfterFork();
        g.mutex.unlock();
    }
    static void child() {
        ForkGuard& g = instance();
        for (auto* w : g.writers) w->childAfterFork();
        g.mutex.unlock();
    }
};

BackgroundFileWriter::BackgroundFileWriter()
    : BackgroundFileWriter([](const std::string& path, const std::vector<uint8_t>& bytes) {
          return writeFileAtomically(path, bytes.data(), bytes.size());
      }) {}

BackgroundFileWriter::BackgroundFileWriter(WriteFn write) : write_(std::move(write)) {
    ForkGuard::instance().add(this);
}

BackgroundFileWriter::~BackgroundFileWriter() {
    shutdown();
    ForkGuard::instance().remove(this);
}

bool BackgroundFileWriter::submit(std::string path, std::vector<uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    if (stopping_ || stopped_) return false;
    queued_ = Job{std::move(path), std::move(bytes)};
    startLocked();
    wake_->notify_one();
    return true;
}

bool BackgroundFileWriter::wait() {
    std::unique_lock lock(mutex_);
    if (queued_) startLocked();
    idle_->wait(lock, [this] { return !queued_ && !writing_; });
    return !lastFailed_;
}

void BackgroundFileWriter::discard() {
    std::unique_lock lock(mutex_);
    queued_.reset();
    idle_->wait(lock, [this] { return !writing_; });
    lastFailed_ = false;
}

void BackgroundFileWriter::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopping_ = true;
        if (queued_) startLocked();
        wake_->notify_one();
    }
    if (thread_) thread_->join();
    std::lock_guard lock(mutex_);
    thread_.reset();
    stopped_ = true;
}

bool BackgroundFileWriter::lastWriteFailed() const {
    std::lock_guard lock(mutex_);
    return lastFailed_;
}

uint64_t BackgroundFileWriter::writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

void BackgroundFileWriter::startLocked() {
    if (!thread_) thread_ = std::make_unique<std::thread>([this] { run(); });
}

void BackgroundFileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_->wait(lock, [this] { return queued_ || stopping_; });
        if (!queued_) return;
        writing_ = std::move(queued_);
        queued_.reset();
        lock.unlock();
        const bool ok = write_(writing_->path, writing_->bytes);  // only this thread touches the job
        lock.lock();
        writing_.reset();
        lastFailed_ = !ok;
        if (ok) ++writes_;
        idle_->notify_all();
    }
}

void BackgroundFileWriter::prepareFork() { mutex_.lock(); }

void BackgroundFileWriter::parentAfterFork() { mutex_.unlock(); }

void BackgroundFileWriter::childAfterFork() {
    // The parent's thread and anything waiting on these are not in this process: forget them.
    (void)thread_.release();
    (void)wake_.release();
    (void)idle_.release();
    wake_ = std::make_unique<std::condition_variable>();
    idle_ = std::make_unique<std::condition_variable>();
    if (writing_ && !queued_) queued_ = std::move(writing_);
    writing_.reset();
    mutex_.unlock();
}

}  // namespace engine

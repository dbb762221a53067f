/*
 * Replaces files in one step, by writing a temporary file beside the target and renaming it over
 * the target, and offers a background thread that does this for the latest submitted data.
 * BackgroundFileWriter has one queued job and one being written, both guarded by mutex_; run moves
 * a job from the first to the second and puts it back if the write fails. submit, wait, discard
 * and shutdown steer that thread through flags and condition variables. ForkGuard takes the locks
 * of all registered writers around a fork.
 */
#include "engine/services/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Gives two writes of the same target within one process different temporary names.
std::atomic<unsigned> g_tempCounter{0};

// A temporary file is named "<target>.tmp.<pid>.<n>", after the process that writes it.
constexpr const char* kTempInfix = ".tmp.";

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a temporary file of that name; nothing for any other name.
std::optional<pid_t> tempFileWriter(std::string_view name) {
    // The last infix counts, as the target's own name may contain one. "save.dat.tmp.412.7" leaves
    // "412.7", so the writer is 412.
    const size_t infix = name.rfind(kTempInfix);
    if (infix == std::string_view::npos || infix == 0) return std::nullopt;
    const std::string_view rest = name.substr(infix + std::strlen(kTempInfix));
    const size_t dot = rest.find('.');
    // dot is also the length of the process number; at most nine digits always fit a 32-bit pid_t.
    if (dot == std::string_view::npos || !allDigits(rest.substr(0, dot)) || !allDigits(rest.substr(dot + 1)) ||
        dot > 9)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dot))));
}

std::string parentDir(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
        // interrupted call is repeated.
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
    // Failing here is not reported: the new file is already in place under its name.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    // Non-blocking, so a pipe in place of a file fails below instead of waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // ENOTDIR means that a part of the path is not a directory, so the file cannot exist. Other
    // errors say nothing about whether it does.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;

    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::Failed;
    }
    // The size is only a hint for the allocation; reading goes on until read returns 0, even if
    // the file has changed length.
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[64 * 1024];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r == 0) break;
        if (r < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            // A failed read must not hand back the first part as if it were the file.
            out.clear();
            return ReadResult::Failed;
        }
        out.insert(out.end(), buf, buf + r);
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string* why) {
    // The temporary file sits next to the target because rename cannot cross file systems.
    // tempFileWriter reads this name back, so the two must change together.
    const std::string tmp = path + kTempInfix + std::to_string(::getpid()) + "." +
                            std::to_string(g_tempCounter.fetch_add(1));
    auto fail = [why](const std::string& what, int err) {
        const std::string text = what + ": " + std::strerror(err);
        if (why) *why = text;
        else ENGINE_LOG_WARN("%s", text.c_str());
        return false;
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + tmp, errno);
    int err = 0;
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on an incomplete file.
    if (!writeAll(fd, static_cast<const uint8_t*>(data), size) || ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    // rename swaps the file in one step, so a reader opens either the old content or the new.
    if (err == 0 && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    // err holds the first failure, kept apart from errno because close and unlink may overwrite
    // that.
    if (err != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot write " + path, err);
    }
    syncDirectory(parentDir(path));
    return true;
}

size_t removeStaleTempFiles(const std::string& dir) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return 0;
    const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    size_t removed = 0;
    while (const dirent* entry = ::readdir(d)) {
        const std::optional<pid_t> writer = tempFileWriter(entry->d_name);
        // Files of this very process are skipped, as another of its threads may be writing one.
        if (!writer || *writer == ::getpid()) continue;
        // Signal 0 delivers nothing and only checks that the process exists. Only ESRCH shows it
        // is gone; EPERM, for one, means it runs under another user.
        if (::kill(*writer, 0) == 0 || errno != ESRCH) continue;  // its writer may still be at work
        const std::string path = prefix + entry->d_name;
        struct stat st {};
        // lstat looks at the entry itself, so a symbolic link with a matching name is left alone.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    if (removed > 0) ENGINE_LOG_INFO("removed %zu temporary files of interrupted writes from %s", removed, dir.c_str());
    return removed;
}

std::vector<std::string> damagedCopyPaths(const std::string& path) {
    // For "a.dat" the names are "a.dat.bad", "a.dat.bad.2" and so on up to kMaxDamagedCopies.
    std::vector<std::string> names{path + ".bad"};
    for (int i = 2; i <= kMaxDamagedCopies; ++i) names.push_back(path + ".bad." + std::to_string(i));
    return names;
}

bool keepDamagedCopy(const std::string& path, std::string* keptAs) {
    const std::vector<std::string> names = damagedCopyPaths(path);
    // When no name is free the last one is reused and its older copy is overwritten, so the number
    // of copies stays bounded.
    std::string target = names.back();
    for (const std::string& name : names) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) {
            target = name;
            break;
        }
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) return false;
    if (keptAs) *keptAs = target;
    return true;
}

// Threads do not survive fork(): the child must not wait for a writer that is not there. Around a
// fork every writer's lock is held, so the child finds each writer in a consistent state, puts a
// write that was in progress back in the queue, and starts its own thread when it needs one.
struct ForkGuard {
    // Guards writers, and stays locked from prepare until parent or child, so no writer can join
    // or leave the list during a fork.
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
        // The list's lock comes first, then each writer's. Code that holds a writer's mutex_ must
        // therefore not call add or remove, or the two could deadlock.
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

BackgroundFileWriter::BackgroundFileWriter() : BackgroundFileWriter(WriteFn{}) {}

BackgroundFileWriter::BackgroundFileWriter(WriteFn write, std::chrono::milliseconds retryInterval)
    : write_(std::move(write)), retryInterval_(retryInterval) {
    if (!write_) {
        // The default write leaves its error text in why_, which run puts in its warning.
        write_ = [this](const std::string& path, const std::vector<uint8_t>& bytes) {
            return writeFileAtomically(path, bytes.data(), bytes.size(), &why_);
        };
    }
    ForkGuard::instance().add(this);
}

BackgroundFileWriter::~BackgroundFileWriter() {
    // The thread is stopped while the writer is still registered, so a fork during the shutdown
    // still takes its lock.
    shutdown();
    ForkGuard::instance().remove(this);
}

bool BackgroundFileWriter::submit(std::string path, std::vector<uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    if (stopping_ || stopped_) return false;
    // There is a single slot: a job still waiting is replaced, whatever its path, and never
    // written.
    queued_ = Job{std::move(path), std::move(bytes)};
    // The new job is due at once, even if the one it replaces was waiting out its retry interval.
    retrying_ = false;
    startLocked();
    wake_->notify_one();
    return true;
}

bool BackgroundFileWriter::wait() {
    std::unique_lock lock(mutex_);
    // Example: with attempts_ at 4 and a write under way, started is 5. If that write fails,
    // attempts_ becomes 5 and the wait goes on; the next try makes it 6 and settles the result.
    if (stopped_) return !lastFailed_;
    // A write already under way may fail and come back: only a try that starts from now counts.
    const uint64_t started = attempts_ + (writing_ ? 1 : 0);
    if (queued_ || writing_) {
        // Makes a job that waits for its retry due now. If the write under way fails, the flag is
        // still set and the job is tried again without a pause.
        hurry_ = true;
        startLocked();
        wake_->notify_one();
    }
    // Ends when nothing is left to write, or when a try that counts has failed and its job is back
    // in the queue.
    idle_->wait(lock, [&] { return !writing_ && (!queued_ || (retrying_ && attempts_ > started)); });
    hurry_ = false;
    return !lastFailed_;
}

void BackgroundFileWriter::discard() {
    std::unique_lock lock(mutex_);
    // Emptied before waiting, so the thread cannot pick the job up in the meantime.
    queued_.reset();
    idle_->wait(lock, [this] { return !writing_; });
    queued_.reset();  // the write just waited for may have failed and come back for a retry
    retrying_ = false;
    lastFailed_ = false;
}

void BackgroundFileWriter::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopping_ = true;
        // A job not yet tried is still written, which may need a thread in a forked child. One
        // waiting for its retry gets no thread for it and is dropped unless its time has already
        // come.
        if (queued_ && !retrying_) startLocked();
        wake_->notify_one();
    }
    // Joined without the lock, because run needs mutex_ to finish.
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

// The caller must hold mutex_. The thread starts with the first job, so an unused writer has none.
void BackgroundFileWriter::startLocked() {
    if (!thread_) thread_ = std::make_unique<std::thread>([this] { run(); });
}

void BackgroundFileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool due = queued_ && (!retrying_ || hurry_ || std::chrono::steady_clock::now() >= retryAt_);
        if (!due) {
            if (stopping_) return;
            // Either sleep ends early when submit, wait or shutdown notifies, and the conditions
            // are then checked from the start.
            if (retrying_) wake_->wait_until(lock, retryAt_);
            else wake_->wait(lock);
            continue;
        }
        writing_ = std::move(queued_);
        // An optional that was moved from still counts as holding a value, so it has to be emptied
        // explicitly.
        queued_.reset();
        retrying_ = hurry_ = false;
        const bool wasFailing = lastFailed_;
        // The lock is released for the slow write, so submit can queue a newer job meanwhile.
        lock.unlock();
        const bool ok = write_(writing_->path, writing_->bytes);  // only this thread touches the job
        // Only the first failure in a row and the recovery are logged, not each retry.
        if (!ok && !wasFailing) {
            ENGINE_LOG_WARN("%s not saved (%s); trying again every %lld ms", writing_->path.c_str(),
                            why_.empty() ? "the write failed" : why_.c_str(),
                            static_cast<long long>(retryInterval_.count()));
        } else if (ok && wasFailing) {
            ENGINE_LOG_WARN("%s saved after all", writing_->path.c_str());
        }
        lock.lock();
        // Counts failed tries too, as wait depends on it; writes_ counts successes only.
        ++attempts_;
        if (ok) {
            ++writes_;
        } else if (!queued_ && !stopping_) {
            queued_ = std::move(writing_);  // nothing newer came: try this one again later
            retrying_ = true;
            retryAt_ = std::chrono::steady_clock::now() + retryInterval_;
        }
        writing_.reset();
        lastFailed_ = !ok;
        // wait and discard may both be waiting, hence notify_all.
        idle_->notify_all();
    }
}

// With the lock held, no other thread can be halfway through changing the fields when the memory
// is copied.
void BackgroundFileWriter::prepareFork() { mutex_.lock(); }

void BackgroundFileWriter::parentAfterFork() { mutex_.unlock(); }

void BackgroundFileWriter::childAfterFork() {
    // The parent's thread and anything waiting on these are not in this process: forget them.
    (void)thread_.release();
    (void)wake_.release();
    (void)idle_.release();
    // The old objects are let go without their destructors: destroying a joinable std::thread ends
    // the program, and the old condition variables may still record waiters that do not exist
    // here.
    wake_ = std::make_unique<std::condition_variable>();
    idle_ = std::make_unique<std::condition_variable>();
    // The interrupted job is repeated unless a newer one is queued. No thread starts here; the job
    // waits for the next submit, wait or shutdown. The child's own process number keeps its
    // temporary file apart from the parent's.
    if (writing_ && !queued_) queued_ = std::move(writing_);
    writing_.reset();
    mutex_.unlock();
}

}  // namespace engine

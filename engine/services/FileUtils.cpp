/*
 * Turns file names into full paths and confines reads to the resource root and the writable
 * folder, and changes to the writable folder. Relative names are read from below the resource
 * root, but written below the writable folder, so reading back a saved file generally takes its
 * full path. Lookups that succeed are remembered in found_ until the root or the search paths are
 * set again. mutex_ guards the folders and foundMutex_ the remembered paths; where both are held,
 * mutex_ is taken first.
 */
#include "engine/services/FileUtils.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/core/AssetMisses.h"
#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool isAbsolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

bool endsWithSlash(const std::string& p) { return !p.empty() && p.back() == '/'; }

// True when any '/'-separated component is "..".
bool hasParentComponent(const std::string& p) {
    size_t start = 0;
    // The bound includes p.size() so that an empty last component is handled too; the final step
    // sets start to size + 1 and ends the loop. "a/.." matches at start 2, while "a..b" is one
    // component of four characters and does not.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        if (end - start == 2 && p.compare(start, 2, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// A NUL inside the name would cut it short in c_str(), so the system would open another path than
// the one checked.
bool isUsableName(const std::string& p) { return !p.empty() && p.find('\0') == std::string::npos; }

std::string currentDir() {
    std::error_code ec;
    auto cwd = fs::current_path(ec);
    return ec ? std::string("/") : cwd.string();
}

// Absolute, without "." or "//", ending with "/".
std::string normalizeDir(const std::string& dir) {
    // A relative folder is fixed against the current directory now, so a later change of directory
    // does not move it.
    std::string abs = isAbsolute(dir) ? dir : currentDir() + "/" + dir;
    std::string norm = fs::path(abs).lexically_normal().string();
    // startsWith relies on this slash: "/data/" is no prefix of "/database/x", but "/data" would
    // be.
    if (!endsWithSlash(norm)) norm += '/';
    return norm;
}

std::string normalizeFile(const std::string& path) { return fs::path(path).lexically_normal().string(); }

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Folders and other non-files count as absent; a symbolic link is judged by what it points to.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Tries XDG_DATA_HOME, then HOME, then the user database if HOME is unset or empty, and last a
// folder in /tmp. Values that are not absolute are passed over.
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && isAbsolute(xdg)) return normalizeDir(std::string(xdg) + "/corvatta");
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // The entry lies in storage owned by the C library, so home must be used before another
        // such lookup; it is copied into a string just below.
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (home && isAbsolute(home)) return normalizeDir(std::string(home) + "/.local/share/corvatta");
    return "/tmp/corvatta/";
}

void refuse(const char* what, const std::string& path) {
    ENGINE_LOG_WARN("refused %s outside the resource root and the writable folder: %s", what, path.c_str());
}

void refuseChange(const std::string& path) {
    ENGINE_LOG_WARN("refused to change a file outside the writable folder: %s", path.c_str());
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setWritablePath(std::string dir) {
    std::unique_lock lock(mutex_);
    writablePath_ = dir.empty() ? std::string() : normalizeDir(dir);
    // Makes the next writableDir() create the new folder. An empty dir brings the default back at
    // that point.
    writableCreated_ = false;
}

std::string FileUtils::getWritablePath() { return writableDir(); }

// Once the folder exists, callers need just the shared lock. The flag is tested again under the
// exclusive lock, because another thread may have created the folder in between.
std::string FileUtils::writableDir() {
    {
        std::shared_lock lock(mutex_);
        if (writableCreated_) return writablePath_;
    }
    std::unique_lock lock(mutex_);
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    if (!writableCreated_) {
        std::error_code ec;
        fs::create_directories(writablePath_, ec);
        if (ec) ENGINE_LOG_WARN("cannot create %s: %s", writablePath_.c_str(), ec.message().c_str());
        // After a failure the flag stays false, so the next call tries again; the path is returned
        // either way.
        writableCreated_ = !ec;
    }
    return writablePath_;
}

void FileUtils::setResourceRoot(std::string dir) {
    std::unique_lock lock(mutex_);
    resourceRoot_ = dir.empty() ? std::string() : normalizeDir(dir);
    std::lock_guard<std::mutex> found(foundMutex_);
    // The remembered paths were built from the old root and would otherwise still be returned.
    found_.clear();
}

std::string FileUtils::getResourceRoot() const {
    std::shared_lock lock(mutex_);
    // With no root set, the current directory is asked for on each call.
    return resourceRoot_.empty() ? normalizeDir(currentDir()) : resourceRoot_;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    std::vector<std::string> kept;
    for (auto& p : paths) {
        // Entries are appended to the resource root, so an absolute one or one with ".." is
        // dropped with a warning while the others stay in order.
        if (hasParentComponent(p) || isAbsolute(p)) {
            refuse("search path", p);
            continue;
        }
        // "images" becomes "images/", ready to be joined by plain concatenation; an empty entry
        // stays empty and means the root itself.
        if (!p.empty() && !endsWithSlash(p)) p += '/';
        kept.push_back(std::move(p));
    }
    std::unique_lock lock(mutex_);
    searchPaths_ = std::move(kept);
    std::lock_guard<std::mutex> found(foundMutex_);
    found_.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::shared_lock lock(mutex_);
    return searchPaths_;
}

bool FileUtils::insideRoots(const std::string& absolutePath) const {
    // Fetched before locking, because getResourceRoot() locks mutex_ itself and a thread must not
    // lock a shared mutex twice.
    std::string root = getResourceRoot();
    std::shared_lock lock(mutex_);
    std::string writable = writablePath_.empty() ? defaultWritablePath() : writablePath_;
    return startsWith(absolutePath, root) || startsWith(absolutePath, writable);
}

// Returns the full path of an existing regular file, or an empty string for a name that is
// unusable, refused or not found.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (!isUsableName(filename)) return {};
    if (hasParentComponent(filename)) {
        refuse("path", filename);
        return {};
    }
    if (isAbsolute(filename)) {
        std::string norm = normalizeFile(filename);
        if (!insideRoots(norm)) {
            refuse("path", filename);
            return {};
        }
        return isRegularFile(norm) ? norm : std::string();
    }
    {
        std::lock_guard<std::mutex> lock(foundMutex_);
        // A hit is answered without looking at the disk.
        if (auto it = found_.find(filename); it != found_.end()) return it->second;
    }
    const std::string root = getResourceRoot();
    std::string full;
    // The first search path that has the file wins and the bare root comes last: with root "/g/"
    // and path "hd/", "a.png" is tried as "/g/hd/a.png", then "/g/a.png".
    for (const auto& dir : getSearchPaths()) {
        std::string candidate = root + dir + filename;
        if (isRegularFile(candidate)) {
            full = std::move(candidate);
            break;
        }
    }
    if (full.empty()) {
        std::string candidate = root + filename;
        if (!isRegularFile(candidate)) return {};  // not remembered: a file written later is found
        full = std::move(candidate);
    }
    std::lock_guard<std::mutex> lock(foundMutex_);
    found_.emplace(filename, full);
    return full;
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

// The result is empty for a missing file, a failed read and an empty file alike, so callers who
// must tell them apart need another check.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    std::string full = fullPathForFilename(filename);
    if (full.empty()) {
        if (isUsableName(filename)) AssetMisses::instance().record("file", filename);
        return data;
    }
    if (readWholeFile(full, data) != ReadResult::Ok) {
        ENGINE_LOG_WARN("cannot read %s", full.c_str());
        // Drops whatever a failed read may have left, so no partial content is returned.
        data.clear();
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<uint8_t> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

// Every change goes through here. Returns the normalized path inside the writable folder, or an
// empty string after logging a refusal, which the callers turn into false.
std::string FileUtils::writeTarget(const std::string& path, bool makeParent) {
    if (!isUsableName(path) || hasParentComponent(path)) {
        refuseChange(path);
        return {};
    }
    const std::string writable = writableDir();
    std::string full = isAbsolute(path) ? normalizeFile(path) : normalizeFile(writable + path);
    // Equal length means the path is the writable folder itself: "." normalizes to exactly that
    // folder and is refused.
    if (!startsWith(full, writable) || full.size() == writable.size()) {
        refuseChange(path);
        return {};
    }
    if (makeParent) {
        fs::path parent = fs::path(full).parent_path();
        std::error_code ec;
        // An error here is not reported; the write or rename that follows then fails and returns
        // false.
        if (!fs::is_directory(parent, ec)) fs::create_directories(parent, ec);
    }
    return full;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    return writeDataToFile(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) {
    return writeDataToFile(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const void* data, size_t size, const std::string& fullPath) {
    std::string target = writeTarget(fullPath, true);
    return !target.empty() && writeFileAtomically(target, data, size);
}

// Also false when the file does not exist. unlink does not remove folders.
bool FileUtils::removeFile(const std::string& fullPath) {
    std::string target = writeTarget(fullPath, false);
    return !target.empty() && ::unlink(target.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& fromPath, const std::string& toPath) {
    std::string from = writeTarget(fromPath, false);
    // Both ends must lie in the writable folder. The target's parent folders are created, and an
    // existing target file is replaced.
    std::string to = writeTarget(toPath, true);
    if (from.empty() || to.empty()) return false;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        ENGINE_LOG_WARN("cannot rename %s: %s", from.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine

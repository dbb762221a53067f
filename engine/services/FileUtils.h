#pragma once
// Where the game's files live, and whole-file reads and writes.
//
// Two roots: the resource root (read-only assets; pictures in size folders such as "SD", "HD" or
// "HDR", which the game sets as its search path) and the writable folder (settings and saves).
// A relative name is looked up in each search path, then in the resource root. Every path is kept
// inside one of the two roots: a name with a ".." component, or an absolute path outside both
// roots, is refused (logged, and treated as absent).
//
// Thread-safe: textures may be loaded from a worker thread.
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    // Ends with "/"; created on first use. Default: $XDG_DATA_HOME/corvatta/, else
    // ~/.local/share/corvatta/. An empty string goes back to the default.
    void setWritablePath(std::string dir);
    std::string getWritablePath();

    // Ends with "/". Default: the current directory.
    void setResourceRoot(std::string dir);
    std::string getResourceRoot() const;

    // Folders below the resource root, each ending with "/" once set ("HD" becomes "HD/").
    void setSearchPaths(std::vector<std::string> paths);
    std::vector<std::string> getSearchPaths() const;

    // The full path of an existing file, or "" when absent or refused. A name found below the
    // resource root is remembered until the root or the search paths change (the assets do not
    // change under a running game), so a second lookup asks nothing of the disk.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    // Whole-file reads through the lookup above; "" or empty when the file is missing (recorded as
    // an asset miss) or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;

    // Atomic whole-file writes inside the writable folder (a relative path is taken relative to
    // it; missing sub-folders are created). False when refused or when the write failed.
    bool writeStringToFile(const std::string& data, const std::string& fullPath);
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath);
    bool writeDataToFile(const void* data, size_t size, const std::string& fullPath);
    // Inside the writable folder only. removeFile of a missing file is false.
    bool removeFile(const std::string& fullPath);
    bool renameFile(const std::string& fromPath, const std::string& toPath);

private:
    FileUtils() = default;
    std::string writableDir();           // creates it on first use
    // The full path of a file to change inside the writable folder, or "" when refused.
    std::string writeTarget(const std::string& path, bool makeParent);
    bool insideRoots(const std::string& absolutePath) const;

    mutable std::shared_mutex mutex_;
    std::string writablePath_;  // empty: not chosen yet
    bool writableCreated_ = false;
    std::string resourceRoot_;  // empty: not chosen yet
    std::vector<std::string> searchPaths_;
    mutable std::mutex foundMutex_;
    mutable std::unordered_map<std::string, std::string> found_;  // relative name -> full path
};

}  // namespace engine

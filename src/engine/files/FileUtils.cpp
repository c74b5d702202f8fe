/*
 * Turns resource names into paths, through a cache that threads share under one lock, and reads
 * and writes whole files with POSIX calls. A relative name is looked for in the search paths in
 * order, then in the resource root; a change to either empties the cache. Writes go to a draft
 * beside the target, which is then renamed over it, and removeStaleDrafts() deletes the drafts of
 * processes that have ended.
 */
#include "engine/files/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Lookup {
  std::mutex mutex;
  std::string root;
  std::vector<std::string> searchPaths;
  // Holds hits only, so a file that appears after a miss is found at the next try.
  std::unordered_map<std::string, std::string> found;
  std::string writablePath;
};

// Never destroyed: a loading thread may still read while the program exits.
Lookup& lookup() {
  static auto& instance = *new Lookup;
  return instance;
}

class Descriptor {
 public:
  // Takes ownership; a negative number stands for a failed open and is not closed.
  explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
  ~Descriptor() {
    if (isOpen()) ::close(mDescriptor);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool isOpen() const { return mDescriptor >= 0; }
  int get() const { return mDescriptor; }

 private:
  int mDescriptor;
};

// Empty stays empty, so an empty search path means the resource root and not "/".
std::string asFolder(const std::string& path) { return path.empty() || path.ends_with('/') ? path : path + '/'; }

bool isAbsolute(const std::string& path) { return path.starts_with('/'); }

bool isFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> locate(const std::string& name) {
  if (isAbsolute(name)) return isFile(name) ? std::optional(name) : std::nullopt;

  Lookup& state = lookup();
  const std::lock_guard lock(state.mutex);
  if (const auto known = state.found.find(name); known != state.found.end()) return known->second;
  for (const std::string& folder : state.searchPaths) {
    // With root "/game/" and search path "hd/", "a.png" is tried as "/game/hd/a.png" and then,
    // after the loop, as "/game/a.png".
    std::string path = isAbsolute(folder) ? folder : state.root + folder;
    path += name;
    if (isFile(path)) return state.found[name] = path;
  }
  if (!state.root.empty() && isFile(state.root + name)) return state.found[name] = state.root + name;
  return std::nullopt;
}

std::string defaultWritablePath() {
  // A relative XDG_DATA_HOME is ignored, as if it were not set.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && isAbsolute(data)) return asFolder(data) + "zorq/";
  const char* home = std::getenv("HOME");
  return asFolder(home && *home ? home : fs::current_path().string()) + ".local/share/zorq/";
}

constexpr std::string_view kDraftEnding = ".tmp";

/// The process that wrote a draft, from the part of its name after the file's: "<pid>-<serial>.tmp".
std::optional<pid_t> writerOf(std::string_view suffix) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), pid);
  // "77-3.tmp" gives 77. from_chars accepts a minus sign, and kill() would take 0 or a negative
  // number for a group of processes.
  if (error != std::errc() || pid <= 0 || end == suffix.data() + suffix.size() || *end != '-') return std::nullopt;
  return pid;
}

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may write only part of the bytes, so the loop goes on with the rest.
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void FileUtils::setResourceRoot(const std::string& folder) {
  const std::lock_guard lock(lookup().mutex);
  // Made absolute, so that a later change of the working directory does not move it.
  lookup().root = folder.empty() ? folder : asFolder(fs::absolute(folder).string());
  lookup().found.clear();
}

std::string FileUtils::resourceRoot() {
  const std::lock_guard lock(lookup().mutex);
  return lookup().root;
}

std::vector<std::string> FileUtils::searchPaths() {
  const std::lock_guard lock(lookup().mutex);
  return lookup().searchPaths;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
  const std::lock_guard lock(lookup().mutex);
  lookup().searchPaths.clear();
  for (const std::string& folder : folders) lookup().searchPaths.push_back(asFolder(folder));
  lookup().found.clear();
}

void FileUtils::addSearchPath(const std::string& folder, bool first) {
  const std::lock_guard lock(lookup().mutex);
  std::vector<std::string>& paths = lookup().searchPaths;
  // Removed first, so that adding a folder again moves it instead of listing it twice. Stored
  // paths end in a slash, so the comparison needs one too.
  std::erase(paths, asFolder(folder));
  paths.insert(first ? paths.begin() : paths.end(), asFolder(folder));
  lookup().found.clear();
}

void FileUtils::purgeCache() {
  const std::lock_guard lock(lookup().mutex);
  lookup().found.clear();
}

// A name found nowhere comes back unchanged; use exists() or read() to tell the difference.
std::string FileUtils::fullPath(const std::string& name) { return locate(name).value_or(name); }

bool FileUtils::exists(const std::string& name) {
  const auto path = locate(name);
  // The path may come from the cache, so the disk is asked again in case the file has gone since.
  return path && isFile(*path);
}

std::optional<std::string> FileUtils::shippedPath(const std::string& name) {
  if (isAbsolute(name)) return std::nullopt;
  const std::string root = resourceRoot();
  // Looks past the search paths, so a file there that overrides the shipped one is not returned.
  if (root.empty() || !isFile(root + name)) return std::nullopt;
  return root + name;
}

std::optional<std::string> FileUtils::read(const std::string& name) {
  const auto path = locate(name);
  if (!path) return std::nullopt;
  const Descriptor file(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!file.isOpen() || ::fstat(file.get(), &status) != 0) return std::nullopt;

  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    // A file that shrank since fstat() ends early and counts as failed, not as a shorter text. An
    // empty file skips the loop and gives an empty string.
    if (count <= 0) return std::nullopt;
    filled += static_cast<std::size_t>(count);
  }
  return bytes;
}

bool FileUtils::writeAtomically(const std::string& path, std::string_view bytes, Access access, Flush flush) {
  static std::atomic<unsigned> serial;
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);

  // The process id and serial keep writers apart: process 77 first drafts "save" as
  // "save.77-0.tmp". The same folder means the same file system, which rename() needs.
  const std::string draft = fmt::format("{}.{}-{}{}", path, ::getpid(), serial++, kDraftEnding);
  const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
  const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (!file.isOpen()) return false;
  // The flush must come before the rename, or a crash could leave the final name on bytes that
  // never reached the disk.
  if (writeAll(file.get(), bytes) && (flush == Flush::None || ::fsync(file.get()) == 0) &&
      ::rename(draft.c_str(), path.c_str()) == 0) {
    return true;
  }
  ::unlink(draft.c_str());
  return false;
}

void FileUtils::makePrivateFolders(const std::string& path) {
  // The data folder holds the account's settings and key: what is made for it, its parents too, is the user's alone.
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path folder = fs::path(path).lexically_normal(); !folder.empty() && !fs::exists(folder, error);
       folder = folder.parent_path()) {
    // A path that ends in a slash first yields an entry without a file name; the same folder
    // follows without the slash.
    if (folder.has_filename()) missing.push_back(folder);
    if (folder == folder.parent_path()) break;
  }
  // The list runs from the innermost folder outwards, so it is walked backwards to make parents
  // first.
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) ::mkdir(folder->c_str(), 0700);
}

bool FileUtils::makeOwnerOnly(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  // The mode given to open() counts only for a new file; fchmod() covers one that was there, whose
  // content stays.
  return file.isOpen() && ::fchmod(file.get(), 0600) == 0;
}

void FileUtils::removeStaleDrafts(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  // "/data/save" gives the folder "/data/" and the prefix "save.".
  const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + '.';
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || !name.ends_with(kDraftEnding)) continue;
    const std::optional<pid_t> writer = writerOf(name.substr(prefix.size()));
    // This process may be writing its own drafts on another thread right now.
    if (!writer || *writer == ::getpid()) continue;
    // Signal 0 sends nothing and only tests for the process; ESRCH alone proves that it is gone.
    if (::kill(*writer, 0) == 0 || errno != ESRCH) continue;  // it is still at work, or it is someone else's
    ::unlinkat(::dirfd(listing.get()), entry->d_name, 0);
  }
}

std::string FileUtils::writablePath() {
  const std::lock_guard lock(lookup().mutex);
  std::string path = lookup().writablePath.empty() ? defaultWritablePath() : lookup().writablePath;
  // Done at each call, so a folder deleted meanwhile is made again. The lock is held and is not
  // recursive, so nothing called here may take it.
  makePrivateFolders(path);
  return path;
}

void FileUtils::setWritablePath(const std::string& folder) {
  const std::lock_guard lock(lookup().mutex);
  lookup().writablePath = folder.empty() ? folder : asFolder(fs::absolute(folder).string());
}

}  // namespace engine

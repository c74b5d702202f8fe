#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the application's files. A relative name is looked up in the search paths, in order; an absolute
/// one stands for itself. Any thread.
class FileUtils {
 public:
  FileUtils() = delete;

  /// The folder of the shipped content. Relative search paths lie below it, and it is always searched last.
  static void setResourceRoot(const std::string& folder);
  static std::string resourceRoot();

  /// The search paths, each ending in "/". Changing them purges the cache.
  static std::vector<std::string> searchPaths();
  static void setSearchPaths(const std::vector<std::string>& folders);
  static void addSearchPath(const std::string& folder, bool first = false);

  /// Forgets where files were found, so that one written since into an earlier search path wins.
  static void purgeCache();

  /// Where `name` is found; `name` itself when it is nowhere.
  static std::string fullPath(const std::string& name);
  static bool exists(const std::string& name);
  /// Where the shipped content holds `name`; nothing for an absolute name or one that it lacks.
  static std::optional<std::string> shippedPath(const std::string& name);

  /// The whole file; nothing when it is missing or unreadable. Whether that is a fault is the caller's to say.
  static std::optional<std::string> read(const std::string& name);

  enum class Access { Default, OwnerOnly };
  /// Whether a write waits until the bytes are on the disk, so that they outlast a crash of the machine too.
  enum class Flush { ToDisk, None };

  /// Replaces the file at `path`, making its folder as needed. A kill at any moment leaves the old or the new bytes,
  /// and may leave a draft beside them; with Flush::None, a crash of the machine may leave neither.
  static bool writeAtomically(const std::string& path, std::string_view bytes, Access access = Access::Default,
                              Flush flush = Flush::ToDisk);
  /// Makes the folders of `path` that are missing, each for the user alone.
  static void makePrivateFolders(const std::string& path);
  /// Makes the file at `path` if it is missing, and lets only the user read and write it, as logs and downloads
  /// should be: they hold what servers sent. False when it cannot be made so.
  static bool makeOwnerOnly(const std::string& path);
  /// Deletes the drafts of `path` that processes which have ended left behind.
  static void removeStaleDrafts(const std::string& path);

  /// The folder for settings, logs and downloads, ending in "/" and made when missing: zorq/ in the XDG data
  /// directory, unless another was set. An empty `folder` restores that default.
  static std::string writablePath();
  static void setWritablePath(const std::string& folder);
};

}  // namespace engine

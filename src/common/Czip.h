#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Czip {
 public:
  Czip() = delete;

  static constexpr int kCannotOpen = -1;
  static constexpr int kBadEntry = -2;
  static constexpr int kTooLarge = -3;
  static constexpr int kComplete = -100;  ///< minizip's "end of the list"

  /// Writes each entry of the archive to `destination` followed directly by the entry's name; no folder is made. An
  /// entry that is unsafe, damaged or cannot be written is logged and skipped. Returns kComplete, kCannotOpen or
  /// another error of minizip.
  static int UnCompress(const std::string& zipPath, const std::string& destination);

  /// Unpacks into `folder`, making folders as needed. The first entry that is unsafe, damaged or cannot be written
  /// ends it with kBadEntry, and one that would take the files past `maxBytes` with kTooLarge, whatever sizes the
  /// archive claims; the entry is not kept then, but what was written until then stays.
  static int unpackWhole(const std::string& zipPath, const std::string& folder, std::uintmax_t maxBytes);

  /// False for a name that could lead out of the folder it is unpacked into.
  static bool isSafeEntryName(std::string_view name);
};

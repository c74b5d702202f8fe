#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/Value.h"

namespace engine {

/// Values kept between runs, in one property list. Any thread.
///
/// A file that was read whole is kept beside the store, as its last good copy, when the store is first written. A
/// damaged one gives what can still be read from it, over what its last good copy holds; before it is replaced it is
/// kept beside the store as well, and if that fails it is not replaced.
class UserDefaults {
 public:
  /// The application's store, in the writable folder. If that folder has been changed, it is read from the new one.
  static UserDefaults& shared();

  /// Reads the store at `path`, and clears the drafts that writers who died left beside it. A missing file is an
  /// empty store; a damaged one is reported.
  explicit UserDefaults(const std::string& path);

  static std::string lastGoodPath(const std::string& path) { return path + ".last-good"; }
  static std::string damagedPath(const std::string& path) { return path + ".damaged"; }

  bool getBool(std::string_view key, bool fallback = false) const { return get(key, fallback).asBool(); }
  int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback).asInt(); }
  float getFloat(std::string_view key, float fallback = 0) const { return get(key, double{fallback}).asFloat(); }
  std::string getString(std::string_view key, std::string fallback = {}) const {
    return get(key, std::move(fallback)).asString();
  }

  /// Changes the value in memory; flush makes it last.
  void set(std::string_view key, Value value);

  /// Writes the store, atomically, if it has changed. False when that fails; the next flush tries again.
  bool flush();

 private:
  Value get(std::string_view key, Value fallback) const;
  void useFile(const std::string& path);

  /// Before the first write: keeps the file that was read aside, as the last good copy or as a damaged one.
  bool keepWhatWasRead();

  mutable std::mutex mMutex;
  std::string mPath;
  ValueMap mValues;
  bool mChanged = false;
  /// The file as it was read whole, until it has been kept as the last good copy.
  std::optional<std::string> mGoodBytes;
  /// The file was there but could not be read whole, and has not been kept aside yet.
  bool mDamaged = false;
};

}  // namespace engine

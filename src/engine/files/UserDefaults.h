#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/files/Value.h"

namespace engine {

/// Values kept between runs, in one property list. Any thread.
class UserDefaults {
 public:
  /// The application's store, in the writable folder. If that folder has been changed, it is read from the new one.
  static UserDefaults& shared();

  /// Reads the store at `path`. A missing file is an empty store, and so is a damaged one, which is reported.
  explicit UserDefaults(const std::string& path);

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

  mutable std::mutex mMutex;
  std::string mPath;
  ValueMap mValues;
  bool mChanged = false;
};

}  // namespace engine

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "common/Format.h"

/// Every text that the client shows, by number: MultiLanguageCode.plist, overridden by PlatformCode.plist if the
/// build has one. Lookups come from any thread; loading belongs to the main thread.
class MultiLanguageAdapter {
 public:
  /// The first call loads the table.
  static MultiLanguageAdapter& Instance();

  /// Reads the files anew, so that downloaded ones take effect.
  void loadDictionaryDatas();

  /// Calls `observer` now and after every load, for those who keep a copy of a text.
  void setLoadObserver(std::function<void()> observer);

  /// The text of `id`. A missing one is reported as a fault and is empty.
  std::string getString(int id) const;

  /// For an id that need not have a text, such as one that the server chose.
  std::optional<std::string> findString(int id) const;

  /// Which language the build is in; 0 when the table does not say.
  int getLanguageType() const;

  /// The texts of the platform's message box, as the main file has them.
  enum class Cached { Title, Confirm, Cancel };
  std::string cachedString(Cached which) const;

 private:
  MultiLanguageAdapter();

  mutable std::shared_mutex mMutex;
  std::unordered_map<std::string, std::string> mTable;
  std::array<std::string, 3> mCached;
  std::function<void()> mLoadObserver;
};

/// The text of `id`, as it stands.
std::string localText(int id);

/// The text of `id` as the checked printf-style format of the arguments.
template <typename First, typename... Rest>
std::string localText(int id, const First& first, const Rest&... rest) {
  return Utils::makeStr(localText(id), first, rest...);
}

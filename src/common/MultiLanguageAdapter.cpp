#include "common/MultiLanguageAdapter.h"

#include <mutex>

#include "common/TextSearch.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace {

using Table = std::unordered_map<std::string, std::string>;

constexpr const char* kMainFile = "MultiLanguageCode.plist";
constexpr const char* kOverrideFile = "PlatformCode.plist";
constexpr int kLanguageTypeId = 9999;
constexpr int kFirstCachedId = 10001;

std::string unescaped(std::string text) {
  if (text.find('\\') == std::string::npos) return text;
  find_and_replace_all(text, "\\n", "\n");
  while (find_first_and_replace(text, "\\'", "'")) continue;
  while (find_first_and_replace(text, "\\\"", "\"")) continue;
  return text;
}

void readInto(Table& table, const char* file) {
  const engine::Value texts = engine::PropertyList::load(file);
  for (const auto& [id, text] : texts.asMap()) table[id] = unescaped(text.asString());
}

std::optional<std::string> lookUp(const Table& table, int id) {
  const auto entry = table.find(std::to_string(id));
  return entry == table.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace

MultiLanguageAdapter::MultiLanguageAdapter() { loadDictionaryDatas(); }

MultiLanguageAdapter& MultiLanguageAdapter::Instance() {
  static auto& instance = *new MultiLanguageAdapter;
  return instance;
}

void MultiLanguageAdapter::loadDictionaryDatas() {
  Table table;
  readInto(table, kMainFile);
  decltype(mCached) cached;
  int id = kFirstCachedId;
  for (std::string& text : cached) text = lookUp(table, id++).value_or("");
  if (engine::FileUtils::exists(kOverrideFile)) readInto(table, kOverrideFile);

  {
    const std::lock_guard lock(mMutex);
    mTable = std::move(table);
    mCached = std::move(cached);
  }
  if (mLoadObserver) mLoadObserver();
}

void MultiLanguageAdapter::setLoadObserver(std::function<void()> observer) {
  mLoadObserver = std::move(observer);
  if (mLoadObserver) mLoadObserver();
}

std::string MultiLanguageAdapter::getString(int id) const {
  if (auto text = findString(id)) return std::move(*text);
  engine::reportFault("{}: text {} is missing", kMainFile, id);
  return {};
}

std::optional<std::string> MultiLanguageAdapter::findString(int id) const {
  const std::shared_lock lock(mMutex);
  return lookUp(mTable, id);
}

int MultiLanguageAdapter::getLanguageType() const {
  return engine::Value(findString(kLanguageTypeId).value_or("")).asInt();
}

std::string MultiLanguageAdapter::cachedString(Cached which) const {
  const std::shared_lock lock(mMutex);
  return mCached[static_cast<std::size_t>(which)];
}

std::string localText(int id) { return MultiLanguageAdapter::Instance().getString(id); }

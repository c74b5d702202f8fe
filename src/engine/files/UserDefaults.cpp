#include "engine/files/UserDefaults.h"

#include <filesystem>

#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace engine {

namespace fs = std::filesystem;

UserDefaults& UserDefaults::shared() {
  const std::string path = FileUtils::writablePath() + "settings.plist";
  static auto& instance = *new UserDefaults(path);
  instance.useFile(path);
  return instance;
}

UserDefaults::UserDefaults(const std::string& path) { useFile(path); }

void UserDefaults::set(std::string_view key, Value value) {
  const std::lock_guard lock(mMutex);
  mValues.insert_or_assign(std::string(key), std::move(value));
  mChanged = true;
}

bool UserDefaults::flush() {
  const std::lock_guard lock(mMutex);
  if (mChanged && keepWhatWasRead() &&
      FileUtils::writeAtomically(mPath, PropertyList::write(mValues), FileUtils::Access::OwnerOnly)) {
    mChanged = false;
  }
  return !mChanged;
}

bool UserDefaults::keepWhatWasRead() {
  if (mGoodBytes) {
    // Failing to keep a copy loses nothing: the file that replaces this one is good too.
    FileUtils::writeAtomically(lastGoodPath(mPath), *mGoodBytes, FileUtils::Access::OwnerOnly);
    mGoodBytes.reset();
  }
  if (mDamaged) {
    std::error_code failure;
    fs::copy_file(mPath, damagedPath(mPath), fs::copy_options::overwrite_existing, failure);
    if (failure) return false;
    fs::permissions(damagedPath(mPath), fs::perms::owner_read | fs::perms::owner_write, failure);
    mDamaged = false;
  }
  return true;
}

Value UserDefaults::get(std::string_view key, Value fallback) const {
  const std::lock_guard lock(mMutex);
  const auto entry = mValues.find(key);
  if (entry == mValues.end()) return fallback;
  return entry->second;
}

void UserDefaults::useFile(const std::string& path) {
  const std::lock_guard lock(mMutex);
  if (path == mPath) return;
  mPath = path;
  mValues.clear();
  mChanged = false;
  mGoodBytes.reset();
  mDamaged = false;
  FileUtils::removeStaleDrafts(path);
  if (!FileUtils::exists(path)) return;

  const std::optional<std::string> bytes = FileUtils::read(path);
  if (std::optional<Value> whole = bytes ? PropertyList::parseQuietly(*bytes) : std::nullopt;
      whole && whole->type() == Value::Type::Map) {
    mValues = whole->asMap();
    mGoodBytes = bytes;
    return;
  }

  mDamaged = true;
  const std::optional<std::string> lastGood = FileUtils::read(lastGoodPath(path));
  if (std::optional<Value> older = lastGood ? PropertyList::parseQuietly(*lastGood) : std::nullopt;
      older && older->type() == Value::Type::Map) {
    mValues = older->asMap();
  }
  const ValueMap salvaged = bytes ? PropertyList::salvageEntries(*bytes) : ValueMap();
  for (const auto& [key, value] : salvaged) mValues.insert_or_assign(key, value);
  reportFault("{}: damaged; {} values read from it, {} in all with its last good copy; it is kept as {}", path,
              salvaged.size(), mValues.size(), damagedPath(path));
}

}  // namespace engine

#include "engine/files/UserDefaults.h"

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace engine {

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
  if (mChanged && FileUtils::writeAtomically(mPath, PropertyList::write(mValues), FileUtils::Access::OwnerOnly)) {
    mChanged = false;
  }
  return !mChanged;
}

Value UserDefaults::get(std::string_view key, Value fallback) const {
  const std::lock_guard lock(mMutex);
  const auto entry = mValues.find(key);
  return entry == mValues.end() ? fallback : entry->second;
}

void UserDefaults::useFile(const std::string& path) {
  const std::lock_guard lock(mMutex);
  if (path == mPath) return;
  mPath = path;
  mValues = FileUtils::exists(path) ? PropertyList::load(path).asMap() : ValueMap();
  mChanged = false;
}

}  // namespace engine

#include "config/IniFile.h"

#include <atomic>
#include <sstream>
#include <type_traits>

#include "common/Log.h"
#include "config/CryptUtils.h"
#include "config/Field.h"
#include "config/IniParser.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"

namespace {

std::atomic<bool> sEnciphered = false;

/// Stores what the parser finds, and reports each broken item once.
class IniFileEvent final : public IniParser::Event {
 public:
  IniFileEvent(IniFile::Sections& sections, std::string_view fileName) : mSections(sections), mFileName(fileName) {}

  template <typename Input>
  void read(Input&& input) {
    mParser.parse(input);
  }

 private:
  bool onSection(const std::string& name) override {
    mSection = name;
    mKeys = nullptr;
    return false;
  }

  bool onKey(const std::string& key) override {
    mKey = key;
    return false;
  }

  bool onValue(const std::string& value) override {
    if (!mKeys) mKeys = &mSections[mSection];
    mKeys->insert_or_assign(mKey, value);
    return false;
  }

  bool onError() override {
    if (std::exchange(mReportedLine, mParser.itemLine()) != mParser.itemLine()) {
      engine::reportFault("{}:{}: syntax error: expected [section] or key=value", mFileName, mReportedLine);
    }
    return true;
  }

  IniParser mParser{*this};
  IniFile::Sections& mSections;
  IniFile::Keys* mKeys = nullptr;
  std::string_view mFileName;
  std::string mSection;
  std::string mKey;
  int mReportedLine = 0;
};

Field fieldOf(const std::string* value) { return value ? Field(*value) : Field(); }

template <typename Map>
std::vector<std::string> namesOf(const Map& map) {
  std::vector<std::string> names;
  for (const auto& entry : map) names.push_back(entry.first);
  return names;
}

}  // namespace

void IniFile::setEnciphered(bool enciphered) { sEnciphered = enciphered; }

IniFile::IniFile(const std::string& path) {
  const std::optional<std::string> bytes = engine::FileUtils::read(path);
  if (!bytes) {
    engine::reportFault("could not open ini file:{}", path);
    return;
  }
  IniFileEvent event(mSections, path);
  if (sEnciphered) {
    Log::debug("load ini:{}", path);
    event.read(CryptUtils::decryptBuf(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()));
  } else {
    event.read(std::istringstream(*bytes));
  }
}

IniFile::IniFile(std::istream& in) { IniFileEvent(mSections, "(stream)").read(in); }

const std::string* IniFile::find(std::string_view section, std::string_view key) const {
  const auto keys = mSections.find(section);
  if (keys == mSections.end()) return nullptr;
  const auto value = keys->second.find(key);
  return value == keys->second.end() ? nullptr : &value->second;
}

std::string IniFile::getValue(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string* value = find(section, key);
  return value ? *value : std::string(fallback);
}

template <typename T>
T IniFile::getValueT(std::string_view section, std::string_view key, const T& fallback) const {
  const Field field = fieldOf(find(section, key));
  if constexpr (std::is_same_v<T, int>) return field.integer(fallback);
  if constexpr (std::is_same_v<T, float>) return field.real(fallback);
  if constexpr (std::is_same_v<T, double>) return field.precise(fallback);
  if constexpr (std::is_same_v<T, bool>) return field.flag(fallback);
  if constexpr (std::is_same_v<T, std::string>) return field.word(fallback);
}

template int IniFile::getValueT(std::string_view, std::string_view, const int&) const;
template float IniFile::getValueT(std::string_view, std::string_view, const float&) const;
template double IniFile::getValueT(std::string_view, std::string_view, const double&) const;
template bool IniFile::getValueT(std::string_view, std::string_view, const bool&) const;
template std::string IniFile::getValueT(std::string_view, std::string_view, const std::string&) const;

std::vector<std::string> IniFile::getTable(std::string_view section, std::string_view key) const {
  const std::string* value = find(section, key);
  return value ? Field(value->c_str()).split().texts() : std::vector<std::string>();  // a zero byte ends the list
}

template <typename T>
std::vector<T> IniFile::getTableT(std::string_view section, std::string_view key) const {
  const FieldList items = fieldOf(find(section, key)).split();
  if constexpr (std::is_same_v<T, int>) return items.atois();
  if constexpr (std::is_same_v<T, float>) return items.atofs();
  if constexpr (std::is_same_v<T, double>) return items.strtods();
}

template std::vector<int> IniFile::getTableT(std::string_view, std::string_view) const;
template std::vector<float> IniFile::getTableT(std::string_view, std::string_view) const;
template std::vector<double> IniFile::getTableT(std::string_view, std::string_view) const;

std::vector<std::string> IniFile::getSections() const { return namesOf(mSections); }

std::vector<std::string> IniFile::getKeys(std::string_view section) const {
  const auto keys = mSections.find(section);
  return keys == mSections.end() ? std::vector<std::string>() : namesOf(keys->second);
}

std::ostream& operator<<(std::ostream& out, const IniFile& file) {
  for (const auto& [section, keys] : file.sections()) {
    out << '[' << section << "]\n";
    for (const auto& [key, value] : keys) out << key << '=' << value << '\n';
  }
  return out;
}

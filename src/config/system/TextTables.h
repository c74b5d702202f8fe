#pragma once

#include <map>
#include <string>

#include "common/Format.h"
#include "config/RowStore.h"

// Tables of named texts. The loading sequence reads none of them.

/// A copy of every text of a file, by section and key.
class TemplateCfg {
 public:
  void load(const std::string& path);
  /// Like load, but keeps the texts that the file does not replace.
  void merge(const std::string& path);

  /// Empty when section or key is missing.
  std::string getValue(const std::string& section, const std::string& key) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> mTexts;
};

/// The section "common" of a file.
class StrMapCfg {
 public:
  static bool load(const std::string& path);

  static std::string getString(const std::string& key, const std::string& fallback);

 private:
  static inline std::map<std::string, std::string> strMap;
};

/// The section "GameText" of a file.
class GameTextCfg {
 public:
  static void load(const std::string& path) { mCfg.load(path); }

  static std::string getString(const std::string& key) { return mCfg.getValue("GameText", key); }

  /// The text as a checked format, cut after 499 bytes.
  template <typename... Args>
  static std::string getFormatString(const std::string& key, const Args&... args) {
    return Utils::makeStr(getString(key), args...).substr(0, kLongestText);
  }

 private:
  static constexpr std::size_t kLongestText = 499;

  static inline TemplateCfg mCfg;
};

/// Localised texts of currencies. Each load adds to the ones before.
class MoneyMLCfg {
 public:
  static void load(const std::string& path) { _map.merge(path); }
  static std::string getValue(const std::string& section, const std::string& key) {
    return _map.getValue(section, key);
  }

 private:
  static inline TemplateCfg _map;
};

class SystemBroadcastCfg {
 public:
  static void load(const std::string& path) { _broadcast_info.load(path); }
  static std::string getValue(const std::string& section, const std::string& key) {
    return _broadcast_info.getValue(section, key);
  }

 private:
  static inline TemplateCfg _broadcast_info;
};

/// Web addresses by section and key, for whoever loads them.
struct UrlCfg {
  static inline TemplateCfg mCfg;
};

struct MailFormat {
  std::string sender;
  std::string title;
  std::string content;
};

/// Mail formats by name.
class MailCfg {
 public:
  static void load(const std::string& path);

  /// Valid until the next load.
  static const MailFormat* getCfg(const std::string& name) { return formats.find(name); }

 private:
  static inline RowStore<MailFormat, std::string> formats;
};

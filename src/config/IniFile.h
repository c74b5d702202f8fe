#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One parsed data file: section, key, value text. Both levels are in byte order ("10" before "2"), the last value of
/// a key wins, and a section exists only once it has a key. Names and values are views of the file's text, which the
/// object holds; it never changes after construction, and so neither copies nor moves. Loaders read it through Table.
class IniFile {
 public:
  struct Entry {
    std::string_view key;
    std::string_view value;
  };

  /// One section: its keys, each once, in byte order.
  struct Keys {
    std::string_view name;
    std::span<const Entry> entries;

    /// The value, or nothing when the key is missing.
    std::optional<std::string_view> find(std::string_view key) const;
  };

  /// Whether the platform ships its data files enciphered (see CryptUtils). Set before the first file is read.
  static void setEnciphered(bool enciphered);

  /// A missing file or a syntax error is a reported fault, and leaves the file empty or partial: enciphered text is
  /// read on past an error, plain text up to it.
  explicit IniFile(const std::string& path);

  /// Plain text, up to the first syntax error.
  explicit IniFile(std::istream& in);

  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  /// In byte order of their names.
  std::span<const Keys> sections() const { return mSections; }

  /// The section of that name, or null.
  const Keys* section(std::string_view name) const;

  /// The value, or nothing when the section or the key is missing.
  std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

  /// The whole value, even an empty one; `fallback` only when it is missing.
  std::string getValue(std::string_view section, std::string_view key, std::string_view fallback = {}) const;

  /// The start of the value as a stream reads an int, float, double, bool or (one word) std::string.
  template <typename T>
  T getValueT(std::string_view section, std::string_view key, const T& fallback) const;

  /// The value cut at ';'. A final ';' adds no item.
  std::vector<std::string> getTable(std::string_view section, std::string_view key) const;

  /// The items of getTable as int, float or double; one that is no number is 0.
  template <typename T>
  std::vector<T> getTableT(std::string_view section, std::string_view key) const;

  std::vector<std::string> getSections() const;
  std::vector<std::string> getKeys(std::string_view section) const;

 private:
  /// Parses mText, and stops at the first syntax error when `stopAtError`.
  void parse(std::string_view fileName, bool stopAtError);

  std::string mText;
  std::vector<Entry> mEntries;
  std::vector<Keys> mSections;
};

std::ostream& operator<<(std::ostream& out, const IniFile& file);

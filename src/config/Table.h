#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Field.h"
#include "config/IniFile.h"

class Table;

/// The name of a numbered key or section: "skill3".
std::string numbered(std::string_view prefix, int number);

/// One section of a Table: as a rule one row. A view: the table must outlive it. A missing section has no keys.
class Section {
 public:
  /// The most records that a number in a file may call for.
  static constexpr int kMaxCount = 1000;

  /// False for a section that the file lacks.
  bool exists() const { return mKeys != nullptr; }

  /// The section's name; some tables take the row's id from it: `row.name().atoi()`.
  Field name() const { return Field(mName); }

  bool has(std::string_view key) const { return find(key).has_value(); }
  std::vector<std::string> keys() const;

  /// The value of `key`, for any reading: `row["ids"].split(",").stricts()`.
  Field operator[](std::string_view key) const;

  /// The whole value, even an empty one; `fallback` only when the key is missing.
  std::string text(std::string_view key, std::string_view fallback = {}) const;

  /// Short for the most common readings of a Field.
  int integer(std::string_view key, int fallback = 0) const;
  float real(std::string_view key, float fallback = 0) const;
  double precise(std::string_view key, double fallback = 0) const;
  bool flag(std::string_view key, bool fallback = false) const;
  FieldList list(std::string_view key, std::string_view separators = ";", EmptyItems empties = EmptyItems::Keep) const;

  /// How many numbered keys or sections follow: 0 to 1000, so that a damaged file cannot stall a loader.
  int count(std::string_view key, int fallback = 0) const;

  /// The value of `key` when the row has it, even an empty one; else the text of the table's companion file that
  /// `idKey` (by default `key` + "_id") names.
  std::string localised(std::string_view key, std::string_view idKey = {}) const;

 private:
  friend class Table;
  Section(const Table& table, const IniFile::Keys* keys) : mTable(&table), mKeys(keys) {
    if (keys) mName = keys->name;
  }

  std::optional<std::string_view> find(std::string_view key) const;

  const Table* mTable;
  std::string_view mName;
  const IniFile::Keys* mKeys;
};

/// A data file as loaders read it: its sections in byte order ("10" before "2"). For one thread at a time.
///
///     for (const Section& row : Table(path)) ...
class Table {
 public:
  /// `companion` names the file of localised texts; by default "xMultiLanguage.ini" for "x.ini". It is optional and
  /// read on first use.
  explicit Table(const std::string& path, std::string companion = {});
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const Section* begin() const { return mSections.data(); }
  const Section* end() const { return mSections.data() + mSections.size(); }
  bool empty() const { return mSections.empty(); }
  std::size_t size() const { return mSections.size(); }

  /// The section of that name; one without keys when the file lacks it.
  Section operator[](std::string_view name) const;

  /// The sections `prefix`1, `prefix`2 ... (or from another `first`) up to the first that is missing.
  std::vector<Section> counted(std::string_view prefix, int first = 1) const;

  /// The "desc" of the companion file's section `id`; empty when file, section or key is missing.
  std::string companionText(std::string_view id) const;

  const IniFile& ini() const { return mIni; }

  /// File, section and key last read from the latest table that an exception unwound on this thread; then forgets it.
  static std::string takeFailurePlace();

 private:
  friend class Section;

  std::string mPath;
  std::string mCompanionName;
  IniFile mIni;
  std::vector<Section> mSections;
  mutable std::unique_ptr<IniFile> mCompanion;
  mutable bool mLookedForCompanion = false;
  mutable std::string_view mLastSection;
  mutable std::string mLastKey;
  int mExceptionsAtStart;
};

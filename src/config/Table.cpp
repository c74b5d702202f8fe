/*
 * Serves reads of an ini file through Section views that point back into their Table. Reading a
 * key goes through Section::find, which notes the section and key in the table. When an exception
 * unwinds the table, its destructor turns that note into a thread-local text that outlives it, for
 * takeFailurePlace to collect. Localised texts that a row lacks come from a companion file opened
 * on first demand.
 */
#include "config/Table.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "config/Cfgable.h"

namespace {

thread_local std::string tFailurePlace;

}  // namespace

std::string numbered(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

std::optional<std::string_view> Section::find(std::string_view key) const {
  // Noted before the lookup, so that a missing key is on record too. The key is copied because it
  // may be a temporary, such as the one that localised builds.
  mTable->mLastSection = mName;
  mTable->mLastKey = key;
  return mKeys ? mKeys->find(key) : std::nullopt;
}

std::vector<std::string> Section::keys() const {
  return mKeys ? mTable->mIni.getKeys(mName) : std::vector<std::string>();
}

Field Section::operator[](std::string_view key) const {
  const std::optional<std::string_view> value = find(key);
  return value ? Field(*value) : Field();
}

std::string Section::text(std::string_view key, std::string_view fallback) const {
  return std::string(find(key).value_or(fallback));
}

int Section::integer(std::string_view key, int fallback) const { return (*this)[key].integer(fallback); }
float Section::real(std::string_view key, float fallback) const { return (*this)[key].real(fallback); }
double Section::precise(std::string_view key, double fallback) const { return (*this)[key].precise(fallback); }
bool Section::flag(std::string_view key, bool fallback) const { return (*this)[key].flag(fallback); }

FieldList Section::list(std::string_view key, std::string_view separators, EmptyItems empties) const {
  return (*this)[key].split(separators, empties);
}

int Section::count(std::string_view key, int fallback) const {
  // A value of -1 gives 0 and 5000 gives 1000; the fallback is clamped as well.
  return std::clamp(integer(key, fallback), 0, kMaxCount);
}

std::string Section::localised(std::string_view key, std::string_view idKey) const {
  if (const std::optional<std::string_view> own = find(key)) return std::string(*own);
  return mTable->companionText(idKey.empty() ? text(std::string(key) + "_id") : text(idKey));
}

Table::Table(const std::string& path, std::string companion)
    : mPath(path), mCompanionName(std::move(companion)), mIni(path), mExceptionsAtStart(std::uncaught_exceptions()) {
  // The stem drops folder and extension: "data/map.ini" gives "mapMultiLanguage.ini".
  if (mCompanionName.empty()) mCompanionName = std::filesystem::path(path).stem().string() + "MultiLanguage.ini";
  mSections.reserve(mIni.sections().size());
  for (const IniFile::Keys& keys : mIni.sections()) mSections.push_back(Section(*this, &keys));
}

Table::~Table() {
  // Comparing with the count at construction tells unwinding from a normal end, even for a table
  // built while another exception is in flight. The first table unwound keeps its place, since a
  // filled text is not overwritten until it is taken.
  if (std::uncaught_exceptions() > mExceptionsAtStart && tFailurePlace.empty()) {
    tFailurePlace = fmt::format("{} [{}] {}", mPath, mLastSection, mLastKey);
  }
}

Section Table::operator[](std::string_view name) const { return Section(*this, mIni.section(name)); }

std::vector<Section> Table::counted(std::string_view prefix, int first) const {
  std::vector<Section> sections;
  for (int number = first;; ++number) {
    // The temporary name may end here: a Section takes its name from the file's keys, not from the
    // argument. With skill1, skill2 and skill4 present, the loop stops at 3 and returns two
    // sections.
    const Section section = (*this)[numbered(prefix, number)];
    if (!section.exists()) return sections;
    sections.push_back(section);
  }
}

std::string Table::companionText(std::string_view id) const {
  // The flag is set whatever the outcome, so an absent companion is looked for only once per
  // table.
  if (!std::exchange(mLookedForCompanion, true) && Cfgable::exists(mCompanionName)) {
    mCompanion = std::make_unique<IniFile>(Cfgable::getFullFilePath(mCompanionName));
  }
  return mCompanion ? mCompanion->getValue(id, "desc") : std::string();
}

std::string Table::takeFailurePlace() { return std::exchange(tFailurePlace, {}); }

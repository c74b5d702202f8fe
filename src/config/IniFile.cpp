#include "config/IniFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <sstream>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/Log.h"
#include "config/CryptUtils.h"
#include "config/Field.h"
#include "config/IniParser.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"

namespace {

using Entry = IniFile::Entry;

std::atomic<bool> sEnciphered = false;

constexpr std::size_t kWord = sizeof(std::uint64_t);

std::uint64_t wordAt(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, kWord);
  return word;
}

/// Keys are short, and most that are compared are equal: words compared here are quicker than a call.
bool sameText(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  if (size >= kWord) {
    for (std::size_t at = 0; at + kWord < size; at += kWord) {
      if (wordAt(a.data() + at) != wordAt(b.data() + at)) return false;
    }
    return wordAt(a.data() + size - kWord) == wordAt(b.data() + size - kWord);  // may overlap the word before
  }
  for (std::size_t at = 0; at < size; ++at) {
    if (a[at] != b[at]) return false;
  }
  return true;
}

/// How often `wanted` occurs in `text`, counted sixteen bytes at a time where the processor can, else eight.
std::size_t countOf(std::string_view text, char wanted) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7f;
  const std::uint64_t pattern = kOnes * static_cast<unsigned char>(wanted);
  std::size_t count = 0;
  std::size_t at = 0;
#ifdef __SSE2__
  // Each byte of `found` counts its column's matches, up to 255 blocks; then the columns are summed into `sums`.
  constexpr std::size_t kBlock = sizeof(__m128i);
  constexpr std::size_t kMostBlocks = 255;
  const __m128i wantedBytes = _mm_set1_epi8(wanted);
  const __m128i zero = _mm_setzero_si128();
  __m128i sums = zero;
  while (at + kBlock <= text.size()) {
    const std::size_t blocks = std::min((text.size() - at) / kBlock, kMostBlocks);
    __m128i found = zero;
    for (std::size_t block = 0; block < blocks; ++block, at += kBlock) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
      found = _mm_sub_epi8(found, _mm_cmpeq_epi8(bytes, wantedBytes));  // a match compares as -1
    }
    sums = _mm_add_epi64(sums, _mm_sad_epu8(found, zero));
  }
  count += static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
           static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
#endif
  for (; at + kWord <= text.size(); at += kWord) {
    const std::uint64_t word = wordAt(text.data() + at) ^ pattern;           // a zero byte where `wanted` was
    const std::uint64_t zeros = ~(((word & kLow7) + kLow7) | word | kLow7);  // its top bit alone set
    count += ((zeros >> 7) * kOnes) >> 56;
  }
  for (; at < text.size(); ++at) count += text[at] == wanted;
  return count;
}

/// Where the entries of a section lie among those of the file.
struct Run {
  std::string_view name;
  std::size_t first = 0;
  std::size_t count = 0;
};

/// Gathers what the parser finds in the order of the file, and reports each broken item once. It has the calls of
/// IniParser::Event, but none is virtual: the parser calls them in its loop, with no call a line.
class Collector {
 public:
  Collector(std::vector<Entry>& entries, std::string_view fileName, bool stopAtError)
      : mEntries(entries), mFileName(fileName), mStopAtError(stopAtError) {}

  /// A run for each [section] line that a value follows, in the order of the file.
  std::vector<Run> runs;

  void onSection(std::string_view name) {
    mSection = name;
    mOpen = false;
  }

  [[gnu::always_inline]] void onValue(std::string_view key, std::string_view value) {
    if (!std::exchange(mOpen, true)) runs.push_back({mSection, mEntries.size()});
    mEntries.push_back({key, value});
    ++runs.back().count;
  }

  bool onError(int line) {
    if (std::exchange(mReportedLine, line) != line) {
      engine::reportFault("{}:{}: syntax error: expected [section] or key=value", mFileName, line);
    }
    return mStopAtError;
  }

 private:
  std::vector<Entry>& mEntries;
  std::string_view mFileName;
  bool mStopAtError;
  std::string_view mSection;
  bool mOpen = false;
  int mReportedLine = 0;
};

/// Puts a section's keys in byte order and keeps the last value of each. The sections of a table mostly list the same
/// keys in the same order, so the order found for one is tried on the next before it is worked out anew.
class KeyOrder {
 public:
  /// Writes the ordered entries to `out`, which may be where `entries` lie, and returns how many they are.
  std::size_t apply(std::span<const Entry> entries, Entry* out) {
    if (!sameKeys(entries)) learn(entries);
    mScratch.assign(entries.begin(), entries.end());
    for (std::size_t i = 0; i < mPicks.size(); ++i) out[i] = mScratch[mPicks[i]];
    return mPicks.size();
  }

 private:
  bool sameKeys(std::span<const Entry> entries) const {
    return std::equal(entries.begin(), entries.end(), mKeys.begin(), mKeys.end(),
                      [](const Entry& entry, std::string_view key) { return sameText(entry.key, key); });
  }

  void learn(std::span<const Entry> entries) {
    mKeys.clear();
    for (const Entry& entry : entries) mKeys.push_back(entry.key);
    mPicks.resize(entries.size());
    std::iota(mPicks.begin(), mPicks.end(), 0);
    std::stable_sort(mPicks.begin(), mPicks.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return mKeys[a] < mKeys[b]; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < mPicks.size(); ++i) {
      const bool overwritten = i + 1 < mPicks.size() && mKeys[mPicks[i]] == mKeys[mPicks[i + 1]];
      if (!overwritten) mPicks[kept++] = mPicks[i];
    }
    mPicks.resize(kept);
  }

  std::vector<std::string_view> mKeys;
  std::vector<std::uint32_t> mPicks;  // of mKeys, in the order to keep
  std::vector<Entry> mScratch;
};

/// The first eight bytes of `name` as a number that orders as the names do, the missing ones as zero; two names with
/// equal prefixes may still differ.
std::uint64_t prefixOf(std::string_view name) {
  std::uint64_t prefix = 0;
  for (std::size_t at = 0; at < std::min(name.size(), kWord); ++at) {
    prefix |= std::uint64_t{static_cast<unsigned char>(name[at])} << (8 * (kWord - 1 - at));
  }
  return prefix;
}

/// Sorts the runs by name, and those of one name in the order of the file. A stable radix sort on the names' first
/// eight bytes, a byte at a time from the last (skipping a byte that all names share), orders them by their prefixes;
/// the few runs whose prefixes are equal are then ordered by their whole names.
void sortByName(std::vector<Run>& runs) {
  struct Keyed {
    std::uint64_t prefix;
    std::uint32_t index;
  };
  std::vector<Keyed> keyed(runs.size());
  std::uint64_t shared = ~std::uint64_t{0};  // the bits in which all prefixes are alike
  for (std::size_t i = 0; i < runs.size(); ++i) {
    keyed[i] = {prefixOf(runs[i].name), static_cast<std::uint32_t>(i)};
    shared &= ~(keyed[i].prefix ^ keyed[0].prefix);
  }
  std::vector<Keyed> other(keyed.size());
  for (unsigned shift = 0; shift < 64; shift += 8) {
    if ((shared >> shift & 0xff) == 0xff) continue;
    std::array<std::size_t, 257> starts{};
    for (const Keyed& each : keyed) ++starts[(each.prefix >> shift & 0xff) + 1];
    for (std::size_t digit = 1; digit < starts.size(); ++digit) starts[digit] += starts[digit - 1];
    for (const Keyed& each : keyed) other[starts[each.prefix >> shift & 0xff]++] = each;
    keyed.swap(other);
  }
  const auto byName = [&runs](const Keyed& a, const Keyed& b) { return runs[a.index].name < runs[b.index].name; };
  for (auto first = keyed.begin(); first != keyed.end();) {
    const auto next =
        std::find_if(first + 1, keyed.end(), [&](const Keyed& each) { return each.prefix != first->prefix; });
    if (next - first > 1) std::stable_sort(first, next, byName);
    first = next;
  }
  std::vector<Run> sorted;
  sorted.reserve(runs.size());
  for (const Keyed& each : keyed) sorted.push_back(runs[each.index]);
  runs.swap(sorted);
}

Field fieldOf(std::optional<std::string_view> value) { return value ? Field(*value) : Field(); }

template <typename Items, typename Name>
std::vector<std::string> namesOf(const Items& items, Name name) {
  std::vector<std::string> names;
  names.reserve(items.size());
  for (const auto& item : items) names.emplace_back(name(item));
  return names;
}

}  // namespace

void IniFile::setEnciphered(bool enciphered) { sEnciphered = enciphered; }

IniFile::IniFile(const std::string& path) {
  std::optional<std::string> bytes = engine::FileUtils::read(path);
  if (!bytes) {
    engine::reportFault("could not open ini file:{}", path);
    return;
  }
  if (sEnciphered) {
    Log::debug("load ini:{}", path);
    const std::vector<unsigned char> plain =
        CryptUtils::decryptBuf(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
    mText.assign(plain.begin(), plain.end());
  } else {
    mText = std::move(*bytes);
  }
  parse(path, !sEnciphered);
}

IniFile::IniFile(std::istream& in) {
  if (std::streambuf* source = in.rdbuf()) {
    std::ostringstream whole;
    whole << source;
    mText = std::move(whole).str();
  }
  parse("(stream)", true);
}

void IniFile::parse(std::string_view fileName, bool stopAtError) {
  mEntries.reserve(static_cast<std::size_t>(countOf(mText, '=')));  // each value has one
  Collector collector(mEntries, fileName, stopAtError);
  IniParser::parse(mText, collector);

  // A section written twice is one. Its keys are put in order where they lie; those of one written twice are joined
  // after the others, which leaves a gap that costs less than moving them all.
  std::vector<Run>& runs = collector.runs;
  const auto byName = [](const Run& a, const Run& b) { return a.name < b.name; };
  if (!std::is_sorted(runs.begin(), runs.end(), byName)) sortByName(runs);
  std::vector<Run> sections;
  KeyOrder order;
  std::vector<Entry> joined;
  for (auto run = runs.begin(); run != runs.end();) {
    const auto next = std::find_if(run + 1, runs.end(), [&](const Run& other) { return other.name != run->name; });
    Run section{run->name, run->first};
    if (next == run + 1) {
      const std::span<const Entry> entries(mEntries.data() + run->first, run->count);
      section.count = order.apply(entries, mEntries.data() + run->first);
    } else {
      joined.clear();
      for (auto part = run; part != next; ++part) {
        joined.insert(joined.end(), mEntries.begin() + part->first, mEntries.begin() + part->first + part->count);
      }
      section.first = mEntries.size();
      mEntries.resize(section.first + joined.size());
      section.count = order.apply(joined, mEntries.data() + section.first);
      mEntries.resize(section.first + section.count);
    }
    sections.push_back(section);
    run = next;
  }
  mSections.reserve(sections.size());
  for (const Run& section : sections) {
    mSections.push_back({section.name, std::span<const Entry>(mEntries).subspan(section.first, section.count)});
  }
}

std::optional<std::string_view> IniFile::Keys::find(std::string_view key) const {
  const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                      [](const Entry& entry, std::string_view wanted) { return entry.key < wanted; });
  if (found == entries.end() || found->key != key) return std::nullopt;
  return found->value;
}

const IniFile::Keys* IniFile::section(std::string_view name) const {
  const auto found = std::lower_bound(mSections.begin(), mSections.end(), name,
                                      [](const Keys& keys, std::string_view wanted) { return keys.name < wanted; });
  return found == mSections.end() || found->name != name ? nullptr : &*found;
}

std::optional<std::string_view> IniFile::find(std::string_view section, std::string_view key) const {
  const Keys* keys = this->section(section);
  return keys ? keys->find(key) : std::nullopt;
}

std::string IniFile::getValue(std::string_view section, std::string_view key, std::string_view fallback) const {
  return std::string(find(section, key).value_or(fallback));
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
  const std::optional<std::string_view> value = find(section, key);
  return value ? Field(value->substr(0, value->find('\0'))).split().texts()
               : std::vector<std::string>();  // a zero byte ends the list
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

std::vector<std::string> IniFile::getSections() const {
  return namesOf(mSections, [](const Keys& keys) { return keys.name; });
}

std::vector<std::string> IniFile::getKeys(std::string_view section) const {
  const Keys* keys = this->section(section);
  return keys ? namesOf(keys->entries, [](const Entry& entry) { return entry.key; }) : std::vector<std::string>();
}

std::ostream& operator<<(std::ostream& out, const IniFile& file) {
  for (const IniFile::Keys& keys : file.sections()) {
    out << '[' << keys.name << "]\n";
    for (const auto& [key, value] : keys.entries) out << key << '=' << value << '\n';
  }
  return out;
}

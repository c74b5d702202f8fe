// Gives every loader damaged files and then calls the lookups. It passes when nothing crashes, hangs or throws.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include "TableFiles.h"
#include "config/IniFile.h"
#include "config/LoadSteps.h"
#include "support/Faults.h"

namespace {

// Count only bounds the random choice and is never drawn. Missing is not an edit of the text:
// sweep handles it by not writing the file.
enum class Damage { None, Missing, Empty, Truncated, Noise, KeysLost, ValuesGarbled, Count };

// Every value is paired with every other and with itself, so each lookup is called 13 * 13 = 169
// times.
constexpr int kProbeValues[] = {INT_MIN, -1, 0, 1, 2, 3, 5, 30, 101, 1001, 101001, 503001, INT_MAX};

// All choices come from one generator in call order, so a seed repeats its damage only while texts
// are handed over in the same order; the sorted map in sweep sees to that.
class Vandal {
 public:
  explicit Vandal(unsigned seed) : mRandom(seed) {}

  Damage anyDamage() { return static_cast<Damage>(below(static_cast<int>(Damage::Count))); }

  std::string damaged(const std::string& text, Damage damage) {
    switch (damage) {
      case Damage::Empty: return {};
      // The + 1 lets the cut keep the whole text, and keeps the limit above zero when the text is
      // empty.
      case Damage::Truncated: return text.substr(0, below(text.size() + 1));
      case Damage::Noise: return noise(text);
      case Damage::KeysLost:
      case Damage::ValuesGarbled: return editEntries(text, damage);
      default: return text;
    }
  }

 private:
  // The limit must not be 0, as the remainder would be undefined.
  std::size_t below(std::size_t limit) { return mRandom() % limit; }

  std::string noise(std::string text) {
    for (char& byte : text) {
      // About one byte in forty changes, line ends and equals signs included, so lines may merge
      // or split.
      if (below(40) == 0) byte = static_cast<char>(mRandom());
    }
    return text;
  }

  std::string garbled(const std::string& value) {
    static const char* const kJunk[] = {"",  "0", "-1",     "1",          "x",           ";;",
                                        "-", "*", "%s%n%d", "2147483647", "-2147483648", "1e39"};
    // Half the time the value is cut short, otherwise it is swapped for junk: list and range
    // signs, printf conversions, the limits of int and a number too large for float.
    return below(2) == 0 ? value.substr(0, below(value.size() + 1)) : kJunk[below(std::size(kJunk))];
  }

  std::string editEntries(const std::string& text, Damage damage) {
    std::string result;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      // Lines without an equals sign, such as section headings, are kept, so rows survive while
      // about a third of their entries suffer. The draw is made only for lines that have one.
      if (equals != std::string::npos && below(3) == 0) {
        // A lost key leaves a blank line behind. A garbled "size=12" keeps "size=" and may become
        // "size=1" or "size=-1".
        line = damage == Damage::KeysLost ? "" : line.substr(0, equals + 1) + garbled(line.substr(equals + 1));
      }
      result += line + '\n';
    }
    return result;
  }

  std::mt19937 mRandom;
};

std::map<std::string, std::string> sampleTexts() {
  test::useSampleTables();
  std::map<std::string, std::string> texts;
  for (const auto& file : std::filesystem::directory_iterator(test::buildDir() / "content")) {
    if (file.path().extension() != ".ini") continue;
    std::ostringstream text;
    // Reading and printing turns the enciphered file into plain text, so that damage hits keys and
    // values rather than cipher blocks.
    text << IniFile(file.path().string());
    texts[file.path().filename()] = text.str();
  }
  return texts;
}

/// `all` is the damage to every file; without it each file gets its own, so that tables disagree with each other.
void sweep(unsigned seed, std::optional<Damage> all) {
  // The sample has to be read before TableFiles is built, because its constructor switches to
  // plain text and to the empty folder that the damaged copies go into.
  const auto texts = sampleTexts();
  const test::Faults expected;
  const test::TableFiles files;
  Vandal vandal(seed);
  for (const auto& [name, text] : texts) {
    const Damage damage = all ? *all : vandal.anyDamage();
    if (damage != Damage::Missing) files.write(name, vandal.damaged(text, damage));
  }

  for (const LoadStep& step : LoadSteps::all()) EXPECT_NO_THROW(step.run()) << testing::PrintToString(step.files);
  // Lookups run only after every loader, so they see all tables in their damaged state together.
  for (const test::Lookups::Probe probe : test::Lookups::all()) {
    for (const int a : kProbeValues) {
      for (const int b : kProbeValues) probe(a, b);
    }
  }
}

// These three kinds of damage draw no random numbers, so one seed is enough.
TEST(BadFileSweep, Intact) { sweep(1, Damage::None); }
TEST(BadFileSweep, Missing) { sweep(1, Damage::Missing); }
TEST(BadFileSweep, Empty) { sweep(1, Damage::Empty); }

class SeededBadFileSweep : public testing::TestWithParam<unsigned> {};

TEST_P(SeededBadFileSweep, Truncated) { sweep(GetParam(), Damage::Truncated); }
TEST_P(SeededBadFileSweep, Noise) { sweep(GetParam(), Damage::Noise); }
TEST_P(SeededBadFileSweep, KeysLost) { sweep(GetParam(), Damage::KeysLost); }
TEST_P(SeededBadFileSweep, ValuesGarbled) { sweep(GetParam(), Damage::ValuesGarbled); }
TEST_P(SeededBadFileSweep, Mixed) { sweep(GetParam(), std::nullopt); }

// Three seeds for five tests make fifteen sweeps.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededBadFileSweep, testing::Values(1, 2, 3));

}  // namespace

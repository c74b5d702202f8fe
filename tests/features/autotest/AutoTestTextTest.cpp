// The test tool reads the numbers that a tester types as a text stream does, and counts spaces as no part of them.

#include <gmock/gmock.h>

#include "features/autotest/AutoTestUI.h"

using namespace testing;

namespace {

TEST(AutoTestText, NumbersAreCheckedWithoutSpacesAndReadUpToTheFirstOtherCharacter) {
  struct Typed {
    const char* text;
    bool isNum;
    int value;
  };
  constexpr Typed kTyped[] = {
      {"503001", true, 503001}, {"5 3", true, 5},  {"", true, 0},    {"   ", true, 0},
      {"-4", false, -4},        {"2.5", false, 2}, {"x1", false, 0}, {" 12abc", false, 12},
  };
  for (const Typed& typed : kTyped) {
    EXPECT_EQ(AutoTestUI::isNum(typed.text), typed.isNum) << '"' << typed.text << '"';
    EXPECT_EQ(AutoTestUI::getIntFromString(typed.text), typed.value) << '"' << typed.text << '"';
  }
  EXPECT_EQ(AutoTestUI::trim(" a\tb c "), "a\tbc") << "only spaces go";
  EXPECT_EQ(AutoTestUI::getStringFromInt(-7), "-7");
}

}  // namespace

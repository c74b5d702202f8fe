// The test tool keeps the hall of fame's first three lists side by side, keyed by the place from the end.

#include <gmock/gmock.h>

#include "features/autotest/AutoTestMgr.h"
#include "protocol/messages/FamesHall.h"

using namespace testing;

namespace {

obj_fames_info fame(const std::string& name, int level) {
  obj_fames_info info;
  info.name = name;
  info.templateId = 1;
  info.weaponId = 2;
  info.level = level;
  return info;
}

TEST(AutoFamousHall, ListsOfUnequalLengthAreKeptAsFarAsTheShortest) {
  ack_fameshall_fameslist answer;
  answer.position0 = {fame("Ada", 30), fame("Pip", 20), fame("Wren", 10)};
  answer.position1 = {fame("Fen", 25), fame("测试%s", 15)};
  answer.position2 = {fame("Rowan", 40), fame("Mira", 35), fame("Tam", 5), fame("Lark", 1)};
  AutoFamousHall hall;
  hall.ackFamousHallList(answer);

  std::vector<int> keys;
  for (const auto& [key, data] : hall.mFamousList) keys.push_back(key);
  // Place i of a list of n is keyed (n - i) * 10 + the list.
  EXPECT_THAT(keys, ElementsAre(11, 20, 21, 30, 32, 42));
  EXPECT_EQ(hall.mFamousList.at(20).name, "Pip");
  EXPECT_EQ(hall.mFamousList.at(11).name, "测试%s");
  EXPECT_EQ(hall.mFamousList.at(32).mValue3, 35);

  hall.AutoClearFamousList();
  EXPECT_THAT(hall.mFamousList, IsEmpty());
}

}  // namespace

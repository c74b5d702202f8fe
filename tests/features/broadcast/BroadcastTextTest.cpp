// How a broadcast's text is built from its kind's template and its details: the segments and their colours, the
// rows that must exist, and the marks of the templates.

#include <gmock/gmock.h>

#include "config/pet/PetCfg.h"
#include "config/system/TipsCfg.h"
#include "features/broadcast/Broadcast.h"

namespace {

const std::string LS = "╟╬╡";
const std::string CS = "╩╨╧";

class BroadcastText : public testing::Test {
 protected:
  void SetUp() override {
    for (int kind = 1; kind <= 11; ++kind) sysTipCfg::cfg[kind] = "P0*P1*P2*P3";
    sysTipCfg::cfg[7] = "P0*P1*P2";
  }
  void TearDown() override { sysTipCfg::cfg.clear(); }
};

TEST_F(BroadcastText, AVipLevelNamesThePlayerAndTheLevelInTheirColours) {
  EXPECT_EQ(broadcastText(7, "rolename" + CS + "Hero" + LS + "lvl" + CS + "5"),
            "P0" + LS + "Hero" + CS + "0,255,255" + LS + "P1" + LS + "VIP5" + CS + "235,97,0" + LS + "P2");
  // A bare key has an empty value; a later item takes the place of an earlier one.
  EXPECT_EQ(broadcastText(4, "rolename" + LS + "x" + CS + "1"), "P0" + LS + CS + "0,255,255" + LS + "P1");
  EXPECT_EQ(broadcastText(4, "rolename" + CS + "A" + LS + "rolename" + CS + "B"),
            "P0" + LS + "B" + CS + "0,255,255" + LS + "P1");
}

TEST_F(BroadcastText, AMissingRowOrFormatterAnnouncesNothing) {
  EXPECT_EQ(broadcastText(1, "rolename" + CS + "Hero" + LS + "petmod" + CS + "999"), "");
  EXPECT_EQ(broadcastText(3, "rolename" + CS + "Hero" + LS + "dungeonid" + CS + "1"), "");
  EXPECT_EQ(broadcastText(11, "name1" + CS + "A" + LS + "wpetmod" + CS + "999"), "");
  EXPECT_EQ(broadcastText(12, "rolename" + CS + "Hero"), "");
  EXPECT_EQ(broadcastText(0, "done"), "") << "a finished text is the notice's own";
}

TEST(ReplaceSplit, TheTemplateMarksBecomeSeparators) {
  EXPECT_EQ(replaceSplit("a&b=c"), "a" + LS + "b" + CS + "c");
  EXPECT_EQ(replaceSplit("a&"), "a");
  EXPECT_EQ(replaceSplit("a=b="), "a" + CS + "b");
  EXPECT_EQ(replaceSplit("&&a"), LS + LS + "a");
  EXPECT_EQ(replaceSplit(""), "");
}

}  // namespace

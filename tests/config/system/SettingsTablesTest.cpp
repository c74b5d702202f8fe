/*
 * Checks the loaders of client settings, switches, ping bands and single values, above all what
 * they make of absent, malformed and out-of-range entries. Results land in static members that
 * outlive a test. Some answers join several tables: the share and government checks compare lists
 * from their files with the channel or platform held by GameCfg, which the tests set directly.
 */
#include <gmock/gmock.h>

#include "config/TableFiles.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/GlobalCfg.h"
#include "config/system/RegionalCfg.h"
#include "config/system/SeparateValues.h"

namespace {

using testing::ElementsAre;

class SettingsTables : public testing::Test {
 protected:
  const test::TableFiles mFiles;
};

TEST_F(SettingsTables, ClientSettingsComeFromTwoFilesAndThePlatform) {
  mFiles.write("gameCommon.ini",
               "[root]\nclientChannel=wrong\nclientVersion=1.2 "
               "\nvipmod=5\ntestServerPort=x80\nshowFPS=1\nisUpdateApkInGame=0\n");
  const std::string path = mFiles.write("game.ini", "[root]\nclientChannel=store\n");
  // With 0 as its first value the platform's channel is passed over, and game.ini goes before
  // gameCommon.ini.
  GameCfg::load(path, {0, "ignored"});
  EXPECT_EQ(GameCfg::clientChannel, "store");
  // The space at the end of the value is kept.
  EXPECT_EQ(GameCfg::clientVersion, "1.2 ");
  EXPECT_TRUE(GameCfg::vipmod);
  // x80 is no number, so the default port stands.
  EXPECT_EQ(GameCfg::testServerPort, 8080);
  // The 1 in the file has no effect here.
  EXPECT_EQ(GameCfg::showFPS, 0);
  EXPECT_FALSE(GameCfg::isUpdateApkInGame);
  // The key is in neither file, so this is the default.
  EXPECT_TRUE(GameCfg::isOpenNetworkTimeout);
  EXPECT_EQ(GameCfg::testPassword + GameCfg::dovanuKey, "");

  GameCfg::load(path, {1, "reported"});
  // With 1 the channel that the platform reports replaces the one from the file.
  EXPECT_EQ(GameCfg::clientChannel, "reported");
  AndroidFantiCfg::load(mFiles.write("fanti_config.ini", "[root]\nstore=a\nreported=b\n"));
  // The partner is looked up under the current channel, so this table has to be loaded after
  // GameCfg has settled it.
  EXPECT_EQ(AndroidFantiCfg::clientPartnerName, "b");
}

TEST_F(SettingsTables, SwitchesAndChannelsMatchExactly) {
  GameFunctionCfg::load(mFiles.write("gameFunction.ini",
                                     "[equip]\nstate=multipleEquipDrop\n[msg_award]\nstate=krlvreward\n"
                                     "[ChargeInterface]\nstate=broswerCharge\n[WeChatShare]\nstate=one; two;\n"));
  const GameFunctionCfgDef& switches = GameFunctionCfg::functionData;
  EXPECT_EQ(switches.equip, FunctionType::MultipleEquipDrop);
  // The word in the table is broswerCharge, spelt differently from the enumerator it stands for.
  EXPECT_EQ(switches.ChargeInterface, FunctionType::BrowserCharge);
  // The state is written in small letters throughout, which does not match.
  EXPECT_EQ(switches.msg_award, FunctionType::None);
  // Two switches are set and the data still counts as empty, so isEmpty does not mean that no
  // switch is set.
  EXPECT_TRUE(switches.isEmpty());
  // The list is "one; two;". The second item keeps its leading space and so differs from "two",
  // and the end of the list does not admit an empty channel.
  for (const auto& [channel, shares] : {std::pair{"one", true}, {"two", false}, {"", false}}) {
    GameCfg::clientChannel = channel;
    EXPECT_EQ(GameFunctionCfg::isWeChatShare(), shares) << channel;
  }
}

TEST(SampleSettings, SetEverySwitch) {
  test::loadSampleTables();
  EXPECT_FALSE(GameFunctionCfg::functionData.isEmpty());
}

TEST_F(SettingsTables, ALinkCheckWithoutAWaitNeverRunsOut) {
  LinkStateCheckCfg::load(mFiles.write("link_check.ini", ""));
  // An empty file leaves the check switched on, but without a waiting time.
  EXPECT_EQ(LinkStateCheckCfg::mIsCheckON, 1);
  EXPECT_FALSE(LinkStateCheckCfg::isOverdue(1000));
  LinkStateCheckCfg::load(mFiles.write("link_check.ini", "[link_check]\nlink_check_waittime=5\n"));
  EXPECT_FALSE(LinkStateCheckCfg::isOverdue(4.9f));
  // The link is overdue as soon as the waiting time is reached, not just beyond it.
  EXPECT_TRUE(LinkStateCheckCfg::isOverdue(5));
}

TEST_F(SettingsTables, PingBandsExcludeTheirUpperBound) {
  NetWorkStateCfg::cfg.clear();
  mFiles.write("network_statusMultiLanguage.ini", "[4]\ndesc=slow\n");
  NetWorkStateCfg::load(mFiles.write("network_status.ini",
                                     "[0]\ndelay_range=50\n[1]\ndelay_range=0;100\nnetwork_info=fast\n"
                                     "[2]\ndelay_range=100;300\nnetwork_info_id=4\n"));
  EXPECT_EQ(NetWorkStateCfg::getNetWorkStateDesc(99.9f)->info, "fast");
  // 100 ends the band of [1] and opens that of [2], so it belongs to the second, whose text comes
  // from entry 4 of the companion.
  EXPECT_EQ(NetWorkStateCfg::getNetWorkStateDesc(100)->info, "slow");
  EXPECT_EQ(NetWorkStateCfg::getNetWorkStateDesc(300), nullptr);
}

TEST_F(SettingsTables, SeparateValuesAreBoundedAndDefaultOnlyWithASection) {
  SeparateValues::sWorldbossWaitTime = 10;  // as a process starts; an earlier test may have read the sample's
  SeparateValues::load(mFiles.write("values.ini", ""));
  // A file without a section changes nothing; the next file has one that lacks this key, and that
  // sets the default of 15.
  EXPECT_EQ(SeparateValues::sWorldbossWaitTime, 10);
  SeparateValues::load(
      mFiles.write("values.ini", "[a]\npaihang_fresh_period=599\nPetTrain_slot_lvl=30;45;60\nopenChatInCopy=3;;5\n"));
  EXPECT_EQ(SeparateValues::sWorldbossWaitTime, 15);
  // 599 is raised to the lower bound of 600.
  EXPECT_EQ(SeparateValues::sPaihangFreshPeriod, 600);
  // Two levels are kept, and the third is dropped.
  EXPECT_THAT(SeparateValues::sPetEliteLimitLv, ElementsAre(30, 45));
  // The empty item keeps its place and becomes scene type None.
  EXPECT_THAT(SeparateValues::mOpenChatInCopy, ElementsAre(SceneType::EliteCopy, SceneType::None, SceneType::Newbie));
}

TEST_F(SettingsTables, AGovernmentEntryNeedsChannelAndPlatform) {
  const std::string values = mFiles.write("values.ini",
                                          "[a]\ngovernment_platfor=1,a;0,b;0,c,d;c\nbound_iphone_platform=0,c\n"
                                          "pet_swallow_blacklist=7;8\n");
  SeparateValues::load(values);
  SeparateValues::load(values);  // a second reading starts the lists afresh
  EXPECT_THAT(SeparateValues::mPetSwallowBlacklist, ElementsAre(7, 8));
  EXPECT_EQ(SeparateValues::mGovernmentPlatformTag.size(), SeparateValues::mGovernmentPlatform.size());
  // 0,c,d has three parts and c has one, so both entries are dropped and 1,a and 0,b remain.
  EXPECT_EQ(SeparateValues::mGovernmentPlatform.size(), 2u);
  // The number before the channel stands for the platform: 1 for ios, 0 for android.
  const std::tuple<const char*, const char*, bool> cases[] = {{"ios", "a", true},
                                                              {"android", "a", false},
                                                              {"ios", "b", false},
                                                              {"android", "b", true},
                                                              {"android", "c", false}};
  for (const auto& [platform, channel, government] : cases) {
    GameCfg::clientPlatform = platform;
    GameCfg::clientChannel = channel;
    EXPECT_EQ(SeparateValues::isGovernmentVersion(), government) << platform << ' ' << channel;
  }
  // This relies on the last case above, which leaves android and channel c in GameCfg, matching
  // the entry 0,c. A case added after it would change the answer.
  EXPECT_TRUE(SeparateValues::isPhoneBindingOpen());
}

TEST_F(SettingsTables, GlobalValuesKeepOnlyValidHours) {
  GlobalCfg::load(
      mFiles.write("global.ini", "[common]\na=12a\n[fat]\nmass_hours=12;;24;-1;x;4;12\nrefresh_period=2\n"));
  // The hours are sorted and a repeated one stays twice. 24 and -1 are out of range, and the empty
  // item and x are dropped instead of being taken as 0.
  EXPECT_THAT(GlobalCfg::mMassRefreshHours, ElementsAre(4, 12, 12));
  // The period is written in units of 60: 2 becomes 120.
  EXPECT_EQ(GlobalCfg::mRefreshPeriod, 120);
  bool found = false;
  // 12a is present but malformed: as an integer it gives 0 and not the caller's default, while as
  // a float its leading 12 is used.
  EXPECT_EQ(GlobalCfg::ReadInt("a", 7, &found), 0);
  EXPECT_TRUE(found);
  EXPECT_EQ(GlobalCfg::ReadFloat("a", 7), 12);
  EXPECT_EQ(GlobalCfg::ReadStr("b", "none", &found), "none");
  EXPECT_FALSE(found);
}

const test::Lookups probe([](int a, int) {
  NetWorkStateCfg::getNetWorkStateDesc(static_cast<float>(a));
  GameFunctionCfg::isWeChatShare();
  SeparateValues::isGovernmentVersion();
});

}  // namespace

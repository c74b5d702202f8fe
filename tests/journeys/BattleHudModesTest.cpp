// The battle HUD's modes in a synchronised scene: the daily PvP copy's players, the monsters that its band summons and
// the summon button, whose dialog asks first until the player confirms with "do not ask again" ticked; the treasure
// fight's rank button, which goes round its panels; and the mode timer that a zodiac award closes.

#include <fmt/core.h>

#include <tuple>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Sync.h"
#include "protocol/messages/Sync.h"
#include "protocol/messages/Zodiac.h"
#include "protocol/records/Pvp.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/DailyPvpSummonDialog.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kPit = 507001;  // the sample band's room, from level 10

DailyPvpSummonDialog* summonDialog() { return uiMgr().find<DailyPvpSummonDialog>(); }

std::string dialogText(int tag) { return test::findByTags<engine::Label>(*summonDialog(), {30002, tag})->getString(); }

/// The middle of the HUD's label with that text, across.
float middleOf(const std::string& text) {
  for (engine::Node* node : test::allNodes(*FightingUI::current())) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (label && label->getString() == text) return label->getBoundingBox().center().x;
  }
  ADD_FAILURE() << "no label " << text;
  return 0;
}

/// The texts of the HUD's mode panel, without the names over the fighters' heads.
std::vector<std::string> panelTexts() {
  std::vector<std::string> found;
  auto* info = test::findByTags<engine::Node>(*FightingUI::current(), {1700, 1710});
  if (!info) return found;
  for (engine::Node* node : test::allNodes(*info)) {
    if (const auto* label = dynamic_cast<engine::Label*>(node)) found.push_back(label->getString());
  }
  return found;
}

/// The box of the panel's line with that text, in the panel's frame.
engine::Rect panelBox(const std::string& text) {
  if (auto* info = test::findByTags<engine::Node>(*FightingUI::current(), {1700, 1710})) {
    for (engine::Node* node : info->getChildren()) {
      const auto* label = dynamic_cast<engine::Label*>(node);
      if (label && label->getString() == text) return label->getBoundingBox();
    }
  }
  ADD_FAILURE() << "no panel line " << text;
  return {};
}

bool tickShown() { return test::findByTags<engine::Node>(*summonDialog(), {30002, 201})->isVisible(); }

/// Enters the pit as Robin, after the server began `fightsBefore` other fights of the pit's scene without him.
void enterPit(Journey& journey, int level, SceneType type = SceneType::DailyPvp, int fightsBefore = 0) {
  journey.addCharacter({.name = "Robin", .level = level});
  journey.enterTown();
  {
    const auto held = journey.server().server().lock();
    for (int fight = 0; fight < fightsBefore; ++fight) {
      ASSERT_NE(practice::startSyncScene(journey.server().server(), {}, kPit), 0);
    }
    ASSERT_NE(practice::startSyncScene(journey.server().server(), journey.server().server().players(), kPit), 0);
  }
  journey.waitUntil(
      [type] {
        return Game::getMainRoleSceneType() == type && FightingUI::current() && Game::getState() == GameState::Playing;
      },
      "the pit, after the count");
}

}  // namespace

TEST_F(Journey, BattleHudDailyPvpAsksBeforeASummonUntilToldNotTo) {
  enterPit(*this, 12);
  FightingUI& hud = *FightingUI::current();
  const auto* button = test::findByTags<engine::MenuItem>(hud, {30001, 100, 1});
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(test::isOnScreen(*button));

  // The panel: the players, then the band's two monsters with the day's kills of each kind.
  EXPECT_TRUE(shows("Robin"));
  EXPECT_TRUE(shows("Goblin Raider 0/3"));
  EXPECT_TRUE(shows("Ogre Chief 0/2"));
  hud.setDailyPvpFigures({.commonKills = 2, .specialKills = 1});
  hud.showDailyPvpSort();
  EXPECT_TRUE(shows("Goblin Raider 2/3"));
  EXPECT_TRUE(shows("Ogre Chief 1/2"));

  // The first summon costs the first price; VIP 0 allows one a day. Cancel changes nothing.
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  EXPECT_EQ(dialogText(1), "10");
  EXPECT_EQ(dialogText(2), "1");
  EXPECT_FALSE(tickShown());
  tapHandler("onMenuItemWakeUpMonstersCancelClicked");
  EXPECT_EQ(summonDialog(), nullptr);
  EXPECT_TRUE(hud.asksBeforeSummon());

  // After one summon the second price, and none left (the server decides). A confirm without the tick asks again.
  hud.setDailyPvpFigures({.summons = 1});
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  EXPECT_EQ(dialogText(1), "20");
  EXPECT_EQ(dialogText(2), "0");
  press(*this, "onMenuItemWakeUpMonstersSureClicked");  // the server's answer brings its own figures
  EXPECT_EQ(summonDialog(), nullptr);
  EXPECT_TRUE(hud.asksBeforeSummon());

  // The tick stays from one showing to the next; the price list's last price repeats.
  hud.setDailyPvpFigures({.summons = 5});
  tapHandler("onMenuItemWakeUpMonstersClicked");
  tapHandler("onDailyPvpWakeMonsterTipClicked");
  EXPECT_TRUE(tickShown());
  tapHandler("onMenuItemWakeUpMonstersCancelClicked");
  EXPECT_TRUE(hud.asksBeforeSummon()) << "only a confirm stops the asking";
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  EXPECT_TRUE(tickShown());
  EXPECT_EQ(dialogText(1), "40");
  tapHandler("onMenuItemWakeUpMonstersSureClicked");
  EXPECT_FALSE(hud.asksBeforeSummon());

  // From now on a tap summons at once.
  tapHandler("onMenuItemWakeUpMonstersClicked");
  stage().step();
  EXPECT_EQ(summonDialog(), nullptr);
}

TEST_F(Journey, BattleHudDailyPvpWithoutABandShowsNoPriceAndNoMonsters) {
  enterPit(*this, 5);  // below the sample band
  EXPECT_TRUE(shows("Players"));
  EXPECT_FALSE(shows("Goblin Raider 0/3"));
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  EXPECT_EQ(dialogText(1), "-");
  EXPECT_EQ(dialogText(2), "1");
  tapHandler("onDailyPvpWakeMonsterTipClicked");
  tapHandler("onDailyPvpWakeMonsterTipClicked");
  EXPECT_FALSE(tickShown()) << "a second tap takes the tick away";
  tapHandler("onMenuItemWakeUpMonstersSureClicked");
  EXPECT_TRUE(FightingUI::current()->asksBeforeSummon());
}

TEST_F(Journey, BattleHudTreasureFightGoesRoundItsPanelsAskingForTheRankingOnShow) {
  overrideValue("scene.ini", std::to_string(kPit), "sceneType", "32");  // the pit as a room of the treasure fight
  enterPit(*this, 12, SceneType::GuildTreasureFight);
  FightingUI& hud = *FightingUI::current();
  EXPECT_TRUE(test::findByTags<engine::Node>(hud, {3000})->isVisible()) << "its own chat button";
  EXPECT_FALSE(test::findByTags<engine::Node>(hud, {30001})->isVisible()) << "no summons outside the daily PvP copy";
  tapHandler("onMenuItemChatClicked");
  EXPECT_NE(uiMgr().find("ChatingUI"), nullptr) << "its chat button opens the chat";
  uiMgr().closeScreen(uiMgr().find("ChatingUI"));
  EXPECT_EQ(hud.treasurePanel(), FightingUI::TreasurePanel::Points);
  EXPECT_FALSE(hud.isAskingForTreasureRanking());

  using enum FightingUI::TreasurePanel;
  const struct {
    FightingUI::TreasurePanel panel;
    bool asking;
  } taps[] = {{KillRank, true}, {GuildRank, true}, {Points, false}, {KillRank, true}};
  for (const auto& tap : taps) {
    tapHandler("onMenuItemTreasureFightRankClicked");
    EXPECT_EQ(hud.treasurePanel(), tap.panel);
    EXPECT_EQ(hud.isAskingForTreasureRanking(), tap.asking);
  }

  // The panels' empty forms, and equal scores that share a rank.
  hud.showTreasureKillRank({});
  EXPECT_TRUE(shows("null"));
  hud.showTreasureGuildRank({}, "Lions 100%");
  EXPECT_TRUE(shows("Lions 100%: 0"));
  hud.showTreasureFightRank({"Ann", "Bo", "Cy", "Di"}, {9, 5, 5, 1});
  EXPECT_THAT(texts(), IsSupersetOf({"1. Ann    9", "2. Bo    5", "2. Cy    5", "4. Di    1"}));
  hud.showTreasureFightRank({"Ann", "Bo"}, {9});
  EXPECT_FALSE(shows("Ann")) << "lists of two lengths show nothing";
}

// The daily PvP copy's and the treasure fight's panels, their rank button and their timers, as the player reads them
// in either window.
class BattleHudBoard : public Journey, public WithParamInterface<std::tuple<engine::Size, SceneType>> {};

TEST_P(BattleHudBoard, TextsAndTheRankButtonKeepApart) {
  const auto [window, type] = GetParam();
  setWindowSize(window);
  if (type == SceneType::GuildTreasureFight) overrideValue("scene.ini", std::to_string(kPit), "sceneType", "32");
  enterPit(*this, 12, type);
  stage().run(0.5f);
  stage().savePng(fmt::format("battlehud/board_{}_{}.png", static_cast<int>(type), static_cast<int>(window.width)));
  EXPECT_THAT(test::textFitFindings(*FightingUI::current(), "FightingUI", {"Robin"}, {.scene = true}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, BattleHudBoard,
                         Combine(Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                                 Values(SceneType::DailyPvp, SceneType::GuildTreasureFight)),
                         [](const testing::TestParamInfo<std::tuple<engine::Size, SceneType>>& info) {
                           return fmt::format("{}_{}", static_cast<int>(std::get<1>(info.param)),
                                              test::sizeName(std::get<0>(info.param)));
                         });

TEST_F(Journey, BattleHudModeTimerClosesOnTheZodiacAward) {
  enterPit(*this, 12);
  FightingUI& hud = *FightingUI::current();
  hud.startModeTimer(30, 0);
  waitUntil([&hud] { return hud.hasModeTimer(); }, "the timer");
  notify_sync_zodiaccopy_award award;
  award.success = 1;
  server().push(award);
  waitForAnswers();
  EXPECT_FALSE(hud.hasModeTimer());
}

TEST_F(Journey, BattleHudWakeBossRankingKeepsItsColumns) {
  enterPit(*this, 12);
  obj_wake_boss_role row;
  row.name = "Annabelle";
  row.serverName = "S7";
  row.damage = 1234;
  obj_wake_boss_role own = row;
  own.damageRank = 3;
  own.damage = 99;
  FightingUI::current()->showWakeBossSortInFightUI({row}, own);
  // Each title stands over the middle of its column.
  EXPECT_FLOAT_EQ(middleOf("Rank"), middleOf("1"));
  EXPECT_FLOAT_EQ(middleOf("Server"), middleOf("S7"));
  EXPECT_FLOAT_EQ(middleOf("Name"), middleOf("Annabelle"));
  EXPECT_FLOAT_EQ(middleOf("Damage"), middleOf(UIMgr::setShowNum(1234)));
  // The player's own figures follow their texts.
  EXPECT_LT(panelBox("Your rank:").maxX(), panelBox("3").minX());
  EXPECT_LT(panelBox("Your damage:").maxX(), panelBox("99").minX());

  // A long ranking stops above the player's own lines.
  std::vector<obj_wake_boss_role> many(8, row);
  for (std::size_t i = 0; i < many.size(); ++i) many[i].name = "Fighter " + std::to_string(i + 1);
  FightingUI::current()->showWakeBossSortInFightUI(many, own);
  EXPECT_THAT(panelTexts(), Not(Contains("Fighter 6")));
  EXPECT_GT(panelBox("Fighter 5").minY(), panelBox("Your rank:").maxY());
}

TEST_F(Journey, BattleHudDailyPvpPanelFollowsThePlayersOfThePit) {
  // Other fights took the first eight sync ids, so that the full pit's rivals below, who came in before the hero, can
  // have lower ones than his and his monsters'.
  enterPit(*this, 12, SceneType::DailyPvp, 4);
  EXPECT_THAT(panelTexts(), Contains("Players"));
  EXPECT_THAT(panelTexts(), Contains("Robin")) << "the hero is among the pit's players, also alone";

  // The rank button folds the panel away and back, turning its arrow each time.
  FightingUI& hud = *FightingUI::current();
  auto* info = test::findByTags<engine::Node>(hud, {1700, 1710});
  auto* arrow = test::findByTags<engine::Node>(hud, {1700, 1703});
  ASSERT_TRUE(info && arrow);
  const float arrowScale = arrow->getScaleY();
  tapHandler("onMenuItemTreasureFightRankClicked");
  EXPECT_FALSE(info->isVisible());
  EXPECT_FLOAT_EQ(arrow->getScaleY(), -arrowScale);
  tapHandler("onMenuItemTreasureFightRankClicked");
  EXPECT_TRUE(info->isVisible());
  EXPECT_FLOAT_EQ(arrow->getScaleY(), arrowScale);

  // Another player comes into the pit, by a name that a format could take for its own.
  notify_new_roles joined;
  obj_pos_info place;
  place.syncId = 901;
  place.x = Game::mMainRole->getPosition().x + 80;
  place.y = Game::mMainRole->getPosition().y;
  obj_worldrole_info rival;
  rival.roleId = 4242;
  rival.name = "龙 100%s";
  rival.level = 12;
  rival.templateId = 1;  // the sample warrior
  rival.maxHp = rival.hp = 500;
  rival.groupId = 99;
  joined.rolePositions = {place};
  joined.roles = {rival};
  server().push(joined);
  waitUntil([] { return Game::mSyncFightingMgr->getRole4SyncID(901) != nullptr; }, "the rival in the pit");
  EXPECT_THAT(panelTexts(), Contains("龙 100%s"));
  EXPECT_THAT(panelTexts(), Contains("Goblin Raider 0/3")) << "the monsters stay under the players";

  notify_worldplayer_leave_scene left;
  left.syncId = 901;
  server().push(left);
  waitUntil([] { return Game::mSyncFightingMgr->getRole4SyncID(901) == nullptr; }, "the rival gone");
  EXPECT_THAT(panelTexts(), Not(Contains("龙 100%s")));

  // A full pit of rivals who came in before the hero: the names, the hero's first and then theirs by sync id, stop
  // above the monsters' lines.
  ASSERT_GT(Game::mMainRole->getSyncID(), 8);
  joined.rolePositions.clear();
  joined.roles.clear();
  for (int i = 1; i <= 7; ++i) {
    place.syncId = i;
    rival.roleId = 4300 + i;
    rival.name = "Rival " + std::to_string(i);
    joined.rolePositions.push_back(place);
    joined.roles.push_back(rival);
  }
  server().push(joined);
  waitUntil([] { return Game::mSyncFightingMgr->getRoles().size() == 7; }, "a full pit");
  const std::vector<std::string> texts = panelTexts();
  const auto names = std::find(texts.begin(), texts.end(), "Players");
  ASSERT_NE(names, texts.end());
  EXPECT_THAT(std::vector(names + 1, std::find(names, texts.end(), "Goblin Raider 0/3")),
              ElementsAre("Robin", "Rival 1", "Rival 2", "Rival 3", "Rival 4", "Rival 5"));
  EXPECT_GT(panelBox("Rival 5").minY(), panelBox("Goblin Raider 0/3").maxY());
}

TEST_F(Journey, BattleHudDailyPvpSummonDialogGoesWithTheCopy) {
  enterPit(*this, 12);
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  Game::mSyncFightingMgr->reqLeaveSyncScene();
  waitForTown();
  EXPECT_EQ(summonDialog(), nullptr) << "no summon dialog over the town";
}

TEST_F(Journey, BattleHudCatcherCountdownStandsWhereTheModeTimerDoesInEveryLanguage) {
  enterPit(*this, 12);
  overrideFile("PlatformCode.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
               "\t<key>9999</key>\n\t<string>2</string>\n</dict>\n</plist>\n");
  MultiLanguageAdapter::Instance().loadDictionaryDatas();
  ASSERT_EQ(MultiLanguageAdapter::Instance().getLanguageType(), 2);
  FightingUI& hud = *FightingUI::current();
  hud.startModeTimer(30, 0);
  waitUntil([&hud] { return hud.hasModeTimer(); }, "the timer");
  const float timerY = test::findByText(hud, hud.modeTimerText())->getPositionY();
  hud.createCatcherGiftCountdown(47);
  EXPECT_EQ(test::findByText(hud, "47")->getPositionY(), timerY);
}

// In a narrow window the target's panel reaches over the middle, and a timer made there stands under it, its title
// and its count on one line. The gift catcher's countdown, made while a mode timer runs, puts its own two words so;
// it once moved the mode timer's count by its own widths, and left its own count over its title.
TEST_F(Journey, BattleHudCatcherCountdownUnderTheTargetsPanelSetsOnlyItsOwnWordsOnOneLine) {
  setWindowSize({960, 640});
  enterPit(*this, 12);
  FightingUI& hud = *FightingUI::current();
  hud.startModeTimer(30, 0);
  waitUntil([&hud] { return hud.hasModeTimer(); }, "the timer");
  engine::Node* modeCount = test::findByText(hud, hud.modeTimerText());
  ASSERT_NE(modeCount, nullptr);
  const engine::Point modeCountAt = modeCount->getWorldPosition();
  hud.createCatcherGiftCountdown(47);
  EXPECT_EQ(modeCount->getWorldPosition(), modeCountAt) << "the mode timer's count moved";
  engine::Node* count = test::findByText(hud, "47");
  ASSERT_NE(count, nullptr);
  const engine::Node* title = nullptr;
  for (const engine::Node* child : count->getParent()->getChildren()) {
    if (child != count && dynamic_cast<const engine::Label*>(child)) title = child;
  }
  ASSERT_NE(title, nullptr);
  const engine::Rect titleBox = title->getWorldBoundingBox();
  const engine::Rect countBox = count->getWorldBoundingBox();
  EXPECT_FALSE(titleBox.intersects(countBox))
      << "the title at " << PrintToString(titleBox) << ", the count at " << PrintToString(countBox);
  EXPECT_NEAR(titleBox.center().y, countBox.center().y, 1) << "on one line";
  EXPECT_LT(titleBox.maxX(), countBox.minX()) << "the title first";
}

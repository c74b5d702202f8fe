// The kings' war, from the town's trials screen: the war list, a level list's awards, its chain of levels, a siege won
// by breaking the barricade, a level of waves, and back to the chain; a refusal by the server that costs nothing; and
// odd tables and answers that the screens must bear.

#include <fmt/format.h>

#include "app/game/Game.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ScrollView.h"
#include "features/copy/BattleFaileUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/kingswar/KingsWarObjects.h"
#include "features/kingswar/KingsWarsChooseUI.h"
#include "features/kingswar/KingsWarsMgr.h"
#include "features/kingswar/KingsWarsUI.h"
#include "practice_server/Session.h"
#include "protocol/messages/KingsWar.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kKingsWarActivity = 45;
constexpr int kSkirmish = 11;  // the first war's first level list: war id times ten plus its place
constexpr int kCampaign = 13;
constexpr int kGoldAtStart = 5000;

KingsWarsMgr& kingsWar() { return *KingsWarsMgr::mCurrent; }
KingsWarsUI* warList() { return uiMgr().find<KingsWarsUI>(); }
KingsWarsChooseUI* chain() { return uiMgr().find<KingsWarsChooseUI>(); }
MainRole& hero() { return *Game::mMainRole; }
bool inScene(SceneType type) { return Game::getMainRoleSceneType() == type && FightingUI::current(); }

Journey::Hero levelTwenty() { return {.name = "Robin", .level = 20}; }
void withGold(practice::Character& character) { character.gold = kGoldAtStart; }

/// A war under way on the list `list` (1 the skirmish, 3 the campaign), its first level taken.
void warUnderWay(practice::Character& character, int list) {
  character.gold = kGoldAtStart;
  Json::Value& saved = character.saved["kingsWar"];
  saved["war"] = 1;
  saved["list"] = list;
  saved["taken"] = 1;
  saved["entered"] = 1;
  saved["cards"] = 3;
}

void openKingsWar(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil(
      [] { return uiMgr().find<OrdinaryActivityUI>() && uiMgr().find<OrdinaryActivityUI>()->container(); },
      "the trials' grid");
  // On the second page, unless a short list holds it on the first.
  if (!test::findByHandler(*uiMgr().find<OrdinaryActivityUI>(), "onDescAwardTouchUpInsideClicked", kKingsWarActivity)) {
    press(journey, "onMenuItemRightClicked");
  }
  press(journey, "onDescAwardTouchUpInsideClicked", kKingsWarActivity);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return warList() != nullptr || chain() != nullptr; }, "the kings' war");
}

bool dialogShown(KingsWarScreen& screen) {
  return !isParked(*test::findByTags<engine::Node>(screen, {KingsWarScreen::kDialog}));
}

bool captured(int place) {
  engine::Node* level =
      test::findByTags<engine::Node>(*chain(), {KingsWarsChooseUI::kChain, KingsWarsChooseUI::kLevels, place});
  return level && level->getChildByTag(2) != nullptr;
}

/// The chain's dialog of the next level, then its go button; waits for the level's scene.
void fightNextLevel(Journey& journey, int place, SceneType type) {
  press(journey, "onKingsWarChooseClicked", place);
  ASSERT_TRUE(dialogShown(*chain()));
  press(journey, "onMenuItemGotoCityClicked");
  journey.waitUntil([type] { return inScene(type); }, "the level's scene");
}

int monstersOfScene(int monsterId) {
  const Scene* scene = hero().getScene();
  int count = 0;
  if (!scene) return 0;
  for (GameObject* object : scene->getObjsByType(ObjType::Monster)) {
    const auto* monster = dynamic_cast<const Monster*>(object);
    if (monster && monster->getMonsterTpltID() == monsterId) ++count;
  }
  return count;
}

}  // namespace

TEST_F(Journey, EventCopyKingsWarFollowsAChainThroughASiegeAndWaves) {
  addCharacter(levelTwenty(), withGold);
  enterTown();
  EXPECT_THAT(server().received<req_kingswar_get_data>(), SizeIs(1)) << "asked at login";
  openKingsWar(*this);
  ASSERT_NE(warList(), nullptr) << "no war under way: the list";
  EXPECT_TRUE(shows("The Ogre King"));
  EXPECT_EQ(test::textAt(*warList(), {1200, 1201}), "1/1");
  EXPECT_EQ(test::textAt(*warList(), {3, 31}), "3") << "a new hero's king cards";
  stage().savePng("kingswar/list.png");
  // The king's name band lies across his card's top, inside it.
  for (engine::Node* node : test::allNodes(*warList())) {
    if (node->getTag() != 480 || node->getChildren().size() < 3) continue;
    const engine::Rect card = node->getChildren()[0]->getWorldBoundingBox();
    const engine::Rect band = node->getChildren()[1]->getWorldBoundingBox();
    EXPECT_TRUE(band.minY() >= card.minY() && band.maxY() <= card.maxY())
        << "the name's band at " << PrintToString(band) << " on its card at " << PrintToString(card);
  }

  // The campaign's five awards scroll, and its arrows follow.
  press(*this, "onTouchUpInsideClicked", kCampaign);
  ASSERT_TRUE(dialogShown(*warList()));
  EXPECT_TRUE(shows("Campaign"));
  EXPECT_TRUE(test::findByTags<engine::Node>(*warList(), {1700, 5202})->isVisible());
  EXPECT_FALSE(test::findByTags<engine::Node>(*warList(), {1700, 5201})->isVisible());
  stage().savePng("kingswar/awards.png");

  // Neither the dialog nor the help lets a tap through to the lists behind it.
  press(*this, "onTouchUpInsideClicked", kSkirmish);
  EXPECT_EQ(test::textAt(*warList(), {1700, 1701}), "Campaign");
  EXPECT_EQ(kingsWar().LevelListId, 3);
  press(*this, "onMenuItemDialogCloseClicked");
  press(*this, "onMenuItemHelpClicked");
  press(*this, "onTouchUpInsideClicked", kCampaign);
  EXPECT_FALSE(dialogShown(*warList()));
  press(*this, "onMenuItemHelperClosed");

  press(*this, "onTouchUpInsideClicked", kSkirmish);
  EXPECT_EQ(kingsWar().WarId, 1);
  EXPECT_EQ(kingsWar().LevelListId, 1);
  press(*this, "onMenuItemGotoCityClicked");
  ASSERT_NE(chain(), nullptr);
  EXPECT_NE(warList(), nullptr) << "the chain opens over the list";
  EXPECT_TRUE(shows("Skirmish"));
  stage().savePng("kingswar/chain.png");

  // Only the next level opens; the first try costs gold and a king card.
  press(*this, "onKingsWarChooseClicked", 2);
  EXPECT_TRUE(shows("Take the levels before this one first."));
  EXPECT_FALSE(dialogShown(*chain()));
  press(*this, "onKingsWarChooseClicked", 1);
  EXPECT_TRUE(shows("The Gate"));
  EXPECT_EQ(test::textAt(*chain(), {1700, 5002}), "200");
  EXPECT_EQ(test::textAt(*chain(), {1700, 5003}), "1");
  stage().savePng("kingswar/level.png");
  press(*this, "onMenuItemGotoCityClicked");
  waitUntil([] { return inScene(SceneType::KingsWarSiege); }, "the siege");
  EXPECT_THAT(server().received<req_kingswar_begin_battle>(), SizeIs(1));
  EXPECT_EQ(hero().getGold(), kGoldAtStart - 200);
  EXPECT_EQ(kingsWar().KingCards, 2);
  const Scene* siege = hero().getScene();
  ASSERT_NE(siege, nullptr);
  EXPECT_THAT(siege->getObjsByType(ObjType::MortarArmy), SizeIs(1)) << "the map's mortar squad";
  EXPECT_EQ(monstersOfScene(1402), 1) << "the map's barricade";
  stage().savePng("kingswar/siege.png");

  // The barricade's fall wins the siege, whatever of the waves is left.
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  ASSERT_THAT(server().received<req_kingswar_battle_result>(), SizeIs(1));
  EXPECT_EQ(server().received<req_kingswar_battle_result>().front().won, 1);
  EXPECT_TRUE(kingsWar().Waves.empty());
  EXPECT_THAT(test::victoryFigureFindings(*this), IsEmpty());
  test::takeTheAwardHome(*this, "kingswar/victory.png");
  waitUntil([] { return chain() != nullptr; }, "the chain again");
  EXPECT_TRUE(captured(1));
  EXPECT_FALSE(captured(2));
  EXPECT_EQ(kingsWar().LevelsTaken, 1);

  // The next level is a run of waves, won once every wave has come and fallen.
  press(*this, "onKingsWarChooseClicked", 1);
  EXPECT_TRUE(shows("This level is already taken."));
  fightNextLevel(*this, 2, SceneType::KingsWarThird);
  EXPECT_EQ(kingsWar().DelayMonsterCount, 5);
  waitForText("5");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_EQ(kingsWar().DelayMonsterCount, 0);
  EXPECT_TRUE(kingsWar().allDelayMonsterIsCreate());
  test::takeTheAwardHome(*this, nullptr);
  waitUntil([] { return chain() != nullptr; }, "the chain again");
  EXPECT_TRUE(captured(1) && captured(2));
  stage().savePng("kingswar/taken.png");

  server().withSession([](practice::Session& session) {
    const Json::Value& saved = session.character().saved["kingsWar"];
    EXPECT_EQ(saved["taken"].asInt(), 2);
    EXPECT_EQ(saved["cards"].asInt(), 3) << "two paid, two won";
  });
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(chain(), nullptr);
}

// The arrows of a level's long awards list lie inside the list's frame, clear of its border and of the dialog's, in
// either window.
TEST_F(Journey, EventCopyKingsWarAwardsArrowsLieInsideTheirList) {
  addCharacter(levelTwenty(), withGold);
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openKingsWar(*this);
    // The war's name keeps over its card, on the band that hangs past the card's sides.
    auto* name = dynamic_cast<engine::Label*>(test::findByText(*warList(), "The Ogre King"));
    ASSERT_NE(name, nullptr);
    const engine::Rect card = name->getParent()->getChildren().front()->getWorldBoundingBox();
    const std::optional<engine::Rect> letters = test::inkInWindow(*name);
    ASSERT_TRUE(letters);
    EXPECT_GE(letters->minX(), card.minX()) << "the card from " << card.minX() << " to " << card.maxX();
    EXPECT_LE(letters->maxX(), card.maxX()) << "the name to " << letters->maxX();
    press(*this, "onTouchUpInsideClicked", kSkirmish);
    press(*this, "onMenuItemGotoCityClicked");
    press(*this, "onKingsWarChooseClicked", 1);
    ASSERT_TRUE(dialogShown(*chain()));
    stage().savePng(fmt::format("kingswar/level-{}.png", window.width));
    const engine::Rect list = test::findByTags(*chain(), {KingsWarScreen::kDialog, 5111})->getWorldBoundingBox();
    constexpr float kBorder = 6;  // the frame's rim, with the gilt line inside it
    for (const int arrow : {5201, 5202}) {
      const engine::Rect box = test::picturesBox(*test::findByTags(*chain(), {KingsWarScreen::kDialog, arrow}), true);
      ASSERT_GT(box.size.width, 0) << arrow;
      EXPECT_GE(box.minX(), list.minX() + kBorder) << arrow;
      EXPECT_LE(box.maxX(), list.maxX() - kBorder) << arrow;
      EXPECT_GE(box.minY(), list.minY() + kBorder) << arrow;
      EXPECT_LE(box.maxY(), list.maxY() - kBorder) << arrow;
    }
  }
}

TEST_F(Journey, EventCopyKingsWarRefusedEntryCostsNothing) {
  addCharacter(levelTwenty(), withGold);
  enterTown();
  server().intercept<req_kingswar_begin_battle>([](practice::Session& session, const req_kingswar_begin_battle&) {
    ack_kingswar_begin_battle answer;
    answer.errorCode = 7;  // a code that the game gives no text of its own
    session.send(answer);
  });
  openKingsWar(*this);
  press(*this, "onTouchUpInsideClicked", kSkirmish);
  press(*this, "onMenuItemGotoCityClicked");
  press(*this, "onKingsWarChooseClicked", 1);
  press(*this, "onMenuItemGotoCityClicked");
  EXPECT_TRUE(shows("That cannot be done now."));
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  EXPECT_EQ(hero().getGold(), kGoldAtStart);
  EXPECT_EQ(kingsWar().KingCards, 3);
  ASSERT_NE(chain(), nullptr) << "the chain stays";

  // The lock is free again: a second press asks again.
  press(*this, "onMenuItemGotoCityClicked");
  EXPECT_THAT(server().received<req_kingswar_begin_battle>(), SizeIs(2));

  // Too little gold: the screen says so and asks nothing.
  hero().setGold(10);
  server().forgetReceived();
  press(*this, "onMenuItemGotoCityClicked");
  EXPECT_TRUE(shows("Not enough gold."));
  EXPECT_TRUE(server().received<req_kingswar_begin_battle>().empty());
}

TEST_F(Journey, EventCopyKingsWarBearsOddTablesAndAnswers) {
  // Five wars, one of CJK and % signs, one whose second list the table lacks.
  overrideTable("KingsWarList.ini",
                "[1]\nwar_id=1\nwar_name=王者之戰百分之百%d%s\nenter_level=5\nwar_list=1;2;3\nicon=KingsWar_1.png\n"
                "[2]\nwar_id=2\nwar_name=The 100% War\nenter_level=6\nwar_list=1;99;3\nicon=KingsWar_1.png\n"
                "[3]\nwar_id=3\nwar_name=Third\nenter_level=7\nwar_list=2\nicon=KingsWar_1.png\n"
                "[4]\nwar_id=4\nwar_name=Fourth\nenter_level=8\nwar_list=3\nicon=KingsWar_1.png\n"
                "[5]\nwar_id=5\nwar_name=Fifth\nenter_level=9\nwar_list=1\nicon=KingsWar_1.png\n");
  overrideValue("KingsWarLevelList.ini", "3", "enter_level", "16");
  addCharacter({.name = "Robin", .level = 15}, withGold);
  test::Faults faults;
  enterTown();
  EXPECT_THAT(faults.take(), HasSubstr("levelList:99"));
  openKingsWar(*this);
  ASSERT_NE(warList(), nullptr);
  EXPECT_EQ(warList()->pageCount(), 3);
  EXPECT_TRUE(shows("王者之戰百分之百%d%s"));
  EXPECT_TRUE(shows("The 100% War"));
  stage().savePng("kingswar/odd.png");

  // Paging stops at either end: there is no arrow beyond it.
  EXPECT_EQ(test::textAt(*warList(), {1200, 1201}), "1/3");
  EXPECT_EQ(test::findByHandler(*warList(), "onMenuItemPreClicked"), nullptr);
  press(*this, "onMenuItemNextClicked");
  EXPECT_NE(test::findByHandler(*warList(), "onMenuItemPreClicked"), nullptr);
  press(*this, "onMenuItemNextClicked");
  EXPECT_EQ(test::textAt(*warList(), {1200, 1201}), "3/3");
  EXPECT_EQ(test::findByHandler(*warList(), "onMenuItemNextClicked"), nullptr);
  EXPECT_FLOAT_EQ(warList()->warList()->getContentOffset().y, 0);

  // A list above the hero's level still answers a tap, with why it cannot be chosen.
  press(*this, "onMenuItemPreClicked");
  press(*this, "onMenuItemPreClicked");
  press(*this, "onTouchUpInsideClicked", 13);
  EXPECT_TRUE(shows("Your level is too low for this level list."));
  EXPECT_EQ(kingsWar().WarId, 0);

  // A progress past the end of its list, then one naming a list that the table lacks.
  ack_kingswar_get_data progress;
  progress.wars.push_back({1, 1, 9, 9});
  progress.kingCards = 7;
  server().push(progress);
  waitForAnswers();
  EXPECT_EQ(test::textAt(*warList(), {3, 31}), "7");
  press(*this, "onTouchUpInsideClicked", kSkirmish);
  EXPECT_TRUE(shows("Finish the war under way first."));
  press(*this, "onMenuItemCloseClicked");
  openKingsWar(*this);
  ASSERT_NE(chain(), nullptr) << "a war under way: the chain";
  EXPECT_EQ(warList(), nullptr);
  EXPECT_TRUE(captured(1) && captured(2)) << "every level of the list taken";
  press(*this, "onKingsWarChooseClicked", 2);
  EXPECT_TRUE(shows("This level is already taken."));
  EXPECT_FALSE(dialogShown(*chain())) << "no level is left to enter";
  EXPECT_FALSE(test::findByTags<engine::Node>(*chain(), {1500, 1510, 3})->isVisible()) << "the list has two levels";

  progress.wars = {{1, 77, 1, 0}};
  server().push(progress);
  waitForAnswers();
  EXPECT_EQ(test::textAt(*chain(), {1500, 1501, 1502}), "");
  EXPECT_FALSE(test::findByTags<engine::Node>(*chain(), {1500, 1510, 1})->isVisible()) << "an empty chain";

  // Without any record only the cards change.
  server().push(ack_kingswar_get_data{});
  waitForAnswers();
  EXPECT_EQ(kingsWar().LevelListId, 77);
  EXPECT_EQ(kingsWar().KingCards, 0);
}

TEST_F(Journey, EventCopyKingsWarBreaksOutAndFellsTheBoss) {
  // The campaign under way, its siege taken: a breakout of two areas, then the waves, then the boss.
  addCharacter(levelTwenty(), [](practice::Character& character) { warUnderWay(character, 3); });
  enterTown();
  openKingsWar(*this);
  ASSERT_NE(chain(), nullptr) << "a war under way: the chain";
  EXPECT_TRUE(shows("Campaign"));

  fightNextLevel(*this, 2, SceneType::KingsWarBreakingOut);
  EXPECT_EQ(monstersOfScene(1402), 1) << "the barricade across the way out";
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_EQ(server().received<req_kingswar_battle_result>().back().won, 1);
  test::takeTheAwardHome(*this, nullptr);
  waitUntil([] { return chain() != nullptr; }, "the chain again");

  fightNextLevel(*this, 3, SceneType::KingsWarThird);
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  test::takeTheAwardHome(*this, nullptr);
  waitUntil([] { return chain() != nullptr; }, "the chain again");

  fightNextLevel(*this, 4, SceneType::KingsWarFourth);
  EXPECT_EQ(monstersOfScene(1004), 1) << "the boss stands there from the start";
  stage().savePng("kingswar/boss.png");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  test::takeTheAwardHome(*this, nullptr);
  waitUntil([] { return chain() != nullptr; }, "the chain again");
  EXPECT_TRUE(captured(4));
  EXPECT_EQ(kingsWar().LevelsTaken, 4);
}

TEST_F(Journey, EventCopyKingsWarLostLevelCostsLessTheNextTime) {
  addCharacter(levelTwenty(), withGold);
  enterTown();
  openKingsWar(*this);
  press(*this, "onTouchUpInsideClicked", kSkirmish);
  press(*this, "onMenuItemGotoCityClicked");
  fightNextLevel(*this, 1, SceneType::KingsWarSiege);

  // Giving up loses the level; the defeat panel leads back to the chain.
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitUntil([] { return uiMgr().find<BattleFaileUI>() != nullptr; }, "the defeat panel");
  EXPECT_EQ(server().received<req_kingswar_battle_result>().back().won, 0);
  EXPECT_FALSE(test::findByTags<engine::Node>(*uiMgr().find<BattleFaileUI>(), {1200, 1260})->isVisible())
      << "the loss is reported: nothing to revive for";
  stage().savePng("kingswar/defeat.png");
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return chain() != nullptr; }, "the chain again");
  EXPECT_FALSE(captured(1));

  // A retry costs the retry gold and no king card.
  press(*this, "onKingsWarChooseClicked", 1);
  EXPECT_EQ(test::textAt(*chain(), {1700, 5002}), "100");
  EXPECT_EQ(test::textAt(*chain(), {1700, 5003}), "0");

  // The dialog takes the taps on the chain behind it.
  press(*this, "onKingsWarChooseClicked", 2);
  EXPECT_FALSE(shows("Take the levels before this one first."));
}

// A level of waves, its count of the monsters still to come over the fight, with the rest of the HUD, as the player
// reads them in either window.
class KingsWarHud : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(KingsWarHud, CountOfTheWavesFitsBesideTheHud) {
  setWindowSize(GetParam());
  addCharacter(levelTwenty(), [](practice::Character& character) { warUnderWay(character, 1); });
  enterTown();
  openKingsWar(*this);
  ASSERT_NE(chain(), nullptr) << "a war under way: the chain";
  fightNextLevel(*this, 2, SceneType::KingsWarThird);
  waitForText("5");
  stage().run(0.5f);
  stage().savePng(fmt::format("kingswar/waves-{}.png", static_cast<int>(GetParam().width)));
  EXPECT_THAT(test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, KingsWarHud, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

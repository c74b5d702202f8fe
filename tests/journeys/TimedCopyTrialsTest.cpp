// The torture copy and the dragon trial, both from the town's trials screen: a draw, a refused give-up and a won
// fight; a dragon run until its time is up, its damage on the victory panel, the ranking and the progress awards.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Numbers.h"
#include "config/role/ItemCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "core/object/LivingObject.h"
#include "core/object/NPC.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/arena/ArenaResultUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dragontrial/DragonTrial.h"
#include "features/dragontrial/DragonTrialDamageRankTableView.h"
#include "features/dragontrial/DragonTrialUI.h"
#include "features/torturecopy/TortureCopyMgr.h"
#include "features/torturecopy/TortureCopyUI.h"
#include "features/wing/WingUI.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/DragonTrial.h"
#include "protocol/messages/Ranking.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/hud/battle/SpecialSkill.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

enum Activity { kTortureCopy = 40, kDragonTrial = 42 };

TortureCopyMgr& torture() { return *TortureCopyMgr::mCurrent; }
TortureCopyUI* tortureScreen() { return uiMgr().find<TortureCopyUI>(); }
DragonTrialMgr& dragon() { return *DragonTrialMgr::mCurrent; }
DragonTrialUI* dragonScreen() { return uiMgr().find<DragonTrialUI>(); }

Journey::Hero levelTwenty() { return {.name = "Robin", .level = 20}; }

void openActivity(Journey& journey, int activity) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  if (activity == kDragonTrial) press(journey, "onMenuItemRightClicked");  // on the second page
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  press(journey, "onMenuItemGoToActivityClicked");
}

float xOf(engine::Node& root, std::initializer_list<int> tags) {
  return test::findByTags<engine::Node>(root, tags)->getPositionX();
}

bool inScene(SceneType type) { return Game::getMainRoleSceneType() == type && FightingUI::current(); }

/// From the town to the dragon trial's screen, by the trials page.
void openTheDragonTrial(Journey& journey, const char* what = "the dragon trial") {
  openActivity(journey, kDragonTrial);
  journey.waitUntil([] { return dragonScreen() != nullptr; }, what);
}

/// From the town into the dragon's roost, by the trial's Enter.
void enterTheRoost(Journey& journey, const char* what = "the dragon's roost") {
  openTheDragonTrial(journey);
  press(journey, "onMenuItemEnterCopyClicked");
  journey.waitUntil([] { return inScene(SceneType::DragonTrial); }, what);
}

const LivingObject* firstMonster() {
  const Scene* area = Game::mMainRole->getScene();
  const auto monsters = area ? area->getAreaObjsByType(ObjType::Monster) : std::vector<GameObject*>();
  return monsters.empty() ? nullptr : static_cast<const LivingObject*>(monsters.front());
}

/// The pixels that `portrait` paints outside `plate`, inside the plate's rim: those of a head drawn over the rim or
/// past it, onto the fight.
std::size_t paintedOffThePlate(Journey& journey, engine::Node& portrait, const engine::Node& plate) {
  constexpr float kRim = 2;  // the plate's gold line
  const engine::Rect box = plate.getWorldBoundingBox();
  const engine::Rect inside(box.minX() + kRim, box.minY() + kRim, box.size.width - 2 * kRim,
                            box.size.height - 2 * kRim);
  const std::vector<bool> painted = test::paintedBy(journey.stage(), portrait);  // row by row from the window's top
  const int width = static_cast<int>(engine::winSize().width);
  const float height = engine::winSize().height;
  std::size_t off = 0;
  for (std::size_t pixel = 0; pixel < painted.size(); ++pixel) {
    const engine::Point middle{static_cast<float>(pixel % width) + 0.5f,
                               height - static_cast<float>(pixel / width) - 0.5f};
    if (painted[pixel] && !inside.contains(middle)) ++off;
  }
  return off;
}

/// The boss panel's name and portrait, once the panel shows; the portrait is drawn whole on the panel's plate.
void expectTheBossPanelNames(Journey& journey, const std::string& name, const std::string& portrait) {
  journey.waitUntil([] { return FightingUI::current()->node(1200).isVisible(); }, "the boss panel");
  EXPECT_EQ(test::textAt(*FightingUI::current(), {1200, 1204}), name);
  engine::Node& panel = *test::findByTags(*FightingUI::current(), {1200});
  engine::Sprite* head = nullptr;
  const engine::NineSlice* plate = nullptr;
  for (engine::Node* node : panel.getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && sprite->getImageName() == portrait) head = sprite;
    if (const auto* slice = dynamic_cast<const engine::NineSlice*>(node); slice && !plate) plate = slice;
  }
  ASSERT_NE(head, nullptr) << portrait;
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(paintedOffThePlate(journey, *head, *plate), 0u) << "pixels of " << portrait << " off the panel's plate";
}

/// From the challenge tab to the town again: the foe is the dragon that the trial shows, and the result pays the
/// award that the trials page names, in the hero's wing material. Gives the run's damage.
int runTheDragonTrial(Journey& journey, const std::string& pictures) {
  press(journey, "onMenuItemEnterCopyClicked");
  journey.waitUntil([] { return inScene(SceneType::DragonTrial); }, "the dragon's roost");
  EXPECT_EQ(dragon().getCopyLimtTime(), 60);
  // The dragon waits in the open as the run counts down, its whole figure in the window and clear of the skill
  // buttons.
  test::waitForTheCountdown(journey, 1);
  journey.waitUntil([] { return firstMonster() && !firstMonster()->getFigureArea().size.isEmpty(); },
                    "the dragon drawn");
  EXPECT_EQ(Game::getState(), GameState::Starting) << "the dragon drawn only after the count-down";
  journey.stage().savePng(pictures + "count-down.png");
  EXPECT_EQ(test::foesOutOfView(), "") << "as the run counts down";
  journey.waitUntil([] { return FightingUI::current()->hasModeTimer() && firstMonster(); }, "the run's timer");
  {  // the run's timer and its words stand clear of each part of the dragon's panel, at every window's width, and in
     // a narrow window, where it is lowered under the panel, its letters keep clear over the rank button beneath it
    FightingUI& hud = *FightingUI::current();
    const engine::Node& panel = *hud.getChildByTag(fighting_ui::kTarget);
    const engine::Rect button = test::findByTags(hud, {1700, 1702, 1704})->getWorldBoundingBox();
    constexpr float kRoom = 4;
    for (const std::string& words : {std::string("Time left"), hud.modeTimerText()}) {
      auto* label = dynamic_cast<engine::Label*>(test::findByText(hud, words));
      EXPECT_NE(label, nullptr) << words;
      if (!label) continue;
      const engine::Rect box = label->getWorldBoundingBox();
      for (const engine::Node* part : panel.getChildren())
        EXPECT_FALSE(box.intersects(part->getWorldBoundingBox())) << words << " over the dragon's panel";
      const engine::Rect letters = test::inkInWindow(*label).value_or(box);
      if (letters.maxX() > button.minX() && letters.minX() < button.maxX()) {
        EXPECT_GE(letters.minY() - button.maxY(), kRoom) << words << " on the rank button";
      }
    }
  }
  const LivingObject& foe = *firstMonster();
  const MonsterCfgDef* row = MonsterCfg::getCfg(foe.getTpltID());
  if (!row) {
    ADD_FAILURE() << "the foe has no row";
    return 0;
  }
  EXPECT_THAT(row->name, HasSubstr("Dragon"));
  EXPECT_THAT(ResCfg::getCfg(foe.getResID())->path, HasSubstr("dragon")) << "its figure";
  // The hero strikes until the time is up; the dragon outlasts it.
  test::fightUntil(journey, [] { return FightingUI::current()->node(1200).isVisible(); });
  expectTheBossPanelNames(journey, row->name, row->monsterHead);
  EXPECT_THAT(row->monsterHead, Not(HasSubstr("1004"))) << "the ogre chief's head";
  EXPECT_THAT(test::modeTimerFindings(journey, pictures + "fight.png"), IsEmpty()) << "beside the dragon's panel";
  test::fightUntil(journey, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  const int damage = dragon().getAttackDamage();
  EXPECT_GT(damage, 0);
  EXPECT_THAT(journey.server().received<req_dragon_train_leave_scene>(),
              Contains(AllOf(Field(&req_dragon_train_leave_scene::finished, 1),
                             Field(&req_dragon_train_leave_scene::damage, damage))));
  EXPECT_TRUE(journey.shows(std::to_string(damage))) << "the run's result value";
  EXPECT_THAT(test::victoryFigureFindings(journey), IsEmpty());
  journey.waitUntil([] { return uiMgr().find<BattleSuccessUI>()->menuItem(1300, 1305, 1306).isEnabled(); },
                    "the count-up");
  int material = 0;
  journey.server().withSession([&material](practice::Session& session) {
    material = session.character().saved["wings"]["refiningStones"].asInt();
  });
  EXPECT_GT(material, 0) << "the run pays wing material";
  EXPECT_EQ(test::textAt(*uiMgr().find<BattleSuccessUI>(), {1300, 1700, 1702}), std::to_string(material));
  test::takeTheAwardHome(journey, (pictures + "result.png").c_str());
  return damage;
}

/// The trials page names the dragon trial's award as its result does.
void expectTheTrialsPageNamesTheDragonsAward(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", kDragonTrial);
  EXPECT_EQ(test::textAt(*uiMgr().find<OrdinaryActivityUI>(), {1400, 1405}), localText(68479));
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return dragonScreen() != nullptr; }, "the dragon trial");
}

}  // namespace

TEST_F(Journey, TimedCopyTortureCopyIsDrawnEnteredAndWon) {
  addCharacter(levelTwenty(), [](practice::Character& character) { character.rmb = 0; });
  enterTown();
  EXPECT_THAT(server().received<req_torturecopy_info>(), SizeIs(1)) << "asked at login";
  EXPECT_THAT(server().received<req_maxBattleForceInHistory>(), SizeIs(1));
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy");
  // Nothing drawn yet: the best battle force, and no awards.
  EXPECT_EQ(xOf(*tortureScreen(), {1000, 1600}), 220);
  EXPECT_EQ(xOf(*tortureScreen(), {1000, 1500}), 5000);
  EXPECT_EQ(test::textAt(*tortureScreen(), {1000, 1600, 1610}), std::to_string(torture().getMaxBattleForce()));
  EXPECT_EQ(torture().getMaxBattleForce(), Game::mMainRole->getBattleForce())
      << "a hero who never was stronger: his best is the force that the header shows";
  EXPECT_TRUE(shows("Trial of Fangs"));
  stage().savePng("torturecopy/undrawn.png");

  press(*this, "onMenuItemRadomClicked");
  const int drawn = torture().getSelectedCopyId();
  EXPECT_THAT(drawn, AnyOf(506301, 506302));
  EXPECT_EQ(xOf(*tortureScreen(), {1000, 1500}), 220);
  EXPECT_EQ(xOf(*tortureScreen(), {1000, 1600}), 5000);
  EXPECT_THAT(server().received<req_torturecopy_info>(), SizeIs(2)) << "the draw asks for its awards";
  EXPECT_FALSE(tortureScreen()->awardRows().empty());
  EXPECT_EQ(test::textAt(*tortureScreen(), {1000, 1500, 1520, 1523}), "+0%");
  const engine::Node* howToPass = test::findByText(*tortureScreen(), "How to pass");
  ASSERT_NE(howToPass, nullptr);
  EXPECT_LE(howToPass->getWorldBoundingBox().maxY(),
            test::findByTags<engine::Node>(*tortureScreen(), {1000, 1500, 1520, 1521})->getWorldBoundingBox().minY())
      << "the heading stays under the copy's picture";
  stage().savePng("torturecopy/drawn.png");

  // A finger held on an award shows what it is, and lifting it hides the tip again.
  const std::vector<MailItemInfoParse>& awards = tortureScreen()->awardRows();
  const auto item = std::ranges::find_if(awards, [](const MailItemInfoParse& award) { return award.itemId >= 1; });
  ASSERT_NE(item, awards.end());
  const engine::Node* cell =
      tortureScreen()->awardView()->getContainerRootNodeByIndex(static_cast<int>(item - awards.begin()));
  ASSERT_NE(cell, nullptr);
  const engine::Point held = cell->getWorldPosition();
  stage().touchDown(held);
  EXPECT_LT(xOf(*tortureScreen(), {1900}), 5000) << "the award's tip";
  EXPECT_EQ(test::textAt(*tortureScreen(), {1900, 1920}), ItemCfg::getCfg(item->itemId)->ReadStr("name"));
  // A material's use and where it is found stand on lines of their own.
  const std::map<int, std::string> descriptions = {{103, "It never cools.\nFound in Ogre Hollow."},
                                                   {104, "It glitters in the dark.\nFound in elite dungeons."}};
  ASSERT_TRUE(descriptions.contains(item->itemId)) << item->itemId;
  EXPECT_EQ(test::textAt(*tortureScreen(), {1900, 1940}), descriptions.at(item->itemId));
  stage().savePng("torturecopy/award-tip.png");
  stage().touchUp(held);
  EXPECT_EQ(xOf(*tortureScreen(), {1900}), 5000);

  // The gold's count stands in its cell's corner, as the shard's does, not across the coin, which is smaller than
  // the cell.
  const auto gold = std::ranges::find_if(awards, [](const MailItemInfoParse& award) { return award.itemId == 0; });
  ASSERT_NE(gold, awards.end());
  engine::Node& goldCell =
      *tortureScreen()->awardView()->getContainerRootNodeByIndex(static_cast<int>(gold - awards.begin()));
  const engine::Sprite* coin = nullptr;
  for (engine::Node* node : test::allNodes(goldCell)) {
    if (auto* button = dynamic_cast<CItemButton*>(node)) coin = test::findByType<engine::Sprite>(*button);
  }
  ASSERT_NE(coin, nullptr);
  const std::vector<engine::Node*> parts = goldCell.getChildren();
  const auto slot =
      std::ranges::find_if(parts, [](const engine::Node* child) { return dynamic_cast<const engine::Sprite*>(child); });
  ASSERT_NE(slot, parts.end());
  auto* count = dynamic_cast<engine::Label*>(test::findByText(goldCell, UIMgr::setShowNum(gold->count)));
  ASSERT_NE(count, nullptr);
  const std::optional<engine::Rect> letters = test::inkInWindow(*count);
  ASSERT_TRUE(letters);
  EXPECT_FALSE(letters->intersects(coin->getWorldBoundingBox())) << "the count over the coin";
  const engine::Rect cellBox = (*slot)->getWorldBoundingBox();
  EXPECT_LT(letters->maxY(), (cellBox.minY() + cellBox.maxY()) / 2) << "the count in the cell's lower half";
  EXPECT_TRUE(cellBox.contains(letters->origin) && cellBox.contains({letters->maxX(), letters->maxY()}));

  // Giving it up costs diamonds that the hero lacks: the server refuses, and the drawn copy stays.
  press(*this, "onMenuItemShowGiveUpDialogClicked");
  EXPECT_EQ(test::textAt(*tortureScreen(), {3000, 1700, 1710}), "10");
  press(*this, "onMenuItemGiveUpClicked");
  EXPECT_TRUE(shows("You have too few diamonds."));
  EXPECT_EQ(torture().getSelectedCopyId(), drawn);
  EXPECT_EQ(xOf(*tortureScreen(), {1000, 1500}), 220);
  press(*this, "onMenuItemCancelClicked");

  press(*this, "onMenuItemGotoClicked");
  waitUntil([] { return inScene(SceneType::TortureCopy); }, "the torture copy's fight");
  EXPECT_EQ(tortureScreen(), nullptr);
  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  EXPECT_THAT(
      server().received<req_finish_torturecopy>(),
      ElementsAre(AllOf(Field(&req_finish_torturecopy::won, 1), Field(&req_finish_torturecopy::sceneId, drawn))));
  EXPECT_TRUE(shows("You won the fight!"));
  EXPECT_FALSE(uiMgr().find<ArenaResultUI>()->awardRows().empty());
  stage().savePng("torturecopy/result.png");
  tapText("To town");  // the words under the castle, as the castle
  waitForAnswers();
  waitForTown();
  EXPECT_EQ(torture().getSelectedCopyId(), 0) << "the won copy is done";
  EXPECT_EQ(torture().getAccumulatedDays(), 1);
  server().withSession(
      [](practice::Session& session) { EXPECT_EQ(session.character().saved["tortureCopy"]["days"].asInt(), 1); });

  // Back at the trial, the screen says that today's is done, as the draw's refusal does.
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy again");
  EXPECT_EQ(test::textAt(*tortureScreen(), {1000, 1600, 1620}), "Today's trial is done");
  EXPECT_EQ(test::textAt(*tortureScreen(), {1000, 1600, 1630}), "The keepers draw a new trial for you tomorrow.");
  stage().savePng("torturecopy/done-today.png");
  press(*this, "onMenuItemRadomClicked");
  EXPECT_TRUE(shows("You have drawn a trial already today."));
}

// In the Trial of Fangs the armoured Ogre Chief gives no ground to a blow. The warrior's Charge, tapped on its button
// as the chief comes within its length, stops before him as a blow's lunge does and strikes him; it never carries the
// hero through him to his far side, his back to him.
TEST_F(Journey, TimedCopyTortureCopysChargeStopsBeforeTheArmouredChief) {
  constexpr int kFangs = 506301;
  constexpr int kCharge = 102;
  constexpr float kLength = 320;  // the dash's
  addCharacter(levelTwenty(), [](practice::Character& character) {
    character.saved["tortureCopy"]["drawn"] = kFangs;
    character.saved["tortureCopy"]["drawnOn"] = practice::today();
    character.saved["skills"][std::to_string(kCharge)] = kCharge * SKILLID_MOD_FACTOR + 1;
    character.saved["skillButtons"] = Json::Value(Json::arrayValue);
    for (const int onButton : {kCharge, 0, 0, 0}) character.saved["skillButtons"].append(onButton);
  });
  enterTown();
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr && torture().getSelectedCopyId() == kFangs; }, "the drawn trial");
  press(*this, "onMenuItemGotoClicked");
  waitUntil([] { return inScene(SceneType::TortureCopy) && Game::getState() == GameState::Playing && firstMonster(); },
            "the trial's fight");
  const LivingObject& chief = *firstMonster();
  ASSERT_EQ(chief.getTpltID(), 1004);
  ASSERT_TRUE(chief.getIsUnhurtState()) << "his armour";
  MainRole& hero = *Game::mMainRole;
  const CDButton* charge = SpecialSkill::current()->getCDBtton(0);
  ASSERT_NE(charge, nullptr);
  ASSERT_EQ(charge->getSkillid() / SKILLID_MOD_FACTOR, kCharge);

  // The chief walks up; the hero charges once he is well within the dash's length, ahead of him.
  const auto gap = [&] { return chief.getPositionX() - hero.getPositionX(); };
  const std::int64_t hp = chief.getHp();
  const test::DashTaken dash = test::tapTheDashWithin(*this, *charge, kLength, gap, "torturecopy/charge.png");
  EXPECT_GE(dash.nearest, 0) << "the hero went " << hero.getPositionX() - dash.from << " px and ended " << -gap()
                             << " px past the chief";
  EXPECT_LT(chief.getHp(), hp) << "the charge struck him";
  EXPECT_FALSE(hero.isFaceLeft());
  // He walked up while the hero dashed; the dash still left the push's distance between them, within a step of the
  // dash, and the chief comes on from his own side, ahead of the hero.
  EXPECT_GE(gap(), 80) << "the hero went " << hero.getPositionX() - dash.from << " px";
  stage().run(1);
  EXPECT_GT(gap(), 0) << "a second later the chief is at the hero's back";
  EXPECT_FALSE(hero.isFaceLeft());
}

/// The plate of the notice that stands in the tips' layer, as a player sees it; else null.
const engine::Node* noticePlate() {
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) return part;
  }
  return nullptr;
}

class TortureCopyAtSize : public Journey, public WithParamInterface<engine::Size> {};

// A trial won on a full bag loses nothing of its award: the victory panel names it, the hero is told inside the panel
// that it went by mail, over none of its words and awards, and the letter holds it whole, gold and all. The notice
// once stood on one line across the window's middle, past both borders of the panel and over the awards.
TEST_P(TortureCopyAtSize, TimedCopyTortureCopyWonOnAFullBagSendsItsAwardByMail) {
  setWindowSize(GetParam());
  constexpr int kBagGrids = 60;  // a new hero's bag
  constexpr int kSpareCap = 1011;
  addCharacter(levelTwenty(), [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(kBagGrids, ItemGroup(kSpareCap, 1)));
  });
  enterTown();
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy");
  press(*this, "onMenuItemRadomClicked");
  ASSERT_NE(torture().getSelectedCopyId(), 0);
  press(*this, "onMenuItemGotoClicked");
  waitUntil([] { return inScene(SceneType::TortureCopy); }, "the torture copy's fight");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  waitForText("Your bag is full. The award was sent by mail.");
  ArenaResultUI& result = *uiMgr().find<ArenaResultUI>();
  EXPECT_FALSE(result.awardRows().empty()) << "the panel names the award";
  stage().savePng(fmt::format("torturecopy/won-on-a-full-bag-{}.png", GetParam().width));

  const engine::Node* plate = noticePlate();
  ASSERT_NE(plate, nullptr) << "the notice's plate";
  const engine::Rect tip = plate->getWorldBoundingBox();
  test::expectTheNoticeInsideTheResult(result, tip);

  server().withSession([](practice::Session& session) {
    std::vector<std::string> spoils;
    for (const Json::Value& letter : session.character().saved["mail"]["inbox"]) {
      if (letter["sender"].asString() == "The Quartermaster") spoils.push_back(letter["attachment"].asString());
    }
    ASSERT_EQ(spoils.size(), 1U) << "one letter of the run's award";
    EXPECT_THAT(spoils[0], AllOf(HasSubstr("gold "), HasSubstr("item ")));
  });
}

// A hero who won today's trial before this login: the screen opens on the day done, as the server has it, a draw is
// refused so, and the open screen invites a draw again once the day turns.
TEST_F(Journey, TimedCopyTortureCopyWonBeforeTheLoginOpensOnTheDayDone) {
  setWindowSize({960, 640});
  addCharacter(levelTwenty(),
               [](practice::Character& character) { character.saved["tortureCopy"]["wonOn"] = practice::today(); });
  enterTown();
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy");
  EXPECT_EQ(test::textAt(*tortureScreen(), {1000, 1600, 1620}), "Today's trial is done") << "before any tap";
  EXPECT_EQ(test::textAt(*tortureScreen(), {1000, 1600, 1630}), "The keepers draw a new trial for you tomorrow.");
  press(*this, "onMenuItemRadomClicked");
  EXPECT_TRUE(shows("You have drawn a trial already today."));
  EXPECT_EQ(test::textAt(*tortureScreen(), {1000, 1600, 1620}), "Today's trial is done");
  EXPECT_EQ(xOf(*tortureScreen(), {1000, 1600}), 220) << "nothing drawn";
  stage().savePng("torturecopy/done-today-960.png");
  Clock::advance(std::chrono::seconds(practice::secondsToMidnight() + 1));
  waitUntil(
      [] {
        return test::textAt(*tortureScreen(), {1000, 1600, 1620}) != "Today's trial is done";
      },
      "the new day's words");
  EXPECT_EQ(test::textAt(*tortureScreen(), {1000, 1600, 1620}), "No trial drawn");
  EXPECT_THAT(test::textAt(*tortureScreen(), {1000, 1600, 1630}), StartsWith("The keepers pick one of the trials"));
}

TEST_F(Journey, TimedCopyDragonTrialTakesCountsAtTheEndsOfTheRange) {
  addCharacter(levelTwenty());
  enterTown();
  openTheDragonTrial(*this);
  waitForAnswers();
  const std::size_t pagesAsked = server().received<req_dragon_train_rank_data>().size();
  server().withSession([](practice::Session& session) {
    ack_dragon_train_get_data counts;
    counts.timesLeft = 0;
    counts.totalTimes = INT_MAX;
    counts.boughtTimes = INT_MIN;
    session.send(counts);
    // A page of the ranking whose bounds span the whole range.
    ack_dragon_train_rank_data page;
    page.firstRank = INT_MIN;
    page.lastRank = INT_MAX;
    page.rows.resize(1);
    session.send(page);
  });
  waitForText("0/2147483647");
  EXPECT_TRUE(shows("2147483647")) << "the purchases left stop at the largest int";
  waitForAnswers();
  EXPECT_EQ(server().received<req_dragon_train_rank_data>().size(), pagesAsked) << "a short page asks for no next one";
}

TEST_F(Journey, TimedCopyDragonTrialRunsOutOfTimeAndShowsItsDamage) {
  addCharacter(levelTwenty());
  enterTown();
  EXPECT_THAT(server().received<req_dragon_train_get_data>(), SizeIs(1)) << "asked at login";
  openTheDragonTrial(*this);
  EXPECT_EQ(test::textAt(*dragonScreen(), {2000, 2100, 2110, 2111}), "Dragon Roost");
  EXPECT_EQ(test::textAt(*dragonScreen(), {2000, 2100, 2110, 2112, 1002}), "3/3");
  EXPECT_TRUE(shows("Blessings: Attack"));
  // Each blessing's price stands clear of its button.
  for (const auto& [price, bless] :
       {std::pair{2207, "onMenuItemPersonalBlessingClicked"}, std::pair{2211, "onMenuItemGuildBlessingClicked"}}) {
    const engine::Rect priceBox =
        test::findByTags<engine::Node>(*dragonScreen(), {2000, 2200, price})->getWorldBoundingBox();
    constexpr float kGap = 4;
    EXPECT_LE(priceBox.maxX() + kGap, test::findByHandler(*dragonScreen(), bless)->getWorldBoundingBox().minX())
        << bless;
  }
  EXPECT_EQ(test::findByTags<engine::Node>(*dragonScreen(), {2000, 2500})->getChildCount(), 3u) << "three drops";
  stage().savePng("dragontrial/challenge.png");

  const int damage = runTheDragonTrial(*this, "dragontrial/");
  EXPECT_THAT(server().received<req_dragon_train_leave_scene>(), SizeIs(1));

  openTheDragonTrial(*this, "the dragon trial again");
  EXPECT_EQ(test::textAt(*dragonScreen(), {2000, 2100, 2110, 2112, 1002}), "2/3");

  // The ranking pages through the rivals, ten at a time, and puts the hero among them.
  press(*this, "onMenuItemCSRankingClicked");
  waitUntil([] { return dragonScreen()->mRankTable != nullptr; }, "the ranking");
  EXPECT_THAT(
      server().received<req_dragon_train_rank_data>(),
      ElementsAre(Field(&req_dragon_train_rank_data::firstRank, 1), Field(&req_dragon_train_rank_data::firstRank, 11)));
  EXPECT_EQ(dragon().DamageRankList.size(), 13u);
  EXPECT_EQ(dragonScreen()->mRankTable->table()->getCellCount(), 11);
  EXPECT_TRUE(shows("Seraphine-Ashfall")) << "the first place";
  EXPECT_TRUE(shows("100%Fury-Ashfall"));
  EXPECT_TRUE(shows("龍騎士-東方"));
  EXPECT_EQ(test::textAt(*dragonScreen(), {4000, 4010, 4011}), std::to_string(damage));
  stage().savePng("dragontrial/ranking.png");

  // The progress awards: the hero's damage has reached the first one, which is claimed once.
  press(*this, "onMenuItemProgressAwardClicked");
  waitUntil([] { return dragonScreen()->mAwardScroll != nullptr; }, "the progress awards");
  ASSERT_EQ(dragon().ProgressAwardShowList.size(), 3u);
  EXPECT_EQ(dragon().ProgressAwardShowList.front().Reached, 1) << "the one to claim comes first";
  EXPECT_TRUE(shows("Not reached"));
  stage().savePng("dragontrial/awards.png");
  press(*this, "onMenuItemGetAwardClicked", 1);
  EXPECT_THAT(server().received<req_dragon_progressaward_get_award>(),
              ElementsAre(Field(&req_dragon_progressaward_get_award::awardId, 1)));
  EXPECT_TRUE(shows("Award claimed!"));
  EXPECT_EQ(dragon().ProgressAwardShowList.back().Claimed, 1) << "the claimed one goes last";
  EXPECT_TRUE(shows("Claimed"));
}

TEST_F(Journey, TimedCopyDragonTrialFightsTheDragonItShowsInTheNarrowWindow) {
  setWindowSize({960, 640});
  addCharacter(levelTwenty());
  enterTown();
  expectTheTrialsPageNamesTheDragonsAward(*this);
  runTheDragonTrial(*this, "dragontrial/960-");
}

/// The seconds left on the run's clock, "00:00:42" on screen; -1 while none shows.
int secondsLeftShown(Journey& journey) {
  for (const std::string& text : journey.texts()) {
    int hours = 0, minutes = 0, seconds = 0;
    if (text.size() == 8 && std::sscanf(text.c_str(), "%2d:%2d:%2d", &hours, &minutes, &seconds) == 3)
      return hours * 3600 + minutes * 60 + seconds;
  }
  return -1;
}

// The dragon is the run's one foe: its panel stays while it fights, also through the seconds in which the hero lands
// no blow.
TEST_F(Journey, TimedCopyDragonTrialKeepsTheDragonsPanelWhileTheHeroStandsOff) {
  addCharacter(levelTwenty());
  enterTown();
  enterTheRoost(*this);
  waitUntil([] { return FightingUI::current() && FightingUI::current()->hasModeTimer() && firstMonster(); },
            "the run's timer");
  test::fightUntil(*this, [] { return firstMonster()->getHp() < firstMonster()->getMaxHp(); });
  const std::int64_t hp = firstMonster()->getHp();
  const int struck = secondsLeftShown(*this);
  ASSERT_GT(struck, 10);
  waitUntil([&] { return secondsLeftShown(*this) <= struck - 8; }, "eight seconds without a blow", 30);
  EXPECT_EQ(firstMonster()->getHp(), hp) << "the hero struck again";
  EXPECT_TRUE(FightingUI::current()->node(1200).isVisible())
      << "the dragon's panel gone with " << secondsLeftShown(*this) << " s left";
}

// The run's wing material needs no room in the bag: on a full bag only the drop goes by mail, and the refining counts
// the material that the result shows.
TEST_F(Journey, TimedCopyDragonTrialPaysItsWingMaterialIntoAFullBag) {
  constexpr int kBagGrids = 60;  // a new hero's bag
  constexpr int kSpareCap = 1011;
  addCharacter(levelTwenty(), [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(kBagGrids, ItemGroup(kSpareCap, 1)));
    character.saved["wings"]["owned"]["1"]["star"] = 0;  // the refining opens for a hero who owns a wing
  });
  enterTown();
  openTheDragonTrial(*this);
  runTheDragonTrial(*this, "dragontrial/full-bag-");  // whose result shows the material that the server keeps
  int paid = 0;
  server().withSession(
      [&paid](practice::Session& session) { paid = session.character().saved["wings"]["refiningStones"].asInt(); });

  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemWingsClicked");
  ASSERT_NE(uiMgr().find<WingUI>(), nullptr);
  press(*this, "onWingRefinementUIClicked");
  EXPECT_EQ(test::textAt(*uiMgr().find<WingUI>(), {1000, 1200, 500, 501}), std::to_string(paid))
      << "the refining's material";
}

TEST_F(Journey, TimedCopyDragonTrialLeftThroughTheDialogReportsNoDamage) {
  overrideValue("scene.ini", "506501", "fall_item", "103;999999;104");
  addCharacter(levelTwenty());
  enterTown();
  openTheDragonTrial(*this);
  // An item that the table lacks leaves its slot empty.
  EXPECT_EQ(test::findByTags<engine::Node>(*dragonScreen(), {2000, 2500})->getChildCount(), 2u);
  press(*this, "onMenuItemEnterCopyClicked");
  waitUntil([] { return inScene(SceneType::DragonTrial); }, "the dragon's roost");
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the run");
  test::fightUntil(*this, [] { return dragon().getAttackDamage() > 0; });
  press(*this, "onMenuItemGotoCityClicked");
  tapText("OK");
  waitForTown();
  EXPECT_THAT(server().received<req_dragon_train_leave_scene>(),
              ElementsAre(AllOf(Field(&req_dragon_train_leave_scene::finished, 0),
                                Field(&req_dragon_train_leave_scene::damage, 0))));
  EXPECT_EQ(uiMgr().find<BattleSuccessUI>(), nullptr);
}

// A refused give-up keeps the hero in the roost for that Leave and says why; the run's clock is closed and no blow
// counts any more, so the next Leave takes him home without asking again.
TEST_F(Journey, TimedCopyDragonTrialGiveUpRefusedIsLeftByTheNextLeave) {
  addCharacter(levelTwenty());
  enterTown();
  server().intercept<req_dragon_train_leave_scene>([](practice::Session& session, const req_dragon_train_leave_scene&) {
    ack_dragon_train_leave_scene refusal;
    refusal.errorCode = 1;
    session.send(refusal);
  });
  enterTheRoost(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the run");
  press(*this, "onMenuItemGotoCityClicked");
  tapText("OK");
  waitForText("That cannot be done now.");
  EXPECT_TRUE(inScene(SceneType::DragonTrial)) << "a refusal keeps the hero in the copy";
  press(*this, "onMenuItemGotoCityClicked");
  tapText("OK");
  waitForTown();
  EXPECT_THAT(server().received<req_dragon_train_leave_scene>(),
              ElementsAre(Field(&req_dragon_train_leave_scene::finished, 0)))
      << "asked again";
}

class TimedCopyDragonTrialWithoutDamage : public Journey, public WithParamInterface<engine::Size> {};

// The minute runs out with no blow struck: the run ends with its result, nought, and the hero goes home.
TEST_P(TimedCopyDragonTrialWithoutDamage, EndsWithItsResultWhenTheTimeRunsOut) {
  setWindowSize(GetParam());
  addCharacter(levelTwenty());
  enterTown();
  enterTheRoost(*this);
  constexpr float kRun = 60 + 3 + 10;  // the time limit, the count-down and a margin
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the run's result", kRun);
  EXPECT_EQ(dragon().getAttackDamage(), 0);
  EXPECT_THAT(server().received<req_dragon_train_leave_scene>(),
              ElementsAre(AllOf(Field(&req_dragon_train_leave_scene::finished, 1),
                                Field(&req_dragon_train_leave_scene::damage, 0))));
  waitUntil([] { return uiMgr().find<BattleSuccessUI>()->menuItem(1300, 1305, 1306).isEnabled(); }, "the count-up");
  EXPECT_EQ(test::textAt(*uiMgr().find<BattleSuccessUI>(), {1300, 1700, 1701}), "0") << "the run's damage";
  test::takeTheAwardHome(*this, fmt::format("dragontrial/no-damage-{}.png", GetParam().width).c_str());
}

INSTANTIATE_TEST_SUITE_P(Journey, TimedCopyDragonTrialWithoutDamage,
                         Values(engine::Size{1136, 640}, engine::Size{960, 640}), test::namedBySize);

namespace {

constexpr const char* kLeaveWaits = "The run's end is on its way. Please wait a moment.";

void leaveByTheDoor(Journey& journey) {
  press(journey, "onMenuItemGotoCityClicked");
  journey.tapText("OK");
}

// The run's end waits for an answer until its wait lets go; a Leave meanwhile says why and asks nothing, and the
// door then takes the hero home without asking again.
void leaveByTheDoorARunWhoseEndIsHeld(Journey& journey) {
  journey.server().holdBack<ack_dragon_train_leave_scene>();
  enterTheRoost(journey);
  journey.waitUntil([&journey] { return !journey.server().received<req_dragon_train_leave_scene>().empty(); },
                    "the run's end", 60 + 3 + 10);
  leaveByTheDoor(journey);
  journey.waitForText(kLeaveWaits);
  journey.waitForText("No answer came. Please try again.", Utils::kTcpMsgLockWait + 2);
  press(journey, "onMenuItemGotoCityClicked");
  journey.tapText("OK");
  journey.waitForTown();
  EXPECT_THAT(journey.server().received<req_dragon_train_leave_scene>(), SizeIs(1));
}

}  // namespace

// A give-up that the server never answers is as good as granted once its wait lets go: the door leads home. While it
// waits, a Leave says why.
TEST_F(Journey, TimedCopyDragonTrialGiveUpNeverAnsweredIsLeftByTheDoor) {
  addCharacter(levelTwenty());
  enterTown();
  server().holdBack<ack_dragon_train_leave_scene>();
  enterTheRoost(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the run");
  leaveByTheDoor(*this);
  leaveByTheDoor(*this);
  waitForText(kLeaveWaits);
  stage().savePng("dragontrial/leave-waits.png");
  waitForText("No answer came. Please try again.", Utils::kTcpMsgLockWait + 2);
  leaveByTheDoor(*this);
  waitForTown();
  EXPECT_THAT(server().received<req_dragon_train_leave_scene>(), SizeIs(1)) << "one give-up sent, never asked again";
}

// A server that never answers the run's end: the wait lets go and tells the player, and the door takes the hero home.
// The answer that comes at last finds him at home, and opens no result there.
TEST_F(Journey, TimedCopyDragonTrialWhoseEndIsNeverAnsweredIsLeftByTheDoor) {
  addCharacter(levelTwenty());
  enterTown();
  leaveByTheDoorARunWhoseEndIsHeld(*this);
  server().sendHeldBack();
  waitForAnswers();
  stage().run(1);
  EXPECT_EQ(uiMgr().find<BattleSuccessUI>(), nullptr);
  EXPECT_TRUE(Game::mainRoleIsInTown());
}

// The late answer is a refusal: it says nothing in town about a run that is over.
TEST_F(Journey, TimedCopyDragonTrialEndRefusedLateSaysNothingInTown) {
  addCharacter(levelTwenty());
  enterTown();
  server().intercept<req_dragon_train_leave_scene>([](practice::Session& session, const req_dragon_train_leave_scene&) {
    ack_dragon_train_leave_scene refusal;
    refusal.errorCode = 1;
    session.send(refusal);
  });
  leaveByTheDoorARunWhoseEndIsHeld(*this);
  server().sendHeldBack();
  waitForAnswers();
  EXPECT_FALSE(shows("That cannot be done now.")) << "a tip about the run left behind";
  EXPECT_TRUE(Game::mainRoleIsInTown());
}

// The late answer comes once the hero is in his next run: it belongs to the first, and neither shows its result nor
// ends the second.
TEST_F(Journey, TimedCopyDragonTrialEndAnsweredLateLeavesTheNextRunAlone) {
  addCharacter(levelTwenty());
  enterTown();
  leaveByTheDoorARunWhoseEndIsHeld(*this);
  enterTheRoost(*this, "the dragon's roost again");
  server().sendHeldBack();
  waitForAnswers();
  stage().run(1);
  EXPECT_EQ(uiMgr().find<BattleSuccessUI>(), nullptr) << "the first run's result opened in the second run";
  EXPECT_TRUE(inScene(SceneType::DragonTrial)) << "the first run's answer ended the second";
}

// A run's end answered with a record that names nothing to show: the hero goes home at once.
TEST_F(Journey, TimedCopyDragonTrialEndAnsweredWithAnEmptyRecordGoesHome) {
  addCharacter(levelTwenty());
  enterTown();
  server().intercept<req_dragon_train_leave_scene>([](practice::Session& session, const req_dragon_train_leave_scene&) {
    session.send(ack_dragon_train_leave_scene{});
    practice::returnToTown(session);
  });
  enterTheRoost(*this);
  waitForTown(60 + 3 + 10);
  EXPECT_EQ(uiMgr().find<BattleSuccessUI>(), nullptr);
}

TEST_F(Journey, TimedCopyDragonTrialRankingEndsOnAPageOfNoRanks) {
  addCharacter(levelTwenty());
  enterTown();
  // A server that answers with an empty range: no rows, and the range it names holds none either.
  server().intercept<req_dragon_train_rank_data>(
      [](practice::Session& session, const req_dragon_train_rank_data& asked) {
        ack_dragon_train_rank_data answer;
        answer.firstRank = asked.firstRank;
        answer.lastRank = asked.firstRank - 1;
        session.send(answer);
      });
  openTheDragonTrial(*this);
  press(*this, "onMenuItemCSRankingClicked");
  waitUntil([this] { return !server().received<req_dragon_train_rank_data>().empty(); }, "the first page");
  waitForAnswers();
  EXPECT_THAT(server().received<req_dragon_train_rank_data>(), SizeIs(1)) << "the empty page ends the ranking";
  EXPECT_TRUE(dragon().DamageRankList.empty());
  EXPECT_EQ(dragonScreen()->mRankTable, nullptr);
}

namespace {

engine::Rect boxOf(engine::Node& screen, std::initializer_list<int> tags) {
  return test::findByTags<engine::Node>(screen, tags)->getWorldBoundingBox();
}

/// The ranking tab's own figures: each board's rank stands under that board's damage, with a caption of its own on
/// its line, and above the next board's figures.
void expectEachRankUnderItsDamage(Journey& journey, const std::string& picture) {
  journey.addCharacter(levelTwenty());
  journey.enterTown();
  // Two boards that rank the hero differently: seventh on the first, nowhere on the second.
  journey.server().intercept<req_dragon_train_role_info>(
      [](practice::Session& session, const req_dragon_train_role_info&) {
        ack_dragon_train_role_info answer;
        answer.firstDamage = 25000;
        answer.secondDamage = 61000;
        answer.firstBoardRank = 7;
        answer.secondBoardRank = 0;
        session.send(answer);
      });
  openTheDragonTrial(journey);
  press(journey, "onMenuItemCSRankingClicked");
  journey.waitUntil([] { return dragonScreen()->mRankTable != nullptr; }, "the ranking");
  DragonTrialUI& screen = *dragonScreen();
  EXPECT_EQ(test::textAt(screen, {4000, 4010, 4013}), "7");
  EXPECT_EQ(test::textAt(screen, {4000, 4010, 4014}), "Unranked");
  engine::Node& own = *test::findByTags<engine::Node>(screen, {4000, 4010});
  for (const auto& [damage, rank] : {std::pair{4011, 4013}, std::pair{4012, 4014}}) {
    const engine::Rect figure = boxOf(screen, {4000, 4010, rank});
    EXPECT_LE(figure.maxY(), boxOf(screen, {4000, 4010, damage}).minY()) << rank << " stands under its damage";
    const bool captioned = std::ranges::any_of(own.getChildren(), [&](engine::Node* child) {
      const auto* caption = dynamic_cast<const engine::Label*>(child);
      if (!caption || caption->getString() != "Rank" || !caption->isVisible()) return false;
      const engine::Rect box = caption->getWorldBoundingBox();
      return box.maxX() <= figure.minX() && box.minY() < figure.maxY() && box.maxY() > figure.minY();
    });
    EXPECT_TRUE(captioned) << rank << " has its caption beside it";
  }
  EXPECT_LE(boxOf(screen, {4000, 4010, 4012}).maxY(), boxOf(screen, {4000, 4010, 4013}).minY())
      << "the first board's rank comes before the second board's damage";
  // The names of other servers and of their players come from outside.
  EXPECT_THAT(test::textFitFindings(screen, "DragonTrialUI", {"龍騎士", "東方"}), IsEmpty());
  journey.stage().savePng(picture);
}

}  // namespace

TEST_F(Journey, TimedCopyDragonTrialRankingCaptionsEachBoardsRank) {
  expectEachRankUnderItsDamage(*this, "dragontrial/own-ranks.png");
}

TEST_F(Journey, TimedCopyDragonTrialRankingCaptionsEachBoardsRankInTheNarrowWindow) {
  setWindowSize({960, 640});
  expectEachRankUnderItsDamage(*this, "dragontrial/own-ranks-960.png");
}

TEST_F(Journey, TimedCopyDragonTrialEnterAnswerNamingAnUnknownSceneKeepsTheHeroInTown) {
  addCharacter(levelTwenty());
  enterTown();
  server().intercept<req_enter_dragon_train>([](practice::Session& session, const req_enter_dragon_train&) {
    ack_enter_dragon_train answer;
    answer.sceneId = 999999;
    answer.seconds = 60;
    session.send(answer);
  });
  openTheDragonTrial(*this);
  test::Faults faults;
  press(*this, "onMenuItemEnterCopyClicked");
  waitUntil([this] { return server().received<req_enter_dragon_train>().size() == 1; }, "the enter request");
  waitForAnswers();
  EXPECT_THAT(faults.take(), HasSubstr("no row 999999"));
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_EQ(dragon().getCopyLimtTime(), 0) << "no run began";
  press(*this, "onMenuItemEnterCopyClicked");
  waitForAnswers();
  EXPECT_THAT(server().received<req_enter_dragon_train>(), SizeIs(2)) << "the answer released the request";
}

TEST_F(Journey, TimedCopyTortureCopyNamesItsMonsterOnTheBossPanel) {
  setWindowSize({960, 640});
  overrideValue("torturecopy.ini", "common", "copies", "506301");  // the trial of a monster
  addCharacter(levelTwenty());
  enterTown();
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy");
  press(*this, "onMenuItemRadomClicked");
  ASSERT_EQ(torture().getSelectedCopyId(), 506301);
  press(*this, "onMenuItemGotoClicked");
  waitUntil([] { return inScene(SceneType::TortureCopy) && firstMonster(); }, "the torture copy's fight");
  const MonsterCfgDef* row = MonsterCfg::getCfg(firstMonster()->getTpltID());
  ASSERT_NE(row, nullptr);
  expectTheBossPanelNames(*this, row->name, row->monsterHead);
  EXPECT_EQ(test::textAt(*FightingUI::current(), {1200, 1203}), std::to_string(Game::mMainRole->getLvl()))
      << "the keepers' level for the monster";
  stage().savePng("torturecopy/fangs-960.png");
}

class TimedCopyTortureCopyFoe : public Journey, public WithParamInterface<std::tuple<int, engine::Size>> {};

// Each trial's foe, the hero's shadow (the trial of mirrors) or the copy's monster (the trial of fangs), stands in the
// open as the fight counts down, whole in the window and clear of the skill buttons, so that the player sees whom he
// fights.
TEST_P(TimedCopyTortureCopyFoe, StandsInTheOpenAsTheFightCountsDown) {
  const auto [copy, window] = GetParam();
  setWindowSize(window);
  overrideValue("torturecopy.ini", "common", "copies", std::to_string(copy));
  addCharacter(levelTwenty());
  enterTown();
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy");
  press(*this, "onMenuItemRadomClicked");
  ASSERT_EQ(torture().getSelectedCopyId(), copy);
  press(*this, "onMenuItemGotoClicked");
  waitUntil([] { return inScene(SceneType::TortureCopy); }, "the torture copy's fight");
  test::waitForTheCountdown(*this, 1);
  stage().savePng(fmt::format("torturecopy/count-down-{}-{}.png", copy, window.width));
  EXPECT_EQ(test::foesOutOfView(), "");
  // The trial's timer reads clear of the foe's panel once a blow brings it out.
  test::fightUntil(*this, [] {
    return FightingUI::current()->hasModeTimer() && FightingUI::current()->node(fighting_ui::kTarget).isVisible();
  });
  EXPECT_THAT(test::modeTimerFindings(*this, fmt::format("torturecopy/timer-{}-{}.png", copy, window.width)),
              IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, TimedCopyTortureCopyFoe,
                         Combine(Values(506302, 506301), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<int, engine::Size>>& info) {
                           return test::sizeName(std::get<0>(info.param) == 506302 ? "Mirrors" : "Fangs",
                                                 std::get<1>(info.param));
                         });

TEST_F(Journey, TimedCopyTortureCopyRefusedEntryTellsWhyAndKeepsTheDraw) {
  addCharacter(levelTwenty());
  enterTown();
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy");
  press(*this, "onMenuItemRadomClicked");
  const int drawn = torture().getSelectedCopyId();
  ASSERT_NE(drawn, 0);
  server().intercept<req_enter_torturecopy>([](practice::Session& session, const req_enter_torturecopy& asked) {
    ack_enter_torturecopy answer;
    answer.errorCode = 1;
    answer.sceneId = asked.sceneId;
    session.send(answer);
  });
  press(*this, "onMenuItemGotoClicked");
  waitForText("The keepers do not let you into this trial now.");
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_EQ(torture().getSelectedCopyId(), drawn) << "the drawn copy stays";
  press(*this, "onMenuItemGotoClicked");
  waitForAnswers();
  EXPECT_THAT(server().received<req_enter_torturecopy>(), SizeIs(2)) << "the refusal released the request";
}

TEST(DragonTrialMgr, ProgressAwardsShowTheClaimableFirstAndTheClaimedLast) {
  DragonTrialMgr trial;
  // id, reached, claimed; an award whose reached flag is neither 0 nor 1 is left out of the display.
  const int rows[][3] = {{1, 1, 1}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}, {5, 1, 0}, {6, 0, 1}};
  for (const auto& [id, reached, claimed] : rows) {
    trial.ProgressAwardList.push_back({.progressAwardId = id, .Claimed = claimed, .Reached = reached});
  }
  trial.regroupShowList();
  std::vector<int> shown;
  for (const ProgressAward& award : trial.ProgressAwardShowList) shown.push_back(award.progressAwardId);
  EXPECT_THAT(shown, ElementsAre(3, 5, 2, 6, 1));

  // The list itself sorts by reached, then unclaimed first, then id.
  std::sort(trial.ProgressAwardList.begin(), trial.ProgressAwardList.end(), DragonTrialMgr::progressAwardCompare);
  std::vector<int> sorted;
  for (const ProgressAward& award : trial.ProgressAwardList) sorted.push_back(award.progressAwardId);
  EXPECT_THAT(sorted, ElementsAre(4, 3, 5, 1, 2, 6));
}

TEST_F(Journey, TimedCopyTortureCopyWithoutCopiesOpensEmptyAndDrawsNothing) {
  overrideValue("torturecopy.ini", "common", "copies", "");
  addCharacter(levelTwenty());
  enterTown();
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy");
  EXPECT_EQ(tortureScreen()->copyList()->getPageCount(), 0);
  press(*this, "onMenuItemRadomClicked");
  EXPECT_TRUE(shows("The keepers could not draw a trial. Try again later."));
  EXPECT_EQ(torture().getSelectedCopyId(), 0);
  EXPECT_EQ(xOf(*tortureScreen(), {1000, 1600}), 220) << "the screen stays as it was";
}

// Each trial's name lies inside its cell's frame, the drawn one's gold and the others' dimmed, clear of the drawn one's
// band of light, and under its picture: "Trial of Fangs" once hung the tail of its "g" in the band, and its capitals
// on the picture's foot.
TEST_P(TortureCopyAtSize, TimedCopyTortureCopyKeepsEachTrialsNameInsideItsFrame) {
  setWindowSize(GetParam());
  addCharacter(levelTwenty());
  enterTown();
  openActivity(*this, kTortureCopy);
  waitUntil([] { return tortureScreen() != nullptr; }, "the torture copy");
  press(*this, "onMenuItemRadomClicked");
  ASSERT_NE(torture().getSelectedCopyId(), 0);
  stage().step();
  constexpr int kChosenFrame = 3000;
  constexpr int kDimFrame = 4000;
  constexpr float kBand = 10;  // the drawn one's ring shines so far in from its edges, more than the dim frame's gilt
  int frames = 0;
  for (engine::Node* node : test::allNodes(*tortureScreen())) {
    const bool frameOfACell = dynamic_cast<engine::NineSlice*>(node) && node->getContentSize().width == 172;
    if (!frameOfACell || (node->getTag() != kChosenFrame && node->getTag() != kDimFrame)) continue;
    engine::Label* name = nullptr;
    const engine::Sprite* picture = nullptr;
    for (engine::Node* part : node->getParent()->getChildren()) {
      auto* text = dynamic_cast<engine::Label*>(part);
      if (text && !text->getString().empty()) name = text;
      const auto* sprite = dynamic_cast<const engine::Sprite*>(part);
      if (sprite && !dynamic_cast<const engine::NineSlice*>(part) && !sprite->getImageName().empty()) picture = sprite;
    }
    ASSERT_NE(name, nullptr) << "a cell without its trial's name";
    ASSERT_NE(picture, nullptr) << "a cell without its trial's picture";
    const auto ink = test::inkInWindow(*name);
    ASSERT_TRUE(ink) << name->getString();
    const engine::Rect frame = node->getWorldBoundingBox();
    EXPECT_GE(ink->minY(), frame.minY() + kBand) << name->getString() << " in the band over its frame's foot";
    EXPECT_LE(ink->maxY(), frame.maxY() - kBand) << name->getString();
    EXPECT_GE(ink->minX(), frame.minX() + kBand) << name->getString();
    EXPECT_LE(ink->maxX(), frame.maxX() - kBand) << name->getString();
    EXPECT_LE(ink->maxY(), picture->getWorldBoundingBox().minY()) << name->getString() << " on its picture's foot";
    ++frames;
  }
  EXPECT_EQ(frames, 2) << "the drawn trial's frame and the other's";
  stage().savePng(fmt::format("torturecopy/names-in-frames-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TortureCopyAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

// The town lifts the hero's label clear of the quest mark of a giver a step in front of him, and a fight moves it in
// from the window's side; each puts it back as its HUD closes, so that in the roost, and back in town with nobody
// near, it stands over his head.
TEST_F(Journey, DragonTrialTakesTheHerosLabelBackOverHisHeadFromBesideAGiver) {
  addCharacter(levelTwenty(), [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  enterTown();
  MainRole& robin = *Game::mMainRole;
  const engine::Point rest = robin.mHeadStuffNode->getPosition();
  NPC& elder = *test::npcOf(2001);
  elder.showQuestSign(kQuestToHandIn);
  elder.setPosition(robin.getPosition() + engine::Point(20, -12));
  stage().run(0.1f);
  ASSERT_GT(robin.mHeadStuffNode->getPositionY(), rest.y) << "his label rose over the Elder's mark";

  enterTheRoost(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the run");
  stage().run(0.5f);
  // Over his head, or a little lower onto his hair where the damage's plate of the roost's HUD takes its place.
  constexpr float kOntoHisHair = 14;
  EXPECT_EQ(robin.mHeadStuffNode->getPositionX(), rest.x) << "in the roost";
  EXPECT_THAT(robin.mHeadStuffNode->getPositionY(), AllOf(Le(rest.y), Ge(rest.y - kOntoHisHair))) << "in the roost";
  EXPECT_TRUE(test::isOnScreen(*robin.mHeadStuffNode)) << "his label in the roost";
  // A step past the window's side, before the view glides after him: the fight moves his label in whole.
  robin.setPosition(robin.getPosition() - engine::Point(robin.mHeadStuffNode->getWorldBoundingBox().minX() + 10, 0));
  stage().step();
  ASSERT_NE(robin.mHeadStuffNode->getPosition(), rest) << "the fight moved his label into the window";

  press(*this, "onMenuItemGotoCityClicked");
  tapText("OK");
  waitForTown();
  test::npcOf(2001)->setPosition(robin.getPosition() + engine::Point(-600, 300));
  stage().run(1);
  EXPECT_EQ(robin.mHeadStuffNode->getPosition(), rest) << "back in town, nobody near";
}

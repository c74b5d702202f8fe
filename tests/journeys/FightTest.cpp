#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/world/SceneCfg.h"
#include "core/item/BackBag.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ScrollView.h"
#include "features/copy/BattleFaileUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/CopyResults.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/copy/TreasureBoxUI.h"
#include "features/guide/NewGuildMgr.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Skill.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/SpecialSkill.h"

using engine::Key;
using test::Journey;
using testing::ElementsAre;
using testing::Field;

namespace {

constexpr int kWoods = 503001;

MainRole& hero() { return *Game::mMainRole; }

void press(test::Stage& stage, Key key, int frames = 1) {
  stage.keyDown(key);
  stage.step(frames);
  stage.keyUp(key);
}

/// One move of a player at the keys: read on, walk up to the nearest enemy, or strike.
void playOneMove(Journey& journey) {
  test::Stage& stage = journey.stage();
  if (uiMgr().isOpen("BattleDialog")) return journey.tapHandler("onMenuItemDialogClicked");
  const Scene* scene = hero().getScene();
  const LivingObject* enemy =
      scene ? hero().getNearestObj(scene->getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false)) : nullptr;
  if (Game::getState() != GameState::Playing || !enemy) return stage.step(4);

  const engine::Point gap = enemy->getPosition() - hero().getPosition();
  if (std::abs(gap.y) > 30) return press(stage, gap.y > 0 ? engine::kKeyUp : engine::kKeyDown);
  if (std::abs(gap.x) > 150 || hero().isFaceLeft() != (gap.x < 0))
    return press(stage, gap.x > 0 ? engine::kKeyRight : engine::kKeyLeft);
  for (const Key key : {engine::kKeyButton1, engine::kKeyButton4, engine::kKeyAction}) press(stage, key);
}

void fightUntil(Journey& journey, const std::function<bool()>& done) {
  for (int move = 0; move < 1500 && !done(); ++move) playOneMove(journey);
  ASSERT_TRUE(done()) << "the fight stands still, in state " << static_cast<int>(Game::getState());
}

/// From the login through the town's portal, until the count-down is over.
void enterWoods(Journey& journey, int level) {
  journey.addCharacter({.level = level});
  journey.enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  journey.waitForText("Whispering Woods");
  journey.stage().savePng("copies/chooser.png");
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  journey.stage().savePng("copies/popup.png");
  journey.tapText("Enter");
  journey.waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
}

void takeTheAwardHome(Journey& journey) {
  journey.waitUntil(
      [] {
        const auto* screen = uiMgr().find<BattleSuccessUI>();
        return screen && screen->menuItem(1300, 1305, 1306).isEnabled();
      },
      "the end of the count-up");
  journey.stage().savePng("copies/victory.png");
  journey.tapHandler("onMenuItemGoCityClicked");
  journey.waitForTown();
}

void fall(Journey& journey) {
  hero().damage(static_cast<int>(hero().getHp()), nullptr, true);
  journey.waitForText("You have fallen");
}

bool hasWon() { return Game::getState() == GameState::Won; }

auto outcomes(auto... values) { return ElementsAre(Field(&req_finishcopy::outcome, values)...); }

class FirstFight : public Journey, public testing::WithParamInterface<int> {};

TEST_P(FirstFight, LeadsFromTheCreationToTheTown) {
  launchToLogin();
  registerAccount();
  createCharacter("Robin", GetParam());
  waitUntil([] { return !uiMgr().isOpen("NewBie"); }, "the end of the opening lines");
  waitForText("Raiders at the gate");
  stage().savePng("copies/dialog.png");
  tapHandler("onMenuItemDialogClicked");
  EXPECT_TRUE(shows("They will not get past me."));
  tapHandler("onMenuItemDialogClicked");
  stage().savePng("copies/guide.png");
  tapHandler("onMenuItemCloseClicked");
  EXPECT_TRUE(FightingUI::current()->handIsShow());
  stage().moveStick({1, 0});
  stage().moveStick({});
  EXPECT_FALSE(FightingUI::current()->handIsShow());

  fightUntil(*this, [] { return hero().getHitStatistics() >= 3; });
  stage().savePng("copies/first-fight.png");
  EXPECT_TRUE(shows("Ember Fox"));
  fightUntil(*this, [] { return !GameMgr::mIsNewbie; });
  waitForTown();
  waitForAnswers();
  EXPECT_FALSE(server().received<req_emit_skill>().empty());
  EXPECT_EQ(hero().getLvl(), 1) << "what was lent has gone back";
  EXPECT_EQ(hero().getPet(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Journey, FirstFight, testing::Values(1, 2, 3, 7));

TEST_F(Journey, CopyWonByHandPaysAndIsRemembered) {
  enterWoods(*this, 1);
  const auto gold = hero().getGold();
  EXPECT_EQ(hero().getFat(), 95);
  fightUntil(*this, hasWon);
  takeTheAwardHome(*this);
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(2));

  enterTown();
  EXPECT_EQ(hero().getGold(), gold + 200);
  EXPECT_EQ(hero().getBattlePoint(), 10 + 20);
  EXPECT_EQ(hero().getLastFinishCopy(), kWoods);
  EXPECT_GE(hero().mBackBag->GetItemNum(101), 1);
}

TEST_F(Journey, CopyLostLeadsHomeEmptyHanded) {
  enterWoods(*this, 1);
  fall(*this);
  stage().savePng("copies/defeat.png");
  tapHandler("onMenuItemGoCityClicked");
  waitForTown();
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(1));
  EXPECT_FALSE(hero().isDead());
  EXPECT_EQ(hero().getLastFinishCopy(), 0);
}

TEST_F(Journey, CopyGoesOnAfterARevival) {
  enterWoods(*this, 10);
  stage().keyDown(engine::kKeyButton1);
  fall(*this);
  stage().keyUp(engine::kKeyButton1);
  EXPECT_FALSE(SpecialSkill::current()->hasTouch());
  tapText("Revive");
  fightUntil(*this, hasWon);
  takeTheAwardHome(*this);
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(2));
}

TEST_F(Journey, CopyHoldsItsAreaWhileTheHeroIsDown) {
  enterWoods(*this, 10);
  fall(*this);
  // The pet, say, fells the rest of the first area.
  const Scene& scene = *hero().getScene();
  for (LivingObject* enemy : scene.getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false))
    enemy->damage(static_cast<int>(enemy->getHp()), nullptr, true);
  stage().run(4);  // they fall and fade
  EXPECT_EQ(Game::getState(), GameState::Lost);
  EXPECT_TRUE(shows("Revive"));

  tapText("Revive");
  EXPECT_EQ(Game::getState(), GameState::MovingOn) << "the party walks on to the second area";
  fightUntil(*this, hasWon);
  takeTheAwardHome(*this);
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(2));
}

TEST_F(Journey, CopyIsWonByAutoBattle) {
  enterWoods(*this, 10);
  tapHandler("onMenuIteMoutboarmotorClicked");
  waitUntil([] { return hero().getHitStatistics() >= 2; }, "the first hits", 60);
  stage().savePng("copies/auto-battle.png");
  waitUntil(hasWon, "the victory", 240);
  takeTheAwardHome(*this);
}

TEST_F(Journey, CopyButtonsCoolDownOnlyAfterACast) {
  enterWoods(*this, 1);
  SpecialSkill& bar = *SpecialSkill::current();
  const auto casts = [this] { return server().received<req_emit_skill>().size(); };
  ASSERT_TRUE(bar.getButtonSate(0)) << "the first skill is learned by itself";
  hero().setIsUnhurtState(true);

  // A skill without a row passes the button's own tests, and is then refused by the creature.
  const int skillId = bar.getCDBtton(0)->getSkillid();
  bar.getCDBtton(0)->setSkillid(1);
  press(stage(), engine::kKeyButton1);
  EXPECT_FALSE(bar.skillIsCoolding(0));

  bar.getCDBtton(0)->setSkillid(skillId);
  stage().tap(bar.getCDBtton(0)->getWorldPosition());
  stage().run(2);
  press(stage(), engine::kKeyButton1);
  stage().run(2.2f);
  EXPECT_EQ(casts(), 1);
  EXPECT_FALSE(bar.skillIsCoolding(0));

  hero().addAnger(hero().getMaxAnger() - 1);
  press(stage(), engine::kKeySpecial);
  hero().addAnger(1);
  stage().savePng("copies/buttons.png");
  press(stage(), engine::kKeySpecial);
  waitForAnswers();
  EXPECT_EQ(casts(), 2);
  EXPECT_EQ(hero().getCurAnger(), 0);
}

TEST_F(Journey, CopyResultsAlwaysEndInALiveButton) {
  enterWoods(*this, 1);
  Game::setState(GameState::Won);
  obj_dungeawawrd first;
  first.gold = 10;
  first.awardText = "gold 5*1;item 101*1";
  obj_dungeawawrd last;
  last.firstNumber = 1205;
  last.gold = 20;
  last.awardText = "item 101*2;item 999999*1";
  allDungecopyWard(2, {first, last}, false);
  stage().run(3);
  stage().savePng("copies/dungeon-award.png");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"5", "35", "x3 "}));
  tapHandler("onMenuItemConfirmClicked");

  uiMgr()
      .show<TreasureBoxUI>([](TreasureBoxUI& boxes) {
        boxes.mChoiceSeconds = 2;
        boxes.mStaySeconds = 4;
      })
      ->setAward(2, 50);
  stage().savePng("copies/boxes.png");
  stage().run(4.2f);
  EXPECT_THAT(server().received<req_treasurebox>(), ElementsAre(Field(&req_treasurebox::mode, 1)));

  hero().setStar(0);
  hero().setPassTime(-3);
  obj_copyaward award;
  award.cardId = 1;
  award.gold = -7;
  award.awardText = "item 101*1;item 102*1;item 103*1;item 104*1;item 105*1";
  showFlopcardAward(kWoods, award);
  takeTheAwardHome(*this);
}

TEST_F(Journey, CopyGuidanceLeadsANewcomerIntoTheFirstEliteCopy) {
  addCharacter({.level = 10});
  enterTown();
  NewGuildMgr& guides = *Game::mNewGuildMgr;
  guides.mEliteCopyGuide = guides.mSweepGuide = true;

  // As its openers do.
  uiMgr().showLevelChooseDialog(SceneType::EliteCopy);
  LevelChooseDialog& chooser = *uiMgr().find<LevelChooseDialog>();
  std::vector<int> copies;
  SceneCfg::findSceneForType(SceneType::EliteCopy, copies);
  chooser.AddLevelDate(copies);
  chooser.setRemainingNum(hero().getEliteTimes());
  chooser.setEnergyValueShow(copies.at(0));
  waitForText(localText(68235));
  stage().savePng("copies/elite-guidance.png");
  const auto* grid = dynamic_cast<LevelChooseContainer*>(chooser.child<engine::ScrollView>(1500).getContainer());
  ASSERT_NE(grid, nullptr);
  stage().tap(grid->getContainerFristWorldPos());

  waitForText(localText(68239));
  EXPECT_FALSE(guides.mEliteCopyGuide);
  EXPECT_FALSE(chooser.menuItem(1700, 1750, 1710, 1711).isEnabled()) << "the guided go in";
  stage().savePng("copies/elite-popup.png");
  stage().tap(chooser.node(1700, 1750, 1710, 1712).getWorldPosition());
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the elite fight");
  EXPECT_THAT(server().received<req_enter_elitecopy>(), ElementsAre(Field(&req_enter_elitecopy::sceneId, copies[0])));
  EXPECT_FALSE(guides.mSweepGuide) << "the chooser has closed";
}

TEST_F(Journey, CopyIsLeftInMidFight) {
  enterWoods(*this, 1);
  fightUntil(*this, [] { return hero().getHitStatistics() >= 1; });
  tapHandler("onMenuItemGotoCityClicked");
  tapText(localText(10002));
  waitForTown();
  stage().run(3);
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(1));
  EXPECT_EQ(FightingUI::current(), nullptr);
}

}  // namespace

// A skill's dash in the Brawl Pit, where the server moves the monsters: the warrior's Charge, tapped on its button as
// the pack comes, stops before the first of it and leaves him facing it, rather than carrying him past them all; and
// the keys that walk, strike and charge, and the finger on the stick, which do nothing behind the fight's dialogs.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Numbers.h"
#include "core/object/Monster.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/dailypvp/DailyPvp.h"
#include "practice_server/Store.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/DailyPvpSummonDialog.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/SpecialSkill.h"

using test::Journey;

namespace {

constexpr int kCharge = 102;
constexpr float kLength = 320;  // the dash's
constexpr int kOgre = 1004;

bool inThePit() { return Game::getMainRoleSceneType() == SceneType::DailyPvp && FightingUI::current(); }

/// How far ahead of the hero, who faces right, the nearest standing monster of the pit is; negative once he is past it.
float nearestAhead() {
  float nearest = 1e9f;
  for (const auto& [syncId, monster] : Game::mSyncFightingMgr->getMonsters()) {
    if (monster && !monster->isDead())
      nearest = std::min(nearest, monster->getPositionX() - Game::mMainRole->getPositionX());
  }
  return nearest;
}

const Monster* chief() {
  for (const auto& [syncId, monster] : Game::mSyncFightingMgr->getMonsters()) {
    if (monster && !monster->isDead() && monster->getTpltID() == kOgre) return monster;
  }
  return nullptr;
}

/// A warrior of `level` with the Charge on his first skill button, in the Brawl Pit's fight: the button, none if the
/// HUD shows no Charge there.
const CDButton* enterThePitWithTheCharge(Journey& journey, int level) {
  journey.addCharacter({.name = "Robin", .level = level}, [](practice::Character& character) {
    character.saved["skills"][std::to_string(kCharge)] = kCharge * SKILLID_MOD_FACTOR + 1;
    character.saved["skillButtons"] = Json::Value(Json::arrayValue);
    for (const int onButton : {kCharge, 0, 0, 0}) character.saved["skillButtons"].append(onButton);
  });
  journey.enterTown();
  press(journey, "onMenuItemDailytaskClicked");
  press(journey, "onMenuItemDailyPvpIndianaClicked");
  press(journey, "onEnterDailyPvpIndianaClicked");
  journey.waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
  const CDButton* charge = SpecialSkill::current()->getCDBtton(0);
  return charge && charge->getSkillid() / SKILLID_MOD_FACTOR == kCharge ? charge : nullptr;
}

}  // namespace

TEST_F(Journey, DailyPvpChargeStopsBeforeThePackAndFacesIt) {
  const CDButton* charge = enterThePitWithTheCharge(*this, 30);
  ASSERT_NE(charge, nullptr) << "the Charge on the first skill button";
  MainRole& hero = *Game::mMainRole;

  // The pack comes to the hero; he charges once its first is well within the dash's length.
  const test::DashTaken dash = test::tapTheDashWithin(*this, *charge, kLength, nearestAhead, "dailypvp/charge.png");
  EXPECT_GE(dash.nearest, 0) << "the hero went " << hero.getPositionX() - dash.from << " px and ended "
                             << -nearestAhead() << " px past the nearest monster";
  EXPECT_FALSE(hero.isFaceLeft()) << "facing the pack";

  // From there his blows reach them.
  const DailyPvpMgr& pit = *DailyPvpMgr::mCurrent;
  test::fightUntil(*this, [&] { return pit.common_kill_count + pit.special_kill_count >= 1; });
}

// A level-20 warrior in the Brawl Pit who meets the pack by the pit's left end: his Charge, tapped once both monsters
// are close, strikes the chief; the key held towards them then walks him, and his blows fell them while he stands.
TEST_F(Journey, DailyPvpWarriorWhoChargesThePackCloseWalksAndFellsIt) {
  const CDButton* charge = enterThePitWithTheCharge(*this, 20);
  ASSERT_NE(charge, nullptr) << "the Charge on the first skill button";
  MainRole& hero = *Game::mMainRole;

  // He waits where he came in, by the left end, until the goblin is on him and the chief within the dash's reach.
  waitUntil(
      [&] {
        return chief() && chief()->getPositionX() - hero.getPositionX() < 300 && hero.getState() == ObjState::Idle;
      },
      "the pack close before him", 40);
  const std::int64_t chiefsLife = chief()->getHp();
  stage().tap(charge->getWorldPosition());
  stage().run(1);
  ASSERT_NE(chief(), nullptr);
  EXPECT_LT(chief()->getHp(), chiefsLife) << "the Charge struck the chief";

  // The key held towards them walks him, however often they strike him.
  const float from = hero.getPositionX();
  stage().keyDown(engine::kKeyRight);
  stage().run(2);
  stage().keyUp(engine::kKeyRight);
  EXPECT_GT(hero.getPositionX() - from, 100) << "2 s with the key held";

  // Turned to them, his blows land, and he fells the chief, who takes the goblin with him, before they fell him.
  const DailyPvpMgr& pit = *DailyPvpMgr::mCurrent;
  test::fightUntil(*this, [&] { return pit.special_kill_count >= 1 || hero.isDead(); });
  EXPECT_EQ(pit.special_kill_count, 1);
  EXPECT_EQ(pit.common_kill_count, 1);
  EXPECT_FALSE(hero.isDead());
  EXPECT_TRUE(inThePit());
}

namespace {

/// What the hero, who faces the pack on his right, did at the keys: a direction held towards it, a blow and his first
/// skill, the Charge. Empty when he neither stepped, struck nor cast, else the first that he did.
std::string whatTheKeysDid(Journey& journey) {
  const MainRole& hero = *Game::mMainRole;
  const engine::Point from = hero.getPosition();
  std::string did;
  const auto watch = [&](float seconds, const char* what) {
    for (float time = 0; time < seconds && did.empty(); time += 1 / 60.0f) {
      journey.stage().run(1 / 60.0f);
      const ObjState state = hero.getState();
      if (state == ObjState::Walk || state == ObjState::Attack || state == ObjState::Skill ||
          hero.getPositionX() - from.x > 5) {  // a blow of theirs may push him back, to the left
        did = what;
      }
    }
  };
  for (const auto& [key, what] : {std::pair{engine::kKeyRight, "walked"}, std::pair{engine::kKeyAction, "struck"},
                                  std::pair{engine::kKeyButton1, "charged"}}) {
    journey.stage().keyDown(key);
    watch(0.5f, what);
    journey.stage().keyUp(key);
    watch(0.5f, what);
  }
  return did;
}

}  // namespace

// The keys play the fight as its buttons do: behind the question before a summon, and behind the one before giving
// up, where no tap reaches the fight, a key neither walks, strikes nor charges, nor does one held as the question comes
// walk on; once the question is put away they play again.
TEST_F(Journey, DailyPvpKeysDoNothingBehindTheFightsDialogs) {
  const CDButton* charge = enterThePitWithTheCharge(*this, 20);
  ASSERT_NE(charge, nullptr) << "the Charge on the first skill button";
  stage().keyDown(engine::kKeyRight);  // held on as the summon's question opens
  waitUntil([] { return Game::mMainRole->getState() == ObjState::Walk; }, "the hero walking");
  tapText("Summon");
  waitUntil([] { return uiMgr().find<DailyPvpSummonDialog>() != nullptr; }, "the summon's question");
  EXPECT_EQ(whatTheKeysDid(*this), "") << "behind the summon's question";
  press(*this, "onMenuItemWakeUpMonstersCancelClicked");
  ASSERT_EQ(uiMgr().find<DailyPvpSummonDialog>(), nullptr);

  tapHandler("onMenuItemGotoCityClicked");
  waitUntil([] { return uiMgr().find<CommonDialogUI>() != nullptr; }, "the question before giving up");
  EXPECT_EQ(whatTheKeysDid(*this), "") << "behind the question before giving up";
  tapText(localText(10003));
  ASSERT_EQ(uiMgr().find<CommonDialogUI>(), nullptr);
  EXPECT_EQ(whatTheKeysDid(*this), "walked") << "with the questions put away";
  EXPECT_TRUE(inThePit());
}

// A finger that walks the hero on the stick as the summon's question opens lets go there, as a key does: behind the
// question it walks him no further, resting or moving, nor once the question is put away while it still rests on the
// stick; lifted and put down again, it walks him.
TEST_F(Journey, DailyPvpFingerOnTheStickWalksNothingBehindTheSummonsQuestion) {
  constexpr int kThumb = 1;  // the taps are the other finger's
  ASSERT_NE(enterThePitWithTheCharge(*this, 20), nullptr);
  const MainRole& hero = *Game::mMainRole;
  const engine::Point centre = FightingUI::current()->GetJoyStickPointer()->ring()->getWorldPosition();
  const engine::Point right = centre + engine::Point(50, 0);
  const auto walks = [&](float seconds, const std::function<void(int frame)>& eachFrame) {
    const float from = hero.getPositionX();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      eachFrame(frame);
      stage().run(1 / 60.0f);
      // A blow of theirs may push him back, to the left.
      if (hero.getState() == ObjState::Walk || hero.getPositionX() - from > 5) return true;
    }
    return false;
  };
  stage().touchDown(right, kThumb);
  waitUntil([&] { return hero.getState() == ObjState::Walk; }, "the hero walking");
  tapText("Summon");
  waitUntil([] { return uiMgr().find<DailyPvpSummonDialog>() != nullptr; }, "the summon's question");
  stage().run(0.1f);
  EXPECT_FALSE(walks(1, [](int) {})) << "held as the question opened";
  EXPECT_FALSE(walks(1, [&](int frame) { stage().touchMove(right + engine::Point(0, frame % 2 ? 8 : -8), kThumb); }))
      << "moved behind the question";
  press(*this, "onMenuItemWakeUpMonstersCancelClicked");
  ASSERT_EQ(uiMgr().find<DailyPvpSummonDialog>(), nullptr);
  EXPECT_FALSE(walks(0.5f, [](int) {})) << "still resting on the stick as the question went";
  stage().touchUp(right, kThumb);
  stage().touchDown(right, kThumb);
  EXPECT_TRUE(walks(0.5f, [](int) {})) << "put down anew";
  stage().touchUp(right, kThumb);
  EXPECT_TRUE(inThePit());
}

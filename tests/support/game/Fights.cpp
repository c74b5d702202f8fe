#include "support/game/Fights.h"

#include <cmath>

#include "app/game/Game.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "features/copy/BattleSuccessUI.h"
#include "graph/MapLayer.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

namespace test {
namespace {

MainRole& hero() { return *Game::mMainRole; }

void press(Stage& stage, engine::Key key, int frames = 1) {
  stage.keyDown(key);
  stage.step(frames);
  stage.keyUp(key);
}

}  // namespace

void playOneMove(Journey& journey) {
  Stage& stage = journey.stage();
  if (uiMgr().isOpen("BattleDialog")) return journey.tapHandler("onMenuItemDialogClicked");
  const Scene* scene = hero().getScene();
  const LivingObject* enemy =
      scene ? hero().getNearestObj(scene->getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false)) : nullptr;
  if (Game::getState() != GameState::Playing || !enemy) return stage.step(4);

  const engine::Point gap = enemy->getPosition() - hero().getPosition();
  if (std::abs(gap.y) > 30) return press(stage, gap.y > 0 ? engine::kKeyUp : engine::kKeyDown);
  if (std::abs(gap.x) > 150 || hero().isFaceLeft() != (gap.x < 0))
    return press(stage, gap.x > 0 ? engine::kKeyRight : engine::kKeyLeft);
  for (const engine::Key key : {engine::kKeyButton1, engine::kKeyButton4, engine::kKeyAction}) press(stage, key);
}

void fightUntil(Journey& journey, const std::function<bool()>& done) {
  for (int move = 0; move < 1500 && !done(); ++move) playOneMove(journey);
  ASSERT_TRUE(done()) << "the fight stands still, in state " << static_cast<int>(Game::getState());
}

void goOnAtTheKeys(Journey& journey) {
  Stage& stage = journey.stage();
  press(stage, engine::kKeyRight, 30);
  for (int round = 0; round < 5; ++round) {
    for (const engine::Key key : {engine::kKeyButton1, engine::kKeyAction, engine::kKeyAction}) press(stage, key, 3);
  }
  stage.run(1);
}

bool walkToAreaEnd(Journey& journey, bool toRight) {
  constexpr float kHalfBody = 40;
  const engine::Rect area = Game::mMapLayer->getCurArea();
  journey.waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight under way");
  const engine::Key key = toRight ? engine::kKeyRight : engine::kKeyLeft;
  journey.stage().keyDown(key);
  journey.waitUntil(
      [&] {
        const float x = hero().getPositionX();
        return toRight ? x >= area.maxX() - 2 : x <= area.minX() + 2;
      },
      "the hero at the area's end", 30);
  journey.stage().run(2);  // the view glides after it
  journey.stage().keyUp(key);
  const float middle = hero().convertToWorld({}).x;
  return middle - kHalfBody >= 0 && middle + kHalfBody <= engine::winSize().width;
}

void takeTheAwardHome(Journey& journey, const char* picture) {
  journey.waitUntil(
      [] {
        const auto* screen = uiMgr().find<BattleSuccessUI>();
        return screen && screen->menuItem(1300, 1305, 1306).isEnabled();
      },
      "the end of the count-up");
  if (picture) journey.stage().savePng(picture);
  journey.tapHandler("onMenuItemGoCityClicked");
  journey.waitForTown();
}

}  // namespace test

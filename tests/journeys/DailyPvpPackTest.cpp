// The Brawl Pit's pack as the player sees it once a summon has woken a second chief: every monster that stands before
// the hero shows its face beside the others, and the board's rank button stands clear of them all, where he came in
// and at the floor's top edge, at both sizes.

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "core/object/Monster.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/text/Label.h"
#include "features/dailypvp/DailyPvp.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/DailyPvpSummonDialog.h"
#include "uilogic/hud/battle/FightingUI.h"

using engine::Rect;
using test::Journey;
using testing::WithParamInterface;

namespace {

constexpr int kRankButton = 1702;

bool inThePit() { return Game::getMainRoleSceneType() == SceneType::DailyPvp && FightingUI::current(); }

/// The share of the pixels of the window inside `box` that `over` paint; `box` in the window, y up.
float coveredShare(const std::vector<bool>& over, engine::Size window, const Rect& box) {
  int inside = 0;
  int covered = 0;
  for (int y = std::max(0, static_cast<int>(box.minY())); y < std::min(window.height, box.maxY()); ++y) {
    const auto row = static_cast<std::size_t>(window.height - 1 - static_cast<float>(y));  // from the top
    for (int x = std::max(0, static_cast<int>(box.minX())); x < std::min(window.width, box.maxX()); ++x) {
      ++inside;
      covered += over[row * static_cast<std::size_t>(window.width) + static_cast<std::size_t>(x)] ? 1 : 0;
    }
  }
  return inside > 0 ? static_cast<float>(covered) / static_cast<float>(inside) : 1;
}

/// The monsters of the pit that stand, in the order in which the scene draws them, the backmost first.
std::vector<Monster*> standingInDrawOrder() {
  std::vector<Monster*> standing;
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    auto* monster = dynamic_cast<Monster*>(node);
    if (monster && !monster->isDead()) standing.push_back(monster);
  }
  std::stable_sort(standing.begin(), standing.end(),
                   [](const Monster* a, const Monster* b) { return a->getDepth() < b->getDepth(); });
  return standing;
}

struct Place {
  const char* name;
  bool atTheTopEdge;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class DailyPvpPack : public Journey, public WithParamInterface<std::tuple<engine::Size, Place>> {};

}  // namespace

TEST_P(DailyPvpPack, ShowsEveryMonsterAndTheRankButtonClearOfThem) {
  const auto [window, place] = GetParam();
  setWindowSize(window);
  addCharacter({.name = "Robin", .level = 20});
  enterTown();
  press(*this, "onMenuItemDailytaskClicked");
  press(*this, "onMenuItemDailyPvpIndianaClicked");
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
  MainRole& hero = *Game::mMainRole;
  if (place.atTheTopEdge) {
    const float top = Game::mMapLayer->getCurArea().maxY();
    stage().keyDown(engine::kKeyUp);
    waitUntil([&] { return hero.getPositionY() >= top - 2; }, "the hero at the floor's top edge");
    stage().keyUp(engine::kKeyUp);
  }
  tapText("Summon");
  press(*this, "onMenuItemWakeUpMonstersSureClicked");
  waitUntil([] { return standingInDrawOrder().size() == 3; }, "the goblin and two chiefs");
  // They come to him and stand before him.
  waitUntil(
      [&] {
        for (const Monster* monster : standingInDrawOrder()) {
          if (monster->getState() == ObjState::Walk) return false;
          if (std::abs(monster->getPositionX() - hero.getPositionX()) > 240) return false;
        }
        return true;
      },
      "the pack standing before the hero", 30);
  stage().savePng(fmt::format("dailypvp/pack-{}-{}.png", place.name, window.width));
  const auto* button = test::findByTags<engine::Node>(*FightingUI::current(), {1700, kRankButton, kRankButton});
  ASSERT_NE(button, nullptr) << "the board's rank button";
  // Over a second of their blows, as the pack stands: what of each face the monsters drawn in front of it paint.
  for (int look = 0; look < 4; ++look) {
    stage().run(0.25f);
    const std::vector<Monster*> pack = standingInDrawOrder();
    std::vector<bool> inFront(static_cast<std::size_t>(window.width * window.height));
    for (auto behind = pack.rbegin(); behind != pack.rend(); ++behind) {
      Monster& monster = **behind;
      const float covered = coveredShare(inFront, window, monster.getFaceArea());
      EXPECT_LE(covered, 0.1f) << fmt::format("look {}: monster {} {} at {:.0f}, {:.0f}: {:.0f} % of its face covered",
                                              look, monster.getTpltID(), monster.getSyncID(), monster.getPositionX(),
                                              monster.getPositionY(), covered * 100);
      const std::vector<bool> painted = test::paintedBy(stage(), monster);
      for (std::size_t pixel = 0; pixel < painted.size(); ++pixel) inFront[pixel] = inFront[pixel] || painted[pixel];
    }
    const Rect mark = button->getWorldBoundingBox();
    for (const Monster* monster : pack) {
      EXPECT_FALSE(mark.intersects(monster->getFigureArea())) << fmt::format(
          "look {}: the rank button at {:.0f}, {:.0f} to {:.0f}, {:.0f} over monster {} {}", look, mark.minX(),
          mark.minY(), mark.maxX(), mark.maxY(), monster->getTpltID(), monster->getSyncID());
    }
    EXPECT_FALSE(mark.intersects(hero.getFigureArea())) << "look " << look << ": the rank button over the hero";
    // The mode's timer, its title and its time, reads clear of their heads and horns too.
    for (engine::Node* node : test::allNodes(*FightingUI::current())) {
      const auto* words = dynamic_cast<const engine::Label*>(node);
      if (!words || !test::isOnScreen(*words)) continue;
      const std::string& text = words->getString();
      const bool timer = text == "Time left" || (text.size() == 8 && text[2] == ':' && text[5] == ':');
      if (!timer) continue;
      const Rect box = words->getWorldBoundingBox();
      for (const Monster* monster : pack) {
        EXPECT_FALSE(box.intersects(monster->getFigureArea()))
            << fmt::format("look {}: \"{}\" at {:.0f}, {:.0f} to {:.0f}, {:.0f} over monster {} {}", look, text,
                           box.minX(), box.minY(), box.maxX(), box.maxY(), monster->getTpltID(), monster->getSyncID());
      }
      EXPECT_FALSE(box.intersects(hero.getFigureArea())) << "look " << look << ": \"" << text << "\" over the hero";
      EXPECT_FALSE(box.intersects(mark)) << "look " << look << ": \"" << text << "\" over the rank button";
    }
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DailyPvpPack,
                         testing::Combine(testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                                          testing::Values(Place{"WhereHeCameIn", false}, Place{"TopEdge", true})),
                         [](const testing::TestParamInfo<std::tuple<engine::Size, Place>>& info) {
                           return test::sizeName(std::get<1>(info.param).name, std::get<0>(info.param));
                         });

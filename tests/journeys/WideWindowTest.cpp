// What the town and the copies show in windows wider than their areas: the view centres a narrow area, and the margin
// beside it must show scenery, not the black beyond the map.

#include <fmt/core.h>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/render/Image.h"
#include "graph/MapLayer.h"
#include "support/game/Journey.h"

using test::Journey;

namespace {

/// The town and the copies, each entered at the start of its first area.
constexpr int kScenes[] = {501101, 502001, 503001, 503002, 504001, 505001};
constexpr engine::Point kStart{150, 150};
constexpr int kStripWidth = 40;

/// The share of black pixels in the lowest third of a strip of the window's left or right edge.
double blackShare(const engine::Image& image, bool right) {
  int black = 0;
  int all = 0;
  const int left = right ? image.width - kStripWidth : 0;
  for (int row = image.height * 2 / 3; row < image.height; ++row) {
    for (int x = left; x < left + kStripWidth; ++x, ++all) {
      const engine::Color colour = image.colorAt(x, row);
      if (colour.r + colour.g + colour.b < 8) ++black;
    }
  }
  return static_cast<double>(black) / all;
}

TEST_F(Journey, ScenesShowScenerySideOfANarrowArea) {
  // 16:9 at 768 design units high is 1365 wide; 21:9 is 1792, the widest window that the backdrops cover.
  for (const engine::Size window : {engine::Size(1920, 1080), engine::Size(2520, 1080)}) {
    setWindowSize(window);
    enterTown();
    for (const int scene : kScenes) {
      const std::string trace = fmt::format("{} in {}x{}", scene, window.width, window.height);
      SCOPED_TRACE(trace);
      Game::current()->enterScene(scene, kStart);
      waitUntil([scene] { return Game::mMainRole->getSceneID() == scene && Game::getState() == GameState::Playing; },
                "the scene");
      Game::mMainRole->setIsUnhurtState(true);
      stage().run(3);  // the view settles
      const engine::Image first = stage().screenshot();
      stage().savePng(fmt::format("wide/{}_{}.png", scene, static_cast<int>(window.width)));
      EXPECT_LT(blackShare(first, false), 0.01) << "left of the first area";

      MapLayer& map = *Game::mMapLayer;
      while (map.goNextArea()) {
      }
      const engine::Rect& last = map.getCurArea();
      Game::mMainRole->setPosition({last.maxX() - 100, last.center().y});
      stage().run(3);
      EXPECT_LT(blackShare(stage().screenshot(), true), 0.01) << "right of the last area";
    }
  }
}

}  // namespace

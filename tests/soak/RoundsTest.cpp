// A long run of the whole client: many rounds of town, copy and town. It takes minutes under the sanitizers, so the
// default run leaves it out; docs/performance.md says how to run it.

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <fmt/core.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count; its malloc keeps no mallinfo.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/render/Texture.h"
#include "engine/sprites/TextureCache.h"
#include "practice_server/Store.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using test::Journey;

namespace {

constexpr int kWoods = 503001;
constexpr const char* kTapToContinue = "Tap to continue";
constexpr engine::Point kPortal{1832, 215};
/// Enough for every round: an entry costs a few points.
constexpr int kEnergy = 100000;
/// As in the journeys of the copies, where the auto battle wins within a minute of game time.
constexpr int kLevel = 10;
constexpr int kDefaultRounds = 200;
/// Caches fill in the first rounds, and the level-ups of the first rounds open functions that load once (a step of
/// some 380 KB between rounds 10 and 15, and one of some 210 KB at the level after about 50 rounds, where the pet
/// totems open and their names are drawn at a size of their own; flat after each); growth is measured from here on.
constexpr int kWarmRound = 60;
/// What a round may add to the heap for good, on average: a few strings of a log or a counter, not a scene.
constexpr double kAllowedBytesPerRound = 1024;
/// The heap in use between rounds wanders by some 20 KB, whatever their number.
constexpr double kHeapWander = 64 * 1024;

MainRole& hero() { return *Game::mMainRole; }

int rounds() {
  const char* text = std::getenv("ZORQ_SOAK_ROUNDS");
  return text ? std::max(kWarmRound + 1, std::atoi(text)) : kDefaultRounds;
}

/// Bytes that the program holds on the heap now.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

/// A field of /proc/self/status, in KiB.
long statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string name; status >> name;) {
    long value = 0;
    if (name == field + ':' && status >> value) return value;
    status.ignore(1 << 10, '\n');
  }
  return -1;
}

int countNodes(const engine::Node& node) {
  int count = 1;
  for (const engine::Node* child : node.getChildren()) count += countNodes(*child);
  return count;
}

struct Sample {
  int nodes = 0;
  int textures = 0;
  std::size_t heap = 0;
  long rssKiB = 0;
  long peakKiB = 0;
};

class Rounds : public Journey {
 protected:
  /// As a player does: a card that a level or a quest brings, such as a new function's, is read and tapped away.
  void readTheTips() {
    for (int card = 0; card < 10 && shows(kTapToContinue); ++card) {
      tapText(kTapToContinue);
      stage().step(4);
    }
  }

  /// As a player does: a level's guidance covers the town but for a copy of the button that it points at, which is
  /// tapped; the screen that it opens is closed again.
  void followTheGuidance() {
    for (int tries = 0; tries < 3; ++tries) {
      MainUI* hud = MainUI::current();
      ForceGuidanceTips* tip = hud ? test::findByType<ForceGuidanceTips>(*hud) : nullptr;
      if (!tip) return;
      engine::MenuItem* copy = test::findByType<engine::MenuItem>(*tip);
      ASSERT_NE(copy, nullptr) << "a guidance without its button";
      waitUntil([copy] { return test::isOnScreen(*copy); }, "the guidance's button at its icon");
      stage().tap(copy->convertToWorld(copy->getContentSize().center()));
      waitForAnswers();
      for (int key = 0; key < 3 && MainUI::current() && MainUI::current()->getPosition() != engine::Point(); ++key) {
        stage().pressEditKey(engine::EditKey::Escape);
        waitForAnswers();
      }
    }
  }

  void playRound() {
    hero().walkTo(kPortal, 0, "run");
    waitForText("Whispering Woods");
    readTheTips();
    tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
    readTheTips();
    tapText("Enter");
    waitUntil(
        [] {
          return !GameMgr::mIsLoading && !Game::mainRoleIsInTown() && FightingUI::current() &&
                 Game::getState() == GameState::Playing;
        },
        "the fight");
    if (!Game::getAutoBatIsOPen()) tapHandler("onMenuIteMoutboarmotorClicked");  // it stays on from the last copy
    waitUntil([] { return Game::getState() == GameState::Won; }, "the victory", 240);
    test::takeTheAwardHome(*this, nullptr);
    waitForAnswers();
    readTheTips();
    followTheGuidance();
    server().forgetReceived();
  }

  Sample sample() {
    stage().step(2);  // frees what the last frame let go of
    // The town decodes the pictures of its screens on threads as it is shown, a few milliseconds before this. A count
    // taken while one is still being made holds its buffers half way: for the 800 x 332 of the retinues' page, a
    // megabyte more while both its straight and its multiplied pixels exist.
    engine::Texture::finishMakingAhead();
    engine::Director& director = stage().director();
    int nodes = countNodes(scene()) + countNodes(director.getSystemNode());
    if (const engine::Node* overlay = director.getNotificationNode()) nodes += countNodes(*overlay);
    return {nodes, engine::TextureCache::get().getCount(), heapInUse(), statusKiB("VmRSS"), statusKiB("VmHWM")};
  }
};

TEST_F(Rounds, TownCopyAndTownAgainHoldSteady) {
  addCharacter({.level = kLevel}, [](practice::Character& character) { character.energy = kEnergy; });
  enterTown();

  std::map<int, Sample> samples;
  const int last = rounds();
  for (int round = 1; round <= last; ++round) {
    playRound();
    if (round == kWarmRound || round % 50 == 0 || round == last) samples[round] = sample();
  }

  fmt::print("{:>6} {:>7} {:>9} {:>12} {:>9} {:>9}\n", "round", "nodes", "textures", "heap bytes", "RSS KiB",
             "peak KiB");
  for (const auto& [round, at] : samples)
    fmt::print("{:>6} {:>7} {:>9} {:>12} {:>9} {:>9}\n", round, at.nodes, at.textures, at.heap, at.rssKiB, at.peakKiB);

  const Sample& warm = samples.at(kWarmRound);
  const Sample& end = samples.at(last);
  EXPECT_EQ(end.nodes, warm.nodes) << "the town keeps nodes of the copies";
  EXPECT_EQ(end.textures, warm.textures) << "the copies leave textures behind";
  const double growth = static_cast<double>(end.heap) - static_cast<double>(warm.heap);
  EXPECT_LE(growth, kHeapWander + kAllowedBytesPerRound * (last - kWarmRound)) << "the rounds keep this much more heap";
}

}  // namespace

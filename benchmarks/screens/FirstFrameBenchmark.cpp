// How long a player waits from a tap in town to the first drawn frame of a heavy screen, against a warm town frame in
// the same run: the real client against its practice server, as the journeys drive it, drawn by OpenGL off screen and
// waited for. One screen a process, so that each opening is the first of its run:
//
//     for screen in Bag Pets Retinues ActivityHub Friends Enhancement; do
//       build/release/bin/screens_benchmarks --gtest_filter="FirstFrame.$screen"
//     done
//
// It prints its figures and checks only that the screen opened.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "common/ItemGroup.h"
#include "engine/app/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Director.h"
#include "features/activity/ActivityUI.h"
#include "features/bag/BagUI.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/pet/PetMonsterUI.h"
#include "features/retinue/RetinueUI.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Pets.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

namespace {

using Millis = std::chrono::duration<double, std::milli>;
using SteadyClock = std::chrono::steady_clock;

constexpr engine::Size kWindow{1136, 640};
constexpr int kWarmTownFrames = 30;
constexpr int kTimedTownFrames = 15;
constexpr int kGrids = 100;
constexpr int kPets = 50;
constexpr int kFrostFox = 2;

/// One stack to a grid, of kinds that the bag shows apart.
std::vector<ItemGroup> hundredGrids() {
  constexpr int kinds[] = {108, 101, 2001, 119, 120, 1011, 1031};
  std::vector<ItemGroup> stacks;
  for (int grid = 0; grid < kGrids; ++grid) stacks.push_back({kinds[grid % std::size(kinds)], 1});
  return stacks;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

/// Where the wall time of some work went on the thread that did it, in milliseconds.
struct Spent {
  double wall = 0;
  double processor = 0;  ///< running on a processor
  double queued = 0;     ///< ready to run but waiting for a processor; 0 where the kernel keeps no such count
  double others = 0;     ///< the processor time of the process's other threads meanwhile

  /// Neither running nor ready: waiting for another thread, a lock or a timer.
  double blocked() const { return wall - processor - queued; }

  Spent& operator+=(const Spent& other) {
    wall += other.wall;
    processor += other.processor;
    queued += other.queued;
    others += other.others;
    return *this;
  }
};

class FirstFrame : public test::Journey {
 protected:
  FirstFrame() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setWindowSize(kWindow);
  }

  /// Enters the town with `hero`, takes the steps that come before the tap untimed, then times the tap to the first
  /// frame in which `shown` holds, drawn and its pixels read, and prints it beside the median of warm town frames
  /// drawn before. The harness's own wait, before each frame, until the practice server has answered all that was
  /// sent, is counted apart: the game does not wait so.
  void measure(const char* screen, const Hero& hero, const std::function<void(practice::Character&)>& prepare,
               const std::function<void()>& before, const std::string& handler, const std::function<bool()>& shown) {
    addCharacter(hero, prepare);
    enterTown();
    stage().setFrameHook(
        [this, harness = stage().getFrameHook()](float seconds) { mHarness += timed([&] { harness(seconds); }); });
    mWindow = engine::Window::open("first-frame", kWindow, engine::Window::Mode::OffScreen);
    ASSERT_TRUE(mWindow) << "there is no OpenGL ES 2";
    // The client prepares the renderer's states between the frames of its logo, long before the town.
    const Spent warming = timed([&] {
      while (mWindow->getRenderer().warmUp()) {
      }
    });
    std::printf("%-12s preparing the renderer's states: %6.1f ms, processor %6.1f ms\n", screen, warming.wall,
                warming.processor);
    if (before) before();
    for (int frame = 0; frame < kWarmTownFrames; ++frame) frameAndDraw();
    std::vector<double> town;
    std::vector<double> townCpu;
    std::vector<double> townQueued;
    for (int frame = 0; frame < kTimedTownFrames; ++frame) {
      const Spent spent = timed([&] { frameAndDraw(); });
      town.push_back(spent.wall);
      townCpu.push_back(spent.processor);
      townQueued.push_back(spent.queued);
    }

    int frames = 0;
    mHarness = {};
    const Spent building = timed([&] { frames = tapUntil(handler, shown); });
    const Spent harness = mHarness;
    ASSERT_TRUE(shown()) << screen << " did not open";
    const Spent drawing = timed([&] { firstDraw(); });
    Spent opening = building;
    opening += drawing;
    std::vector<double> after;
    for (int frame = 0; frame < kTimedTownFrames; ++frame) after.push_back(timed([&] { frameAndDraw(); }).wall);

    const double townFrame = median(town);
    const double townFrameCpu = median(townCpu);
    const double played = opening.wall - harness.wall;
    std::printf(
        "%-12s wall: tap to first frame %6.1f ms (%d frames %6.1f, its draw %6.1f), town frame %5.1f, ratio %4.1f,"
        " the screen's next frames %5.1f\n",
        screen, opening.wall, frames, building.wall, drawing.wall, townFrame, opening.wall / townFrame, median(after));
    std::printf("%-12s wall without the harness's wait for the practice server: %6.1f ms, ratio %4.1f\n", screen,
                played, played / townFrame);
    std::printf(
        "%-12s the wall time (frames + draw): processor %5.1f + %5.1f, waiting for a processor %5.1f + %5.1f,"
        " blocked %5.1f + %5.1f, of which the harness %5.1f (processor %5.1f); the other threads' processor"
        " %5.1f + %5.1f\n",
        screen, building.processor, drawing.processor, building.queued, drawing.queued, building.blocked(),
        drawing.blocked(), harness.wall, harness.processor, building.others, drawing.others);
    std::printf(
        "%-12s this thread's processor: tap to first frame %6.1f ms (%6.1f + %6.1f), town frame %5.1f, ratio %4.1f;"
        " a town frame's wait for a processor %4.1f\n",
        screen, opening.processor, building.processor, drawing.processor, townFrameCpu,
        opening.processor / townFrameCpu, median(townQueued));
  }

 private:
  /// Where the wall time of `work` went.
  static Spent timed(const std::function<void()>& work) {
    const auto start = SteadyClock::now();
    const double startCpu = cpu(CLOCK_THREAD_CPUTIME_ID);
    const double startAll = cpu(CLOCK_PROCESS_CPUTIME_ID);
    const double startQueued = threadQueued();
    work();
    const double processor = cpu(CLOCK_THREAD_CPUTIME_ID) - startCpu;
    return {.wall = Millis(SteadyClock::now() - start).count(),
            .processor = processor,
            .queued = threadQueued() - startQueued,
            .others = cpu(CLOCK_PROCESS_CPUTIME_ID) - startAll - processor};
  }

  static double cpu(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  /// The milliseconds that this thread has been ready to run without a processor, as the scheduler counts them: the
  /// second figure of its schedstat.
  static double threadQueued() {
    std::ifstream file("/proc/thread-self/schedstat");
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    return file >> running >> waiting ? static_cast<double>(waiting) / 1e6 : 0;
  }

  // The opening's two halves, and the town's frame, are functions apart, so that a profiler can count each alone.

  /// Taps, and steps frames until the screen is there; returns the frames.
  [[gnu::noinline]] int tapUntil(const std::string& handler, const std::function<bool()>& shown) {
    tapHandler(handler);  // a frame of its own
    int frames = 1;
    for (; !shown() && frames < 400; ++frames) stage().step();
    return frames;
  }

  [[gnu::noinline]] void firstDraw() { draw(); }

  void draw() {
    engine::Director::get().draw(mWindow->getRenderer());
    mWindow->getRenderer().readFrame({1, 1});  // waits for the pixels
  }

  [[gnu::noinline]] void frameAndDraw() {
    stage().step();
    draw();
  }

  std::unique_ptr<engine::Window> mWindow;
  Spent mHarness;  ///< in the harness's hook before each frame, since it was last reset
};

void openFoldingMenu(test::Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
}

TEST_F(FirstFrame, Bag) {
  measure(
      "bag", {.level = 10}, [](practice::Character& character) { practice::fillBag(character, hundredGrids()); }, {},
      "onMenuItemPeopleClicked", [] { return uiMgr().find<BagUI>() != nullptr; });
}

TEST_F(FirstFrame, Pets) {
  measure(
      "pets", {.level = 12},
      [](practice::Character& character) {
        for (int pet = 0; pet < kPets; ++pet) practice::addPet(character, kFrostFox, 10);
      },
      [this] { openFoldingMenu(*this); }, "onMenuItemPetClicked",
      [] { return uiMgr().find<PetMonsterUI>() != nullptr; });
}

TEST_F(FirstFrame, Retinues) {
  measure(
      "retinues", {.level = 12}, {}, [this] { openFoldingMenu(*this); }, "onMenuItemRetinueClicked",
      [] { return uiMgr().find<RetinueUI>() != nullptr; });
}

TEST_F(FirstFrame, ActivityHub) {
  measure("hub", {.level = 10}, {}, {}, "onMenuItemActivityClicked",
          [] { return uiMgr().find<ActivityUI>() != nullptr; });
}

TEST_F(FirstFrame, Friends) {
  measure("friends", {.level = 5}, {}, {}, "onMenuItemFriendClicked", [this] { return shows("Ada"); });
}

TEST_F(FirstFrame, Enhancement) {
  measure("enhancement", {.level = 10}, {}, {}, "onMenuItemTransformClicked",
          [] { return uiMgr().find<EquipTransformationUI>() != nullptr; });
}

}  // namespace

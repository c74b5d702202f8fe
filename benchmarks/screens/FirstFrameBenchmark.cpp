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

class FirstFrame : public test::Journey {
 protected:
  FirstFrame() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setWindowSize(kWindow);
  }

  /// Enters the town with `hero`, takes the steps that come before the tap untimed, then times the tap to the first
  /// frame in which `shown` holds, drawn and its pixels read, and prints it beside the median of warm town frames
  /// drawn before.
  void measure(const char* screen, const Hero& hero, const std::function<void(practice::Character&)>& prepare,
               const std::function<void()>& before, const std::string& handler, const std::function<bool()>& shown) {
    addCharacter(hero, prepare);
    enterTown();
    mWindow = engine::Window::open("first-frame", kWindow, engine::Window::Mode::OffScreen);
    ASSERT_TRUE(mWindow) << "there is no OpenGL ES 2";
    // The client prepares the renderer's states between the frames of its logo, long before the town.
    double warmingCpu = 0;
    const double warming = timed(
        [&] {
          while (mWindow->getRenderer().warmUp()) {
          }
        },
        &warmingCpu);
    std::printf("%-12s preparing the renderer's states: %6.1f ms, processor %6.1f ms\n", screen, warming, warmingCpu);
    if (before) before();
    for (int frame = 0; frame < kWarmTownFrames; ++frame) frameAndDraw();
    std::vector<double> town;
    std::vector<double> townCpu;
    for (int frame = 0; frame < kTimedTownFrames; ++frame) {
      double cpu = 0;
      town.push_back(timed([&] { frameAndDraw(); }, &cpu));
      townCpu.push_back(cpu);
    }

    int frames = 0;
    double buildingCpu = 0;
    double drawingCpu = 0;
    const double building = timed([&] { frames = tapUntil(handler, shown); }, &buildingCpu);
    ASSERT_TRUE(shown()) << screen << " did not open";
    const double drawing = timed([&] { firstDraw(); }, &drawingCpu);
    const double opening = building + drawing;
    std::vector<double> after;
    for (int frame = 0; frame < kTimedTownFrames; ++frame) after.push_back(timed([&] { frameAndDraw(); }));

    const double townFrame = median(town);
    const double townFrameCpu = median(townCpu);
    std::printf(
        "%-12s wall: tap to first frame %6.1f ms (%d frames %6.1f, its draw %6.1f), town frame %5.1f, ratio %4.1f,"
        " the screen's next frames %5.1f\n",
        screen, opening, frames, building, drawing, townFrame, opening / townFrame, median(after));
    std::printf(
        "%-12s this thread's processor: tap to first frame %6.1f ms (%6.1f + %6.1f), town frame %5.1f, ratio %4.1f\n",
        screen, buildingCpu + drawingCpu, buildingCpu, drawingCpu, townFrameCpu,
        (buildingCpu + drawingCpu) / townFrameCpu);
  }

 private:
  /// The wall time of `work`, in milliseconds; the time on this thread's processor is added to `cpu`.
  static double timed(const std::function<void()>& work, double* cpu = nullptr) {
    const auto start = SteadyClock::now();
    const double startCpu = threadCpu();
    work();
    if (cpu) *cpu += threadCpu() - startCpu;
    return Millis(SteadyClock::now() - start).count();
  }

  static double threadCpu() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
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

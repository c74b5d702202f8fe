// How long the frames from a tap in town to the first drawn frame of a heavy screen take, against a warm town frame in
// the same run: the real client against its practice server, as the journeys drive it, each frame drawn by OpenGL off
// screen and waited for. The figure to go by is the heaviest of those frames: the one that the player sees stall. A
// screen that waits for the server's answer shows in a later frame than the tap; the frames between are town frames,
// as they are against a server far away. One screen a process, so that each opening is the first of its run:
//
//     for screen in Bag Pets Retinues ActivityHub Friends Enhancement; do
//       build/release/bin/screens_benchmarks --gtest_filter="FirstFrame.$screen"
//     done
//
// It prints its figures and checks only that the screen opened.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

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
#include "support/Finders.h"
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
/// From the tap to the screen, at the most.
constexpr std::size_t kMostFrames = 400;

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
  double system = 0;     ///< of `processor`, in the kernel
  long faults = 0;       ///< pages that this thread touched first, or again after the kernel took them
  long switches = 0;     ///< times that the kernel took this thread off its processor

  /// Neither running nor ready: waiting for another thread, a lock or a timer.
  double blocked() const { return wall - processor - queued; }

  Spent& operator+=(const Spent& other) {
    wall += other.wall;
    processor += other.processor;
    queued += other.queued;
    others += other.others;
    system += other.system;
    faults += other.faults;
    switches += other.switches;
    return *this;
  }
};

/// One frame from the tap on: its input and update, and its draw.
struct Frame {
  Spent update;
  Spent draw;
  Spent harness;       ///< the harness's wait in the update, which the game does not have
  bool shows = false;  ///< the screen is there, so the draw was its first

  double played() const { return update.wall - harness.wall + draw.wall; }
  double processor() const { return update.processor - harness.processor + draw.processor; }
};

class FirstFrame : public test::Journey {
 protected:
  FirstFrame() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setWindowSize(kWindow);
  }

  /// Enters the town with `hero`, takes the steps that come before the tap untimed, then times each frame from the
  /// tap to the first frame in which `shown` holds, drawn and its pixels read, and prints them beside the median of
  /// warm town frames drawn before. The harness's own wait, before each frame, until the practice server has answered
  /// all that was sent, is counted apart: the game does not wait so, and a server far away answers frames later.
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
    for (int frame = 0; frame < kWarmTownFrames; ++frame) {
      frameAndDraw();
      betweenFrames();
    }
    std::vector<double> town;
    std::vector<double> townCpu;
    std::vector<double> townQueued;
    std::vector<double> townSystem;
    std::vector<double> townFaults;
    for (int frame = 0; frame < kTimedTownFrames; ++frame) {
      const Spent spent = timed([&] { frameAndDraw(); });
      betweenFrames();
      town.push_back(spent.wall);
      townCpu.push_back(spent.processor);
      townQueued.push_back(spent.queued);
      townSystem.push_back(spent.system);
      townFaults.push_back(static_cast<double>(spent.faults));
    }

    // The tap as a finger gives it, a frame down and a frame up, and then the frames until the screen is there, each
    // drawn as the game draws it.
    engine::Node* button = test::findByHandler(stage().scene(), handler);
    ASSERT_TRUE(button) << "nothing on screen answers " << handler;
    const engine::Point at = button->convertToWorld(button->getContentSize().center());
    engine::TouchDispatcher& touches = stage().director().getTouchDispatcher();
    std::vector<Frame> frames;
    frames.push_back(tapFrame([&] { touches.dispatch(engine::TouchPhase::Began, at); }, shown));
    frames.push_back(tapFrame([&] { touches.dispatch(engine::TouchPhase::Ended, at); }, shown));
    while (!frames.back().shows && frames.size() < kMostFrames) frames.push_back(tapFrame({}, shown));
    ASSERT_TRUE(frames.back().shows) << screen << " did not open";
    std::vector<double> after;
    std::vector<double> afterCpu;
    for (int frame = 0; frame < kTimedTownFrames; ++frame) {
      const Spent spent = timed([&] { screenFrame(); });
      betweenFrames();
      after.push_back(spent.wall);
      afterCpu.push_back(spent.processor);
    }

    const double townFrame = median(town);
    const double townFrameCpu = median(townCpu);
    const Frame& first = frames.back();
    const auto heaviest = std::max_element(frames.begin(), frames.end(),
                                           [](const Frame& a, const Frame& b) { return a.played() < b.played(); });
    // As the first measure of this benchmark had it: the updates from the tap on, undrawn, and the screen's first draw.
    Spent asOne = first.draw;
    Spent harness;
    for (const Frame& frame : frames) {
      asOne += frame.update;
      harness += frame.harness;
    }
    std::string each;
    for (const Frame& frame : frames) {
      each += fmt::format(" {:.1f} ({:.1f} + {:.1f}", frame.played(), frame.update.wall - frame.harness.wall,
                          frame.draw.wall);
      each += frame.harness.wall >= 0.05 ? fmt::format(", harness {:.1f})", frame.harness.wall) : std::string(")");
    }
    std::printf("%-12s frames from the tap, wall without the harness's wait (update + draw):%s\n", screen,
                each.c_str());
    std::printf(
        "%-12s wall: the screen's first frame %6.1f ms (its making %5.1f, its draw %5.1f), town frame %5.1f,"
        " ratio %4.2f; the heaviest frame from the tap %4.2f; the screen's next frames %5.1f\n",
        screen, first.played(), first.update.wall - first.harness.wall, first.draw.wall, townFrame,
        first.played() / townFrame, heaviest->played() / townFrame, median(after));
    std::printf(
        "%-12s wall: tap to first frame as one, the %zu updates undrawn: %6.1f ms, ratio %4.2f; without the harness's"
        " wait for the practice server (%5.1f ms) %4.2f\n",
        screen, frames.size(), asOne.wall, asOne.wall / townFrame, harness.wall,
        (asOne.wall - harness.wall) / townFrame);
    std::printf(
        "%-12s the screen's first frame's wall time (update + draw): processor %5.1f + %5.1f, waiting for a processor"
        " %5.1f + %5.1f, blocked %5.1f + %5.1f, of which the harness %5.1f; the other threads' processor"
        " %5.1f + %5.1f\n",
        screen, first.update.processor, first.draw.processor, first.update.queued, first.draw.queued,
        first.update.blocked(), first.draw.blocked(), first.harness.wall, first.update.others, first.draw.others);
    std::printf(
        "%-12s this thread's processor: the screen's first frame %6.1f ms, town frame %5.1f, ratio %4.2f; tap to first"
        " frame as one %6.1f, ratio %4.2f; a town frame's wait for a processor %4.1f\n",
        screen, first.processor(), townFrameCpu, first.processor() / townFrameCpu, asOne.processor,
        asOne.processor / townFrameCpu, median(townQueued));
    std::printf(
        "%-12s of this thread's processor in the kernel: the screen's first frame %5.1f + %5.1f ms, a town frame %5.1f;"
        " pages first touched %ld + %ld, a town frame %.0f; taken off its processor %ld + %ld times\n",
        screen, first.update.system, first.draw.system, median(townSystem), first.update.faults, first.draw.faults,
        median(townFaults), first.update.switches, first.draw.switches);
    // Frames are slowed in runs by what else the machine does: a town frame alone may take half as much again.
    std::string byFrame = " town";
    for (const double processor : townCpu) byFrame += fmt::format(" {:.0f}", processor);
    byFrame += ", from the tap";
    for (const Frame& frame : frames)
      byFrame += fmt::format(" {:.0f}+{:.0f}", frame.update.processor, frame.draw.processor);
    byFrame += ", the screen";
    for (const double processor : afterCpu) byFrame += fmt::format(" {:.0f}", processor);
    std::printf("%-12s this thread's processor, frame by frame (update+draw from the tap):%s\n", screen,
                byFrame.c_str());
    std::printf(
        "%-12s this thread's processor, each frame: town %.1f to %.1f ms (median %.1f), the screen's next frames %.1f"
        " to %.1f (median %.1f)\n",
        screen, *std::min_element(townCpu.begin(), townCpu.end()), *std::max_element(townCpu.begin(), townCpu.end()),
        townFrameCpu, *std::min_element(afterCpu.begin(), afterCpu.end()),
        *std::max_element(afterCpu.begin(), afterCpu.end()), median(afterCpu));
  }

 private:
  /// Where the wall time of `work` went.
  static Spent timed(const std::function<void()>& work) {
    const auto start = SteadyClock::now();
    const double startCpu = cpu(CLOCK_THREAD_CPUTIME_ID);
    const double startAll = cpu(CLOCK_PROCESS_CPUTIME_ID);
    const double startQueued = threadQueued();
    const rusage startUsage = threadUsage();
    work();
    const double processor = cpu(CLOCK_THREAD_CPUTIME_ID) - startCpu;
    const rusage usage = threadUsage();
    return {.wall = Millis(SteadyClock::now() - start).count(),
            .processor = processor,
            .queued = threadQueued() - startQueued,
            .others = cpu(CLOCK_PROCESS_CPUTIME_ID) - startAll - processor,
            .system = millis(usage.ru_stime) - millis(startUsage.ru_stime),
            .faults = usage.ru_minflt + usage.ru_majflt - startUsage.ru_minflt - startUsage.ru_majflt,
            .switches = usage.ru_nivcsw - startUsage.ru_nivcsw};
  }

  static double cpu(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  static rusage threadUsage() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage;
  }

  static double millis(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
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

  /// One frame of the tap: `input`, the update, and the draw, which is the screen's first once `shown` holds.
  Frame tapFrame(const std::function<void()>& input, const std::function<bool()>& shown) {
    Frame frame;
    mHarness = {};
    frame.update = timed([&] { update(input); });
    frame.harness = mHarness;
    frame.shows = shown();
    frame.draw = timed([&] { frame.shows ? firstDraw() : draw(); });
    betweenFrames();
    return frame;
  }

  [[gnu::noinline]] void update(const std::function<void()>& input) {
    if (input) input();
    stage().step();
  }

  [[gnu::noinline]] void firstDraw() { draw(); }

  void draw() {
    engine::Director::get().draw(mWindow->getRenderer());
    mWindow->getRenderer().readFrame({1, 1});  // waits for the pixels
  }

  /// What the client's main loop does after each frame, untimed: one step at least of the renderer's preparing, which
  /// at these frames' lengths is all that it has time for.
  void betweenFrames() { mWindow->getRenderer().warmUp(); }

  /// A frame of the screen once it is there.
  [[gnu::noinline]] void screenFrame() { frameAndDraw(); }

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

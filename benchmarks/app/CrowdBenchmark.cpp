// What a frame of the town costs with 10, 100 and 500 characters in view, all of them running about.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "app/game/SceneFighters.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "config/Cfgable.h"
#include "config/CryptUtils.h"
#include "config/IniFile.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/GameCfg.h"
#include "config/world/ResCfg.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/app/Window.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/Desktop.h"
#include "protocol/records/Role.h"
#include "uilogic/UIMgr.h"

namespace fs = std::filesystem;
using engine::Director;
using engine::FileUtils;

namespace {

constexpr engine::Size kWindow{1136, 640};
constexpr float kFrame = 0.025f;
constexpr int kProfessions = 7;
constexpr int kFirstRoleId = 1000;
constexpr int kSettlingFrames = 120;
constexpr int kMeasuredFrames = 1000;

/// The real game in its offline mode, with the crowd in front of the camera.
class CrowdedTown {
 public:
  explicit CrowdedTown(int characters) : mCharacters(characters) {
    // A fault of the content is a broken town, not a figure: the run reports it and the benchmark fails.
    mPreviousFaultHandler = engine::setFaultHandler([this](const std::string& message) {
      if (mFaults++ == 0) mFirstFault = message;
      if (mPreviousFaultHandler) {
        mPreviousFaultHandler(message);
      } else {
        fmt::print(stderr, "error: {}\n", message);
      }
    });
    loadContent();
    Director& director = Director::get();
    director.setFrameSize(kWindow);
    director.setAnimationInterval(kFrame);
    GameCfg::clientMode = 1;
    GameMgr::mRoleData.templateId = 1;
    GameMgr::mRoleData.level = 1;
    director.replaceScene(GameMgr::createGame());
    settle();
    for (int index = 0; index < mCharacters; ++index) addCharacter(index);
    settle();
  }

  ~CrowdedTown() {
    mCrowd.clear();
    SceneManager::clearAllData();
    Director::get().reset();
    engine::setFaultHandler(std::move(mPreviousFaultHandler));
  }

  /// Whether every character is shown and animated, as each measured frame needs.
  bool isCrowdInView() const {
    int animated = 0;
    for (const Role* role : mCrowd) animated += role->getIsNeedShow() && role->getArmature();
    return animated == mCharacters && !GameMgr::mIsLoading;
  }

  /// One frame of the whole crowd. Only the measured frames come here, and it is never inlined, so that a profiler
  /// collecting from this function alone leaves out the settling, in which the town is at first empty.
  [[gnu::noinline]] void runFrame(engine::Renderer& renderer) {
    const auto start = Clock::now();
    update();
    Director::get().draw(mTimedRenderer.wrapping(renderer));
    mLogic += Clock::now() - start - mTimedRenderer.takeSpent();
    ++mFrames;
  }

  /// Draws once outside the measured frames, as the first frame uploads the textures.
  void warmUp(engine::Renderer& renderer) {
    update();
    Director::get().draw(renderer);
  }

  void report(benchmark::State& state) const {
    if (!isCrowdInView()) state.SkipWithError("the crowd is not in view");
    if (mFaults > 0) {
      const std::string error =
          fmt::format("the town reported {} fault{}, the first: {}", mFaults, mFaults > 1 ? "s" : "", mFirstFault);
      state.SkipWithError(error.c_str());
    }
    state.counters["drawCalls"] = Director::get().getStats().drawCalls;
    state.counters["quads"] = Director::get().getStats().quads;
    // The update and the traversal with its batching, without the renderer's own time.
    const std::chrono::duration<double, std::milli> logic = mLogic;
    state.counters["logicMs"] = mFrames > 0 ? logic.count() / mFrames : 0;
  }

 private:
  using Clock = std::chrono::steady_clock;

  /// Passes the frame on, and keeps the time that the renderer took.
  class TimedRenderer final : public engine::Renderer {
   public:
    TimedRenderer& wrapping(engine::Renderer& inner) {
      mInner = &inner;
      return *this;
    }
    void beginFrame(engine::Size size, engine::Rect area) override {
      timed([&] { mInner->beginFrame(size, area); });
    }
    void drawPart(const engine::DrawList& part) override {
      timed([&] { mInner->drawPart(part); });
    }
    void dropParts() override {
      timed([&] { mInner->dropParts(); });
    }
    void endFrame() override {
      timed([&] { mInner->endFrame(); });
    }
    Clock::duration takeSpent() { return std::exchange(mSpent, {}); }

   private:
    void timed(const auto& call) {
      const auto start = Clock::now();
      call();
      mSpent += Clock::now() - start;
    }

    engine::Renderer* mInner = nullptr;
    Clock::duration mSpent{};
  };

  static void loadContent() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CryptUtils::loadKey(build / "data.key");
    IniFile::setEnciphered(true);
    FileUtils::setWritablePath(build / "crowd-benchmark");
    FileUtils::setResourceRoot(build / "content");
    FileUtils::setSearchPaths({});
    desktop::start();
    // The town's notices and the HUD show texts by number, as the client's start-up lets the layouts do.
    engine::LayoutReader::setTextSource([](int id) { return localText(id); });
    if (!Cfgable::loadAll().empty()) throw std::runtime_error("the tables cannot be read");
    PreloadResCfg::load(Cfgable::getFullFilePath("preloadResource.ini"));
    UIMgr::loadUIini();
    Random::pin(1);
  }

  static engine::Point placeInView() { return {Random::between(50, 1080), Random::between(50, 250)}; }

  void addCharacter(int index) {
    const int profession = index % kProfessions + 1;
    Role* role = Role::create(kFirstRoleId + index, RoleTpltCfg::getCfg(profession), 0, 0, true);
    role->setObjTpltID(profession);
    role->setName("Player " + std::to_string(index));
    role->setSpeed(Role::kBaseSpeed);
    placeInScene(*role, placeInView());
    showFighterName(*role);
    mCrowd.emplace_back(role);
  }

  void update() {
    for (Role* role : mCrowd) {
      if (role->getState() != ObjState::Walk) role->walkTo(placeInView(), 0, "run");
    }
    Director::get().update(kFrame);
  }

  void settle() {
    for (int frame = 0; frame < kSettlingFrames; ++frame) update();
  }

  engine::FaultHandler mPreviousFaultHandler;
  int mFaults = 0;
  std::string mFirstFault;
  int mCharacters;
  std::vector<engine::Handle<Role>> mCrowd;
  TimedRenderer mTimedRenderer;
  Clock::duration mLogic{};
  int mFrames = 0;
};

/// Update, traversal and batching. The budget is 2 ms for 100 characters, and the cost grows no faster than they do.
void crowdWithoutPixels(benchmark::State& state) {
  engine::NullRenderer renderer;
  CrowdedTown town(static_cast<int>(state.range(0)));
  if (!town.isCrowdInView()) return state.SkipWithError("the crowd is not in view after settling");
  for ([[maybe_unused]] auto frame : state) town.runFrame(renderer);
  town.report(state);
}
BENCHMARK(crowdWithoutPixels)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Iterations(kMeasuredFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The whole frame on the software rasteriser. The budget is the frame's 25 ms for 100 characters.
void crowdRasterised(benchmark::State& state) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  const auto window = engine::Window::open("crowd", kWindow, engine::Window::Mode::OffScreen);
  if (!window) return state.SkipWithError("there is no OpenGL ES 2");
  engine::GlRenderer& renderer = window->getRenderer();
  CrowdedTown town(static_cast<int>(state.range(0)));
  town.warmUp(renderer);
  // Waited for as each measured frame is. Left to the rasteriser, the warm-up's pixels would be painted together with
  // the first measured frame's, and the rasteriser, which keeps some 65 KB for each draw call until its frame is
  // painted, would hold both frames at once.
  renderer.readFrame({1, 1});
  if (!town.isCrowdInView()) return state.SkipWithError("the crowd is not in view after settling");
  for ([[maybe_unused]] auto frame : state) {
    town.runFrame(renderer);
    renderer.readFrame({1, 1});  // waits for the pixels
  }
  town.report(state);
}
BENCHMARK(crowdRasterised)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Iterations(kMeasuredFrames / 4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

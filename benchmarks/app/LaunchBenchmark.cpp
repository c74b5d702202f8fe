#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/AppDelegate.h"
#include "app/GameMgr.h"
#include "config/CryptUtils.h"
#include "config/IniFile.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Timers.h"
#include "platform/desktop/Desktop.h"
#include "practice_server/ClientSettings.h"
#include "practice_server/PracticeServer.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

/// The logo stays for half a second before the version check, and for one and a half after it.
constexpr std::chrono::seconds kLogoWaits{2};
constexpr int kGiveUpFrames = 400;

/// Ends when the login screen has found its server.
class ClientUntilLogin : public AppDelegate {
 public:
  bool onLaunch() override {
    mTimers.schedule("watch", 0, [this] {
      arrived = GameMgr::mIsConnent;
      if (arrived) engine::Director::get().end();
    });
    return AppDelegate::onLaunch();
  }

  bool arrived = false;

 private:
  engine::Timers mTimers;
};

/// A first start at the real frame rate, without drawing. The time is what the player waits besides the logo.
void launchToLogin(benchmark::State& state) {
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path scratch = build / "launch-benchmark";
  fs::remove_all(scratch);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CryptUtils::loadKey(build / "data.key");
  IniFile::setEnciphered(true);
  FileUtils::setWritablePath(scratch / "data");

  practice::PracticeServer server(scratch / "server.json");
  practice::writeClientSettings(build / "content", scratch / "settings", server.webPort());
  FileUtils::setResourceRoot(build / "content");
  FileUtils::setSearchPaths({scratch / "settings"});

  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    desktop::start();
    ClientUntilLogin client;
    client.run({.pixels = {1136, 640}, .headless = true, .frames = kGiveUpFrames});
    if (!client.arrived) state.SkipWithError("the login screen was not reached");
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start - kLogoWaits).count());
  }
}
BENCHMARK(launchToLogin)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

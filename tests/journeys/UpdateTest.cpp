// From the logo to the login screen: the version check and the update packages.

#include <minizip/zip.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include "app/ClientUtils.h"
#include "app/GameMgr.h"
#include "app/LoadingLayer.h"
#include "app/update/AutoUpdater.h"
#include "common/MultiLanguageAdapter.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Label.h"
#include "platform/desktop/Alert.h"
#include "practice_server/ClientSettings.h"
#include "practice_server/WebServices.h"
#include "support/Await.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using engine::FileUtils;
using practice::UpdatePackage;
using test::Journey;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Builds a real zip in a temporary folder and returns its bytes, so the folder can vanish with
// this call. The fields not named in the result keep their defaults, which lets a test spoil one
// of them later. An entry whose name ends in a slash and has no bytes, such as "more/", stands for
// a folder.
UpdatePackage package(int version, const Entries& entries) {
  const test::TempDir folder;
  const zipFile archive = zipOpen((folder.path() / "a.zip").c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, bytes] : entries) {
    zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED);
    zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(archive);
  }
  // Closing writes the archive's central directory, so the bytes must be read after this, not
  // before.
  zipClose(archive, nullptr);
  return {.version = version, .file = std::to_string(version) + ".zip", .bytes = folder.read("a.zip")};
}

// Replaces the whole list instead of adding to it. The lock is held across the assignment because
// the server shares this state with the test.
void offer(Journey& journey, std::vector<UpdatePackage> packages) {
  const auto held = journey.server().server().lock();
  journey.server().server().web().packages = std::move(packages);
}

// Empties the record as it reads it, so that a later call sees just the events reported since this
// one.
std::vector<int> takeUsageEvents(Journey& journey) {
  const auto held = journey.server().server().lock();
  return std::exchange(journey.server().server().web().usageEvents, {});
}

/// Every file in the data folder but the log and the settings, with its bytes.
std::map<std::string, std::string> dataFiles(const test::TempDir& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
    const std::string name = entry.path().lexically_relative(folder.path());
    // The choice goes by extension. Counting .zip as well as .txt means that a download left lying
    // in the data folder shows up as a difference when two of these maps are compared.
    if (entry.is_regular_file() && (name.ends_with(".txt") || name.ends_with(".zip"))) files[name] = folder.read(name);
  }
  return files;
}

TEST_F(Journey, UpdatePackagesInstallInOrderAndOverrideShippedFiles) {
  const std::string hints = practice::encipher("[RegisterUI]\nPassword1=Updated\n");
  // Version 7 is listed before 6 and both carry news.txt. The file can end as "seven" only if 6 is
  // installed first, whatever the order of the list.
  offer(*this, {package(7, {{"news.txt", "seven"}, {"expression.ini", hints}}),
                package(6, {{"news.txt", "six"}, {"more/", ""}, {"more/deep/six.txt", "6"}})});
  launch();
  stage().step();
  stage().savePng("logo.png");
  waitForText("Reading the tables");
  stage().step(3);
  stage().savePng("loading.png");
  waitForText("Version 1.0.0.07");
  EXPECT_EQ(FileUtils::read("news.txt"), "seven");
  EXPECT_EQ(FileUtils::read("more/deep/six.txt"), "6");
  EXPECT_EQ(UIMgr::getstringFromExpressionini("RegisterUI", "Password1"), "Updated");
  for (const std::string& path : {FileUtils::fullPath("news.txt"), std::string(dataFolder().path() / "zorq.log")}) {
    // The mask keeps the group's and others' bits; none of them may be set.
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << path << " is what servers sent, for the user alone";
  }
  // Exactly these four events, in any order. Taking them also clears the record.
  EXPECT_THAT(takeUsageEvents(*this), testing::UnorderedElementsAre(1100, 1200, 1300, 1400));

  // Only what is newer is fetched, and what was installed stays.
  offer(*this, {package(7, {{"news.txt", "fetched again"}}), package(8, {{"eight.txt", "8"}})});
  launchToLogin();
  EXPECT_TRUE(shows("Version 1.0.0.08"));
  EXPECT_EQ(FileUtils::read("news.txt"), "seven");

  // Another version of the client starts afresh.
  quit();
  // With an empty list nothing can be installed again, so a news.txt found after the launch could
  // only be a leftover.
  offer(*this, {});
  overrideValue("gameCommon.ini", "root", "clientVersion", "1.1.0");
  launchToLogin();
  EXPECT_FALSE(FileUtils::exists("news.txt"));
  EXPECT_EQ(AutoUpdater::getCurAutoUpdateIntVersion(), 0);
}

/// The platform's answer to the network's type, held back until the test gives it.
class HeldNetType {
 public:
  explicit HeldNetType(Journey& journey) {
    // The answer captures the shared state and not this object, so a thread still waiting in it
    // stays valid after the holder is gone.
    journey.answerJava([state = mState](const java::Call& call) -> std::optional<java::Value> {
      // No value means that this answer does not deal with the call; just the network's type is
      // held back.
      if (call.method != "getNetworkType") return std::nullopt;
      std::unique_lock lock(state->mutex);
      // The predicate covers a type given before the platform was asked, as well as spurious
      // wake-ups. Once a type is set, later calls return at once.
      state->given.wait(lock, [&] { return state->type.has_value(); });
      return *state->type;
    });
  }
  // A copy would share the state, and its destructor would release the waiting thread too early.
  HeldNetType(const HeldNetType&) = delete;
  HeldNetType& operator=(const HeldNetType&) = delete;
  /// The next launch asks again, and waits for the thread that asked before.
  ~HeldNetType() { give("wifi"); }

  void give(const std::string& type) {
    const std::lock_guard lock(mState->mutex);
    // The first answer stands. After give("mobile") the destructor's "wifi" changes nothing; where
    // no answer was given, it is what frees the thread.
    if (!mState->type) mState->type = type;
    mState->given.notify_all();
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable given;
    std::optional<std::string> type;
  };
  std::shared_ptr<State> mState = std::make_shared<State>();
};

TEST_F(Journey, UpdateAsksAboutALargeDownloadOnceTheNetworkHasSaidThatItCosts) {
  overrideValue("clientPreloads.ini", "root", "loadingSize", "1");  // every update is a large one
  const std::string downloading = localText(31007);
  const struct {
    const char* type;  ///< nullptr: the platform does not answer in time
    bool asks;
  } cases[] = {{"wifi", false}, {"mobile", true}, {nullptr, true}};
  int version = 0;
  for (const auto& network : cases) {
    SCOPED_TRACE(network.type ? network.type : "no answer");
    // Installed content carries over from round to round and only newer packages are fetched, so
    // each round needs a higher version: 1, 2, 3.
    ++version;
    // Must be in place before the launch, which is when the platform gets asked.
    HeldNetType held(*this);
    offer(*this, {package(version, {{"news.txt", std::to_string(version)}})});
    launch();
    waitForText(downloading);  // the list has come, and the update waits for the network's type
    EXPECT_EQ(desktop::Alert::front(), nullptr) << "asked before the network said what it costs";
    if (network.type) {
      held.give(network.type);
      // The answer comes on the thread that asked, in real time; the frames would run past the wait meanwhile.
      ASSERT_TRUE(test::eventually(ClientUtils::hasDeviceNetType));
    } else {
      // No answer is given in this round, so the update has to stop waiting by itself and treat
      // the network as one that costs.
      stage().run(6);  // of the game's time, for a platform that takes its time
    }
    if (network.asks) {
      EXPECT_THAT(answerAlert(), HasSubstr("you are not on Wi-Fi"));
    }
    waitForText(AutoUpdater::shortIntVersionToStringVersion(version));
    EXPECT_EQ(desktop::Alert::front(), nullptr);
    EXPECT_EQ(FileUtils::read("news.txt"), std::to_string(version));
  }
}

TEST_F(Journey, UpdateThatFailsLeavesTheInstalledContentAsItWas) {
  offer(*this, {package(1, {{"news.txt", "good"}, {"folder/kept.txt", "kept"}})});
  launchToLogin();
  const auto installed = dataFiles(dataFolder());
  ASSERT_EQ(installed.size(), 2u);

  const UpdatePackage sound = package(2, {{"news.txt", "bad"}});
  // Takes a fresh copy of the sound package for each case, so one fault never leaks into the next.
  const auto changed = [&](auto change) {
    UpdatePackage copy = sound;
    change(copy);
    return copy;
  };
  // Where the archive can be read, news.txt comes before the entry that fails, so unpacking
  // straight over the installed files would leave "bad" behind. The entry "folder" collides with
  // the directory that package 1 made for folder/kept.txt. The zeros unpack to 64 << 20 =
  // 67,108,864 bytes from a far smaller archive.
  const struct {
    const char* fault;
    UpdatePackage package;
    const char* message;
    int usageEvent;
  } cases[] = {
      {"wrong digest", changed([](UpdatePackage& p) { p.md5 = "0"; }), "arrived damaged", 1305},
      {"cut download", changed([](UpdatePackage& p) { p.isCut = true; }), "cannot be downloaded", 1304},
      {"more than the disk holds", changed([](UpdatePackage& p) { p.statedSize = 2'000'000'000; }),
       "cannot be downloaded", 1304},
      {"no archive", changed([](UpdatePackage& p) { p.bytes = "junk"; }), "cannot be unpacked", 1306},
      {"file escapes", changed([](UpdatePackage& p) { p.file = "../2.zip"; }), "packageURL error", 1301},
      {"entry escapes", package(2, {{"news.txt", "bad"}, {"../../out.txt", "x"}}), "cannot be unpacked", 1306},
      {"folder in the way", package(2, {{"news.txt", "bad"}, {"folder", "x"}}), "cannot be unpacked", 1306},
      {"zip bomb", package(2, {{"news.txt", "bad"}, {"zeros", std::string(64 << 20, '\0')}}), "cannot be unpacked",
       1306},
  };
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.fault);
    // Version 3 is sound but follows the broken 2. Installing it would skip a version and turn
    // news.txt into "too early", so the update must stop at the first failure.
    offer(*this, {broken.package, package(3, {{"news.txt", "too early"}})});
    launch();
    EXPECT_THAT(answerAlert(), HasSubstr(broken.message));
    EXPECT_TRUE(stage().director().isEnding());
    EXPECT_EQ(dataFiles(dataFolder()), installed);
    // The recorded version stays at 1, which also makes version 2 newer again for the next round.
    EXPECT_EQ(AutoUpdater::recordedUpdateVersion(), "1.0.0.01");
    // Other events are reported on the way to the failure, so this looks for the one that names
    // it.
    EXPECT_THAT(takeUsageEvents(*this), testing::Contains(broken.usageEvent));
  }
}

TEST_F(Journey, UpdateServiceThatIsDownStopsTheGameUnlessTheReserveAnswers) {
  overrideValue("gameCommon.ini", "root", "checkServerURL", "http://127.0.0.1:1/");
  launch();
  EXPECT_EQ(answerAlert(), localText(31052));
  EXPECT_TRUE(stage().director().isEnding());
  // The order counts here, and the events arrive even though the address for the check does not
  // answer.
  EXPECT_THAT(takeUsageEvents(*this), ElementsAre(1100, 1201));

  const std::string reserve = "http://127.0.0.1:" + std::to_string(server().server().webPort()) + "/update/";
  // The first address stays broken, so this launch gets past the check through the reserve alone.
  overrideValue("gameCommon.ini", "root", "bakCheckServerURL", reserve);
  launch();
  EXPECT_EQ(answerAlert(), "AutoUpdater can't get package list") << "the list has no reserve address";
  // Unlike the failed check above, this failure leaves the loading scene running.
  EXPECT_TRUE(GameMgr::isRunning(GameMgr::mLoadingScene));
}

TEST_F(Journey, LoadingOverlayCountsItsSteps) {
  // The player reads how far it has come; the steps' own names are for the log.
  const auto percent = [](int value) { return localText(10205, value); };
  launchToLogin();
  GameMgr::BeginLoading("first", LoadingType::SceneSwitch);
  GameMgr::BeginLoading("second", LoadingType::SceneSwitch, 4);
  EXPECT_TRUE(shows(percent(0)));
  GameMgr::LoadingProgressUp("create monster completed!");
  GameMgr::LoadingProgressUp("create monster completed!");
  // Steps are counted, not their names: the same name twice moves the bar twice. Two steps make 20
  // percent, so the whole is ten.
  EXPECT_TRUE(shows(percent(20)));
  EXPECT_FALSE(shows("completed")) << "no step's name";

  // A switch of three steps shares out the eight that are left.
  for (const int expected : {40, 70, 100}) {
    GameMgr::mLoadingLayer->stepOfSwitch("in", 3);
    // Two of ten steps are done and eight are left. A third of eight at a time gives 4.67, 7.33
    // and 10, and the fraction is dropped: 4, 7 and 10 steps, or 40, 70 and 100 percent.
    EXPECT_TRUE(shows(percent(expected))) << expected;
  }

  tapHandler("onMenuItemServerSelectionClicked");
  EXPECT_FALSE(shows("Choose a server")) << "the overlay swallows touches";
  // One call closes the overlay although BeginLoading was called twice.
  GameMgr::EndLoading();
  EXPECT_FALSE(shows(percent(100)));
}

class LoadingOverlayAtSize : public Journey, public testing::WithParamInterface<engine::Size> {};

// The dragon and the spark ride on the bar's moving end, bobbing and turning: wherever the bar has come, they keep off
// the hint, the percentage and each other.
TEST_P(LoadingOverlayAtSize, KeepsItsRunnersClearOfItsTexts) {
  setWindowSize(GetParam());
  launchToLogin();
  constexpr int kSteps = 20;
  GameMgr::BeginLoading("steps", LoadingType::SceneSwitch, kSteps);
  LoadingLayer& layer = *GameMgr::mLoadingLayer;
  // Runs from 5 to 95 percent and stops one step short of the full bar.
  for (int step = 1; step < kSteps; ++step) {
    GameMgr::LoadingProgressUp("a step");
    // Six looks, 0.1 seconds apart, catch the runners at different points of their bobbing and
    // turning.
    for (int frame = 0; frame < 6; ++frame) {
      stage().run(0.1f);
      std::vector<std::pair<std::string, engine::Rect>> shown;
      for (engine::Node* child : layer.getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        // An empty or hidden label covers nothing the player can see, so it cannot be in the way.
        if (label && label->isVisible() && !label->getString().empty()) {
          shown.emplace_back(label->getString(), label->getWorldBoundingBox());
        }
      }
      for (const int tag : {30000, 40000}) {
        engine::Node* runner = layer.getChildByTag(tag);
        if (runner && runner->isVisible())
          shown.emplace_back(tag == 30000 ? "the dragon" : "the spark", test::picturesBox(*runner));
      }
      for (std::size_t a = 0; a < shown.size(); ++a) {
        // Starting after a compares each pair once and nothing with itself. The labels are checked
        // against each other too.
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
          EXPECT_FALSE(shown[a].second.intersects(shown[b].second))
              << "at " << step * 100 / kSteps << "%: " << shown[a].first << " over " << shown[b].first;
        }
      }
    }
    if (step == kSteps / 2) stage().savePng("loading/overlay_" + test::sizeName(GetParam()) + ".png");
  }
  GameMgr::EndLoading();
}

// The two windows are equally high, but the second is 176 narrower, which leaves the texts and
// runners less room side by side.
INSTANTIATE_TEST_SUITE_P(Journey, LoadingOverlayAtSize,
                         testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}), test::namedBySize);

}  // namespace

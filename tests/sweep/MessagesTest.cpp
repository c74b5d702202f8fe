// Every message that the client has a handler for, filled with odd values and received at the login, in the town and
// in a fight. The messages are found in the registry, so a new handler is swept with no change here.
//
// ZORQ_SWEEP_SEED changes the random filling; ZORQ_SWEEP_ONLY limits a run to the messages whose name contains it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/CreateRoleUI.h"
#include "app/login/LoginUI.h"
#include "core/role/MainRole.h"
#include "platform/desktop/Alert.h"
#include "practice_server/features/Sync.h"
#include "support/Faults.h"
#include "support/game/Journey.h"
#include "sweep/Sweep.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace test {
namespace {

/// Where the messages are received: on the login screen, the choice of characters, the creation of one (for an account
/// without any), in the town, in a fight, and in a fight that the server leads.
enum class Place { Login, Selection, Creation, Town, Fight, SyncedFight };

const char* nameOf(Place place) {
  switch (place) {
    case Place::Login: return "AtLogin";
    case Place::Selection: return "AtSelection";
    case Place::Creation: return "AtCreation";
    case Place::Town: return "InTown";
    case Place::Fight: return "InFight";
    case Place::SyncedFight: return "InSyncedFight";
  }
  return "?";
}

constexpr int kWoods = 503001;
constexpr int kKeep = 505001;  ///< a synchronised team copy
constexpr int kFullEnergy = 100;
/// An account without characters.
constexpr const char* kNewcomer = "newcomer";
/// How often each message is drawn anew.
constexpr int kDrawnRounds = 3;
constexpr std::uint32_t kRoundSeeds = 7919;

bool isSettled() {
  return !GameMgr::mIsLoading && !Game::mIsSwitchingScene && !Tcp::hasPendingPackets() && !desktop::Alert::front();
}

template <typename Screen>
bool isUp() {
  const Screen* screen = Screen::current();
  return screen && screen->isRunning() && !isParked(*screen) && GameMgr::mIsConnent && !Game::current() && isSettled();
}

bool isAt(Place place) {
  switch (place) {
    case Place::Login: return isUp<LoginUI>();
    case Place::Selection: return isUp<ChooseCharacterUI>();
    case Place::Creation: return isUp<CreateRoleUI>();
    case Place::Town:
    case Place::Fight:
    case Place::SyncedFight: break;
  }
  if (!GameMgr::isRunning(GameMgr::mGameScene) || !Game::current() || !Game::mMainRole || !isSettled()) return false;
  if (place == Place::Town) return Game::mainRoleIsInTown();
  if (place == Place::SyncedFight)
    return Game::mMainRole->getSceneID() == kKeep && Game::getState() == GameState::Playing;
  return Game::getMainRoleSceneType() == SceneType::NormalCopy && FightingUI::current() &&
         Game::getState() == GameState::Playing;
}

class MessageSweep final : public Journey {
 public:
  MessageSweep(Place place, Filling filling) : mPlace(place), mFilling(filling) {}

  void TestBody() override {
    const std::uint32_t seed = environmentNumber("ZORQ_SWEEP_SEED", 1);
    const std::vector<int> keys = handledMessages(std::getenv("ZORQ_SWEEP_ONLY") ? std::getenv("ZORQ_SWEEP_ONLY") : "");
    ASSERT_FALSE(keys.empty()) << "no handler is registered";

    SweepCase sweepCase;
    Faults faults;  // odd values make handlers report missing rows and the like; that is what a player would get
    const int rounds = mFilling >= Filling::Random ? kDrawnRounds : 1;
    for (int round = 0; round < rounds; ++round) {
      for (const int key : keys) {
        const std::string what = fmt::format("{} filled {} (seed {}, round {}), received {}", messageName(key),
                                             nameOf(mFilling), seed, round, nameOf(mPlace));
        sweepCase.begin("going back before " + what);
        if (!isAt(mPlace)) goThere();
        sweepCase.begin(what);
        SCOPED_TRACE(what);
        const std::uint32_t caseSeed = (seed * kRoundSeeds + round) ^ static_cast<std::uint32_t>(key);
        std::optional<std::string> content = frameOf(key, mFilling, caseSeed);
        if (!content) continue;  // no server could send it
        try {
          Tcp::onRecvPacket(content->data(), static_cast<int>(content->size()));
          EXPECT_TRUE(Tcp::hasPendingPackets()) << "the client could not read the frame";
          settle();
        } catch (const testing::AssertionException&) {
          throw;
        } catch (const std::exception& error) {
          FAIL() << "a handler threw: " << error.what();
        } catch (const char* error) {
          FAIL() << "a handler threw: " << error;
        }
        faults.take();
        if (HasFatalFailure()) return;
      }
    }
  }

 private:
  /// Until the client has handled what it got. An alert pauses the game, so it is answered as a player would.
  void settle() {
    for (int alerts = 0; alerts < 10; ++alerts) {
      (void)stage().runUntil([] { return isSettled() || desktop::Alert::front(); }, 3);
      if (!desktop::Alert::front()) break;
      tapHandler("onAlertOk");
    }
    stage().step(4);
  }

  void goThere() {
    switch (mPlace) {
      case Place::Login: launchToLogin(); break;
      case Place::Selection:
        if (!hasCharacters()) addCharacter({});
        launchToLogin();
        logIn();
        break;
      case Place::Creation:
        if (!hasAccount(kNewcomer)) server().addAccount(kNewcomer, kPassword);
        launchToLogin();
        logIn(kNewcomer);
        break;
      case Place::Town: enterTown(); break;
      case Place::Fight: enterFight(); break;
      case Place::SyncedFight: enterSyncedFight(); break;
    }
  }

  bool hasAccount(const std::string& name) {
    const auto held = server().server().lock();
    return server().server().store().hasAccount(name);
  }

  bool hasCharacters() {
    const auto held = server().server().lock();
    const auto& characters = server().server().store().characters;
    return std::any_of(characters.begin(), characters.end(),
                       [](const auto& entry) { return entry.second.account == kAccount; });
  }

  /// The server takes the hero from the town into a synchronised copy of its own.
  void enterSyncedFight() {
    enterTown();
    server().withSession([&](practice::Session& session) {
      ASSERT_NE(practice::startSyncScene(server().server(), {&session}, kKeep), 0);
    });
    waitUntil([] { return isAt(Place::SyncedFight); }, "the synchronised fight");
    Game::mMainRole->setIsUnhurtState(true);
  }

  /// Through the town's portal into the woods, as a player who cannot be hurt.
  void enterFight() {
    {
      // Each entry costs energy, and the sweep may come back many times.
      const auto held = server().server().lock();
      for (auto& [id, character] : server().server().store().characters) character.energy = kFullEnergy;
    }
    enterTown();
    Game::mMainRole->walkTo({1832, 215}, 0, "run");
    waitForText("Whispering Woods");
    tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
    tapText("Enter");
    waitUntil([] { return isAt(Place::Fight); }, "the fight");
    Game::mMainRole->setIsUnhurtState(true);
  }

  Place mPlace;
  Filling mFilling;
};

/// Sweep.MessagesAtLogin/Empty and the like: one test for each place and filling, so that each stays short.
const bool registered = [] {
  for (const Place place :
       {Place::Login, Place::Selection, Place::Creation, Place::Town, Place::Fight, Place::SyncedFight}) {
    for (const Filling filling :
         {Filling::Empty, Filling::Negative, Filling::Huge, Filling::Random, Filling::Plausible}) {
      const std::string name = fmt::format("Messages{}/{}", nameOf(place), nameOf(filling));
      testing::RegisterTest("Sweep", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [=]() -> Journey* { return new MessageSweep(place, filling); });
    }
  }
  return true;
}();

}  // namespace
}  // namespace test

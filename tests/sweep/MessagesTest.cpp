// Every message that the client has a handler for, filled with odd values and received at the login, in the town and
// in a fight, and each feature's messages again while each of that feature's screens is open in the town, in bursts
// in the last drawn round, and after the screens have closed. The
// messages and the screens are found in the registries, so a new handler or screen is swept with no change here.
//
// ZORQ_SWEEP_SEED changes the random filling; ZORQ_SWEEP_ONLY limits a run to the messages whose name contains it.
//
// The cases of one process share a client (test::sharedClient), which goes on from the place where the case before
// left it. Where a message took the client away from the place, it goes back the short way if it can: into the fight
// from the town it stands in, without a new launch.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/CreateRoleUI.h"
#include "app/login/LoginUI.h"
#include "core/role/MainRole.h"
#include "hooks/Feature.h"
#include "platform/desktop/Alert.h"
#include "practice_server/features/Sync.h"
#include "protocol/ByteArray.h"
#include "support/Faults.h"
#include "support/game/Journey.h"
#include "sweep/Openers.h"
#include "sweep/Sweep.h"
#include "tcp/Framing.h"
#include "tcp/Registry.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"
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
constexpr engine::Point kPortal{1832, 215};
constexpr engine::Point kBeforeThePortal{1500, 215};
constexpr int kKeep = 505001;  ///< a synchronised team copy
constexpr int kFullEnergy = 100;
/// An account without characters.
constexpr const char* kNewcomer = "newcomer";
/// How often each message is drawn anew.
constexpr int kDrawnRounds = 3;
constexpr std::uint32_t kRoundSeeds = 7919;
/// The fights' sweeps go back into the fight most often, so each of their cases is split in this many: each part
/// receives its share of the messages, a run of them in the order of the others.
constexpr int kFightParts = 2;

/// How many copies of a frame a burst brings.
constexpr int kBurst = 3;

/// The client takes every frame that the server can send, and refuses whole one that is cut short. Whether the
/// client queued a message tells nothing then, as the server's own answers may come in meanwhile: its message must not
/// decode.
void expectRead(Filling filling, std::string content) {
  if (filling != Filling::Truncated) {
    EXPECT_TRUE(Tcp::hasPendingPackets()) << "the client could not read the frame";
    return;
  }
  ByteArray in(content.data(), static_cast<int>(content.size()));
  const auto [type, id] = readFrameHeader(in);
  const std::unique_ptr<INetPacket> message(create_recvpacket(type, id));
  EXPECT_ANY_THROW(message->decode(in)) << "a frame cut short decodes";
}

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

/// The feature folder of a source file, "pet" for ".../src/features/pet/PetHandlers.cpp"; empty outside the features.
std::string featureOf(std::string_view source) {
  constexpr std::string_view kFeatures = "features/";
  const std::size_t at = source.rfind(kFeatures);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = source.substr(at + kFeatures.size());
  const std::size_t slash = rest.find('/');
  return slash == std::string_view::npos ? std::string() : std::string(rest.substr(0, slash));
}

/// The screens of each feature that a player opens in a town, by the folder that declares them.
std::map<std::string, std::vector<const Screen*>> townScreensByFeature() {
  std::set<std::string> outside;
  for (const auto& [type, place] : Feature::screensOutsideTown()) outside.insert(classNameOf(*type));
  std::map<std::string, std::vector<const Screen*>> screens;
  for (const Screen* screen : Screen::all()) {
    const std::string feature = featureOf(screen->source);
    const bool opened = screen->mode != ScreenMode::Hud && screen->mode != ScreenMode::Panel;
    if (!feature.empty() && opened && !outside.contains(screen->name)) screens[feature].push_back(screen);
  }
  return screens;
}

/// The keys of the messages whose handlers `feature` registers.
std::vector<int> messagesOf(const std::string& feature, const std::vector<int>& keys) {
  std::vector<int> own;
  for (const int key : keys) {
    if (featureOf(handlerSource(key)) == feature) own.push_back(key);
  }
  return own;
}

/// Whether `screen` is open on the stage, and not parked away.
bool isShowing(const Screen& screen) {
  const engine::Node* slot = uiMgr().find(screen.name);
  return slot && slot->isRunning() && !isParked(*slot);
}

/// The client of the messages' sweeps, which the cases share.
class MessageSweep final : public Journey {
 public:
  void TestBody() override {}  // each case calls sweep()

  /// One case: the messages received at `place`. With `round`, only that one of the drawn rounds, and of those only
  /// the `part`th of `parts` runs of them, so that each case of the longer sweeps stays short.
  void sweep(Place place, Filling filling, std::optional<int> round = std::nullopt, int part = 0, int parts = 1) {
    mPlace = place;
    mFilling = filling;
    mOnlyRound = round;
    mPart = part;
    mParts = parts;
    mFeature.clear();
    run();
  }
  /// One case: the messages of one feature, received in a town with each of its screens open in turn.
  void sweep(std::string feature, Filling filling) {
    mPlace = Place::Town;
    mFilling = filling;
    mOnlyRound.reset();
    mPart = 0;
    mParts = 1;
    mFeature = std::move(feature);
    run();
  }

 private:
  void run() {
    const std::uint32_t seed = environmentNumber("ZORQ_SWEEP_SEED", 1);
    std::vector<int> keys = handledMessages(std::getenv("ZORQ_SWEEP_ONLY") ? std::getenv("ZORQ_SWEEP_ONLY") : "");
    ASSERT_FALSE(keys.empty()) << "no handler is registered";
    if (!mFeature.empty()) return sweepWithScreens(seed, messagesOf(mFeature, keys));

    SweepCase sweepCase;
    Faults faults;  // odd values make handlers report missing rows and the like; that is what a player would get
    const int rounds = mFilling >= Filling::Random ? kDrawnRounds : 1;
    const int first = mOnlyRound.value_or(0);
    const int end = mOnlyRound ? first + 1 : rounds;
    for (int round = first; round < end; ++round) {
      for (std::size_t index = 0; index < keys.size(); ++index) {
        if (static_cast<int>(index * mParts / keys.size()) != mPart) continue;
        const int key = keys[index];
        const std::string what = fmt::format("{} filled {} (seed {}, round {}), received {}", messageName(key),
                                             nameOf(mFilling), seed, round, nameOf(mPlace));
        sweepCase.begin("going back before " + what);
        if (!isAt(mPlace)) comeBack();
        sweepCase.begin(what);
        SCOPED_TRACE(what);
        const std::uint32_t caseSeed = (seed * kRoundSeeds + round) ^ static_cast<std::uint32_t>(key);
        std::optional<std::string> content = frameOf(key, mFilling, caseSeed);
        if (!content) continue;  // no server could send it
        try {
          const std::string frame = *content;
          Tcp::onRecvPacket(content->data(), static_cast<int>(content->size()));
          expectRead(mFilling, frame);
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

  void sweepWithScreens(std::uint32_t seed, const std::vector<int>& keys) {
    SweepCase sweepCase;
    Faults faults;
    const int rounds = mFilling >= Filling::Random ? kDrawnRounds : 1;
    const std::vector<const Screen*> screens = townScreensByFeature()[mFeature];
    for (const Screen* screen : screens) {
      for (int round = 0; round < rounds; ++round) {
        for (const int key : keys) {
          const std::string what = fmt::format("{} filled {} (seed {}, round {}), received with {} open",
                                               messageName(key), nameOf(mFilling), seed, round, screen->name);
          sweepCase.begin("opening " + screen->name + " before " + what);
          if (!isAt(mPlace)) goThere();
          if (!isShowing(*screen)) open(*screen);
          if (!isShowing(*screen)) break;  // it opens only with data that this place lacks
          sweepCase.begin(what);
          SCOPED_TRACE(what);
          // The last drawn round comes in bursts, as a server sends a message again before the first is handled.
          receive(key, (seed * kRoundSeeds + round) ^ static_cast<std::uint32_t>(key),
                  rounds > 1 && round == rounds - 1 ? kBurst : 1);
          faults.take();
          if (HasFatalFailure()) return;
        }
      }
      if (engine::Node* open = uiMgr().find(screen->name)) uiMgr().closeScreen(open);
      settle();
    }
    // And once more after they have closed, as the answers to what they asked come late.
    for (const int key : keys) {
      const std::string what = fmt::format("{} filled {} (seed {}), received after the screens closed",
                                           messageName(key), nameOf(mFilling), seed);
      sweepCase.begin("going back before " + what);
      if (!isAt(mPlace)) goThere();
      sweepCase.begin(what);
      SCOPED_TRACE(what);
      receive(key, seed * kRoundSeeds ^ static_cast<std::uint32_t>(key));
      faults.take();
      if (HasFatalFailure()) return;
    }
  }

  /// As a player meets it, with its data where a feature says how, else bare.
  void open(const Screen& screen) {
    if (const sweep::Opener opener = sweep::openerOf(screen.name)) {
      opener();
    } else {
      uiMgr().open(screen);
    }
    settle();
  }

  void receive(int key, std::uint32_t caseSeed, int copies = 1) {
    const std::optional<std::string> content = frameOf(key, mFilling, caseSeed);
    if (!content) return;  // no server could send it
    try {
      for (int copy = 0; copy < copies; ++copy) {
        std::string frame = *content;
        Tcp::onRecvPacket(frame.data(), static_cast<int>(frame.size()));
      }
      expectRead(mFilling, *content);
      settle();
    } catch (const testing::AssertionException&) {
      throw;
    } catch (const std::exception& error) {
      FAIL() << "a handler threw: " << error.what();
    } catch (const char* error) {
      FAIL() << "a handler threw: " << error;
    }
  }

  /// Until the client has handled what it got. An alert pauses the game, so it is answered as a player would.
  void settle() {
    for (int alerts = 0; alerts < 10; ++alerts) {
      (void)stage().runUntil([] { return isSettled() || desktop::Alert::front(); }, 3);
      if (!desktop::Alert::front()) break;
      tapHandler("onAlertOk");
    }
    stage().step(4);
  }

  /// Back to the place after a message took the client away. A scene that is loading, or answers on their way, may
  /// bring it back by themselves, or for a fight into the town, from which the way is short.
  void comeBack() {
    const bool fight = mPlace == Place::Fight || mPlace == Place::SyncedFight;
    if (mLaunched) (void)stage().runUntil([&] { return isAt(mPlace) || (fight && isAt(Place::Town)); }, 1);
    if (!isAt(mPlace)) goThere();
  }

  void goThere() {
    mLaunched = true;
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
    if (!isAt(Place::Town)) enterTown();
    server().withSession([&](practice::Session& session) {
      ASSERT_NE(practice::startSyncScene(server().server(), {&session}, kKeep), 0);
    });
    waitUntil([] { return isAt(Place::SyncedFight); }, "the synchronised fight");
    Game::mMainRole->setIsUnhurtState(true);
  }

  /// Through the town's portal into the woods, as a player who cannot be hurt: from the town that the client stands
  /// in, if that leads there, and else from a new launch.
  void enterFight() {
    {
      // Each entry costs energy, and the sweep may come back many times.
      const auto held = server().server().lock();
      for (auto& [id, character] : server().server().store().characters) character.energy = kFullEnergy;
    }
    if (isAt(Place::Town)) {
      Game::mMainRole->setFat(kFullEnergy);  // what a new login would be told; a message may have changed it
      if (walkIntoTheWoods(false)) return;
    }
    enterTown();
    walkIntoTheWoods(true);
  }

  /// From the town to the fight in the woods. When it does not get there, a wait fails the case if `mustArrive`, and
  /// else it returns false.
  bool walkIntoTheWoods(bool mustArrive) {
    const auto wait = [&](const std::function<bool()>& condition, const std::string& what) {
      if (!mustArrive) return stage().runUntil(condition, 20);
      waitUntil(condition, what);
      return true;
    };
    MainRole& hero = *Game::mMainRole;
    if (hero.getPosition().x > kBeforeThePortal.x) {  // the portal opens the chooser only to one who comes in
      hero.walkTo(kBeforeThePortal, 0, "run");
      if (!wait([&] { return hero.getPosition().x <= kBeforeThePortal.x + 1; }, "a few steps back")) return false;
    }
    hero.walkTo(kPortal, 0, "run");
    if (!mustArrive) {
      // A message may have turned the chooser to another chapter, which does not show the woods.
      const Screen& chooser = *Screen::named("LevelChooseDialog");
      if (!wait([&] { return isShowing(chooser); }, "the chooser of copies")) return false;
      stage().step();
      const engine::Node* woods = findByHandler(scene(), "onGoLevelItemTouchUpInsideClicked", kWoods);
      if (!woods || !isOnScreen(*woods) || !shows("Whispering Woods")) return false;
    }
    waitForText("Whispering Woods");
    tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
    if (!mustArrive && !findByText(scene(), "Enter")) return false;
    tapText("Enter");
    if (!wait([] { return isAt(Place::Fight); }, "the fight")) return false;
    Game::mMainRole->setIsUnhurtState(true);
    return true;
  }

  bool mLaunched = false;
  Place mPlace = Place::Town;
  Filling mFilling = Filling::Empty;
  std::optional<int> mOnlyRound;
  int mPart = 0;
  int mParts = 1;
  std::string mFeature;
};

MessageSweep& client() {
  return sharedClient<MessageSweep>("messages", [] { return std::make_unique<MessageSweep>(); });
}

/// Sweep.MessagesAtLogin/Empty and the like: one case for each place and filling, and for each drawn round of the
/// drawn fillings (Sweep.MessagesInFight/Random2), so that each stays short; in a fight, one for each part of those
/// (Sweep.MessagesInFight/Random2/2).
const bool registered = [] {
  for (const Place place :
       {Place::Login, Place::Selection, Place::Creation, Place::Town, Place::Fight, Place::SyncedFight}) {
    const int parts = place == Place::Fight || place == Place::SyncedFight ? kFightParts : 1;
    const auto add = [&](const std::string& name, Filling filling, std::optional<int> round) {
      for (int part = 0; part < parts; ++part) {
        registerSharingCase(
            name + (part > 0 ? '/' + std::to_string(part + 1) : ""),
            [=] { client().sweep(place, filling, round, part, parts); }, __FILE__, __LINE__);
      }
    };
    for (const Filling filling : {Filling::Empty, Filling::Negative, Filling::Huge}) {
      add(fmt::format("Messages{}/{}", nameOf(place), nameOf(filling)), filling, std::nullopt);
    }
    for (const Filling filling : {Filling::Random, Filling::Plausible, Filling::Extreme, Filling::Truncated}) {
      for (int round = 0; round < kDrawnRounds; ++round) {
        add(fmt::format("Messages{}/{}{}", nameOf(place), nameOf(filling), round + 1), filling, round);
      }
    }
  }
  // Sweep.MessagesWithScreensOfPet/Huge and the like, for each feature that has both screens and messages.
  const std::vector<int> keys = handledMessages();
  for (const auto& [feature, screens] : townScreensByFeature()) {
    if (messagesOf(feature, keys).empty()) continue;
    for (const Filling filling : {Filling::Empty, Filling::Negative, Filling::Huge, Filling::Random, Filling::Plausible,
                                  Filling::Extreme, Filling::Truncated}) {
      std::string title = feature;
      title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
      registerSharingCase(
          fmt::format("MessagesWithScreensOf{}/{}", title, nameOf(filling)),
          [feature = feature, filling] { client().sweep(feature, filling); }, __FILE__, __LINE__);
    }
  }
  return true;
}();

}  // namespace
}  // namespace test

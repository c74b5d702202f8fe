// A player who does anything at all: taps anywhere and on any button, drags, holds keys and the stick, types, waits,
// and loses the link now and then, against the real client and a practice server, which in some runs also sends odd
// messages unasked. The buttons are found on the screen, and the messages in the registry, so new screens and handlers
// are played with no change here.
//
// A failure prints its seed. ZORQ_MONKEY_SEED=n plays that seed in place of each test's own, and ZORQ_MONKEY_ACTIONS
// lengthens or shortens a run.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "common/Settings.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "sweep/Sweep.h"
#include "tcp/NetProxy.h"
#include "tcp/Tcp.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"

namespace test {
namespace {

/// The runs in CI: two of a player alone, and two where the server also sends odd messages.
constexpr struct {
  unsigned long seed;
  bool oddServer;
} kFixedRuns[] = {{1, false}, {2, false}, {3, true}, {4, true}};
constexpr unsigned long kActions = 1000;
/// Actions without a game after which the monkey is led back to the town: the login wants a password.
constexpr int kPatienceOutsideGame = 40;

constexpr std::array kKeys = {engine::kKeyUp,      engine::kKeyDown,    engine::kKeyLeft,    engine::kKeyRight,
                              engine::kKeyAction,  engine::kKeyButton1, engine::kKeyButton2, engine::kKeyButton3,
                              engine::kKeyButton4, engine::kKeySpecial};
constexpr const char* kTypedTexts[] = {"Robin", "", "12345678901234567890", "%s%n{}", "\xe5\x90\x8d\xe5\xad\x97",
                                       "-1",    " "};

/// The buttons that a finger could reach now, front layers first: what the touch dispatcher would give a tap.
std::vector<engine::Node*> buttonsOnScreen(Stage& stage) {
  std::vector<engine::Node*> buttons;
  const auto collect = [&](engine::Node& root) {
    for (engine::Node* node : allNodes(root)) {
      const auto* item = dynamic_cast<engine::MenuItem*>(node);
      const auto* control = dynamic_cast<engine::Control*>(node);
      if (((item && item->isEnabled()) || (control && control->isEnabled())) && isOnScreen(*node))
        buttons.push_back(node);
    }
  };
  collect(stage.director().getSystemNode());
  if (engine::Node* overlay = stage.director().getNotificationNode()) collect(*overlay);
  collect(stage.scene());
  return buttons;
}

class Monkey final : public Journey {
 public:
  /// With `oddServer`, the server sends odd messages now and then. The faults that they cause, such as rows that the
  /// tables lack, are what a player would get in the log, so they are printed and do not fail the run.
  Monkey(unsigned long seed, bool oddServer, std::string name)
      : mSeed(environmentNumber("ZORQ_MONKEY_SEED", seed)),
        mChance(mSeed),
        mName(std::move(name)),
        mMessages(oddServer ? handledMessages() : std::vector<int>{}) {
    if (oddServer) mFaults = std::make_unique<Faults>();
  }

  void TestBody() override {
    const unsigned long actions = environmentNumber("ZORQ_MONKEY_ACTIONS", kActions);
    const std::string replay = fmt::format("replay with ZORQ_MONKEY_SEED={} ctest -L sweep -R '{}$'", mSeed, mName);
    SCOPED_TRACE("monkey seed " + std::to_string(mSeed) + ", " + replay);
    std::printf("The monkey plays seed %lu; %s\n", mSeed, replay.c_str());
    SweepCase sweepCase;

    sweepCase.begin(fmt::format("monkey seed {}, entering the town", mSeed));
    enterTown();
    int outsideGame = 0;
    for (unsigned long action = 0; action < actions && !HasFatalFailure(); ++action) {
      outsideGame = Game::current() && Game::mMainRole ? 0 : outsideGame + 1;
      if (outsideGame > kPatienceOutsideGame) {
        sweepCase.begin(fmt::format("monkey seed {}, action {}: back to the town", mSeed, action));
        backToTown();
        outsideGame = 0;
      }
      const std::string what = act();
      sweepCase.begin(fmt::format("monkey seed {}, action {}: {}", mSeed, action, what));
      std::printf("%lu: %s\n", action, what.c_str());  // the trail that a failure shows
      perform();
      if (mFaults) {
        if (const std::string faults = mFaults->take(); !faults.empty()) std::printf("faults: %s", faults.c_str());
      }
      noteScreens();
    }
    std::printf("The monkey saw %zu screens:", mScreensSeen.size());
    for (const std::string& name : mScreensSeen) std::printf(" %s", name.c_str());
    std::printf("\n");
  }

 private:
  /// The monkey may have chosen a server that is closed, or marked its characters for deletion, which bars them from
  /// play until they are restored. Both are undone, so that the login takes the usual way.
  void backToTown() {
    Settings::saveLastServerInfo({});
    {
      const auto held = server().server().lock();
      for (auto& [id, character] : server().server().store().characters) {
        if (character.account == kAccount) character.deleteAt = 0;
      }
      server().server().store().save();
    }
    enterTown();
  }

  /// Chooses the next action, which perform() then carries out, and describes it.
  std::string act() {
    const int roll = draw(100);
    const engine::Size size = stage().director().getWinSize();
    const auto anywhere = [&] {
      return engine::Point(draw(static_cast<int>(size.width)), draw(static_cast<int>(size.height)));
    };
    if (roll < 30) {
      std::vector<engine::Node*> buttons = buttonsOnScreen(stage());
      if (!buttons.empty()) {
        engine::Node* button = buttons[draw(static_cast<int>(buttons.size()))];
        const engine::Point at = button->convertToWorld(button->getContentSize().center());
        mPerform = [this, at] { stage().tap(at); };
        return fmt::format("tap the button at {},{}", at.x, at.y);
      }
    }
    if (roll < 50) {
      const engine::Point at = anywhere();
      mPerform = [this, at] { stage().tap(at); };
      return fmt::format("tap {},{}", at.x, at.y);
    }
    if (roll < 60) {
      const engine::Point from = anywhere(), to = anywhere();
      const int steps = 1 + draw(12);
      mPerform = [this, from, to, steps] { stage().drag(from, to, steps); };
      return fmt::format("drag from {},{} to {},{}", from.x, from.y, to.x, to.y);
    }
    if (roll < 75) {
      const engine::Key key = kKeys[draw(kKeys.size())];
      const int frames = 1 + draw(40);
      mPerform = [this, key, frames] {
        stage().keyDown(key);
        stage().step(frames);
        stage().keyUp(key);
      };
      return fmt::format("hold key {} for {} frames", static_cast<int>(key), frames);
    }
    if (roll < 82) {
      const engine::Point tilt((draw(201) - 100) / 100.f, (draw(201) - 100) / 100.f);
      const int frames = 1 + draw(60);
      mPerform = [this, tilt, frames] {
        stage().moveStick(tilt);
        stage().step(frames);
        stage().moveStick({});
      };
      return fmt::format("tilt the stick {},{} for {} frames", tilt.x, tilt.y, frames);
    }
    if (roll < 87 && stage().director().getKeyboard().getFocus()) {
      const std::string text = kTypedTexts[draw(std::size(kTypedTexts))];
      const bool confirm = draw(2) == 0;
      mPerform = [this, text, confirm] {
        stage().type(text);
        if (confirm) stage().pressEditKey(engine::EditKey::Return);
        stage().step();
      };
      return fmt::format("type '{}'{}", text, confirm ? " and confirm" : "");
    }
    if (roll < 93 || (roll < 97 && mMessages.empty())) {
      const int frames = 1 + draw(120);
      mPerform = [this, frames] { stage().step(frames); };
      return fmt::format("wait {} frames", frames);
    }
    if (roll < 97) {
      const int key = mMessages[draw(mMessages.size())];
      const Filling filling = draw(2) == 0 ? Filling::Random : Filling::Plausible;
      const auto seed = static_cast<std::uint32_t>(mChance());
      mPerform = [this, key, filling, seed] {
        if (std::optional<std::string> content = frameOf(key, filling, seed))
          Tcp::onRecvPacket(content->data(), static_cast<int>(content->size()));
        stage().step(2);
      };
      return fmt::format("receive {} filled {} (seed {})", messageName(key), nameOf(filling), seed);
    }
    mPerform = [this] {
      if (Tcp::mNetProxy.isConnected()) server().withSession([](practice::Session& session) { session.disconnect(); });
      stage().step(2);
    };
    return "drop the link";
  }

  void perform() {
    try {
      mPerform();
    } catch (const testing::AssertionException&) {
      throw;
    } catch (const std::exception& error) {
      FAIL() << "the client threw: " << error.what();
    } catch (const char* error) {
      FAIL() << "the client threw: " << error;
    }
  }

  void noteScreens() {
    if (!Game::current()) return;
    for (const Screen* screen : Screen::all()) {
      if (uiMgr().isOpen(screen->name)) mScreensSeen.insert(screen->name);
    }
  }

  int draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(mChance); }
  int draw(std::size_t below) { return draw(static_cast<int>(below)); }

  unsigned long mSeed;
  std::mt19937 mChance;
  std::string mName;
  /// What the server may send unasked, at any moment.
  std::vector<int> mMessages;
  std::unique_ptr<Faults> mFaults;
  std::function<void()> mPerform;
  std::set<std::string> mScreensSeen;
};

/// Sweep.Monkey/Seed1, Sweep.Monkey/OddServerSeed3 and the like.
const bool registered = [] {
  for (const auto& [seed, oddServer] : kFixedRuns) {
    const std::string name = fmt::format("Monkey/{}Seed{}", oddServer ? "OddServer" : "", seed);
    testing::RegisterTest("Sweep", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [seed = seed, oddServer = oddServer, name]() -> testing::Test* {
                            return new Monkey(seed, oddServer, "Sweep." + name);
                          });
  }
  return true;
}();

}  // namespace
}  // namespace test

// Every message that the client has a handler for, filled with odd values and received at the login, in the town and
// in a fight. The messages are found in the registry, so a new handler is swept with no change here.
//
// ZORQ_SWEEP_SEED changes the random filling; ZORQ_SWEEP_ONLY limits a run to the messages whose name contains it.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "app/login/LoginUI.h"
#include "config/CryptUtils.h"
#include "core/role/MainRole.h"
#include "platform/desktop/Alert.h"
#include "protocol/FieldVisitor.h"
#include "protocol/Message.h"
#include "support/Faults.h"
#include "support/Folders.h"
#include "support/game/Journey.h"
#include "sweep/Sweep.h"
#include "tcp/Framing.h"
#include "tcp/Registry.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace test {
namespace {

enum class Filling { Empty, Negative, Huge, Random, Plausible };

const char* nameOf(Filling filling) {
  switch (filling) {
    case Filling::Empty: return "Empty";
    case Filling::Negative: return "Negative";
    case Filling::Huge: return "Huge";
    case Filling::Random: return "Random";
    case Filling::Plausible: return "Plausible";
  }
  return "?";
}

/// The values of the sample tables, from which a plausible message takes its numbers and texts: ids of rows, counts,
/// reward strings. They lead handlers past their checks for unknown ids.
struct TableValues {
  std::vector<std::int64_t> numbers;
  std::vector<std::string> texts;

  static const TableValues& get() {
    static const TableValues values = read();
    return values;
  }

 private:
  static TableValues read() {
    std::set<std::int64_t> numbers;
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(buildDir() / "content")) {
      if (entry.path().extension() != ".ini") continue;
      const std::vector<unsigned char> bytes = CryptUtils::decryptFile(entry.path().string());
      std::istringstream lines(std::string(bytes.begin(), bytes.end()));
      for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals == std::string::npos || line.starts_with(';')) continue;
        std::string value = line.substr(equals + 1);
        if (!value.empty() && value.back() == '\r') value.pop_back();
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error == std::errc() && end == value.data() + value.size()) {
          numbers.insert(number);
        } else if (value.size() < 200) {
          texts.insert(value);
        }
      }
    }
    return {{numbers.begin(), numbers.end()}, {texts.begin(), texts.end()}};
  }
};

/// Pieces of the texts that the server sends: numbers and the separators of lists, formats, and broken UTF-8.
constexpr const char* kTextPieces[] = {"0",        "1",          "-1",
                                       "7",        "2147483648", "99999999999999999999",
                                       ",",        ";",          ":",
                                       "|",        "_",          "#",
                                       "=",        "%s",         "%d%n",
                                       "{}",       " ",          "abc",
                                       "\xe4\xb8", "\xff\xfe",   "\xe5\x90\x8d",
                                       "\n",       "&",          "<b>",
                                       "1.5",      "1e9"};

/// Fills every field of a message. Empty leaves all at zero; Negative puts -1 everywhere and one element in each list;
/// Huge puts the largest numbers, long texts and long lists; Random draws each value and each length on its own, so
/// that lists which belong together disagree in length; Plausible is Random with the values of the sample tables.
class Filler final : public FieldVisitor {
 public:
  Filler(Filling filling, std::uint32_t seed, int hugeCount)
      : mFilling(filling), mChance(seed), mHugeCount(hugeCount) {}

  void field(const char*, int& value) override { value = number<int>(); }
  void field(const char*, std::int64_t& value) override { value = number<std::int64_t>(); }
  void field(const char*, float& value) override {
    switch (mFilling) {
      case Filling::Empty: value = 0; break;
      case Filling::Negative: value = -1; break;
      case Filling::Huge: value = std::numeric_limits<float>::max(); break;
      case Filling::Random:
      case Filling::Plausible: {
        constexpr float kOdd[] = {
            0, -1, 0.5f, 1e9f, -1e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
        value = chance(4) ? kOdd[draw(std::size(kOdd))] : std::uniform_real_distribution<float>(-2000, 2000)(mChance);
      }
    }
  }
  void field(const char*, std::string& value) override { value = text(); }
  void field(const char*, Blob& value) override {
    value.resize(count() * 4);
    for (auto& byte : value) byte = static_cast<std::uint8_t>(mFilling >= Filling::Random ? draw(256) : 0xff);
  }
  void field(const char*, std::vector<int>& values) override {
    values.resize(count());
    for (int& value : values) value = number<int>();
  }
  void field(const char*, std::vector<std::string>& values) override {
    values.resize(count());
    for (std::string& value : values) value = text();
  }
  void field(const char*, RecordList& list) override {
    list.resize(count());
    ++mDepth;
    for (std::size_t index = 0; index < list.size(); ++index) list.visit(index, *this);
    --mDepth;
  }

 private:
  std::size_t draw(std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(mChance); }
  bool chance(int oneIn) { return draw(oneIn) == 0; }

  /// The length of a list. Lists in lists stay short, so that a message still fits a frame.
  std::size_t count() {
    switch (mFilling) {
      case Filling::Empty: return 0;
      case Filling::Negative: return 1;
      case Filling::Huge: return mDepth == 0 ? mHugeCount : 3;
      case Filling::Random:
      case Filling::Plausible: return draw(mDepth == 0 ? 6 : 3);
    }
    return 0;
  }

  template <typename Number>
  Number number() {
    using Limits = std::numeric_limits<Number>;
    switch (mFilling) {
      case Filling::Empty: return 0;
      case Filling::Negative: return -1;
      case Filling::Huge: return Limits::max();
      case Filling::Plausible: {
        const auto& numbers = TableValues::get().numbers;
        if (numbers.empty() || chance(4)) return static_cast<Number>(draw(6));
        return static_cast<Number>(numbers[draw(numbers.size())]);
      }
      case Filling::Random: {
        switch (draw(8)) {
          case 0: return Limits::min();
          case 1: return Limits::max();
          case 2: return -static_cast<Number>(draw(1000));
          case 3: return static_cast<Number>(draw(1'000'000));
          default: return static_cast<Number>(draw(12));
        }
      }
    }
    return 0;
  }

  std::string text() {
    switch (mFilling) {
      case Filling::Empty: return {};
      case Filling::Negative: return "-1";
      case Filling::Huge: {
        std::string huge;
        while (huge.size() < static_cast<std::size_t>(mHugeCount) * 8) huge += "99999999999,-2147483649;";
        return huge;
      }
      case Filling::Plausible: {
        const auto& texts = TableValues::get().texts;
        if (texts.empty() || chance(4)) return std::to_string(number<int>());
        return texts[draw(texts.size())];
      }
      case Filling::Random: {
        std::string random;
        for (std::size_t piece = draw(8); piece > 0; --piece) random += kTextPieces[draw(std::size(kTextPieces))];
        return random;
      }
    }
    return {};
  }

  Filling mFilling;
  std::mt19937 mChance;
  int mHugeCount;
  int mDepth = 0;
};

/// A message as the server's frame brings it, or nothing when even the shortest huge filling does not fit one frame.
std::optional<std::string> frameOf(int key, Filling filling, std::uint32_t seed) {
  for (int hugeCount = 256; hugeCount > 0; hugeCount /= 4) {
    std::unique_ptr<INetPacket> message(create_recvpacket(key >> 16, key & 0xffff));
    if (auto* fields = dynamic_cast<Message*>(message.get())) {
      Filler filler(filling, seed, hugeCount);
      fields->visitFields(filler);
    }
    if (auto content = buildFrameContent(*message, kMaxServerFrameContent)) return content;
  }
  return std::nullopt;
}

std::string nameOf(int key) {
  const std::unique_ptr<INetPacket> message(create_recvpacket(key >> 16, key & 0xffff));
  return message ? message->PacketName() : fmt::format("{}/{}", key >> 16, key & 0xffff);
}

/// The messages with a handler, in the order of their keys.
std::vector<int> handledKeys() {
  const std::string only = std::getenv("ZORQ_SWEEP_ONLY") ? std::getenv("ZORQ_SWEEP_ONLY") : "";
  std::vector<int> keys;
  for (const auto& [key, handler] : get_Fun_HanderNetPacket()) {
    if (handler && get_Fun_CreateNetPacket().contains(key) && nameOf(key).find(only) != std::string::npos)
      keys.push_back(key);
  }
  return keys;
}

enum class Place { Login, Town, Fight };

const char* nameOf(Place place) {
  switch (place) {
    case Place::Login: return "AtLogin";
    case Place::Town: return "InTown";
    case Place::Fight: return "InFight";
  }
  return "?";
}

bool isSettled() {
  return !GameMgr::mIsLoading && !Game::mIsSwitchingScene && !Tcp::hasPendingPackets() && !desktop::Alert::front();
}

bool isAt(Place place) {
  if (place == Place::Login) {
    const LoginUI* screen = LoginUI::current();
    return screen && screen->isRunning() && !isParked(*screen) && GameMgr::mIsConnent && !Game::current() &&
           isSettled();
  }
  if (!GameMgr::isRunning(GameMgr::mGameScene) || !Game::current() || !Game::mMainRole || !isSettled()) return false;
  if (place == Place::Town) return Game::mainRoleIsInTown();
  return Game::getMainRoleSceneType() == SceneType::NormalCopy && FightingUI::current() &&
         Game::getState() == GameState::Playing;
}

constexpr int kWoods = 503001;
constexpr int kFullEnergy = 100;
/// How often each message is drawn anew.
constexpr int kDrawnRounds = 3;
constexpr std::uint32_t kRoundSeeds = 7919;

class MessageSweep final : public Journey {
 public:
  MessageSweep(Place place, Filling filling) : mPlace(place), mFilling(filling) {}

  void TestBody() override {
    const std::uint32_t seed = environmentNumber("ZORQ_SWEEP_SEED", 1);
    const std::vector<int> keys = handledKeys();
    ASSERT_FALSE(keys.empty()) << "no handler is registered";

    SweepCase sweepCase;
    Faults faults;  // odd values make handlers report missing rows and the like; that is what a player would get
    const int rounds = mFilling >= Filling::Random ? kDrawnRounds : 1;
    for (int round = 0; round < rounds; ++round) {
      for (const int key : keys) {
        const std::string what = fmt::format("{} filled {} (seed {}, round {}), received {}", nameOf(key),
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
      case Place::Town: enterTown(); break;
      case Place::Fight: enterFight(); break;
    }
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
  for (const Place place : {Place::Login, Place::Town, Place::Fight}) {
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

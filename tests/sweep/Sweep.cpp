#include "sweep/Sweep.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "config/CryptUtils.h"
#include "protocol/FieldVisitor.h"
#include "protocol/Message.h"
#include "support/Folders.h"
#include "support/Stage.h"
#include "support/game/Journey.h"
#include "tcp/Framing.h"
#include "tcp/Registry.h"

using DeathCallbackSetter = void (*)(void (*callback)());

namespace test {
namespace {

// Read by the death callback and the terminate handler, which take no arguments. A case is only changed between two
// frames on the main thread, and these read it when that thread has stopped or on the watchdog under the mutex.
SweepCase* sCurrent = nullptr;
std::terminate_handler sPreviousTerminate = nullptr;

void printCase() {
  if (sCurrent) std::fprintf(stderr, "\nThe sweep was in case: %s\n", sCurrent->what().c_str());
}

/// Assertions of the standard library and abort() end the process without the sanitizers.
void abortInCase(int signal) {
  printCase();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

[[noreturn]] void terminateInCase() {
  printCase();
  std::signal(SIGABRT, SIG_DFL);
  if (sPreviousTerminate) sPreviousTerminate();
  std::abort();
}

/// Each sanitizer's run-time calls its callback just before it ends the process. Where a run-time is a library of its
/// own, as UBSan's is beside ASan's, each keeps its own callback, so every loaded copy of the setter is called.
void setDeathCallbacks(void (*callback)()) {
  std::set<DeathCallbackSetter> setters;
  if (auto set = reinterpret_cast<DeathCallbackSetter>(dlsym(RTLD_DEFAULT, "__sanitizer_set_death_callback")))
    setters.insert(set);
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        void* library = *info->dlpi_name ? dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD) : nullptr;
        if (!library) return 0;
        if (auto set = reinterpret_cast<DeathCallbackSetter>(dlsym(library, "__sanitizer_set_death_callback")))
          static_cast<std::set<DeathCallbackSetter>*>(found)->insert(set);
        dlclose(library);
        return 0;
      },
      &setters);
  for (const DeathCallbackSetter set : setters) set(callback);
}

/// The values of the sample tables, from which a plausible message takes its numbers and texts.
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

/// Mixed into the seed of a truncated frame's cut, so that the cut does not follow the values drawn.
constexpr std::uint32_t kCutSeed = 0x5bd1e995;

/// Fills every field of a message, and of its records, as its Filling says.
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
      case Filling::Plausible:
      case Filling::Extreme:
      case Filling::Truncated: {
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
      case Filling::Plausible:
      case Filling::Extreme:
      case Filling::Truncated: return draw(mDepth == 0 ? 6 : 3);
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
      case Filling::Extreme: {
        const Number ends[] = {Limits::min(),
                               static_cast<Number>(Limits::min() + 1),
                               Limits::max(),
                               static_cast<Number>(Limits::max() - 1),
                               -1,
                               0,
                               1};
        return ends[draw(std::size(ends))];
      }
      case Filling::Random:
      case Filling::Truncated: {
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
      case Filling::Random:
      case Filling::Extreme:
      case Filling::Truncated: {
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

/// The shared client, and the cases that share it, by their full names.
struct Shared {
  std::string kind;
  std::unique_ptr<Journey> client;
  std::set<std::string, std::less<>> cases;
  bool lastFailed = false;
};

Shared& shared() {
  static Shared state;
  return state;
}

/// Ends the shared client before a test that does not share it and before the case after one that failed, and at the
/// end of a run. The client of a failed case is ended only then, so that what its end reports is not mixed with the
/// failure's own report.
class SharedClientKeeper final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    const std::string name = std::string(test.test_suite_name()) + '.' + test.name();
    if (std::exchange(shared().lastFailed, false) || !shared().cases.contains(name)) endSharedClient();
  }
  void OnTestEnd(const testing::TestInfo& test) override { shared().lastFailed = test.result()->Failed(); }
  void OnTestIterationEnd(const testing::UnitTest&, int) override { endSharedClient(); }
};

class SharingCase final : public testing::Test {
 public:
  explicit SharingCase(std::function<void()> body) : mBody(std::move(body)) {}
  void TestBody() override { mBody(); }

 private:
  std::function<void()> mBody;
};

}  // namespace

Journey* sharedClientOf(const std::string& kind) {
  return shared().client && shared().kind == kind ? shared().client.get() : nullptr;
}

Journey& shareClient(const std::string& kind, std::unique_ptr<Journey> client) {
  endSharedClient();
  shared().kind = kind;
  shared().client = std::move(client);
  return *shared().client;
}

void endSharedClient() {
  shared().client.reset();
  shared().kind.clear();
}

void registerSharingCase(const std::string& name, std::function<void()> body, const char* file, int line) {
  [[maybe_unused]] static const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SharedClientKeeper);
    return true;
  }();
  shared().cases.insert("Sweep." + name);
  testing::RegisterTest("Sweep", name.c_str(), nullptr, nullptr, file, line,
                        [body = std::move(body)]() -> testing::Test* { return new SharingCase(body); });
}

SweepCase::SweepCase(HangBounds bounds)
    : mBounds(bounds), mFramesAtBegin(Stage::framesBegun()), mBegun(std::chrono::steady_clock::now()) {
  sCurrent = this;
  sPreviousTerminate = std::set_terminate(terminateInCase);
  setDeathCallbacks(printCase);
  std::signal(SIGABRT, abortInCase);
  mWatchdog = std::thread([this] { watch(); });
}

SweepCase::~SweepCase() {
  {
    const std::lock_guard lock(mMutex);
    mEnding = true;
  }
  mWake.notify_one();
  mWatchdog.join();
  setDeathCallbacks(nullptr);
  std::signal(SIGABRT, SIG_DFL);
  std::set_terminate(sPreviousTerminate);
  sCurrent = nullptr;
}

void SweepCase::begin(std::string what) {
  const std::lock_guard lock(mMutex);
  mWhat = std::move(what);
  mFramesAtBegin = Stage::framesBegun();
  mBegun = std::chrono::steady_clock::now();
}

void SweepCase::watch() {
  using std::chrono::steady_clock;
  constexpr auto kLook = std::chrono::milliseconds(100);
  std::unique_lock lock(mMutex);
  std::uint64_t seen = Stage::framesBegun();
  steady_clock::time_point lastFrame = steady_clock::now();
  while (!mWake.wait_for(lock, kLook, [this] { return mEnding; })) {
    const std::uint64_t frames = Stage::framesBegun();
    const steady_clock::time_point now = steady_clock::now();
    if (frames != seen) {
      seen = frames;
      lastFrame = now;
    }
    const steady_clock::duration still = now - std::max(lastFrame, mBegun);
    if (frames - mFramesAtBegin > mBounds.frames) {
      std::fprintf(stderr, "\nThe sweep hangs: one step has run %llu frames, %.0f s of the game's time.",
                   static_cast<unsigned long long>(frames - mFramesAtBegin),
                   static_cast<double>(frames - mFramesAtBegin) * Stage::kFrame);
    } else if (still > mBounds.stalled) {
      std::fprintf(stderr, "\nThe sweep hangs: no frame has begun for %llds of the wall clock.",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(still).count()));
    } else {
      continue;
    }
    printCase();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
  }
}

const char* nameOf(Filling filling) {
  switch (filling) {
    case Filling::Empty: return "Empty";
    case Filling::Negative: return "Negative";
    case Filling::Huge: return "Huge";
    case Filling::Random: return "Random";
    case Filling::Plausible: return "Plausible";
    case Filling::Extreme: return "Extreme";
    case Filling::Truncated: return "Truncated";
  }
  return "?";
}

std::optional<std::string> frameOf(int key, Filling filling, std::uint32_t seed) {
  for (int hugeCount = 256; hugeCount > 0; hugeCount /= 4) {
    std::unique_ptr<INetPacket> message(create_recvpacket(key >> 16, key & 0xffff));
    if (auto* fields = dynamic_cast<Message*>(message.get())) {
      Filler filler(filling, seed, hugeCount);
      fields->visitFields(filler);
    }
    std::optional<std::string> content = buildFrameContent(*message, kMaxServerFrameContent);
    if (!content) continue;
    if (filling != Filling::Truncated) return content;
    // Cut inside the fields, past the header, which names the message.
    const std::size_t fields = content->size() - INetPacket::kHeaderSize;
    if (fields == 0) return std::nullopt;
    std::mt19937 chance(seed ^ kCutSeed);
    content->resize(INetPacket::kHeaderSize + std::uniform_int_distribution<std::size_t>(0, fields - 1)(chance));
    return content;
  }
  return std::nullopt;
}

std::string messageName(int key) {
  const std::unique_ptr<INetPacket> message(create_recvpacket(key >> 16, key & 0xffff));
  return message ? message->PacketName() : fmt::format("{}/{}", key >> 16, key & 0xffff);
}

std::vector<int> handledMessages(const std::string& only) {
  std::vector<int> keys;
  for (const auto& [key, handler] : get_Fun_HanderNetPacket()) {
    if (handler && get_Fun_CreateNetPacket().contains(key) && messageName(key).find(only) != std::string::npos)
      keys.push_back(key);
  }
  return keys;
}

unsigned long environmentNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 0);
  return *end == '\0' ? value : fallback;
}

}  // namespace test

#include "support/game/SecondClient.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/futex.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

#include "practice_server/Session.h"
#include "support/game/Journey.h"
#include "support/game/TestServer.h"
#include "tcp/NetProxy.h"
#include "tcp/Tcp.h"

extern char** environ;

namespace test {
using namespace std::chrono_literals;

/// The first process's server tells the second client only through this, so that neither ever reads the other's
/// memory but the file's. The server's two counts of a session are one word, read as the server held them together:
/// the frames handled of one look beside the frames sent of another would read as settled while the answer to the
/// last frame is still on its way.
///
/// A process that waits for the other sleeps on a word of its own, which the other bumps when it has changed what the
/// wait looks at; the kernel wakes the sleeper (a futex of the shared mapping), so neither looks again and again.
struct FrameStep::Shared {
  std::int64_t frames[2];       ///< the first client's frames, then the second's, counted as they begin
  std::int64_t settled[2];      ///< the frame before which each client has settled last
  std::int64_t session;         ///< the second client's session, as it tells it
  std::int64_t countedSession;  ///< whose counts follow, as the first process tells them; 0 while it has none
  std::int64_t counts;          ///< the frames handled, then the frames sent, in a word made by pack()
  std::int64_t answered;        ///< the ask at which the look that gave them began, told after them
  std::int32_t wakes[2];        ///< bumped for each client when what its waits look at may have changed
  std::int32_t asks;            ///< bumped when the first process should look at the server and tell again
};
static_assert(std::atomic_ref<std::int64_t>::is_always_lock_free, "the two processes share the counts");
static_assert(std::atomic_ref<std::int32_t>::is_always_lock_free, "the two processes share the wake-ups");

namespace {

template <typename Count>
std::atomic_ref<Count> shared(Count& count) {
  return std::atomic_ref<Count>(count);
}

/// Bumps `word` and wakes whoever sleeps on it, in either process.
void bump(std::int32_t& word) {
  shared(word).fetch_add(1);
  ::syscall(SYS_futex, &word, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

/// Sleeps until `word` is no longer `seen`, or for `most` at most: the other process may go without a word.
void awaitBump(std::int32_t& word, std::int32_t seen, std::chrono::milliseconds most) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(most);
  const timespec timeout{static_cast<time_t>(seconds.count()),
                         static_cast<long>(std::chrono::nanoseconds(most - seconds).count())};
  ::syscall(SYS_futex, &word, FUTEX_WAIT, seen, &timeout, nullptr, 0);
}

/// How long a sleep on a word lasts at most before the sleeper looks again by itself: the other may go without a word.
constexpr std::chrono::milliseconds kAskAlive(20);

/// Both counts of a session in one word, so that the other process meets them as they were read together.
std::int64_t pack(FrameStep::SessionCounts counts) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(counts.handled)) << 32U |
                                   static_cast<std::uint32_t>(counts.sent));
}

FrameStep::SessionCounts unpack(std::int64_t word) {
  const auto bits = static_cast<std::uint64_t>(word);
  return {static_cast<int>(static_cast<std::uint32_t>(bits >> 32U)),
          static_cast<int>(static_cast<std::uint32_t>(bits))};
}

/// The one of this process, if it has another client to keep step with. Set and cleared on the main thread, under
/// `steppingMutex`, which the threads that tell of progress hold to reach it.
FrameStep* stepping = nullptr;
std::mutex steppingMutex;

}  // namespace

FrameStep::FrameStep(const std::filesystem::path& file, int slot, std::function<bool()> isOtherAlive,
                     CountSession countSession)
    : mSlot(slot), mIsOtherAlive(std::move(isOtherAlive)), mCountSession(std::move(countSession)) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  void* mapped = descriptor >= 0 && ::ftruncate(descriptor, sizeof(Shared)) == 0
                     ? ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0)
                     : MAP_FAILED;
  if (descriptor >= 0) ::close(descriptor);
  if (mapped == MAP_FAILED) {
    ADD_FAILURE() << "cannot share the frames' counts in " << file;
    return;
  }
  mShared = static_cast<Shared*>(mapped);
  {
    const std::lock_guard held(steppingMutex);
    stepping = this;
  }
  if (mCountSession) mTeller = std::jthread([this](const std::stop_token& stop) { tellServerCounts(stop); });
}

FrameStep::~FrameStep() {
  {
    const std::lock_guard held(steppingMutex);
    if (stepping == this) stepping = nullptr;
  }
  mTeller.request_stop();
  if (mShared) bump(mShared->asks);
  if (mTeller.joinable()) mTeller.join();
  if (mShared) ::munmap(mShared, sizeof(Shared));
}

void FrameStep::tellProgress() {
  const std::lock_guard held(steppingMutex);
  if (!stepping || !stepping->mShared) return;
  // The first process's server has moved on: its teller looks again. The second's client has: its waits look again.
  bump(stepping->mCountSession ? stepping->mShared->asks : stepping->mShared->wakes[stepping->mSlot]);
}

bool FrameStep::beforeFrame() {
  if (!stepping || !stepping->mShared || stepping->mIsAlone) return false;
  shared(stepping->mShared->frames[stepping->mSlot]).fetch_add(1);
  return true;
}

bool FrameStep::meetTheOther() {
  if (!stepping || !stepping->mShared || stepping->mIsAlone) return false;
  Shared& counts = *stepping->mShared;
  const int own = stepping->mSlot;
  const std::int64_t frame = shared(counts.frames[own]).load();
  shared(counts.settled[own]).store(frame);
  bump(counts.wakes[1 - own]);
  // The other cannot pass this frame before this client has settled for it, so it is here or before.
  for (;;) {
    const std::int32_t seen = shared(counts.wakes[own]).load();
    if (shared(counts.settled[1 - own]).load() >= frame) return true;
    if (!stepping->mIsOtherAlive()) {
      stepping->mIsAlone = true;
      return false;
    }
    awaitBump(counts.wakes[own], seen, kAskAlive);
  }
}

void FrameStep::settleWithServer() {
  if (!stepping || !stepping->mShared || stepping->mIsAlone) return;
  Shared& counts = *stepping->mShared;
  std::int32_t& wakes = counts.wakes[stepping->mSlot];
  const NetProxy::Statistics& client = Tcp::mNetProxy.statistics();
  shared(counts.session).store(client.sessionId);
  // Counts told from a look at the server that began after now, at this ask: one told before may be older than what
  // the other client's frames, which this one has just met, had the server send.
  bump(counts.asks);
  const std::int32_t ask = shared(counts.asks).load();
  const auto isSettled = [&] {
    if (static_cast<std::int32_t>(static_cast<std::uint32_t>(shared(counts.answered).load()) -
                                  static_cast<std::uint32_t>(ask)) < 0) {
      return false;
    }
    if (!Tcp::mNetProxy.isConnected()) return !Tcp::mNetProxy.isReceiving();  // as in TestServer::settle
    if (receiveThreadWaitsForRoom()) return true;
    if (shared(counts.countedSession).load() != client.sessionId) return false;
    const SessionCounts server = unpack(shared(counts.counts).load());
    return server.handled == client.framesPosted && server.sent == client.framesReceived;
  };
  // No bound in real time, as in TestServer::settle; the first process's test ends this one if it waits in vain.
  const auto note = std::chrono::steady_clock::now() + 60s;
  bool noted = false;
  for (;;) {
    const std::int32_t seen = shared(wakes).load();
    if (isSettled()) return;
    if (!stepping->mIsOtherAlive()) {
      stepping->mIsAlone = true;
      return;
    }
    if (!noted && std::chrono::steady_clock::now() > note) {
      noted = true;
      std::fprintf(stderr, "the server has not answered this client in a minute; still waiting\n");
    }
    awaitBump(wakes, seen, kAskAlive);
  }
}

void FrameStep::tellServerCounts(const std::stop_token& stop) {
  Shared& counts = *mShared;
  // Looks at the server each time the second client asks or the server tells of progress, and only then: an ask or a
  // change during a look makes another look at once.
  while (!stop.stop_requested()) {
    const std::int32_t asked = shared(counts.asks).load();
    const int session = static_cast<int>(shared(counts.session).load());
    const std::optional<SessionCounts> read = session > 0 ? mCountSession(session) : std::nullopt;
    if (read) {
      // The counts before the session's id: a reader that sees this session's id then reads its counts.
      shared(counts.counts).store(pack(*read));
      shared(counts.countedSession).store(session);
    } else {
      shared(counts.countedSession).store(0);
    }
    shared(counts.answered).store(asked);
    bump(counts.wakes[1]);
    awaitBump(counts.asks, asked, kAskAlive);
  }
}

SecondClient::SecondClient(TestServer& server, const std::string& test,
                           const std::vector<std::pair<std::string, std::string>>& variables) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string alsoHidden = "--gtest_also_run_disabled_tests";
  std::string filter = "--gtest_filter=" + test;
  char* arguments[] = {const_cast<char*>(program.c_str()), alsoHidden.data(), filter.data(), nullptr};
  const std::filesystem::path counts = mTemporary.path() / "frames";
  const auto countSession = [&server](int sessionId) -> std::optional<FrameStep::SessionCounts> {
    const auto held = server.server().lock();
    for (const practice::Session* session : server.server().sessions()) {
      if (session->id() == sessionId && session->isOpen()) {
        return FrameStep::SessionCounts{session->framesHandled(), session->framesSent()};
      }
    }
    return std::nullopt;
  };
  mStep = std::make_unique<FrameStep>(
      counts, 0, [this] { return !hasEnded(); }, countSession);
  // The second name is put together in place: GCC 12 under ThreadSanitizer at -O1 takes the move of a temporary such
  // as `std::string(FrameStep::kVariable) + "="` for a copy past its short buffer (-Warray-bounds), which is not so.
  std::string frameStep = FrameStep::kVariable;
  frameStep.append("=").append(counts.string());
  std::vector<std::string> environment{"TMPDIR=" + mTemporary.path().string(), std::move(frameStep)};
  for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
  for (char** each = environ; *each; ++each) {
    const std::string_view variable(*each);
    // GoogleTest's own variables are the first process's run (its shard, repeats, report file): the second client
    // runs its one test once, and writes no report over the first's.
    const bool replaced = variable.starts_with("TMPDIR=") || variable.starts_with(FrameStep::kVariable) ||
                          variable.starts_with("GTEST_") ||
                          std::any_of(variables.begin(), variables.end(),
                                      [&](const auto& own) { return variable.starts_with(own.first + "="); });
    if (!replaced) environment.emplace_back(variable);
  }
  std::vector<char*> pointers;
  for (std::string& variable : environment) pointers.push_back(variable.data());
  pointers.push_back(nullptr);
  // Its output goes to a file, which a failed wait prints: a test run's log would hold it apart from the failure.
  posix_spawn_file_actions_t output;
  posix_spawn_file_actions_init(&output);
  posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, outputFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
  EXPECT_EQ(posix_spawn(&mPid, program.c_str(), &output, nullptr, arguments, pointers.data()), 0);
  posix_spawn_file_actions_destroy(&output);
}

std::string SecondClient::output() const {
  std::ifstream in(outputFile());
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  constexpr std::size_t kMost = 20000;  // its last words tell why it gave up; a long log is cut at the front
  if (text.size() > kMost) text = "[...]" + text.substr(text.size() - kMost);
  return text;
}

SecondClient::~SecondClient() {
  kill();
  if (testing::Test::HasFailure() && !mOutputShown) std::printf("The second client's output:\n%s\n", output().c_str());
}

bool SecondClient::hasEnded() {
  if (mPid <= 0) return true;
  if (waitpid(mPid, nullptr, WNOHANG) != mPid) return false;
  mPid = 0;
  return true;
}

void SecondClient::kill() {
  mStep.reset();
  if (mPid <= 0) return;
  ::kill(mPid, SIGKILL);
  waitpid(mPid, nullptr, 0);
  mPid = 0;
}

void SecondClient::waitUntil(Journey& journey, const std::function<bool()>& condition, const std::string& what,
                             float maxSeconds, const std::function<std::string()>& seen) {
  try {
    journey.waitUntil([&] { return hasEnded() || condition(); }, what, maxSeconds);
  } catch (const testing::AssertionException&) {
    mOutputShown = true;
    ADD_FAILURE() << (seen ? "At the last look: " + seen() + ".\n" : "") << "The second client's output:\n" << output();
    throw;
  }
  if (!hasEnded()) return;
  mOutputShown = true;
  ADD_FAILURE() << "The second client ended before " << what << ". Its output:\n" << output();
  // Ends the test, as a wait in vain does.
  throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, what.c_str()});
}

void Notes::write() const {
  std::ostringstream text;
  for (const auto& [key, value] : mLines) text << key << ' ' << value << '\n';
  const std::filesystem::path part = mFile.string() + ".part";
  std::ofstream(part) << text.str();
  std::filesystem::rename(part, mFile);
}

std::map<std::string, std::string> Notes::read() const {
  std::map<std::string, std::string> lines;
  std::ifstream in(mFile);
  std::string key;
  while (in >> key) {
    std::string value;
    std::getline(in, value);
    lines[key] = value.empty() ? value : value.substr(1);
  }
  return lines;
}

}  // namespace test

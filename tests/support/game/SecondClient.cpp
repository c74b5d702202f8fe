#include "support/game/SecondClient.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include "support/game/Journey.h"

extern char** environ;

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kCountsSize = 2 * sizeof(std::int64_t);
static_assert(std::atomic_ref<std::int64_t>::is_always_lock_free, "the two processes share the counts");

/// The one of this process, if it has another client to keep step with.
FrameStep* stepping = nullptr;

}  // namespace

FrameStep::FrameStep(const std::filesystem::path& file, int slot, std::function<bool()> isOtherAlive)
    : mSlot(slot), mIsOtherAlive(std::move(isOtherAlive)) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  void* counts = descriptor >= 0 && ::ftruncate(descriptor, kCountsSize) == 0
                     ? ::mmap(nullptr, kCountsSize, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0)
                     : MAP_FAILED;
  if (descriptor >= 0) ::close(descriptor);
  if (counts == MAP_FAILED) {
    ADD_FAILURE() << "cannot share the frames' counts in " << file;
    return;
  }
  mCounts = static_cast<std::int64_t*>(counts);
  stepping = this;
}

FrameStep::~FrameStep() {
  if (stepping == this) stepping = nullptr;
  if (mCounts) ::munmap(mCounts, kCountsSize);
}

bool FrameStep::beforeFrame() {
  if (!stepping || !stepping->mCounts || stepping->mIsAlone) return false;
  const std::atomic_ref<std::int64_t> mine(stepping->mCounts[stepping->mSlot]);
  const std::atomic_ref<std::int64_t> theirs(stepping->mCounts[1 - stepping->mSlot]);
  while (mine.load() - theirs.load() >= kFramesApart) {
    if (!stepping->mIsOtherAlive()) {
      stepping->mIsAlone = true;
      return false;
    }
    std::this_thread::sleep_for(100us);
  }
  mine.fetch_add(1);
  return true;
}

SecondClient::SecondClient(const std::string& test, const std::vector<std::pair<std::string, std::string>>& variables) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string alsoHidden = "--gtest_also_run_disabled_tests";
  std::string filter = "--gtest_filter=" + test;
  char* arguments[] = {const_cast<char*>(program.c_str()), alsoHidden.data(), filter.data(), nullptr};
  const std::filesystem::path counts = mTemporary.path() / "frames";
  mStep = std::make_unique<FrameStep>(counts, 0, [this] { return !hasEnded(); });
  // The second name is put together in place: GCC 12 under ThreadSanitizer at -O1 takes the move of a temporary such
  // as `std::string(FrameStep::kVariable) + "="` for a copy past its short buffer (-Warray-bounds), which is not so.
  std::string frameStep = FrameStep::kVariable;
  frameStep.append("=").append(counts.string());
  std::vector<std::string> environment{"TMPDIR=" + mTemporary.path().string(), std::move(frameStep)};
  for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
  for (char** each = environ; *each; ++each) {
    const std::string_view variable(*each);
    const bool replaced = variable.starts_with("TMPDIR=") || variable.starts_with(FrameStep::kVariable) ||
                          std::any_of(variables.begin(), variables.end(),
                                      [&](const auto& own) { return variable.starts_with(own.first + "="); });
    if (!replaced) environment.emplace_back(variable);
  }
  std::vector<char*> pointers;
  for (std::string& variable : environment) pointers.push_back(variable.data());
  pointers.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&mPid, program.c_str(), nullptr, nullptr, arguments, pointers.data()), 0);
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
                             float maxSeconds) {
  journey.waitUntil([&] { return hasEnded() || condition(); }, what, maxSeconds);
  if (!hasEnded()) return;
  ADD_FAILURE() << "The second client ended before " << what << '.';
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

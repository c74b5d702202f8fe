#include "sweep/Sweep.h"

#include <dlfcn.h>
#include <link.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>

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

}  // namespace

SweepCase::SweepCase(std::chrono::seconds limit) : mLimit(limit), mStarted(std::chrono::steady_clock::now()) {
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
  mStarted = std::chrono::steady_clock::now();
}

void SweepCase::watch() {
  std::unique_lock lock(mMutex);
  while (!mEnding) {
    if (mWake.wait_until(lock, mStarted + mLimit, [this] { return mEnding; })) return;
    if (std::chrono::steady_clock::now() < mStarted + mLimit) continue;  // a new case began meanwhile
    std::fprintf(stderr, "\nThe sweep hangs: one case has run for %llds.", static_cast<long long>(mLimit.count()));
    printCase();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
  }
}

unsigned long environmentNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 0);
  return *end == '\0' ? value : fallback;
}

}  // namespace test

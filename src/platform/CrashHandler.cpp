// Until the report is on disk, the handler allocates nothing and takes no lock: the crash may have come from either.

#include "platform/CrashHandler.h"

#include <atomic>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <string_view>

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/JavaHelpers.h"

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
constexpr int kMaxFrames = 64;
constexpr unsigned kPatienceSeconds = 5;
constexpr std::size_t kStackSize = std::size_t{256} * 1024;
constexpr int kHex = 16;

/// A text of bounded length on the stack; what does not fit is dropped.
class FixedText {
 public:
  FixedText& add(std::string_view text) {
    mLength += text.copy(mText + mLength, kCapacity - mLength);
    return *this;
  }

  FixedText& add(std::uintmax_t number, int base = 10) {
    char digits[sizeof(number) * CHAR_BIT];
    return add({digits, std::to_chars(std::begin(digits), std::end(digits), number, base).ptr});
  }

  const char* text() const { return mText; }
  bool writeTo(int file) const { return write(file, mText, mLength) == static_cast<ssize_t>(mLength); }

 private:
  static constexpr std::size_t kCapacity = PATH_MAX;

  char mText[kCapacity + 1] = {};
  std::size_t mLength = 0;
};

/// A desktop Java VM provokes faults as part of its normal work, and offers this function to tell them apart.
using VmSignalHandler = int (*)(int signal, siginfo_t* info, void* context, int abortIfUnknown);

FixedText reportDirectory;
CrashHandler::Callback reportCallback = nullptr;
VmSignalHandler vmHandler = nullptr;
struct sigaction formerActions[std::size(kFatalSignals)];
std::atomic_flag reporting;

bool writeReport(const char* path, int signal, const siginfo_t& info) {
  mkdir(reportDirectory.text(), S_IRWXU);
  const int file = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;

  FixedText heading;
  heading.add("signal ").add(signal).add(" at 0x").add(reinterpret_cast<std::uintptr_t>(info.si_addr), kHex);
  const bool written = heading.add("\nbacktrace:\n").writeTo(file);
  void* frames[kMaxFrames];
  backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
  return close(file) == 0 && written;
}

void onFatalSignal(int signal, siginfo_t* info, void* context) {
  if (vmHandler && vmHandler(signal, info, context, 0) != 0) return;

  // From here on a second crash, in this thread or another, ends the process as it would without us.
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &formerActions[i], nullptr);
  if (!reporting.test_and_set()) {
    alarm(kPatienceSeconds);
    FixedText path = reportDirectory;
    path.add("/crash-").add(time(nullptr)).add("-").add(getpid()).add(".txt");
    reportCallback(path.text(), writeReport(path.text(), signal, *info));
    alarm(0);
  }
  raise(signal);  // delivered when this handler returns
}

/// Gives the calling thread a stack for the handler, since its own may be what ran out.
void addSignalStack() {
  static char stack[kStackSize];
  stack_t current{};
  if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
  const stack_t own{.ss_sp = stack, .ss_flags = 0, .ss_size = sizeof(stack)};
  sigaltstack(&own, nullptr);
}

}  // namespace

void CrashHandler::install(const std::string& directory, Callback callback) {
  const bool installed = reportCallback != nullptr;
  reportDirectory = FixedText().add(directory);
  reportCallback = callback;
  if (installed) return;

  void* frame = nullptr;
  backtrace(&frame, 1);  // the first call loads the unwinder, which allocates
  vmHandler = reinterpret_cast<VmSignalHandler>(dlsym(RTLD_DEFAULT, "JVM_handle_linux_signal"));
  addSignalStack();

  struct sigaction action = {};
  action.sa_sigaction = onFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &action, &formerActions[i]);
}

void CrashHandler::installForApp(const std::string& directory) {
  if (!dlsym(RTLD_DEFAULT, "__asan_init")) install(directory, dumpCallback);
}

bool dumpCallback(const char* path, bool written) {
  if (written) Gxeng2dxDownload::sendExceptionLogFile(path);
  return written;
}

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Diagnostics.h"

// The sanitizers' run-time libraries ask for these. Under load, the leak checker's tracer at exit died of a
// segmentation fault ("Tracer caught signal 11") right after reading a block of the main thread's dynamic
// thread-local storage, noted through __tls_get_addr, whose bounds were nonsense. Such blocks are heap blocks that the
// thread's own table reaches, so the checker does not need those notes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const char* __tsan_default_options() { return "halt_on_error=1"; }
// SDL is not built with the sanitizer, so its own locks are unseen by it: pictures decoded on threads of their own
// share SDL's pixel formats, which SDL allocates, counts and frees under its spin lock, and the sanitizer saw a
// format made on one thread freed on another as unordered.
// Mesa's software renderer, not built with it either, has its threads meet at a barrier that one of them destroys as
// soon as all have passed: the sanitizer reads the barrier once more after a wait returns, and took that for a race
// with the destruction (seen in a screenshot of the first hours, which it ended).
extern "C" const char* __tsan_default_suppressions() { return "race:libSDL2-2.0.so.0\nrace:swrast_dri.so\n"; }

namespace {

/// Whether this process is the child that a death test started: it runs main again, and leaves by the statement's
/// exit or crash, before any destructor of main's could tidy up.
bool isDeathTestChild(int argc, char** argv) {
  for (int arg = 1; arg < argc; ++arg) {
    if (std::strncmp(argv[arg], "--gtest_internal_run_death_test", 31) == 0) return true;
  }
  return false;
}

namespace fs = std::filesystem;

/// The folders of this process, which it is given in place of the user's: the data folder (XDG_DATA_HOME), the
/// temporary folder (TMPDIR) and the home (HOME), in a folder of its own in the temporary folder that it was started
/// with. A child of a death test runs in its parent's, whose environment it inherits.
fs::path processFolder;

void makeProcessFolders() {
  std::string pattern = fs::temp_directory_path() / "zorq-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  processFolder = pattern;
  for (const char* folder : {"data", "tmp", "home"}) fs::create_directories(processFolder / folder);
  setenv("XDG_DATA_HOME", (processFolder / "data").c_str(), 1);
  setenv("TMPDIR", (processFolder / "tmp").c_str(), 1);
  setenv("HOME", (processFolder / "home").c_str(), 1);
}

/// Fails the run when anything is left in the temporary folder or the home, and removes the process's folders. It
/// runs after the statics that the tests made are gone (a fixture or a table may keep a folder in one), as it is
/// registered before any of them is made.
void checkNothingIsLeft() {
  std::string left;
  for (const char* folder : {"tmp", "home"}) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(processFolder / folder, ignored)) {
      left += "  " + (processFolder / folder).string() + ": " + entry.path().filename().string() + "\n";
    }
  }
  std::error_code ignored;
  fs::remove_all(processFolder, ignored);
  if (left.empty()) return;
  std::cerr << "The tests left these behind, which they should have removed:\n" << left << std::flush;
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // The software rasteriser draws the tests' pictures on the test's own thread. With its worker threads, whose locks
  // are Mesa's own and unseen by ThreadSanitizer, the sanitizer reported races between those threads and the test's.
  setenv("LP_NUM_THREADS", "0", 0);
  // Sound goes nowhere. Otherwise SDL asks for the sound server, whose client leaves a folder of its own in the
  // temporary folder and its settings in the home, server or not.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Whatever reaches the data folder, the temporary folder or the home finds a folder of this process's, not the
  // user's own, and what a test leaves in the last two fails it.
  if (!isDeathTestChild(argc, argv)) {
    makeProcessFolders();
    std::atexit(checkNothingIsLeft);
  }
  testing::InitGoogleMock(&argc, argv);
  engine::setFaultHandler([](const std::string& message) { ADD_FAILURE() << message; });
  return RUN_ALL_TESTS();
}

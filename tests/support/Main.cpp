#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Diagnostics.h"
#include "support/Folders.h"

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
extern "C" const char* __tsan_default_suppressions() { return "race:libSDL2-2.0.so.0\n"; }

int main(int argc, char** argv) {
  // The software rasteriser draws the tests' pictures on the test's own thread. With its worker threads, whose locks
  // are Mesa's own and unseen by ThreadSanitizer, the sanitizer reported races between those threads and the test's.
  setenv("LP_NUM_THREADS", "0", 0);
  // Whatever reaches the data folder before a test names one finds a folder of this run's, not the user's own.
  const test::TempDir dataHome;
  setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
  testing::InitGoogleMock(&argc, argv);
  engine::setFaultHandler([](const std::string& message) { ADD_FAILURE() << message; });
  return RUN_ALL_TESTS();
}

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Diagnostics.h"

// The sanitizers' run-time libraries ask for these.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const char* __tsan_default_options() { return "halt_on_error=1"; }

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  engine::setFaultHandler([](const std::string& message) { ADD_FAILURE() << message; });
  return RUN_ALL_TESTS();
}

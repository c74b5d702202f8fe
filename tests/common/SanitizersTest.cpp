// The test builds run under sanitizers, optimised as the sanitizers are meant to run; an optimiser that folds or drops
// a faulty access hides it from them. These make sure that each sanitizer of the build still stops a plain fault.

#include <climits>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

namespace {

constexpr const char* kSanitizers = ZORQ_SANITIZERS;

bool builtWith(std::string_view sanitizer) {
  return std::string_view(kSanitizers).find(sanitizer) != std::string_view::npos;
}

/// What the optimiser cannot know, so that it can neither fold nor drop what is done with it.
template <typename T>
T unknown(T value) {
  volatile T held = value;
  return held;
}

int readOnePastTheEnd(int size) {
  // Through a pointer whose block is unknown here, so that UBSan's check of an object's size does not stop it first.
  int* values = unknown(new int[static_cast<unsigned>(size)]());
  const int value = values[unknown(size)];
  delete[] values;
  return value;
}

int add(int one, int other) { return one + other; }

void raceOnACounter() {
  volatile int counter = 0;
  const auto bump = [&counter] {
    for (int i = 0; i < 1000; ++i) counter = counter + 1;
  };
  std::thread one(bump);
  std::thread other(bump);
  one.join();
  other.join();
}

volatile int sink = 0;

class Sanitizers : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Sanitizers, AddressSanitizerStopsAReadPastAHeapBlock) {
  if (!builtWith("address")) GTEST_SKIP() << "built without AddressSanitizer";
  EXPECT_DEATH(sink = readOnePastTheEnd(4), "heap-buffer-overflow");
}

TEST_F(Sanitizers, UndefinedBehaviourSanitizerStopsASignedOverflow) {
  if (!builtWith("undefined")) GTEST_SKIP() << "built without UBSan";
  EXPECT_DEATH(sink = add(unknown(INT_MAX), 2), "signed integer overflow");
}

TEST_F(Sanitizers, ThreadSanitizerStopsARace) {
  if (!builtWith("thread")) GTEST_SKIP() << "built without ThreadSanitizer";
  EXPECT_DEATH(raceOnACounter(), "data race");
}

}  // namespace

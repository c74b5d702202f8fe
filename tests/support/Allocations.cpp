#include "support/Allocations.h"

#include <cassert>

// The sanitizers' run-time calls these hooks on each allocation and release of any thread. Weak: absent without one.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*)) __attribute__((weak));

namespace test {

void countAllocation(std::size_t size);

namespace {

thread_local Allocations* tCounting = nullptr;

void onAllocation(const volatile void*, std::size_t size) { countAllocation(size); }
void onRelease(const volatile void*) {}

/// A run-time keeps a few hooks and never removes them, so they are installed once a process.
bool install() {
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease);
  return installed;
}

}  // namespace

void countAllocation(std::size_t size) {
  if (Allocations* counting = tCounting) {
    counting->mBytes += size;
    ++counting->mBlocks;
  }
}

bool Allocations::counts() { return install(); }

Allocations::Allocations() {
  assert(!tCounting);
  install();
  tCounting = this;
}

Allocations::~Allocations() { tCounting = nullptr; }

}  // namespace test

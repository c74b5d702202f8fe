#pragma once

#include <cstddef>

namespace test {

/// Counts what the calling thread allocates from the heap while it lives: a measure of the work of a handler, to
/// compare the cost of two sizes of a list, never a figure of speed. It counts through the sanitizers' hooks, so it
/// counts only in a build with AddressSanitizer or ThreadSanitizer; `counts()` says whether it does. One at a time on a
/// thread.
class Allocations {
 public:
  Allocations();
  ~Allocations();
  Allocations(const Allocations&) = delete;
  Allocations& operator=(const Allocations&) = delete;

  static bool counts();
  /// The bytes and blocks allocated so far, those already freed included.
  std::size_t bytes() const { return mBytes; }
  std::size_t blocks() const { return mBlocks; }

 private:
  friend void countAllocation(std::size_t size);
  std::size_t mBytes = 0;
  std::size_t mBlocks = 0;
};

}  // namespace test

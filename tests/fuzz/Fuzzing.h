#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the fuzzers share. Each is one libFuzzer executable: it defines LLVMFuzzerTestOneInput, and most call
// quietReports() from LLVMFuzzerInitialize.

namespace fuzz {

/// Drops reported faults and log lines: broken input is what a fuzzer feeds, and printing each report would slow it
/// down more than the code under test does. Crashes and sanitizer reports still reach the standard error stream.
void quietReports();

/// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A folder of the process's own below the system's temporary folder, removed with what it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return mPath; }

  /// Writes a file, at a path relative to the folder or absolute, and returns its full path.
  std::string write(std::string_view name, std::string_view bytes) const;

  /// Removes everything that the folder holds, and keeps the folder.
  void empty() const;

 private:
  std::filesystem::path mPath;
};

}  // namespace fuzz

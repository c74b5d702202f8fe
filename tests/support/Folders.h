#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A folder private to one test, removed with all that it holds.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return mPath; }

  /// Writes a file, making folders as needed, and returns its full path.
  std::string write(std::string_view name, std::string_view bytes) const;

  /// A file's bytes; empty when it is missing.
  std::string read(std::string_view name) const;

 private:
  std::filesystem::path mPath;
};

/// The build folder of the running test. It holds bin/, the built content/ and its data.key.
std::filesystem::path buildDir();

}  // namespace test

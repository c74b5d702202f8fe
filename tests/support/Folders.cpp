/*
 * Gives tests a temporary folder of their own, and finds the build folder from the running
 * program's path.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = fs::temp_directory_path() / "zorq-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  mPath = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(mPath, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
  const fs::path file = mPath / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string TempDir::read(std::string_view name) const {
  std::ifstream file(mPath / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Drops the program's name, then its folder: /b/bin/tests gives /b.
fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

}  // namespace test

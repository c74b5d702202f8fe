/*
 * Silences fault and log output for a fuzzer and gives it a folder on disk that lasts as long as
 * its ScratchFolder object.
 */
#include "Fuzzing.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "common/Log.h"
#include "engine/base/Diagnostics.h"

namespace fs = std::filesystem;

namespace fuzz {

void quietReports() {
  engine::setFaultHandler([](const std::string&) {});
  engine::setFaultLog({});
  log_init(log_level_type::Off);
}

ScratchFolder::ScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "zorq-fuzz-XXXXXX";
  // mkdtemp makes the folder and replaces the X's in place, so pattern holds the real name once
  // this call succeeds.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  mPath = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, remove_all reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(mPath, ignored);
}

std::string ScratchFolder::write(std::string_view name, std::string_view bytes) const {
  const fs::path path = mPath / name;
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void ScratchFolder::empty() const {
  for (const fs::directory_entry& entry : fs::directory_iterator(mPath)) fs::remove_all(entry.path());
}

}  // namespace fuzz

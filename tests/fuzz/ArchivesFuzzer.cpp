// An update archive, as the updater unpacks it: both ways of unpacking, in a folder of this process's own. Whatever
// the entries' names say, nothing may appear beside the folder that they are unpacked into.

#include <cstdlib>
#include <filesystem>

#include "Fuzzing.h"
#include "common/Czip.h"

namespace fs = std::filesystem;

namespace {

/// As an update would allow an archive of a few kilobytes: a bomb stops there.
constexpr std::uintmax_t kMaxUnpackedBytes = 16 * 1024 * 1024;

/// Where unpacking works: two levels down in the scratch folder, so that a name that leads up to three levels out of
/// its folder is caught.
struct Folders {
  fuzz::ScratchFolder root;
  fs::path work = root.path() / "outer" / "inner";
  fs::path flat = work / "flat";
  fs::path whole = work / "whole";
  fs::path archive = work / "update.zip";
};

bool isWithin(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

/// Stops the run when the scratch folder holds anything but the archive and what the two folders hold: a name led
/// out of the folder that it was unpacked into.
void expectNothingOutside(const Folders& folders) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folders.root.path())) {
    const fs::path& path = entry.path();
    if (path == folders.work.parent_path() || path == folders.work || path == folders.archive) continue;
    if (!isWithin(path, folders.flat) && !isWithin(path, folders.whole)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietReports();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folders folders;
  folders.root.empty();
  fs::create_directories(folders.flat);
  folders.root.write(folders.archive.string(), fuzz::text(data, size));

  // The flat form writes each entry at its folder's path followed directly by the name.
  Czip::UnCompress(folders.archive, folders.flat.string() + '/');
  expectNothingOutside(folders);
  Czip::unpackWhole(folders.archive, folders.whole, kMaxUnpackedBytes);
  expectNothingOutside(folders);
  return 0;
}

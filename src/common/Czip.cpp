/*
 * Unpacks zip archives through minizip, entry by entry. Both entry points check each name before
 * it becomes part of a path, then write the content to a draft that takes the final name only once
 * it is complete. UnCompress logs a bad entry and goes on, while unpackWhole stops at the first
 * one, creates folders and keeps a byte limit over the whole archive.
 */
#include "common/Czip.h"

#include <minizip/unzip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "common/Log.h"
#include "common/StringTokenizer.h"
#include "engine/files/FileUtils.h"

// Both walks return minizip's last step as their own result, so the two codes have to be equal.
static_assert(Czip::kComplete == UNZ_END_OF_LIST_OF_FILE);

namespace {

using Archive = std::unique_ptr<void, int (*)(unzFile)>;

constexpr std::size_t kMaxNameSize = 256;

/// Empty when the name is unreadable or too long.
std::string currentName(unzFile archive) {
  unz_file_info info{};
  char name[kMaxNameSize];
  // minizip cuts a longer name to the buffer but reports its full size, which the next line uses
  // to reject it.
  if (unzGetCurrentFileInfo(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) return {};
  return info.size_filename <= sizeof name ? std::string(name, info.size_filename) : std::string();
}

/// What may still be written, and whether an entry wanted more.
struct Room {
  std::uintmax_t bytes = UINTMAX_MAX;
  bool exceeded = false;
};

bool copyCurrent(unzFile archive, std::ostream& file, Room& room) {
  if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
  char chunk[16 * 1024];
  int size = 0;
  while ((size = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) {
    // Counts the bytes really unpacked, not the size that the archive states. With 20000 left, a
    // full chunk of 16384 leaves 3616, and a next one of 5000 is not written.
    if (std::cmp_greater(size, room.bytes)) {
      room.exceeded = true;
      break;
    }
    room.bytes -= static_cast<std::uintmax_t>(size);
    file.write(chunk, size);
  }
  // The checksum is compared on closing, once the entry was read to its end. A read error leaves
  // size negative, and a break for lack of room leaves it positive, so both fail below.
  const bool checksumHolds = unzCloseCurrentFile(archive) == UNZ_OK;
  return size == 0 && checksumHolds && file.flush();
}

// Through a draft, so that a damaged entry does not destroy the file that it would replace.
bool extractCurrent(unzFile archive, const std::string& path, Room& room) {
  const std::string draft = path + ".unpacking";
  engine::FileUtils::makeOwnerOnly(draft);  // downloaded: the user's alone
  std::ofstream file(draft, std::ios::binary | std::ios::trunc);
  if (file && copyCurrent(archive, file, room) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

bool extractWithFolders(unzFile archive, const std::filesystem::path& path, Room& room) {
  std::error_code failure;
  std::filesystem::create_directories(path.parent_path(), failure);
  // A folder entry such as "a/b/" has no file name, and its parent path is "a/b", so creating the
  // folders completes it.
  return !failure && (!path.has_filename() || extractCurrent(archive, path, room));
}

}  // namespace

// The name is appended to the destination as it stands, so a folder must be given with its closing
// slash. kComplete means that the walk reached the end, even if entries were skipped.
int Czip::UnCompress(const std::string& zipPath, const std::string& destination) {
  const Archive archive(unzOpen(zipPath.c_str()), unzClose);
  if (!archive) return kCannotOpen;

  int step = unzGoToFirstFile(archive.get());
  for (; step == UNZ_OK; step = unzGoToNextFile(archive.get())) {
    const std::string name = currentName(archive.get());
    if (!isSafeEntryName(name)) {
      Log::error("{}: refused the entry \"{}\"", zipPath, name);
    } else if (Room unlimited; !name.ends_with('/') && !extractCurrent(archive.get(), destination + name, unlimited)) {
      Log::error("{}: cannot unpack \"{}\"", zipPath, name);
    }
  }
  return step;
}

int Czip::unpackWhole(const std::string& zipPath, const std::string& folder, std::uintmax_t maxBytes) {
  const Archive archive(unzOpen(zipPath.c_str()), unzClose);
  if (!archive) return kCannotOpen;

  // Shared by all entries, so the limit holds for their sum. Files unpacked before a failure stay
  // on disk.
  Room room{maxBytes};
  int step = unzGoToFirstFile(archive.get());
  for (; step == UNZ_OK; step = unzGoToNextFile(archive.get())) {
    const std::string name = currentName(archive.get());
    const std::string path = std::string(folder).append(1, '/').append(name);
    if (isSafeEntryName(name) && extractWithFolders(archive.get(), path, room)) continue;
    if (room.exceeded) {
      Log::error("{}: \"{}\" takes it past {} bytes", zipPath, name, maxBytes);
      return kTooLarge;
    }
    Log::error("{}: cannot unpack \"{}\"", zipPath, name);
    return kBadEntry;
  }
  return step;
}

bool Czip::isSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  // A path handed on as a C string would end at the NUL, and so differ from the name checked here.
  if (name.find('\0') != std::string_view::npos) return false;
  for (const std::string& component : StringTokenizer(name, "/\\")) {
    // Only a whole component counts: "a/../b" is refused, "a..b" is not.
    if (component == "..") return false;
  }
  return true;
}

/*
 * Keeps the chat's voice clips on disk and decides which bytes may be written there. A name is
 * first noted with expect; save then takes one answer for it, prepares the folder, drops the
 * oldest clips and writes the file. Paths come from pathOf, whose empty result marks an unsafe
 * name, and both callers here test for it before they touch the disk.
 */
#include "features/social/VoiceFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "common/Log.h"
#include "engine/files/FileUtils.h"

namespace VoiceFiles {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "voice";
constexpr const char* kExtension = ".spx";

/// The clips asked for and not yet come; a few at a time, as a player taps them.
std::set<std::string>& expected() {
  static std::set<std::string> names;
  return names;
}

/// Leaves the newest kMostClips - 1 clips, so that one more fits.
void makeRoom(const fs::path& folder) {
  // Pairs compare by time first, so the oldest clips lead after the sort. With 103 clips and a
  // limit of 100, indexes 0 to 3 are removed and 99 stay.
  std::vector<std::pair<fs::file_time_type, fs::path>> clips;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == kExtension) clips.emplace_back(entry.last_write_time(error), entry.path());
  }
  if (clips.size() < kMostClips) return;
  std::sort(clips.begin(), clips.end());
  for (std::size_t each = 0; each + kMostClips <= clips.size(); ++each) fs::remove(clips[each].second, error);
}

}  // namespace

bool isSafeName(const std::string& name) {
  // The cast is needed because isalnum is undefined for a negative char. A '.' or '/' fails the
  // test, so "../x" is refused.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char each) {
    return std::isalnum(static_cast<unsigned char>(each)) || each == '-';
  });
}

std::string pathOf(const std::string& name) {
  if (!isSafeName(name)) return {};
  return engine::FileUtils::writablePath() + kFolder + "/" + name + kExtension;
}

bool exists(const std::string& name) {
  const std::string path = pathOf(name);
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

void prepareFolder() {
  const fs::path folder = fs::path(engine::FileUtils::writablePath()) / kFolder;
  std::error_code error;
  fs::create_directories(folder, error);
  fs::permissions(folder, fs::perms::owner_all, error);
}

void expect(const std::string& name) {
  constexpr std::size_t kMostAsked = 64;
  // Bounds the set at 64 names; the name dropped is the first in sort order, and an answer for it
  // is then refused.
  if (expected().size() >= kMostAsked) expected().erase(expected().begin());
  expected().insert(name);
}

bool save(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = pathOf(name);
  // An unsafe name stops before the set is touched. The erase uses up the request, so a second
  // answer, or one after an oversized clip, needs a new expect.
  if (path.empty() || expected().erase(name) == 0 || bytes.size() > kMostBytes) {
    Log::error("refused a voice clip named '{}' of {} bytes", name, bytes.size());
    return false;
  }
  const fs::path folder = fs::path(path).parent_path();
  std::error_code error;
  prepareFolder();
  makeRoom(folder);
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The rights are narrowed while the file is still empty, before any speech is in it.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file.flush()) return true;
  }
  // The block above has closed the stream. Removing the file keeps a half-written clip from being
  // reported by exists.
  fs::remove(path, error);
  Log::error("could not write the voice clip {}", path);
  return false;
}

}  // namespace VoiceFiles

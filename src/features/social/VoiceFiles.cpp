#include "features/social/VoiceFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/Log.h"
#include "engine/files/FileUtils.h"

namespace VoiceFiles {
namespace {

constexpr const char* kFolder = "voice";
constexpr const char* kExtension = ".spx";

}  // namespace

bool isSafeName(const std::string& name) {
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

bool save(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = pathOf(name);
  if (path.empty()) {
    Log::error("refused a voice clip named '{}'", name);
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file) return true;
  Log::error("could not write the voice clip {}", path);
  return false;
}

}  // namespace VoiceFiles

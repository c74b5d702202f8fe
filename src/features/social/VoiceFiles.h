#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The voice clips of the chat: one ".spx" file for each clip, in the folder "voice" of the writable folder, which
/// only the player may read. A clip's name comes from the server, so a name that could lead out of that folder is
/// refused, and so is a clip that the player did not ask for or that is larger than any clip of the chat. The folder
/// keeps the newest clips only. Main thread only.
namespace VoiceFiles {

/// A minute of speech takes far less.
inline constexpr std::size_t kMostBytes = std::size_t{512} * 1024;
/// The clips that the folder keeps; the oldest go first.
inline constexpr std::size_t kMostClips = 100;

/// The result that a refused name gives, as a failed fetch does.
inline constexpr int kUnsafeName = -1;

/// Letters, digits and '-' only, and not empty.
bool isSafeName(const std::string& name);
/// Empty for an unsafe name.
std::string pathOf(const std::string& name);
bool exists(const std::string& name);
/// Makes the folder, which only the player may read, for a clip that the phone records into it.
void prepareFolder();
/// That the player has asked the server for the clip of that name.
void expect(const std::string& name);
/// Replaces a clip of that name. False, with nothing written, for an unsafe or unexpected name, a clip too large or a
/// failed write.
bool save(const std::string& name, const std::vector<std::uint8_t>& bytes);

}  // namespace VoiceFiles

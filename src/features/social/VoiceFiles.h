#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The voice clips of the chat: one ".spx" file for each clip, in the folder "voice" of the writable folder. A clip's
/// name comes from the server, so a name that could lead out of that folder is refused. Main thread only.
namespace VoiceFiles {

/// The result that a refused name gives, as a failed fetch does.
inline constexpr int kUnsafeName = -1;

/// Letters, digits and '-' only, and not empty.
bool isSafeName(const std::string& name);
/// Empty for an unsafe name.
std::string pathOf(const std::string& name);
bool exists(const std::string& name);
/// Replaces a clip of that name. False, with nothing written, for an unsafe name or a failed write.
bool save(const std::string& name, const std::vector<std::uint8_t>& bytes);

}  // namespace VoiceFiles

#pragma once

#include <filesystem>
#include <string>

namespace practice {

/// Writes into `overlay` copies of the content's settings tables whose service addresses name `webPort`. A client that
/// searches `overlay` before `content` finds this server, wherever it listens.
void writeClientSettings(const std::filesystem::path& content, const std::filesystem::path& overlay, int webPort);

/// A table or map as it ships, under the data key of CryptUtils.
std::string encipher(std::string text);

}  // namespace practice

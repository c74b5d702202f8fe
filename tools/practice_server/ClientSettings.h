#pragma once

#include <filesystem>
#include <string>

namespace practice {

/// Writes into `overlay` copies of the content's settings tables whose service addresses name `webPort`. A client that
/// searches `overlay` before `content` finds this server, wherever it listens.
void writeClientSettings(const std::filesystem::path& content, const std::filesystem::path& overlay, int webPort);

/// The ports that a server last listened on, 0 where none is known.
struct Ports {
  int web = 0;
  int game = 0;
};

/// Those that `keepPorts` left in `overlay`, so that a server started again with the same settings folder listens where
/// its clients look for it. A missing or damaged record gives 0s.
Ports keptPorts(const std::filesystem::path& overlay);
void keepPorts(const std::filesystem::path& overlay, Ports ports);

/// A table or map as it ships, under the data key of CryptUtils.
std::string encipher(std::string text);

}  // namespace practice

#pragma once

#include <string>

/// One entry of the list of game servers.
struct Server {
  bool operator==(const Server&) const = default;

  int id = 0;
  int viewId = 0;  ///< The number that the player sees.
  std::string name;
  std::string host;
  int port = 0;
  bool isNew = false;
  bool isDefault = false;   ///< The recommended entry.
  int state = 0;            ///< 0 is open; otherwise only privileged players may connect.
  std::string description;  ///< Shown when connecting is refused.
};

/*
 * Turns host names into socket addresses and handles dotted IPv4 text.
 */
#include "tcp/Address.h"

#include <netdb.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include <fmt/core.h>

#include "common/StringTokenizer.h"

std::vector<SocketAddress> resolveHost(const std::string& host, unsigned short port, int family) {
  // Without a socket type the resolver may list the same address once for each type.
  const addrinfo hints{.ai_family = family, .ai_socktype = SOCK_STREAM};
  addrinfo* entries = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &entries) != 0) return {};

  std::vector<SocketAddress> addresses;
  for (const addrinfo* entry = entries; entry != nullptr; entry = entry->ai_next) {
    SocketAddress& address = addresses.emplace_back();
    address.size = entry->ai_addrlen;
    std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
  }
  ::freeaddrinfo(entries);
  return addresses;
}

bool isDottedAddress(const std::string& host) {
  std::array<int, 4> parts{};
  return std::sscanf(host.c_str(), "%9d.%9d.%9d.%9d", &parts[0], &parts[1], &parts[2], &parts[3]) == 4 &&
         *std::max_element(parts.begin(), parts.end()) <= 255;
}

std::string Utils::ipv4ToipV6(const char* text) {
  const StringTokenizer parts(text, ".");
  if (parts.count() != 4) return {};
  return fmt::format("0:0:0:0:0:ffff:{:02X}{:02X}:{:02X}{:02X}", parts.integer(0), parts.integer(1), parts.integer(2),
                     parts.integer(3));
}

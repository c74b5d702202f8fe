#pragma once

#include <sys/socket.h>

#include <string>
#include <vector>

/// One place that a host name leads to.
struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t size = 0;

  int family() const { return storage.ss_family; }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

/// The TCP addresses of `host` in the resolver's order; none when the lookup fails. `family` may be AF_UNSPEC. Blocks.
std::vector<SocketAddress> resolveHost(const std::string& host, unsigned short port, int family);

/// Whether `host` begins with four numbers up to 255, separated by dots.
bool isDottedAddress(const std::string& host);

namespace Utils {

/// The IPv4-mapped IPv6 text of a dotted address; empty unless `text` has four parts.
std::string ipv4ToipV6(const char* text);

}  // namespace Utils

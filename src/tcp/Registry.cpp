#include "tcp/Registry.h"

#include "engine/base/Diagnostics.h"

namespace {

/// Never destroyed: the receive thread may still look a kind up while the program exits.
template <typename Function>
std::map<int, Function>& registry() {
  static auto* const functions = new std::map<int, Function>();
  return *functions;
}

template <typename Function>
Function find(int type, int id) {
  // Larger numbers from the wire would fold onto the key of another kind.
  constexpr int kMaxNumber = 0xffff;
  if (type < 0 || type > kMaxNumber || id < 0 || id > kMaxNumber) return nullptr;

  const auto found = registry<Function>().find(packetKey(type, id));
  return found == registry<Function>().end() ? nullptr : found->second;
}

}  // namespace

std::map<int, PacketCreator>& get_Fun_CreateNetPacket() { return registry<PacketCreator>(); }

std::map<int, PacketHandler>& get_Fun_HanderNetPacket() { return registry<PacketHandler>(); }

void regit_create(int key, PacketCreator create) { get_Fun_CreateNetPacket().try_emplace(key, create); }

std::map<int, std::string_view>& handlerSources() {
  static auto* const sources = new std::map<int, std::string_view>();
  return *sources;
}

std::string_view handlerSource(int key) {
  const auto found = handlerSources().find(key);
  return found == handlerSources().end() ? std::string_view() : found->second;
}

void regit_msg(int key, PacketHandler handler, const char* source) {
  const auto [held, added] = get_Fun_HanderNetPacket().try_emplace(key, handler);
  if (added) handlerSources()[key] = source;
  // The same handler again is harmless (channels that share an answer register it each); another would never run.
  if (added || held->second == handler) return;
  handlerClashes().push_back(key);
  engine::reportFault("message {}.{} has a second handler, which is ignored", key >> 16, key & 0xffff);
}

std::vector<int>& handlerClashes() {
  static auto* const keys = new std::vector<int>();
  return *keys;
}

INetPacket* create_recvpacket(int type, int id) {
  const auto create = find<PacketCreator>(type, id);
  return create != nullptr ? create() : nullptr;
}

PacketHandler hander_recvpacketfun(int type, int id) { return find<PacketHandler>(type, id); }

int registerHandlerByName(const char* /*message*/, const char* /*handler*/) { return 1; }

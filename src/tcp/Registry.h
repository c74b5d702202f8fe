#pragma once

#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/INetPacket.h"

// The kinds of message that the client receives, by packetKey(): how to make one and who handles it. The maps are
// filled by static initialisers and only read afterwards, so they need no lock.

using PacketCreator = INetPacket* (*)();

/// Runs on the main thread, with 0 as its second argument. The message is deleted when it returns.
using PacketHandler = void (*)(INetPacket*, int);

std::map<int, PacketCreator>& get_Fun_CreateNetPacket();
std::map<int, PacketHandler>& get_Fun_HanderNetPacket();

/// The first registration of a key holds.
void regit_create(int key, PacketCreator create);
/// The first registration of a key holds; another handler for it is a fault, and its key is kept in handlerClashes.
/// `source` is the file that registers it.
void regit_msg(int key, PacketHandler handler, const char* source = "");
/// The file that registered the handler of `key`; empty for none.
std::string_view handlerSource(int key);
/// The keys that were given a second handler. Most are registered before main, when a fault only reaches stderr, so
/// a test looks here.
std::vector<int>& handlerClashes();

/// A new message, which the caller owns; null for a kind that is not registered.
INetPacket* create_recvpacket(int type, int id);

/// Null for a kind without a handler.
PacketHandler hander_recvpacketfun(int type, int id);

/// Handlers are found by key alone, so this registers nothing. Always 1.
int registerHandlerByName(const char* message, const char* handler);

template <typename Packet>
struct creator {
  static INetPacket* create() { return new Packet(); }
};

/// Registers each handler, and a creator, for the class of message that the handler takes:
///
///     void hander_ack_logout(const ack_logout& ack) { ... }
///     void hander_ack_getroles(const ack_getroles& ack) { ... }
///
///     const PacketHandlers<hander_ack_logout, hander_ack_getroles> handlers;
///
/// A handler that takes its message by plain reference may move from it.
template <auto... Handlers>
class PacketHandlers {
 public:
  /// `source` is the file that declares the handlers, which the default argument takes where they are declared.
  explicit PacketHandlers(const char* source = __builtin_FILE()) { (add<Handlers>(Handlers, source), ...); }

 private:
  template <auto Handler, typename Packet>
  static void add(void (*)(Packet&), const char* source) {
    constexpr int key = packetKey(Packet::kType, Packet::kId);
    regit_create(key, creator<std::remove_const_t<Packet>>::create);
    regit_msg(
        key, [](INetPacket* message, int) { Handler(static_cast<Packet&>(*message)); }, source);
  }
};

#pragma once

#include "tcp/Registry.h"

/// Whether a game runs, with its main character and all its managers. Logs the message that is dropped when not.
bool gameTakesPacket(const INetPacket& message);

/// Wraps a handler so that it runs only while a game exists.
template <auto Handler>
struct WhileInGame;

template <typename Packet, void (*Handler)(Packet&)>
struct WhileInGame<Handler> {
  static void handle(Packet& message) {
    if (gameTakesPacket(message)) Handler(message);
  }
};

/// PacketHandlers for everything but the login. Notices still arrive after the player has gone back to the choice of
/// characters; these are dropped, so a handler may use World::mMainRole and the managers without a check.
///
///     const GamePacketHandlers<hander_ack_mail_list, hander_notify_new_mail> handlers;
template <auto... Handlers>
using GamePacketHandlers = PacketHandlers<&WhileInGame<Handlers>::handle...>;

#pragma once

#include <memory>
#include <span>

#include "protocol/Message.h"

enum class MessageDirection { ToServer, ToClient };

/// One message class of the schema.
struct MessageInfo {
  const char* name;
  int type;
  int id;
  MessageDirection direction;
  bool handled;  ///< The client is meant to have a handler for it; it drops the frames of the others.
  Message* (*allocate)();

  int key() const { return packetKey(type, id); }
  std::unique_ptr<Message> create() const { return std::unique_ptr<Message>(allocate()); }
};

/// Every message class, area by area. Any thread.
std::span<const MessageInfo> allMessages();

/// The class that a frame with this header holds, or null. The direction matters because some requests share their key
/// with a message of the server; of two server messages with one key it is the handled one. Any thread.
const MessageInfo* findMessage(MessageDirection direction, int type, int id);

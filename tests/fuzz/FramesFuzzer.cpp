// The server's side of a connection as the client reads it: the handshake, then frames, each decoded as the message
// that its header names and queued as the receive thread queues it.

#include <sys/socket.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "Fuzzing.h"
#include "protocol/Catalogue.h"
#include "tcp/Framing.h"
#include "tcp/Registry.h"
#include "tcp/SafeQueue.h"
#include "tcp/Socket.h"
#include "tcp/Tcp.h"

namespace {

// The registry keeps plain function pointers, so each message class that it knows gets one of these, by its place
// in the catalogue.
constexpr int kMaxMessages = 4096;

template <int Index>
INetPacket* createAt() {
  return allMessages()[Index].allocate();
}

template <int... Index>
void registerHandled(std::integer_sequence<int, Index...>) {
  static constexpr PacketCreator creators[] = {createAt<Index>...};
  const auto messages = allMessages();
  if (messages.size() > kMaxMessages) std::abort();  // raise kMaxMessages
  for (std::size_t i = 0; i < messages.size(); ++i) {
    // As the game does: a creator for each message of the server that it handles, and for no other.
    if (messages[i].direction == MessageDirection::ToClient && messages[i].handled) {
      regit_create(messages[i].key(), creators[i]);
    }
  }
}

/// Both ends of a local stream, with `bytes` already sent and the sending end closed.
std::pair<Socket, Socket> streamOf(const std::uint8_t* bytes, std::size_t size) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
  Socket reader(ends[0]);
  Socket writer(ends[1]);
  // The input is far smaller than the socket's buffer, so this does not block.
  if (!writer.writeAll({reinterpret_cast<const char*>(bytes), size})) std::abort();
  writer.shutdown();
  return {std::move(reader), std::move(writer)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietReports();
  registerHandled(std::make_integer_sequence<int, kMaxMessages>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [reader, writer] = streamOf(data, size);
  if (!readHandshake(reader)) return 0;
  while (std::optional<std::string> content = readFrame(reader, kMaxServerFrameContent)) {
    Tcp::onRecvPacket(content->data(), static_cast<int>(content->size()));
  }
  for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
    if (auto* decoded = dynamic_cast<Message*>(message.get())) decoded->tostring();
  }
  return 0;
}

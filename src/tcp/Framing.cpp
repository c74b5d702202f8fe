/*
 * Converts between messages, frames and socket bytes for both ends of a connection. A message is
 * built into frame content, which may be enciphered before writeFrame puts the length in front;
 * readFrame takes that length off again. The handshake is a frame too, but is read under a time
 * limit.
 */
#include "tcp/Framing.h"

#include <array>
#include <memory>

#include "protocol/ByteArray.h"
#include "protocol/INetPacket.h"
#include "tcp/LittleEndian.h"
#include "tcp/Socket.h"
#include "tcp/cipher/TrafficCipher.h"

namespace {

constexpr int kHandshakeSize = 16;
constexpr int kMaxHandshakeSize = 128;
constexpr int kHandshakeTimeoutSeconds = 2;

bool readInTime(const Socket& socket, char* buffer, int size) {
  return readLenWithTimeout(socket.fd(), buffer, size, kHandshakeTimeoutSeconds) == size;
}

}  // namespace

std::string Handshake::keyText() const { return genEncryptKey(serverId, sessionId, seconds, microseconds); }

FrameHeader readFrameHeader(ByteArray& content) {
  content.read_int();  // the reserved word
  // Braces evaluate their items from left to right, so the type is read before the id, as they lie
  // in the content.
  return {content.read_int(), content.read_int()};
}

std::optional<std::string> buildFrameContent(INetPacket& message, int limit) {
  // The array is left unfilled, as only the out.length() bytes that build wrote are copied from
  // it.
  const auto buffer = std::make_unique_for_overwrite<char[]>(limit);
  ByteArray out(buffer.get(), limit);
  try {
    message.build(out);
  } catch (const char*) {
    return std::nullopt;
  }
  return std::string(buffer.get(), out.length());
}

std::string makeFrame(std::span<const char> content) {
  std::string frame(kFrameLengthSize, '\0');
  storeLittleEndian(frame.data(), static_cast<int>(content.size()));
  frame.append(content.data(), content.size());
  return frame;
}

std::optional<std::string> readFrame(const Socket& socket, int limit) {
  std::array<char, kFrameLengthSize> prefix{};
  if (!socket.readAll(prefix)) return std::nullopt;
  const int length = loadLittleEndian<int>(prefix.data());
  // Checked before the allocation below, where a negative length would turn into a huge size.
  if (length < kMinFrameContent || length > limit) return std::nullopt;

  std::string content(length, '\0');
  if (!socket.readAll(content)) return std::nullopt;
  return content;
}

bool writeFrame(const Socket& socket, std::span<const char> content) { return socket.writeAll(makeFrame(content)); }

std::optional<Handshake> readHandshake(const Socket& socket) {
  std::array<char, kMaxHandshakeSize> buffer{};
  if (!readInTime(socket, buffer.data(), kFrameLengthSize)) return std::nullopt;
  const int length = loadLittleEndian<int>(buffer.data());
  if (length < kHandshakeSize || length > kMaxHandshakeSize) return std::nullopt;
  // The content overwrites the length at the start of the buffer, so all 128 bytes are free for
  // it.
  if (!readInTime(socket, buffer.data(), length)) return std::nullopt;

  ByteArray in(buffer.data(), length);
  // Content beyond the first 16 bytes is read from the socket but ignored, which leaves the stream
  // at the next frame.
  return Handshake{in.read_int(), in.read_int(), in.read_int(), in.read_int()};
}

bool writeHandshake(const Socket& socket, const Handshake& handshake) {
  std::array<char, kHandshakeSize> content{};
  ByteArray out(content.data(), kHandshakeSize);
  for (const int word : {handshake.serverId, handshake.sessionId, handshake.seconds, handshake.microseconds}) {
    out.write_int(word);
  }
  return writeFrame(socket, content);
}

#pragma once

#include <optional>
#include <span>
#include <string>

class ByteArray;
class INetPacket;
class Socket;

// A frame is a little-endian int32 length and that many bytes of content. A message's content is three int32 words
// (reserved, type, id) and its body. What the client sends is enciphered, the length excepted; what it gets is plain.

constexpr int kFrameLengthSize = 4;
constexpr int kMinFrameContent = 8;
constexpr int kMaxClientFrameContent = 32 * 1024;
constexpr int kMaxServerFrameContent = 1024 * 1024;

/// The content of the server's first frame, from which both sides key the traffic cipher.
struct Handshake {
  int serverId = 0;
  int sessionId = 0;
  int seconds = 0;
  int microseconds = 0;

  std::string keyText() const;
};

struct FrameHeader {
  int type = 0;
  int id = 0;
};

/// Leaves `content` at the start of the body. Raises the codec's error when it is shorter than a header.
FrameHeader readFrameHeader(ByteArray& content);

/// The header and body of `message`; nothing when they take more than `limit` bytes.
std::optional<std::string> buildFrameContent(INetPacket& message, int limit);

/// `content` with its length in front.
std::string makeFrame(std::span<const char> content);

/// Blocks for the next frame's content. Nothing when the connection ends, or the length is below kMinFrameContent or
/// above `limit`; the stream is of no further use then.
std::optional<std::string> readFrame(const Socket& socket, int limit);

bool writeFrame(const Socket& socket, std::span<const char> content);

/// Nothing when the handshake is late, cut short, or shorter than 16 or longer than 128 bytes.
std::optional<Handshake> readHandshake(const Socket& socket);

bool writeHandshake(const Socket& socket, const Handshake& handshake);

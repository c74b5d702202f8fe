#pragma once

class ByteArray;

/// The number under which a kind of message is filed.
constexpr int packetKey(int type, int id) {
  return static_cast<int>(static_cast<unsigned>(type) << 16 | static_cast<unsigned>(id));
}

/// A message as the transport sees it. A frame's content is three header words (`reserved`, `type`, `id`), then the
/// body. Coding throws what ByteArray throws.
///
/// The classes of the schema derive from it through Message, and each has the constants `kType` and `kId`.
class INetPacket {
 public:
  static constexpr int kHeaderSize = 12;

  virtual ~INetPacket();

  /// The name of the class.
  virtual const char* PacketName() const = 0;
  /// Write and read the body. Those of this base, for a class that adds nothing, move the three header words.
  virtual void encode(ByteArray& out) const;
  virtual void decode(ByteArray& in);
  /// Writes the whole content of the frame, header and body.
  virtual void build(ByteArray& out);

  int key() const { return packetKey(type, id); }

  int type;          ///< The feature area.
  int id;            ///< The message within its area.
  int reserved = 0;  ///< Leads the header and means nothing to the client.

 protected:
  explicit INetPacket(int packetType = 0, int packetId = 0) : type(packetType), id(packetId) {}
  INetPacket(const INetPacket&) = default;
  INetPacket& operator=(const INetPacket&) = default;

  void writeHeader(ByteArray& out) const;
};

#pragma once

#include <cstdint>
#include <string>

#include "protocol/INetPacket.h"

class FieldVisitor;
namespace codec {
struct Layout;
}

/// The base of the classes that are generated from schema/messages/. Each of them adds its fields as plain members,
/// all zero or empty at first, the constants `kType`, `kId` and `kKey`, the layout of its fields (see Layout.h), and
/// the one function that shows them to a visitor.
class Message : public INetPacket {
 public:
  const char* PacketName() const final;
  /// Code the body's fields. A class of numbers alone is written by one copy of them and any other by its writer,
  /// reached from the object itself and not through its class's table of virtual functions, which a burst of many
  /// kinds of message would find in no cache; all classes are read by their layout, with the one reader that they
  /// share.
  void encode(ByteArray& out) const final;
  void decode(ByteArray& in) final;
  /// Writes the body by the walk of the class's layout, the writer that all classes share: a class's own writer
  /// writes the same bytes, and leaves a room too small to it, which writes the fields that fit and throws.
  void encodeByLayout(ByteArray& out) const;
  /// Restores `type` and `id` to those of the class first.
  void build(ByteArray& out) final;

  /// The name and the values, for example `req_worship{7,'abc',}`. Passwords and tokens are left out.
  std::string tostring() const;

  /// Shows the body's fields to `visitor` in wire order.
  virtual void visitFields(FieldVisitor& visitor);

 protected:
  /// A class's own writer, generated from its field list.
  using Writer = void (*)(const Message& message, ByteArray& out);

  /// `layout` lives as long as the program; its offsets are taken from the start of the derived class, which a
  /// message's address is. A class without a writer of its own is written by its layout.
  Message(int classType, int classId, const codec::Layout& layout, Writer writer = writeByLayout);

 private:
  /// A class's opening run of numbers when it is all that the class holds, as its layout gives it (its size, and the
  /// places of its second and third words), kept in the object beside the header words, in bytes that the base
  /// leaves spare: a class of numbers alone is then written without a read of its layout, which a burst of many kinds
  /// of message would find in no cache. Of any other class the size is kWalk.
  struct Head {
    static constexpr std::uint16_t kWalk = UINT16_MAX;
    std::uint16_t size;
    std::uint8_t second;
    std::uint8_t third;
  };

  static Head headOf(const codec::Layout& layout);
  static void writeByLayout(const Message& message, ByteArray& out);

  Head mHead;
  const codec::Layout* mLayout;
  Writer mWriter;
  int mClassType;
  int mClassId;
};

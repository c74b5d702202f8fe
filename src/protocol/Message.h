#pragma once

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
  /// Code the body's fields by the class's layout, with the one reader and writer that all classes share. A class
  /// that holds more than numbers has a writer of its own, which comes here when the room is too small.
  void encode(ByteArray& out) const override;
  void decode(ByteArray& in) final;
  /// Restores `type` and `id` to those of the class first.
  void build(ByteArray& out) final;

  /// The name and the values, for example `req_worship{7,'abc',}`. Passwords and tokens are left out.
  std::string tostring() const;

  /// Shows the body's fields to `visitor` in wire order.
  virtual void visitFields(FieldVisitor& visitor);

 protected:
  /// `layout` lives as long as the program; its offsets are taken from the start of the derived class, which a
  /// message's address is.
  Message(const char* className, int classType, int classId, const codec::Layout& layout);

 private:
  const codec::Layout* mLayout;
  const char* mClassName;
  int mClassType;
  int mClassId;
};

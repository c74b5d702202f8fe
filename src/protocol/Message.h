#pragma once

#include <string>

#include "protocol/INetPacket.h"

class FieldVisitor;

/// The base of the classes that are generated from schema/messages/. Each of them adds its fields as plain members,
/// all zero or empty at first, the constants `kType`, `kId` and `kKey`, and the one function that lists the fields.
class Message : public INetPacket {
 public:
  const char* PacketName() const final;
  /// Those of a class without fields; the others code their own fields (see Coders.h).
  void encode(ByteArray& out) const override;
  void decode(ByteArray& in) override;
  /// Restores `type` and `id` to those of the class first.
  void build(ByteArray& out) final;

  /// The name and the values, for example `req_worship{7,'abc',}`. Passwords and tokens are left out.
  std::string tostring() const;

  /// Shows the body's fields to `visitor` in wire order.
  virtual void visitFields(FieldVisitor& visitor);

 protected:
  Message(const char* className, int classType, int classId);

 private:
  const char* mClassName;
  int mClassType;
  int mClassId;
};

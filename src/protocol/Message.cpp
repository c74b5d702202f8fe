#include "protocol/Message.h"

#include "protocol/Codec.h"
#include "protocol/Layout.h"

Message::Message(const char* className, int classType, int classId, const codec::Layout& layout)
    : INetPacket(classType, classId),
      mLayout(&layout),
      mClassName(className),
      mClassType(classType),
      mClassId(classId) {}

const char* Message::PacketName() const { return mClassName; }

void Message::build(ByteArray& out) {
  type = mClassType;
  id = mClassId;
  writeHeader(out);
  encode(out);
}

std::string Message::tostring() const { return mClassName + codec::text(*this, '{', '}'); }

void Message::visitFields(FieldVisitor&) {}

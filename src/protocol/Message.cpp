/*
 * Writes a message as its header and then its body, and gives its text form from the class's
 * layout. The constructor works out once whether the body is a single run of numbers.
 */
#include "protocol/Message.h"

#include "protocol/Codec.h"
#include "protocol/Layout.h"

Message::Head Message::headOf(const codec::Layout& layout) {
  const codec::Part& head = layout.head;
  // The head's fields follow the base's, at the start of the derived class's own.
  const bool alone =
      layout.partCount == 0 && head.size < Head::kWalk && (head.size == 0 || head.offset == sizeof(Message));
  // The cast loses nothing, as the size is below 65535: twelve bytes of numbers give 12, an empty
  // class 0.
  return {alone ? static_cast<std::uint16_t>(head.size) : Head::kWalk, head.second, head.third};
}

Message::Message(int classType, int classId, const codec::Layout& layout, Writer writer)
    : INetPacket(classType, classId),
      mHead{headOf(layout)},
      mLayout(&layout),
      mWriter(writer),
      mClassType(classType),
      mClassId(classId) {}

const char* Message::PacketName() const { return mLayout->className; }

void Message::build(ByteArray& out) {
  type = mClassType;
  id = mClassId;
  writeHeader(out);
  encode(out);
}

std::string Message::tostring() const { return mLayout->className + codec::text(*this, '{', '}'); }

void Message::visitFields(FieldVisitor&) {}

/*
 * Moves the header's three words, whose order the writer and the reader must share.
 */
#include "protocol/INetPacket.h"

#include "protocol/ByteArray.h"

INetPacket::~INetPacket() = default;

void INetPacket::encode(ByteArray& out) const { writeHeader(out); }

void INetPacket::decode(ByteArray& in) {
  // Each word is stored as read, so a throw midway leaves key() mixing new and old values.
  reserved = in.read_int();
  type = in.read_int();
  id = in.read_int();
}

void INetPacket::build(ByteArray& out) { writeHeader(out); }

void INetPacket::writeHeader(ByteArray& out) const {
  out.write_int(reserved);
  out.write_int(type);
  out.write_int(id);
}

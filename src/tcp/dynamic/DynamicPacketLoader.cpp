/*
 * Keeps record and message layouts in maps and codes JSON through the one that matches. The maps
 * have to be filled first; encode then finds a message by name, and decode by the type and id it
 * reads from the front of the bytes. The two message maps share one packet object.
 */
#include "tcp/dynamic/DynamicPacketLoader.h"

#include <cstdio>

#include "protocol/ByteArray.h"
#include "protocol/INetPacket.h"

namespace {

template <typename Map>
typename Map::mapped_type findOrNull(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

DynamicPacketLoader* DynamicPacketLoader::instance() {
  static DynamicPacketLoader sInstace;
  return &sInstace;
}

void DynamicPacketLoader::addObjectDef(DynamicNetPacket::ObjectDef object) {
  auto& entry = mObjects[object.name];
  if (entry) std::puts("warning: redefinition of cycle object");
  // A new object takes the entry, so fields that already refer to the old record keep its layout.
  entry = std::make_shared<DynamicNetPacket::ObjectDef>(std::move(object));
}

void DynamicPacketLoader::addNetPacket(DynamicNetPacket packet) {
  const auto shared = std::make_shared<DynamicNetPacket>(std::move(packet));
  mPacketsByName[shared->name()] = shared;
  mPacketsByKey[packetKey(shared->type(), shared->id())] = shared;
}

std::shared_ptr<const DynamicNetPacket::ObjectDef> DynamicPacketLoader::getObjectDef(const std::string& name) const {
  return findOrNull(mObjects, name);
}

const DynamicNetPacket* DynamicPacketLoader::getNetPacket(const std::string& name) const {
  // The returned pointer does not own the packet; it holds as long as one of the maps does.
  return findOrNull(mPacketsByName, name).get();
}

const DynamicNetPacket* DynamicPacketLoader::getNetPacket(int type, int id) const {
  return findOrNull(mPacketsByKey, packetKey(type, id)).get();
}

bool DynamicPacketLoader::encode(const std::string& name, const Json::Value& in, ByteArray& out) const {
  const DynamicNetPacket* packet = getNetPacket(name);
  return packet != nullptr && packet->encode(in, out);
}

bool DynamicPacketLoader::decode(ByteArray& in, std::string& name, Json::Value& out) const {
  const int type = in.read_int();
  const int id = in.read_int();
  const DynamicNetPacket* packet = getNetPacket(type, id);
  if (packet == nullptr) return false;
  // Set before the body is read, so the name is known even when decoding fails.
  name = packet->name();
  return packet->decode(in, out);
}

#pragma once

#include <map>
#include <memory>
#include <string>

#include "tcp/dynamic/DynamicNetPacket.h"

/// The records and messages that the parsers have read. A later definition replaces an earlier one.
class DynamicPacketLoader {
 public:
  /// Starts empty: the client ships no definition file.
  static DynamicPacketLoader* instance();

  void addObjectDef(DynamicNetPacket::ObjectDef object);
  void addNetPacket(DynamicNetPacket packet);

  /// Null when there is none.
  std::shared_ptr<const DynamicNetPacket::ObjectDef> getObjectDef(const std::string& name) const;
  const DynamicNetPacket* getNetPacket(const std::string& name) const;
  const DynamicNetPacket* getNetPacket(int type, int id) const;

  /// False also when no message has that name.
  bool encode(const std::string& name, const Json::Value& in, ByteArray& out) const;

  /// Reads a type, an id and the body of that message. False also when no message has those numbers.
  bool decode(ByteArray& in, std::string& name, Json::Value& out) const;

 private:
  std::map<std::string, std::shared_ptr<const DynamicNetPacket::ObjectDef>> mObjects;
  std::map<std::string, std::shared_ptr<const DynamicNetPacket>> mPacketsByName;
  std::map<int, std::shared_ptr<const DynamicNetPacket>> mPacketsByKey;
};

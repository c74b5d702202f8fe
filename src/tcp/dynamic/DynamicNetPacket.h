#pragma once

#include <memory>
#include <string>
#include <vector>

#include <json/forwards.h>

class ByteArray;

/// A message layout that is read from a definition file at run time (see ProtocolParser), and codes JSON values. The
/// game's own messages are generated instead. Coding throws what ByteArray throws.
class DynamicNetPacket {
 public:
  enum class FieldType { Unknown = -1, Int = 0, Int64 = 1, Float = 2, String = 3, Object = 4, Array = 5 };

  struct ObjectDef;

  struct FieldDef {
    std::string name;
    FieldType type = FieldType::Unknown;
    FieldType elementType = FieldType::Unknown;  ///< of an array
    std::shared_ptr<const ObjectDef> object;     ///< of a record, or an array of them; outlives a redefinition
  };

  /// A record.
  struct ObjectDef {
    std::string name;
    std::vector<FieldDef> fields;
  };

  DynamicNetPacket(int type, int id, std::string name) : mType(type), mId(id), mBody{std::move(name), {}} {}

  int type() const { return mType; }
  int id() const { return mId; }
  const std::string& name() const { return mBody.name; }

  void addField(FieldDef field) { mBody.fields.push_back(std::move(field)); }

  /// Writes the type, the id and the fields. A member that is missing or of the wrong kind counts as zero or empty.
  /// False at a field of unknown type.
  bool encode(const Json::Value& in, ByteArray& out) const;

  /// Reads the fields into members of `out`. False at an array whose count the bytes cannot hold.
  bool decode(ByteArray& in, Json::Value& out) const;

 private:
  static bool encodeObject(const ObjectDef& object, const Json::Value& in, ByteArray& out);
  static bool encodeField(const FieldDef& field, FieldType type, const Json::Value& in, ByteArray& out);
  static bool decodeObject(const ObjectDef& object, ByteArray& in, Json::Value& out);
  static bool decodeField(const FieldDef& field, FieldType type, ByteArray& in, Json::Value& out);

  int mType;
  int mId;
  ObjectDef mBody;
};

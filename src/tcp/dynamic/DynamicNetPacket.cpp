/*
 * Walks a layout's fields in order and writes or reads a JSON value to match, with no field names
 * in the bytes, so both ends need the same field order. The field functions call the object
 * functions for records and themselves for array elements. encode puts the type and id in front,
 * whereas decode expects them to have been read already, since DynamicPacketLoader needs them to
 * find the layout.
 */
#include "tcp/dynamic/DynamicNetPacket.h"

#include <cmath>
#include <cstdint>

#include <json/value.h>

#include "protocol/ByteArray.h"

namespace {

int64_t toInt64(const Json::Value& value) {
  if (value.isInt64()) return value.asInt64();
  // Values from 2^63 on wrap to negative ones; 2^64 - 1 becomes -1.
  if (value.isUInt64()) return static_cast<int64_t>(value.asUInt64());
  // Converting a double beyond the range would be undefined, so such values, and NaN, give 0. A
  // fraction is cut: 2.7 gives 2.
  const bool fits = value.isNumeric() && std::abs(value.asDouble()) < 0x1p63;
  return fits ? static_cast<int64_t>(value.asDouble()) : 0;
}

}  // namespace

bool DynamicNetPacket::encode(const Json::Value& in, ByteArray& out) const {
  out.write_int(mType);
  out.write_int(mId);
  return encodeObject(mBody, in, out);
}

bool DynamicNetPacket::decode(ByteArray& in, Json::Value& out) const { return decodeObject(mBody, in, out); }

bool DynamicNetPacket::encodeObject(const ObjectDef& object, const Json::Value& in, ByteArray& out) {
  for (const FieldDef& field : object.fields) {
    // JsonCpp rejects a lookup by name in, say, an array, so null stands in and the fields go out
    // as defaults.
    const Json::Value& member = in.isObject() ? in[field.name] : Json::Value::nullSingleton();
    if (!encodeField(field, field.type, member, out)) return false;
  }
  return true;
}

bool DynamicNetPacket::encodeField(const FieldDef& field, FieldType type, const Json::Value& in, ByteArray& out) {
  switch (type) {
    // A fraction such as 3.5, or a number beyond int, fails isInt and goes out as 0.
    case FieldType::Int: out.write_int(in.isInt() ? in.asInt() : 0); return true;
    case FieldType::Int64: out.write_int64(toInt64(in)); return true;
    case FieldType::Float: out.write_float(in.isNumeric() ? in.asFloat() : 0); return true;
    case FieldType::String: out.write_string(in.isString() ? in.asString() : ""); return true;
    case FieldType::Object: return encodeObject(*field.object, in, out);
    case FieldType::Array: {
      const int count = in.isArray() ? static_cast<int>(in.size()) : 0;
      out.write_int(count);
      for (int i = 0; i < count; ++i) {
        // The same field goes down with the element type, so that records in the array find
        // field.object.
        if (!encodeField(field, field.elementType, in[i], out)) return false;
      }
      return true;
    }
    case FieldType::Unknown: break;
  }
  return false;
}

bool DynamicNetPacket::decodeObject(const ObjectDef& object, ByteArray& in, Json::Value& out) {
  if (!out.isObject()) out = Json::objectValue;
  for (const FieldDef& field : object.fields) {
    if (!decodeField(field, field.type, in, out[field.name])) return false;
  }
  return true;
}

bool DynamicNetPacket::decodeField(const FieldDef& field, FieldType type, ByteArray& in, Json::Value& out) {
  switch (type) {
    case FieldType::Int: out = in.read_int(); break;
    case FieldType::Int64: out = static_cast<double>(in.read_int64()); break;
    case FieldType::Float: out = in.read_float(); break;
    case FieldType::String: out = in.read_string().c_str(); break;  // up to the first zero byte
    case FieldType::Object: return decodeObject(*field.object, in, out);
    case FieldType::Array: {
      const int count = in.read_int();
      // Records without fields take no bytes, so running out of bytes would never end their loop.
      if (field.object && count > in.end() - in.base()) return false;
      out = Json::arrayValue;
      // A negative count runs no turns and leaves an empty array.
      for (int i = 0; i < count; ++i) {
        if (!decodeField(field, field.elementType, in, out[i])) return false;
      }
      break;
    }
    case FieldType::Unknown: break;
  }
  return true;
}

#include "engine/files/Value.h"

#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

namespace engine {

Value::Value(ValueVector value) : mData(std::make_shared<const ValueVector>(std::move(value))) {}

Value::Value(ValueMap value) : mData(std::make_shared<const ValueMap>(std::move(value))) {}

bool Value::asBool() const {
  if (const auto* text = std::get_if<std::string>(&mData)) return !text->empty() && *text != "0" && *text != "false";
  return asDouble() != 0;
}

std::int64_t Value::asInt64() const {
  if (const auto* integer = std::get_if<std::int64_t>(&mData)) return *integer;
  if (const auto* text = std::get_if<std::string>(&mData)) return std::strtoll(text->c_str(), nullptr, 10);
  const double real = asDouble();
  return std::abs(real) < 0x1p63 ? static_cast<std::int64_t>(real) : 0;
}

double Value::asDouble() const {
  switch (type()) {
    case Type::Bool: return std::get<bool>(mData) ? 1 : 0;
    case Type::Integer: return static_cast<double>(std::get<std::int64_t>(mData));
    case Type::Real: return std::get<double>(mData);
    case Type::String: return std::strtod(std::get<std::string>(mData).c_str(), nullptr);
    default: return 0;
  }
}

std::string Value::asString() const {
  switch (type()) {
    case Type::Bool: return std::get<bool>(mData) ? "true" : "false";
    case Type::Integer: return std::to_string(std::get<std::int64_t>(mData));
    case Type::Real: return fmt::format("{}", std::get<double>(mData));
    case Type::String: return std::get<std::string>(mData);
    default: return {};
  }
}

const ValueVector& Value::asVector() const {
  static const ValueVector none;
  const auto* vector = std::get_if<std::shared_ptr<const ValueVector>>(&mData);
  return vector && *vector ? **vector : none;
}

const ValueMap& Value::asMap() const {
  static const ValueMap none;
  const auto* map = std::get_if<std::shared_ptr<const ValueMap>>(&mData);
  return map && *map ? **map : none;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value none;
  const auto entry = asMap().find(key);
  return entry == asMap().end() ? none : entry->second;
}

}  // namespace engine

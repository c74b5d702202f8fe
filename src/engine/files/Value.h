#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// An immutable value of a property list. Reading never fails: scalars convert into each other, and what cannot be
/// converted reads as zero or empty, so that `sheet["frames"]["hero.png"]["rotated"].asBool()` is safe on any input.
class Value {
 public:
  enum class Type { Null, Bool, Integer, Real, String, Vector, Map };

  Value() = default;
  Value(bool value) : mData(value) {}
  Value(int value) : mData(std::int64_t{value}) {}
  Value(std::int64_t value) : mData(value) {}
  Value(double value) : mData(value) {}
  Value(const char* value) : mData(std::string(value)) {}
  Value(std::string value) : mData(std::move(value)) {}
  Value(ValueVector value);
  Value(ValueMap value);

  Type type() const { return static_cast<Type>(mData.index()); }
  bool isNull() const { return type() == Type::Null; }

  /// A text is true unless it is empty, "0" or "false".
  bool asBool() const;
  /// A text gives its leading number.
  int asInt() const { return static_cast<int>(asInt64()); }
  std::int64_t asInt64() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const;
  std::string asString() const;
  const ValueVector& asVector() const;
  const ValueMap& asMap() const;

  /// A map's entry; a null value when there is none.
  const Value& operator[](std::string_view key) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<const ValueVector>,
               std::shared_ptr<const ValueMap>>
      mData;
};

}  // namespace engine

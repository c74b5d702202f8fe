#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// One argument of a printf-style format, with its kind, so that a conversion can be checked against it.
struct FormatArgument {
  enum class Kind { Integer, Real, Text, Pointer };

  template <typename T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
  FormatArgument(T value) : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)), wide(sizeof(T) > 4) {}
  FormatArgument(double value) : kind(Kind::Real), real(value) {}
  FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "(null)") {}
  FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
  FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
  FormatArgument(const void* value) : kind(Kind::Pointer), pointer(value) {}

  Kind kind;
  std::int64_t integer = 0;
  bool wide = false;  // the integer has 64 bits
  double real = 0;
  std::string_view text;
  const void* pointer = nullptr;
};

/// printf for formats that come from data and cannot be trusted. The arguments' own types count, so "%d" takes any
/// integer or enumeration and "%s" any string; length modifiers are ignored. "%2$s" picks an argument by its place,
/// and unused arguments are fine.
///
/// A bad format is reported as a fault and still gives a text: an argument of the wrong kind is shown in its natural
/// form, and a conversion that is unknown, absurdly wide, "%n" or without an argument stays as it is written.
std::string strvFormat(std::string_view format, std::initializer_list<FormatArgument> arguments);

namespace Utils {

/// The checked printf; see strvFormat.
template <typename... Args>
std::string makeStr(std::string_view format, const Args&... args) {
  return strvFormat(format, {FormatArgument(args)...});
}

}  // namespace Utils

template <typename... Args>
std::string qzstr(std::string_view format, const Args&... args) {
  return Utils::makeStr(format, args...);
}

template <typename... Args>
std::string strFormat(const char* format, const Args&... args) {
  return Utils::makeStr(format, args...);
}

/// Also assigns the text to `out`.
template <typename... Args>
std::string strFormat(std::string& out, const char* format, const Args&... args) {
  return out = Utils::makeStr(format, args...);
}

#include "common/Format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/base/Diagnostics.h"

namespace {

using Kind = FormatArgument::Kind;

constexpr int kMaxField = 4096;  // of a width or precision, so that a format cannot ask for gigabytes
constexpr int kNoPrecision = -1;

struct Conversion {
  std::string flags;
  int width = 0;
  int precision = kNoPrecision;
  char letter = '\0';
};

bool isOneOf(char letter, std::string_view letters) { return letters.find(letter) != std::string_view::npos; }

std::optional<Kind> kindTakenBy(char letter) {
  if (isOneOf(letter, "diuoxXc")) return Kind::Integer;
  if (isOneOf(letter, "fFeEgGaA")) return Kind::Real;
  if (letter == 's') return Kind::Text;
  if (letter == 'p') return Kind::Pointer;
  return std::nullopt;
}

char naturalLetter(Kind kind) {
  switch (kind) {
    case Kind::Integer: return 'd';
    case Kind::Real: return 'g';
    case Kind::Text: return 's';
    default: return 'p';
  }
}

std::string padded(std::string_view text, const Conversion& conversion) {
  const std::size_t width = std::max(text.size(), static_cast<std::size_t>(std::abs(conversion.width)));
  const std::string blanks(width - text.size(), ' ');
  const bool left = conversion.width < 0 || isOneOf('-', conversion.flags);
  return left ? std::string(text) + blanks : blanks + std::string(text);
}

// The one call of printf, with a format that is built here from checked pieces.
template <typename Number>
std::string printed(Number number, const Conversion& conversion, const char* length) {
  const std::string format = '%' + conversion.flags + "*.*" + length + conversion.letter;
  const auto print = [&](char* buffer, std::size_t size) {
    return std::snprintf(buffer, size, format.c_str(), conversion.width, conversion.precision, number);
  };
  std::string text(static_cast<std::size_t>(std::max(print(nullptr, 0), 0)), '\0');
  print(text.data(), text.size() + 1);
  return text;
}

std::string rendered(const FormatArgument& argument, const Conversion& conversion) {
  switch (argument.kind) {
    case Kind::Real: return printed(argument.real, conversion, "");
    case Kind::Pointer: return padded(fmt::format("{}", argument.pointer), conversion);
    case Kind::Text: return padded(argument.text.substr(0, static_cast<std::size_t>(conversion.precision)), conversion);
    case Kind::Integer: break;
  }
  if (conversion.letter == 'c') return padded(std::string(1, static_cast<char>(argument.integer)), conversion);
  if (isOneOf(conversion.letter, "di")) return printed(static_cast<long long>(argument.integer), conversion, "ll");
  if (argument.wide) return printed(static_cast<unsigned long long>(argument.integer), conversion, "ll");
  return printed(static_cast<unsigned>(argument.integer), conversion, "");
}

class Formatter {
 public:
  Formatter(std::string_view format, std::initializer_list<FormatArgument> arguments)
      : mFormat(format), mArguments(arguments) {}

  std::string run() {
    std::string text;
    while (mAt < mFormat.size()) {
      const std::size_t start = mAt;
      if (!skip('%')) {
        mAt = std::min(mFormat.find('%', mAt), mFormat.size());
        text += mFormat.substr(start, mAt - start);
      } else if (skip('%')) {
        text += '%';
      } else if (const auto converted = convert()) {
        text += *converted;
      } else {
        text += mFormat.substr(start, mAt - start);
      }
    }
    if (mProblem) engine::reportFault("format \"{}\": {}", mFormat, mProblem);
    return text;
  }

 private:
  char peek() const { return mAt < mFormat.size() ? mFormat[mAt] : '\0'; }

  bool skip(char expected) {
    if (peek() != expected) return false;
    ++mAt;
    return true;
  }

  std::nullopt_t fail(const char* problem) {
    if (!mProblem) mProblem = problem;
    return std::nullopt;
  }

  const FormatArgument* argumentAt(std::size_t index) const {
    return index < mArguments.size() ? mArguments.begin() + index : nullptr;
  }

  int readNumber() {
    int number = 0;
    for (; peek() >= '0' && peek() <= '9'; ++mAt) number = std::min(number * 10 + (peek() - '0'), kMaxField + 1);
    return number;
  }

  /// The index that a leading "2$" names.
  std::optional<std::size_t> readPlace() {
    const std::size_t start = mAt;
    if (const int place = readNumber(); place > 0 && skip('$')) return place - 1;
    mAt = start;
    return std::nullopt;
  }

  /// A width or precision; nothing when it is unusable.
  std::optional<int> readField() {
    std::int64_t field = 0;
    if (skip('*')) {
      const FormatArgument* argument = argumentAt(mNext++);
      if (!argument || argument->kind != Kind::Integer) return std::nullopt;
      field = argument->integer;
    } else {
      field = readNumber();
    }
    if (field < -kMaxField || field > kMaxField) return std::nullopt;
    return static_cast<int>(field);
  }

  std::optional<std::string> convert() {
    const std::optional<std::size_t> place = readPlace();
    Conversion conversion;
    while (isOneOf(peek(), "-+ #0")) conversion.flags += mFormat[mAt++];
    const std::optional<int> width = readField();
    const std::optional<int> precision = skip('.') ? readField() : kNoPrecision;
    while (isOneOf(peek(), "hlLqjzt")) ++mAt;

    const std::optional<Kind> expected = kindTakenBy(peek());
    if (!expected) return fail("unknown or forbidden conversion");
    conversion.letter = mFormat[mAt++];
    const FormatArgument* argument = argumentAt(place ? *place : mNext++);
    if (!argument) return fail("too few arguments");
    if (!width || !precision) return fail("bad width or precision");
    conversion.width = *width;
    conversion.precision = std::max(*precision, kNoPrecision);

    if (argument->kind != *expected) {
      fail("an argument does not fit its conversion");
      conversion = {.letter = naturalLetter(argument->kind)};
    }
    return rendered(*argument, conversion);
  }

  std::string_view mFormat;
  std::initializer_list<FormatArgument> mArguments;
  std::size_t mAt = 0;
  std::size_t mNext = 0;
  const char* mProblem = nullptr;
};

}  // namespace

std::string strvFormat(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  return Formatter(format, arguments).run();
}

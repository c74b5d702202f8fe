#include "config/IniParser.h"

#include <algorithm>
#include <cstring>

namespace {

// Not <cctype>: the classes must not depend on the locale.
bool isLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isBlank(char c) { return isSpace(c) && !isLineEnd(c); }

const char* skipTo(const char* at, const char* last, auto ends) {
  while (at != last && !ends(*at)) ++at;
  return at;
}

}  // namespace

// Between items, anything but a section, a key or a comment is skipped. A section's name runs to its ']', line ends
// included; a key to a blank or '='. A line ends at '\n' or '\r', but only '\n' counts a line.
void IniParser::parse(std::string_view text, Event& event) {
  const char* at = text.data();
  const char* const last = at + text.size();
  int line = 1;
  while (at != last) {
    const char c = *at;
    const int itemLine = line;
    if (c == '[') {
      const char* name = at + 1;
      const auto* close = static_cast<const char*>(std::memchr(name, ']', static_cast<std::size_t>(last - name)));
      line += static_cast<int>(std::count(name, close ? close : last, '\n'));
      if (!close) {
        event.onError(itemLine);
        return;
      }
      event.onSection({name, close});
      at = close + 1;
    } else if (isLetterOrDigit(c)) {
      const char* keyEnd = skipTo(at + 1, last, [](char k) { return k == '=' || isSpace(k); });
      const std::string_view key(at, static_cast<std::size_t>(keyEnd - at));
      for (at = keyEnd; at != last && *at != '='; ++at) {
        if (*at == '\n') {
          ++line;
        } else if (!isSpace(*at) && event.onError(itemLine)) {
          return;  // else the stray byte is skipped, and the key still waits for its '='
        }
      }
      if (at == last) {
        event.onError(itemLine);
        return;
      }
      const char* value = skipTo(at + 1, last, [](char v) { return !isBlank(v); });
      at = skipTo(value, last, isLineEnd);
      event.onValue(key, {value, at});
    } else if (c == ';' || c == '#') {
      at = skipTo(at + 1, last, isLineEnd);
    } else {
      if (c == '\n') ++line;
      ++at;
    }
  }
}

#include "common/Encodings.h"

#include <fmt/core.h>

#include "common/StringTokenizer.h"

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool isUnreserved(unsigned char byte) {
  if (byte >= Utils::CHARACTER_PROPERTIES.size()) return false;
  const bool alphanumeric = (Utils::CHARACTER_PROPERTIES[byte] & (Utils::kLetter | Utils::kDigit)) != 0;
  return alphanumeric || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    if (isUnreserved(byte)) {
      encoded += static_cast<char>(byte);
    } else if (byte == ' ') {
      encoded += '+';
    } else {
      encoded += {'%', static_cast<char>(ToHex(byte >> 4)), static_cast<char>(ToHex(byte & 0xF))};
    }
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size()) {
      decoded += static_cast<char>(FromHex(text[at + 1]) * 16 + FromHex(text[at + 2]));
      at += 2;
    } else {
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

unsigned char ToHex(unsigned char value) { return value < 10 ? '0' + value : 'A' + (value - 10); }

unsigned char FromHex(unsigned char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'Z') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'z') return digit - 'a' + 10;
  return 0;
}

std::string hexOf(std::string_view bytes) {
  std::string digits;
  for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

std::string base64_encode(const unsigned char* data, std::size_t length) {
  return base64_encode({reinterpret_cast<const char*>(data), length});
}

std::string base64_encode(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int pending = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (pending += 8; pending >= 6; pending -= 6) text += kBase64Alphabet[bits >> (pending - 6) & 0x3F];
  }
  if (pending > 0) text += kBase64Alphabet[bits << (6 - pending) & 0x3F];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string base64_decode(std::string_view text) {
  std::string bytes;
  unsigned bits = 0;
  int pending = 0;
  for (const char digit : text) {
    const std::size_t value = kBase64Alphabet.find(digit);
    if (value == std::string_view::npos) break;
    bits = bits << 6 | static_cast<unsigned>(value);
    pending += 6;
    if (pending < 8) continue;
    pending -= 8;
    bytes += static_cast<char>(bits >> pending);
  }
  return bytes;
}

void base64_decode(std::string_view text, std::vector<unsigned char>& out) {
  const std::string bytes = base64_decode(text);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

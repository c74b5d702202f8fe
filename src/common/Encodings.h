#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Percent-encodes a query value; a blank becomes "+".
std::string UrlEncode(std::string_view text);

/// Undoes UrlEncode. A "%" with fewer than two characters after it stays.
std::string UrlDecode(std::string_view text);

/// The upper-case digit of a value from 0 to 15.
unsigned char ToHex(unsigned char value);

/// The value of a digit, with letters counting from 10; 0 for anything else.
unsigned char FromHex(unsigned char digit);

/// Two lower-case hexadecimal digits for each byte.
std::string hexOf(std::string_view bytes);

/// Standard base64, padded, on one line.
std::string base64_encode(const unsigned char* data, std::size_t length);
std::string base64_encode(std::string_view bytes);

/// Decodes up to the first "=" or other character outside the alphabet. The second form appends to `out`.
std::string base64_decode(std::string_view text);
void base64_decode(std::string_view text, std::vector<unsigned char>& out);

#pragma once

// The everyday helpers. `Utils` is a namespace, to which other headers add: Utf8.h, DisplayNames.h, FormParameters.h.

#include <string>
#include <string_view>
#include <vector>

#include "common/DateTime.h"
#include "common/Format.h"
#include "common/StringTokenizer.h"

namespace Utils {

/// A strict decimal parse: one optional sign, then digits only. Anything else, blanks included, gives `def`, as does
/// an empty or null text. A lone sign gives 0, and a number that is too long wraps.
int safe_atoi(std::string_view text, int def = 0);
int safe_atoi(const char* text, int def = 0);

/// `value` in a base from 2 to 16, with upper-case letters; empty for another base. The text is also copied into
/// `buf` when that is given; 34 bytes always suffice.
std::string itoa(int value, int base = 10, char* buf = nullptr);

/// `n` rounded up to a multiple of `align`, which is a power of two.
int alignNum(int n, unsigned align);

/// The number of set bits among the `count` bits of `value` from position `start`.
int numOfOne(int value, int start, int count);

bool sameIntVector(const std::vector<int>& a, const std::vector<int>& b);

}  // namespace Utils

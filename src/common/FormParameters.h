#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

/// Compares the keys of two "key=value" texts bytewise and returns '<', '=' or '>'.
char contrastASCII(std::string_view a, std::string_view b);

/// The body of a form: the "key=value" texts ordered by key and joined with "&". Of equal keys the later comes first.
std::string getPostPram(const std::vector<std::string>& params);

}  // namespace Utils

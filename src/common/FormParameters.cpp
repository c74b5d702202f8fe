#include "common/FormParameters.h"

#include <algorithm>

namespace Utils {

char contrastASCII(std::string_view a, std::string_view b) {
  for (std::size_t at = 0; at < a.size(); ++at) {
    const unsigned char ours = a[at];
    const unsigned char theirs = at < b.size() ? b[at] : '\0';
    if (ours == '=') return theirs == '=' ? '=' : '<';
    if (theirs == '=') return '>';
    if (ours != theirs) return ours < theirs ? '<' : '>';
  }
  return '=';
}

std::string getPostPram(const std::vector<std::string>& params) {
  std::vector<std::string_view> ordered;
  for (const std::string& param : params) {
    const auto follows = [&](std::string_view other) { return contrastASCII(param, other) != '>'; };
    ordered.insert(std::find_if(ordered.begin(), ordered.end(), follows), param);
  }
  std::string body;
  for (std::size_t index = 0; index < ordered.size(); ++index) body.append(index > 0 ? "&" : "").append(ordered[index]);
  return body;
}

}  // namespace Utils

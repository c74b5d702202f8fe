#include "engine/files/XmlText.h"

#include <tinyxml.h>

#include <string>

namespace engine {
namespace {

/// The longest UTF-8 character, less the lead byte that the text does hold.
constexpr std::size_t kLongestOverrun = 3;

}  // namespace

void parseXmlText(TiXmlDocument& document, std::string_view text) {
  std::string padded(text);
  padded.append(kLongestOverrun, '\0');
  document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
}

}  // namespace engine

#pragma once

#include <string_view>

class TiXmlDocument;

namespace engine {

/// Parses UTF-8 text into `document`, which keeps any syntax error. TinyXML steps over a whole character at a time,
/// even where the text ends in the middle of one, and so would read up to three bytes past its end; this gives it a
/// copy with room for that. Any thread.
void parseXmlText(TiXmlDocument& document, std::string_view text);

}  // namespace engine

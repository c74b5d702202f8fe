#include "engine/files/PropertyList.h"

#include <algorithm>
#include <optional>
#include <rapidxml/rapidxml.hpp>
#include <unordered_map>
#include <vector>

#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"

namespace engine::PropertyList {
namespace {

using Element = rapidxml::xml_node<>;

/// Deeper than any list that we write or ship. The parser recurses once a level, so a deeper one is refused before it
/// is parsed: downloaded content could otherwise overflow the stack.
constexpr int kMaxNesting = 64;

[[noreturn]] void refuse(const char* reason, const Element& element) {
  throw rapidxml::parse_error(reason, element.name());
}

std::string_view nameOf(const Element& element) { return {element.name(), element.name_size()}; }

std::string textOf(const Element& element) { return {element.value(), element.value_size()}; }

Value readValue(const Element& element);

ValueMap readMap(const Element& dict) {
  ValueMap map;
  for (const Element* key = dict.first_node(); key;) {
    const Element* value = key->next_sibling();
    if (nameOf(*key) != "key" || !value) refuse("expected a key and its value", *key);
    map.insert_or_assign(textOf(*key), readValue(*value));
    key = value->next_sibling();
  }
  return map;
}

ValueVector readVector(const Element& array) {
  ValueVector vector;
  for (const Element* item = array.first_node(); item; item = item->next_sibling()) vector.push_back(readValue(*item));
  return vector;
}

Value readValue(const Element& element) {
  const std::string_view kind = nameOf(element);
  if (kind == "string" || kind == "data" || kind == "date") return textOf(element);
  if (kind == "integer") return Value(textOf(element)).asInt64();
  if (kind == "real") return Value(textOf(element)).asDouble();
  if (kind == "true" || kind == "false") return kind == "true";
  if (kind == "dict") return readMap(element);
  if (kind == "array") return readVector(element);
  refuse("unknown element", element);
}

/// Counts the elements that are open at each tag, without parsing. Comments and declarations do not count.
bool nestsTooDeeply(std::string_view xml) {
  int depth = 0;
  for (std::size_t at = xml.find('<'); at != std::string_view::npos && at + 1 < xml.size();
       at = xml.find('<', at + 1)) {
    const char next = xml[at + 1];
    if (next == '/') {
      --depth;
    } else if (next != '?' && next != '!') {
      const std::size_t end = xml.find('>', at);
      if (end == std::string_view::npos) break;
      if (xml[end - 1] != '/' && ++depth > kMaxNesting) return true;
    }
  }
  return false;
}

/// Reports a fault, naming the line, and gives nothing when `xml` is not a property list.
std::optional<Value> read(std::string_view xml, std::string_view name, bool report) {
  std::string buffer(xml);  // the parser works in place
  const auto document = std::make_unique<rapidxml::xml_document<>>();
  try {
    if (nestsTooDeeply(xml)) throw rapidxml::parse_error("nested too deeply", buffer.data());
    document->parse<rapidxml::parse_no_data_nodes | rapidxml::parse_validate_closing_tags>(buffer.data());
    const Element* list = document->first_node("plist");
    if (!list || !list->first_node()) throw rapidxml::parse_error("not a property list", buffer.data());
    return readValue(*list->first_node());
  } catch (const rapidxml::parse_error& error) {
    if (report) {
      const std::string_view before = xml.substr(0, static_cast<std::size_t>(error.where<char>() - buffer.data()));
      reportFault("{}:{}: {}", name, 1 + std::count(before.begin(), before.end(), '\n'), error.what());
    }
    return std::nullopt;
  }
}

/// Where each element ends, one past its last byte, by where it starts; one that does not end is not listed. One pass
/// pairs, for each name, the tags that open an element with those that close one.
std::unordered_map<std::size_t, std::size_t> elementEnds(std::string_view xml) {
  std::unordered_map<std::size_t, std::size_t> ends;
  std::unordered_map<std::string_view, std::vector<std::size_t>> open;
  for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
    const bool closing = xml.substr(at + 1, 1) == "/";
    const std::size_t nameStart = at + (closing ? 2 : 1);
    const std::size_t nameEnd = xml.find_first_of(" \t\r\n/>", nameStart);
    const std::size_t tagEnd = xml.find('>', at);
    if (nameEnd == std::string_view::npos || tagEnd == std::string_view::npos) break;
    const std::string_view name = xml.substr(nameStart, nameEnd - nameStart);
    if (closing) {
      if (auto starts = open.find(name); starts != open.end() && !starts->second.empty()) {
        ends[starts->second.back()] = tagEnd + 1;
        starts->second.pop_back();
      }
    } else if (xml[tagEnd - 1] == '/') {
      ends[at] = tagEnd + 1;
    } else {
      open[name].push_back(at);
    }
  }
  return ends;
}

std::string escaped(std::string_view text) {
  // The parser drops an element's text when it is all blanks, unless they are written as references.
  const bool allBlank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
  std::string xml;
  for (const char byte : text) {
    if (allBlank || byte == '&' || byte == '<' || byte == '>' || static_cast<unsigned char>(byte) < ' ') {
      xml += fmt::format("&#{};", static_cast<int>(byte));
    } else {
      xml += byte;
    }
  }
  return xml;
}

void writeValue(const Value& value, std::string& xml) {
  switch (value.type()) {
    case Value::Type::Bool: xml += fmt::format("<{}/>\n", value.asString()); break;
    case Value::Type::Integer: xml += fmt::format("<integer>{}</integer>\n", value.asString()); break;
    case Value::Type::Real: xml += fmt::format("<real>{}</real>\n", value.asString()); break;
    case Value::Type::Null:
    case Value::Type::String: xml += fmt::format("<string>{}</string>\n", escaped(value.asString())); break;
    case Value::Type::Vector:
      xml += "<array>\n";
      for (const Value& item : value.asVector()) writeValue(item, xml);
      xml += "</array>\n";
      break;
    case Value::Type::Map:
      xml += "<dict>\n";
      for (const auto& [key, item] : value.asMap()) {
        xml += fmt::format("<key>{}</key>", escaped(key));
        writeValue(item, xml);
      }
      xml += "</dict>\n";
      break;
  }
}

}  // namespace

Value load(const std::string& name) {
  const auto xml = FileUtils::read(name);
  if (!xml) {
    reportFault("{}: the property list is missing", name);
    return {};
  }
  if (std::optional<Value> value = read(*xml, FileUtils::fullPath(name), true)) return std::move(*value);

  // A downloaded copy that cannot be read gives way to the one that was shipped.
  const std::optional<std::string> shipped = FileUtils::shippedPath(name);
  if (!shipped || *shipped == FileUtils::fullPath(name)) return {};
  const auto original = FileUtils::read(*shipped);
  return original ? parse(*original, *shipped) : Value();
}

Value parse(std::string_view xml, std::string_view name) { return read(xml, name, true).value_or(Value()); }

std::optional<Value> parseQuietly(std::string_view xml) { return read(xml, {}, false); }

ValueMap salvageEntries(std::string_view xml) {
  ValueMap entries;
  const std::size_t list = xml.find("<plist");
  const std::size_t dict = list == std::string_view::npos ? list : xml.find("<dict>", list);
  if (dict == std::string_view::npos) return entries;

  // Each element's end is found once, and each value is read once: the keys within a value are its own.
  const std::unordered_map<std::size_t, std::size_t> ends = elementEnds(xml);
  constexpr std::string_view kOpenKey = "<key>", kCloseKey = "</key>";
  for (std::size_t key = xml.find(kOpenKey, dict); key != std::string_view::npos; key = xml.find(kOpenKey, key + 1)) {
    const std::size_t keyEnd = xml.find(kCloseKey, key);
    if (keyEnd == std::string_view::npos) break;
    const std::size_t value = xml.find_first_not_of(" \t\r\n", keyEnd + kCloseKey.size());
    if (value == std::string_view::npos || xml[value] != '<') continue;
    const auto found = ends.find(value);
    if (found == ends.end()) continue;
    const std::size_t entryStart = key;
    const std::size_t valueEnd = found->second;
    key = valueEnd - 1;
    if (nestsTooDeeply(xml.substr(value, valueEnd - value))) continue;

    const std::string entry =
        fmt::format("<plist><dict>{}</dict></plist>", xml.substr(entryStart, valueEnd - entryStart));
    if (const std::optional<Value> one = parseQuietly(entry); one && one->type() == Value::Type::Map) {
      for (const auto& [name, item] : one->asMap()) entries.insert_or_assign(name, item);
    }
  }
  return entries;
}

std::string write(const Value& root) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
  writeValue(root, xml);
  return xml + "</plist>\n";
}

}  // namespace engine::PropertyList

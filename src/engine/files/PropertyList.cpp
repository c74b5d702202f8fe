#include "engine/files/PropertyList.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"

namespace engine::PropertyList {
namespace {

using Element = rapidxml::xml_node<>;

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
  if (const auto xml = FileUtils::read(name)) return parse(*xml, name);
  reportFault("{}: the property list is missing", name);
  return {};
}

Value parse(std::string_view xml, std::string_view name) {
  std::string buffer(xml);  // the parser works in place
  const auto document = std::make_unique<rapidxml::xml_document<>>();
  try {
    document->parse<rapidxml::parse_no_data_nodes | rapidxml::parse_validate_closing_tags>(buffer.data());
    const Element* list = document->first_node("plist");
    if (!list || !list->first_node()) throw rapidxml::parse_error("not a property list", buffer.data());
    return readValue(*list->first_node());
  } catch (const rapidxml::parse_error& error) {
    const std::string_view before = xml.substr(0, static_cast<std::size_t>(error.where<char>() - buffer.data()));
    reportFault("{}:{}: {}", name, 1 + std::count(before.begin(), before.end(), '\n'), error.what());
    return {};
  }
}

std::string write(const Value& root) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
  writeValue(root, xml);
  return xml + "</plist>\n";
}

}  // namespace engine::PropertyList

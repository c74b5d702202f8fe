#include "common/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

#include "common/Utils.h"

bool parseJson(std::string_view text, Json::Value& root) {
  if (text.empty()) return false;
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  try {
    return reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
  } catch (const Json::Exception&) {  // nested too deeply
    return false;
  }
}

bool qzJsonSafeParse(std::string_view text, Json::Value& root) { return parseJson(text, root) && root.isObject(); }

std::string qzJsonWrite(const Json::Value& value) {
  Json::StreamWriterBuilder compact;
  compact["indentation"] = "";
  compact["commentStyle"] = "None";
  compact["emitUTF8"] = true;
  return Json::writeString(compact, value);
}

int qzJsonAsInt(const Json::Value& value, int def) {
  switch (value.type()) {
    case Json::stringValue: return Utils::safe_atoi(value.asString(), 0);
    case Json::intValue: return value.isInt() ? value.asInt() : def;
    case Json::booleanValue: return value.asBool() ? 1 : 0;
    default: return def;
  }
}

std::string qzJsonAsString(const Json::Value& value) {
  switch (value.type()) {
    case Json::stringValue:
    case Json::intValue:
    case Json::uintValue: return value.asString();
    case Json::realValue: return Utils::makeStr("%g", value.asDouble());
    default: return {};
  }
}

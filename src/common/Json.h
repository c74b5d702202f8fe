#pragma once

// Lenient reading of the JSON that servers send.

#include <json/value.h>

#include <string>
#include <string_view>

/// True when `text` is well-formed. Never throws.
bool parseJson(std::string_view text, Json::Value& root);

/// True when `text` is well-formed and its root is an object. Never throws.
bool qzJsonSafeParse(std::string_view text, Json::Value& root);

/// The value on one line, without a line feed.
std::string qzJsonWrite(const Json::Value& value);

/// An int or a boolean as itself; a string through Utils::safe_atoi, giving 0 when it is no number; else `def`.
int qzJsonAsInt(const Json::Value& value, int def = 0);

/// A string as itself, a number as text, anything else as the empty text.
std::string qzJsonAsString(const Json::Value& value);

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/Value.h"

/// XML property lists: sprite sheets, particle effects, text tables and the stored settings. Any thread.
namespace engine::PropertyList {

/// Reads the file `name` through the search paths. A missing or malformed file is reported as a fault and gives null;
/// when the one found cannot be read but a shipped one exists below it, that is read instead.
Value load(const std::string& name);

/// Like load, for a document in memory; `name` is what a fault calls it.
Value parse(std::string_view xml, std::string_view name);

/// Like parse, but a malformed document gives nothing and is not reported.
std::optional<Value> parseQuietly(std::string_view xml);

/// What can still be read from a damaged document whose root is a dictionary: each entry whose key and value are
/// whole, in its place; the rest is skipped. Reports nothing.
ValueMap salvageEntries(std::string_view xml);

/// The document that parses back into `root`.
std::string write(const Value& root);

}  // namespace engine::PropertyList

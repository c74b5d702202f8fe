#pragma once

#include <string>
#include <string_view>

#include "engine/files/Value.h"

/// XML property lists: sprite sheets, particle effects, text tables and the stored settings. Any thread.
namespace engine::PropertyList {

/// Reads the file `name` through the search paths. A missing or malformed file is reported as a fault and gives null.
Value load(const std::string& name);

/// Like load, for a document in memory; `name` is what a fault calls it.
Value parse(std::string_view xml, std::string_view name);

/// The document that parses back into `root`.
std::string write(const Value& root);

}  // namespace engine::PropertyList

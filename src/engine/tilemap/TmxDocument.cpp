/*
 * Reads the XML of a TMX map into plain data. The sides of the map are read and bounded first,
 * because the layers are checked against them and the objects are placed by them. A problem found
 * on the way is thrown with its row in the text, and the public entry point alone catches it,
 * reports it and returns nothing, so a caller gets a whole map or none.
 */
#include "engine/tilemap/TmxDocument.h"

#include <tinyxml.h>
#include <zlib.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/base/Diagnostics.h"
#include "engine/files/XmlText.h"

namespace engine {
namespace {

// Also keeps the products small: 4096 * 4096 is about 16.8 million, so a map's width in points
// fits an int.
constexpr int kMaxSide = 4096;
constexpr int kBytesPerTile = 4;
// Adding 32 makes zlib tell the two formats apart by their headers, so the name of the compression
// need not be read.
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;

// The message starts with the row, and `parse` puts the name of the map before it.
[[noreturn]] void fail(const TiXmlElement& element, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", element.Row(), problem));
}

// A null parent gives an empty list, so callers need not check for an optional element such as
// "properties".
std::vector<const TiXmlElement*> children(const TiXmlElement* parent, const char* name) {
  std::vector<const TiXmlElement*> found;
  for (auto* child = parent ? parent->FirstChildElement(name) : nullptr; child;
       child = child->NextSiblingElement(name)) {
    found.push_back(child);
  }
  return found;
}

std::string text(const TiXmlElement& element, const char* attribute) {
  const char* value = element.Attribute(attribute);
  return value ? value : "";
}

// The query leaves `fallback` as it is when the attribute is missing or not a number.
double number(const TiXmlElement& element, const char* attribute, double fallback = 0) {
  element.QueryDoubleAttribute(attribute, &fallback);
  return fallback;
}

// A missing attribute reads as 0, so a `least` of 1 makes it required and a `least` of 0 makes it
// optional.
int bounded(const TiXmlElement& element, const char* attribute, int least, int most = kMaxSide) {
  const double value = number(element, attribute);
  // Written as a negation so that NaN fails too. It must come before the cast, which is undefined
  // for values that an int cannot hold.
  if (!(value >= least && value <= most)) fail(element, fmt::format("'{}' is out of range", attribute));
  return static_cast<int>(value);
}

// If a name occurs twice, the later value replaces the earlier one.
TmxDictionary readProperties(const TiXmlElement& owner) {
  TmxDictionary properties;
  for (const auto* property : children(owner.FirstChildElement("properties"), "property")) {
    properties[text(*property, "name")] = text(*property, "value");
  }
  return properties;
}

std::string decodeBase64(std::string_view encoded) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (const char letter : encoded) {
    const size_t value = kAlphabet.find(letter);
    if (value == std::string_view::npos) continue;  // white space and padding
    // Each letter adds 6 bits, and a byte is taken as soon as 8 are there: four letters leave 6,
    // 4, 2 and 0 bits over, and give three bytes. Older bits are shifted out or dropped by the
    // cast, and an incomplete byte at the end is ignored.
    bits = bits << 6 | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<char>(bits >> count));
    }
  }
  return bytes;
}

/// Empty when the data is broken or longer than `limit`.
std::string decompress(std::string packed, size_t limit) {
  // The whole output is allocated beforehand, so the data cannot unpack to more than the layer
  // needs.
  std::string bytes(limit, '\0');
  z_stream stream{};
  stream.next_in = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_out = static_cast<uInt>(limit);
  // The stream must end within the buffer: with `Z_FINISH`, data that is too long or cut short
  // gives another result than `Z_STREAM_END`.
  const bool complete = inflateInit2(&stream, kZlibOrGzipWindow) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
  // Output shorter than the limit is kept at its true length, and `readTiles` then rejects it by
  // its count.
  bytes.resize(complete ? stream.total_out : 0);
  inflateEnd(&stream);
  return bytes;
}

std::vector<uint32_t> readTiles(const TiXmlElement& data, size_t count) {
  std::vector<uint32_t> tiles;
  std::string content = data.GetText() ? data.GetText() : "";
  const std::string encoding = text(data, "encoding");
  if (encoding == "csv") {
    // Reading numbers skips white space but not commas. It stops at the first thing that is no
    // number, which leaves too few tiles for the check at the end.
    std::replace(content.begin(), content.end(), ',', ' ');
    std::istringstream numbers(content);
    for (uint32_t tile = 0; numbers >> tile;) tiles.push_back(tile);
  } else if (encoding == "base64") {
    std::string bytes = decodeBase64(content);
    if (data.Attribute("compression")) bytes = decompress(std::move(bytes), count * kBytesPerTile);
    // New entries are 0, which the loop below needs, as it adds each byte with an or.
    tiles.resize(bytes.size() / kBytesPerTile);
    for (size_t i = 0; i < tiles.size() * kBytesPerTile; ++i) {
      // The lowest byte comes first: 05 00 00 80 gives 0x80000005.
      tiles[i / kBytesPerTile] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * (i % kBytesPerTile));
    }
  } else {
    fail(data, "the encoding must be csv or base64");
  }
  // `TileLayer` relies on this count when it indexes the tiles by row and column.
  if (tiles.size() != count) fail(data, fmt::format("the layer has {} tiles instead of {}", tiles.size(), count));
  return tiles;
}

// Needs `columns` and `rows` of the map to be set already. A layer that does not say otherwise is
// visible and opaque, and an opacity outside 0 to 1 is clamped.
TmxTileLayer readLayer(const TiXmlElement& element, const TmxDocument& map) {
  const TiXmlElement* data = element.FirstChildElement("data");
  if (!data) fail(element, "the layer has no data");
  return {.name = text(element, "name"),
          .visible = number(element, "visible", 1) != 0,
          .opacity = static_cast<float>(std::clamp(number(element, "opacity", 1), 0.0, 1.0)),
          .properties = readProperties(element),
          .tiles = readTiles(*data, static_cast<size_t>(map.columns) * map.rows)};
}

TmxTileset readTileset(const TiXmlElement& element) {
  const TiXmlElement* image = element.FirstChildElement("image");
  if (!image) fail(element, "the tile set has no image");
  // Starting at 1 or more keeps gid 0 free for empty cells, and the upper bound keeps the gid
  // clear of the flag bits.
  return {.firstGid = static_cast<uint32_t>(bounded(element, "firstgid", 1, TmxTileLayer::kGidMask)),
          .image = text(*image, "source"),
          .tileWidth = bounded(element, "tilewidth", 1),
          .tileHeight = bounded(element, "tileheight", 1),
          .spacing = bounded(element, "spacing", 0),
          .margin = bounded(element, "margin", 0)};
}

TmxObjectGroup readObjectGroup(const TiXmlElement& element, const TmxDocument& map) {
  TmxObjectGroup group{.name = text(element, "name"), .properties = readProperties(element), .objects = {}};
  for (const auto* source : children(&element, "object")) {
    TmxDictionary object = readProperties(*source);
    for (const auto* attribute = source->FirstAttribute(); attribute; attribute = attribute->Next()) {
      // The properties were read first and `try_emplace` does not overwrite, so a property wins
      // over an attribute of the same name.
      object.try_emplace(attribute->Name(), attribute->Value());
    }
    // Turns y, counted down from the top of the map, into the height of the object's lower edge
    // above the bottom: on a map 160 high, y 32 with height 16 becomes 112. "x" and "y" are
    // assigned, so here the computed values win over properties.
    const double bottom = number(*source, "y") + number(*source, "height");
    object["x"] = fmt::format("{}", number(*source, "x"));
    object["y"] = fmt::format("{}", map.rows * map.tileHeight - bottom);
    group.objects.push_back(std::move(object));
  }
  return group;
}

// The order matters: `readLayer` and `readObjectGroup` use the sides set at the top. Tile sets
// stay in document order, on which the search by gid depends.
TmxDocument readMap(const TiXmlElement& root) {
  TmxDocument map;
  map.columns = bounded(root, "width", 1);
  map.rows = bounded(root, "height", 1);
  map.tileWidth = bounded(root, "tilewidth", 1);
  map.tileHeight = bounded(root, "tileheight", 1);
  map.properties = readProperties(root);
  for (const auto* each : children(&root, "tileset")) map.tilesets.push_back(readTileset(*each));
  for (const auto* each : children(&root, "layer")) map.layers.push_back(readLayer(*each, map));
  for (const auto* each : children(&root, "objectgroup")) map.objectGroups.push_back(readObjectGroup(*each, map));
  return map;
}

}  // namespace

std::optional<TmxDocument> TmxDocument::parse(const std::string& text, const std::string& name) {
  TiXmlDocument xml;
  parseXmlText(xml, text);
  const TiXmlElement* root = xml.FirstChildElement("map");
  // Text that is not XML and XML without a "map" root are reported the same way.
  if (xml.Error() || !root) {
    reportFault("{}:{}: not a tile map. {}", name, xml.ErrorRow(), xml.ErrorDesc());
    return std::nullopt;
  }
  try {
    return readMap(*root);
  } catch (const std::runtime_error& error) {
    reportFault("{}:{}", name, error.what());
    return std::nullopt;
  }
}

}  // namespace engine

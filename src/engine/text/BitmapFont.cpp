/*
 * Reads a font description line by line into lookup tables and shares the result by file name. The
 * parser itself never fails: absent values become 0 or empty, and load() judges the font by what
 * was filled in. Only complete fonts enter the cache, so a failed one is tried again at the next
 * request.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/TextureCache.h"

namespace engine {
namespace {

auto& cache() {
  static auto* fonts = new std::unordered_map<std::string, std::shared_ptr<const BitmapFont>>;  // like the director
  return *fonts;
}

/// What follows ` key=` on a line such as `char id=65 x=10`.
std::string_view after(std::string_view line, const std::string& key) {
  // The space in front makes the key match whole, so `size` is not found in ` fontsize=`.
  const std::string marker = " " + key + "=";
  const std::size_t start = line.find(marker);
  return start == std::string_view::npos ? std::string_view() : line.substr(start + marker.size());
}

int number(std::string_view line, const std::string& key) {
  const std::string_view text = after(line, key);
  int value = 0;
  // Stops at the first character that is no digit, so `65 x=10` gives 65. A missing key, or a
  // number too large for int, leaves 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string quotedText(std::string_view line, const std::string& key) {
  const std::string_view text = after(line, key);
  // Reads up to the closing quote rather than a space, so a file name may contain spaces.
  return text.starts_with('"') ? std::string(text.substr(1, text.find('"', 1) - 1)) : std::string();
}

/// Fills `font` and gives the name of its image.
std::string parse(const std::string& text, BitmapFont& font) {
  std::string image;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto field = [&line](const char* key) { return static_cast<float>(number(line, key)); };
    const auto character = [&line](const char* key) { return static_cast<char32_t>(number(line, key)); };
    // The space after each word matters: without it, a line such as `chars count=95` would be
    // taken for a glyph.
    if (line.starts_with("common ")) {
      font.lineHeight = field("lineHeight");
    } else if (line.starts_with("page ")) {
      image = quotedText(line, "file");
    } else if (line.starts_with("char ")) {
      font.glyphs[character("id")] = {Rect(field("x"), field("y"), field("width"), field("height")),
                                      Point(field("xoffset"), field("yoffset")), field("xadvance")};
    } else if (line.starts_with("kerning ")) {
      font.kernings[{character("first"), character("second")}] = field("amount");
    }
  }
  return image;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
  if (const auto found = cache().find(file); found != cache().end()) return found->second;

  const std::optional<std::string> text = FileUtils::read(file);
  auto font = std::make_shared<BitmapFont>();
  // A missing file is parsed as empty text, so the one check below catches both faults.
  const std::string image = parse(text.value_or(""), *font);
  if (image.empty() || font->glyphs.empty() || font->lineHeight <= 0) {
    reportFault("the bitmap font \"{}\" is {}", file, text ? "corrupt" : "missing");
    return nullptr;
  }
  // The image is sought beside the font: `fonts/a.fnt` naming `a.png` gives `fonts/a.png`.
  font->texture = TextureCache::get().load(std::filesystem::path(file).replace_filename(image));
  if (!font->texture) return nullptr;
  return cache()[file] = font;
}

// Drops only the cache's share; a label that holds a font keeps it alive.
void BitmapFont::purgeCache() { cache().clear(); }

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
  const auto found = glyphs.find(character);
  // Points into the font's own table, so the caller must keep the font while using it.
  return found == glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t previous, char32_t character) const {
  // The order of the pair counts: a kerning for A then V says nothing of V then A.
  const auto found = kernings.find({previous, character});
  return found == kernings.end() ? 0 : found->second;
}

}  // namespace engine

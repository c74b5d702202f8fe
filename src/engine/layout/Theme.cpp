#include "engine/layout/Theme.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/sprites/FrameCache.h"

namespace engine {
namespace {

constexpr const char* kThemeFile = "theme.layout";
constexpr std::size_t kMaxStyleNesting = 8;

/// Replaces each "$key" by that attribute of `user`; false when it lacks one.
bool fillTemplate(LayoutElement& element, const LayoutElement& user) {
  bool complete = true;
  for (auto& [key, value] : element.attributes) {
    if (!value.starts_with('$')) continue;
    complete &= user.has(value.substr(1));
    value = user.text(value.substr(1));
  }
  for (LayoutElement& child : element.children) complete &= fillTemplate(child, user);
  return complete;
}

}  // namespace

/// What one element has inherited so far. A style that two of its styles are based on gives its children once, and
/// so a few styles that name each other many times cannot multiply the work.
struct Theme::Inheritance {
  std::set<const LayoutElement*> done;
  std::vector<const LayoutElement*> open;  ///< the style being inherited, and those that led to it
};

Theme Theme::load() {
  Theme theme;
  if (!FileUtils::exists(kThemeFile)) return theme;
  if (std::optional<LayoutElement> root = LayoutElement::load(kThemeFile)) theme.learn(*root);
  return theme;
}

void Theme::learn(LayoutElement& root) {
  for (const std::string& sheet : splitTrimmed(root.text("sheets"), ' ')) {
    if (!sheet.empty()) FrameCache::get().addSheet(sheet);
  }
  for (const LayoutElement& child : root.children) {
    if (child.name == "style") mStyles[child.text("name")] = child;
    if (child.name != "colors") continue;
    for (const auto& [name, value] : child.attributes) mColors[name] = value;
  }
  std::erase_if(root.children, [](const auto& child) { return child.name == "style" || child.name == "colors"; });
}

void Theme::apply(LayoutElement& element) const {
  Inheritance seen;
  inheritAll(element, element, seen);
  if (const auto standard = mStyles.find(element.name); standard != mStyles.end()) {
    inherit(element, standard->second, seen);
  }
}

/// Inherits from the styles that `user` names. The last one goes first, as an attribute that is set is kept.
void Theme::inheritAll(LayoutElement& element, const LayoutElement& user, Inheritance& seen) const {
  const std::vector<std::string> names = splitTrimmed(user.text("style"), ' ');
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (const auto style = mStyles.find(*name); style != mStyles.end()) {
      inherit(element, style->second, seen);
    } else if (!name->empty()) {
      user.fault("unknown style '" + *name + "'");
    }
  }
}

void Theme::inherit(LayoutElement& element, const LayoutElement& style, Inheritance& seen) const {
  if (seen.open.size() == kMaxStyleNesting ||
      std::find(seen.open.begin(), seen.open.end(), &style) != seen.open.end()) {
    return style.fault("the style is based on itself");
  }
  if (!seen.done.insert(&style).second) return;
  seen.open.push_back(&style);
  for (const auto& [key, value] : style.attributes) {
    if (key != "name" && key != "style") element.attributes.try_emplace(key, value);
  }
  auto position = element.children.begin();
  for (LayoutElement child : style.children) {
    if (fillTemplate(child, element)) position = element.children.insert(position, std::move(child)) + 1;
  }
  inheritAll(element, style, seen);
  seen.open.pop_back();
}

std::vector<std::string> Theme::imagesOf(const std::string& style) const {
  std::vector<std::string> images;
  const auto collect = [&](const auto& self, LayoutElement element) -> void {
    apply(element);
    if (element.has("image")) images.push_back(element.text("image"));
    for (const LayoutElement& child : element.children) self(self, child);
  };
  LayoutElement element;
  element.attributes["style"] = style;
  collect(collect, element);
  return images;
}

std::set<float> Theme::fontSizes() const {
  std::set<float> sizes;
  for (const auto& [name, style] : mStyles) {
    if (style.attributes.contains("fontSize")) sizes.insert(style.number("fontSize"));
  }
  return sizes;
}

Color Theme::color(const LayoutElement& element, const std::string& key, Color fallback) const {
  if (!element.has(key)) return fallback;
  std::string text = element.text(key);
  if (const auto named = mColors.find(text); named != mColors.end()) text = named->second;
  if (const auto known = mParsedColors.find(text); known != mParsedColors.end()) return known->second;
  unsigned red = 0, green = 0, blue = 0;
  if (std::sscanf(text.c_str(), "#%2x%2x%2x", &red, &green, &blue) == 3 ||
      std::sscanf(text.c_str(), "%3u,%3u,%3u", &red, &green, &blue) == 3) {
    const Color parsed(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue));
    mParsedColors.emplace(std::move(text), parsed);
    return parsed;
  }
  element.fault("unknown colour '" + text + "'");
  return fallback;
}

Color Theme::named(const std::string& name, Color fallback) const {
  // Asked for by code rather than by an element of a layout, so a name that the theme lacks is reported as the
  // theme's file's colours' own.
  LayoutElement element;
  element.name = "colors";
  element.place = kThemeFile;
  element.attributes["color"] = name;
  return color(element, "color", fallback);
}

}  // namespace engine

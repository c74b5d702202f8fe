#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/layout/LayoutElement.h"

namespace engine {

/// The named styles and colours that one layout can use. One thread at a time uses a theme.
class Theme {
 public:
  /// Those of theme.layout; none when there is no such file.
  static Theme load();

  /// Takes the style and colour definitions out of the children of `root`, and loads its `sheets`.
  void learn(LayoutElement& root);

  /// Gives the element the attributes and the children of its styles.
  void apply(LayoutElement& element) const;

  /// The images that an element of the style shows, its children's included.
  std::vector<std::string> imagesOf(const std::string& style) const;

  /// The font sizes that the styles set.
  std::set<float> fontSizes() const;

  Color color(const LayoutElement& element, const std::string& key, Color fallback = color::kWhite) const;
  /// The colour that the theme names `name`, such as "gold", as a layout's `color="gold"` gives it. A name that it
  /// lacks is reported as one of theme.layout's colours, and gives the fallback.
  Color named(const std::string& name, Color fallback = color::kWhite) const;

 private:
  struct Inheritance;

  void inherit(LayoutElement& element, const LayoutElement& style, Inheritance& seen) const;
  void inheritAll(LayoutElement& element, const LayoutElement& user, Inheritance& seen) const;

  std::map<std::string, LayoutElement> mStyles;
  std::map<std::string, std::string> mColors;
  /// The colours' texts read so far, and what they gave: a layout names a few colours many times.
  mutable std::unordered_map<std::string, Color> mParsedColors;
};

}  // namespace engine

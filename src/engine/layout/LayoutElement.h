#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// What a parent offers its children to measure from, in its own space.
struct LayoutFrame {
  Point origin;  ///< where plain numbers count from
  Rect box;      ///< what edges and percentages refer to
};

/// One element of a layout file. A getter reports a malformed value with the element's place, and gives the fallback.
class LayoutElement {
 public:
  /// Reports a missing or malformed file and returns nothing. Main thread only.
  ///
  /// A file is parsed once and its elements kept for the whole run: a later load reads the file again and gives a copy
  /// of them while its text is the same. A file that faults is parsed, and reported, each time.
  static std::optional<LayoutElement> load(const std::string& file);
  /// Parses the layout files of the shipped content that are not kept yet on a thread of its own, so that the first
  /// loads of their screens are copies. Main thread only; a load never waits for it, and parses what it has not
  /// reached itself.
  static void prepareAll();

  void fault(std::string_view problem) const;

  bool has(const std::string& key) const;
  std::string text(const std::string& key, std::string_view fallback = {}) const;
  float number(const std::string& key, float fallback = 0) const;
  int integer(const std::string& key, int fallback = 0) const;
  bool flag(const std::string& key, bool fallback = false) const;
  /// "x,y", or one number for both.
  Point pair(const std::string& key, Point fallback = {}) const;
  Point anchor(Point fallback) const;
  /// The frame's origin when the attribute is absent.
  Point position(const std::string& key, const LayoutFrame& frame) const;
  Size size(const LayoutFrame& frame, Size fallback = {}) const;

  /// The index of the value among `choices`; 0 when it is absent.
  int choice(const std::string& key, std::initializer_list<std::string_view> choices) const;

  /// Reports the attributes of the element's own text that no getter has asked for.
  void reportUnread() const;

  std::string name;
  std::string place;  ///< "Mail.layout:12"
  std::map<std::string, std::string> attributes;
  std::vector<LayoutElement> children;

 private:
  friend struct LayoutElementParser;

  /// The attribute's value, which is then read; null when the element lacks it.
  const std::string* read(const std::string& key) const;
  void reportMalformed(const std::string& key) const;
  Point measure(const std::string& key, const std::string& value, const LayoutFrame& frame) const;

  mutable std::set<std::string> mUnread;
};

/// The pieces between the separators, without the spaces around them.
std::vector<std::string> splitTrimmed(std::string_view text, char separator);

}  // namespace engine

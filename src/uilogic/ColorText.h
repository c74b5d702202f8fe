#pragma once

// Colours, points and sizes written as text, and the colour mark-up of label texts.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
enum class InputFlag;
enum class InputMode;
}  // namespace engine

/// These read numbers separated by commas; from the first that cannot be read on, they are 0.
engine::Color getColor3B(const std::string& text);
engine::Point str2ccPoint(const std::string& text);
engine::Size str2ccSzie(const std::string& text);

/// The names that "UIs.ini" uses. An unknown one is grey, any text, and all capitals.
engine::Color str2ccColor3B(std::string_view name);
engine::InputMode str2EditBoxInputMode(std::string_view name);
engine::InputFlag str2EditBoxInputFlag(std::string_view name);

struct ColorSegment {
  std::string text;
  engine::Color color;
};

/// Whether a segment with more than one colour has the first of them, or counts as having none.
enum class ExtraColors { Spoil, Ignore };

/// Cuts a marked-up text at Utils::sLabelSplitStr. A segment has `color` unless it names its own after
/// Utils::sContentColorSplitStr. An empty text has no segments.
std::vector<ColorSegment> splitColorText(const std::string& text, engine::Color color,
                                         ExtraColors extra = ExtraColors::Spoil);

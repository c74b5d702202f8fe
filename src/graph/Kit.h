#pragma once

// Small things that every screen does with its nodes.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"

/// The font of all labels that code makes.
inline constexpr const char* kUiFont = "Helvetica-Bold";

/// The touch priority of dialogs, menus and the masks under them.
inline constexpr int kModalPriority = -128;

engine::Point screenCenter();

/// Whether the build is in English, whose longer texts many screens place differently.
bool isEnglish();

/// Where nodes wait off screen. Much code reads a node's position as its state, so parking and hiding are not
/// interchangeable.
inline constexpr engine::Point kParkingPlace{3000, 3000};

inline void park(engine::Node& node) { node.setPosition(kParkingPlace); }
inline bool isParked(const engine::Node& node) { return node.getPositionX() >= kParkingPlace.x; }
/// Puts the node at `place` when `shown`, and parks it otherwise.
inline void placeOrPark(engine::Node& node, bool shown, engine::Point place = {}) {
  node.setPosition(shown ? place : kParkingPlace);
}

/// A colour that the layouts' theme names, such as "gold" or "ink": the one that a layout's `color="gold"` gives.
engine::Color themeColor(const std::string& name);

/// Gives the label an outline that follows its text, place and visibility from now on. A second call restyles it.
engine::Label& outline(engine::Label& label, engine::Color color = engine::color::kBlack, float width = 1);
/// Whether the label's letters have an outline, of `outline` or of their own class.
bool hasOutline(const engine::Label& label);

/// A label in the common font, added to `parent`. `outline(addLabel(...))` makes an outlined one.
engine::Label& addLabel(engine::Node& parent, const std::string& text, float fontSize, engine::Point position = {},
                        engine::Color color = engine::color::kWhite, engine::Point anchor = engine::anchor::kCenter);

/// Sets `text` on the label as a line no wider than `width`: in smaller type as far as the label allows, and where even
/// that is too wide, cut after the characters that fit, with an ellipsis. A cell of a list keeps its column so.
void setFittedString(engine::Label& label, const std::string& text, float width);

/// A sprite of a frame or an image file, added to `parent`.
engine::Sprite& addSprite(engine::Node& parent, const std::string& image, engine::Point position = {});

/// A nine-slice of a frame stretched to `size`, centred on `position` and added to `parent`.
engine::NineSlice& addSlice(engine::Node& parent, const std::string& image, engine::Size size,
                            engine::Point position = {}, int tag = engine::kNoTag);

/// An empty node, added to `parent`.
engine::Node& addNode(engine::Node& parent, engine::Point position = {}, int tag = engine::kNoTag);

/// Where a cell of `size` round `middle` lies in the window, with the parts of `hanging` where there is one, such as a
/// strip that hangs from the cell's foot.
engine::Rect cellWithItsParts(engine::Point middle, engine::Size size, const engine::Node* hanging);

#pragma once

// What the guild's tables share: cells of 40 points, a backdrop on every even row, and buttons that find their row.

#include <string>

#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"

namespace guildrows {

inline constexpr float kRowHeight = 40;
inline constexpr float kFontSize = 20;
inline constexpr engine::Color kOwnColor{0, 255, 0};
inline constexpr engine::Color kOfflineColor{166, 166, 166};
/// Before the mask of a modal panel, which takes every other touch; the cells' buttons still get theirs.
inline constexpr int kTablePriority = -129;

/// The index of the cell that holds `node`; TableViewCell::kNoIndex outside a cell.
int rowOf(const engine::Node* node);

/// The backdrop shows on even rows only, behind the row's other children.
void showBackdrop(engine::Node& backdrop, int row);

/// A button of a row, scaled as the rows' buttons are, with its caption beside it in `parent`.
engine::MenuItem& addRowButton(engine::Node& parent, engine::Point place, int menuTag, int itemTag, int captionTag,
                               const std::string& caption, engine::MenuHandler handler, const std::string& handlerName);

}  // namespace guildrows

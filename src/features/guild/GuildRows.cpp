/*
 * Finds the row behind a node inside a table cell, and dresses rows with a backdrop and a
 * captioned, scaled button.
 */
#include "features/guild/GuildRows.h"

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "graph/Kit.h"

using namespace engine;

namespace guildrows {

namespace {

constexpr float kButtonScale = 0.65f;

}  // namespace

int rowOf(const Node* node) {
  // Starts at the node itself and climbs, so a button may sit at any depth inside its cell.
  for (; node; node = node->getParent()) {
    if (const auto* cell = dynamic_cast<const TableViewCell*>(node)) return cell->getIndex();
  }
  return TableViewCell::kNoIndex;
}

void showBackdrop(Node& backdrop, int row) {
  backdrop.setVisible(row % 2 == 0);
  backdrop.setDepth(-1);
}

MenuItem& addRowButton(Node& parent, Point place, int menuTag, int itemTag, int captionTag, const std::string& caption,
                       MenuHandler handler, const std::string& handlerName) {
  auto* item = make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Disabled.png");
  item->setHandler(std::move(handler), handlerName);
  item->setScale(kButtonScale);
  item->setTag(itemTag);
  auto* menu = make<Menu>(item);
  menu->setTag(menuTag);
  // -130 against the table's -129, so the button is offered a touch before the table's drag.
  menu->setTouchPriority(kTablePriority - 1);
  menu->setPosition(place);
  parent.addChild(menu);
  // The caption belongs to `parent`, not to the menu, so the button's scale leaves it alone.
  Label& label = outline(addLabel(parent, caption, kFontSize, place));
  label.setTag(captionTag);
  label.setDepth(1);
  return *item;
}

}  // namespace guildrows

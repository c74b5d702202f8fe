/*
 * Follows one finger over the items of a menu. press() keeps at most one item selected as the
 * finger moves, and letGo() ends the tracking when the touch ends, is cancelled or the menu leaves
 * the scene. Lifting the finger activates the item that is still pressed.
 */
#include "engine/widgets/Menu.h"

#include "engine/widgets/ScrollView.h"

namespace engine {

Menu::Menu() {
  setContentSize({});
  setCascadeOpacity(true);
  setTouchPriority(kDefaultPriority);
  setTouchEnabled(true);
}

void Menu::setTouchEnabled(bool enabled) {
  if (!enabled) letGo();
  Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
  letGo();
  Layer::onExit();
}

bool Menu::onTouchBegan(const Touch& touch) {
  // While one finger is tracked, a second one is refused, as both would share mPressed.
  MenuItem* item = mTracking ? nullptr : itemAt(touch.location);
  if (!item) return false;
  mTracking = true;
  mScrolled = false;
  press(item);
  return true;
}

void Menu::onTouchMoved(const Touch& touch) {
  // An item travels with the finger that scrolls it; lifting that finger is no tap.
  const ScrollView* view = ScrollView::around(*this);
  mScrolled = mScrolled || (view && view->isTouchMoved());
  press(mScrolled ? nullptr : itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
  MenuItem* item = mPressed;
  // letGo() clears mPressed, so the item is read before it. The checks that follow matter because
  // the item may have been hidden or removed since the last move.
  letGo();
  if (item && mEnabled && item->getParent() == this && item->isVisibleInTree()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) { letGo(); }

MenuItem* Menu::itemAt(Point world) const {
  if (!mEnabled) return nullptr;
  MenuItem* frontmost = nullptr;
  for (Node* child : getChildren()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    // A later child replaces an earlier match, so where items overlap the last one wins. An item
    // that takes no taps is passed over and does not block one behind it.
    if (item && item->takesTaps() && isShownAt(*item, world)) frontmost = item;
  }
  return frontmost;
}

void Menu::press(MenuItem* item) {
  if (item == mPressed) return;
  if (mPressed) mPressed->setSelected(false);
  mPressed = item;
  if (item) item->setSelected(true);
}

void Menu::letGo() {
  mTracking = false;
  press(nullptr);
}

}  // namespace engine

/*
 * Carries a screen from its layout into the scene and answers its keys. While the layout is read,
 * bindMember() and the resolve functions serve the names that the constructor registered.
 * finishLoading() then fills the gaps and calls onLoaded(), and onEnter() later applies the
 * declared mode. Return and Escape become presses of buttons, found by handler name in the node
 * tree.
 */
#include "uilogic/UILayer.h"

#include <algorithm>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

UILayer::UILayer() : TagAccess(this) {}

// load() casts the result without a check, which relies on Screen::build() refusing a layout root
// of another class.
Node* UILayer::build(const std::type_info& type) {
  if (const Screen* screen = Screen::of(type)) return screen->build();
  reportFault("{} is not declared with ZORQ_SCREEN", classNameOf(type));
  return nullptr;
}

void UILayer::finishLoading(const std::string& file) {
  for (const auto& [name, binding] : mUnbound) {
    reportFault("{}: no member \"{}\" of the right class", file, name);
    binding.assign(mStandIns.emplace_back(binding.standIn()));
  }
  mUnbound.clear();
  onLoaded();
}

void UILayer::onEnter() {
  const Screen* screen = Screen::of(typeid(*this));
  if (screen && !isRunning()) {
    using enum ScreenMode;
    const ScreenMode mode = screen->mode;
    const bool closesOthers = mode == Full || mode == FullPanelsKept;
    // Closing the others comes before addLayer(), so that it cannot take this screen along.
    if (closesOthers) uiMgr().removeAllLayer();
    if (mode == Full || mode == Stacked) uiMgr().hideAllLayer();
    if (closesOthers || mode == Stacked || mode == Registered) uiMgr().addLayer(this);
  }
  Layer::onEnter();
}

void UILayer::close(bool refreshSchedule) { uiMgr().closeScreen(this, refreshSchedule); }

bool UILayer::bindMember(const std::string& name, Node* node) {
  // What is still unbound when the layout ends is reported then.
  const auto found = mUnbound.find(name);
  // Once a node fits, the entry is gone, so a second node of that name changes nothing.
  if (found != mUnbound.end() && found->second.assign(node)) mUnbound.erase(found);
  return true;
}

MenuHandler UILayer::resolveMenuHandler(const std::string& name) {
  const auto found = mMenuHandlers.find(name);
  return found == mMenuHandlers.end() ? MenuHandler() : found->second;
}

ControlHandler UILayer::resolveControlHandler(const std::string& name) {
  const auto found = mControlHandlers.find(name);
  return found == mControlHandlers.end() ? ControlHandler() : found->second;
}

void UILayer::blockTouchesBehind(int priority, int tag) {
  MaskingButton::createMaskingButton(this, screenCenter(), tag, priority);
}

bool UILayer::onDialogKey(engine::EditKey key) {
  if (key == engine::EditKey::Return) return pressButton(mReturnHandler);
  if (key != engine::EditKey::Escape) return false;
  // The buttons that close pop-ups go first, then closePopUp(), and the screen's own button last,
  // so that one press closes one thing.
  if (engine::MenuItem* closer = buttonOnScreen(
          [this](const std::string& handler) {
            return std::find(mPopUpClosers.begin(), mPopUpClosers.end(), handler) != mPopUpClosers.end();
          },
          true)) {
    closer->activate();
    return true;
  }
  return closePopUp() || pressButton(mEscapeHandler);
}

engine::MenuItem* UILayer::buttonOnScreen(const std::function<bool(const std::string&)>& matches, bool frontmost) {
  if (!isVisibleInTree()) return nullptr;
  const engine::Rect window({}, engine::winSize());
  engine::MenuItem* found = nullptr;
  const std::function<void(Node&)> search = [&](Node& node) {
    for (Node* child : node.getChildren()) {  // in the order of drawing
      // A hidden child is skipped with all below it. Without `frontmost` the first match ends the
      // search; with it, a later match replaces the earlier one, as it is drawn above.
      if ((found && !frontmost) || !child->isVisible()) continue;
      auto* item = dynamic_cast<engine::MenuItem*>(child);
      const auto* menu = item ? dynamic_cast<const engine::Menu*>(item->getParent()) : nullptr;
      // A parked screen or button stays visible: only one inside the window counts.
      if (item && matches(item->getHandlerName()) && item->isEnabled() && menu && menu->isEnabled() &&
          item->getWorldBoundingBox().intersects(window)) {
        found = item;
      }
      search(*child);
    }
  };
  search(*this);
  return found;
}

bool UILayer::pressButton(std::string_view handler) {
  // An empty name would otherwise match an item whose handler name is empty.
  if (handler.empty()) return false;
  engine::MenuItem* found = buttonOnScreen([handler](const std::string& name) { return name == handler; }, false);
  if (found) found->activate();
  return found != nullptr;
}

void UILayer::takeAllTouches(int priority) {
  // onTouchBegan() returns this flag; without it the screen would be offered touches but claim
  // none.
  mTakesAllTouches = true;
  setTouchPriority(priority);
  setTouchEnabled(true);
}

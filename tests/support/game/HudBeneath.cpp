/*
 * Finds whether a tap on a screen's empty parts reaches the town's HUD beneath, by comparing the
 * open screens and the HUD's buttons before and after each tap.
 */
#include "support/game/HudBeneath.h"

#include <gtest/gtest.h>

#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace test {

std::vector<std::pair<std::string, engine::Point>> hudButtons() {
  std::vector<std::pair<std::string, engine::Point>> buttons;
  const engine::Rect window({}, engine::winSize());
  for (engine::Node* node : allNodes(*MainUI::current())) {
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    // A button whose middle lies outside the window is left out, since the middle is where it
    // would be tapped.
    if (item && item->isVisibleInTree() && window.contains(item->getWorldPosition())) {
      buttons.emplace_back(item->getHandlerName(), item->getWorldPosition());
    }
  }
  return buttons;
}

std::vector<std::string> openScreens() {
  std::vector<std::string> names;
  for (const Screen* screen : Screen::all()) {
    if (uiMgr().isOpen(screen->name)) names.push_back(screen->name);
  }
  return names;
}

bool hasControlAt(engine::Node& screen, engine::Point at) {
  for (engine::Node* node : allNodes(screen)) {
    const auto* control = dynamic_cast<engine::Control*>(node);
    // A menu item counts without the mask test, which applies to other controls.
    if ((dynamic_cast<engine::MenuItem*>(node) || (control && !control->isTouchMask())) &&
        engine::isShownAt(*node, at)) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> hudButtonsReachedThrough(Journey& journey, const std::function<engine::Node*()>& screen) {
  const auto buttons = hudButtons();
  const auto screens = openScreens();
  int tapped = 0;
  for (const auto& [handler, middle] : buttons) {
    // The screen is asked for anew for each button, so no node is kept across the frames that a
    // tap runs.
    if (hasControlAt(*screen(), middle)) continue;
    journey.stage().tap(middle);
    journey.stage().run(0.5f);
    journey.waitForAnswers();
    ++tapped;
    // Positions are compared too, so a HUD that folds or slides counts as reached even when no
    // screen opens.
    if (openScreens() != screens || hudButtons() != buttons) return {handler};
  }
  EXPECT_GE(tapped, 10) << "most of the HUD lies under the screen's empty parts";
  return {};
}

}  // namespace test

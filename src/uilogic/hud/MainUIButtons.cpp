// What the town HUD's feature buttons do.

#include <algorithm>

#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "engine/widgets/Control.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace engine;

namespace {

// Since 1 - type turns 0 into 1 and 1 into 0, two presses restore the first setting. Another type
// is left as it is, but the label is refreshed all the same.
void switchPetAi() {
  const int type = World::getPetAiType();
  if (type == 0 || type == 1) World::setPetAiType(1 - type);
  MainUI::current()->setPetAILabelShow();
}

void stopAndStand() {
  // A hero who is not finding a path keeps his present animation; only a walk in progress is cut
  // short.
  if (!coreSide().getIsFindingPath()) return;
  coreSide().setIsFindingPath(false);
  World::mMainRole->stand("stand");
}

/// The HUD's own buttons. The features' are in their declarations.
const HudButton kButtons[] = {
    {"onMenuItemChnnelClicked", [] { World::mOtherRoleMgr->reqGetLineList(); }},
    {"onMenuItemAddEnergyClicked", [] { uiMgr().showAddEnergyDialog(false); }},
    {"onMenuItemChangePetAIClicked", switchPetAi},
    {"onMenuItemShopingClicked", [] {}},
    {"onMenuItemGoldClicked", [] {}},
    {"onMenuItemHPClicked", [] {}},
    {"onMenuItemAutoClicked", [] {}},
    {"onMenuItemAddressClicked", [] {}},
};

/// The other buttons of the layout, which their features answer (Feature::button); one that no feature answers stays
/// hidden.
const char* const kAnsweredByFeatures[] = {
    "onMenuItemDailytaskClicked",
    "onMenuItemPeopleClicked",
    "onMenuItemSkillClicked",
    "onMenuItemTransformClicked",
    "onMenuItemStarUPClicked",
    "onMenuItemWeaponEnchantClicked",
    "onMenuItemFashionCollectClicked",
    "onMenuItemRetinueClicked",
    "onMenuItemWingsClicked",
    "onMenuItemMountsSysClicked",
    "onMenuItemSoulStarSysClicked",
    "onMenuItemPetClicked",
    "onMenuItemPetHeadClicked",
    "onMenuItemPetCollectClicked",
    "onMenuItemPetTotemClicked",
    "onMenuItemGuildClicked",
    "onMenuItemSortClicked",
    "onMenuItemElectionSysClicked",
    "onMenuItemAllianceSysClicked",
    "onMenuItemCheeckRoleInforClicked",
    "onMenuItemMakeDuleTipsClicked",
    "onMenuItemSyncTeamCopyTipClicked",
    "onMenuItemChartClicked",
    "onMenuItemFriendClicked",
    "onMenuItemActivityClicked",
    "onMenuItemDailyScheduleClicked",
    "onMenuItemTreasureClicked",
    "onMenuItementertainmentClicked",
    "OnMenuItemEquipPetclicked",
    "onMenuItemFamousHallClicked",
    "onMenuItemWakeBossSysClicked",
    "onMenuItemQueenBlessingClicked",
    "onMenuItemHelperClicked",
    "onMenuItemAwardClicked",
    "onMenuItemMysticShopClicked",
    "onMenuItemVipClicked",
    "onMenuItemChargeClicked",
    "onMenuItemVipBagClicked",
    "onMenuItemFirstChargeAwardClicked",
    "onMenuItemMonthCardClicked",
    "onMenuItemChargeAwardClicked",
    "onMenuItemChargeActClicked",
    "onMenuItemChargeRebateClicked",
    "onMenuItemAutoTestClicked",
};

/// The HUD's own row first, then a feature's.
const HudButton* buttonNamed(const std::string& handler) {
  // A name found here never reaches the features, so the HUD's row wins where both have one.
  // Callers must expect null for a name that nobody answers.
  for (const HudButton& button : kButtons) {
    if (button.handler == handler) return &button;
  }
  return Feature::buttonFor(handler);
}

}  // namespace

void MainUI::bindButtons() {
  // Capturing by reference is sound because the table has static storage and outlives every
  // handler. The row is looked up again by name at each press.
  for (const HudButton& button : kButtons) on(button.handler, [this, &button] { pressButton(button.handler); });
  for (const char* handler : kAnsweredByFeatures) on(handler, [this, handler] { pressButton(handler); });
  on("onMenuItemHandClicked", &MainUI::onMenuItemHandClicked);
  on("onControlFunctionofOpenClicked", &MainUI::onControlFunctionofOpenClicked);
  // One layout serves both modes of dropping, so the tip's button needs a handler in each.
  on("onShowNewEquipTipsClicked", &MainUI::onNewEquipTipsClicked);
}

engine::MenuHandler MainUI::resolveMenuHandler(const std::string& name) {
  // Handlers that the base class resolves come first, so the features are asked only about names
  // it does not know.
  if (engine::MenuHandler own = UILayer::resolveMenuHandler(name)) return own;
  // A button that a feature's own layout change brought, with no line above.
  if (Feature::buttonFor(name)) return [this, name] { pressButton(name); };
  // An empty handler tests as false, which tells the caller that the name leads to nothing.
  return {};
}

// The order matters: the hero is halted before the readiness check, so a refused press still stops
// his walk, but it leaves the HUD, the guidance arrow and the announcement untouched.
void MainUI::pressButton(const std::string& handler) {
  const HudButton* button = buttonNamed(handler);
  if (!button || !button->action) return;

  // The steps are bit flags, so one row may ask both to stand first and to hide the HUD.
  if (button->steps & kStandFirst) stopAndStand();
  if (button->isReady && !button->isReady()) return;
  button->action();
  if (button->steps & kHideHud) park(*this);
  if (!button->arrow.empty()) uiMgr().deleteNewguidanceArrow(button->arrow);
  // The announcement of a newly opened icon is followed once the icon is pressed.
  const MenuItem* announced = getOpenImagesByString(mListOpenKey);
  // Pressing some other button leaves the announcement standing. Clearing the key also leaves
  // pointAtAnnouncedIcon without an icon if its timer is still to fire.
  if (announced && announced->getHandlerName() == handler) {
    removeListOpenPrompt();
    mListOpenKey.clear();
  }
}

std::vector<std::string> MainUI::featureButtons() {
  return {std::begin(kAnsweredByFeatures), std::end(kAnsweredByFeatures)};
}

// True only for a listed name without a row. onMenuItemHandClicked, bound directly in bindButtons,
// has no row either but is not listed, so it stays visible. A row without an action still counts
// as an answer.
bool MainUI::leadsNowhere(const MenuItem& button) {
  const std::string& handler = button.getHandlerName();
  const bool answered = buttonNamed(handler) != nullptr;
  // The handler is a std::string, so this compares the text and not the pointers.
  const bool waits = std::find(std::begin(kAnsweredByFeatures), std::end(kAnsweredByFeatures), handler) !=
                     std::end(kAnsweredByFeatures);
  return waits && !answered && !sShowsUnbuiltButtons;
}

// Walks the whole tree below the root, leaving the root itself unchecked. It only hides, so
// running it again brings no button back.
void MainUI::hideUnbuiltButtons(Node& root) {
  for (Node* each : root.getChildren()) {
    const auto* button = dynamic_cast<MenuItem*>(each);
    if (button && leadsNowhere(*button)) each->setVisible(false);
    hideUnbuiltButtons(*each);
  }
}

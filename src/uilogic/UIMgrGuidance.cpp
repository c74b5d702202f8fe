// Leading a new player: the arrows on the town HUD, and the opening of its functions.

#include <algorithm>

#include "config/system/NewguidanceCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "hooks/ActivityEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Bag.h"
#include "tcp/Tcp.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace {

/// Null when the HUD has no such icon.
MenuItem* iconNamed(TownHud& hud, const std::string& name) {
  const TownHud::Icons icons = hud.getOpenImageList();
  const auto found = icons.find(name);
  return found == icons.end() ? nullptr : found->second;
}

// An icon that is already enabled is left wholly as it is, so one that is enabled but hidden stays
// hidden.
void unlock(MenuItem& icon) {
  if (icon.isEnabled()) return;
  icon.setEnabled(true);
  icon.setVisible(true);
}

void putOnEvery(int itemId) {
  if (!World::mMainRole) return;
  const BackBag& bag = *World::mMainRole->mBackBag;
  req_loadEquip request;
  // The request's own field is the loop counter, so one request object serves the whole bag: with
  // the item at indexes 2 and 5, two requests go out, carrying 2 and 5.
  for (request.bagIndex = 0; request.bagIndex < bag.getCapacity(); ++request.bagIndex) {
    if (bag.getItem(request.bagIndex).itemId == itemId) Tcp::send(request);
  }
}

/// From an icon's centre to the edge on that side.
Point edgeOffset(Size icon, int direction) {
  // For an icon of 80 by 60, kRight gives (40, 0) and kBelow gives (0, -30), since y grows
  // upwards. Any other direction leaves the arrow at the centre.
  switch (direction) {
    case Newguidance::kRight: return {icon.width / 2, 0};
    case Newguidance::kBelow: return {0, -icon.height / 2};
    case Newguidance::kLeft: return {-icon.width / 2, 0};
    default: return {};
  }
}

}  // namespace

void UIMgr::showArrow(const Newguidance& step, const Node& icon) {
  deleteNewguidanceArrow(step.type);  // or it could never be removed
  NewPromptUI* arrow = NewPromptUI::create();
  arrow->setContent(step.content, step.direction, icon.getParent() ? icon.getParent()->getPosition() : Point(),
                    icon.getPosition() + edgeOffset(icon.getContentSize(), step.direction));
  mGuidanceArrows[step.type] = arrow;
}

void UIMgr::deleteNewguidanceArrow(const std::string& name) {
  // The entry leaves the map before the node leaves its parent. An unknown name gives an empty
  // handle, and the weak pointer reads null once its arrow is gone, so both are tested.
  const auto entry = mGuidanceArrows.extract(name);
  if (entry && entry.mapped()) entry.mapped()->removeFromParent();
}

void UIMgr::showNewguidanceByStep(int step) {
  const Newguidance* row = NewguidanceCfg::getCfg(step);
  TownHud* hud = TownHud::current();
  if (!row || !hud) return;

  // A row whose taskID is 0 touches no icon, but still reaches setLimitAwardPos below.
  if (MenuItem* icon = row->taskID != 0 ? iconNamed(*hud, row->type) : nullptr) {
    hud->skipNextPathArrow();
    // The icon is inserted and the row sorted before showArrow runs further down, because an arrow
    // is placed once, from the position its icon has at that moment.
    if (row->type == "arenaAct") {
      hud->insertMapValue(row->type, icon);
      hud->sortOpenImagePos();
      resetArrowsPromptUI();
    }
    if (row->image == "passiveSkill") coreSide().setIsPassiveskill(true);
    unlock(*icon);
    if (!row->isCompel) showArrow(*row, *icon);
  }
  hud->setLimitAwardPos();
}

void UIMgr::showArrowsPromptUI(int level) {
  TownHud* hud = TownHud::current();
  if (!hud) return;
  for (const Newguidance* row : NewguidanceCfg::getArrowsPrompt(level)) {
    MenuItem* icon = iconNamed(*hud, row->type);
    if (!icon) continue;
    unlock(*icon);
    // An arrow already registered under this type is kept, where showArrow alone would replace it.
    if (!mGuidanceArrows.contains(row->type)) showArrow(*row, *icon);
  }
}

void UIMgr::resetArrowsPromptUI() {
  TownHud* hud = TownHud::current();
  if (!hud) return;

  const std::vector<MenuItem*> sorted = hud->getSortUiIcon();
  // The loop walks the HUD's icons rather than mGuidanceArrows, since its body erases from and
  // inserts into that map.
  for (const auto& [name, icon] : hud->getNoSortOpenImageMap()) {
    if (!mGuidanceArrows.contains(name) || std::find(sorted.begin(), sorted.end(), icon) == sorted.end()) continue;
    deleteNewguidanceArrow(name);
    const Newguidance* row = NewguidanceCfg::getCfgByName(name);
    if (row && !row->isCompel && icon) showArrow(*row, *icon);
  }
  hud->showDailyScheduleEffect();
}

void UIMgr::showNewguidanceOpen(int level) {
  TownHud* hud = TownHud::current();
  if (!hud) return;

  // Icons are looked up here by the row's image, not its type, and are shown even if already
  // enabled, which unlock would skip.
  for (const Newguidance* row : NewguidanceCfg::getNewguidanceData(level)) {
    if (MenuItem* icon = iconNamed(*hud, row->image)) {
      icon->setVisible(true);
      icon->setEnabled(true);
    }
  }
  showNewSystemPromptUI(level);
  showArrowsPromptUI(level);
  events::publish(ActivityMarksDue{});
}

void UIMgr::showNewSystemPromptUI(int level) {
  const TownHud* hud = TownHud::current();
  for (const Newguidance* row : NewguidanceCfg::getSystemPrompt(level)) {
    // Without a town HUD no row is held back.
    if (hud && hud->isWithheld(row->type)) continue;
    showNewConfirmDialog(row->type, 0, row->content, row->sub_content);
  }
}

void UIMgr::showTakeOnEquipByStep(int step, int itemId) {
  const Newguidance* row = NewguidanceCfg::getCfg(step);
  if (!row || row->type != "person") return;
  putOnEvery(itemId);
  showNewConfirmDialog(row->type, itemId, row->content, row->sub_content);
}

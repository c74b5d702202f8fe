// What the town HUD hears of the main character, also while none is on screen: what it cannot show now, the next
// HUD shows as it is built (MainUI::replayPendingNews and its neighbours).

#include <algorithm>
#include <vector>

#include "hooks/Events.h"
#include "hooks/HudEvents.h"
#include "hooks/HudMarkEvents.h"
#include "hooks/RoleHudEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

void announceLevel(int level) {
  MainUI* hud = MainUI::current();
  if (!hud) {
    MainUI::mPendingOpenLevel = level;
    return;
  }
  hud->setOpenImageShow(true);
  events::publish(QuestIconsDue{});
  hud->sortOpenImagePos();
  events::publish(RedPacketDue{});
  events::publish(LevelGuidanceDue{level});
  uiMgr().resetArrowsPromptUI();
  events::publish(QuestPathDue{});
  hud->resetLightingEffect();
  events::publish(LevelAnnounced{level});
  uiMgr().showNewguidanceOpen(level);
}

void pointOutEquipment(int itemId) {
  MainUI::mHasNewDropEquip = true;
  std::vector<int>& listed = MainUI::mNewDropEquipIds;
  if (std::find(listed.begin(), listed.end(), itemId) == listed.end()) listed.push_back(itemId);
  if (MainUI* hud = MainUI::current(); hud && hud->getPosition() == engine::Point()) hud->showNewEquipTips(true);
}

const events::Subscription kLevels =
    events::subscribe<LevelDueOnHud>([](const LevelDueOnHud& due) { announceLevel(due.level); });
const events::Subscription kEquipment = events::subscribe<BetterEquipmentDropped>(
    [](const BetterEquipmentDropped& dropped) { pointOutEquipment(dropped.itemId); });

}  // namespace

// The one place that joins the equipment screen to the game.

#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "features/bag/Bag.h"
#include "features/enhance/Enhance.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/quest/Quest.h"
#include "hooks/EnhanceEvents.h"
#include "hooks/Feature.h"
#include "hooks/RequestLockEvents.h"
#include "uilogic/UIMgr.h"

void showEquipmentUI() { uiMgr().show<EquipTransformationUI>(); }

// Does nothing when the screen is closed; it never opens it.
void cutEquipmentTab(int tab) {
  if (EquipTransformationUI* screen = uiMgr().find<EquipTransformationUI>()) screen->cutTable(tab);
}

// The callback captures the arguments by reference, so it has to run before show returns. A null
// result from show becomes false.
bool showEquipmentUIOn(int tab, int equipPos, int materialId) {
  return uiMgr().show<EquipTransformationUI>([&](EquipTransformationUI& screen) {
    screen.mTabType = tab;
    screen.mEquipPos = equipPos;
    screen.mSynthesisMaterialId = materialId;
  }) != nullptr;
}

ZORQ_FEATURE(Enhance) {
  // The button counts as ready once the bag's capacity is above zero.
  feature.button({.handler = "onMenuItemTransformClicked",
                  .action = [] { showEquipmentUI(); },
                  .steps = kHideHud,
                  .arrow = "equipment",
                  .isReady = [] { return World::mMainRole->mBackBag->getCapacity() > 0; }});
  // The asker may leave the opened pointer null when it does not need to know; otherwise the
  // result is written through it before the handler returns.
  feature.on<EquipmentAskedFromBag>([](const EquipmentAskedFromBag& asked) {
    const bool opened = showEquipmentUIOn(asked.tab, asked.equipPos, asked.materialId);
    if (asked.opened) *asked.opened = opened;
  });
  feature.on<EquipmentWorkLed>([](const EquipmentWorkLed&) { showEquipmentUI(); });
  // Like the handlers below, it looks the screen up at each event and keeps no pointer, because
  // the screen may have closed since the request was sent.
  feature.on<StrengthExpGained>([](const StrengthExpGained& gained) {
    EquipTransformationUI* screen = uiMgr().find<EquipTransformationUI>();
    if (!screen) return;
    screen->forgetHoldGold();
    screen->showStrengthExpTip(gained.exp);
  });
  feature.on<StrengthenRefused>([](const StrengthenRefused&) {
    if (EquipTransformationUI* screen = uiMgr().find<EquipTransformationUI>()) screen->strengthenRefused();
  });
  // Other locks may be let go in the same event, so only one that includes UpgradeEquip reaches
  // the screen.
  feature.on<RequestLocksLetGo>([](const RequestLocksLetGo& letGo) {
    EquipTransformationUI* screen = uiMgr().find<EquipTransformationUI>();
    if (screen && letGo.has(RequestLock::UpgradeEquip)) screen->strengthenUnanswered();
  });
  feature.on<PromotionAnswered>([](const PromotionAnswered& answer) {
    if (EquipTransformationUI* screen = uiMgr().find<EquipTransformationUI>())
      screen->promotionAnswered(answer.refused);
  });
  feature.on<BaptizeAnswered>([](const BaptizeAnswered& answer) {
    // The answer may come when the screen has closed; then nothing waits for it.
    EquipTransformationUI* screen = uiMgr().find<EquipTransformationUI>();
    if (!screen) return;
    // The slot that was answered for is stored before showBaptizeResult, which receives only the
    // kind of answer. The equip index is the one of the protocol, counted from 0, while mEquipPos
    // counts from 1.
    screen->mBaptizeAckEquip = answer.equipIndex;
    screen->mBaptizeAckQuality = answer.slotQuality;
    screen->mBaptizeAckIndex = answer.slotIndex;
    screen->showBaptizeResult(answer.recovered ? EquipTransformationUI::kBaptizeRecovered
                                               : EquipTransformationUI::kBaptizeDone);
  });
}

// The glow of the town HUD's charge award icon, which says that a VIP gift or a month card's day waits.

#include "features/charge/ChargeGlow.h"

#include "config/shop/VipCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/charge/ChargeActivityMgr.h"
#include "features/charge/MonthCardMgr.h"
#include "graph/Graph.h"
#include "uilogic/hud/MainUI.h"

namespace {

constexpr int kGlowTag = 30000;
constexpr int kSideMenu = 2000;
constexpr int kChargeActivityIcon = 4444;
constexpr int kRebateIcon = 4445;
constexpr int kVipBagIcon = 2011;
constexpr int kMonthCardIcon = 2012;

}  // namespace

// Asks the role about each level from 1 up to getMaxLvl() and stops at the first gift found.
// Without a role the loop never starts, so the answer is false.
bool charge::hasVipGift() {
  const MainRole* role = World::mMainRole;
  for (int level = 1; role && level <= VipPrivilegeCfg::getMaxLvl(); ++level) {
    if (role->checkVipLvlAward(level)) return true;
  }
  return false;
}

bool charge::hasChargeAward() {
  const monthCardMgr* cards = monthCardMgr::current();
  // The month cards are asked only when no VIP gift waits, and a missing manager counts as no
  // award.
  return hasVipGift() || (cards && cards->checkHasMonthCardAward());
}

void charge::refreshChargeGlow() {
  if (MainUI* hud = MainUI::current()) hud->showChargeBigGifEffect(hasChargeAward());
}

void charge::showChargeIcons() {
  MainUI* hud = MainUI::current();
  engine::Node* menu = hud ? hud->getChildByTag(kSideMenu) : nullptr;
  if (!menu) return;
  for (int tag : {kRebateIcon, kVipBagIcon, kMonthCardIcon}) {
    if (engine::Node* icon = menu->getChildByTag(tag)) icon->setVisible(true);
  }
  showChargeActivityIcon();
}

void charge::showChargeActivityIcon() {
  chargeActivityMgr* activities = chargeActivityMgr::current();
  MainUI* hud = MainUI::current();
  if (!activities || !hud) return;
  // The list has to be rebuilt before openActivities() is read below, or the icon would follow the
  // previous list.
  activities->initTypeInclude();
  if (engine::Node* menu = hud->getChildByTag(kSideMenu)) {
    if (engine::Node* icon = menu->getChildByTag(kChargeActivityIcon)) {
      icon->setVisible(!activities->openActivities().empty());
    }
  }
}

void MainUI::showChargeBigGifEffect(bool show) {
  engine::MenuItem* icon = getOpenImagesByString("chargeAward");
  if (!icon) return;
  // The tagged child is itself the record of whether the glow is lit, so no flag can drift from
  // what is drawn. Repeated calls with the same value change nothing: a lit icon gets no second
  // ring, and an unlit one has nothing to remove.
  engine::Node* glow = icon->getChildByTag(kGlowTag);
  if (!show) {
    if (glow) glow->removeFromParent();
    return;
  }
  const ResCfg* resource = ResCfg::getCfg(SeparateResIDs::sMainUIcircle);
  if (glow || !resource) return;
  Graph* effect = Graph::create(SeparateResIDs::sMainUIcircle, ObjType::UIEffect);
  effect->loadAnimate();
  effect->setTag(kGlowTag);
  // The ring stands back from where it is put as far as the HUD puts its red dots from an icon's centre.
  constexpr float kRingShift = 25;
  // The position is in the icon's own space, as the ring becomes its child: an icon 80 wide and 60
  // high puts it at (65, 55).
  effect->setPosition({icon->getContentSize().width / 2 + kRingShift, icon->getContentSize().height / 2 + kRingShift});
  icon->addChild(effect);
  effect->runAnimation(resource->getAnimationName(), true, false);
}

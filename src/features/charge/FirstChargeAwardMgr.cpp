#include "features/charge/FirstChargeAwardMgr.h"

#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/GamePacketHandlers.h"
#include "features/charge/ChargeEvents.h"
#include "graph/Graph.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Charge.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

enum Text { kTextNotTaken = 68319, kTextTaken = 68320 };
constexpr int kSideMenu = 2000;
constexpr int kWelcomeIcon = 2010;

constexpr int kShowcaseTag = 30001;
/// The icon's picture's own depth: the showcase, added after it, is drawn over the picture and under the caption, which
/// its ring and its circling stars would otherwise cut.
constexpr int kShowcaseDepth = -1;

engine::Node* welcomeIcon(MainUI& hud) {
  engine::Node* menu = hud.getChildByTag(kSideMenu);
  return menu ? menu->getChildByTag(kWelcomeIcon) : nullptr;
}

void showIcon(MainUI& hud, bool shown) {
  if (engine::Node* icon = welcomeIcon(hud)) icon->setVisible(shown);
}

}  // namespace

void charge::showWelcomeShowcase(bool shown) {
  MainUI* hud = MainUI::current();
  engine::Node* icon = hud ? welcomeIcon(*hud) : nullptr;
  if (!icon) return;
  engine::Node* showcase = icon->getChildByTag(kShowcaseTag);
  if (!shown) {
    if (showcase) showcase->removeFromParent();
    return;
  }
  const ResCfg* resource = ResCfg::getCfg(SeparateResIDs::sFirstChargeAwardFour);
  if (showcase || !resource) return;
  Graph* effect = Graph::create(SeparateResIDs::sFirstChargeAwardFour, ObjType::UIEffect);
  effect->loadAnimate();
  effect->setTag(kShowcaseTag);
  effect->setPosition({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
  icon->addChild(effect, kShowcaseDepth);
  effect->runAnimation(resource->getAnimationName(), true, false);
}

namespace {

void hander_ack_first_charge_award_state(const ack_first_charge_award_state& answer) {
  if (FirstChargeAwardMgr* manager = FirstChargeAwardMgr::current()) {
    manager->ackFirstChargeAward(answer.recharged, answer.taken, answer.activityId);
  }
}

void hander_ack_first_charge_award_get_act(const ack_first_charge_award_get_act& answer) {
  if (FirstChargeAwardMgr* manager = FirstChargeAwardMgr::current()) {
    manager->ackFirstChargeGetAward(answer.errorCode, answer.taken);
  }
}

void hander_notity_first_charge_award_get_act(const notity_first_charge_award_get_act& notice) {
  if (FirstChargeAwardMgr* manager = FirstChargeAwardMgr::current()) {
    manager->notifyFirstChargeAward(notice.recharged, notice.taken);
  }
}

const GamePacketHandlers<hander_ack_first_charge_award_state, hander_ack_first_charge_award_get_act,
                         hander_notity_first_charge_award_get_act>
    handlers;

}  // namespace

void FirstChargeAwardMgr::showOnHud() const {
  MainUI* hud = MainUI::current();
  if (!hud) return;
  if (mRecharged == 1 && mTaken == 1) return showIcon(*hud, false);
  if (mRecharged == -1) {
    // Not told yet: nothing to invite to until the server says.
    showIcon(*hud, false);
    return charge::showWelcomeShowcase(false);
  }
  if (mRecharged != 0 && mRecharged != 1) return;
  showIcon(*hud, true);
  charge::showWelcomeShowcase(true);
  RedDots::refresh("firstChargeAward");
}

void FirstChargeAwardMgr::ackFirstChargeAward(int recharged, int taken, int activityId) {
  mRecharged = recharged;
  mTaken = taken;
  mActivityId = activityId;
  showOnHud();
}

void FirstChargeAwardMgr::ackFirstChargeGetAward(int errorCode, int taken) {
  mTaken = taken;
  // A refusal that means the same everywhere, a full bag first of all, is told in its own words.
  if (errorCode != 0) return failTip(errorText(errorCode, {}, kTextNotTaken));
  if (taken == 1) {
    closeFirstChargeAwardUI();
    if (MainUI* hud = MainUI::current()) {
      showIcon(*hud, false);
      charge::showWelcomeShowcase(false);
      RedDots::refresh("firstChargeAward");
    }
  }
  // Told over the town that the gift's screen leaves bare, the word stands where the street has room off the names
  // over heads and the HUD: in a narrow window no way up from the middle spares the Elder's name.
  if (WritingTips* tips = uiMgr().getWritingTips()) {
    return tips->showfail(localText(kTextTaken), {}, engine::color::kYellow);
  }
  successTip(kTextTaken);
}

void FirstChargeAwardMgr::notifyFirstChargeAward(int recharged, int taken) {
  mRecharged = recharged;
  mTaken = taken;
  MainUI* hud = MainUI::current();
  if (recharged != 1 || !hud) return;
  if (taken == 1) return showIcon(*hud, false);
  if (taken != 0) return;
  showIcon(*hud, true);
  charge::showWelcomeShowcase(true);
  RedDots::refresh("firstChargeAward");
}

/*
 * A shake goes round in a circle here: the button checks what the client knows and sends the
 * request, and the MoneyTreeShaken answer brings back the day's count. setData turns that count
 * into the texts shown and the fields that the next tap is checked against. It has to run before
 * showOpenSuccess and showAdventureGuild, which read those fields. The guide's lesson ends in the
 * same handler as a plain tap.
 */
#include "features/fun/AdventureAwardUI.h"

#include <algorithm>
#include <climits>

#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SeparateResIDs.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/Fun.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/guide/Guide.h"
#include "protocol/messages/Award.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the nesting of the nodes, and a lookup names the path: node(kPanel,
  // kShakeMenu, kShake).
  kPanel = 10,
    kFreeLeft = 100, kNextGold = 101, kShakeMenu = 102, kShake = 1000, kCaption = 103, kPrice = 104, kPriceIcon = 105,
    kBeforeShake = 200,
};
// clang-format on
enum TextId {
  kTextPaidShake = 10901,
  kTextFreeShake = 10902,
  kTextFreeLeft = 10903,
  kTextNextGold = 10904,
  kTextShaken = 10905,
  kTextTooFewDiamonds = 10906,
  kTextNoShakesLeft = 10907,
  kTextNoFreeShakes = 68027,
  kTextShakeGuide = 68278,
};

constexpr Point kFreeCaptionAt{46.2f, -176.6f};
constexpr Point kPaidCaptionAt{56.1f, -176.6f};

}  // namespace

ZORQ_SCREEN(AdventureAwardUI, .layout = "AdventureAward.layout", .depth = 141, .mode = ScreenMode::Full);

// While the panel is open, a further call is dropped together with its count; the open panel takes
// new counts from MoneyTreeShaken.
void showAdventureAwardUI(int count) {
  if (uiMgr().find<AdventureAwardUI>()) return;
  uiMgr().show<AdventureAwardUI>([count](AdventureAwardUI& panel) { panel.setData(count); });
}

bool isAdventureAwardUIOpen() { return uiMgr().find<AdventureAwardUI>() != nullptr; }

AdventureAwardUI::AdventureAwardUI() {
  on("onGetMoneyClicked", &AdventureAwardUI::onGetMoneyClicked);
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    fun::funnyActFreePlayEffect();
  });
  takeAllTouches(kModalPriority);
}

void AdventureAwardUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({0, 0});
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mTreeGuide) showAdventureGuild();
  mHeard.on<MoneyTreeShaken>([this](const MoneyTreeShaken& shaken) {
    setData(shaken.usesToday);
    showOpenSuccess();
    if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mTreeGuide) showAdventureGuild();
  });
}

void AdventureAwardUI::onExit() {
  // The handlers capture this panel, so they must not outlive its time on the stage.
  mHeard.clear();
  UILayer::onExit();
}

void AdventureAwardUI::setData(int used) {
  const int level = fun::roleLevel();
  const int free = MoneyTreeCfg::getFreeTimes(level);
  const int nextGold = MoneyTreeCfg::getGold(level, saturatedSum(used, 1));
  // The negative of INT_MIN does not fit an int, so the count is raised to -INT_MAX before its
  // sign is turned.
  mFreeLeft = saturatedSum(free, -std::max(used, -INT_MAX));
  mUsedTimes = used;
  Label& caption = label(kPanel, kCaption);
  // With 3 free shakes and 5 used the sum is -2: the free ones left become 0, the paid ones used
  // 2, and the price is that of the third paid shake. The government version does not enter this
  // branch, so its price stays 0 and the icon hidden.
  const bool paid = !SeparateValues::isGovernmentVersion() && mFreeLeft < 1;
  if (paid) {
    mFreeLeft = 0;
    mPaidUsed = saturatedSum(used, -free);
    mShakePrice = MoneyTreeCfg::getConsRmb(saturatedSum(mPaidUsed, 1));
    caption.setString(localText(kTextPaidShake));
    caption.setPosition(kPaidCaptionAt);
    label(kPanel, kPrice).setString(Utils::makeStr("%d", mShakePrice));
  } else {
    mPaidUsed = 0;
    mShakePrice = 0;
    caption.setString(localText(kTextFreeShake));
    caption.setPosition(kFreeCaptionAt);
    label(kPanel, kPrice).setString(" ");
  }
  node(kPanel, kPriceIcon).setVisible(paid);
  label(kPanel, kFreeLeft).setString(localText(kTextFreeLeft, mFreeLeft));
  label(kPanel, kNextGold).setString(localText(kTextNextGold, nextGold));
}

void AdventureAwardUI::onGetMoneyClicked() {
  if (mFreeLeft == 0) {
    if (SeparateValues::isGovernmentVersion()) return failTip(kTextNoFreeShakes);
    const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(World::mMainRole ? World::mMainRole->getVipLvl() : 0);
    // With 3 free shakes and 5 used, 2 were paid, so a VIP limit of 2 refuses the next one. A
    // missing VIP entry counts as a limit of 0.
    if (saturatedSum(mUsedTimes, -MoneyTreeCfg::getFreeTimes(fun::roleLevel())) >= (vip ? vip->moneytreetimes : 0)) {
      return failTip(kTextNoShakesLeft);
    }
    if ((World::mMainRole ? World::mMainRole->getRmb() : 0) < mShakePrice) return failTip(kTextTooFewDiamonds);
  }
  // A tap that does not get the lock sends nothing.
  if (!Utils::lockTcpMsg(RequestLock::MoneyTreeOp)) return;
  Tcp::send(req_moneytreeop());
}

void AdventureAwardUI::showOpenSuccess() {
  // The count already includes this shake, so it gives the gold just won; setData asks for one
  // more to show the next.
  successTip(kTextShaken, MoneyTreeCfg::getGold(fun::roleLevel(), mUsedTimes));
  if (Node& before = node(kPanel, kBeforeShake); before.isVisible()) before.setVisible(false);
  // A quick second shake can find the last effect still playing and replaces it.
  if (Node* previous = mSuccessEffect.get()) previous->removeFromParent();
  const Size window = winSize();
  mSuccessEffect = addPassingEffect(*this, SeparateResIDs::sOpenBox, {window.width * 0.5f, window.height * 0.5f + 27});
}

// Reads mFreeLeft, which is 0 until setData has run: a call before that would end the lesson.
void AdventureAwardUI::showAdventureGuild() {
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  // The lesson forces the tap, so it points only at a free shake: it never spends the player's diamonds, and it ends
  // with the day's free shakes.
  if (mFreeLeft < 1) {
    if (guide) guide->mTreeGuide = false;
    return;
  }
  addChild(ForceGuidanceTips::over(
      node(kPanel, kShakeMenu, kShake), [this] { onGetMoneyClicked(); }, localText(kTextShakeGuide),
      Newguidance::kRight));
  if (!guide) return;
  // The step counts the pointers still to show: from 2 this call leaves 1 and the lesson goes on,
  // from 1 it leaves 0 and the lesson ends.
  const int before = guide->mEntertainmentGuideStep;
  guide->mEntertainmentGuideStep = before - 1;
  if (before <= 1) guide->mTreeGuide = false;
}

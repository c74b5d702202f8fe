/*
 * Draws the rebate wheel from the record in ChargeRebateMgr and plays its spins. On entering,
 * initControl() counts the slots, writes the ratios on them and sets the turn button, and only
 * then does the screen start listening. A tap on the button sends a request; the answer comes back
 * as events that spin the wheel and update the turns left. When a spin ends, the prompt with the
 * ratio and the needed recharge moves to the middle.
 */
#include "features/charge/ChargeRebateUI.h"

#include <cmath>

#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "common/Utils.h"
#include "config/event/LotteryCfg.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/ChargeRebateMgr.h"
#include "features/charge/TopUp.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kMain = 1300,
    kWheel = 1310, kFirstSlot = 13101, kLastSlot = 13199,
    kTurnMenu = 1330, kTurnButton = 1332,
    kTurnsLeft = 1400, kState = 1407,
  kPrompt = 1800,
    kPromptRatio = 1801, kPromptNeed = 1802,
};
// clang-format on
enum Text { kTextRechargeFirst = 68135 };

constexpr float kSpinSeconds = 4;  // the wheel's 0.6 s at a scale of 0.15

ChargeRebateMgr& rebate() { return *ChargeRebateMgr::getInstance(); }

std::vector<float> ratiosOfTurn() {
  // The alchemy flag moves the lookup one turn on: a count of 2 reads the list for 3 while the
  // flag is set, and for 2 otherwise.
  const int times = saturatedSum(rebate().getCurNum(), rebate().getIsAlchemy() ? 1 : 0);
  return MidastouchCfgMgr::sMidastouchCfg.getchargeRatioListByTimes(times);
}

}  // namespace

ZORQ_SCREEN(ChargeRebateUI, .layout = "ChargeRebateUI.layout", .depth = 140, .mode = ScreenMode::Full);

void showChargeRebateUI() { uiMgr().show<ChargeRebateUI>(); }

ChargeRebateUI::ChargeRebateUI() {
  on("onMenuItemCloseClicked", [this] { uiMgr().removeLayer(this, true); });
  on("onMenuItemFortenButtonClicked", &ChargeRebateUI::onMenuItemFortenButtonClicked);
  on("onMenuItemNLotteryClicked", [] { charge::openTopUp(); });
  on("onMenuItemCancelledLotteryClicked", &ChargeRebateUI::onMenuItemCancelledLotteryClicked);
  // The screen covers the street: a tap on its backdrop goes no further.
  takeAllTouches(1);
  closesPopUps({"onMenuItemCancelledLotteryClicked"});
}

void ChargeRebateUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({});
  initControl();
  mHeard.on<ChargeRebateSpun>([this](const ChargeRebateSpun& spun) { roundDisk(spun.from, spun.to); });
  mHeard.on<ChargeRebateTurnsLeft>([this](const ChargeRebateTurnsLeft& left) { setLastNumTxt(left.turns); });
}

void ChargeRebateUI::onExit() {
  mHeard.clear();
  UILayer::onExit();
}

void ChargeRebateUI::enableTurnFromState() {
  // With the alchemy flag set the button keeps its present state. Otherwise the sent flag leaves
  // it disabled, and with neither flag it stays enabled because a tap then opens the recharge
  // prompt instead of asking for a turn.
  if (rebate().getIsAlchemy()) return;
  MenuItem& turn = menuItem(kMain, kTurnMenu, kTurnButton);
  turn.setEnabled(false);
  if (rebate().getIsSend()) return;
  turn.setEnabled(true);
  label(kMain, kState).setString(localText(kTextRechargeFirst));
}

void ChargeRebateUI::initControl() {
  setLastNumTxt(rebate().getLastNum());
  enableTurnFromState();
  if (!rebate().getIsAlchemy() && !rebate().getIsSend()) showChargeMenu();

  Node& wheel = node(kMain, kWheel);
  // Slots are counted by consecutive tags from 13101, so the first gap ends the wheel, and 99 is
  // the most it can have. roundDisk() relies on this count for its angle.
  mSlots = 0;
  while (kFirstSlot + mSlots <= kLastSlot && wheel.getChildByTag(kFirstSlot + mSlots)) ++mSlots;
  const std::vector<float> ratios = ratiosOfTurn();
  for (int j = 0; j < mSlots; ++j) {
    Node& slot = *wheel.getChildByTag(kFirstSlot + j);
    // Old figures go first, so filling the wheel again does not draw digits over digits.
    slot.removeAllChildren();
    // The ratio is shown in tenths as two figures: 1.5 becomes 15, with the 5 at x = 12 and the 1
    // at x = -12. A slot beyond the list gets its index plus 10, so slot 3 would show 13.
    const int v = j < static_cast<int>(ratios.size()) ? static_cast<int>(ratios[j] * 10) : j + 10;
    for (const auto& [digit, x] : {std::pair{v % 10, 12.f}, std::pair{v / 10, -12.f}}) {
      Sprite& figure = addSprite(slot, Utils::makeStr("VIPUI_Number_%d.png", digit % 10), {x, 0});
      figure.setScale(1.1f);
    }
    // Rests the wheel on the slot of the ratio last won; with 10 slots, slot 3 means -108 degrees.
    // Both sides are cut to tenths in the same way before they are compared. If several slots
    // match, the last one wins, as in spinAngle().
    if (rebate().getRation() > 1.0f && v == static_cast<int>(rebate().getRation() * 10)) {
      wheel.stopAllActions();
      wheel.setRotation(static_cast<float>(j * (-360 / mSlots)));
    }
  }
}

void ChargeRebateUI::onMenuItemFortenButtonClicked() {
  if (!rebate().getIsAlchemy()) return showChargeMenu();
  Tcp::send(req_midastouch{});
  // Disabled as soon as the request is sent, so a second tap cannot ask for another turn before
  // the answer.
  menuItem(kMain, kTurnMenu, kTurnButton).setEnabled(false);
}

void ChargeRebateUI::roundDisk(float fromRatio, float toRatio) {
  Node& wheel = node(kMain, kWheel);
  // The turn is relative to where the wheel stands, so a spin still running has to stop first.
  // That also drops its pending call to the prompt.
  wheel.stopAllActions();
  const int angle = ChargeRebateMgr::spinAngle(ratiosOfTurn(), fromRatio, toRatio, mSlots);
  wheel.runAction(act::sequence({act::eased(act::rotateBy(kSpinSeconds, static_cast<float>(angle)), ease::sineInOut),
                                 act::call([this] { awardNodeMoveCallBack(); })}));
}

void ChargeRebateUI::showChargeMenu() {
  node(kPrompt).setPosition(screenCenter());
  label(kPrompt, kPromptRatio).setString(Utils::makeStr("%.1f", static_cast<double>(rebate().getRation())));
  label(kPrompt, kPromptNeed).setString(Utils::makeStr("%d", rebate().getNeedRmb()));
}

void ChargeRebateUI::setLastNumTxt(int turns) { label(kMain, kTurnsLeft).setString(Utils::makeStr("%d", turns)); }

void ChargeRebateUI::onMenuItemCancelledLotteryClicked() {
  const Point centre = screenCenter();
  // The prompt is hidden by moving it away, not by its visibility: with the centre at y = 320 it
  // goes to 1280, above a screen 640 high. showChargeMenu() brings it back.
  node(kPrompt).setPosition({centre.x, centre.y * 4});
  enableTurnFromState();
}

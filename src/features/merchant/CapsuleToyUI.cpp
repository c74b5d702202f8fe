/*
 * Runs the capsule toy's screen: prices, free-egg countdowns, the present's progress and the
 * presentation of a drawn egg. A press sends a request through CapsuleToyMgr and locks the draw
 * buttons; the answer returns as an event, and either a refusal or the end of the presentation
 * unlocks them. The numbers live in the manager's records, which the countdowns here also change.
 * mEffectNode carries each presentation as a timed sequence of actions, and initControl must have
 * created it before one can run.
 */
#include "features/merchant/CapsuleToyUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/event/GashaponMachinesCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/fun/Fun.h"
#include "features/merchant/CapsuleToyEvents.h"
#include "features/merchant/CapsuleToyMgr.h"
#include "features/merchant/Merchant.h"
#include "graph/Graph.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Tags of the nodes in the layout and of those added here. Per-machine nodes are computed from a
// group's tag, so kPresentGroup equals freeNode(4): kind 4 has its rule and progress where the
// others have their free eggs. kIconNode lies under mEffectNode, apart from the free group's
// numbers.
enum Tag {
  kPanel = 100,
  kEggs = 200,
  kFreeGroup = 1000,
  kPresentGroup = 1400,
  kPresentRule = 1401,
  kPresentProgress = 1402,
  kDrawMenu = 2000,
  kPriceGroup = 3000,
  kTip = 5000,
  kTipLabel = 5001,
  kAwardPanel = 6000,
  kAwardMenu = 6100,
  kSkipButton = 6110,
  kMachineEffect = 10000,
  kIconNode = 1001,
  kAwardEffect = 20000,
};
// The texts with two time units take the larger unit first, as freshTimer passes them.
enum TextId {
  kTextDaysHours = 10864,
  kTextHoursMinutes = 10865,
  kTextSeconds = 10870,
  kTextMinutesSeconds = 10871,
  kTextYouGot = 60016,
  kTextPresentRule = 66199,
  kTextPresentProgress = 66200,
  kTextNoBuysLeft = 66211,
};

// The award panel is moved out here rather than hidden, and presenting() compares its x with this
// value, so both must change together.
constexpr Point kAwardParking{300000, 300000};
constexpr Color kRed{255, 0, 0};
constexpr int kDimOpacity = 180;
constexpr float kWordGap = 8;
constexpr const char* kAwardPlate = "ui_tooltip.png";
constexpr float kPlatePadding = 20;

// A name per machine, such as updateType2Time, lets one countdown stop without touching the
// others.
std::string timerKey(int type) { return Utils::makeStr("updateType%dTime", type); }

/// The nodes of a machine under the free group and the price group.
int freeNode(int type) { return kFreeGroup + 100 * type; }
// For type 2, freeNode gives 1200, where +1 and +2 are the free-egg line and its countdown and +3
// the used-up notice. priceNode gives 3200, where +1 shows for a free draw and +10 holds the price
// label, +11.
int priceNode(int type) { return kPriceGroup + 100 * type; }

}  // namespace

ZORQ_SCREEN(CapsuleToyUI, .layout = "FunnyToy.layout", .depth = 150, .mode = ScreenMode::Full,
            .layoutClass = "CapsuleToyUI");

void showCapsuleToyUI() { uiMgr().show<CapsuleToyUI>(); }

bool isCapsuleToyUIOpen() { return uiMgr().find<CapsuleToyUI>() != nullptr; }

CapsuleToyUI::CapsuleToyUI() {
  on("onMenuItemCloseClicked", &CapsuleToyUI::onMenuItemCloseClicked);
  // `type` is captured by value because the handlers run long after the loop has ended.
  for (int type = 1; type <= kMachines; ++type) {
    on(Utils::makeStr("onMenuItemQuaType%dClicked", type), [this, type] { onDraw(type); });
    on(Utils::makeStr("onMenuItemEgg%dClicked", type), [this, type] { onEgg(type); });
  }
  on("onMenuItemDestoryEffectClicked", &CapsuleToyUI::destroyToyEffect);
  takeAllTouches(-128);
  // The order matters: initControl sets the basic state, then setAwardMark may overwrite the
  // progress just shown. With a step of 10, 10 bought and 1 present received, the event brings 10
  // and setAwardMark replaces it with 0.
  mHeard.on<CapsuleMachinesCame>([this](const CapsuleMachinesCame& machines) {
    initControl();
    if (machines.hasPresent) showPresentBuyTimes(CapsuleToyMgr::kPresentKind, machines.presentProgress);
    setAwardMark(CapsuleToyMgr::kPresentKind);
  });
  mHeard.on<CapsuleButtonsEnabled>([this](const CapsuleButtonsEnabled&) { setAllButtonEnable(true); });
  mHeard.on<CapsuleFreeTaken>([this](const CapsuleFreeTaken& taken) {
    setCapsuleFreeOrBuy(taken.kind, false);
    showFreeGetNumUseUp(taken.kind, taken.usedUp);
    showCapsuleToyAward(taken.itemId, taken.count);
    if (taken.timed) scheduleTypeTime(taken.kind);
  });
  mHeard.on<CapsuleEggCame>([this](const CapsuleEggCame& egg) { showCapsuleToyAward(egg.itemId, egg.count); });
  mHeard.on<CapsulePresentProgress>(
      [this](const CapsulePresentProgress& progress) { showPresentBuyTimes(progress.kind, progress.count); });
  mHeard.on<CapsulePresentOffered>(
      [this](const CapsulePresentOffered& offer) { setCapsuleBuyOrPresent(offer.kind, offer.present); });
}

void CapsuleToyUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({0, 0});
  node(kPanel, kAwardPanel).setPosition(kAwardParking);
  // The skip button stays disabled until showCapsuleToyAward has something to skip.
  menuItem(kPanel, kAwardPanel, kAwardMenu, kSkipButton).setEnabled(false);
  parkTip();
}

bool CapsuleToyUI::onTouchBegan(const Touch& touch) {
  parkTip();
  return UILayer::onTouchBegan(touch);
}

void CapsuleToyUI::parkTip() { node(kPanel, kTip).setPosition(kParkingPlace); }

void CapsuleToyUI::onMenuItemCloseClicked() {
  close(true);
  // While the screen is open, countdowns and free draws refresh only the hub's mark, so the HUD's
  // light is brought up to date here.
  fun::funnyActFreePlayEffect();
}

// Each timed machine is in one of three states: waiting for its next free egg, ready with one, or
// used up. A waiting machine's label is first written by the timer's first tick, a second later.
void CapsuleToyUI::initControl() {
  for (int type = 1; type <= kTimedMachines; ++type) {
    if (CapsuleToyMgr::getInfoVecRemainTime(type) > 0) {
      scheduleTypeTime(type);
    } else if (CapsuleToyMgr::getInfoVecRemainFreeGetNum(type) > 0) {
      Label& countdown = label(kPanel, kFreeGroup, freeNode(type), freeNode(type) + 2);
      countdown.setString("00:00");
      countdown.setColor(color::kWhite);
    } else {
      showFreeGetNumUseUp(type, true);
    }
  }
  for (int type = 1; type <= kMachines; ++type) {
    label(kPanel, kPriceGroup, priceNode(type), priceNode(type) + 10, priceNode(type) + 11)
        .setString(Utils::makeStr("%d", CapsuleToyMgr::getInfoVecPrice(type)));
    if (CapsuleToyMgr::getInfoVecEnableGet(type) == 1) setCapsuleFreeOrBuy(type, true);
  }
  setPresentNumTip();
  // This runs again with each status answer the screen asked for, so the old effect node is
  // replaced instead of a second one being stacked on it.
  if (mEffectNode) mEffectNode->removeFromParent();
  mEffectNode = &addNode(*this, {World::getWidth() / 2, World::getHeight() / 2});
  mEffectNode->setDepth(10);
}

// Without a record for kind 4 the rule is blanked, so no text from the layout remains.
void CapsuleToyUI::setPresentNumTip() {
  const CapsuleToyInfo* present = CapsuleToyMgr::getInfoVec(CapsuleToyMgr::kPresentKind);
  label(kPanel, kFreeGroup, kPresentGroup, kPresentRule)
      .setString(present ? localText(kTextPresentRule, present->presentStep, present->presentNum) : std::string());
}

void CapsuleToyUI::scheduleTypeTime(int type) {
  if (type < 1 || type > kTimedMachines) return;
  // The interval of one second matches the 1 that updateTypeTime subtracts on each tick; changing
  // one without the other would make the countdown run at the wrong speed.
  schedule(timerKey(type), 1.0f, [this, type](float) { updateTypeTime(type); });
}

void CapsuleToyUI::unscheduleTypeTiem(int type) { unschedule(timerKey(type)); }

// One tick of a machine's countdown. A remaining time of 2 becomes 1 and is shown in red; the next
// tick reaches 0, shows a white 00:00 if a free egg is left or the used-up notice if not, and
// stops the timer.
void CapsuleToyUI::updateTypeTime(int type) {
  CapsuleToyMgr::setInfoVecRemainTime(type, 1);
  const int seconds = CapsuleToyMgr::getInfoVecRemainTime(type);
  Label& countdown = label(kPanel, kFreeGroup, freeNode(type), freeNode(type) + 2);
  if (seconds > 0) {
    countdown.setString(freshTimer(seconds));
    countdown.setColor(kRed);
  } else {
    if (CapsuleToyMgr::getInfoVecRemainFreeGetNum(type) > 0) {
      countdown.setString("00:00");
      countdown.setColor(color::kWhite);
      // Set before the hub's mark is refreshed and before the last line reads it to choose between
      // the free and the price display.
      CapsuleToyMgr::setInfoVecEnableGet(type, 1);
      CapsuleToyMgr::refreshFreeMarks(false);
    } else {
      showFreeGetNumUseUp(type, true);
    }
    unscheduleTypeTiem(type);
  }
  setCapsuleFreeOrBuy(type, CapsuleToyMgr::getInfoVecEnableGet(type) == 1);
}

// Shows the two largest units and drops the rest: 93784 seconds is 1 day, 2 hours, 3 minutes and 4
// seconds, and gives 1 and 2 with the days text. 3725 gives 1 hour and 2 minutes, and below a
// minute only the seconds are shown.
std::string CapsuleToyUI::freshTimer(int seconds) {
  const int days = seconds / 86400;
  const int hours = seconds % 86400 / 3600;
  const int minutes = seconds % 3600 / 60;
  const int rest = seconds % 60;
  if (days > 0) return localText(kTextDaysHours, days, hours);
  if (hours > 0) return localText(kTextHoursMinutes, hours, minutes);
  if (minutes > 0) return localText(kTextMinutesSeconds, minutes, rest);
  return localText(kTextSeconds, rest);
}

void CapsuleToyUI::setCapsuleFreeOrBuy(int type, bool free) {
  // The kind can come straight from a server answer, so one outside the machines is ignored before
  // it is turned into node tags.
  if (type < 1 || type > kMachines) return;
  node(kPanel, kPriceGroup, priceNode(type), priceNode(type) + 1).setVisible(free);
  node(kPanel, kPriceGroup, priceNode(type), priceNode(type) + 10).setVisible(!free);
}

// A waiting present uses the same pair of nodes as a free egg: the free display replaces the
// price.
void CapsuleToyUI::setCapsuleBuyOrPresent(int type, bool present) { setCapsuleFreeOrBuy(type, present); }

// The free-egg line and its countdown show together, and the used-up notice takes their place.
// Kinds without a timer are ignored.
void CapsuleToyUI::showFreeGetNumUseUp(int type, bool usedUp) {
  if (type < 1 || type > kTimedMachines) return;
  node(kPanel, kFreeGroup, freeNode(type), freeNode(type) + 1).setVisible(!usedUp);
  node(kPanel, kFreeGroup, freeNode(type), freeNode(type) + 2).setVisible(!usedUp);
  node(kPanel, kFreeGroup, freeNode(type), freeNode(type) + 3).setVisible(usedUp);
}

// The kind is ignored, since kind 4 alone has a progress label. Nothing is written unless its
// record exists and has presentOpen at 1.
void CapsuleToyUI::showPresentBuyTimes(int, int count) {
  const CapsuleToyInfo* present = CapsuleToyMgr::getInfoVec(CapsuleToyMgr::kPresentKind);
  if (!present || present->presentOpen != 1) return;
  label(kPanel, kFreeGroup, kPresentGroup, kPresentProgress).setString(localText(kTextPresentProgress, count));
}

void CapsuleToyUI::setAwardMark(int type) {
  const CapsuleToyInfo* present = CapsuleToyMgr::getInfoVec(type);
  if (!present) return;
  if (CapsuleToyMgr::presentDue(present->hasBuyTimes, present->presentStep, present->presentGot)) {
    // Returns without touching the progress label, so the full step shown just before stays beside
    // the offered present.
    return setCapsuleBuyOrPresent(type, true);
  }
  setCapsuleBuyOrPresent(type, false);
  showPresentBuyTimes(CapsuleToyMgr::kPresentKind,
                      present->presentStep > 0 ? present->hasBuyTimes % present->presentStep : 0);
}

void CapsuleToyUI::setAllButtonEnable(bool enable) {
  for (int type = 1; type <= kMachines; ++type) menuItem(kPanel, kDrawMenu, kDrawMenu + type).setEnabled(enable);
}

void CapsuleToyUI::onDraw(int type) {
  mCurType = type;
  parkTip();
  if (type == CapsuleToyMgr::kPresentKind) {
    // Returns before the buttons are disabled: no request goes out, so no answer would enable them
    // again.
    if (CapsuleToyMgr::getInfoVecRemainBuyNum(type) == 0) return uiMgr().showPromptTips(localText(kTextNoBuysLeft));
    CapsuleToyMgr::reqQzCapsuleToy(type);
  } else if (CapsuleToyMgr::getInfoVecEnableGet(type) == 1) {
    CapsuleToyMgr::reqGetFreeCapsuleToy(type);
  } else {
    CapsuleToyMgr::reqBuyCapsuleToy(type);
  }
  // Locks all the machines, not just the pressed one, so that a second draw cannot start before
  // this one is answered and presented.
  setAllButtonEnable(false);
}

void CapsuleToyUI::onEgg(int type) {
  Node& tip = node(kPanel, kTip);
  // The tip takes its x from the pressed egg. It is moved out of view again by the next touch or
  // draw.
  tip.setPosition({node(kPanel, kEggs, kEggs + type).getPositionX(), 0});
  std::string text;
  // Semicolons in the configured description separate lines: "a;b" becomes two lines, each closed
  // by a line break.
  for (const std::string& line : StrSpilt(GashaponMachinesCfg::getGashaponMachinesQuaItem(type).desc, ";")) {
    text += line + "\r\n";
  }
  label(kPanel, kTip, kTipLabel).setString(text.empty() ? " " : text);
}

// The award panel's position is the state: x is 0 during a presentation and 300000 when parked.
// The lookups allow for missing nodes, so this may be asked before the panel exists.
bool CapsuleToyUI::presenting() const {
  const Node* panel = getChildByTag(kPanel);
  const Node* award = panel ? panel->getChildByTag(kAwardPanel) : nullptr;
  return award && award->getPositionX() < kAwardParking.x;
}

void CapsuleToyUI::showCapsuleToyAward(int itemId, int count) {
  // Kept for destroyToyEffect, which shows the same award again when the player skips the
  // machine's animation.
  mItemId = itemId;
  mEggNum = count;
  node(kPanel, kAwardPanel).setPosition({0, 0});
  menuItem(kPanel, kAwardPanel, kAwardMenu, kSkipButton).setEnabled(true);
  if (!mEffectNode) initControl();  // an answer before the state's: the presentation still needs its node
  mEffectNode->removeAllChildren();
  // Without this, an earlier sequence would go on beside the new one, and its last step would
  // clear the new award too soon.
  mEffectNode->stopAllActions();
  mEffectNode->setPosition({World::getWidth() / 2, World::getHeight() / 2});
  // The machine's animation starts at once, the award line follows at 2.3 seconds, the shine at
  // 2.6 and the clean-up at 4.6.
  mEffectNode->runAction(act::sequence({act::call([this] { showCapsuleToyEffect(); }), act::delay(2.3f),
                                        act::call([this, itemId, count] { showAwardStr(itemId, count); }),
                                        act::delay(0.3f), act::call([this] { showCapsuleToyAwardEffect(); }),
                                        act::delay(2.0f), act::call([this] { destroyCalBack(); })}));
}

void CapsuleToyUI::showCapsuleToyBGSpr() {
  NineSlice& dim = addSlice(*mEffectNode, "gray_for_dieing.png", {1920, 1080});
  dim.setColor(color::kBlack);
  dim.setOpacity(kDimOpacity);
}

void CapsuleToyUI::showCapsuleToyEffect() {
  // The backdrop is added first so that it lies under the machine. If the animation is missing,
  // the presentation goes on with the backdrop and the award.
  showCapsuleToyBGSpr();
  if (SeparateResIDs::sCapsuleToy == 0) return;
  Graph* machine = Graph::create(SeparateResIDs::sCapsuleToy, ObjType::UIEffect);
  if (!machine) return;
  machine->loadAnimate();
  machine->setPosition({0, 50});
  machine->setTag(kMachineEffect);
  mEffectNode->addChild(machine);
  if (const ResCfg* row = machine->getResCfg()) machine->runAnimation(row->getAnimationName(), true, false);
}

// An item without a configuration row still gets its line, with an empty name, the colour of
// quality 0 and a transparent icon.
void CapsuleToyUI::showAwardStr(int itemId, int count) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  // The line lies on a plate of its own: over the machines' cards, their edges and words would run through it.
  NineSlice& plate = addSlice(*mEffectNode, kAwardPlate, {});
  Label& got = addLabel(*mEffectNode, localText(kTextYouGot), 26);
  Label& name = addLabel(*mEffectNode, item ? item->ReadStr("name") : std::string(), 26, {},
                         UIMgr::getColorfromInI(item ? item->qua : 0));
  Label& amount = addLabel(*mEffectNode, Utils::makeStr("x%d", count), 26);
  // The caption and the name centred as a pair, the count to their right, a space between each.
  const float w1 = got.getContentSize().width + kWordGap;
  const float w2 = name.getContentSize().width + kWordGap;
  const float w3 = amount.getContentSize().width;
  const float pair = w1 + w2;
  // With widths of 100, 60 and 30, w1 is 108, w2 is 68 and the pair 176. The centres fall at -38,
  // 50 and 103, so the words span -88 to 12, 20 to 80 and 88 to 118.
  got.setPosition({(w1 - kWordGap) / 2 - pair / 2, 0});
  name.setPosition({w1 + (w2 - kWordGap) / 2 - pair / 2, 0});
  amount.setPosition({w1 + w2 + w3 / 2 - pair / 2, 0});
  const float height =
      std::max({got.getContentSize().height, name.getContentSize().height, amount.getContentSize().height});
  // The plate was added before the labels to lie behind them, and can be sized only now that they
  // are measured. In the same example it is 246 wide and centred at 15, from -108 to 138: 20
  // beyond the words on each side.
  plate.setContentSize({pair + w3 + 2 * kPlatePadding, height + kPlatePadding});
  plate.setPosition({w3 / 2, 0});
  // The tag lets showCapsuleToyAwardEffect find this node later. The frame and the item lie at
  // depth 2, so the shine added at depth 1 stays behind them.
  Node& icon = addNode(*mEffectNode, {0, 90}, kIconNode);
  addSprite(icon, "BagGrid.png").setDepth(2);
  addSprite(icon, item ? item->ReadStr("icon") + ".png" : std::string("Transparent.png")).setDepth(2);
}

void CapsuleToyUI::showCapsuleToyAwardEffect() {
  Node* icon = mEffectNode->getChildByTag(kIconNode);
  // The icon exists only after showAwardStr has run, so the shine must come later in a sequence.
  if (!icon || SeparateResIDs::sDiceAwardAnim == 0) return;
  Graph* shine = Graph::create(SeparateResIDs::sDiceAwardAnim, ObjType::UIEffect);
  if (!shine) return;
  shine->loadAnimate();
  shine->setTag(kAwardEffect);
  icon->addChild(shine, 1);
  if (const ResCfg* row = shine->getResCfg()) shine->runAnimation(row->getAnimationName(), true, false);
}

// The last step of both the full and the skipped presentation, and the place where a successful
// draw gets its buttons back. mEffectNode itself stays for the next award.
void CapsuleToyUI::destroyCalBack() {
  mEffectNode->removeAllChildren();
  setAllButtonEnable(true);
  node(kPanel, kAwardPanel).setPosition(kAwardParking);
  menuItem(kPanel, kAwardPanel, kAwardMenu, kSkipButton).setEnabled(false);
}

void CapsuleToyUI::destroyToyEffect() {
  if (!mEffectNode) return;
  mEffectNode->removeAllChildren();
  // The full sequence must end here, or its remaining steps would add the award a second time over
  // the shortened one.
  mEffectNode->stopAllActions();
  mEffectNode->setPosition({World::getWidth() / 2, World::getHeight() / 2});
  // Disabled at once, so repeated presses cannot keep restarting the short sequence, which takes
  // 0.8 seconds.
  menuItem(kPanel, kAwardPanel, kAwardMenu, kSkipButton).setEnabled(false);
  mEffectNode->runAction(act::sequence({act::call([this] { showCapsuleToyBGSpr(); }),
                                        act::call([this] { showAwardStr(mItemId, mEggNum); }), act::delay(0.3f),
                                        act::call([this] { showCapsuleToyAwardEffect(); }), act::delay(0.5f),
                                        act::call([this] { destroyCalBack(); })}));
}

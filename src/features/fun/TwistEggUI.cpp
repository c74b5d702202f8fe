#include "features/fun/TwistEggUI.h"

#include <algorithm>
#include <random>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "common/Utils.h"
#include "config/event/TwistEggCfg.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/TwistEggMgr.h"
#include "features/guide/NewGuildMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kBar = 1000, kDiamonds = 1201, kGold = 1202, kEgg3Items = 1203, kEgg4Items = 1204, kEgg1Items = 1205,
  kEggs = 2000, kRow = 2100,
    kPicture = 1, kName = 2, kCountdown = 3, kFreeState = 4, kCostIcon1 = 5, kCostNum1 = 6, kCostIcon2 = 7,
    kCostNum2 = 8, kSeparator = 9, kCostIcon3 = 10, kCostNum3 = 11, kHighlight = 1000, kLock = 2000,
    kLockText = 3000, kEggMenu = 4000, kEggButton = 4001, kActivityAnim = 10000,
  kDetail = 2200,
    kShowPicture = 2201, kShowName = 2202, kShowDesc = 2203, kOnceIcon = 2204, kOnceNum = 2205, kTenIcon = 2206,
    kTenNum = 2207, kDropDesc = 2208, kOnceCaption = 2209, kTenLayout1 = 2210, kTenCount = 2211, kTenDesc = 2212,
    kOnceTip = 2213, kTenLayout2 = 2214, kDiscount = 2216, kTenLayout3 = 2217, kActivityMark = 2218,
    kDrawMenu = 2300, kDrawOnce = 2301, kDrawTen = 2302,
  kResults = 3000,
    kBonus = 3001, kBonusA = 3002, kBonusB = 3003, kNoBonus = 3004, kSinglePanel = 3100, kMultiPanel = 3200,
    kHolder = 1000, kButtons = 2000, kAgainMenu = 2300, kAgain = 2301, kResultClose = 2302, kSummary = 2301,
  kCloseMenu = 5000, kClose = 5001,
  kMask = 123456,
};
// clang-format on
enum TextId {
  kTextClosesIn = 68023,
  kTextNextFree = 68025,
  kTextFree = 68026,
  kTextNoFreeLeft = 68027,
  kTextTooFewItems = 68028,
  kTextTooFewDiamonds = 68029,
  kTextTooFewGold = 68030,
  kTextLocked = 68031,
  kTextDrawCost = 68032,
  kTextBatch = 68034,
  kTextPetCaption = 68035,
  kTextDiscount = 68036,
  kTextBatchDone = 68037,
  kTextOutOfDraws = 69750,
  kTextGuideTitle = 68209,
  kTextGuideDraw = 68208,
  kTextGuideCloseTitle = 68211,
  kTextGuideClose = 68210,
};

constexpr int kEggCount = 4;
constexpr int kSlots = 10;  ///< of the multi panel
constexpr int kShowcaseTag = 1;
constexpr int kDescTag = 2;
constexpr int kNameTag = 3;
constexpr Point kParked{30000, 30000};
constexpr Point kMaskParked{50000, 50000};
constexpr Color kRed{255, 0, 0};
constexpr float kItemScale = 0.45f;
constexpr float kMoneyScale = 0.5f;  ///< the currencies' pictures are drawn twice the size of the items'

TwistEggMgr& eggs() { return *GameManagers::mTwistEggMgr; }
const TwistEggCommonDef* rowOf(int egg) {
  const TwistEggInfo* info = TwistEggMgr::getTwistEggInfo(egg);
  return info ? info->getCommonDef() : nullptr;
}
bool government() { return SeparateValues::isGovernmentVersion(); }
int held(int itemId) {
  return World::mMainRole && World::mMainRole->mBackBag ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0;
}
int diamonds() { return World::mMainRole ? World::mMainRole->getRmb() : 0; }
std::int64_t gold() { return World::mMainRole ? World::mMainRole->getGold() : 0; }

std::string itemIcon(int itemId, const char* fallback = "Gold.png") {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr("icon") + ".png" : fallback;
}

void setSprite(Node& node, const std::string& image, float scale) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setImage(image);
  node.setScale(scale);
}

/// An egg's own picture; the layout's when the row names none.
void showEggPicture(Node& picture, const TwistEggCommonDef& row) {
  if (row.image.empty()) return picture.setScale(1);
  setSprite(picture, row.image, 0.5f);
}

Node& panelOf(TwistEggUI& screen, bool ten) { return screen.node(kResults, ten ? kMultiPanel : kSinglePanel); }

}  // namespace

ZORQ_SCREEN(TwistEggUI, .layout = "TwistEgg.layout", .depth = 140, .mode = ScreenMode::Full);

void UIMgr::showTwistEggUI() {
  if (find<TwistEggUI>()) return;
  show<TwistEggUI>();
}

// The effect

TwistEggEffect* TwistEggEffect::createEffect(ObjType kind, int resId, int arg, bool complete) {
  auto* effect = make<TwistEggEffect>(resId, kind, arg);
  effect->mIsComplete = complete;
  return effect;
}

void TwistEggEffect::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                                      bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  if (type != BoneAniEventType::Complete || mIsComplete) return;
  mIsComplete = true;
  if (TwistEggUI* screen = uiMgr().find<TwistEggUI>()) screen->effectEnded(*this);
}

// The screen

TwistEggUI::TwistEggUI() {
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    uiMgr().moveTownHud({0, 0});
    fun::funnyActFreePlayEffect();
    NewGuildMgr* guide = GameManagers::mNewGuildMgr;
    if (!guide || !guide->mTwistEggExitGuide || !World::mMainRole) return;
    guide->mTwistEggExitGuide = false;
    if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
    World::mMainRole->stand("stand");
    uiMgr().showBagUI();
    uiMgr().moveTownHud(kParkingPlace);
  });
  on("onMenuItemOnceTwistEggClicked", &TwistEggUI::onMenuItemOnceTwistEggClicked);
  on("onMenuItemTenTwistEggClicked", &TwistEggUI::onMenuItemTenTwistEggClicked);
  for (int egg = 1; egg <= kEggCount; ++egg) {
    on(Utils::makeStr("onMenuItemType%dClicked", egg), [this, egg] { selectEgg(egg); });
  }
  on("onMenuItemOnceAgainClicked", [this] {
    setTwistMenuEnable(false);
    mIsTenTwist = false;
    if (mayDrawOnce(true)) eggs().reqOnceTwistEgg(mClickedIndex);
  });
  on("onMenuItemTenAgainClicked", [this] {
    setTwistMenuEnable(false);
    mIsTenTwist = true;
    if (mayDrawTen()) eggs().reqTenTwistEgg(mClickedIndex);
  });
  on("onMenuItemTenCloseClicked", [this] { closeResults(); });
  on("onMenuItemOnceCloseClicked", [this] {
    closeResults();
    NewGuildMgr* guide = GameManagers::mNewGuildMgr;
    if (!guide || !guide->mTwistEggOnceGuide) return;
    guide->mTwistEggOnceGuide = false;
    const Node& close = node(kCloseMenu, kClose);
    if (ForceGuidanceTips* tip = UIMgr::createForceGuidanceTips(
            "CloseBtn_Normal.png", "CloseBtn_Clicked.png", [this] { pressButton("onMenuItemCloseClicked"); },
            close.getWorldPosition(), "", 20, 1, localText(kTextGuideClose), Newguidance::kLeft,
            close.getWorldPosition(), {-20, 8}, 0, false)) {
      addChild(tip);
    }
    guide->mTwistEggExitGuide = true;
  });
}

void TwistEggUI::onEnter() {
  // Coming in closes the hub, and the hub's leaving ends the guidance that led here: it goes on here.
  NewGuildMgr* guide = GameManagers::mNewGuildMgr;
  const bool guided = guide && guide->mTwistEggGuide;
  UILayer::onEnter();
  if (guided) guide->mTwistEggGuide = true;
  uiMgr().moveTownHud(kParked);
  node(kEggs, kRow).setVisible(false);
  node(kResults).setPosition(kParked);
  takeAllTouches(kModalPriority);
  if (!TwistEggMgr::getTwistEggVec().empty()) initControl();
}

void TwistEggUI::onExit() {
  if (NewGuildMgr* guide = GameManagers::mNewGuildMgr) {
    guide->mTwistEggGuide = false;
    guide->mTwistEggEnteredGuide = false;
    guide->mTwistEggFreeGuide = false;
    guide->mTwistEggOnceGuide = false;
    guide->mPinkEggGuide = false;
  }
  UILayer::onExit();
}

void TwistEggUI::initControl() {
  Node& first = node(kEggs, kRow, 1);
  if (!first.getChildByTag(kActivityAnim)) {
    // On the egg's picture, which the cell's texts stand beside.
    const Point picture = node(kEggs, kRow, 1, kPicture).getPosition();
    if (Node* anim = addLoopingEffect(first, SeparateResIDs::sFunnytoy_activityBtn, picture))
      anim->setTag(kActivityAnim);
  }
  node(kEggs, kRow).setVisible(true);
  if (const TwistEggInfo* activity = TwistEggMgr::getTwistEggInfo(1); activity && activity->getCommonDef()) {
    const TwistEggCommonDef& row = *activity->getCommonDef();
    const int clock = coreSide().getTwistEggServerTimer();
    const bool open = (!row.isTime || row.covers(clock)) && activity->getRemainCloseTime() > 0;
    if (open) {
      mClickedIndex = 1;
      setActivityTwistIsShow(true);
    } else {
      mClickedIndex = 2;
      setActivityTwistIsShow(false);
    }
    showActivityEffect(open);
  }
  const int count = static_cast<int>(TwistEggMgr::getTwistEggVec().size());
  for (int egg = 1; egg <= std::min(count, kEggCount); ++egg) {
    government() ? initTwistEggInfoForGovernment(egg) : initTwistEggInfo(egg);
  }
  mShowPetIndex = 0;
  showTwistEggReawardInfo();
  government() ? showCostNumInfoForGovernment(mClickedIndex) : showCostNumInfo(mClickedIndex);
  highlight(mClickedIndex);
  unschedule(&TwistEggUI::updateTime);
  schedule(&TwistEggUI::updateTime, 1.0f);
  freshGoldAndRmb();
  setDropPetDesc(mClickedIndex);
  setEvenTwistDesc(mClickedIndex);
  setTwistMenuState(TwistEggMgr::getTwistEggInfo(mClickedIndex) && eggs().detectionOfOpenLvl(mClickedIndex));

  NewGuildMgr* guide = GameManagers::mNewGuildMgr;
  if (!guide) return;
  const auto pointAt = [this](int egg, int direction, Point offset) {
    const Node& button = node(kEggs, kRow, egg, kEggMenu, kEggButton);
    if (ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
            {520, 130}, [this, egg] { scheduleOnce("guidedEgg", 0, [this, egg] { selectEgg(egg); }); },
            button.getWorldPosition(), nullptr, localText(kTextGuideTitle), direction, button.getWorldPosition(),
            offset, 0, false)) {
      addChild(tip);
    }
  };
  if (guide->mTwistEggGuide) {
    pointAt(2, Newguidance::kLeft, {15, 15});
    guide->mTwistEggEnteredGuide = true;
  }
  if (guide->mPinkEggGuide) pointAt(3, Newguidance::kBelow, {15, 0});
}

bool TwistEggUI::isFreeNow(int egg) {
  const TwistEggInfo* info = TwistEggMgr::getTwistEggInfo(egg);
  if (!info || !info->getCommonDef()) return false;
  if (info->getIsTimeLimit()) return info->getRemainFreeTwistEggNum() > 0 && info->getRemainTime() == 0;
  return info->getRemainFreeTwistEggNum() == 0 && info->getRemainTime() == 0 && !info->getCommonDef()->isTime;
}

void TwistEggUI::showStateLabels(int egg, bool everySecond) {
  const TwistEggInfo* info = TwistEggMgr::getTwistEggInfo(egg);
  if (!info) return;
  const TwistEggCommonDef* row = info->getCommonDef();
  Label& countdown = label(kEggs, kRow, egg, kCountdown);
  Label& freeState = label(kEggs, kRow, egg, kFreeState);
  if (everySecond) countdown.setColor(kRed);
  if (!row || row->isTime) {
    const bool open = info->getRemainCloseTime() >= 1;
    countdown.setString(open ? localText(kTextClosesIn, fun::twistEggTimer(info->getRemainCloseTime()))
                             : (everySecond ? localText(kTextClosesIn) : " "));
    countdown.setVisible(open);
    freeState.setVisible(false);
    if (everySecond && egg == 1) {
      setActivityTwistIsShow(open);
      showActivityEffect(open);
    }
    return;
  }
  if (!eggs().detectionOfOpenLvl(egg)) {  // the lock's text stands there instead
    countdown.setVisible(false);
    freeState.setVisible(false);
    return;
  }
  const int wait = info->getRemainTime();
  const int free = info->getRemainFreeTwistEggNum();
  const auto waiting = [&] {
    countdown.setString(localText(kTextNextFree, fun::twistEggTimer(wait)));
    countdown.setVisible(true);
    freeState.setVisible(false);
  };
  const auto state = [&](int textId) {
    countdown.setString(" ");
    countdown.setVisible(false);
    freeState.setString(localText(textId));
    freeState.setVisible(true);
    if (everySecond && textId == kTextFree) {
      government() ? showCostNumInfoForGovernment(mClickedIndex) : showCostNumInfo(mClickedIndex);
    }
  };
  if (info->getIsTimeLimit()) {
    if (wait > 0 && free > 0) waiting();
    if (wait == 0 && free > 0) state(kTextFree);
    if (wait == 0 && free < 1) state(kTextNoFreeLeft);
  } else {
    if (wait > 0 && free == 0) waiting();
    if (wait == 0 && free == 0) state(kTextFree);
  }
}

void TwistEggUI::initTwistEggInfo(int egg) {
  const TwistEggCommonDef* row = rowOf(egg);
  if (!row) return;
  showEggPicture(node(kEggs, kRow, egg, kPicture), *row);
  label(kEggs, kRow, egg, kName).setString(row->name);
  showStateLabels(egg, false);
  showCostIcons(egg);
  const bool open = eggs().detectionOfOpenLvl(egg);
  node(kEggs, kRow, egg, kLock).setVisible(!open);
  Label& lock = label(kEggs, kRow, egg, kLockText);
  lock.setVisible(!open);
  if (!open) lock.setString(localText(kTextLocked, row->lvl, row->viplvl));
}

void TwistEggUI::showCostIcons(int egg) {
  const std::vector<TwistEggCostInfo> costs = eggs().getTwistEggCostInfo(egg);
  constexpr int kIcons[] = {kCostIcon1, kCostIcon2, kCostIcon3};
  constexpr int kNumbers[] = {kCostNum1, kCostNum2, kCostNum3};
  const auto slot = [&](std::size_t i, const std::string& image, float scale, const std::string& number) {
    setSprite(node(kEggs, kRow, egg, kIcons[i]), image, scale);
    node(kEggs, kRow, egg, kIcons[i]).setVisible(true);
    label(kEggs, kRow, egg, kNumbers[i]).setString(number);
  };
  for (std::size_t i = 0; i < std::min<std::size_t>(costs.size(), 3); ++i) {
    const TwistEggCostInfo& cost = costs[i];
    const std::string number = Utils::makeStr("%d", cost.amount);
    const bool few = costs.size() < 3;
    switch (cost.type) {
      case eSpecie: slot(i, itemIcon(cost.itemId), kItemScale, number); break;
      case eConsumeItem: slot(few ? 1 : i, itemIcon(cost.evenItemId), kItemScale, number); break;
      case eRmb: slot(i, "Diamond.png", kMoneyScale, number); break;
      case eGold:
        slot(few ? 0 : i, "Gold.png", kMoneyScale, few ? Utils::makeStr("%s", UIMgr::setShowNum(cost.amount)) : number);
        break;
    }
    if (few) {
      node(kEggs, kRow, egg, kCostIcon3).setVisible(false);
      label(kEggs, kRow, egg, kCostNum3).setString(" ");
    }
  }
  node(kEggs, kRow, egg, kSeparator).setVisible(false);
}

void TwistEggUI::initTwistEggInfoForGovernment(int egg) {
  const TwistEggCommonDef* row = rowOf(egg);
  if (!row) return;
  showEggPicture(node(kEggs, kRow, egg, kPicture), *row);
  label(kEggs, kRow, egg, kName).setString(row->name);
  showStateLabels(egg, false);
  constexpr int kIcons[] = {kCostIcon1, kCostIcon2, kCostIcon3};
  constexpr int kNumbers[] = {kCostNum1, kCostNum2, kCostNum3};
  std::size_t shown = 0;
  for (const TwistEggCostInfo& cost : eggs().getTwistEggCostInfo(egg)) {
    if (cost.type != eSpecie || shown >= 3) continue;
    const bool known = ItemCfg::getCfg(cost.itemId) != nullptr;
    Node& icon = node(kEggs, kRow, egg, kIcons[shown]);
    setSprite(icon, itemIcon(cost.itemId, "312001.png"), kItemScale);
    icon.setVisible(known);
    Label& number = label(kEggs, kRow, egg, kNumbers[shown]);
    number.setString(Utils::makeStr("%d", cost.amount));
    number.setVisible(known);
    ++shown;
  }
  for (std::size_t i = shown; i < 3; ++i) {
    node(kEggs, kRow, egg, kIcons[i]).setVisible(false);
    label(kEggs, kRow, egg, kNumbers[i]).setVisible(false);
  }
  node(kEggs, kRow, egg, kSeparator).setVisible(false);
  const bool open = eggs().detectionOfOpenLvl(egg);
  node(kEggs, kRow, egg, kLock).setVisible(!open);
  label(kEggs, kRow, egg, kLockText).setVisible(!open);
  if (!open) label(kEggs, kRow, egg, kLockText).setString(localText(kTextLocked, row->lvl, row->viplvl));
}

void TwistEggUI::highlight(int egg) {
  for (int n = 1; n <= kEggCount; ++n) node(kEggs, kRow, n, kHighlight).setVisible(n == egg);
}

void TwistEggUI::selectEgg(int egg) {
  mClickedIndex = egg;
  mShowPetIndex = 0;
  highlight(egg);
  government() ? showCostNumInfoForGovernment(egg) : showCostNumInfo(egg);
  showTwistEggReawardInfo();
  setDropPetDesc(egg);
  setEvenTwistDesc(egg);
  setTwistMenuState(eggs().detectionOfOpenLvl(egg));
  NewGuildMgr* guide = GameManagers::mNewGuildMgr;
  if (!guide) return;
  const bool pink = egg == 3 && guide->mPinkEggGuide;
  const bool free = egg == 2 && guide->mTwistEggEnteredGuide;
  if (!pink && !free) return;
  const Node& once = node(kEggs, kDetail, kDrawMenu, kDrawOnce);
  if (ForceGuidanceTips* tip = UIMgr::createForceGuidanceTips(
          "FunnyToy_Btn_once_normal.png", "FunnyToy_Btn_once_clicked.png", [this] { onMenuItemOnceTwistEggClicked(); },
          once.getWorldPosition(), localText(kTextGuideTitle), 20, 1, localText(kTextGuideDraw), Newguidance::kLeft,
          once.getWorldPosition(), pink ? Point{-35, 15} : Point{-20, 10}, 0, false)) {
    addChild(tip);
  }
  if (free) {
    guide->mTwistEggEnteredGuide = false;
    guide->mTwistEggFreeGuide = true;
  }
}

void TwistEggUI::showCostNumInfo(int egg) {
  const TwistEggCommonDef* row = rowOf(egg);
  label(kEggs, kDetail, kDiscount)
      .setString(localText(kTextDiscount, row ? static_cast<int>(row->evenTwistRebate * 10) : 0));
  if (!row) return;
  if (row->isEvenTwist) {
    label(kEggs, kDetail, kTenCount).setString(Utils::makeStr("%d", row->evenTwistNum));
    setCostNumEnable(true);
    const int kind = eggs().findCostType(egg, true);
    const int amount = eggs().detectionTenTwistEggShowCost(egg);
    Node& icon = node(kEggs, kDetail, kTenIcon);
    if (kind == eConsumeItem) {
      setSprite(icon, itemIcon(row->needEvenItem), kItemScale);
      setLabelColor(2, held(row->needEvenItem), amount);
    } else if (kind == eRmb) {
      setSprite(icon, "Diamond.png", kMoneyScale);
      setLabelColor(3, diamonds(), amount);
    } else if (kind == eGold) {
      setSprite(icon, "Gold.png", kMoneyScale);
      setLabelColor(3, gold(), amount);
    }
    label(kEggs, kDetail, kTenNum).setString(Utils::makeStr("%d", amount));
  } else {
    setCostNumEnable(false);
  }
  showOnceCost(egg, *row);
}

void TwistEggUI::showCostNumInfoForGovernment(int egg) {
  const TwistEggCommonDef* row = rowOf(egg);
  if (!row) return;
  showOnceCost(egg, *row);
  const int kind = eggs().findCostType(egg, false);
  setTwistEggTipsIsShow(kind == eSpecie || isFreeNow(egg), kind == eSpecie);
}

void TwistEggUI::showOnceCost(int egg, const TwistEggCommonDef& row) {
  const int kind = eggs().findCostType(egg, false);
  const int amount = eggs().detectionOnceTwistEggShowCost(egg);
  Node& icon = node(kEggs, kDetail, kOnceIcon);
  if (kind == eSpecie) {
    setSprite(icon, itemIcon(row.needItem), kItemScale);
    setLabelColor(4, held(row.needItem), amount);
  } else if (kind == eRmb) {
    setSprite(icon, "Diamond.png", kMoneyScale);
    setLabelColor(4, diamonds(), amount);
  } else if (kind == eGold) {
    setSprite(icon, "Gold.png", kMoneyScale);
    setLabelColor(4, gold(), amount);
  }
  label(kEggs, kDetail, kOnceCaption).setString(localText(isFreeNow(egg) ? kTextFree : kTextDrawCost));
  label(kEggs, kDetail, kOnceNum).setString(Utils::makeStr("%d", amount));
}

void TwistEggUI::setCostNumEnable(bool on) {
  const float shift = on ? 1.0f : 0.0f;
  node(kEggs, kDetail, kDrawMenu, kDrawOnce).setPosition({-80 * shift, 0});
  node(kEggs, kDetail, kOnceCaption).setPosition({-80 * shift, -216.3f});
  node(kEggs, kDetail, kOnceIcon).setPosition({on ? -129.0f : -40.0f, -160});
  node(kEggs, kDetail, kOnceNum).setPosition({on ? -112.0f : -35.0f, -160});
  node(kEggs, kDetail, kOnceTip).setPosition({-80 * shift, -160});
  node(kEggs, kDetail, kDrawMenu, kDrawTen).setVisible(on);
  for (const int tag : {kTenLayout1, kTenCount, kTenLayout2, kTenNum, kTenIcon, kDiscount, kTenLayout3}) {
    node(kEggs, kDetail, tag).setVisible(on);
  }
}

void TwistEggUI::setDropPetDesc(int egg) {
  if (const TwistEggCommonDef* row = rowOf(egg)) label(kEggs, kDetail, kDropDesc).setString(row->evenTwistDesc);
}

void TwistEggUI::setEvenTwistDesc(int egg) {
  const TwistEggCommonDef* row = rowOf(egg);
  if (!row) return;
  if (row->isTime) {
    label(kEggs, kDetail, kTenDesc).setString(" ");
    label(kEggs, kDetail, kDropDesc).setString(" ");
    node(kEggs, kDetail, kActivityMark).setVisible(true);
    return;
  }
  label(kEggs, kDetail, kTenDesc).setString(government() ? std::string(" ") : localText(kTextBatch, row->evenTwistNum));
  node(kEggs, kDetail, kActivityMark).setVisible(false);
}

void TwistEggUI::showTwistEggReawardInfo() {
  Node& picture = node(kEggs, kDetail, kShowPicture);
  Node& desc = node(kEggs, kDetail, kShowDesc);
  Node& name = node(kEggs, kDetail, kShowName);
  picture.stopActionByTag(kShowcaseTag);
  desc.stopActionByTag(kDescTag);
  name.stopActionByTag(kNameTag);
  const auto shown = [] { return act::sequence({act::fadeIn(0.25f), act::delay(3.5f), act::fadeOut(0.5f)}); };
  picture.runAction(
      act::forever(act::sequence({act::call([this] { callChangeDisplayInfo(); }), act::fadeIn(0.25f), act::delay(3.5f),
                                  act::fadeOut(0.5f), act::call([this] { callBackOrderIncrease(); })})),
      kShowcaseTag);
  desc.runAction(act::forever(shown()), kDescTag);
  name.runAction(act::forever(shown()), kNameTag);
}

void TwistEggUI::callBackOrderIncrease() {
  const std::size_t length = eggs().specialTwistEggInfo(mClickedIndex).size();
  ++mShowPetIndex;
  // Wrapped at the length, so that the last one shows too.
  if (mShowPetIndex >= length) mShowPetIndex = 0;
}

void TwistEggUI::callChangeDisplayInfo() {
  const std::vector<int> show = eggs().specialTwistEggInfo(mClickedIndex);
  if (show.empty()) return;  // nothing on display: the layout's picture stays
  if (mShowPetIndex >= show.size()) mShowPetIndex = 0;
  const TwistEggGoodsDef* goods = TwistEggCfgMgr::sCommonCfg.getGoods(show[mShowPetIndex]);
  const ItemCfgDef* item = goods ? ItemCfg::getCfg(goods->goodsId) : nullptr;
  if (!item) return;
  const PetCfgDef* pet = PetCfg::getCfg(item->ReadInt("pet_id"));
  const MonsterCfgDef* monster = pet ? MonsterCfg::getCfg(pet->getMonsterTpltID()) : nullptr;
  setSprite(node(kEggs, kDetail, kShowPicture),
            monster && !monster->monsterImg.empty() ? monster->monsterImg : itemIcon(goods->goodsId), 1);
  Label& name = label(kEggs, kDetail, kShowName);
  name.setString(item->ReadStr("name"));
  name.setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
  label(kEggs, kDetail, kShowDesc).setString(goods->desc);
}

void TwistEggUI::updateTime() {
  const int count = static_cast<int>(TwistEggMgr::getTwistEggVec().size());
  for (int egg = 1; egg <= std::min(count, kEggCount); ++egg) updateTimeByIndex(egg);
}

void TwistEggUI::updateTimeByIndex(int egg) { showStateLabels(egg, true); }

void TwistEggUI::showActivityEffect(bool show) {
  if (Node* anim = node(kEggs, kRow, 1).getChildByTag(kActivityAnim)) anim->setVisible(show);
}

void TwistEggUI::setLabelColor(int selector, std::int64_t held, int needed) {
  const Color colour = held < needed ? kRed : color::kWhite;
  if (selector == 4) label(kEggs, kDetail, kOnceNum).setColor(colour);
  if (selector == 2 || selector == 3) label(kEggs, kDetail, kTenNum).setColor(colour);
}

void TwistEggUI::setTwistEggTipsIsShow(bool enableOnce, bool showTips) {
  for (const int tag : {kOnceTip, kOnceIcon, kOnceNum}) node(kEggs, kDetail, tag).setVisible(showTips);
  MenuItem& once = menuItem(kEggs, kDetail, kDrawMenu, kDrawOnce);
  if (once.isEnabled() != enableOnce) once.setEnabled(enableOnce);
}

void TwistEggUI::setActivityTwistIsShow(bool show) {
  Node& cell = node(kEggs, kRow, 1);
  if (show && !cell.isVisible()) {
    node(kEggs, kRow).setPosition({-180, -280});
    cell.setVisible(true);
  } else if (!show && cell.isVisible()) {
    node(kEggs, kRow).setPosition({-180, -157});
    cell.setVisible(false);
    mClickedIndex = 2;
    highlight(2);
    government() ? showCostNumInfoForGovernment(2) : showCostNumInfo(2);
    setDropPetDesc(2);
    setEvenTwistDesc(2);
  }
}

void TwistEggUI::freshGoldAndRmb() {
  label(kBar, kDiamonds).setString(Utils::makeStr("%d", diamonds()));
  label(kBar, kGold).setString(UIMgr::setShowNum(gold()));
  const auto items = [](int egg) {
    const TwistEggCommonDef* row = rowOf(egg);
    return Utils::makeStr("%d", row ? held(row->needItem) : 0);
  };
  label(kBar, kEgg1Items).setString(items(1));
  label(kBar, kEgg4Items).setString(items(4));
  label(kBar, kEgg3Items).setString(items(3));
}

void TwistEggUI::setTwistMenuState(bool enable) {
  menuItem(kEggs, kDetail, kDrawMenu, kDrawOnce).setEnabled(enable);
  if (!government()) menuItem(kEggs, kDetail, kDrawMenu, kDrawTen).setEnabled(enable);
}

void TwistEggUI::setAllMenuEnable(bool enable) {
  setTwistMenuState(enable);
  for (int egg = 1; egg <= kEggCount; ++egg) menuItem(kEggs, kRow, egg, kEggMenu, kEggButton).setEnabled(enable);
}

void TwistEggUI::setTwistMenuEnable(bool enable) {
  for (const bool ten : {false, true}) {
    under(panelOf(*this, ten)).menuItem(kButtons, kAgainMenu, kAgain).setEnabled(enable);
  }
}

bool TwistEggUI::mayDrawOnce(bool fromAgain) {
  const TwistEggInfo* info = TwistEggMgr::getTwistEggInfo(mClickedIndex);
  const TwistEggCommonDef* row = info ? info->getCommonDef() : nullptr;
  if (!row) return true;
  const int kind = eggs().findCostType(mClickedIndex, false);
  const int amount = eggs().detectionOnceTwistEggShowCost(mClickedIndex);
  const bool free = isFreeNow(mClickedIndex);
  const bool limited = info->getIsTimeLimit();
  const bool otherWaits = !limited && (info->getRemainFreeTwistEggNum() != 0 || info->getRemainTime() != 0);
  const auto refuse = [&](int textId) {
    failTip(textId);
    fromAgain ? setTwistMenuEnable(true) : setTwistMenuState(true);
    return false;
  };
  if (kind == eSpecie) {
    const bool compareAlways = row->isTime && !limited;
    if (held(row->needItem) < amount && (!free || compareAlways)) return refuse(kTextTooFewItems);
    return true;
  }
  const bool limitedWaits = limited && !free;
  if (!limitedWaits && !otherWaits) return true;
  // This edition sells a spent egg of counted draws no more, nor a gold egg; a diamond egg on a timer it still sells.
  if (government() && !fromAgain && (kind == eGold || limitedWaits)) {
    failTip(kTextOutOfDraws);
    return false;
  }
  if (kind == eRmb && diamonds() < amount) return refuse(kTextTooFewDiamonds);
  if (kind == eGold && gold() < amount) return refuse(kTextTooFewGold);
  return true;
}

bool TwistEggUI::mayDrawTen() {
  const TwistEggCommonDef* row = rowOf(mClickedIndex);
  if (!row || !row->isEvenTwist) return true;
  const int kind = eggs().findCostType(mClickedIndex, true);
  const int amount = eggs().detectionTenTwistEggShowCost(mClickedIndex);
  const auto refuse = [&](int textId) {
    failTip(textId);
    setTwistMenuState(true);
    setTwistMenuEnable(true);
    return false;
  };
  if (kind == eRmb && diamonds() < amount) return refuse(kTextTooFewDiamonds);
  if (kind == eGold && gold() < amount) return refuse(kTextTooFewGold);
  return true;
}

void TwistEggUI::onMenuItemOnceTwistEggClicked() {
  setTwistMenuState(false);
  mIsTenTwist = false;
  if (mayDrawOnce(false)) eggs().reqOnceTwistEgg(mClickedIndex);
}

void TwistEggUI::onMenuItemTenTwistEggClicked() {
  setTwistMenuState(false);
  mIsTenTwist = true;
  if (mayDrawTen()) eggs().reqTenTwistEgg(mClickedIndex);
}

void TwistEggUI::ComOnceTwistEggExitClicked() {
  NewGuildMgr* guide = GameManagers::mNewGuildMgr;
  if (!guide || !guide->mTwistEggFreeGuide) return;
  guide->mTwistEggFreeGuide = false;
  const Node& close = under(panelOf(*this, false)).node(kButtons, kAgainMenu, kResultClose);
  if (ForceGuidanceTips* tip = UIMgr::createForceGuidanceTips(
          "FunnyToy_Btn_tentimes_normal.png", "FunnyToy_Btn_tentimes_clicked.png",
          [this] { pressButton("onMenuItemOnceCloseClicked"); }, close.getWorldPosition(),
          localText(kTextGuideCloseTitle), 20, 1, localText(kTextGuideClose), Newguidance::kRight,
          close.getWorldPosition(), {15, 15}, 0, false)) {
    addChild(tip);
  }
  guide->mTwistEggOnceGuide = true;
}

// The presentation of a draw

void TwistEggUI::showOnceTwistEffect(const obj_twistegg_result& result) {
  mResults = {result};
  freshGoldAndRmb();
  mResultIndex = 0;
  mIsTenTwist = false;
  mSpecialShown = false;
  twistEggEffect(false);
  setMaskButPos(false);
  setAllMenuEnable(false);
  setTwistMenuEnable(false);
  NewGuildMgr* guide = GameManagers::mNewGuildMgr;
  if (!guide || !guide->mPinkEggGuide) return;
  guide->mPinkEggGuide = false;
  const Node& close = under(panelOf(*this, false)).node(kButtons, kAgainMenu, kResultClose);
  if (ForceGuidanceTips* tip = UIMgr::createForceGuidanceTips(
          "FunnyToy_Btn_tentimes_normal.png", "FunnyToy_Btn_tentimes_clicked.png",
          [this] { pressButton("onMenuItemOnceCloseClicked"); }, close.getWorldPosition(),
          localText(kTextGuideCloseTitle), 20, 1, localText(kTextGuideClose), 4, close.getWorldPosition(), {0, 45}, 0,
          false)) {
    addChild(tip);
  }
}

void TwistEggUI::showTenTwistEffect(const std::vector<obj_twistegg_result>& results) {
  mResults = results;
  // The multi panel has ten slots: further results are not shown.
  if (mResults.size() > kSlots) mResults.resize(kSlots);
  std::mt19937 shuffle(static_cast<std::uint32_t>(Random::next()));
  std::shuffle(mResults.begin(), mResults.end(), shuffle);
  mResultIndex = 0;
  mIsTenTwist = true;
  mSpecialShown = false;
  twistEggEffect(true);
  freshGoldAndRmb();
  setMaskButPos(false);
  setAllMenuEnable(false);
  setTwistMenuEnable(false);
}

void TwistEggUI::twistEggEffect(bool ten) {
  Node& panel = panelOf(*this, ten);
  panel.setVisible(true);
  panelOf(*this, !ten).setVisible(false);
  const int slots = ten ? kSlots : 1;
  for (int slot = 1; slot <= slots; ++slot) {
    under(panel).node(slot).setVisible(false);
    under(panel).node(slot + kSlots).setVisible(false);
  }
  under(panel).node(kButtons).setVisible(false);
  for (const int tag : {kBonus, kBonusA, kBonusB, kNoBonus}) node(kResults, tag).setVisible(false);
  node(kResults).setPosition(screenCenter());
  Node& holder = under(panel).node(kHolder);
  holder.removeAllChildren();
  TwistEggEffect* capsule = playEffect(holder, SeparateResIDs::sCapsuleToy);
  mCapsuleEffect = capsule;
  // A capsule that cannot play opens at once.
  if (!capsule) scheduleOnce("capsuleOpened", 0, [this] { callTwistEggEffect(); });
}

TwistEggEffect* TwistEggUI::playEffect(Node& holder, int resId) {
  const ResCfg* row = ResCfg::getCfg(resId);
  if (!row) return nullptr;
  TwistEggEffect* effect = TwistEggEffect::createEffect(ObjType::UIEffect, resId, 0, false);
  effect->loadAnimate();
  holder.addChild(effect);
  if (effect->getBoneAniTime(row->getAnimationName()) <= 0) {
    effect->setIsComplete(true);
    return nullptr;
  }
  // Once, so that its end is heard.
  effect->runAnimation(row->getAnimationName(), false, false);
  return effect;
}

void TwistEggUI::effectEnded(const TwistEggEffect& effect) {
  // By the object rather than its resource, which a rare egg's effect may share.
  if (&effect == mCapsuleEffect.get()) {
    runAction(act::call([this] { callTwistEggEffect(); }));
  } else {
    specialEffectCallBack();
  }
}

void TwistEggUI::specialEffectCallBack() { setMaskButPos(true); }

void TwistEggUI::commonEffectCallBack() {
  runAction(act::call([this] { callTwistEggEffect(); }));
}

void TwistEggUI::callTwistEggEffect() {
  const TwistEggCommonDef* row = rowOf(mClickedIndex);
  if (mResultIndex < mResults.size()) {
    if (row) {
      const int amount = row->rewardItemNum * (mIsTenTwist ? row->evenTwistNum : 1);
      Label& bonus = label(kResults, kBonus);
      if (const ItemCfgDef* item = ItemCfg::getCfg(row->rewardItem)) {
        bonus.setString(Utils::makeStr("%s * %d", item->ReadStr("name"), amount));
        bonus.setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
      }
      const bool none = row->isTime && amount == 0;
      for (const int tag : {kBonus, kBonusA, kBonusB}) node(kResults, tag).setVisible(!none);
      node(kResults, kNoBonus).setVisible(none);
      if (!none) {
        node(kResults, kBonusB)
            .setPosition({bonus.getPositionX() + bonus.getContentSize().width, bonus.getPositionY()});
      }
    }
    const TwistEggGoodsDef* goods = TwistEggCfgMgr::sCommonCfg.getGoods(mResults[mResultIndex].goods_id);
    if (goods && !goods->specieView.empty()) {
      specialEffect(goods->specieView);
    } else {
      commonEffect();
    }
    return;
  }
  Node& panel = panelOf(*this, mIsTenTwist);
  under(panel).node(kHolder).removeAllChildren();
  under(panel).node(kButtons).setVisible(true);
  if (mIsTenTwist) {
    under(panel).label(kButtons, kSummary).setString(localText(kTextBatchDone, row ? row->evenTwistNum : 0));
  }
  setMaskButPos(true);
  if (!government()) setTwistMenuEnable(true);
}

void TwistEggUI::commonEffect() {
  under(panelOf(*this, mIsTenTwist)).node(kHolder).removeAllChildren();
  moveAndScaleAction(mResultIndex, false);
  ++mResultIndex;
}

void TwistEggUI::moveAndScaleAction(unsigned slot, bool noChain) {
  if (slot >= mResults.size() || slot >= kSlots) return;
  Node& panel = panelOf(*this, mIsTenTwist);
  Node& cell = under(panel).node(static_cast<int>(slot) + 1);
  Label& name = under(panel).label(static_cast<int>(slot) + 1 + kSlots);
  const obj_twistegg_result& result = mResults[slot];
  cell.removeAllChildren();
  CItemButton* button = CItemButton::create(result.item_id, result.count, kUiFont, 20, color::kWhite);
  button->setPosition({cell.getContentSize().width / 2, cell.getContentSize().height / 2});
  cell.addChild(button);
  if (const ItemCfgDef* item = ItemCfg::getCfg(result.item_id)) {
    name.setString(item->ReadStr("name"));
    name.setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
  }
  std::vector<TimedAction*> steps = {act::fadeIn(0.15f), act::show(), act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)};
  if (!noChain) steps.push_back(act::call([this] { commonEffectCallBack(); }));
  cell.runAction(act::sequence(steps));
  name.runAction(act::sequence({act::fadeIn(0.1f), act::show(), act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)}));
}

void TwistEggUI::specialEffect(const std::string& resource) {
  const int resId = Utils::safe_atoi(resource, 0);
  Node& holder = under(panelOf(*this, mIsTenTwist)).node(kHolder);
  holder.removeAllChildren();
  TwistEggEffect* special = playEffect(holder, resId);
  mSpecialEffect = special;
  mSpecialShown = true;
  showPetHeadImg();
  // One that cannot play waits for the touch at once.
  if (!special) setMaskButPos(true);
}

void TwistEggUI::showPetHeadImg() {
  if (mResultIndex >= mResults.size()) return;
  const ItemCfgDef* item = ItemCfg::getCfg(mResults[mResultIndex].item_id);
  const PetCfgDef* pet = item ? PetCfg::getCfg(item->ReadInt("pet_id")) : nullptr;
  const MonsterCfgDef* monster = pet ? MonsterCfg::getCfg(pet->getMonsterTpltID()) : nullptr;
  if (!monster || monster->monsterImg.empty()) return;
  Node& holder = under(panelOf(*this, mIsTenTwist)).node(kHolder);
  addLabel(holder, localText(kTextPetCaption), 24, {-20, -220}, color::kWhite, {1, 0.5f});
  addLabel(holder, item->ReadStr("name"), 24, {0, -220}, UIMgr::getColorfromInI(item->ReadInt("qua")), {0, 0.5f});
  addSprite(holder, monster->monsterImg);
}

bool TwistEggUI::onTouchBegan(const Touch&) {
  if (!mResults.empty() && mSpecialShown && mResultIndex < mResults.size() && getChildByTag(kMask) &&
      isParked(*getChildByTag(kMask))) {
    moveAndScaleAction(mResultIndex, false);
    ++mResultIndex;
    setMaskButPos(false);
  }
  return true;
}

void TwistEggUI::setMaskButPos(bool parked) {
  Node* mask = getChildByTag(kMask);
  if (!mask) {
    const Size window = winSize();
    MaskingButton::createMaskingButton(this, {window.width / 2, window.height / 2}, kMask, kModalPriority - 1);
    mask = getChildByTag(kMask);
  }
  if (mask) mask->setPosition(parked ? kMaskParked : screenCenter());
}

void TwistEggUI::closeResults() {
  node(kResults).setPosition(kParked);
  setAllMenuEnable(true);
  setTwistMenuState(eggs().detectionOfOpenLvl(mClickedIndex));
  freshGoldAndRmb();
}

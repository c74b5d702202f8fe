// The twist-egg screen: its machines in their cells, the one chosen with its showcase and costs, and the clock that
// says what is free. The draws, the tutorials and the government edition's rules have files of their own.

#include "features/fun/TwistEggUI.h"

#include <algorithm>
#include <utility>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "core/Tips.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "features/copy/Copy.h"
#include "features/fun/Fun.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/MailNotice.h"
#include "features/fun/TwistEggKit.h"
#include "features/guide/Guide.h"
#include "hooks/FunEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/Effects.h"

using namespace engine;
using namespace twistegg;

ZORQ_SCREEN(TwistEggUI, .layout = "TwistEgg.layout", .depth = 140, .mode = ScreenMode::Full);

void showTwistEggUI() {
  // The search first keeps the game to one such screen: a second call while it is up changes
  // nothing. TwistEggEffect relies on this too, since it finds the screen by type when it reports
  // its end.
  if (uiMgr().find<TwistEggUI>()) return;
  uiMgr().show<TwistEggUI>();
}

// The effect

TwistEggEffect* TwistEggEffect::createEffect(ObjType kind, int resId, int arg, bool complete) {
  // The constructor takes the resource before the kind, the reverse of this method's own order.
  // With `complete` true the effect counts as ended from the start, so animationHandler never
  // reports it to the screen.
  auto* effect = make<TwistEggEffect>(resId, kind, arg);
  effect->mIsComplete = complete;
  return effect;
}

void TwistEggEffect::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                                      bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  if (type != BoneAniEventType::Complete || mIsComplete) return;
  // Set before the screen is told, so one effect reports at most once: a later Complete, such as a
  // loop's next round, stops at the check above. The screen is looked up at that moment rather
  // than kept, so an effect that ends after the screen has closed does nothing more.
  mIsComplete = true;
  if (TwistEggUI* screen = uiMgr().find<TwistEggUI>()) screen->effectEnded(*this);
}

// The screen

TwistEggUI::TwistEggUI() {
  on("onMenuItemCloseClicked", &TwistEggUI::onMenuItemCloseClicked);
  on("onMenuItemOnceTwistEggClicked", &TwistEggUI::onMenuItemOnceTwistEggClicked);
  on("onMenuItemTenTwistEggClicked", &TwistEggUI::onMenuItemTenTwistEggClicked);
  // Eggs count from 1 here as in the layout, so the names run from onMenuItemType1Clicked. Each
  // handler captures its own copy of `egg`; a reference would outlive the loop's variable.
  for (int egg = 1; egg <= kEggCount; ++egg) {
    on(Utils::makeStr("onMenuItemType%dClicked", egg), [this, egg] { selectEgg(egg); });
  }
  on("onMenuItemOnceAgainClicked", &TwistEggUI::onMenuItemOnceAgainClicked);
  on("onMenuItemTenAgainClicked", &TwistEggUI::onMenuItemTenAgainClicked);
  on("onMenuItemTenCloseClicked", [this] { closeResults(); });
  on("onMenuItemOnceCloseClicked", &TwistEggUI::onMenuItemOnceCloseClicked);
  closesPopUps({"onMenuItemOnceCloseClicked", "onMenuItemTenCloseClicked"});
}

// Puts the town's HUD back at its origin, undoing the parking that onEnter did. Nothing after the
// removal reads a member of the screen, and leadOnFromTheClose is static so that it can run once
// the screen has gone.
void TwistEggUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({0, 0});
  fun::funnyActFreePlayEffect();
  leadOnFromTheClose();
}

void TwistEggUI::redrawCosts() {
  if (SeparateValues::isGovernmentVersion()) {
    showCostNumInfoForGovernment(getClickedIndex());
  } else {
    showCostNumInfo(getClickedIndex());
  }
}

void TwistEggUI::onEnter() {
  // Coming in closes the hub, and the hub's leaving ends the guidance that led here: it goes on here.
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  const bool guided = guide && guide->mTwistEggGuide;
  UILayer::onEnter();
  if (guided) guide->mTwistEggGuide = true;
  // The whole set-up runs again each time the machines change, so initControl has to bear being
  // repeated on a screen already drawn.
  mHeard.on<TwistEggMachinesChanged>([this](const TwistEggMachinesChanged&) { initControl(); });
  // The activity points' tip that a draw raises is told inside the result panel once its eggs are up, before the
  // notice of a prize that went by mail (mHoldPointsTips).
  mHeard.on<ActivityPointsTipAsked>([this](const ActivityPointsTipAsked& asked) {
    if (!mHoldPointsTips) return;
    mHeldPointsTips.push_back(asked.text);
    // Only a tip that was really taken is marked as held. When the screen is not holding tips the
    // handler has already returned, and the sender's flag stays as the sender set it.
    if (asked.held) *asked.held = true;
    tellALateNotice();
  });
  // The prize that went by mail is told when the draw's eggs have come up, inside their panel, after the notices
  // before it; one that comes once the panel has closed waits for the next, or the screen's close.
  mHeard.on<AwardSentByMail>([this](const AwardSentByMail& mailed) {
    if (!mHoldPointsTips) return;
    if (mailed.told) *mailed.told = true;
    mPrizeMailed = true;
    tellALateNotice();
  });
  mHeard.on<TwistEggDrawRefused>([this](const TwistEggDrawRefused&) {
    mDrawShowing = false;
    // Told over the one egg still up, or held for the next panel or the screen's close: never over the machines.
    tellALateNotice();
    setTwistMenuEnable(true);
    setTwistMenuState(true);
  });
  mHeard.on<TwistEggDrawnOnce>([this](const TwistEggDrawnOnce& drawn) {
    redrawCosts();
    showOnceTwistEffect(drawn.result);
    if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mTwistEggFreeGuide) ComOnceTwistEggExitClicked();
  });
  mHeard.on<TwistEggDrawnTen>([this](const TwistEggDrawnTen& drawn) {
    redrawCosts();
    showTenTwistEffect(drawn.results);
  });
  uiMgr().moveTownHud(kParked);
  node(kEggs, kRow).setVisible(false);
  node(kResults).setPosition(kParked);
  takeAllTouches(kModalPriority);
  // The row was hidden just above, and only initControl shows it. With machines already known that
  // happens at once; with an empty list the row stays hidden until TwistEggMachinesChanged
  // arrives.
  if (!TwistEggMgr::getTwistEggVec().empty()) initControl();
}

// Fills the whole screen from the machines' present state and chooses a machine: egg 1 while its
// activity is open, else egg 2. It may run many times, so the looping effect is added only when
// its tag is not found, and the clock is dropped before it is scheduled again. A choice that the
// player made before such a repeat gives way to this one.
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
    // A row without isTime needs no period and passes the first half at once; one with it must
    // cover the server's clock. Either way some closing time must be left: a row that covers the
    // clock but has 0 seconds remaining counts as closed.
    const bool open = (!row.isTime || row.covers(clock)) && activity->getRemainCloseTime() > 0;
    if (open) {
      mClickedIndex = 1;
      setActivityTwistIsShow(true);
    } else {
      // Needed here although setActivityTwistIsShow also chooses egg 2: that method does nothing
      // when the cell is already hidden, as it is on a repeated run.
      mClickedIndex = 2;
      setActivityTwistIsShow(false);
    }
    showActivityEffect(open);
  }
  const int count = static_cast<int>(TwistEggMgr::getTwistEggVec().size());
  // Bounded on both sides: fewer machines than cells leave the remaining cells alone, and machines
  // beyond kEggCount have no cell to be drawn in.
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

  startTutorials();
}

bool TwistEggUI::isFreeNow(int egg) {
  const TwistEggInfo* info = TwistEggMgr::getTwistEggInfo(egg);
  // A locked egg has nothing free to give, whatever its counts say.
  if (!info || !info->getCommonDef() || !eggs().detectionOfOpenLvl(egg)) return false;
  // For a time-limited egg the count is the free draws left, and the wait must have run out too: 2
  // left with 0 seconds is free, 2 left with 30 seconds is not.
  if (info->getIsTimeLimit()) return info->getRemainFreeTwistEggNum() > 0 && info->getRemainTime() == 0;
  // For the other eggs the count reads the opposite way: it must be 0, together with a wait of 0.
  // A row with isTime is never free by this branch. showStateLabels follows the same two readings,
  // so a change to one belongs in both.
  return info->getRemainFreeTwistEggNum() == 0 && info->getRemainTime() == 0 && !info->getCommonDef()->isTime;
}

// Writes one cell's countdown or free-state label; they share a place, so showing one hides the
// other. initTwistEggInfo calls it with `everySecond` false for the first drawing. The clock
// passes true, which also turns the countdown red, lets egg 1's cell follow its activity, and
// refreshes the costs while an egg is free.
void TwistEggUI::showStateLabels(int egg, bool everySecond) {
  const TwistEggInfo* info = TwistEggMgr::getTwistEggInfo(egg);
  if (!info) return;
  const TwistEggCommonDef* row = info->getCommonDef();
  Label& countdown = label(kEggs, kRow, egg, kCountdown);
  Label& freeState = label(kEggs, kRow, egg, kFreeState);
  if (everySecond) countdown.setColor(kRed);
  // An egg with isTime counts down to its closing instead of to a free draw, and returns before
  // the lock is looked at.
  if (!row || row->isTime) {
    const bool open = info->getRemainCloseTime() >= 1;
    countdown.setString(open ? localText(kTextClosesIn, fun::twistEggTimer(info->getRemainCloseTime()))
                             : (everySecond ? localText(kTextClosesIn) : " "));
    countdown.setVisible(open);
    freeState.setVisible(false);
    // This is how an activity ends while the player watches: when the closing time falls from 1 to
    // 0, the tick hides the cell and the choice moves to egg 2.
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
    // The caption over the single draw changes from cost to free only when the costs are drawn
    // again, so the tick does it here. The costs drawn are those of the machine chosen, which need
    // not be the egg that is free.
    if (everySecond && textId == kTextFree) {
      government() ? showCostNumInfoForGovernment(mClickedIndex) : showCostNumInfo(mClickedIndex);
    }
  };
  // Take a limited egg with 2 free draws: a wait of 90 shows the countdown, and a wait of 0 shows
  // it as free. With 0 draws left and no wait it says that none is left.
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
    // With fewer than three costs the places are fixed by kind: gold goes first and the batch's
    // item second, whatever their order in the list. So a consumed item at index 0 and gold at
    // index 1 change places. With three, each keeps its index, and gold is written in full instead
    // of through setShowNum.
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

void TwistEggUI::highlight(int egg) {
  for (int n = 1; n <= kEggCount; ++n) node(kEggs, kRow, n, kHighlight).setVisible(n == egg);
}

void TwistEggUI::selectEgg(int egg) {
  // Set before the rest, because the showcase's callbacks and setTwistMenuState read the member
  // and not the argument. The showcase index returns to 0 with it, as each machine has its own
  // list.
  mClickedIndex = egg;
  mShowPetIndex = 0;
  highlight(egg);
  government() ? showCostNumInfoForGovernment(egg) : showCostNumInfo(egg);
  showTwistEggReawardInfo();
  // The order of these two matters: for an egg with isTime, setEvenTwistDesc blanks the line that
  // setDropPetDesc has just written. Swapped, the text would come back beside the activity's mark.
  setDropPetDesc(egg);
  setEvenTwistDesc(egg);
  setTwistMenuState(eggs().detectionOfOpenLvl(egg));
  continueTutorials(egg);
}

// Draws the detail panel's costs for an egg: the batch's if the row offers one, then the single
// draw's in either case. A missing row leaves everything but the discount as it was.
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

// Lays out the panel for two draws or one. With a batch the single draw's button, caption and tip
// stand at x -80 to leave room beside them; without it they return to 0 and the batch's nodes are
// hidden. The icon and number have their own pairs of places, -129 or -40 and -112 or -35, so that
// they stay side by side.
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

// Starts three endless loops, for picture, description and name, which keep step because their
// fades and rest are equal: 0.25 + 3.5 + 0.5, or 4.25 seconds a round. The old ones are stopped by
// tag first, else a new choice would run two loops on one node. Only the picture's loop carries
// the calls: it changes the content of all three before the fade in and advances the index after
// the fade out, while nothing is visible.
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
  // The index can be left over from a longer list: setActivityTwistIsShow moves the choice to egg
  // 2 without resetting it.
  if (mShowPetIndex >= show.size()) mShowPetIndex = 0;
  const TwistEggGoodsDef* goods = TwistEggCfgMgr::sCommonCfg.getGoods(show[mShowPetIndex]);
  const ItemCfgDef* item = goods ? ItemCfg::getCfg(goods->goodsId) : nullptr;
  // Goods without an item keep the previous display for this round; the index still advances, so
  // the next round tries the next one.
  if (!item) return;
  const PetCfgDef* pet = PetCfg::getCfg(item->ReadInt("pet_id"));
  const MonsterCfgDef* monster = pet ? MonsterCfg::getCfg(pet->getMonsterTpltID()) : nullptr;
  // A pet is shown by its monster's picture, reached from the item's pet_id through the pet's
  // template. If any link is missing, or the monster has no image, the item's own icon stands in.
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
  // Looked up by tag and checked, since initControl may have got no effect to add.
  if (Node* anim = node(kEggs, kRow, 1).getChildByTag(kActivityAnim)) anim->setVisible(show);
}

void TwistEggUI::setLabelColor(int selector, std::int64_t held, int needed) {
  const Color colour = held < needed ? kRed : color::kWhite;
  if (selector == 4) label(kEggs, kDetail, kOnceNum).setColor(colour);
  if (selector == 2 || selector == 3) label(kEggs, kDetail, kTenNum).setColor(colour);
}

// Acts only when the cell's visibility really changes, because the clock calls it every second.
// Without that check a closed activity would push the choice back to egg 2 at each tick, and the
// player could not stay on egg 3. Hiding the cell moves the row and always chooses egg 2; showing
// it leaves the choice alone.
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
  // Counts the held items that one draw of the egg takes; an egg without a row shows 0.
  const auto items = [](int egg) {
    const TwistEggCommonDef* row = rowOf(egg);
    return Utils::makeStr("%d", row ? held(row->needItem) : 0);
  };
  label(kBar, kEgg1Items).setString(items(1));
  label(kBar, kEgg4Items).setString(items(4));
  label(kBar, kEgg3Items).setString(items(3));
}

void TwistEggUI::setTwistMenuState(bool enable) {
  // A locked egg's draws stay grey, also after a refused draw, and a tap on them says what opens the egg.
  const TwistEggCommonDef* row = rowOf(mClickedIndex);
  const bool locked = row && !eggs().detectionOfOpenLvl(mClickedIndex);
  // The level and VIP level are copied into the handler, so it does not depend on the row when the
  // tap comes. For an open egg the empty handler clears the refusal that a locked one chosen
  // earlier left on the same buttons.
  const MenuHandler refusal =
      locked ? MenuHandler([lvl = row->lvl, vip = row->viplvl](MenuItem*) { failTip(kTextOpensAt, lvl, vip); })
             : MenuHandler{};
  for (const int button : {kDrawOnce, kDrawTen}) {
    MenuItem& draw = menuItem(kEggs, kDetail, kDrawMenu, button);
    draw.setRefusal(refusal);
    // In the government edition the batch button's enabled state is left untouched here, whatever
    // `enable` says; only its refusal is set.
    if (button == kDrawOnce || !government()) draw.setEnabled(enable && !locked);
  }
}

void TwistEggUI::setAllMenuEnable(bool enable) {
  setTwistMenuState(enable);
  // The eggs' own buttons follow `enable` even for a locked egg, so that it can still be chosen
  // and looked at; its draws stay grey through setTwistMenuState.
  for (int egg = 1; egg <= kEggCount; ++egg) menuItem(kEggs, kRow, egg, kEggMenu, kEggButton).setEnabled(enable);
}

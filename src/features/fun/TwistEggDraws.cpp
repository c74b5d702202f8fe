// The twist eggs' draws: the checks before one is asked for, and the presentation of what it gave, one result after
// another, a rare one waiting for a touch.

#include "features/fun/TwistEggUI.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "common/Utils.h"
#include "config/pet/PetCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/Tips.h"
#include "engine/actions/Actions.h"
#include "engine/base/Color.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/MenuItem.h"
#include "features/fun/MailNotice.h"
#include "features/fun/TwistEggKit.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;
using namespace twistegg;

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
  if (!fromAgain && governmentRefuses(kind, limitedWaits)) return false;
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

void TwistEggUI::askForTheDraw() {
  mHoldPointsTips = true;
  mDrawShowing = true;
  // A notice of the draw before, and a tip that rises over its panel, give way to the new draw.
  unschedule(kNextNotice);
  mTellingNotices = false;
  resultPanelGoes();
  mIsTenTwist ? eggs().reqTenTwistEgg(mClickedIndex) : eggs().reqOnceTwistEgg(mClickedIndex);
}

void TwistEggUI::onMenuItemOnceTwistEggClicked() {
  setTwistMenuState(false);
  mIsTenTwist = false;
  if (mayDrawOnce(false)) askForTheDraw();
}

void TwistEggUI::onMenuItemTenTwistEggClicked() {
  setTwistMenuState(false);
  mIsTenTwist = true;
  if (mayDrawTen()) askForTheDraw();
}

void TwistEggUI::onMenuItemOnceAgainClicked() {
  setTwistMenuEnable(false);
  mIsTenTwist = false;
  if (mayDrawOnce(true)) askForTheDraw();
}

void TwistEggUI::onMenuItemTenAgainClicked() {
  setTwistMenuEnable(false);
  mIsTenTwist = true;
  if (mayDrawTen()) askForTheDraw();
}

void TwistEggUI::onMenuItemOnceCloseClicked() {
  closeResults();
  showExitStep();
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
  showPinkEggCloseStep();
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
  unschedule(kRareEggRead);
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

void TwistEggUI::specialEffectCallBack() {
  setMaskButPos(true);
  // A touch goes on at once; with none, the next egg comes by itself a moment later, so that a draw never stands
  // still with no word of why.
  scheduleOnce(kRareEggRead, kRareEggShown, [this] { revealAfterRareEgg(); });
}

void TwistEggUI::revealAfterRareEgg() {
  unschedule(kRareEggRead);
  if (mResults.empty() || !mSpecialShown || mResultIndex >= mResults.size()) return;
  Node* mask = getChildByTag(kMask);
  if (!mask || !isParked(*mask)) return;
  moveAndScaleAction(mResultIndex, false);
  ++mResultIndex;
  setMaskButPos(false);
}

void TwistEggUI::commonEffectCallBack() {
  runAction(act::call([this] { callTwistEggEffect(); }));
}

void TwistEggUI::showTheBonus() {
  const TwistEggCommonDef* row = rowOf(mClickedIndex);
  if (!row) return;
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
    node(kResults, kBonusB).setPosition({bonus.getPositionX() + bonus.getContentSize().width, bonus.getPositionY()});
  }
}

void TwistEggUI::callTwistEggEffect() {
  if (mResultIndex < mResults.size()) {
    const TwistEggGoodsDef* goods = TwistEggCfgMgr::sCommonCfg.getGoods(mResults[mResultIndex].goods_id);
    if (goods && !goods->specieView.empty()) {
      specialEffect(goods->specieView);
    } else {
      commonEffect();
    }
    return;
  }
  under(panelOf(*this, mIsTenTwist)).node(kHolder).removeAllChildren();
  mDrawShowing = false;
  tellTheNotices();
}

void TwistEggUI::showTheButtons() {
  Node& panel = panelOf(*this, mIsTenTwist);
  under(panel).node(kButtons).setVisible(true);
  if (mIsTenTwist) {
    const TwistEggCommonDef* row = rowOf(mClickedIndex);
    under(panel).label(kButtons, kSummary).setString(localText(kTextBatchDone, row ? row->evenTwistNum : 0));
  }
  setMaskButPos(true);
  if (!government()) setTwistMenuEnable(true);
  showTheLessonsCloseWithTheButtons();
}

void TwistEggUI::tellTheNotices() {
  mTellingNotices = false;
  const std::optional<Rect> room = noticeRoom();
  // Where the panel has gone before its eggs came up, the notices wait for the next panel, or the screen's close.
  if (!room) return;
  // Each notice stands alone for its seconds, and the buttons wait for them all: a close at once would leave the
  // notice standing over the machines, which leave no room for it, and the next notice would take its place unread.
  const auto next = [this](std::string told) {
    mTellingNotices = true;
    mNoticeOnShow = std::move(told);
    scheduleOnce(kNextNotice, kNoticeSeconds, [this] { tellTheNotices(); });
  };
  // A lesson's copy of the close may take the panel away at once: the notices wait for the next panel, or the screen's
  // close, as the lesson leads on.
  if (!mLessonAtTheClose) {
    if (!mHeldPointsTips.empty()) {
      // The room holds no rise: the tip stands where it is read, in its yellow.
      if (WritingTips* tips = uiMgr().getWritingTips())
        tips->showfail(mHeldPointsTips.front(), room->center(), color::kYellow, room->size.width);
      std::string told = std::move(mHeldPointsTips.front());
      mHeldPointsTips.erase(mHeldPointsTips.begin());
      return next(std::move(told));
    }
    if (std::exchange(mPrizeMailed, false)) {
      ::tellPrizeMailed(*room);
      return next({});
    }
  }
  Node& buttons = under(panelOf(*this, mIsTenTwist)).node(kButtons);
  if (!buttons.isVisible()) showTheButtons();
}

void TwistEggUI::tellALateNotice() {
  // Over the one egg, whose room is free again once its notices have been read; the ten eggs' room is their buttons'.
  if (mDrawShowing || mTellingNotices || mIsTenTwist || !noticeRoom()) return;
  tellTheNotices();
}

std::optional<Rect> TwistEggUI::noticeRoom() {
  const NineSlice* frame = windowFrameOf(node(kResults));
  if (!frame || node(kResults).getPosition() == kParked) return std::nullopt;
  const Rect inside = frame->getWorldBoundingBox();
  auto panel = under(panelOf(*this, mIsTenTwist));
  float top = inside.maxY() - kPanelGilt;
  float bottom = inside.minY() + kPanelGilt;
  if (mIsTenTwist) {
    // Under the eggs' names, above the bonus line.
    for (unsigned slot = 0; slot < mResults.size() && slot < kSlots; ++slot)
      top = std::min(top, panel.node(static_cast<int>(slot) + 1 + kSlots).getWorldBoundingBox().minY());
    for (const int tag : {kBonus, kBonusA, kBonusB, kNoBonus}) {
      if (const Node& bonus = node(kResults, tag); bonus.isVisible())
        bottom = std::max(bottom, bonus.getWorldBoundingBox().maxY());
    }
  } else {
    // Over the one egg, where its capsule opened: a room that holds no words.
    bottom = panel.node(1).getWorldBoundingBox().maxY();
  }
  return Rect(inside.minX() + kPanelGilt + kNoticeGap, bottom + kNoticeGap,
              inside.size.width - 2 * (kPanelGilt + kNoticeGap), top - bottom - 2 * kNoticeGap);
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
  // The draw's bonus comes with its first egg: before it, over a panel with no egg, as a rare one's show plays, it
  // would read as the prize.
  if (slot == 0) steps.insert(steps.begin() + 2, act::call([this] { showTheBonus(); }));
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
  if (!special) specialEffectCallBack();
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
  revealAfterRareEgg();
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

void TwistEggUI::resultPanelGoes() {
  if (WritingTips* tips = uiMgr().getWritingTips()) tips->pageChanges();
}

void TwistEggUI::closeResults() {
  // The machines leave no room for a notice: one not told yet waits for the next draw's panel, or the screen's close,
  // and so does one told late, once the buttons were up, that still stands over the panel, for its seconds afresh.
  unschedule(kNextNotice);
  if (std::exchange(mTellingNotices, false)) {
    const bool mailed = mNoticeOnShow.empty();
    if (WritingTips* tips = uiMgr().getWritingTips())
      tips->takeBackTheFailTip(mailed ? prizeMailedText() : mNoticeOnShow);
    if (mailed) {
      mPrizeMailed = true;
    } else {
      mHeldPointsTips.insert(mHeldPointsTips.begin(), std::move(mNoticeOnShow));
    }
  }
  mNoticeOnShow.clear();
  mLessonAtTheClose = false;
  mLessonCloseDue = false;
  resultPanelGoes();
  node(kResults).setPosition(kParked);
  setAllMenuEnable(true);
  setTwistMenuState(eggs().detectionOfOpenLvl(mClickedIndex));
  freshGoldAndRmb();
}

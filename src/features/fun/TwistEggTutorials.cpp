// The twist eggs' two tutorials: the free egg (the egg, its draw, the result's close, the screen's close and on to
// the bag) and the pink egg (the egg, its draw, the result's close).

#include "features/bag/Bag.h"
#include "features/fun/TwistEggUI.h"

#include <utility>

#include "common/MultiLanguageAdapter.h"
#include "config/system/NewguidanceCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "features/fun/MailNotice.h"
#include "features/fun/TwistEggKit.h"
#include "features/guide/Guide.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;
using namespace twistegg;

namespace {

/// Where the bubble over the result's close points from: the left of the button's top, so that its arrow stays off the
/// caption in the middle.
constexpr Point kAboveTheClose{-50, 45};

}  // namespace

void TwistEggUI::onExit() {
  mHeard.clear();
  // The activity points' tips still held, and a mailed prize not yet told, as when the screen is closed before its
  // eggs came up, are told over what lies beneath.
  mHoldPointsTips = false;
  tellHeldNotices(mHeldPointsTips, mPrizeMailed);
  if (NewGuildMgr* guide = NewGuildMgr::mCurrent) {
    guide->mTwistEggGuide = false;
    guide->mTwistEggEnteredGuide = false;
    guide->mTwistEggFreeGuide = false;
    guide->mTwistEggOnceGuide = false;
    guide->mPinkEggGuide = false;
  }
  UILayer::onExit();
}

void TwistEggUI::startTutorials() {
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  if (!guide) return;
  const auto pointAt = [this](int egg, int direction, Point offset) {
    const Node& button = node(kEggs, kRow, egg, kEggMenu, kEggButton);
    if (ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
            {520, 130}, [this, egg] { scheduleOnce("guidedEgg", 0, [this, egg] { selectEgg(egg); }); },
            button.getWorldPosition(), nullptr, localText(kTextGuideTitle), direction, button.getWorldPosition(),
            offset, 0, false)) {
      addChild(tip);
      // The bubble stands beside the egg's card, whose name, state and price stay in view, in the room between the
      // cards and the machine's panel, up to the panel's edge: across it, it would read as a part of the panel.
      const Rect card = button.getWorldBoundingBox();
      tip->keepBubbleClearOf(card);
      if (const std::optional<Rect> panel = machineFrame()) {
        constexpr float kMargin = NewPromptUI::kFrameMargin;
        tip->keepBubbleInside(Rect({card.maxX() - kMargin, panel->minY()},
                                   {panel->minX() - card.maxX() + 2 * kMargin, panel->size.height}));
      }
    }
  };
  if (guide->mTwistEggGuide) {
    pointAt(2, Newguidance::kRight, {15, 15});
    guide->mTwistEggEnteredGuide = true;
  }
  if (guide->mPinkEggGuide) pointAt(3, Newguidance::kRight, {15, 15});
}

void TwistEggUI::continueTutorials(int egg) {
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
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
    // The copy of the button carries its words, which the player reads with the bubble's, as the card beside it. The
    // bubble stays on the machine's panel, whose edge lies close beside the button, in the room under the buttons.
    tip->keepBubbleClearOf(once.getWorldBoundingBox());
    if (const std::optional<Rect> panel = machineFrame()) tip->keepBubbleInside(*panel);
    tip->keepBubbleOffTheWordsOf(*this);
    // A draw is free only while the egg's free draw is ready, which the player may have spent before the lesson: one
    // who would rather keep his gold or diamonds leaves by the close button, which ends the lesson.
    tip->leaveFree(*this);
  }
  if (free) {
    guide->mTwistEggEnteredGuide = false;
    guide->mTwistEggFreeGuide = true;
  }
}

std::optional<Rect> TwistEggUI::machineFrame() {
  for (Node* part : node(kEggs, kDetail).getChildren()) {
    if (const auto* frame = dynamic_cast<const NineSlice*>(part)) return frame->getWorldBoundingBox();
  }
  return std::nullopt;
}

void TwistEggUI::ComOnceTwistEggExitClicked() {
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  if (!guide || !guide->mTwistEggFreeGuide) return;
  guide->mTwistEggFreeGuide = false;
  // With the egg's buttons, as the pink egg's lesson's (showTheButtons), after the notices of the draw: up as the
  // capsule fell, the lesson held them until the screen's close, when it leads on to the bag, and they stood over that.
  mLessonCloseDue = true;
  guide->mTwistEggOnceGuide = true;
}

void TwistEggUI::showPinkEggCloseStep() {
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  if (!guide || !guide->mPinkEggGuide) return;
  guide->mPinkEggGuide = false;
  // The lesson's copy of the close comes with the egg's buttons (showTheButtons): up as the capsule fell, a tap on it
  // closed the panel before the prize had shown, and the free draw was spent unseen. The notices wait for the lesson
  // from now on all the same.
  mLessonAtTheClose = true;
  mLessonCloseDue = true;
}

void TwistEggUI::showTheLessonsCloseWithTheButtons() {
  // Above the button: beside it the bubble would lie over the button and out of the result's panel.
  if (std::exchange(mLessonCloseDue, false)) pointAtResultClose(NewPromptUI::kAbove, kAboveTheClose);
}

void TwistEggUI::pointAtResultClose(int direction, Point offset) {
  const MenuItem& close = under(panelOf(*this, false)).menuItem(kButtons, kAgainMenu, kResultClose);
  if (ForceGuidanceTips* tip = UIMgr::createForceGuidanceTips(
          "FunnyToy_Btn_tentimes_normal.png", "FunnyToy_Btn_tentimes_clicked.png",
          [this] { pressButton("onMenuItemOnceCloseClicked"); }, close.getWorldPosition(), " ", 20, 1,
          localText(kTextGuideClose), direction, close.getWorldPosition(), offset, 0, false)) {
    // The copy lies over the button and carries its word as the button writes it, in the type of the Again beside it.
    tip->captionLike(close);
    addChild(tip);
    mLessonAtTheClose = true;
    // Its bubble stays on the result's panel, which stands over the machines.
    for (Node* part : node(kResults).getChildren()) {
      if (const auto* frame = dynamic_cast<const NineSlice*>(part)) {
        tip->keepBubbleInside(frame->getWorldBoundingBox());
        break;
      }
    }
  }
}

void TwistEggUI::showExitStep() {
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  if (!guide || !guide->mTwistEggOnceGuide) return;
  guide->mTwistEggOnceGuide = false;
  const Node& close = node(kCloseMenu, kClose);
  if (ForceGuidanceTips* tip = UIMgr::createForceGuidanceTips(
          "CloseBtn_Normal.png", "CloseBtn_Clicked.png", [this] { pressButton("onMenuItemCloseClicked"); },
          close.getWorldPosition(), "", 20, 1, localText(kTextGuideClose), Newguidance::kLeft, close.getWorldPosition(),
          {-20, 8}, 0, false)) {
    addChild(tip);
  }
  guide->mTwistEggExitGuide = true;
}

void TwistEggUI::leadOnFromTheClose() {
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  if (!guide || !guide->mTwistEggExitGuide || !World::mMainRole) return;
  guide->mTwistEggExitGuide = false;
  if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
  World::mMainRole->stand("stand");
  showBagUI();
  uiMgr().moveTownHud(kParkingPlace);
}

/*
 * Offers four boxes for a limited time, then takes the player on to the next room. A one-second
 * tick drives it: the countdown runs first, a request goes out by itself if no box was tapped, and
 * at mStaySeconds the screen asks to enter the room and closes. A tap only sends the choice;
 * setAward shows the result.
 */
#include "features/copy/TreasureBoxUI.h"

#include <fmt/core.h>

#include "common/MultiLanguageAdapter.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Scene.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

enum Tag {
  kBoxes = 1200,
  kBoxMenu = 1220,
  kFirstBox = 1221,
  kAward = 1300,
  kAwardText = 1301,
  kAboveFirstBox = 1400,
  kAboveSecondBox = 1500,
  kRibbon = 1610,
  kCountDown = 1600,
};
enum Text { kTextSecondsLeft = 13201, kTextAward = 13202 };
enum Mode { kChosen = 0, kTimedOut = 1 };
constexpr int kBoxCount = 4;

}  // namespace

ZORQ_SCREEN(TreasureBoxUI, .layout = "TreasureBox.layout", .depth = 131, .mode = ScreenMode::Full);

TreasureBoxUI::TreasureBoxUI() {
  for (int box = 0; box < kBoxCount; ++box) {
    // The layout's handler names count from 1, the boxes from 0: onMenuItemAward1Clicked sends box
    // 0.
    on(fmt::format("onMenuItemAward{}Clicked", box + 1), [this, box] {
      mHasChosen = true;
      sendMessage(kChosen, box);
    });
  }
  takeAllTouches(1);
}

void TreasureBoxUI::onEnter() {
  UILayer::onEnter();
  label(kRibbon, kCountDown).setString(localText(kTextSecondsLeft, mChoiceSeconds));
  schedule(&TreasureBoxUI::RefreshData, 1);
  uiMgr().moveTownHud(kParkingPlace);
}

void TreasureBoxUI::RefreshData() {
  ++mElapsed;
  // Once the choice is over, the countdown's ribbon goes with its words.
  const bool counting = mElapsed <= mChoiceSeconds;
  label(kRibbon, kCountDown).setString(counting ? localText(kTextSecondsLeft, mChoiceSeconds - mElapsed) : "");
  node(kRibbon).setVisible(counting);
  // With 10 seconds to choose, tick 10 still shows 0; tick 11 hides the ribbon and sends the
  // timed-out request, unless a tap came before.
  if (mElapsed - 1 == mChoiceSeconds && !mHasChosen) sendMessage(kTimedOut, 0);
  if (mElapsed != mStaySeconds) return;
  Tcp::send(req_enterroom());
  close();
  uiMgr().moveTownHud({});
}

void TreasureBoxUI::sendMessage(int mode, int box) {
  req_treasurebox request;
  request.mode = mode;
  request.count = 1;
  request.boxIndex = box;
  Tcp::send(request);
}

void TreasureBoxUI::setAward(int box, int amount) {
  if (box < 0 || box >= kBoxCount) return;
  menuItem(kBoxes, kBoxMenu, kFirstBox + box).setDisabledImage("Box_Open.png");
  for (int other = 0; other < kBoxCount; ++other) menuItem(kBoxes, kBoxMenu, kFirstBox + other).setEnabled(false);

  const engine::Point first = node(kAboveFirstBox).getPosition();
  // The two markers give the step between boxes: at x 100 and 250, box 2 has its award at 100 + 2
  // * 150 = 400.
  const float spacing = node(kAboveSecondBox).getPositionX() - first.x;
  node(kAward).setPosition(first.x + static_cast<float>(box) * spacing, first.y);
  node(kAward).setVisible(true);
  label(kAward, kAwardText).setString(localText(kTextAward, amount));
}

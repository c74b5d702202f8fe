/*
 * Shows the current timed monster's countdown and the run's kills over the battle, opening itself
 * when either is first needed. Each tick lowers the timer and tells the manager, so the countdown
 * can go on from there after a dialog. At -1 the monster runs off and the time-up mark appears;
 * one tick later, or when the manager publishes a stop, the panel shrinks and is reset for its
 * next use.
 */
#include "features/mysticalcopy/MysticalCopyTipsUI.h"

#include "common/Format.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "features/mysticalcopy/MysticalCopyEvents.h"
#include "features/mysticalcopy/MysticalCopyMgr.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;

namespace {

enum Tag {
  kCountdown = 1,
  kFrame = 10,
  kNumber = 11,
  kCaption = 12,
  kUnit = 13,
  kTimeUp = 14,
  kKills = 3,
  kMonsters = 31,
  kBosses = 32,
};

constexpr int kDepth = 259;
constexpr float kTick = 1;
constexpr int kTimeUpTick = -1;  // the number shows 0 for a second, then the mark, then the panel goes

}  // namespace

ZORQ_SCREEN(MysticalCopyTipsUI, .layout = "WeekCopyTip.layout", .depth = kDepth, .mode = ScreenMode::Overlay);

void MysticalCopyTipsUI::showMysticalCopyTimer(int seconds) {
  // Looked up again after show, so the timer is set on the screen that is really there, and
  // nothing happens if none opened.
  if (!uiMgr().find<MysticalCopyTipsUI>()) uiMgr().show<MysticalCopyTipsUI>();
  if (MysticalCopyTipsUI* tips = uiMgr().find<MysticalCopyTipsUI>()) tips->showTimer(seconds);
}

void MysticalCopyTipsUI::showKillMonsterNum(int monsters, int boss) {
  if (!uiMgr().find<MysticalCopyTipsUI>()) uiMgr().show<MysticalCopyTipsUI>();
  if (MysticalCopyTipsUI* tips = uiMgr().find<MysticalCopyTipsUI>()) tips->showKillMonster(monsters, boss);
}

void MysticalCopyTipsUI::closeTips() { uiMgr().close<MysticalCopyTipsUI>(); }

MysticalCopyTipsUI::MysticalCopyTipsUI() {
  mHeard.on<MysticalCountdownStopped>([this](const MysticalCountdownStopped&) { timerStop(); });
}

void MysticalCopyTipsUI::onEnter() {
  UILayer::onEnter();
  if (FightingUI* hud = FightingUI::current()) hud->setNamesBoard(this);
}

void MysticalCopyTipsUI::onExit() {
  // Cleared only if this screen is still the board, so one set by another in the meantime is kept.
  if (FightingUI* hud = FightingUI::current(); hud && hud->namesBoard() == this) hud->setNamesBoard(nullptr);
  UILayer::onExit();
}

void MysticalCopyTipsUI::showTimer(int seconds) {
  setTimer(seconds);
  label(kCountdown, kFrame, kNumber).setString(Utils::makeStr("%d", seconds));
  Node& panel = node(kCountdown);
  // A countdown still on screen is restarted in place: the time-up mark gives way to the number,
  // and the old tick is replaced so the new first second is a whole one.
  if (panel.isVisible()) {
    panel.stopAllActions();
    for (const int tag : {kNumber, kCaption, kUnit}) node(kCountdown, kFrame, tag).setVisible(true);
    node(kCountdown, kFrame, kTimeUp).setVisible(false);
    unschedule("tick");
    schedule("tick", kTick, [this] { refreshTimer(); });
    return;
  }
  schedule("tick", kTick, [this] { refreshTimer(); });
  panel.setVisible(true);
  Node& frame = node(kCountdown, kFrame);
  if (frame.getActionCount() == 0) {
    frame.stopAllActions();
    // Also grows the frame back to full size after timerStop has shrunk it to 0.01.
    frame.runAction(act::sequence({act::scaleTo(0.3f, 1.15f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.08f, 1)}));
  }
}

void MysticalCopyTipsUI::refreshTimer() {
  // From 2 the ticks give 1 and 0 as numbers, -1 for the time-up mark and -2 to close.
  setTimer(getTimer() - 1);
  if (MysticalCopyMgr::mCurrent) MysticalCopyMgr::mCurrent->countedDown(getTimer());
  // The tick is left running here, since the next one takes the mark away.
  if (getTimer() == kTimeUpTick) return timerEnd();
  if (getTimer() < kTimeUpTick) return timerStop();
  Label& number = label(kCountdown, kFrame, kNumber);
  number.setString(Utils::makeStr("%d", getTimer()));
  node(kCountdown).setVisible(true);
  if (getTimer() > kPulseFrom) return;
  // The last pulse is stopped first, so two don't pull at the scale together; callTipEnd later
  // sets it back to 1.
  number.stopAllActions();
  number.runAction(act::sequence({act::scaleTo(0.1f, 2.6f), act::scaleTo(0.5f, 0.8f), act::scaleTo(0.1f, 1.2f)}));
}

void MysticalCopyTipsUI::timerEnd() {
  // endReciprocal publishes no stop of its own, which lets the mark stay up until the next tick.
  if (MysticalCopyMgr::mCurrent) MysticalCopyMgr::mCurrent->endReciprocal();
  for (const int tag : {kNumber, kCaption, kUnit}) node(kCountdown, kFrame, tag).setVisible(false);
  node(kCountdown, kFrame, kTimeUp).setVisible(true);
}

void MysticalCopyTipsUI::timerStop() {
  unschedule("tick");
  Node& frame = node(kCountdown, kFrame);
  // A stop also comes when no countdown is showing, as on leaving the copy; the parts are then
  // reset without the shrinking.
  if (!frame.isVisible() || !node(kCountdown).isVisible()) return callTipEnd();
  frame.runAction(act::sequence({act::scaleTo(0.2f, 0.01f), act::call([this] { callTipEnd(); })}));
}

void MysticalCopyTipsUI::callTipEnd() {
  node(kCountdown).setVisible(false);
  Label& number = label(kCountdown, kFrame, kNumber);
  number.stopAllActions();
  number.setScale(1);
  node(kCountdown, kFrame).stopAllActions();
  // Undoes what timerEnd hid, so the next countdown doesn't open on the time-up mark.
  for (const int tag : {kNumber, kCaption, kUnit}) node(kCountdown, kFrame, tag).setVisible(true);
  node(kCountdown, kFrame, kTimeUp).setVisible(false);
}

void MysticalCopyTipsUI::showKillMonster(int monsters, int boss) {
  // The kills have their own node, so they stay up when the countdown closes.
  outline(label(kKills, kMonsters)).setString(Utils::makeStr("x%d", monsters));
  outline(label(kKills, kBosses)).setString(Utils::makeStr("x%d", boss));
  node(kKills).setVisible(true);
}

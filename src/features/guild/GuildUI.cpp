/*
 * Drives the guild hall screen, whose two tabs share one layout: switching tabs moves panels on
 * and off the screen instead of building them anew. The constructor ties the layout's button names
 * to handlers and subscribes to guild events, and onEnter then paints everything from the records
 * that GuildRoomMgr and GuildPlayerMgr hold. Buttons mostly send a request and change little
 * themselves; the labels follow when an event reports the new data. The grid of activities sits in
 * a scroll view and reports the chosen row back to the hall, which keeps its id for the Go button.
 */
#include "features/guild/GuildUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/DateTime.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/pve/WaveCfg.h"
#include "core/Tips.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildMember.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildScreenEvents.h"
#include "features/guild/GuildSkill.h"
#include "graph/Kit.h"
#include "hooks/Events.h"
#include "hooks/ScheduleEvents.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace engine::act;

namespace {

// Tags of nodes in the layout, looked up as a path from parent to child. A number therefore needs
// to be unique only under its own parent: 1210 is both kLeaveMenu and kTabMenu, and 2001 is both
// kGuildName and kActivityName. Always pass the whole path.
enum Tag {
  kRoomPanel = 10000,
  kFigures = 1000,
  kLevel = 1001,
  kWealth = 1002,
  kConstruction = 1003,
  kMembers = 1004,
  kFeats = 1005,
  kContribution = 1006,
  kLeaving = 1200,
  kLeaveMenu = 1210,
  kQuit = 1213,
  kDismiss = 1214,
  kCountdown = 1220,
  kDismissCaption = 7250,
  kNoticePanel = 2010,
  kNotice = 20111,
  kNoticeFrame = 2021,
  kTabs = 12000,
  kTabMenu = 1210,
  kRoomTab = 1212,
  kActivityTab = 1214,
  kNamePlate = 2000,
  kGuildName = 2001,
  kTipArea = 5000,
  kTip = 5010,
  kTipLevel = 5011,
  kTipNext = 5012,
  kTipWealth = 5013,
  kTipConstruction = 5014,
  kActivityPanel = 20000,
  kActivityName = 2001,
  kActivityTime = 2002,
  kActivityAward = 2004,
  kActivityContent = 2005,
  kActivityLevel = 2012,
  kCountMark1 = 2003,
  kCountMark2 = 2006,
  kChallengeMark1 = 2007,
  kChallengeMark2 = 2008,
  kChallengeMark3 = 3010,
  kChallengeMark4 = 3011,
  kInspiration = 2020,
  kBlessings = 2021,
  kBlessingsFull = 3012,
  kInspirationsFull = 3013,
  kActivityMenu = 1400,
  kInspire = 1441,
  kBless = 1442,
  kManor = 1443,
  kManorFrame = 3043,
  kConfirmPanel = 30000,
  kConfirmCost = 30001,
  kActivityGrid = 20100,
};
enum TextId {
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextNotOpen = 10853,
  kTextNoticeHint = 11887,
  kTextQuitQuestion = 11888,
  kTextMasterCannotQuit = 11889,
  kTextDismiss = 11890,
  kTextCancelDismiss = 11891,
  kTextTipLevel = 11893,
  kTextTipWealth = 11894,
  kTextTipConstruction = 11895,
  kTextTipNext = 11896,
  kTextTipTop = 11897,
  kTextNeedsLevel = 11898,
  kTextLevelTooLow = 11899,
  kTextDismissIn = 68040,
  kTextTransferIn = 68041,
  kTextInspiredInFull = 60015,
};
enum ActivityId { kGuildBoss = 41, kGuildChallenge = 42, kGuildTreasureFight = 43 };

// A way may be left unset, and calling an empty std::function throws, so a tap on such a button
// does nothing.
void callWay(const std::function<void()>& way) {
  if (way) way();
}

// Where the confirm panel rests while closed. Opening and closing it are only moves between this
// point and the middle of the screen.
constexpr Point kConfirmParking{5000, 5000};
constexpr float kActivityTop = 0.883f;
constexpr int kColumnsPerPage = 6;

// The hall and player records are reached without a null check, so both managers must exist for as
// long as this screen is used.
GuildRoomMgr& hall() { return *GuildRoomMgr::mCurrent; }
const GuildPlayerData& player() { return GuildPlayerMgr::mCurrent->mData; }
// Without a main role the position reads as not set, so callers can compare it without a check of
// their own.
int position() { return World::mMainRole ? World::mMainRole->mGuildPos : kGuildPositionNotset; }
Point topCentre(float top) { return {World::getWidth() / 2, World::getHeight() * top}; }

// Without the effect manager the list is empty, which makes every activity that
// onMenuItemGonowClicked looks up in it count as closed.
std::vector<int> openGuildActivities() {
  const ActivityEffectMgr* effects = ActivityEffectMgr::mCurrent;
  return effects ? effects->getGuildActivityIds() : std::vector<int>{};
}

}  // namespace

ZORQ_SCREEN(GuildUI, .layout = "GuildRoom.layout", .depth = 250, .mode = ScreenMode::Full);
ZORQ_LAYOUT_CLASS(GuildUIContainer);

void showGuildUI() { uiMgr().show<GuildUI>(); }

bool isGuildHallOpen() { return uiMgr().find<GuildUI>() != nullptr; }

// The flag is set by onMenuItemSendBlessClicked. With the hall closed the answer is false, so a
// member list that arrives late is not taken for a blessing.
bool takeHallBlessRequest() {
  GuildUI* hall = uiMgr().find<GuildUI>();
  return hall && std::exchange(hall->mBlessRequested, false);
}

bool isShowingOuterGuildUI() { return uiMgr().find<GuildList>() != nullptr; }

bool isShowingInnerGuildUI() {
  return uiMgr().find<GuildUI>() || uiMgr().find<GuildMember>() || openGuildShop() || uiMgr().find<GuildSkill>();
}

bool isShowingAnyGuildUI() { return isShowingOuterGuildUI() || isShowingInnerGuildUI(); }

// The strings are the handler names used by the layout, so a name changed on one side only leaves
// its button without effect.
GuildUI::GuildUI() {
  on("onMenuItemCloseClicked", &GuildUI::onMenuItemCloseClick);
  on("onMenuItemDismissClick", &GuildUI::onMenuItemDismissClick);
  on("onMenuItemCancelDismissClick", &GuildUI::onMenuItemCancelDismissClick);
  on("onMenuItemQuitClick", &GuildUI::onMenuItemQuitClick);
  on("onMenuItemMemberClick", [] { showGuildMember(); });
  on("onMenuItemSkillClick", [] { showGuildSkill(); });
  on("onMenuItemShopClick", [] { callWay(guildHallWays().shop); });
  on("onMenuItemOtherGuildClick", [] { showGuildList(false); });
  on("onMenuItemMessageClick", [] { showGuildNews(); });
  on("onMenuItemDevoteClick", &GuildUI::onMenuItemDevoteClick);
  on("onMenuItemReturnClick", [] {});
  on("onGuildRoomEnterClicked", &GuildUI::onGuildRoomUI);
  on("onGuildActivityClicked", &GuildUI::onEnterGuildActivity);
  on("onActivityLeftClicked", &GuildUI::onActivityLeftClicked);
  on("onActivityRightClicked", &GuildUI::onActivityRightClicked);
  on("onMenuItemGoNowClicked", &GuildUI::onMenuItemGonowClicked);
  on("onMenuItemEncourageClicked", &GuildUI::onMenuItemEncourageClicked);
  on("onMenuItemSureCourageClicked", &GuildUI::onMenuItemSureCourageClicked);
  on("onMenuItemCancelCourageClicked", &GuildUI::onMenuItemCancelCourageClicked);
  on("onMenuItemSendBlessClicked", &GuildUI::onMenuItemSendBlessClicked);
  on("onMenuItemShowManorClicked", &GuildUI::onMenuItemShowManorClicked);
  closesPopUps({"onMenuItemCancelCourageClicked"});
  takeAllTouches(1);
  mHeard.on<GuildHallDataCame>([this](const GuildHallDataCame& hall) { showGuildData(*hall.data); });
  mHeard.on<GuildPlayerDataCame>([this](const GuildPlayerDataCame& player) { showGuildPlayerData(*player.data); });
  mHeard.on<GuildQuitMenuDue>([this](const GuildQuitMenuDue&) { setQuitGuildMenuState(); });
  // The order matters: while a dismissal time is set, setDissolutionStata shows the countdown and
  // starts its timer, and deleteExitGuildTimes must come after it to undo both.
  mHeard.on<GuildDissolutionChanged>([this](const GuildDissolutionChanged& dissolution) {
    setDissolutionStata();
    if (dissolution.cancelled) deleteExitGuildTimes();
  });
  mHeard.on<GuildBlessingsChanged>([this](const GuildBlessingsChanged&) { setGuildBlessData(); });
  mHeard.on<GuildInspirationsChanged>([this](const GuildInspirationsChanged&) { setGuildInspiredData(); });
}

// The static is made on the first call, so other features can fill in their ways at any point of
// start-up. All callers share the one object.
GuildHallWays& guildHallWays() {
  static GuildHallWays ways;
  return ways;
}

// Paints the whole hall and leaves it on the room tab. initEditNotice has to come before
// isShowNotice, and initControl before the scroll view is put away, because the placing methods
// skip a widget that does not exist yet.
void GuildUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  showGuildData(hall().mData);
  showGuildPlayerData(player());
  initEditNotice();
  setDissolutionStata();
  isShowNotice();
  createDescControlButton();
  // The tab being shown is the disabled one, so it cannot be tapped again.
  menuItem(kTabs, kTabMenu, kRoomTab).setEnabled(false);
  initControl();
  setActivityScrollViewPosition(false);
  setOpenActivity(openGuildActivities());
  setQuitGuildMenuState();
  park(node(kActivityPanel));
  park(node(kConfirmPanel));
  node(kConfirmPanel).setPosition(kConfirmParking);
  node(kRoomPanel).setPosition(topCentre(kActivityTop));
  park(node(kTipArea, kTip));
  // One label serves both countdowns. setDissolutionStata has already written the dismissal's
  // text, so the else branch only decides whether it is seen.
  Label& countdown = label(kRoomPanel, kLeaving, kCountdown);
  if (hall().mTransferTime > 0) {
    countdown.setVisible(true);
    showTransferTimes();
  } else {
    countdown.setVisible(hall().mDismissTime > 0);
  }
}

// Besides closing, this brings back the town HUD that onEnter moved away and announces that a
// shortcut from the schedule has ended.
void GuildUI::onMenuItemCloseClick() {
  close();
  uiMgr().moveTownHud({});
  events::publish(ScheduleShortcutEnded{});
}

// The room

void GuildUI::showGuildData(const GuildRoomData& data) {
  label(kNamePlate, kGuildName).setString(data.name);
  label(kRoomPanel, kFigures, kWealth).setString(UIMgr::setShowNum(data.wealth));
  label(kRoomPanel, kFigures, kConstruction).setString(Utils::makeStr("%d", data.construction));
  label(kRoomPanel, kFigures, kMembers).setString(Utils::makeStr("%d", data.memberCount));
  // The level is worked out from wealth and construction here, just as the tip does it, so both
  // places must use the same formula.
  const int level = calGuildLevel(static_cast<float>(data.wealth), static_cast<float>(data.construction));
  label(kRoomPanel, kFigures, kLevel).setString(Utils::makeStr("%d", level));
  // Painting the figures also updates the manager's member limit, which follows from the level
  // just worked out. Dropping this line would change more than the display.
  hall().mMaxMember = calGuildMaxMember(level);
  label(kRoomPanel, kNoticePanel, kNotice).setString(data.notice);
}

void GuildUI::showGuildPlayerData(const GuildPlayerData& data) {
  label(kRoomPanel, kFigures, kFeats).setString(Utils::makeStr("%d", data.feats));
  label(kRoomPanel, kFigures, kContribution).setString(Utils::makeStr("%d", data.contribution));
}

// Only the master gets the dismiss button and its caption. The one button both starts and cancels
// a dismissal, so the caption has to follow mDismissTime, where zero means that none is running.
void GuildUI::setDissolutionStata() {
  const bool mayDismiss = position() == kGuildMaster;
  MenuItem& dismiss = menuItem(kRoomPanel, kLeaving, kLeaveMenu, kDismiss);
  if (mayDismiss != dismiss.isVisible()) {
    dismiss.setVisible(mayDismiss);
    dismiss.setEnabled(mayDismiss);
    label(kRoomPanel, kLeaving, kDismissCaption).setVisible(mayDismiss);
  }
  Label& caption = label(kRoomPanel, kLeaving, kDismissCaption);
  if (hall().mDismissTime == 0) {
    caption.setString(localText(kTextDismiss));
    return;
  }
  caption.setString(localText(kTextCancelDismiss));
  // Members in other positions see the countdown too, although the button stays hidden for them.
  label(kRoomPanel, kLeaving, kCountdown).setVisible(true);
  showExitGuildTimes(hall().mDismissTime);
}

// The ticks lower a copy of the time. The manager's mDismissTime stays as it is, and
// onMenuItemDismissClick still reads from it that a dismissal is running. The text is written at
// once, since the first tick comes a second later.
void GuildUI::showExitGuildTimes(int seconds) {
  mDismissSecondsLeft = seconds;
  label(kRoomPanel, kLeaving, kCountdown).setString(localText(kTextDismissIn) + Utils::remainingTimes(seconds));
  schedule(&GuildUI::refreshTimer, 1.0f);
}

// One tick of the dismissal countdown. Started at 3, the label reads 2, then 1, and the third tick
// reaches zero, stops the timer and hides the label.
void GuildUI::refreshTimer() {
  Label& countdown = label(kRoomPanel, kLeaving, kCountdown);
  mDismissSecondsLeft = saturatedSum(mDismissSecondsLeft, -1);
  if (mDismissSecondsLeft == 0) {
    unschedule(&GuildUI::refreshTimer);
    countdown.setVisible(false);
  }
  countdown.setString(localText(kTextDismissIn) + Utils::remainingTimes(mDismissSecondsLeft));
}

void GuildUI::deleteExitGuildTimes() {
  unschedule(&GuildUI::refreshTimer);
  label(kRoomPanel, kLeaving, kCountdown).setVisible(false);
}

void GuildUI::showTransferTimes() { schedule(&GuildUI::refreshTransferTimes, 1.0f); }

// Unlike refreshTimer, this lowers the manager's own value, so the next onEnter reads a time that
// is already reduced. The test for less than 1 also ends a countdown that starts at zero or below.
void GuildUI::refreshTransferTimes() {
  Label& countdown = label(kRoomPanel, kLeaving, kCountdown);
  hall().mTransferTime = saturatedSum(hall().mTransferTime, -1);
  if (hall().mTransferTime < 1) {
    unschedule(&GuildUI::refreshTransferTimes);
    countdown.setVisible(false);
  }
  countdown.setString(localText(kTextTransferIn) + Utils::remainingTimes(hall().mTransferTime));
}

// A guild's last member cannot quit. A record not yet filled, with a count of zero, disables the
// button as well.
void GuildUI::setQuitGuildMenuState() {
  menuItem(kRoomPanel, kLeaving, kLeaveMenu, kQuit).setEnabled(hall().mData.memberCount > 1);
}

// Nothing is changed locally: caption and countdown follow once GuildDissolutionChanged is
// published.
void GuildUI::onMenuItemDismissClick() {
  if (hall().mDismissTime != 0) {
    Tcp::send(req_cancle_dismiss_guild());
  } else {
    Tcp::send(req_dismiss_guild());
  }
}

void GuildUI::onMenuItemCancelDismissClick() { Tcp::send(req_cancle_dismiss_guild()); }

// The master of a guild of others hands the office on before leaving: asking first would only refuse after Yes.
bool GuildUI::isMasterOfOthers() const {
  // This compares ids from the guild's record with the role, whereas the dismiss button and the
  // notice go by position(). Without a main role the answer is false. A master who is alone in the
  // guild is not held back here.
  return World::mMainRole && hall().mData.masterId == World::mMainRole->getServerInstID() &&
         hall().mData.memberCount > 1;
}

void GuildUI::refuseMasterQuit() {
  failTip(kTextMasterCannotQuit);
  if (MainUI* hud = MainUI::current()) hud->onMenuItemGuildApplyTipsClose();
}

void GuildUI::onMenuItemQuitClick() {
  if (isMasterOfOthers()) return refuseMasterQuit();
  uiMgr().showCommonDialog("", localText(kTextQuitQuestion), {this, &GuildUI::onMenuItemQuitOK},
                           {this, &GuildUI::onMenuItemQuitCancel}, localText(kTextOk), localText(kTextCancel));
}

void GuildUI::onMenuItemQuitCancel() { uiMgr().closeCommonDialog(); }

void GuildUI::onMenuItemQuitOK() {
  uiMgr().closeCommonDialog();
  if (isMasterOfOthers()) return refuseMasterQuit();  // the guild grew while the question stood
  Tcp::send(req_guild_leave());
  if (MainUI* hud = MainUI::current()) hud->onMenuItemGuildApplyTipsClose();
}

// Shows nothing itself: it asks for both records anew and leaves mPresentForHall set on the player
// manager.
void GuildUI::onMenuItemDevoteClick() {
  GuildRoomMgr::reqGuildInfo();
  GuildPlayerMgr::reqGuildDetail();
  GuildPlayerMgr::mCurrent->mPresentForHall = true;
}

// The notice

void GuildUI::initEditNotice() {
  // The box is a child of the hall, not of the notice panel, so it does not move with the room
  // panel. Each change of tab has to place or park it through setShowNotice.
  if (mNoticeEditBox) return;
  // Over the field of the layout, inside the notice's panel.
  mNoticeEditPos = {World::getWidth() / 2 - 303.5f, World::getHeight() * 0.884f - 425.9f};
  // On a screen of 960 by 640 the position is x = 480 - 303.5 = 176.5 and y = 565.76 - 425.9 =
  // 139.86. It is kept in mNoticeEditPos so that the parked box can be brought back to the same
  // place.
  mNoticeEditBox = UIMgr::createCEditBox("GuildNotice", this, mNoticeEditPos.x, mNoticeEditPos.y, 230, 40);
  // Without a box the hall still works, only without editing: setShowNotice checks for null.
  if (!mNoticeEditBox) return;
  mNoticeEditBox->setInputMode(InputMode::SingleLine);
  addChild(mNoticeEditBox);
}

// Despite its name this returns nothing: it decides from the position who may edit the notice,
// master and vice master, and applies that.
void GuildUI::isShowNotice() { setShowNotice(position() == kGuildMaster || position() == kGuildViceMaster); }

// This governs the edit box and its frame only. The notice's own label is left alone, so members
// who may not edit can still read it.
void GuildUI::setShowNotice(bool shown) {
  if (mNoticeEditBox) placeOrPark(*mNoticeEditBox, shown, mNoticeEditPos);
  node(kRoomPanel, kNoticePanel, kNoticeFrame).setVisible(shown);
}

// While the player types, the label shows the text, so the old notice and the hint must both go
// first, or they would lie over the new words. Clearing mPendingNotice keeps text from an earlier
// edit from being sent again.
void GuildUI::editBoxEditingDidBegin(EditBox* box) {
  mPendingNotice.clear();
  box->setText("");
  box->setPlaceholder("");
  label(kRoomPanel, kNoticePanel, kNotice).setString("");
}

void GuildUI::editBoxTextChanged(EditBox*, const std::string& text) {
  mPendingNotice = text;
  label(kRoomPanel, kNoticePanel, kNotice).setString(text);
}

void GuildUI::editBoxEditingDidEnd(EditBox* box) { box->setPlaceholder(localText(kTextNoticeHint)); }

// An empty text is not sent, so Return without typing leaves the guild's notice as it was and the
// notice cannot be blanked from here. The box is emptied after sending because the label already
// shows the text.
void GuildUI::editBoxReturn(EditBox* box) {
  if (mPendingNotice.empty()) return;
  req_modify_guild_notice request;
  request.notice = mPendingNotice;
  Tcp::send(request);
  box->setText("");
}

// The tip of the guild's level

void GuildUI::createDescControlButton() {
  Node& area = node(kTipArea);
  // The tag, 5001, marks the button as made, so entering again does not add a second one.
  if (area.getChildByTag(kTipArea + 1)) return;
  auto* button = make<ControlButton>("Transparent.png", Size(720, 80));
  button->setTouchPriority(kModalPriority);
  button->setPosition({50, 30});
  button->setTag(kTipArea + 1);
  button->addHandler(ControlEvent::TouchDown, [this] { setGuildDescDesc(); });
  // The tip is shown only while the finger is down. All three ways for a press to end must hide
  // it, or sliding off the button would leave it standing.
  button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     [this] { hideGuildDesc(); });
  area.addChild(button);
}

// Fills in the tip and lets it grow from 0.3 to full size in a quarter of a second. Stopping
// earlier actions first keeps two scalings from running together when the button is pressed again
// quickly.
void GuildUI::setGuildDescDesc() {
  Node& tip = node(kTipArea, kTip);
  tip.stopAllActions();
  tip.setPosition({70, -55});
  tip.setScale(0.3f);
  const GuildRoomData& data = hall().mData;
  const int level = calGuildLevel(static_cast<float>(data.wealth), static_cast<float>(data.construction));
  label(kTipArea, kTip, kTipLevel).setString(localText(kTextTipLevel, level));
  Node& wealth = node(kTipArea, kTip, kTipWealth);
  Node& construction = node(kTipArea, kTip, kTipConstruction);
  // The tip states what the next level needs, so a guild of level 4 is shown row 5. No row means
  // that the top level is reached: the wealth and construction lines then have no target and are
  // hidden.
  const GuildLvlDef* next = GuildCfgMgr::getGuildLvlDef(level + 1);
  if (next) {
    label(kTipArea, kTip, kTipWealth).setString(localText(kTextTipWealth, data.wealth, next->need_wealth));
    label(kTipArea, kTip, kTipConstruction)
        .setString(localText(kTextTipConstruction, data.construction, next->need_overbuild));
    label(kTipArea, kTip, kTipNext).setString(localText(kTextTipNext, level + 1));
  } else {
    label(kTipArea, kTip, kTipNext).setString(localText(kTextTipTop));
  }
  if (wealth.isVisible() != (next != nullptr)) wealth.setVisible(next != nullptr);
  if (construction.isVisible() != (next != nullptr)) construction.setVisible(next != nullptr);
  tip.runAction(scaleTo(0.25f, 1.0f));
}

void GuildUI::hideGuildDesc() {
  Node& tip = node(kTipArea, kTip);
  // A tip that is still growing is stopped before it is parked, so no action goes on working on a
  // hidden node.
  tip.stopAllActions();
  park(tip);
}

// The tabs

void GuildUI::onEnterGuildActivity() {
  // The edit box, the scroll view and the tip area are not inside the room or activity panel, so
  // moving the panels is not enough and each has to be moved on its own.
  park(node(kRoomPanel));
  node(kActivityPanel).setPosition(topCentre(kActivityTop));
  menuItem(kTabs, kTabMenu, kActivityTab).setEnabled(false);
  menuItem(kTabs, kTabMenu, kRoomTab).setEnabled(true);
  setShowNotice(false);
  setActivityScrollViewPosition(true);
  // The transparent button that opens the level tip lies in this area. Left in place, it would go
  // on answering presses on the activity tab.
  park(node(kTipArea));
}

void GuildUI::onGuildRoomUI() {
  node(kRoomPanel).setPosition(topCentre(kActivityTop));
  park(node(kActivityPanel));
  menuItem(kTabs, kTabMenu, kRoomTab).setEnabled(false);
  menuItem(kTabs, kTabMenu, kActivityTab).setEnabled(true);
  // Going by the position again, instead of simply showing the box, keeps it away from members who
  // may not edit.
  isShowNotice();
  setActivityScrollViewPosition(false);
  node(kTipArea).setPosition({World::getWidth() * 0.39f, World::getHeight() * 0.769f});
}

void GuildUI::setActivityScrollViewPosition(bool shown) {
  if (mActivityScroll) {
    placeOrPark(*mActivityScroll, shown, {World::getWidth() / 2 - 415, World::getHeight() * 0.884f - 270});
  }
}

// The activities

void GuildUI::initControl() {
  if (mActivityScroll) return;
  const int rows = ActivityCfg::getGuildMaxActivity();
  // Rounds up to whole pages: 12 rows give 17 / 6 = 2 pages, 13 rows give 18 / 6 = 3, and no rows
  // give 0. The content is still made at least one page wide, so the scroll view has a valid size
  // when there is nothing to list.
  mPageCount = (rows + kColumnsPerPage - 1) / kColumnsPerPage;
  const Size content{std::max(mPageCount, 1) * ActivityGrid::kPageWidth, ActivityGrid::kHeight};
  auto* container = make<GuildUIContainer>();
  container->setContentSize(content);
  mActivityScroll = make<ScrollView>(Size(ActivityGrid::kPageWidth, ActivityGrid::kHeight), container);
  mActivityScroll->setContainerSize(content);
  mActivityScroll->setDirection(ScrollDirection::Horizontal);
  addChild(mActivityScroll, 0, kActivityGrid);
  setActivityScrollViewPosition(true);
  mActivityScroll->setTouchEnabled(true);
  showActivityArrows();
}

// Runs when a touch ends, to settle the scroll view on a page. adjustScrollView counts pages from
// 0 while mCurPage counts from 1, hence the added one here and the one taken off in
// showActivityArrows.
void GuildUI::snapActivities() {
  if (!mActivityScroll || mPageCount == 0) return;
  int page = 0;
  PageSnap::adjustScrollView(mActivityScroll, mPageCount, &page);
  mCurPage = page + 1;
  showActivityArrows();
}

void GuildUI::showActivityArrows() {
  PageSnap::showArrows(*this, "onActivityLeftClicked", "onActivityRightClicked", mCurPage - 1, mPageCount);
}

// Opening an id that is listed or closing one that is not has no effect, so this method adds no
// duplicates and one erase is enough.
void GuildUI::setRefreshActivityData(int id, bool open) {
  const auto found = std::find(mOpenActivityIds.begin(), mOpenActivityIds.end(), id);
  if (open && found == mOpenActivityIds.end()) mOpenActivityIds.push_back(id);
  if (!open && found != mOpenActivityIds.end()) mOpenActivityIds.erase(found);
}

// The page stays within 1 and mPageCount: on the first page a tap to the left only shows the same
// page again. With no pages at all, mCurPage stays 1.
void GuildUI::onActivityLeftClicked() {
  if (mCurPage >= 2) --mCurPage;
  showActivityPage();
}

void GuildUI::onActivityRightClicked() {
  if (mCurPage < mPageCount) ++mCurPage;
  showActivityPage();
}

void GuildUI::showActivityPage() {
  if (!mActivityScroll) return;
  // The content moves left as the page rises: page 1 is at 0 and page 3 at minus two page widths.
  // The resting offset is set along with the current one, so the view's place of rest is the page
  // just chosen.
  const Point offset{-(mCurPage - 1) * ActivityGrid::kPageWidth, 0};
  mActivityScroll->setContentOffset(offset);
  mActivityScroll->setRestOffset(offset);
  showActivityArrows();
}

void GuildUI::showActivityDesc(const ActivityCfgDef& row) {
  label(kActivityPanel, kActivityName).setString(row.name);
  label(kActivityPanel, kActivityTime).setString(row.time_info);
  std::string content;
  // The text keeps its lines apart with a bar: "a|b" becomes two lines, each with its own line
  // end.
  for (const std::string& piece : StrSpilt(row.content_info, "|")) content += piece + "\r\n";
  label(kActivityPanel, kActivityContent).setString(content);
  label(kActivityPanel, kActivityAward).setString(row.award_info);
  label(kActivityPanel, kActivityLevel).setString(localText(kTextNeedsLevel, row.guildlvl));
  node(kActivityPanel, kCountMark1).setVisible(row.is_num == 1);
  node(kActivityPanel, kCountMark2).setVisible(row.is_num == 1);
  // The Go button acts on this id, so it must change together with the text. The two calls below
  // run for every row, because passing false is what hides the marks and buttons of the activity
  // shown before.
  mSelectedActivityId = row.id;
  showGuildChallengeData(row.id == kGuildChallenge);
  showGuildTreasurefightManor(row.id == kGuildTreasureFight);
}

// Each inspiration adds the same share: with a bonus of 0.05 and 3 inspirations the text is 0.05 *
// 100 * 3 = "15%". Without a configured row it is "0%". The percent sign is added outside the
// format string, where it would have to be escaped.
std::string GuildUI::inspirationText() const {
  const ChallengeGuildCfg* row = ChallengeCfg::getGuildDef();
  const float bonus = row ? row->inspiredfighting : 0;
  return Utils::makeStr("%d", saturatedInt(static_cast<double>(bonus) * 100 * hall().mData.inspirationsToday)) + "%";
}

void GuildUI::showGuildChallengeData(bool shown) {
  const ChallengeGuildCfg* row = ChallengeCfg::getGuildDef();
  const int blessings = player().blessCount;
  const int inspirations = hall().mData.inspirationsToday;
  Label& blessed = label(kActivityPanel, kBlessings);
  Label& inspired = label(kActivityPanel, kInspiration);
  blessed.setVisible(shown);
  inspired.setVisible(shown);
  blessed.setString(Utils::makeStr("%d", blessings));
  inspired.setString(inspirationText());
  MenuItem& inspire = menuItem(kActivityPanel, kActivityMenu, kInspire);
  // The limits come from the configuration, so without a row neither mark for a full count can be
  // shown. A limit counts as reached at equality: with a limit of 10, the tenth use shows the
  // mark.
  if (shown && row) {
    node(kActivityPanel, kBlessingsFull).setVisible(blessings >= row->blessedNum);
    const bool full = inspirations >= row->inspiredNum;
    node(kActivityPanel, kInspirationsFull).setVisible(full);
    if (full) disableInspire();
  } else {
    node(kActivityPanel, kBlessingsFull).setVisible(false);
    node(kActivityPanel, kInspirationsFull).setVisible(false);
  }
  menuItem(kActivityPanel, kActivityMenu, kBless).setVisible(shown);
  inspire.setVisible(shown);
  for (const Tag tag : {kChallengeMark1, kChallengeMark2, kChallengeMark3, kChallengeMark4}) {
    node(kActivityPanel, tag).setVisible(shown);
  }
  // The price belongs to the confirm panel and is filled in ahead of time, so
  // onMenuItemEncourageClicked only has to move the panel into view.
  label(kConfirmPanel, kConfirmCost).setString(Utils::makeStr("%d", row ? row->inspireRmb : 0));
}

// Keeps the figure current when an inspiration is reported. It can only raise the full mark;
// lowering it is left to showGuildChallengeData.
void GuildUI::setGuildInspiredData() {
  const ChallengeGuildCfg* row = ChallengeCfg::getGuildDef();
  if (row && hall().mData.inspirationsToday >= row->inspiredNum) {
    node(kActivityPanel, kInspirationsFull).setVisible(true);
    disableInspire();
  }
  label(kActivityPanel, kInspiration).setString(inspirationText());
}

void GuildUI::disableInspire() {
  MenuItem& inspire = menuItem(kActivityPanel, kActivityMenu, kInspire);
  inspire.setEnabled(false);
  // Grey, and a tap says that the day's inspirations are all used.
  inspire.setRefusal([](MenuItem*) { failTip(kTextInspiredInFull); });
}

void GuildUI::setGuildBlessData() {
  const ChallengeGuildCfg* row = ChallengeCfg::getGuildDef();
  if (row && player().blessCount >= row->blessedNum) node(kActivityPanel, kBlessingsFull).setVisible(true);
  label(kActivityPanel, kBlessings).setString(Utils::makeStr("%d", player().blessCount));
}

void GuildUI::showGuildTreasurefightManor(bool shown) {
  menuItem(kActivityPanel, kActivityMenu, kManor).setVisible(shown);
  node(kActivityPanel, kManorFrame).setVisible(shown);
}

void GuildUI::onMenuItemGonowClicked() {
  // No activity has been chosen, which is the case when the grid has no rows.
  if (mSelectedActivityId == -1) return;
  const ActivityCfgDef* row = ActivityCfg::getGuildActivityData(mSelectedActivityId);
  // The level is tested before the opening, so a guild of level 3 that taps a closed activity
  // needing level 5 is told about its level. An id without a row skips this test.
  if (row && hall().guildLevel() < row->guildlvl) return failTip(kTextLevelTooLow);
  const auto& plays = guildHallWays().play;
  const auto operation = plays.find(mSelectedActivityId);
  // The boss is started without a look at the open list. For the others the list is read afresh
  // from the effect manager, so an activity that has closed since the hall was entered is refused.
  if (mSelectedActivityId != kGuildBoss) {
    setOpenActivity(openGuildActivities());
    if (std::find(mOpenActivityIds.begin(), mOpenActivityIds.end(), mSelectedActivityId) == mOpenActivityIds.end()) {
      return failTip(kTextNotOpen);
    }
  }
  if (operation != plays.end()) callWay(operation->second);
}

void GuildUI::onMenuItemShowManorClicked() { callWay(guildHallWays().manors); }

void GuildUI::onMenuItemEncourageClicked() {
  Node& panel = node(kConfirmPanel);
  // Depth 1 puts the panel over the scroll view, which was added at depth 0.
  panel.setDepth(1);
  panel.setPosition({World::getWidth() / 2, World::getHeight() / 2});
}

// The panel closes without waiting for an answer. The count and the bonus change when
// GuildInspirationsChanged arrives.
void GuildUI::onMenuItemSureCourageClicked() {
  Tcp::send(req_guild_inspire());
  node(kConfirmPanel).setPosition(kConfirmParking);
}

void GuildUI::onMenuItemCancelCourageClicked() { node(kConfirmPanel).setPosition(kConfirmParking); }

// Choosing whom to bless needs the member list, so this asks for it and marks the purpose.
// takeHallBlessRequest hands the mark out once.
void GuildUI::onMenuItemSendBlessClicked() {
  GuildMemberMgr::mCurrent->reqGuildMemberList();
  mBlessRequested = true;
}

// The grid

GuildUI& GuildUIContainer::screen() const { return static_cast<GuildUI&>(*getParent()->getParent()); }

// A node can enter the scene more than once, so mBuilt keeps the cells from being made twice. The
// selection is added before createContent, which ends by placing it.
void GuildUIContainer::onEnter() {
  Layer::onEnter();
  if (std::exchange(mBuilt, true)) return;
  addSelection();
  createContent();
  addPressMask();
}

void GuildUIContainer::createContent() {
  Node& holder = addNode(*this);
  const ActivityCfg::Rows rows = ActivityCfg::getGuildAllDataBySort(openGuildActivities());
  std::vector<std::string> names;
  // The names are collected before any cell is made, because one type size is chosen for all of
  // them together.
  for (const ActivityCfgDef* row : rows) names.push_back(nameUnderKind(*row));
  const float nameSize = nameTypeOf(names);
  for (int index = 0; index < std::ssize(rows); ++index) {
    Node& cell = addNode(holder, cellPosition(index), rows[index]->id);
    createActivityNode(cell, *rows[index], nameSize);
  }
  // The selection starts at a fixed place and the description on the first row; the two have to
  // agree if the layout of the cells changes. With no rows the hall's selected id stays -1.
  showSelectEffect({143.5f, 183.6f});
  if (!rows.empty()) screen().showActivityDesc(*rows.front());
}

void GuildUIContainer::createActivityNode(Node& cell, const ActivityCfgDef& row, float nameSize) {
  addCellButton(cell, row.id);
  addSlice(cell, "TaskOptionBG.png", {255, 102});
  addSprite(cell, "Activity_Option_pngframe.png", {-74, 0});
  // A row may name an icon that is not loaded; its cell then shows the empty frame.
  if (!row.icon.empty() && SpriteFrame::exists(row.icon)) addSprite(cell, row.icon, {-74, 0});
  addKindAndName(cell, row.topname, nameUnderKind(row), nameSize);
}

// A drag can also end over a button, so the page is settled in any case but a cell is chosen only
// if mDragged is false. The button's tag is the activity's id and its parent is the cell, whose
// position the selection takes. mDragged is cleared last, ready for the next touch.
void GuildUIContainer::onDescAwardTouchUpInsideClicked(Node* button) {
  GuildUI& hallScreen = screen();
  hallScreen.snapActivities();
  parkPressMask();
  if (!mDragged) {
    showSelectEffect(button->getParent()->getPosition());
    if (const ActivityCfgDef* row = ActivityCfg::getGuildActivityData(button->getTag())) {
      hallScreen.showActivityDesc(*row);
    }
  }
  mDragged = false;
}

// Letting go outside the button settles the page but chooses nothing.
void GuildUIContainer::onDescAwardTouchUpOutsideClicked() {
  screen().snapActivities();
  mDragged = false;
}

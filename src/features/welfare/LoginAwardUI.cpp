/*
 * Runs the login award screen: seven login days and a VIP day, role award pages, a gift code page
 * and friend invitations, on tabs that share one window. Pages are not created and destroyed by
 * tab but moved between their place and a parking spot off the screen. Taps send requests guarded
 * by a lock, and the welfare events that arrive later update the buttons, labels and glows.
 * Entering the scene subscribes to those events, creates the edit box and the scroll view, and
 * then opens the current tab; leaving it updates the award light on the main HUD and drops the
 * subscriptions.
 */
#include "features/welfare/LoginAwardUI.h"

#include <algorithm>
#include <optional>

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/shop/VipCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/MoneyCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/LoginAwardUIDetail.h"
#include "features/welfare/Welfare.h"
#include "features/welfare/WelfareEvents.h"
#include "protocol/messages/Award.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/LineBreaks.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;
using namespace login_award_ui;

namespace {

constexpr int kLoginDays = 7;
// Follows directly on the seven login days, so one loop from 1 to 8 reaches all the slots.
constexpr int kVipDay = 8;
constexpr int kGlowDepth = 164;
constexpr float kFlySpeed = 700;

// Dereferences mCurrent without a test, so it may be called only while the login award data
// exists; onExit checks that first.
const LoginAward& loginAward() { return *LoginAward::mCurrent; }
// A missing hero counts as VIP level 0, the same as a hero without VIP.
int vipLevel() { return World::mMainRole ? World::mMainRole->getVipLvl() : 0; }

// Slots lie ten tags apart, which leaves room for the nodes inside each: day 1 is kLoginPage + 10,
// day 3 is kLoginPage + 30.
int daySlot(int day) { return kLoginPage + 10 + 10 * (day - 1); }

/// A slot's take button, its label and its icon anchor, by day; day 8 is the VIP's.
struct DaySlot {
  int slot;
  int menu;
  int button;
  int label;
  int anchor;
};
// The nodes of a slot sit at fixed distances from its tag, the VIP's included. For day 3 the
// button is kLoginPage + 32 and the label kLoginPage + 33.
DaySlot slotOf(int day) {
  const int slot = day == kVipDay ? kVipSlot : daySlot(day);
  return {slot, slot + 1, slot + 2, slot + 3, slot + 7};
}

/// The item that a day gives; the VIPs' day gives the gift package of the hero's VIP level, or of the first.
int awardIdOf(int day) {
  if (day != kVipDay) return loginAward().getAwardId(day);
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(vipLevel() == 0 ? 1 : vipLevel());
  return row ? row->giftpackage : 0;
}

/// The line of the screen's title ribbon and its close button, as a share of the window's height from its bottom, and
/// how far right of the window's middle the close button begins.
constexpr float kTitleLine = 0.944f;
constexpr float kCloseButtonFrom = 405;
/// How far a notice over the title keeps from the close button, and the smallest type that it takes to keep one line.
constexpr float kBesideTheClose = 8;
constexpr float kSmallestType = 0.7f * WritingTips::kFontSize;

/// How large the letters of the tip `text` are on one line in full type.
Size lettersOf(Node& screen, const std::string& text) {
  // The text is measured by a real label put on the screen for a moment. Its size is copied out
  // before the label is removed, and the label is not touched after that.
  Label& measure = outline(addLabel(screen, text, WritingTips::kFontSize));
  const Size letters = measure.getContentSize();
  measure.removeFromParent();
  return letters;
}

/// The Login page's notices, what a day gave and why a grey day gives nothing yet, stand over the title's ribbon: the
/// page's eight cards fill its panel, so that a notice anywhere inside it lies on some day's heading, award or button,
/// and one rising from the middle crosses the lower row. There it stands on one line, left of the close button, in
/// smaller type where the line is wider than that.
void tellOverTheTitle(Node& screen, const std::string& text, engine::Color color) {
  WritingTips* tips = uiMgr().getWritingTips();
  if (!tips) return color == engine::color::kRed ? failTip(text) : successTip(text);
  // The line is centred, so it may reach equally far to both sides: 405 - 8 = 397 each way, 794 in
  // all, from which the plate's padding is then taken.
  const float room = 2 * (kCloseButtonFrom - kBesideTheClose);
  const float letters = room - 2 * WritingTips::kFailPadding.width;
  const float wide = lettersOf(screen, text).width;
  // Letters do not narrow quite as their type does: a little to spare keeps the line whole.
  constexpr float kSpare = 0.97f;
  const float type = wide <= letters ? WritingTips::kFontSize
                                     : std::max(kSmallestType, WritingTips::kFontSize * kSpare * letters / wide);
  tips->showfail(text, {World::getWidth() * 0.5f, World::getHeight() * kTitleLine}, color, room, type);
}

/// What a grey take button says on a tap: what its day gave when it is taken, which is no refusal, or when its award
/// comes.
void sayWhyADayIsGrey(Node& screen, int day) {
  const LoginAward& award = loginAward();
  const auto tell = [&screen](const std::string& text, engine::Color color) { tellOverTheTitle(screen, text, color); };
  const auto refuse = [&tell](const std::string& why) { tell(why, engine::color::kRed); };
  const auto say = [&tell](const std::string& what) { tell(what, engine::color::kYellow); };
  if (day == kVipDay) return vipLevel() == 0 ? refuse(localText(kTextVipTooLow)) : say(localText(kTextVipTaken));
  // With three login days counted, days 1 to 3 name what they gave, day 4 comes tomorrow, and days
  // 5 to 7 are still to come. The button of day 4 is grey only once today's award has been taken,
  // because setAwardState enables it otherwise.
  if (day <= award.mLoginDays) {
    const ItemCfgDef* item = ItemCfg::getCfg(award.getAwardId(day));
    return say(item ? localText(kTextDayTaken, item->ReadStr("name")) : localText(kTextTaken));
  }
  refuse(localText(day == award.mLoginDays + 1 ? kTextComesTomorrow : kTextDayToCome));
}

}  // namespace

Point login_award_ui::centre() { return {World::getWidth() * 0.5f, World::getHeight() * 0.5f}; }

// Splits a reward string at its semicolons and lists the items first, then the currencies.
// Currencies carry an itemId of 0, by which createRoleAwardNode tells them apart, and those
// without a positive amount are left out.
std::vector<login_award_ui::Piece> login_award_ui::piecesOf(const std::string& reward) {
  std::vector<ItemGroup> items;
  std::vector<RewardData> currencies;
  rewardsCmds2ItemArray(StrSpilt(reward, ";"), items, currencies);
  std::vector<Piece> pieces;
  for (const ItemGroup& item : items) pieces.push_back({CItemButton::iconOf(item.itemId), item.count, item.itemId});
  for (const RewardData& money : currencies) {
    if (money.amount > 0) pieces.push_back({moneyResCfg::getIconByName(money.kind), money.amount, 0});
  }
  return pieces;
}

ZORQ_SCREEN(LoginAwardUI, .layout = "LoginAward.layout", .depth = 140, .mode = ScreenMode::Full);

bool isLoginAwardUIOpen() { return uiMgr().find<LoginAwardUI>() != nullptr; }

// An empty result means that the screen is closed, which differs from an open screen whose
// selected key happens to be 0.
std::optional<int> selectedInviteAward() {
  const LoginAwardUI* screen = uiMgr().find<LoginAwardUI>();
  return screen ? std::optional<int>(screen->mSelectedInviteKey) : std::nullopt;
}

// Does nothing when the screen is already open, so it cannot be used to switch tabs. The first
// flag says that today's login award is taken, the second that the VIP award is available, as
// setAwardState reads them.
void showLoginAwardUI(int day, bool firstFlag, bool secondFlag, int tab) {
  if (uiMgr().find<LoginAwardUI>()) return;
  LoginAwardUI* screen = uiMgr().show<LoginAwardUI>();
  if (!screen) return;
  screen->showRoleAwardEffect(roleAwards().checkRoleAwardState());
  screen->setAwardState(day, firstFlag, secondFlag);
  screen->changeAwardTap(tab);
}

LoginAwardUI::LoginAwardUI() {
  // Handlers are bound by name, so the strings have to stay as they are; the role pages pass two
  // of them, for the previous and next arrows, to PageSnap as well.
  on("onMenuItemCloseClicked", &LoginAwardUI::onMenuItemCloseClicked);
  on("onMenuItemLoginAwardClicked", &LoginAwardUI::onMenuItemLoginAwardClicked);
  on("onMenuItemRoleAwardClicked", &LoginAwardUI::onMenuItemRoleAwardClicked);
  on("onMenuItemInvitationCodeUiClicked", [this] {
    // changeAwardTap moves the pages but not the edit box, which is a child of the screen, so the
    // tab handlers that need it shown or hidden do that themselves.
    changeAwardTap(kCodeTab);
    setEditBoxPostion(true);
  });
  on("onMenuItemLvAwardClicked", [this] {
    changeAwardTap(kLevelTab);
    setEditBoxPostion(false);
  });
  on("onMenuItemFriendInviteCodeClicked", &LoginAwardUI::onMenuItemFriendInviteCodeClicked);
  on("onMenuItemBoundPhoneNumTipsClicked", [this] { changeAwardTap(kPhoneTab); });
  on("onMenuItemRewardClicked", &LoginAwardUI::onMenuItemRewardClicked);
  on("onMenuItemAwardDescClicked", &LoginAwardUI::onMenuItemAwardDescClicked);
  on("onMenuItemPreClicked", &LoginAwardUI::onMenuItemPreClicked);
  on("onMenuItemNextClicked", &LoginAwardUI::onMenuItemNextClicked);
  on("onMenuItemGetRoleAwardClicked", &LoginAwardUI::onMenuItemGetRoleAwardClicked);
  on("onMenuItemInvitationCodeClicked", &LoginAwardUI::onMenuItemInvitationCodeClicked);
  on("onMenuItemGetFriendInviteCodeAwardClicked", [] { invites().reqGetInviteCodeAward(); });
  on("onMenuItemInputInviteCodeClicked", &LoginAwardUI::onMenuItemInputInviteCodeClicked);
  on("onMenuItemSureInputInviteCodeClicked", [this] { invites().reqSendInviteCode(mFriendCode); });
  on("onMenuItemCancelInputInviteCodeClicked", [this] { exchangeFriendInvite(); });
  on("onMenuItemCopyInviteCodeClicked", [] {});
  on("onMenuItemInviteAwardSelClicked", &LoginAwardUI::onMenuItemInviteAwardSelClicked);
  on("onMenuItemCopyClicked", &LoginAwardUI::onMenuItemCopyClicked);
  takeAllTouches(kTouchPriority);
  closesPopUps({"onMenuItemCancelInputInviteCodeClicked"});
}

// Decides three things that must agree: whether the invite nodes are created, whether their tab
// button is shown, and whether changeAwardTap may touch them.
bool LoginAwardUI::friendInviteOpen() const {
  return GameFunctionCfg::functionData.FriendInvitation == FunctionType::FriendInvitationOpen;
}

// Ties the welfare events to the methods that redraw the screen. The handlers capture this, so the
// subscriptions must not outlive the screen's time in the scene; onExit clears them.
void LoginAwardUI::hearWelfare() {
  mHeard.on<LoginAwardStateArrived>(
      [this](const LoginAwardStateArrived& state) { setAwardState(state.days, state.loginTaken, state.vipAvailable); });
  mHeard.on<LoginAwardTaken>([this](const LoginAwardTaken& taken) { setImageStata(taken.vip); });
  mHeard.on<LevelAwardChanged>([this](const LevelAwardChanged& changed) { refreshPageContent(changed.shown); });
  mHeard.on<RoleAwardStatesChanged>([this](const RoleAwardStatesChanged&) { refreshRoleAwardDataState(); });
  mHeard.on<FriendInviteChanged>([this](const FriendInviteChanged&) { refreshFriendInvite(); });
  mHeard.on<FriendInviteCodeAccepted>([this](const FriendInviteCodeAccepted&) { exchangeFriendInvite(); });
}

void LoginAwardUI::onEnter() {
  UILayer::onEnter();
  // Subscribing comes before the request for role award states below, so that its answer finds a
  // listener.
  hearWelfare();
  uiMgr().moveTownHud({});
  initEditBox();
  // Must come before changeAwardTap, which places the scroll view and fills its pages only if it
  // exists.
  initScrollView();
  roleAwards().reqRoleAwardState();
  if (friendInviteOpen()) createFriendInvite();
  // Neither the level award nor the binding of a phone is offered to this client: both pages stay away.
  node(kTabs, kTabMenu, 1114).setVisible(false);
  node(kTabs, kLevelDecoration).setVisible(false);
  node(kTabs, kTabMenu, 1116).setVisible(false);
  node(kTabs, kPhoneDecoration).setVisible(false);
  if (!friendInviteOpen()) node(kTabs, kTabMenu, 1115).setVisible(false);
  for (int day = 1; day <= kVipDay; ++day) {
    const DaySlot slot = slotOf(day);
    // The day is captured by value, since the loop variable is gone by the time a grey button is
    // tapped.
    menuItem(kLoginPage, slot.slot, slot.menu, slot.button).setRefusal([this, day](MenuItem*) {
      sayWhyADayIsGrey(*this, day);
    });
  }
  breakTheLinesWell(label(kCodePage, kCodeWords));
  // Fills in pictures and names at once, without waiting for an award state to arrive.
  showDayAwards();
  changeAwardTap(mCurTab);
}

void LoginAwardUI::onExit() {
  // The award data may already be gone when the screen leaves, and the HUD may not exist; in
  // either case the light stays as it is.
  if (MainUI* hud = MainUI::current(); hud && LoginAward::mCurrent && RoleAwardMgr::mCurrent) {
    const LoginAward& award = loginAward();
    // The VIPs' own day waits only for a VIP, as the answer of the award state has it.
    const bool vipAwardWaits = award.mVipAwardFlag && vipLevel() > 0;
    // One light stands for the whole screen, so it goes out only when the login award is taken, no
    // VIP award waits and no role award can be taken.
    if (!award.mLoginAwardTaken || vipAwardWaits || roleAwards().checkRoleAwardState()) {
      hud->addLightingEffect("award");
    } else {
      hud->deleteLightingEffect("award");
    }
  }
  mHeard.clear();
  UILayer::onExit();
}

bool LoginAwardUI::onTouchBegan(const Touch& touch) {
  // Open descriptions are put away before the touch is passed on, so a tap that opens another one
  // is not undone by this.
  hideDescNode();
  park(node(kRoleTip));
  return UILayer::onTouchBegan(touch);
}

void LoginAwardUI::onMenuItemCloseClicked() { close(true); }

// The opened tab drops its own glow, and the glow of the role tab is judged afresh, so a glow
// points only at a tab the player is not looking at.
void LoginAwardUI::onMenuItemLoginAwardClicked() {
  changeAwardTap(kLoginTab);
  setEditBoxPostion(false);
  showRoleAwardEffect(roleAwards().checkRoleAwardState());
  showLoginAwardEffect(false);
}

void LoginAwardUI::onMenuItemRoleAwardClicked() {
  changeAwardTap(kRoleTab);
  setEditBoxPostion(false);
  const LoginAward& award = loginAward();
  // The VIP flag alone is not enough for a glow: a hero of VIP level 0 could not take that award.
  showLoginAwardEffect(!award.mLoginAwardTaken || (award.mVipAwardFlag && vipLevel() > 0));
  showRoleAwardEffect(false);
}

// Tabs

void LoginAwardUI::changeAwardTap(int tab) {
  mCurTab = tab;
  const Point middle = centre();
  node(kLoginPage).setPosition(tab == kLoginTab ? middle : kAway);
  node(kRolePage).setPosition(tab == kRoleTab ? middle : kAway);
  node(kCodePage).setPosition(tab == kCodeTab ? Point{middle.x, World::getHeight() * 0.884f} : kAway);
  node(kPhonePage).setPosition(tab == kPhoneTab ? middle : kFarAway);
  node(kLevelPage).setPosition(tab == kLevelTab ? middle : kAway);
  if (mRoleAwardView) {
    if (tab == kRoleTab) {
      // Half of the view's width of 700 is taken off the middle to centre it across the window.
      mRoleAwardView->setPosition({middle.x - 350, World::getHeight() * 0.84f - 380});
      refreshRoleAwardDataState();
    } else {
      mRoleAwardView->setPosition(kAway);
    }
  }
  // Without the feature createFriendInvite was not called, so there are no invite nodes to show or
  // hide.
  if (friendInviteOpen()) {
    if (tab == kInviteTab) {
      showFriendInviteCodeUI();
    } else {
      hideFirendInviteCodeUI();
    }
  }
  // A tab button's tag is kLoginTabButton plus the tab's number. The button of the open tab is
  // disabled and the others are enabled, including any that are hidden.
  for (int button = kLoginTabButton; button <= kLoginTabButton + int{kPhoneTab}; ++button) {
    menuItem(kTabs, kTabMenu, button).setEnabled(button != kLoginTabButton + tab);
  }
}

// Login days

void LoginAwardUI::setAwardState(int days, bool loginTaken, bool vipAvailable) {
  if (days >= kVipDay) return;
  for (int day = 1; day <= kLoginDays; ++day) {
    const DaySlot slot = slotOf(day);
    MenuItem& button = menuItem(kLoginPage, slot.slot, slot.menu, slot.button);
    Label& state = label(kLoginPage, slot.slot, slot.label);
    if (day <= days) {
      button.setEnabled(false);
      state.setString(localText(kTextTaken));
    } else if (day == days + 1 && !loginTaken) {
      button.setEnabled(true);
      state.setString(localText(kTextTakeable));
      // Remembered because the event for a taken award says only whether it was the VIP's;
      // setImageStata reads the day from here.
      mLoginAwardIndex = day;
    } else {
      button.setEnabled(false);
    }
  }
  // Drawn again with each state, because the VIP day's package depends on the VIP level, which may
  // have changed since.
  showDayAwards();
  const DaySlot vip = slotOf(kVipDay);
  menuItem(kLoginPage, vip.slot, vip.menu, vip.button).setEnabled(vipAvailable);
  label(kLoginPage, vip.slot, vip.label).setString(localText(vipAvailable ? kTextTakeable : kTextTaken));
  // Replaces the text just set, since a hero without VIP would otherwise read that the award is
  // taken.
  if (vipLevel() == 0) label(kLoginPage, vip.slot, vip.label).setString(localText(kTextNoVip));
}

void LoginAwardUI::showDayAwards() {
  for (int day = 1; day <= kVipDay; ++day) {
    const DaySlot slot = slotOf(day);
    const ItemCfgDef* item = ItemCfg::getCfg(awardIdOf(day));
    // An award that the item table lacks keeps the gift box of the layout.
    if (!item) continue;
    // The picture's button lies kDayPicture above the slot's tag and the menu that holds it one
    // further, so the path names the menu first.
    menuItem(kLoginPage, slot.slot, slot.slot + kDayPicture + 1, slot.slot + kDayPicture)
        .setNormalImage(CItemButton::iconOf(item->id));
    label(kLoginPage, slot.slot, slot.slot + kDayAwardName).setString(item->ReadStr("name"));
  }
}

// Shared by the take buttons of all the days. Only the VIP's is told apart by its tag; the login
// request names no day, and the lock lets nothing be sent when it cannot be had.
void LoginAwardUI::onMenuItemRewardClicked(MenuItem* sender) {
  hideDescNode();
  if (sender && sender->getTag() == kVipButton) {
    if (Utils::lockTcpMsg(RequestLock::VipAward)) Tcp::send(req_vipaward());
    return;
  }
  if (Utils::lockTcpMsg(RequestLock::LoginAward)) Tcp::send(req_loginaward());
}

// Runs when an award has been granted, not on the tap, so a button does not turn grey over a
// request that failed.
void LoginAwardUI::setImageStata(bool vip) {
  const int day = vip ? kVipDay : mLoginAwardIndex;
  // The remembered day is checked because it is used to form node tags, and only 1 to 8 have
  // slots.
  if (day < 1 || day > kVipDay) return;
  const DaySlot slot = slotOf(day);
  menuItem(kLoginPage, slot.slot, slot.menu, slot.button).setEnabled(false);
  label(kLoginPage, slot.slot, slot.label).setString(localText(kTextTaken));

  const Point start = node(kLoginPage, slot.slot, slot.anchor).getWorldPosition();
  const Point target{World::getWidth() * 0.054f, World::getHeight() * 0.909f};
  Sprite& flyer = addSprite(*this, "340001.png", start);
  // The speed is constant and the time follows from the distance: 350 units take 350 / 700 = 0.5
  // seconds.
  const float seconds = std::hypot(target.x - start.x, target.y - start.y) / kFlySpeed;
  // Moving and fading run side by side for the same time. The removal follows the move in its
  // sequence, so the sprite cleans itself up on arrival.
  flyer.runAction(
      act::spawn({act::sequence({act::moveTo(seconds, target), act::removeSelf()}), act::fadeTo(seconds, 150)}));
  if (const ItemCfgDef* item = ItemCfg::getCfg(awardIdOf(day))) {
    tellOverTheTitle(*this, localText(vip ? kTextVipAwardTaken : kTextDayTaken, item->ReadStr("name")),
                     engine::color::kYellow);
  }
}

void LoginAwardUI::onMenuItemAwardDescClicked(MenuItem* sender) {
  if (!sender) return;
  // The tens digit of the tag is the day: a tag of 135 gives 13, then 3. This holds as long as the
  // page's base tag is a multiple of 100 and slots stay ten apart.
  const int day = (sender->getTag() / 10) % 10;
  showDescNode(day, day == kVipDay);
}

void LoginAwardUI::showDescNode(int day, bool vip) {
  if (day < 1 || day > kVipDay) return;
  if (const ItemCfgDef* item = ItemCfg::getCfg(awardIdOf(vip ? kVipDay : day))) {
    label(kLoginPage, kDescHolder, kDescPanel, kDescName).setString(item->ReadStr("name"));
    label(kLoginPage, kDescHolder, kDescPanel, kDescText).setString(item->shownDesc());
  }
  const DaySlot slot = slotOf(day);
  // The holder is laid exactly on the slot, so a position measured inside the slot, such as the
  // anchor's, can be used unchanged inside the holder.
  node(kLoginPage, kDescHolder).setPosition(node(kLoginPage, slot.slot).getPosition());
  const Size background = node(kLoginPage, kDescHolder, kDescPanel, kDescBackground).getContentSize();
  // These days open their panel to the left of the anchor, the others to the right. With a
  // background 200 wide and the anchor at x = 50, the panel goes to -50 or to 150.
  const bool toTheLeft = day == 3 || day == 4 || day == 7 || day == kVipDay;
  const Point anchor = node(kLoginPage, slot.slot, slot.anchor).getPosition();
  node(kLoginPage, kDescHolder, kDescPanel)
      .setPosition({anchor.x + (toTheLeft ? -0.5f : 0.5f) * background.width, anchor.y + 0.5f * background.height});
}

void LoginAwardUI::hideDescNode() { node(kLoginPage, kDescHolder).setPosition(kAway); }

// Glows on the tab buttons

void LoginAwardUI::addGlow(Weak<Node>& glow, int buttonTag) {
  MenuItem& button = menuItem(kTabs, kTabMenu, buttonTag);
  if (!button.isVisible() || glow) return;
  Node& holder = addNode(*this, button.getWorldPosition());
  holder.setDepth(kGlowDepth);
  if (Node* effect = addLoopingEffect(holder, SeparateResIDs::sStarAndSkillUpAnimation, {55, 20})) {
    effect->setDepth(kGlowDepth);
  }
  // The reference is weak and does not keep the node alive; while it is set, further calls add
  // nothing.
  glow = &holder;
}

void LoginAwardUI::showLoginAwardEffect(bool show) {
  if (show) return addGlow(mLoginAwardEffect, kLoginTabButton);
  if (Node* glow = mLoginAwardEffect.get()) glow->removeFromParent();
  // Cleared so that the next call with show set can add a new glow.
  mLoginAwardEffect = nullptr;
}

void LoginAwardUI::showRoleAwardEffect(bool show) {
  if (show) return addGlow(mRoleAwardEffect, kLoginTabButton + int{kRoleTab});
  if (Node* glow = mRoleAwardEffect.get()) glow->removeFromParent();
  mRoleAwardEffect = nullptr;
}

// When the level award is withdrawn while its page is open, the player is first taken to the login
// page.
void LoginAwardUI::refreshPageContent(bool shown) {
  if (!shown && mCurTab == kLevelTab) {
    changeAwardTap(kLoginTab);
    setEditBoxPostion(false);
  }
  MenuItem& tab = menuItem(kTabs, kTabMenu, kLoginTabButton + int{kLevelTab});
  tab.setVisible(shown);
  // Has to come after changeAwardTap above, which enables the button of each tab that is not open.
  tab.setEnabled(shown);
  node(kTabs, kLevelDecoration).setVisible(shown);
  node(kLevelPage).setVisible(shown);
  node(kLevelPage).setPosition(kAway);
}

// The gift code and the friends' codes share one field

void LoginAwardUI::initEditBox() {
  mEditBoxAnchor = node(kCodePage, kCodeAnchor).getWorldPosition();
  // The box belongs to the screen and not to the code page, so it has to be moved on its own, and
  // it starts out parked.
  mCodeEditBox = UIMgr::createCEditBox("InvitationCode", this, mEditBoxAnchor.x, mEditBoxAnchor.y, 382, 54);
  addChild(mCodeEditBox);
  setEditBoxPostion(false);
}

// The place is worked out from where the code page stands when open, plus the anchor's position
// within it, so it comes out right even while the page is parked. The share 0.884 must match the
// one in changeAwardTap.
void LoginAwardUI::setEditBoxPostion(bool show) {
  if (!mCodeEditBox) return;
  if (show)
    mEditBoxAnchor = {World::getWidth() * 0.5f + node(kCodePage, kCodeAnchor).getPosition().x,
                      World::getHeight() * 0.884f + node(kCodePage, kCodeAnchor).getPosition().y};
  mCodeEditBox->setPosition(show ? mEditBoxAnchor : kAway);
}

void LoginAwardUI::editBoxTextChanged(EditBox* box, const std::string& text) {
  if (box != mCodeEditBox) return;
  // Trailing spaces are cut from a friend's code: "AB12  " has its last other character at 3, so 4
  // are kept. For text of spaces alone the search gives npos, and npos + 1 wraps to 0, which
  // leaves an empty code. The gift code below is kept as typed.
  if (mCurTab == kInviteTab) mFriendCode = text.substr(0, text.find_last_not_of(' ') + 1);
  if (mCurTab == kCodeTab) mActivationCode = text;
}

void LoginAwardUI::onMenuItemInvitationCodeClicked() {
  // An empty code is answered here before the lock is tried, so it does not hold up a real
  // request.
  if (mActivationCode.empty()) return sayUnderRedeem(localText(kTextEnterCode));
  if (!Utils::lockTcpMsg(RequestLock::Activation)) return;
  req_activation request;
  request.code = mActivationCode;
  Tcp::send(request);
}

void LoginAwardUI::sayUnderRedeem(const std::string& why) {
  WritingTips* tips = uiMgr().getWritingTips();
  if (!tips) return failTip(why);
  // Centred under the button, a little below it, clear of the panel's border on either side: the page's empty lower
  // half holds the line.
  constexpr float kBelowTheButton = 10;
  const Rect redeem = node(kCodePage, kCodeRedeemMenu, kCodeRedeem).getWorldBoundingBox();
  const Size letters = lettersOf(*this, why);
  // The plate is sized to the text plus its padding on both sides, so its height is known before
  // it is placed.
  const Size plate{letters.width + 2 * WritingTips::kFailPadding.width,
                   letters.height + 2 * WritingTips::kFailPadding.height};
  // The point given is the plate's centre, hence the half height. With the button's lower edge at
  // 300 and a plate 44 high, the centre lies at 300 - 10 - 22 = 268.
  tips->showfail(why, {redeem.center().x, redeem.minY() - kBelowTheButton - plate.height / 2}, engine::color::kRed,
                 plate.width);
}

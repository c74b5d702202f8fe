#include "features/welfare/LoginAwardUI.h"

#include <cmath>
#include <optional>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/RowStore.h"
#include "config/event/InviteCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/role/RoleAwardCfg.h"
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
#include "features/welfare/FriendInviteCodeMgr.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/RoleAwardMgr.h"
#include "features/welfare/Welfare.h"
#include "features/welfare/WelfareEvents.h"
#include "platform/JavaHelpers.h"
#include "protocol/messages/Award.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag {
  kTabs = 1100,
  kTabMenu = 1110,
  kLoginTabButton = 1111,
  kPhoneDecoration = 111,
  kLevelDecoration = 1120,
  kLoginPage = 1200,
  kVipSlot = 1280,
  kVipMenu = 1281,
  kVipButton = 1282,
  kVipLabel = 1283,
  kVipAnchor = 1287,
  kDescHolder = 1290,
  kDescPanel = 1000,
  kDescBackground = 1001,
  kDescName = 1002,
  kDescText = 1003,
  kDayPicture = 4,  ///< a day's picture, its slot plus this; a tap on it names the award
  kDayAwardName = 6,
  kRolePage = 1300,
  kRoleTitle = 1301,
  kRoleCounter = 1302,
  kRoleMenu = 1330,
  kRoleTakeAll = 1332,
  kRoleCaption = 1407,
  kCodePage = 1600,
  kCodeAnchor = 1620,
  kLevelPage = 1900,
  kInvitePage = 2000,
  kInviteMain = 2100,
  kInviteOwnCode = 2101,
  kInviteGrid = 2110,
  kInviteOwnLabel = 2120,
  kInviteStates = 2121,
  kInviteSelects = 2130,
  kInviteGetMenu = 2140,
  kInviteGet = 2141,
  kInviteMarker = 2150,
  kInviteTip = 10005,
  kInviteTipName = 1001,
  kInviteTipDesc = 1002,
  kInviteInput = 2200,
  kInviteOwnCaption = 2200,
  kRoleTip = 2100,
  kPhonePage = 2200,
  kRoleContent = 666,
  kRoleSelection = 10000,
  kItemNode = 7000,
  kItemButton = 6000,
  kItemMask = 11000,
  kItemLabel = 12000,
};

enum TextId {
  kTextTaken = 12201,
  kTextTakeable = 12202,
  kTextNoVip = 12203,
  kTextEnterCode = 12204,
  kTextNeedVip = 68006,
  kTextPageTitle = 68007,
  kTextCurrencyAmount = 68038,
  kTextAllTaken = 10706,
  kTextTakeAll = 11755,
  kTextFriendsNeeded = 66353,
  kTextFriendsStillNeeded = 66600,
  kTextCopied = 66901,
  kTextVipTooLow = 40016,
  kTextDayTaken = 72411,
  kTextComesTomorrow = 72412,
  kTextDayToCome = 72413,
  kTextVipTaken = 72414,
  kTextVipAwardTaken = 72415,
};

constexpr Point kAway{3000, 3000};
constexpr Point kFarAway{5000, 5000};
constexpr int kLoginDays = 7;
constexpr int kVipDay = 8;
constexpr int kGlowDepth = 164;
constexpr float kFlySpeed = 700;
constexpr int kItemsPerRow = 6;
constexpr Size kRoleView{700, 300};
constexpr float kTipDelay = 0.12f;
constexpr int kInviteItemTagFactor = 100;
constexpr int kInviteItemPriority = -128;
constexpr float kInviteTipShift = 300;  // a tip that would leave the window on the left stands this far right
constexpr int kTwoPartDescType = 3;     // items whose description is "a*b" tell only b
constexpr int kOwnAwardType = 1;
/// The town's HUD stays drawn under the centre, and its menus take touches at the dialogs' priority and just after
/// it; the centre takes each touch that its own controls leave at that priority, drawn in front of the HUD, so that
/// nothing under it is reached. The role award pages come first and let every touch go on, so that they scroll under
/// a finger that came down on an award, and the centre still sees the end of their drags.
constexpr int kTouchPriority = kModalPriority;
constexpr int kRolePagesPriority = kModalPriority - 1;

const Color kRed{255, 0, 0};
const Color kGrey{166, 166, 166};
const Color kYellow{255, 255, 0};
const Color kWhite{255, 255, 255};

RoleAwardMgr& roleAwards() { return *RoleAwardMgr::mCurrent; }
const LoginAward& loginAward() { return *LoginAward::mCurrent; }
FriendInviteCodeMgr& invites() { return *FriendInviteCodeMgr::mCurrent; }
int vipLevel() { return World::mMainRole ? World::mMainRole->getVipLvl() : 0; }

Point centre() { return {World::getWidth() * 0.5f, World::getHeight() * 0.5f}; }

int daySlot(int day) { return kLoginPage + 10 + 10 * (day - 1); }

/// A slot's take button, its label and its icon anchor, by day; day 8 is the VIP's.
struct DaySlot {
  int slot;
  int menu;
  int button;
  int label;
  int anchor;
};
DaySlot slotOf(int day) {
  const int slot = day == kVipDay ? kVipSlot : daySlot(day);
  return {slot, slot + 1, slot + 2, slot + 3, slot + 7};
}

const RoleAwardCfgDef* pageRow(int page) {
  return RoleAwardCfgMgr::getRoleAwardCfgDefByid(roleAwards().getRoleAwardCfgDefIdByIndex(page - 1));
}

/// The reward's pieces as icons and amounts: its items first, then its currencies.
struct Piece {
  std::string icon;
  int count = 0;
  int itemId = 0;  ///< 0 for a currency
};
std::vector<Piece> piecesOf(const std::string& reward) {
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

/// The item that a day gives; the VIPs' day gives the gift package of the hero's VIP level, or of the first.
int awardIdOf(int day) {
  if (day != kVipDay) return loginAward().getAwardId(day);
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(vipLevel() == 0 ? 1 : vipLevel());
  return row ? row->giftpackage : 0;
}

/// What a grey take button says on a tap: what its day gave when it is taken, which is no refusal, or when its award
/// comes.
void sayWhyADayIsGrey(int day) {
  const LoginAward& award = loginAward();
  if (day == kVipDay) return vipLevel() == 0 ? failTip(kTextVipTooLow) : successTip(kTextVipTaken);
  if (day <= award.mLoginDays) {
    const ItemCfgDef* item = ItemCfg::getCfg(award.getAwardId(day));
    return item ? successTip(kTextDayTaken, item->ReadStr("name")) : successTip(kTextTaken);
  }
  failTip(day == award.mLoginDays + 1 ? kTextComesTomorrow : kTextDayToCome);
}

}  // namespace

ZORQ_SCREEN(LoginAwardUI, .layout = "LoginAward.layout", .depth = 140, .mode = ScreenMode::Full);

bool isLoginAwardUIOpen() { return uiMgr().find<LoginAwardUI>() != nullptr; }

std::optional<int> selectedInviteAward() {
  const LoginAwardUI* screen = uiMgr().find<LoginAwardUI>();
  return screen ? std::optional<int>(screen->mSelectedInviteKey) : std::nullopt;
}

void showLoginAwardUI(int day, bool firstFlag, bool secondFlag, int tab) {
  if (uiMgr().find<LoginAwardUI>()) return;
  LoginAwardUI* screen = uiMgr().show<LoginAwardUI>();
  if (!screen) return;
  screen->showRoleAwardEffect(roleAwards().checkRoleAwardState());
  screen->setAwardState(day, firstFlag, secondFlag);
  screen->changeAwardTap(tab);
}

LoginAwardUI::LoginAwardUI() {
  on("onMenuItemCloseClicked", &LoginAwardUI::onMenuItemCloseClicked);
  on("onMenuItemLoginAwardClicked", &LoginAwardUI::onMenuItemLoginAwardClicked);
  on("onMenuItemRoleAwardClicked", &LoginAwardUI::onMenuItemRoleAwardClicked);
  on("onMenuItemInvitationCodeUiClicked", [this] {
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
}

bool LoginAwardUI::friendInviteOpen() const {
  return GameFunctionCfg::functionData.FriendInvitation == FunctionType::FriendInvitationOpen;
}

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
  hearWelfare();
  uiMgr().moveTownHud({});
  initEditBox();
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
    menuItem(kLoginPage, slot.slot, slot.menu, slot.button).setRefusal([day](MenuItem*) { sayWhyADayIsGrey(day); });
  }
  showDayAwards();
  changeAwardTap(mCurTab);
}

void LoginAwardUI::onExit() {
  if (MainUI* hud = MainUI::current(); hud && LoginAward::mCurrent && RoleAwardMgr::mCurrent) {
    const LoginAward& award = loginAward();
    // The VIPs' own day waits only for a VIP, as the answer of the award state has it.
    const bool vipAwardWaits = award.mVipAwardFlag && vipLevel() > 0;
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
  hideDescNode();
  park(node(kRoleTip));
  return UILayer::onTouchBegan(touch);
}

void LoginAwardUI::onMenuItemCloseClicked() { close(true); }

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
      mRoleAwardView->setPosition({middle.x - 350, World::getHeight() * 0.84f - 380});
      refreshRoleAwardDataState();
    } else {
      mRoleAwardView->setPosition(kAway);
    }
  }
  if (friendInviteOpen()) {
    if (tab == kInviteTab) {
      showFriendInviteCodeUI();
    } else {
      hideFirendInviteCodeUI();
    }
  }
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
      mLoginAwardIndex = day;
    } else {
      button.setEnabled(false);
    }
  }
  showDayAwards();
  const DaySlot vip = slotOf(kVipDay);
  menuItem(kLoginPage, vip.slot, vip.menu, vip.button).setEnabled(vipAvailable);
  label(kLoginPage, vip.slot, vip.label).setString(localText(vipAvailable ? kTextTakeable : kTextTaken));
  if (vipLevel() == 0) label(kLoginPage, vip.slot, vip.label).setString(localText(kTextNoVip));
}

void LoginAwardUI::showDayAwards() {
  for (int day = 1; day <= kVipDay; ++day) {
    const DaySlot slot = slotOf(day);
    const ItemCfgDef* item = ItemCfg::getCfg(awardIdOf(day));
    // An award that the item table lacks keeps the gift box of the layout.
    if (!item) continue;
    menuItem(kLoginPage, slot.slot, slot.slot + kDayPicture + 1, slot.slot + kDayPicture)
        .setNormalImage(CItemButton::iconOf(item->id));
    label(kLoginPage, slot.slot, slot.slot + kDayAwardName).setString(item->ReadStr("name"));
  }
}

void LoginAwardUI::onMenuItemRewardClicked(MenuItem* sender) {
  hideDescNode();
  if (sender && sender->getTag() == kVipButton) {
    if (Utils::lockTcpMsg(RequestLock::VipAward)) Tcp::send(req_vipaward());
    return;
  }
  if (Utils::lockTcpMsg(RequestLock::LoginAward)) Tcp::send(req_loginaward());
}

void LoginAwardUI::setImageStata(bool vip) {
  const int day = vip ? kVipDay : mLoginAwardIndex;
  if (day < 1 || day > kVipDay) return;
  const DaySlot slot = slotOf(day);
  menuItem(kLoginPage, slot.slot, slot.menu, slot.button).setEnabled(false);
  label(kLoginPage, slot.slot, slot.label).setString(localText(kTextTaken));

  const Point start = node(kLoginPage, slot.slot, slot.anchor).getWorldPosition();
  const Point target{World::getWidth() * 0.054f, World::getHeight() * 0.909f};
  Sprite& flyer = addSprite(*this, "340001.png", start);
  const float seconds = std::hypot(target.x - start.x, target.y - start.y) / kFlySpeed;
  flyer.runAction(
      act::spawn({act::sequence({act::moveTo(seconds, target), act::removeSelf()}), act::fadeTo(seconds, 150)}));
  if (const ItemCfgDef* item = ItemCfg::getCfg(awardIdOf(day))) {
    successTip(vip ? kTextVipAwardTaken : kTextDayTaken, item->ReadStr("name"));
  }
}

void LoginAwardUI::onMenuItemAwardDescClicked(MenuItem* sender) {
  if (!sender) return;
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
  node(kLoginPage, kDescHolder).setPosition(node(kLoginPage, slot.slot).getPosition());
  const Size background = node(kLoginPage, kDescHolder, kDescPanel, kDescBackground).getContentSize();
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
  glow = &holder;
}

void LoginAwardUI::showLoginAwardEffect(bool show) {
  if (show) return addGlow(mLoginAwardEffect, kLoginTabButton);
  if (Node* glow = mLoginAwardEffect.get()) glow->removeFromParent();
  mLoginAwardEffect = nullptr;
}

void LoginAwardUI::showRoleAwardEffect(bool show) {
  if (show) return addGlow(mRoleAwardEffect, kLoginTabButton + int{kRoleTab});
  if (Node* glow = mRoleAwardEffect.get()) glow->removeFromParent();
  mRoleAwardEffect = nullptr;
}

void LoginAwardUI::refreshPageContent(bool shown) {
  if (!shown && mCurTab == kLevelTab) {
    changeAwardTap(kLoginTab);
    setEditBoxPostion(false);
  }
  MenuItem& tab = menuItem(kTabs, kTabMenu, kLoginTabButton + int{kLevelTab});
  tab.setVisible(shown);
  tab.setEnabled(shown);
  node(kTabs, kLevelDecoration).setVisible(shown);
  node(kLevelPage).setVisible(shown);
  node(kLevelPage).setPosition(kAway);
}

// The gift code and the friends' codes share one field

void LoginAwardUI::initEditBox() {
  mEditBoxAnchor = node(kCodePage, kCodeAnchor).getWorldPosition();
  mCodeEditBox = UIMgr::createCEditBox("InvitationCode", this, mEditBoxAnchor.x, mEditBoxAnchor.y, 382, 54);
  addChild(mCodeEditBox);
  setEditBoxPostion(false);
}

void LoginAwardUI::setEditBoxPostion(bool show) {
  if (!mCodeEditBox) return;
  if (show)
    mEditBoxAnchor = {World::getWidth() * 0.5f + node(kCodePage, kCodeAnchor).getPosition().x,
                      World::getHeight() * 0.884f + node(kCodePage, kCodeAnchor).getPosition().y};
  mCodeEditBox->setPosition(show ? mEditBoxAnchor : kAway);
}

void LoginAwardUI::editBoxTextChanged(EditBox* box, const std::string& text) {
  if (box != mCodeEditBox) return;
  if (mCurTab == kInviteTab) mFriendCode = text.substr(0, text.find_last_not_of(' ') + 1);
  if (mCurTab == kCodeTab) mActivationCode = text;
}

void LoginAwardUI::onMenuItemInvitationCodeClicked() {
  if (mActivationCode.empty()) return failTip(kTextEnterCode);
  if (!Utils::lockTcpMsg(RequestLock::Activation)) return;
  req_activation request;
  request.code = mActivationCode;
  Tcp::send(request);
}

// The role award pages

void LoginAwardUI::initScrollView() {
  mRolePageCount = roleAwards().pageCount();
  mRoleAwardView = make<ScrollView>(kRoleView);
  mRoleAwardView->setDirection(ScrollDirection::Horizontal);
  mRoleAwardView->setPosition(kAway);
  auto* container = make<RoleAwardContainer>(*this);
  mRoleAwardView->setContainer(container);
  mRoleAwardView->setContainerSize({static_cast<float>(mRolePageCount * kRolePageWidth), kRoleView.height});
  addChild(mRoleAwardView);
  mRoleAwardView->setTouchEnabled(true);
  mRoleAwardView->setTouchPriority(kRolePagesPriority);
}

RoleAwardContainer* containerOf(ScrollView* view) {
  return view ? dynamic_cast<RoleAwardContainer*>(view->getContainer()) : nullptr;
}

void LoginAwardUI::turnRolePage(int page) {
  mRolePage = page;
  const Point offset{static_cast<float>(-(page - 1) * kRolePageWidth), 0};
  mRoleAwardView->setContentOffset(offset);
  mRoleAwardView->setRestOffset(offset);
  if (RoleAwardContainer* container = containerOf(mRoleAwardView)) {
    container->createSinglePageAwards(page);
    container->refreshSinglePageAwardsSate(page);
  }
  setCurPage();
  setGetRoleAwardMenuState();
}

void LoginAwardUI::refreshRoleAwardDataState() {
  if (!mRoleAwardView) return;
  const int index = roleAwards().getIndexByRoleAwardCfgDefId(roleAwards().mCurrentPageId);
  if (!mRolePagePlaced && index != RoleAwardMgr::kAbsent) {
    turnRolePage(index + 1);
    mRolePagePlaced = true;
  } else if (mRolePagePlaced) {
    turnRolePage(mRolePage);
  }
  if (RoleAwardContainer* container = containerOf(mRoleAwardView)) container->refreshDataState();
  setGetRoleAwardMenuState();
  setCurPage();
}

void LoginAwardUI::setCurPage() {
  const RoleAwardCfgDef* row = pageRow(mRolePage);
  label(kRolePage, kRoleTitle).setString(localText(kTextPageTitle, row ? row->days : mRolePage));
  label(kRolePage, kRoleCounter).setString(Utils::makeStr("%d/%d", mRolePage, mRolePageCount));
}

void LoginAwardUI::setGetRoleAwardMenuState() {
  bool allTaken = false;
  const bool takeable = roleAwards().checkCurRoleAwardState(mRolePage - 1, allTaken);
  menuItem(kRolePage, kRoleMenu, kRoleTakeAll).setEnabled(takeable);
  label(kRolePage, kRoleCaption).setString(localText(allTaken ? kTextAllTaken : kTextTakeAll));
}

void LoginAwardUI::onMenuItemNextClicked() {
  if (mRolePage < mRolePageCount) turnRolePage(mRolePage + 1);
}

void LoginAwardUI::onMenuItemPreClicked() {
  if (mRolePage >= 2) turnRolePage(mRolePage - 1);
}

void LoginAwardUI::snapRolePages() {
  if (!mRoleAwardView || mRolePageCount == 0) return;
  int page = 0;
  PageSnap::adjustScrollView(mRoleAwardView, mRolePageCount, &page);
  mRolePage = page + 1;
  if (RoleAwardContainer* container = containerOf(mRoleAwardView)) {
    container->createSinglePageAwards(mRolePage);
    container->refreshSinglePageAwardsSate(mRolePage);
  }
  setCurPage();
  setGetRoleAwardMenuState();
}

void LoginAwardUI::onMenuItemGetRoleAwardClicked() {
  const int pageId = roleAwards().getRoleAwardCfgDefIdByIndex(mRolePage - 1);
  if (pageId != RoleAwardMgr::kAbsent) roleAwards().reqRoleAward(pageId);
}

void RoleAwardContainer::onEnter() {
  Layer::onEnter();
  if (mContent) return;
  auto& selection = addSprite(*this, "StarUp_Selected.png", {3000, 3000});
  selection.setTag(kRoleSelection);
  selection.setDepth(1);
  mContent = &addNode(*this, {}, kRoleContent);
  createSinglePageAwards(1);
}

bool RoleAwardContainer::checkPageAwardShowSate(int page) {
  const bool built = mBuiltPages[page];
  mBuiltPages[page] = true;
  return built;
}

void RoleAwardContainer::createSinglePageAwards(int page) {
  const RoleAwardCfgDef* row = pageRow(page);
  if (!row || !mContent || checkPageAwardShowSate(page)) return;
  const auto& items = row->getRoleAwardItems();
  for (int index = 0; index < static_cast<int>(items.size()) && index < LoginAwardUI::kMostItemsOnAPage; ++index) {
    const int column = index % kItemsPerRow + 1;
    const int line = index / kItemsPerRow + 1;
    Node& holder =
        addNode(*mContent, {static_cast<float>(LoginAwardUI::kRolePageWidth * (page - 1) + 110 * column - 41),
                            static_cast<float>(341 - 120 * line)});
    createRoleAwardNode(holder, items[static_cast<std::size_t>(index)]);
  }
}

void RoleAwardContainer::createRoleAwardNode(Node& holder, const RoleAwardItemDef& item) {
  holder.setTag(item.id + kItemNode);
  for (const Piece& piece : piecesOf(item.award)) {
    addSprite(holder, "BagGrid.png").setDepth(1);
    CItemButton* button = piece.itemId != 0 ? CItemButton::create(piece.itemId, piece.count)
                                            : CItemButton::createBySprite(piece.icon, "0");
    button->setTag(item.id + kItemButton);
    button->setTouchPriority(kTouchPriority);
    button->addHandler(ControlEvent::TouchDown, {this, &RoleAwardContainer::onDescRoleAwardTouchDownClicked},
                       "onDescRoleAwardTouchDownClicked");
    button->addHandler(ControlEvent::DragInside, {this, &RoleAwardContainer::onDescRoleAwardDragInsideClicked},
                       "onDescRoleAwardDragInsideClicked");
    button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &RoleAwardContainer::onDescRoleAwardTouchUpClicked}, "onDescroleAwardTouchUpClicked");
    button->setDepth(2);
    holder.addChild(button);
    if (piece.itemId == 0 && piece.count > 1) {
      Label& count = outline(addLabel(holder, UIMgr::setShowNum(piece.count), 18, {33, -33}));
      count.setAnchorPoint({1, 0});
      count.setDepth(3);
    }
  }
  Sprite& mask = addSprite(holder, "gray_for_dieing.png");
  mask.setTag(kItemMask);
  mask.setDepth(20);
  mask.setOpacity(170);
  Label& state = outline(addLabel(holder, " ", 18));
  state.setTag(kItemLabel);
  state.setDepth(30);
  state.setColor(kRed);
}

void RoleAwardContainer::refreshSinglePageAwardsSate(int page) {
  const RoleAwardCfgDef* row = pageRow(page);
  if (!mContent || !row) return;
  const auto& states = roleAwards().getRoleAwardGetState();
  const auto& items = row->getRoleAwardItems();
  for (int index = 0; index < static_cast<int>(items.size()) && index < LoginAwardUI::kMostItemsOnAPage; ++index) {
    const RoleAwardItemDef& item = items[static_cast<std::size_t>(index)];
    Node* holder = mContent->getChildByTag(item.id + kItemNode);
    const auto state = states.find(item.id);
    if (!holder || state == states.end()) continue;
    Node& mask = under(holder).node(kItemMask);
    Label& text = under(holder).label(kItemLabel);
    mask.setVisible(state->second != kRoleAwardTakeable);
    if (state->second == kRoleAwardNotYet) {
      text.setString(item.vipLv > 0 ? localText(kTextNeedVip, item.vipLv) : " ");
    } else if (state->second == kRoleAwardTakeable) {
      text.setString(" ");
    } else {
      text.setColor(kGrey);
      text.setString(localText(kTextAllTaken));
    }
  }
}

void RoleAwardContainer::refreshDataState() {
  for (int page = 1; page <= mScreen.rolePageCount(); ++page) refreshSinglePageAwardsSate(page);
}

void RoleAwardContainer::onDescRoleAwardTouchDownClicked(Node* sender) {
  if (!sender) return;
  mDescPoint = sender->getWorldPosition();
  mDescItemId = sender->getTag() - kItemButton;
  unschedule("roleAwardTip");
  scheduleOnce("roleAwardTip", kTipDelay, [this](float) { showRoleAwardItemDesc(true, mDescItemId, mDescPoint); });
}

void RoleAwardContainer::onDescRoleAwardDragInsideClicked() {
  stopShowItemDescSchedule();
  showRoleAwardItemDesc(false, 0, {});
}

void RoleAwardContainer::onDescRoleAwardTouchUpClicked() {
  mScreen.snapRolePages();
  stopShowItemDescSchedule();
  showRoleAwardItemDesc(false, 0, {});
}

void RoleAwardContainer::stopShowItemDescSchedule() { unschedule("roleAwardTip"); }

void RoleAwardContainer::showRoleAwardItemDesc(bool show, int awardItemId, Point point) {
  Node& tip = mScreen.node(kRoleTip);
  if (!show) return tip.setPosition(kAway);
  tip.setPosition({point.x < World::getWidth() * 0.5f ? point.x + 150 : point.x - 150, point.y + 75});
  tip.setDepth(100);
  const RoleAwardItemDef* item = RoleAwardCfgMgr::getRoleAwardItemDefByRoleAwardItemId(awardItemId);
  if (!item) return;
  std::vector<ItemGroup> items;
  std::vector<RewardData> currencies;
  rewardsCmds2ItemArray(StrSpilt(item->award, ";"), items, currencies);
  for (const ItemGroup& piece : items) {
    if (const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId)) {
      mScreen.label(kRoleTip, 1000, 1002).setString(row->ReadStr("name"));
      mScreen.label(kRoleTip, 1000, 1003).setString(row->shownDesc());
    }
  }
  for (const RewardData& money : currencies) {
    if (money.amount <= 0) continue;
    const std::string name = moneyResCfg::getMoneyName(money.kind);
    mScreen.label(kRoleTip, 1000, 1002).setString(name);
    mScreen.label(kRoleTip, 1000, 1003)
        .setString(localText(kTextCurrencyAmount, UIMgr::setShowNum(money.amount), name));
  }
}

// The friends invited

void LoginAwardUI::createFriendInvite() {
  const tagActivityInviteCfg* table = ActivityInviteCfgMgr::getcfg();
  if (!table) return;
  int index = 0;
  for (const auto& [key, reward] : table->awardItems) {
    if (valueAt(table->awardTypes, key) == kOwnAwardType) continue;
    Node* slot = find<Node>(kInvitePage, kInviteMain, kInviteGrid, kInviteGrid + 1 + index);
    if (!slot) break;
    int place = 0;
    for (const Piece& piece : piecesOf(reward)) {
      Node& holder = addNode(node(kInvitePage, kInviteMain, kInviteGrid), slot->getPosition() + Point{place * 64.f, 0});
      if (piece.itemId != 0) {
        // An item says what it is while it is pressed.
        CItemButton* button = CItemButton::create("BagGrid.png", "0", kUiFont, 20);
        button->setTag(piece.itemId * kInviteItemTagFactor);
        button->setTouchPriority(kInviteItemPriority);
        button->addHandler(
            ControlEvent::TouchDown,
            [this, &holder](Node* sender, ControlEvent) {
              showInviteCodeTip(holder.getPosition(), sender->getTag() / kInviteItemTagFactor);
            },
            "onInviteAwardTouchDown");
        button->addHandler(
            ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
            [this](Node*, ControlEvent) { park(node(kInvitePage, kInviteTip)); }, "onInviteAwardTouchUp");
        button->setDepth(2);
        holder.addChild(button);
      } else {
        addSprite(holder, "BagGrid.png").setDepth(1);
      }
      addSprite(holder, piece.icon).setDepth(2);
      if (piece.count > 1) outline(addLabel(holder, UIMgr::setShowNum(piece.count), 18, {18, -27})).setDepth(3);
      ++place;
    }
    Label& state = label(kInvitePage, kInviteMain, kInviteStates + index);
    if (invites().leftPlayer(key) > 0) {
      state.setString(localText(kTextFriendsNeeded, invites().leftPlayer(key)));
      state.setColor(kRed);
    } else if (invites().isTakeable(key)) {
      state.setString(localText(kTextTakeable));
      state.setColor(kWhite);
    } else {
      state.setString(localText(kTextTaken));
      state.setColor(kGrey);
    }
    menuItem(kInvitePage, kInviteMain, kInviteSelects, kInviteSelects + 1 + index).setTag(key);
    ++index;
  }
  label(kInvitePage, kInviteMain, kInviteOwnCode).setString(invites().mOwnCode);
  if (mCodeEditBox) mCodeEditBox->setText(mFriendCode);
  mSelectedInviteKey = 0;
}

void LoginAwardUI::showInviteCodeTip(Point at, int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  const bool offTheLeft = at.x - kInviteTipShift < -World::getWidth() * 0.5f;
  Node& tip = node(kInvitePage, kInviteTip);
  tip.setPosition(offTheLeft ? Point{at.x + kInviteTipShift, at.y} : at);
  label(kInvitePage, kInviteTip, kInviteTipName).setString(item->ReadStr("name"));
  std::string desc = item->shownDesc();
  if (item->ReadInt("type") == kTwoPartDescType) {
    if (const std::size_t line = desc.find('\n'); line != std::string::npos) desc = desc.substr(line + 1);
  }
  label(kInvitePage, kInviteTip, kInviteTipDesc).setString(desc);
}

void LoginAwardUI::onMenuItemFriendInviteCodeClicked() {
  if (GameFunctionCfg::functionData.FriendInvitation == FunctionType::FriendInvitationClose) return;
  changeAwardTap(kInviteTab);
  invites().reqInviteCodeState();
}

void LoginAwardUI::showFriendInviteCodeUI() {
  Node& main = node(kInvitePage, kInviteMain);
  if (mCodeEditBox) {
    mCodeEditBox->setText(mFriendCode);
    mCodeEditBox->setPosition(main.isVisible() ? kAway : mEditBoxAnchor);
  }
  node(kInvitePage).setPosition(centre());
  menuItem(kInvitePage, kInviteMain, kInviteGetMenu, kInviteGet).setEnabled(invites().isTakeable(mSelectedInviteKey));
}

void LoginAwardUI::hideFirendInviteCodeUI() {
  if (mCodeEditBox) mCodeEditBox->setText(mActivationCode);
  mFriendCode = " ";
  node(kInvitePage).setPosition(kFarAway);
}

void LoginAwardUI::refreshFriendInvite() {
  const tagActivityInviteCfg* table = ActivityInviteCfgMgr::getcfg();
  if (!table) return;
  int ownKey = 0;
  int index = 0;
  for (const auto& [key, reward] : table->awardItems) {
    if (valueAt(table->awardTypes, key) == kOwnAwardType) {
      ownKey = key;
      continue;
    }
    if (auto* state = find<Label>(kInvitePage, kInviteMain, kInviteStates + index)) {
      if (invites().leftPlayer(key) > 0) {
        state->setString(localText(kTextFriendsStillNeeded, invites().leftPlayer(key)));
        state->setColor(kRed);
      } else if (invites().isTakeable(key)) {
        state->setString(localText(kTextTakeable));
        state->setColor(kYellow);
      } else {
        state->setString(localText(kTextTaken));
        state->setColor(kGrey);
      }
    }
    ++index;
  }
  Label& own = label(kInvitePage, kInviteMain, kInviteOwnLabel);
  Label& caption = label(kInvitePage, kInviteMain, kInviteOwnCaption);
  if (invites().isTakeable(ownKey)) {
    own.setString("(" + localText(kTextTakeable) + ")");
    own.setColor(kYellow);
    caption.setColor(kYellow);
  } else if (const obj_invite_code_num* pair = invites().pairOf(ownKey)) {
    if (pair->count != 0) {
      own.setString("(" + localText(kTextTaken) + ")");
      own.setColor(kGrey);
      caption.setColor(kGrey);
    } else {
      own.setString(" ");
      caption.setColor(kWhite);
    }
  }
  menuItem(kInvitePage, kInviteMain, kInviteGetMenu, kInviteGet).setEnabled(invites().isTakeable(ownKey));
  mSelectedInviteKey = ownKey;
  label(kInvitePage, kInviteMain, kInviteOwnCode).setString(invites().mOwnCode);
}

void LoginAwardUI::onMenuItemInviteAwardSelClicked(MenuItem* sender) {
  if (!sender) return;
  mSelectedInviteKey = sender->getTag();
  node(kInvitePage, kInviteMain, kInviteMarker).setPosition(sender->getPosition());
  menuItem(kInvitePage, kInviteMain, kInviteGetMenu, kInviteGet).setEnabled(invites().isTakeable(mSelectedInviteKey));
}

void LoginAwardUI::onMenuItemInputInviteCodeClicked() {
  if (mCodeEditBox) mCodeEditBox->setPosition(mEditBoxAnchor);
  Node& main = node(kInvitePage, kInviteMain);
  main.setVisible(false);
  main.setPosition({5000, main.getPosition().y});
  Node& input = node(kInvitePage, kInviteInput);
  input.setVisible(true);
  input.setPosition({0, input.getPosition().y});
}

void LoginAwardUI::exchangeFriendInvite() {
  Node& main = node(kInvitePage, kInviteMain);
  main.setVisible(true);
  main.setPosition({0, main.getPosition().y});
  Node& input = node(kInvitePage, kInviteInput);
  input.setVisible(false);
  input.setPosition({5000, input.getPosition().y});
  if (mCodeEditBox) mCodeEditBox->setPosition(kAway);
}

void LoginAwardUI::onMenuItemCopyClicked() {
  if (auto* code = find<Label>(kInvitePage, kInviteMain, kInviteOwnCode)) {
    copyText(code->getString());
    successTip(kTextCopied);
  }
}

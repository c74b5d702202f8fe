/*
 * Runs the chat screen: the channel tables, the list of private partners, the action panel on a
 * player, the copy button and the input by keyboard or voice. onLoaded makes the tables, onEnter
 * adds them, subscribes to the store's events and hides the HUD parts that the chat covers, and
 * onExit ends the subscriptions and gives those parts back. A change of tab takes two steps in
 * this order: channelChoose sets the channel's state, then channelItemChoose shows its table.
 * Tables and the action panel are closed by moving them to a parking place, so isParked is the
 * test for a closed panel.
 */
#include "features/social/ChatingUI.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "core/AudioManager.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/NineSlice.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatEvents.h"
#include "features/social/ChatTableViewCell.h"
#include "features/social/ChatTicker.h"
#include "features/social/ChattingTableView.h"
#include "features/social/FriendsMgr.h"
#include "features/social/Social.h"
#include "hooks/Events.h"
#include "hooks/TeamLobbyEvents.h"
#include "hooks/TeamRoomEvents.h"
#include "platform/JavaHelpers.h"
#include "platform/Voice.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/GxCustomControlButton.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation is the node tree: node, label and menuItem take the tags along a path, such as
  // kPanel, kTabs, kWorldTab. The numbers alone don't tell the parent, as kCoolDown is 1291 and
  // yet lies under kStatus.
  kBackdrop = 1100,
  kPanel = 1200,
    kTabs = 1210,
      kWorldTab = 1211,
      kSystemTab = 1212,
      kPrivateTab = 1213,
      kGuildTab = 1214,
    kAside = 1220,
    kModeMenu = 1241,
      kKeyboardButton = 12411,
      kVoiceButton = 12412,
    kVoiceHolder = 1242,
    kInputBackdrop = 1243,
    kRecentPartners = 1250,
    kPrivateMark = 1280,
    kGuildMark = 1290,
  kActionPanel = 1500,
    kActionName = 1501,
    kActionMenu = 1510,
      kAddFriend = 1511,
      kPrivateChat = 1512,
      kDuel = 1513,
      kViewDetails = 1514,
  kStatus = 1700,
    kCoolDown = 1291,
      kCoolDownLabel = 1292,
    kPartner = 1300,
      kPartnerLabel = 1301,
  kCopyButton = 10005,
};
// clang-format on

enum TextId {
  kTextPlaceholder = 11356,
  kTextPartner = 68057,
  kTextAlreadyFriend = 68056,
  kTextCopy = 68103,
  kTextDuelInLobby = 66394,
  kTextDuelOutsideTown = 66343,
  kTextDetailsOutsideTown = 66344,
  kTextNoPartners = 66395,
};

constexpr int kTouchPriority = 1;
// Differs from the -128 of a row's head and bubble, so that the action panel and the rows beneath
// it do not share one priority.
constexpr int kActionPriority = -129;
constexpr Point kActionPlace{500, 400};
constexpr Size kEditSize{480, 50};
constexpr int kStatusDepth = 100;
constexpr float kTurnSeconds = 0.3f;

/// Takes the taps on the panel that nothing of the chat takes, before the town's HUD beneath it: in a narrow window the
/// panel covers the HUD's columns and its expand button.
class PanelBlocker final : public engine::Layer {
 public:
  explicit PanelBlocker(const Node& backdrop) : mBackdrop(backdrop) {
    setTouchPriority(kModalPriority);
    setTouchMask(true);
    setTouchEnabled(true);
  }

  bool onTouchBegan(const Touch& touch) override {
    if (!mBackdrop.isVisible()) return false;
    const auto& pieces = mBackdrop.getChildren();  // the panel is drawn by its pieces
    return std::any_of(pieces.begin(), pieces.end(), [&touch](const Node* piece) {
      return piece->isVisible() && piece->getWorldBoundingBox().contains(touch.location);
    });
  }

 private:
  // Not owned: the backdrop must live as long as the blocker, and both belong to the same screen.
  const Node& mBackdrop;
};

/// Where the panel's pieces are drawn, in the window.
Rect drawnBox(const Node& backdrop) {
  Rect box;
  for (const Node* piece : backdrop.getChildren()) {
    if (!piece->isVisible()) continue;
    // The first visible piece starts the box. Uniting it with the empty box instead would pull in
    // the origin: a piece at 100, 50 would give a box that begins at 0, 0. Without a visible piece
    // the box stays empty.
    box = box.size.isEmpty() ? piece->getWorldBoundingBox() : box.united(piece->getWorldBoundingBox());
  }
  return box;
}

ChatDataMgr& store() { return *ChatDataMgr::mCurrent; }
FriendsMgr& friends() { return *World::mMainRole->mFriendsMgr; }

bool isInTown() { return World::mainRoleIsInTown(); }

/// The lobbies of the synchronised copies, from which a duel may not be asked.
bool isInLobby() {
  // The event carries a pointer to this local, so a listener has to write its answer before
  // publish returns. If nobody answers, the result is false.
  bool open = false;
  events::publish(TeamLobbyOpenAsked{&open});
  return open;
}

}  // namespace

ZORQ_SCREEN(ChatingUI, .layout = "Chatting.layout", .depth = 135, .mode = ScreenMode::Registered);

ChatingUI::ChatingUI() {
  // The strings are lookup keys and must match whatever raises them, odd spelling included.
  // Renaming a method here doesn't require a new key.
  on("onMenuItemCloseClicked", &ChatingUI::onMenuItemCloseClicked);
  on("onChatingWorldItemClicked", &ChatingUI::onChatingWorldItemClicked);
  on("onChatingArmygroupItemClicked", &ChatingUI::onChatingArmygroupItemClicked);
  on("onChatingGuildItemClicked", &ChatingUI::onChatingGuildItemClicked);
  on("onChatingPrivatechatItemClicked", &ChatingUI::onChatingPrivatechatItemClicked);
  on("onShowPrivateLIstItemClicked", &ChatingUI::onShowPrivateLIstItemClicked);
  on("onShowPrivateItemClicked", &ChatingUI::onShowPrivateItemClicked);
  on("onChatingSendtClicked", &ChatingUI::onChatingSendtClicked);
  on("onMenuItemKeyboardClicked", &ChatingUI::onMenuItemKeyboardClicked);
  on("onMenuItemPhoneticClicked", &ChatingUI::onMenuItemPhoneticClicked);
  on("onTableViewTouchBeganCallback", &ChatingUI::onTableViewTouchBeganCallback);
}

// Sets the channel back to world, the tab that onEnter shows first.
ChatingUI::~ChatingUI() { mChanel = kChannelWorld; }

void ChatingUI::onLoaded() {
  // Each table learns its channel here, before onEnter has it load anything.
  for (auto [table, channel] : {std::pair{&mWorldTable, kChannelWorld},
                                {&mPrivateTable, kChannelPrivate},
                                {&mSystemTable, kChannelSystem},
                                {&mGuildTable, kChannelGuild}}) {
    *table = make<ChattingTableView>(*this);
    (*table)->setChannel(channel);
  }
  mPrivateListView = make<PrivateChatTableView>(*this);
  addChild(make<PanelBlocker>(node(kBackdrop)));
}

void ChatingUI::onEnter() {
  UILayer::onEnter();
  // The screen shows what waited, wherever it was opened from.
  ChatDataMgr::setHasNewMessage(false);
  showHudTickers(false);
  // The handlers capture this, so onExit has to clear mHeard before the screen goes.
  mHeard.on<ChatLineStored>([this](const ChatLineStored& stored) { addChatData(stored.channel, stored.partnerId); });
  mHeard.on<ChatLinesTrimmed>(
      [this](const ChatLinesTrimmed& trimmed) { deletChatData(trimmed.channel, trimmed.partnerId); });
  hearHandlers();
  // Outside a town the chat keeps the touches from the fight behind it.
  if (!isInTown()) MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
  // The private table is left out, since its content depends on a partner; setTableViewShow fills
  // it once one is chosen.
  for (ChattingTableView* table : {mWorldTable, mSystemTable, mGuildTable}) table->initLabelsHightData();
  takeAllTouches(kTouchPriority);
  // The tab of the open channel is the disabled one, a rule that channelItemChoose keeps on every
  // change.
  menuItem(kPanel, kTabs, kWorldTab).setEnabled(false);

  for (ChattingTableView* table : {mWorldTable, mSystemTable, mGuildTable, mPrivateTable}) {
    table->setAnchorPoint({0, 0});
    // All four tables stay in the tree, and just the world's starts in view. The others wait at
    // the parking place until showOnly moves them.
    table->setPosition(table == mWorldTable ? Point() : kParkingPlace);
    addChild(table);
  }
  // Added after the tables, so that the open list lies over them.
  addChild(mPrivateListView);
  mPrivateListView->setPrivateChatTableViewIsShow(false);

  node(kPanel).setDepth(1);
  node(kActionPanel).setDepth(2);
  buildActionPanel();
  label(kActionPanel, kActionName).setDepth(1);
  buildEditBox();
  if (!mWorldTable->hasTable()) mWorldTable->setTableViewShow(0);

  setGuildIconIsShow();
  setPrivateIconIsShow(store().isNewPrivateMessage());
  setCountdownLabelShowState(coreSide().getTimerCount());
  setPrivateNameIsShow();
  buildCopyButton();
  initMenuItemVoiceBtn();
  // Has to follow buildEditBox, because it also sets whether the edit box is visible.
  applyInputMode();
  // The button that opened the chat would close it again, but where the panel lies over it the panel takes its taps,
  // and outside a town the mask takes them wherever it stands: it gives way while the chat is open, whose own close
  // button then closes it.
  mCoveredChatButton =
      isInTown() ? hideTownChatButtonUnder(drawnBox(node(kBackdrop))) : hideBattleChatButtonUnderTheMask();
}

void ChatingUI::onExit() {
  if (mEditBox) mEditBox->endEditing();
  stopRecording();
  mHeard.clear();
  giveBackWhatThePanelCovers();
  UILayer::onExit();
}

bool ChatingUI::onTouchBegan(const Touch& touch) { return containsWorldPoint(touch.location); }

// Both hideChatingUI and onExit call this, possibly for the same opening. The button is forgotten
// after the first call, so a second one can't show it again after something else has hidden it.
void ChatingUI::giveBackWhatThePanelCovers() {
  showHudTickers(true);
  if (Node* button = mCoveredChatButton) button->setVisible(true);
  mCoveredChatButton = nullptr;
}

void ChatingUI::buildActionPanel() {
  Node& panel = node(kActionPanel);
  auto* menu = make<Menu>();
  menu->setPosition(0, 0);
  menu->setTouchPriority(kActionPriority);
  // The items use a transparent picture stretched to size, so they serve as touch areas only.
  // Without a method to call, an item gets no handler but still takes its touches.
  const auto add = [&](int tag, Point place, Point scale, void (ChatingUI::*press)()) {
    auto* item = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png");
    item->setPosition(place);
    item->setScaleX(scale.x);
    item->setScaleY(scale.y);
    if (press) item->setHandler({this, press});
    menu->addChild(item, 0, tag);
  };
  // First, so that the actions before it take their own touches: it takes those that fall between them.
  add(kNoTag, {0, 10}, {3.07f, 3.7f}, nullptr);
  // The four areas stand 65 apart. From the top they are details at 98, friend at 33, private chat
  // at -32 and duel at -97.
  add(kAddFriend, {0, 33}, {2.7f, 0.73f}, &ChatingUI::onAddFriendClicked);
  add(kPrivateChat, {0, -32}, {2.7f, 0.73f}, &ChatingUI::onPrivateChatClicked);
  add(kDuel, {0, -97}, {2.7f, 0.73f}, &ChatingUI::onDuelClicked);
  add(kViewDetails, {0, 98}, {2.7f, 0.73f}, &ChatingUI::onViewDetailsClicked);
  panel.addChild(menu, 0, kActionMenu);
}

void ChatingUI::buildEditBox() {
  // Kept in a member because setEditShow moves the box away and back to this point. In a window of
  // 1280 by 720 it is 690, 140.
  mEditBoxPos = Point(World::getWidth() / 2 + 50, World::getHeight() / 2 - 220);
  mEditBox =
      UIMgr::createCEditBox("ChatContent", this, static_cast<float>(static_cast<int>(mEditBoxPos.x)),
                            static_cast<float>(static_cast<int>(mEditBoxPos.y)), kEditSize.width, kEditSize.height);
  // The screen goes on without an edit box, which is why the other methods check mEditBox before
  // using it.
  if (!mEditBox) return;
  mEditBox->setInputMode(engine::InputMode::SingleLine);
  // The box opens with the text kept in mRecordEditBoxContent, and mInputText is set to the same
  // so that the two agree from the start.
  mEditBox->setText(mRecordEditBoxContent);
  mInputText = mRecordEditBoxContent;
  mEditBox->setPlaceholder(localText(kTextPlaceholder));
  addChild(mEditBox);
}

void ChatingUI::buildCopyButton() {
  auto* caption = make<Label>(localText(kTextCopy), kUiFont, 22);
  mCopyButton = GxCustomControlButton::create(caption, make<NineSlice>("DialogTalkBG.png"));
  mCopyButton->setPreferredSize({160, 60});
  mCopyButton->setZoomOnTouchDown(false);
  mCopyButton->setTitleColor(color::kWhite, ControlState::Highlighted);
  mCopyButton->setTouchPriority(kModalPriority);
  mCopyButton->setAnchorPoint(anchor::kCenter);
  mCopyButton->setVisible(false);
  mCopyButton->addHandler(ControlEvent::TouchUpInside, {this, &ChatingUI::onCopyClicked});
  addChild(mCopyButton, 0, kCopyButton);
}

// Sets the mode's nodes at once, for the opening of the screen; switchInputMode does the same with
// an animation. Keyboard and voice controls are never shown together here.
void ChatingUI::applyInputMode() {
  const bool voice = mMessageInputMode == kVoice;
  node(kPanel, kModeMenu, kKeyboardButton).setVisible(voice);
  node(kPanel, kModeMenu, kVoiceButton).setVisible(!voice);
  node(kPanel, kInputBackdrop).setVisible(!voice);
  if (mEditBox) mEditBox->setVisible(!voice);
  node(kPanel, kVoiceHolder).setVisible(voice);
}

// For the store and the handlers

ChattingTableView* ChatingUI::tableOf(int channel) const {
  switch (channel) {
    case kChannelWorld: return mWorldTable;
    case kChannelPrivate: return mPrivateTable;
    case kChannelGuild: return mGuildTable;
    case kChannelSystem: return mSystemTable;
    default: return nullptr;
  }
}

void ChatingUI::addChatData(int channel, int roleId) {
  if (channel == kChannelPrivate) {
    // Lines from other partners are not added, since the table shows one conversation at a time.
    if (roleId == mPrivateRoleId) mPrivateTable->addchatData(roleId);
  } else if (ChattingTableView* table = tableOf(channel)) {
    table->addchatData(0);
  }
}

void ChatingUI::deletChatData(int channel, int roleId) {
  if (channel == kChannelPrivate) {
    // Here the partner is passed on without comparing it with the shown one, so that heights kept
    // for another conversation are cleared as well.
    mPrivateTable->clearHightDataByNum(roleId);
  } else if (ChattingTableView* table = tableOf(channel)) {
    table->clearHightData();
  }
}

void ChatingUI::setPrivateIconIsShow(bool show) {
  Node& mark = node(kPanel, kPrivateMark);
  if (mark.isVisible() != show) mark.setVisible(show);
}

// The mark needs both an unread guild message and another tab in front. Code that changes either
// flag has to call this afterwards, as channelChoose does.
void ChatingUI::setGuildIconIsShow() { node(kPanel, kGuildMark).setVisible(mHasGuildMessage && !mIsGuildChannel); }

void ChatingUI::changeTableViewCellHeight(int index, int width, int height, int channel) {
  // An index of -1 means that the row has no place in the table. The channel test below also makes
  // sure that tableOf can't return null.
  if (index == -1) return;
  if (channel == kChannelWorld || channel == kChannelPrivate || channel == kChannelGuild) {
    tableOf(channel)->changeTableCellHeight(index, width, height);
  }
}

// Carries the answer to a clip request back to its row: uuid to index in the store, index to cell
// in the table, then playVoice. Private lines are looked up under the partner shown now, not the
// one at the time of the request. If the line or its cell isn't found, or mIsKeepVoice is off,
// nothing is played.
void ChatingUI::reqVoiceDataCallback(int result, int channel, const std::string& voiceId, int roleId) {
  if (channel != kChannelWorld && channel != kChannelPrivate && channel != kChannelGuild) return;
  const int partner = channel == kChannelPrivate ? mPrivateRoleId : 0;
  const int index = store().getIndexByChatingContentUUID(voiceId, channel, partner);
  ChattingTableView* table = tableOf(channel);
  if (!mIsKeepVoice || index == -1 || !table->getTableView()) return;
  if (auto* cell = dynamic_cast<ChatTableViewCell*>(table->getTableView()->cellAtIndex(index))) {
    cell->playVoice(result, voiceId, roleId, channel);
  }
}

// Channels

void ChatingUI::showOnly(ChattingTableView* shown) {
  for (ChattingTableView* table : {mWorldTable, mPrivateTable, mGuildTable, mSystemTable}) {
    placeOrPark(*table, table == shown);
  }
}

// Sets the state of the new channel but shows no table; channelItemChoose has to follow. The flags
// are set first because the guild mark and the partner's name, refreshed further down, are worked
// out from them. Entering the private or guild channel counts its waiting messages as seen.
void ChatingUI::channelChoose(int channel) {
  park(node(kPanel, kAside));
  park(node(kPanel, kRecentPartners));
  mCurChannel = channel;
  mChanel = channel;
  mIsPrivateChannel = channel == kChannelPrivate;
  mIsGuildChannel = channel == kChannelGuild;
  if (mIsPrivateChannel) mHasNewMessage = false;
  if (mIsGuildChannel) mHasGuildMessage = false;
  setGuildIconIsShow();
  hideTipsPostion();
  mPrivateListView->setPrivateChatTableViewIsShow(false);
  setCountdownLabelShowState(coreSide().getTimerCount());
  setPrivateNameIsShow();
}

// Shows the channel's table and marks its tab. With takePartner the private table is loaded for
// roleId, which becomes the partner; without it, the table and partner stay as they are. The
// system and guild tables are loaded on their first showing only. The world's needs no loading
// here because onEnter has done it.
void ChatingUI::channelItemChoose(int channel, int roleId, const std::string& name, bool takePartner) {
  ChattingTableView* table = tableOf(channel);
  if (!table) return;
  if (channel == kChannelPrivate && takePartner) {
    mPrivateTable->setTableViewShow(roleId);
    choosePartner(roleId, name);
  } else if ((channel == kChannelSystem || channel == kChannelGuild) && !table->hasTable()) {
    table->setTableViewShow(channel == kChannelSystem ? roleId : 0);
  }
  showOnly(table);
  for (int tab : {kWorldTab, kSystemTab, kPrivateTab, kGuildTab}) {
    menuItem(kPanel, kTabs, tab)
        .setEnabled(tab != (channel == kChannelWorld     ? kWorldTab
                            : channel == kChannelSystem  ? kSystemTab
                            : channel == kChannelPrivate ? kPrivateTab
                                                         : kGuildTab));
  }
}

void ChatingUI::choosePartner(int roleId, const std::string& name) {
  mPrivateRoleId = roleId;
  mPrivateRoleName = name;
  mRobotName = name;
}

void ChatingUI::onChatingWorldItemClicked() {
  hideTipsPostion();
  channelChoose(kChannelWorld);
  channelItemChoose(kChannelWorld, 0, "", true);
}

void ChatingUI::onChatingArmygroupItemClicked() {
  hideTipsPostion();
  channelChoose(kChannelSystem);
  channelItemChoose(kChannelSystem, 0, "", true);
}

void ChatingUI::onChatingGuildItemClicked() {
  hideTipsPostion();
  channelChoose(kChannelGuild);
  channelItemChoose(kChannelGuild, 0, "", true);
}

// Chooses what to show. A partner from before is kept. With none chosen and two or more in the
// list, the list opens and the player picks. A single one is taken at once, and with nobody at all
// the table opens for partner 0.
void ChatingUI::onChatingPrivatechatItemClicked() {
  hideTipsPostion();
  channelChoose(kChannelPrivate);
  if (mPrivateRoleId != 0) {
    channelItemChoose(kChannelPrivate, 0, "", false);
  } else if (store().getPrivateListSize() > 1) {
    channelItemChoose(kChannelPrivate, 0, "", false);
    setPrivateIconIsShow(store().IsShowChatingUITips(0));
    mPrivateListView->setPrivateChatTableViewIsShow(true);
    setPrivateNameIsShow();
    return;
  } else if (const ShowPrivateChatInfor* only = store().getChatInforByTableIndex(0)) {
    channelItemChoose(kChannelPrivate, only->roleId, only->roleName, true);
    setPrivateNameIsShow();
  } else {
    channelItemChoose(kChannelPrivate, 0, "", true);
  }
  // Asked after the partner is settled, since the answer depends on who that is. If the store says
  // yes, the list opens; otherwise the partner's own messages are marked as read.
  const bool othersUnread = store().IsShowChatingUITips(mPrivateRoleId);
  setPrivateIconIsShow(othersUnread);
  if (othersUnread) {
    mPrivateListView->setPrivateChatTableViewIsShow(true);
  } else {
    store().setPrivateMessgaeIsOld(mPrivateRoleId);
  }
  setPrivateNameIsShow();
}

void ChatingUI::onShowPrivateLIstItemClicked() {
  // With nobody talked to yet, the list would open as nothing at all.
  const bool isOpen = mPrivateListView->getPrivPrivateChatTableViewIsShow();
  if (!isOpen && !store().getChatInforByTableIndex(0)) return failTip(kTextNoPartners);
  mPrivateListView->setPrivateChatTableViewIsShow(!mPrivateListView->getPrivPrivateChatTableViewIsShow());
  // With no partner chosen but new messages waiting, the first in the list is taken directly.
  if (mPrivateRoleId == 0 && store().isNewPrivateMessage()) {
    if (const ShowPrivateChatInfor* first = store().getChatInforByTableIndex(0)) {
      // Copied because first points into the store, and the values must outlast whatever choosing
      // a partner changes there.
      const ShowPrivateChatInfor partner = *first;
      channelItemChoose(kChannelPrivate, partner.roleId, partner.roleName, true);
      setPrivateIconIsShow(false);
    }
  }
  setPrivateNameIsShow();
}

void ChatingUI::onShowPrivateItemClicked() {
  if (mCurChannel != kChannelPrivate) return;
  mIsMenuListShow = !mIsMenuListShow;
  park(node(kPanel, kRecentPartners));
}

// Shown only on the private channel with a partner chosen. It reads mChanel and mPrivateRoleId, so
// it must be called again after either changes.
void ChatingUI::setPrivateNameIsShow() {
  Node& partner = node(kStatus, kPartner);
  const bool shown = mChanel == kChannelPrivate && mPrivateRoleId != 0;
  partner.setVisible(shown);
  if (!shown) return;
  label(kStatus, kPartner, kPartnerLabel).setString(localText(kTextPartner, mPrivateRoleName));
  node(kStatus).setDepth(kStatusDepth);
}

void ChatingUI::setPrivateTableViewShow(int roleId, const std::string& name) {
  mPrivateTable->setTableViewShow(roleId);
  choosePartner(roleId, name);
}

void ChatingUI::setPrivateTableTouchIsEnable(bool on) { mPrivateTable->setTableTouchIsEnable(on); }

void ChatingUI::chatWithNearFriend(int roleId, const std::string& name, int level, int headId) {
  // The partner is set first, because channelChoose already writes the name to the status line.
  // The store gets its entry before the table is loaded for that partner.
  choosePartner(roleId, name);
  channelChoose(kChannelPrivate);
  store().insertRoleidToPrivateChatList({roleId, headId, level, name, false});
  channelItemChoose(kChannelPrivate, roleId, name, true);
}

// The actions on another player

void ChatingUI::tableCellHeadClickedCallback(const chatingContent* line) {
  // A tap is ignored while the screen or its parent is parked, since a parked screen still exists
  // and could otherwise open the panel unseen.
  if (!line || isParked(*this) || (getParent() && isParked(*getParent()))) return;
  // The values are copied out of the line, so that the panel does not depend on it if the store
  // drops it while the panel is open.
  mTipsRoleId = line->roleId;
  mTipsRoleName = line->roleName;
  mIsTipsFriend = friends().isMyFriend(line->roleId);
  node(kActionPanel).setPosition(kActionPlace);
  label(kActionPanel, kActionName).setString(line->roleName);
  mCopyText = UIMgr::getPureString(line->content);
}

// Returns whether there was anything to close, which lets a caller tell if its request has been
// used up. Either the action panel or the copy button is enough.
bool ChatingUI::closePopUp() {
  if (isParked(node(kActionPanel)) && !(mCopyButton && mCopyButton->isVisible())) return false;
  hideTipsPostion();
  return true;
}

void ChatingUI::hideTipsPostion() {
  if (mCopyButton) mCopyButton->setVisible(false);
  if (!isParked(node(kActionPanel))) park(node(kActionPanel));
}

void ChatingUI::onAddFriendClicked() {
  // The friend list is asked again because it may have changed since the panel opened, when
  // mIsTipsFriend was set.
  if (friends().isMyFriend(mTipsRoleId)) return failTip(kTextAlreadyFriend);
  if (mIsTipsFriend) return;
  friends().reqAddFriend(mTipsRoleId);
  hideTipsPostion();
}

void ChatingUI::onPrivateChatClicked() {
  hideTipsPostion();
  choosePartner(mTipsRoleId, mTipsRoleName);
  channelChoose(kChannelPrivate);
  channelItemChoose(kChannelPrivate, mPrivateRoleId, mPrivateRoleName, true);
}

void ChatingUI::onDuelClicked() {
  // The lobby is tested before the town, so a player in a lobby gets that tip whether or not the
  // hero is in town. A refused duel leaves the panel open.
  if (isInLobby()) return failTip(kTextDuelInLobby);
  if (!isInTown()) return failTip(kTextDuelOutsideTown);
  events::publish(DuelAsked{mTipsRoleId});
  hideTipsPostion();
  // The hero stops where it is: path finding is ended first, so that it doesn't walk on after the
  // standing pose is set.
  if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
  World::mMainRole->stand("stand");
}

void ChatingUI::onViewDetailsClicked() {
  hideTipsPostion();
  // The edit box is moved away before the details are asked for, and comes back at once when they
  // are refused outside a town.
  setEditShow(false);
  if (!isInTown()) {
    failTip(kTextDetailsOutsideTown);
    return setEditShow(true);
  }
  events::publish(PlayerDetailsAsked{mTipsRoleId});
}

// Copying

void ChatingUI::showCopyButton(Point place) {
  if (!mCopyButton) return;
  // The place comes in window coordinates, as the row's button reports it, and is converted to
  // this screen's own.
  mCopyButton->setPosition(convertToLocal(place));
  mCopyButton->setVisible(true);
}

void ChatingUI::onCopyClicked() {
  // Markup is stripped here as well, because a long press hands over the line's content with its
  // colour codes.
  copyText(UIMgr::getPureString(mCopyText));
  mCopyButton->setVisible(false);
}

// Closes what is open at the next touch. The long press that has just opened the copy button leads
// here too, and its flag brings the button back. The flag is used up by that, so the touch after
// it closes the button for good.
void ChatingUI::onTableViewTouchBeganCallback() {
  hideTipsPostion();
  if (!std::exchange(mIsLongTouch, false)) return;
  if (mCopyButton) mCopyButton->setVisible(true);
}

// The input

void ChatingUI::setEditShow(bool show) {
  // Moves the box instead of hiding it, because its visibility belongs to the input mode. Bringing
  // it back in voice mode therefore doesn't make it appear.
  if (mEditBox) mEditBox->setPosition(show ? mEditBoxPos : kParkingPlace);
}

void ChatingUI::onMenuItemPhoneticClicked() { switchInputMode(kVoice); }

void ChatingUI::onMenuItemKeyboardClicked() { switchInputMode(kKeyboard); }

/// The pressed mode button turns away like a card, and the other one turns into view after it; both wait meanwhile.
void ChatingUI::switchInputMode(InputMode mode) {
  // Both buttons are disabled for the turn, which takes 0.3 s for each, 0.6 s together. The other
  // one is enabled at the end, while the pressed one stays disabled until the next switch, when it
  // is the one turning into view.
  const bool voice = mode == kVoice;
  MenuItem& pressed = menuItem(kPanel, kModeMenu, voice ? kVoiceButton : kKeyboardButton);
  MenuItem& other = menuItem(kPanel, kModeMenu, voice ? kKeyboardButton : kVoiceButton);
  pressed.setEnabled(false);
  other.setEnabled(false);
  pressed.setVisible(true);
  node(kPanel, kInputBackdrop).setVisible(!voice);
  if (mEditBox) mEditBox->setVisible(!voice);
  node(kPanel, kVoiceHolder).setVisible(voice);
  // Actions left from an earlier switch are stopped, so that they can't hide or enable a button in
  // the middle of this one.
  pressed.stopAllActions();
  other.stopAllActions();
  pressed.runAction(act::sequence({act::flipCard(kTurnSeconds, 0, 90), act::hide()}));
  other.runAction(
      act::sequence({act::hide(), act::delay(kTurnSeconds), act::show(), act::flipCard(kTurnSeconds, 270, 90),
                     act::call([&other] { other.setEnabled(true); })}));
  mMessageInputMode = mode;
}

// Puts the screen away without removing it, so tables, partner and input mode are kept. Closing by
// the button removes the layer instead.
void ChatingUI::hideChatingUI() {
  hideTipsPostion();
  park(*this);
  giveBackWhatThePanelCovers();
  setEditShow(false);
  uiMgr().moveTownHud({});
  uiMgr().hideLayer(this);
}

void ChatingUI::onMenuItemCloseClicked() {
  events::publish(ChatScreenClosed{});
  // Playback is stopped before the paused sounds resume, so that the two don't overlap.
  stopPlayRecording();
  resumeVoicePausedSounds();
  // The town's and the battle's HUD are each tested, since either may be absent, and the chat
  // button is set back on those that exist.
  if (TownHud* hud = TownHud::current()) hud->setChatButtonToggle(true);
  if (BattleHud* hud = BattleHud::current()) hud->setChatButtonToggle(true);
  uiMgr().removeLayer(this, true);
  close();
}

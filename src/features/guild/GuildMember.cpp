/*
 * Shows the guild's members in a table and lets the player act on the selected one: inspect,
 * befriend, kick, appoint or hand over the guild. GuildMemberMgr holds the rows; its events make
 * the screen rebuild the table, the count and the positions list. GuildMemberView keeps a copy of
 * the selected row's role ID, position and online state, and the buttons work from that copy, with
 * role ID 0 meaning nothing is selected. Redrawing rows drops the selection, so actions confirmed
 * in a dialog read it again. Impeachment has a panel of its own, opened by an event.
 */
#include "features/guild/GuildMember.h"

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/guild/GuildCfgMgr.h"
#include "core/Tips.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildRows.h"
#include "features/guild/GuildScreenEvents.h"
#include "features/inspect/Inspect.h"
#include "features/social/Social.h"
#include "graph/Kit.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// The first groups are nodes of the screen, the last group the parts inside one table row. The
// positions list, kPositionList and its children, is built in code by initPositionListNode.
enum Tag {
  kCounts = 1980,
  kMemberCount = 19800,
  kRank = 19801,
  kImpeachPanel = 5000,
  kImpeachInfo = 5001,
  kImpeachMenu = 5100,
  kImpeach = 5101,
  kPriceNode = 5200,
  kPrice = 5201,
  kImpeachAbout = 5300,
  kOperations = 7000,
  kOperationMenu = 7010,
  kPositions = 7011,
  kKick = 7012,
  kApplications = 7013,
  kPositionsFrame = 7001,
  kKickFrame = 7002,
  kApplicationsFrame = 7003,
  kIntroduction = 8000,
  kPositionList = 9000,
  kTransferCaption = 9010,
  kPositionMenu = 9020,
  kTransferItem = 9021,
  // a row
  kName = 2001,
  kJob = 2002,
  kLevel = 2003,
  kPosition = 2004,
  kCount = 2005,
  kLastOnline = 2006,
  kBackdrop = 3211,
  kCheckMenu = 3220,
};
enum TextId {
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextOnline = 11864,
  kTextOfflineFriend = 11866,
  kTextKickQuestion = 11867,
  kTextNoKickVice = 11868,
  kTextNoKickMaster = 11869,
  kTextNoKickSelf = 11870,
  kTextNoTransferSelf = 11872,
  kTextTransferQuestion = 11873,
  kTextNoFriendSelected = 66069,
  kTextNoKickSelected = 66070,
  kTextNoTransferSelected = 66071,
  kTextImpeachWait = 66072,
  kTextImpeachReady = 66073,
  kTextImpeachUnder = 66074,
  kTextTransfer = 66323,
  kTextNoAppointSelf = 66324,
  kTextAppointSame = 66325,
  kTextNoAppointSelected = 66326,
  kTextRank = 66327,
  kTextTransferPending = 68042,
  kTextViceMaster = 11858,
  kTextMember = 11860,
};
// Indexed by position number, so position 2 finds text 11858. The 0 in front is no text ID but a
// filler; initString starts at 1.
constexpr int kPositionTexts[] = {0, 11857, 11858, 11859, 11860};
constexpr int kJobTexts[] = {11861, 11862, 11863, 68202};

constexpr Size kTableSize{890, 360};
constexpr Size kCellSize{890, 40};
constexpr Size kBackdropSize{880, 44};
// Drives both the making and the colouring of a row's labels, so a column added here gets both.
// Its text still has to be set in tableCellAtIndex.
constexpr struct {
  Tag tag;
  float x;
} kColumns[] = {{kName, 103}, {kJob, 280}, {kLevel, 365}, {kPosition, 470}, {kCount, 610}, {kLastOnline, 770}};
constexpr Point kImpeachParking{50000, 50000};
constexpr Point kAboutParking{5000, 5000};
constexpr Color kImpeachReadyColor{0, 255, 0};
constexpr Color kImpeachUnderColor{255, 127, 0};
constexpr int kMinutesPerDay = 1440;
constexpr int kSelectionDepth = 164;

// Dereferences without a check: the screen may only be used while the manager exists.
GuildMemberMgr& members() { return *GuildMemberMgr::mCurrent; }
// Without a main role this gives 0, the same value that stands for no selection.
int ownId() { return World::mMainRole ? World::mMainRole->getServerInstID() : 0; }
int ownPosition() { return World::mMainRole ? World::mMainRole->mGuildPos : kGuildPositionNotset; }
GuildMember* memberScreen() { return uiMgr().find<GuildMember>(); }

void showItem(MenuItem& item, bool shown) {
  item.setVisible(shown);
  item.setEnabled(shown);
}

}  // namespace

ZORQ_SCREEN(GuildMember, .layout = "GuildMember.layout", .depth = 290, .mode = ScreenMode::Full);

void showGuildMember() { uiMgr().show<GuildMember>(); }

bool isGuildMemberOpen() { return uiMgr().find<GuildMember>() != nullptr; }

// The rows

GuildMemberView::GuildMemberView() { initString(); }

// One array holds both sets of texts: positions 1 to 4 at their own index, jobs 0 to 3 moved up by
// 5. Job 2 is therefore found at index 7.
void GuildMemberView::initString() {
  for (int position = 1; position <= 4; ++position) mTexts[position] = localText(kPositionTexts[position]);
  for (int job = 0; job < 4; ++job) mTexts[5 + job] = localText(kJobTexts[job]);
}

void GuildMemberView::Init() {
  mTable = make<TableView>(this, kTableSize);
  mTable->setDelegate(this);
  // 445 is half the table's width of 890, which centres it across the screen.
  mTable->setPosition({World::getWidth() / 2 - 445, World::getHeight() * 0.884f - 475});
  addChild(mTable);
  mTable->reloadData();
}

void GuildMemberView::addDatas() {
  // The table is missing before the first list and again after deleteAllData, so the arrival of a
  // list is what creates it.
  if (!mTable) return Init();
  mTable->reloadData();
}

void GuildMemberView::deleteAllData() {
  // The selection box is a child of one of the table's cells, so it is taken off before the table
  // goes.
  deleteCheckNode();
  // The pointer is emptied before the removal, so that mTable is already null while the table is
  // being taken down.
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
}

void GuildMemberView::deleteSingleData(int index) {
  // An index equal to the size is let through on purpose of the last row: when the last of ten
  // members has left the list, the index is 9 and so is the size.
  if (index < 0 || index > members().getMemberSize() || !mTable) return;
  deleteCheckNode();
  // The index serves only the range check; the rows are all read anew from the manager.
  mTable->reloadDataInPlace();
}

void GuildMemberView::setTouchable(bool touchable) {
  if (mTable) mTable->setTouchEnabled(touchable);
}

int GuildMemberView::numberOfCellsInTableView(TableView*) { return members().getMemberSize(); }

Size GuildMemberView::cellSizeForTable(TableView*) { return kCellSize; }

TableViewCell* GuildMemberView::tableCellAtIndex(TableView* table, int index) {
  // Cells are reused, so a box left on one would turn up on another member's row. The cost is that
  // drawing any cell, as when a new row scrolls into view, also clears the selection.
  deleteCheckNode();
  TableViewCell* cell = table->dequeueCell();
  // The fixed parts are built once per cell. A reused cell already has them, and only what follows
  // this block is refreshed.
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "GuilUItextframe.png", kBackdropSize, {kCellSize.width / 2, kCellSize.height / 2}, kBackdrop);
    for (const auto& column : kColumns) {
      Label& text = addLabel(*cell, "", guildrows::kFontSize, {column.x, kCellSize.height / 2});
      text.setTag(column.tag);
      text.setMaxWidth(column.tag == kName ? 170 : 130);
    }
  }
  const GuildMemberData row = members().getMemberByIndex(index);
  const TagAccess parts = under(cell);
  Color colour = row.roleId == ownId() ? guildrows::kOwnColor : color::kWhite;
  // Comes after the own colour and overrides it: a row with an offline time is drawn as offline,
  // whoever it belongs to.
  if (row.offlineTime != 0) colour = guildrows::kOfflineColor;
  parts.label(kName).setString(row.name);
  // A job outside 0 to 3 leaves the column blank instead of reading a wrong entry of mTexts, where
  // the jobs lie right behind the positions.
  parts.label(kJob).setString(row.job >= 0 && row.job < 4 ? mTexts[5 + row.job] : "");
  parts.label(kLevel).setString(Utils::makeStr("%d", row.level));
  parts.label(kPosition).setString(row.position >= 0 && row.position <= 4 ? mTexts[row.position] : "");
  parts.label(kCount).setString(Utils::makeStr("%d", row.contribution));
  // An offline time of 0 means the member is online; other values are shown as a time.
  parts.label(kLastOnline)
      .setString(row.offlineTime == 0 ? localText(kTextOnline) : UIMgr::getSystemMonTime(row.offlineTime));
  // Set on every label each time, as a reused cell still carries the colour of the member it
  // showed before.
  for (const auto& column : kColumns) parts.label(column.tag).setColor(colour);
  guildrows::showBackdrop(parts.node(kBackdrop), index);
  return cell;
}

void GuildMemberView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (!memberScreen()) return;
  const GuildMemberData row = members().getMemberByIndex(cell->getIndex());
  // A second touch on the selected row changes nothing. ID 0 is left out of the comparison because
  // it also stands for no selection.
  if (row.roleId != 0 && row.roleId == mSelectedRoleId) return;
  showCheckNode(cell);
  setCellSelected(cell->getIndex());
}

// Takes a snapshot. The position and the online state are not followed when the member changes
// later, and they mean something only while mSelectedRoleId is not 0, since deleteCheckNode resets
// that ID alone.
void GuildMemberView::setCellSelected(int index) {
  const GuildMemberData row = members().getMemberByIndex(index);
  mSelectedRoleId = row.roleId;
  mSelectedPosition = row.position;
  mSelectedOnline = row.offlineTime == 0;
  if (row.roleId == 0) Log::error("选中出错！");
}

void GuildMemberView::showCheckNode(TableViewCell* cell) {
  if (Node* old = mCheckNode.get()) old->removeFromParent();
  mCheckedCell = cell;
  // The box is made 0.1 seconds later and goes to the cell held in mCheckedCell at that moment, so
  // of two quick touches the later one counts.
  scheduleOnce(&GuildMemberView::createCheckedNodeBox, 0.1f);
}

void GuildMemberView::createCheckedNodeBox() {
  TableViewCell* cell = mCheckedCell.get();
  // The cell may be gone by the time the timer fires; then no box is made.
  if (!cell) return;
  Node& box = addNode(*cell);
  box.setDepth(kSelectionDepth);
  addSlice(box, "Chatting_Text_selected.png", {kCellSize.width - 10, kCellSize.height},
           {kCellSize.width / 2, kCellSize.height / 2});
  auto* inspect = make<MenuItem>("RankUI_CheckPlayer.png");
  inspect->setHandler({this, &GuildMemberView::onCheckPlayerClick});
  auto* menu = make<Menu>(inspect);
  menu->setTag(kCheckMenu);
  menu->setPosition({kCellSize.width - 25, kCellSize.height / 2});
  box.addChild(menu);
  mCheckNode = &box;
}

void GuildMemberView::deleteCheckNode() {
  // Without this a box still waiting for its timer would appear on a row after the selection had
  // been cleared.
  unschedule(&GuildMemberView::createCheckedNodeBox);
  if (Node* old = mCheckNode.get()) old->removeFromParent();
  mCheckNode = nullptr;
  mSelectedRoleId = 0;
}

void GuildMemberView::onCheckPlayerClick() {
  if (mSelectedRoleId == 0 || !CheckPlayerMgr::mCurrent) return;
  CheckPlayerMgr::mCurrent->reqPersonAttribute(mSelectedRoleId, false, 0);
}

// The screen

void GuildMember::reqImpeachInfo() { Tcp::send(req_guild_impeach_info()); }

GuildMember::GuildMember() {
  on("onMenuItemKickOutClick", &GuildMember::onMenuItemKickOutClick);
  on("onMenuItemHandleClick", &GuildMember::onMenuItemHandleClick);
  on("onMenuItemAddFriendClick", &GuildMember::onMenuItemAddFriendClick);
  on("onMenuItemGobackClick", &GuildMember::onMenuItemGobackClick);
  on("onMenuItemRefreshListClick", [] { members().reqGuildMemberList(); });
  on("onMenuItemImpeachClicked", [] { reqImpeachInfo(); });
  on("onMenuItemImpeachOKClicked", [] { Tcp::send(req_guild_impeach()); });
  on("onMenuItemImpeachCancelClicked", &GuildMember::onMenuItemImpeachCancelClicked);
  on("onMenuItemImpeachAboutClicked", &GuildMember::onMenuItemImpeachAboutClicked);
  on("onMenuItemImpeachAboutCloseClicked", &GuildMember::onMenuItemImpeachAboutClosedClicked);
  on("onMenuItemResetClicked", &GuildMember::showPositionListNode);
  on("onMenuItemIntroduceClicked", &GuildMember::onMenuItemIntroduceClicked);
  on("onMenuItemCloseIntroduceClicked", [this] { park(node(kIntroduction)); });
  answerKeys("", "onMenuItemGobackClick");
  closesPopUps(
      {"onMenuItemImpeachCancelClicked", "onMenuItemCloseIntroduceClicked", "onMenuItemImpeachAboutCloseClicked"});
  takeAllTouches(1);
  mHeard.on<GuildMembersListed>([this](const GuildMembersListed&) { addGuildMembers(); });
  mHeard.on<GuildMemberRemoved>([this](const GuildMemberRemoved& removed) { deleteSingleData(removed.index); });
  mHeard.on<GuildMembersCleared>([this](const GuildMembersCleared&) { deleteAllData(); });
  mHeard.on<GuildMemberRankChanged>([this](const GuildMemberRankChanged&) { showGuildMemberRank(); });
  mHeard.on<GuildPermissionsChanged>([this](const GuildPermissionsChanged&) { setGuildPermissions(); });
  mHeard.on<GuildTransferCaption>(
      [this](const GuildTransferCaption& transfer) { setTransferCaption(transfer.caption); });
  mHeard.on<GuildImpeachTipsHidden>([this](const GuildImpeachTipsHidden&) { showImpeachTips(false); });
  mHeard.on<GuildImpeachShown>([this](const GuildImpeachShown& impeach) {
    showImpeachTips(true);
    // Name and count are stored before showImpeachInfo prints them. The other states do not use
    // them, so older values may stay.
    if (impeach.state == kImpeachUnderWay) {
      mImpeachCount = impeach.count;
      mImpeachName = impeach.name;
    }
    showImpeachInfo(static_cast<GuildImpeachInfoError>(impeach.state));
    // The rows take no touches while the panel is open; onMenuItemImpeachCancelClicked turns them
    // on again.
    setTableTouchable(false);
  });
}

void GuildMember::onLoaded() {
  mMemberView = make<GuildMemberView>();
  addChild(mMemberView);
}

void GuildMember::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  node(kImpeachPanel).setPosition(kImpeachParking);
  // This node lies inside the impeachment panel and moves with it, so it needs an offset of its
  // own to stay out of sight when the panel comes to the middle.
  node(kImpeachPanel, kImpeachAbout).setPosition(kAboutParking);
  park(node(kIntroduction));
  initMember();
  // Shows what the manager holds at this moment; addGuildMembers corrects it once the requested
  // list has come.
  setMemberNowNum();
  setGuildPermissions();
  showGuildMemberRank();
}

void GuildMember::initMember() {
  mMemberView->setPosition({});
  members().reqGuildMemberList();
}

void GuildMember::onMenuItemImpeachAboutClicked() { node(kImpeachPanel, kImpeachAbout).setPosition({}); }

void GuildMember::onMenuItemImpeachAboutClosedClicked() {
  node(kImpeachPanel, kImpeachAbout).setPosition(kAboutParking);
}

// The positions list is rebuilt with each member list, which also brings its transfer caption in
// line with the hall's current state.
void GuildMember::addGuildMembers() {
  mMemberView->addDatas();
  setMemberNowNum();
  initPositionListNode();
}

void GuildMember::deleteAllData() {
  mMemberView->deleteAllData();
  setMemberNowNum();
}

void GuildMember::deleteSingleData(int index) {
  mMemberView->deleteSingleData(index);
  setMemberNowNum();
}

void GuildMember::setMemberNowNum() {
  // Members held against the guild's limit, for example "37/50". Needs the hall manager to exist.
  label(kCounts, kMemberCount)
      .setString(Utils::makeStr("%d/%d", members().getMemberSize(), GuildRoomMgr::mCurrent->mMaxMember));
}

// The master alone gets the positions button, while master and vice master both get kicking and
// applications. A vice master thus has master false and manager true. Items are touched only when
// their state differs from the one wanted.
void GuildMember::setGuildPermissions() {
  const bool master = ownPosition() == kGuildMaster;
  const bool manager = master || ownPosition() == kGuildViceMaster;
  MenuItem& positions = menuItem(kOperations, kOperationMenu, kPositions);
  if (master != positions.isEnabled() || master != positions.isVisible()) {
    showItem(positions, master);
    node(kOperations, kPositionsFrame).setVisible(master);
  }
  MenuItem& kick = menuItem(kOperations, kOperationMenu, kKick);
  // Only the kick item is compared; applications and both frames follow it. Changing one of them
  // elsewhere would leave them out of step, as this test would not notice.
  if (manager != kick.isEnabled() || manager != kick.isVisible()) {
    showItem(kick, manager);
    node(kOperations, kKickFrame).setVisible(manager);
    showItem(menuItem(kOperations, kOperationMenu, kApplications), manager);
    node(kOperations, kApplicationsFrame).setVisible(manager);
  }
}

void GuildMember::showGuildMemberRank() {
  const int rank = World::mMainRole ? World::mMainRole->getGuildMemberRank() : 0;
  label(kCounts, kRank).setString(localText(kTextRank, rank));
}

void GuildMember::setTransferCaption(const std::string& text) {
  // The positions list does not exist until the first member list has come, so a caption arriving
  // earlier is passed over; initPositionListNode then picks its own.
  if (auto* caption = find<Label>(kPositionList, kTransferCaption)) caption->setString(text);
}

// The positions list

void GuildMember::initPositionListNode() {
  // Read from the old list before it is removed, so that a refresh of the members does not close a
  // list the player has open. The first one starts hidden.
  bool visible = false;
  if (Node* old = find(kPositionList)) {
    visible = old->isVisible();
    old->removeFromParent();
  }
  Node& list = addNode(*this, {World::getWidth() / 2, World::getHeight() * 0.884f}, kPositionList);
  list.setVisible(visible);
  list.setDepth(kSelectionDepth);
  addSlice(list, "DialogTalkBG.png", {160, 265}, {-180, -419.5f});
  // A stretched transparent item without a handler, added ahead of the buttons. It takes touches
  // that land on the list but beside a button, which would otherwise reach the rows behind.
  auto* catcher = make<MenuItem>("Transparent.png");
  catcher->setScale(2.43f, 2.74f);
  auto* catcherMenu = make<Menu>(catcher);
  catcherMenu->setPosition({-181, -388});
  list.addChild(catcherMenu);
  for (const float y : {-325.5f, -393.5f, -460.5f}) addSlice(list, "CommonToolTip_BG.png", {140, 50}, {-181, y});
  const bool pending = GuildRoomMgr::mCurrent->mTransferTime > 0;
  outline(addLabel(list, localText(pending ? kTextTransferPending : kTextTransfer), 24, {-183, -324}))
      .setTag(kTransferCaption);
  outline(addLabel(list, localText(kTextViceMaster), 24, {-183, -391}));
  outline(addLabel(list, localText(kTextMember), 24, {-183, -458}));

  // Buttons here are invisible areas stretched over the frames and labels drawn above, so moving a
  // frame means moving its button's place as well.
  auto item = [](MenuHandler handler, Point place, int tag) {
    auto* button = make<MenuItem>("Transparent.png", "TransBtn_Clicked.png");
    button->setHandler(std::move(handler));
    button->setScale(2.15f, 0.7f);
    button->setPosition(place);
    button->setTag(tag);
    return button;
  };
  auto* menu = make<Menu>(item({this, &GuildMember::onMenuItemTransforClick}, {-180.2f, -324.2f}, kTransferItem),
                          item({this, &GuildMember::onMenuItemViceMasterClicked}, {-180.2f, -391.4f}, kNoTag),
                          item({this, &GuildMember::onMenuItemGuildMemberClicked}, {-180.2f, -459.4f}, kNoTag));
  menu->setTag(kPositionMenu);
  menu->setPosition({});
  list.addChild(menu);
  // Above the list's depth of 164, so the operation buttons, including the one that toggles this
  // list, stay on top of it.
  node(kOperations).setDepth(500);
}

void GuildMember::showPositionListNode() {
  // Does nothing until a first member list has built the node.
  if (Node* list = find(kPositionList)) list->setVisible(!list->isVisible());
}

// The tests run from missing selection to unchanged position, and each stops the request. A player
// who is not the master gets no tip, only a return. The position compared is the one copied when
// the row was selected.
void GuildMember::reqAppointPosition(int position) {
  if (mMemberView->selectedRoleId() == 0) return failTip(kTextNoAppointSelected);
  if (ownPosition() != kGuildMaster) return;
  if (mMemberView->selectedRoleId() == ownId()) return failTip(kTextNoAppointSelf);
  if (mMemberView->selectedPosition() == position) return failTip(kTextAppointSame);
  req_guild_appoint_position request;
  request.roleId = mMemberView->selectedRoleId();
  request.position = position;
  Tcp::send(request);
}

// The buttons

void GuildMember::onMenuItemKickOutClick() {
  showImpeachTips(false);
  if (mMemberView->selectedRoleId() == 0) return failTip(kTextNoKickSelected);
  // Nothing is sent yet; the request follows in onMenuItemKickOutOK once the player agrees.
  uiMgr().showCommonDialog("", localText(kTextKickQuestion), {this, &GuildMember::onMenuItemKickOutOK},
                           {this, &GuildMember::onMenuItemKickOutCancel}, localText(kTextOk), localText(kTextCancel));
}

void GuildMember::onMenuItemKickOutOK() {
  uiMgr().closeCommonDialog();
  // Read again rather than carried over from the question: while the dialog was open, a redraw of
  // the rows may have reset the selection to 0.
  const int selected = mMemberView->selectedRoleId();
  if (selected == 0) {
    Log::error("踢人出错！");
    return;
  }
  const int position = ownPosition();
  // A vice master may kick neither another vice master nor the master, and nobody with either rank
  // may kick themselves. A master who selects a vice master passes all three tests and the request
  // goes out.
  if (position == kGuildViceMaster || position == kGuildMaster) {
    if (selected == ownId()) return failTip(kTextNoKickSelf);
    if (position == kGuildViceMaster && mMemberView->selectedPosition() == kGuildViceMaster) {
      return failTip(kTextNoKickVice);
    }
    if (position == kGuildViceMaster && mMemberView->selectedPosition() == kGuildMaster) {
      return failTip(kTextNoKickMaster);
    }
  }
  req_guild_kick request;
  request.roleId = selected;
  Tcp::send(request);
}

void GuildMember::onMenuItemKickOutCancel() { uiMgr().closeCommonDialog(); }

void GuildMember::onMenuItemViceMasterClicked() { reqAppointPosition(kGuildViceMaster); }

void GuildMember::onMenuItemGuildMemberClicked() { reqAppointPosition(kGuildMember); }

void GuildMember::onMenuItemTransCancle() { uiMgr().closeCommonDialog(); }

void GuildMember::onMenuItemHandleClick() {
  showGuildApply();
  showImpeachTips(false);
}

void GuildMember::onMenuItemAddFriendClick() {
  showImpeachTips(false);
  if (mMemberView->selectedRoleId() == 0) return failTip(kTextNoFriendSelected);
  // Uses the online state from the moment of selection, so a member who has come online since must
  // be selected again after the rows are redrawn.
  if (!mMemberView->selectedIsOnline()) return failTip(kTextOfflineFriend);
  if (World::mMainRole && World::mMainRole->mFriendsMgr) {
    World::mMainRole->mFriendsMgr->reqAddFriend(mMemberView->selectedRoleId());
  }
}

void GuildMember::onMenuItemGobackClick() {
  close();
  showGuildUI();
}

void GuildMember::onMenuItemTransforClick() {
  showImpeachTips(false);
  GuildRoomMgr& hall = *GuildRoomMgr::mCurrent;
  // While this countdown runs no new transfer can be started. If mTransferTime is above 0 as well,
  // the press calls the pending transfer off; otherwise it does nothing.
  if (hall.mData.transferSecondsLeft > 0) {
    if (hall.mTransferTime > 0) Tcp::send(req_cancle_transfer_master());
    return;
  }
  if (mMemberView->selectedRoleId() == 0) return failTip(kTextNoTransferSelected);
  uiMgr().showCommonDialog("", localText(kTextTransferQuestion), {this, &GuildMember::onMenuItemTransOK},
                           {this, &GuildMember::onMenuItemTransCancle}, localText(kTextOk), localText(kTextCancel));
}

void GuildMember::onMenuItemTransOK() {
  uiMgr().closeCommonDialog();
  // Own selection is refused only here, after the question, unlike in reqAppointPosition where it
  // is tested at once.
  if (mMemberView->selectedRoleId() == ownId()) return failTip(kTextNoTransferSelf);
  req_transfer_guild_master request;
  request.roleId = mMemberView->selectedRoleId();
  Tcp::send(request);
}

void GuildMember::onMenuItemIntroduceClicked() {
  Node& panel = node(kIntroduction);
  // The panel exists all the time and is shown by moving it to the middle; its close button parks
  // it again.
  panel.setPosition({World::getWidth() / 2, World::getHeight() / 2});
  panel.setDepth(300);
}

// Impeachment

void GuildMember::showImpeachTips(bool shown) {
  Node& panel = node(kImpeachPanel);
  panel.setPosition(shown ? Point{World::getWidth() / 2, World::getHeight() / 2} : kImpeachParking);
  panel.setDepth(300);
}

// Waiting disables the impeach button, while ready and under way enable it, each with its own
// colour. The price is shown in all three states.
void GuildMember::showImpeachInfo(GuildImpeachInfoError state) {
  Label& info = label(kImpeachPanel, kImpeachInfo);
  MenuItem& impeach = menuItem(kImpeachPanel, kImpeachMenu, kImpeach);
  switch (state) {
    case kImpeachWaiting:
      // The configured time is in minutes and shown in whole days: 4320 gives 3, and 2000 gives 1,
      // as the division drops the rest.
      info.setString(localText(kTextImpeachWait, GuildCfgMgr::getImpeachTime() / kMinutesPerDay));
      impeach.setEnabled(false);
      break;
    case kImpeachReady:
      info.setString(localText(kTextImpeachReady));
      info.setColor(kImpeachReadyColor);
      impeach.setEnabled(true);
      break;
    case kImpeachUnderWay:
      info.setString(localText(kTextImpeachUnder, mImpeachName, mImpeachCount));
      info.setColor(kImpeachUnderColor);
      impeach.setEnabled(true);
      break;
  }
  node(kImpeachPanel, kPriceNode).setVisible(true);
  showImpeachPrice();
}

void GuildMember::showImpeachPrice() {
  label(kImpeachPanel, kPriceNode, kPrice).setString(Utils::makeStr("%d", GuildCfgMgr::getImpeachCost()));
}

void GuildMember::onMenuItemImpeachCancelClicked() {
  showImpeachTips(false);
  // The counterpart to the event handler that opened the panel; without it the rows would stay
  // deaf to touches.
  setTableTouchable(true);
}

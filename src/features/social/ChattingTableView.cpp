/*
 * Shows the lines of a chat channel, and the list of private partners, as scrolling tables that
 * read their content from the shared ChatDataMgr. The channel's table keeps the measured sizes of
 * its rows in mCellSizes, in the order of the store's list, so a change in the store has to be
 * followed by the matching call here, such as addchatData() for a new line or removeRow() for a
 * deleted one. Choosing a partner hands the role to the chat screen, marks the messages as read
 * and closes the partner list.
 */
#include "features/social/ChattingTableView.h"

#include "config/role/RoleTpltCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatTableViewCell.h"
#include "features/social/ChatingUI.h"
#include "hooks/ElectionEvents.h"
#include "hooks/Events.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum PartnerTag { kLevel = 1000, kName = 1001, kHead = 1002, kUnread = 1003 };

constexpr float kFontSize = 22;
constexpr float kTextWrap = 500;
// Together with kVoiceBar this makes 500, the same as kTextWrap, so voice and text rows share one
// greatest width.
constexpr float kVoiceWrap = 380;
/// Above a bubble: the time, the gap and the name.
constexpr float kRowMargin = 90;
constexpr float kVoiceBar = 120;
constexpr Size kPartnerViewSize{150, 460};
constexpr Size kPartnerFrameSize{140, 475};

ChatDataMgr& store() { return *ChatDataMgr::mCurrent; }

Size measure(const std::string& text, float wrap) {
  float height = 0;
  float width = 0;
  UIMgr::createSomeColorWrapLabel(text, kFontSize, wrap, color::kWhite, &height, &width);
  return {width, height};
}

// Text is measured as getPureString() returns it and voice as it stands, then kRowMargin is added:
// a text 52 high gives a row of 142. Other types get the margin alone and no width.
Size rowSizeOfLine(const chatingContent& line) {
  if (line.contentType == kChatText) {
    const Size text = measure(UIMgr::getPureString(line.content), kTextWrap);
    return {text.width, text.height + kRowMargin};
  }
  if (line.contentType == kChatVoice) {
    const Size text = measure(line.content, kVoiceWrap);
    return {text.width, text.height + kRowMargin};
  }
  return {0, kRowMargin};
}

}  // namespace

// The channel's table

void ChattingTableView::Init() {
  mTableView = make<TableView>(this, kViewSize);
  mTableView->setDelegate(this);
  // Before the HUD's buttons, which a narrow window puts beneath it; the bubbles on it are still asked first.
  mTableView->setTouchPriority(kModalPriority);
  mTableView->setAnchorPoint({0, 0});
  mTableView->setPosition(World::getWidth() / 2 - 320, World::getHeight() / 2 - 168);
  addChild(mTableView);
  mTableView->reloadData();
}

Size ChattingTableView::rowSizeOf(int index) {
  const chatingContent* line = store().getChatContentByType(mChannel, index, mRoleId);
  return line ? rowSizeOfLine(*line) : Size(0, kRowMargin);
}

void ChattingTableView::initLabelsHightData() {
  mCellSizes.clear();
  for (int index = 0; index < store().getChatDataSizeByType(mChannel, mRoleId); ++index) {
    mCellSizes.push_back(rowSizeOf(index));
  }
}

void ChattingTableView::sumHeights() {
  float total = 0;
  // The running total is cut to a whole number at each step: two rows of 10.6 give 10, then 20,
  // although their sum is 21.2.
  for (const Size& size : mCellSizes) total = static_cast<float>(static_cast<int>(total + size.height));
  mTotalHeight = static_cast<int>(total);
}

// The private table serves whichever partner is open, so its sizes are measured anew, while the
// other channels keep theirs. mRoleId is set first because the reload reads the store through it.
// A partner without lines leaves neither a table nor sizes behind.
void ChattingTableView::setTableViewShow(int roleId) {
  mRoleId = roleId;
  if (store().getChatDataSizeByType(mChannel, roleId) > 0) {
    if (mChannel == kChannelPrivate) initLabelsHightData();
    if (mTableView) {
      mTableView->reloadData();
    } else {
      Init();
    }
    sumHeights();
    if (kViewSize.height <= static_cast<float>(mTotalHeight)) mTableView->setContentOffset({0, 0});
  } else if (mChannel == kChannelPrivate) {
    deleteChatData();
    mCellSizes.clear();
  }
}

// The store has to hold the new line already, as its last entry is the one measured. A private
// line of a partner who is not open is left out, since mCellSizes follows the open one.
void ChattingTableView::addchatData(int roleId) {
  const int count = store().getChatDataSizeByType(mChannel, mRoleId);
  if (count == 0 || (mChannel == kChannelPrivate && roleId != mRoleId)) return;
  mCellSizes.push_back(rowSizeOf(count - 1));
  if (mTableView) {
    setTableShow();
  } else {
    Init();
  }
}

void ChattingTableView::setTableShow() {
  if (!mTableView) return;
  const float lastHeight = mCellSizes.empty() ? 0 : mCellSizes.back().height;
  // Read before the reload, to know where the player was: 0 or more is the bottom. For someone
  // reading older lines the offset goes down by the height of the line just added, which keeps the
  // place: -200 with a new row of 142 becomes -342.
  const Point offset = mTableView->getContentOffset();
  mIsAtBottom = offset.y >= 0;
  mTableView->reloadData();
  sumHeights();
  if (kViewSize.height > static_cast<float>(mTotalHeight)) return;
  if (mIsAtBottom) return mTableView->setContentOffset({0, 0});
  mTableView->setContentOffset({offset.x, offset.y - lastHeight});
}

// Drops the sizes of the oldest mDeleteCount lines, to match a store that has dropped them from
// its front: 120 sizes and a count of 50 leave 70. With fewer sizes than the count nothing
// changes.
void ChattingTableView::clearHightData() {
  if (std::ssize(mCellSizes) < ChatDataMgr::mDeleteCount) return;
  mCellSizes.erase(mCellSizes.begin(), mCellSizes.begin() + ChatDataMgr::mDeleteCount);
  if (!mTableView) return;
  mTableView->reloadData();
  mTableView->setContentOffset({0, 0});
}

void ChattingTableView::clearHightDataByNum(int roleId) {
  if (roleId != mRoleId || mCellSizes.empty()) return;
  mCellSizes.erase(mCellSizes.begin());
  if (!mTableView) return;
  mTableView->reloadData();
  mTableView->setContentOffset({0, 0});
}

void ChattingTableView::clearHightLastData() {
  if (!mCellSizes.empty()) mCellSizes.pop_back();
}

void ChattingTableView::removeRow(int index) {
  if (index >= 0 && index < std::ssize(mCellSizes)) mCellSizes.erase(mCellSizes.begin() + index);
  setTableShow();
}

void ChattingTableView::deleteChatData() {
  // mTableView becomes null before the table leaves its parent, which may destroy it; the next
  // line to arrive builds a new one through Init().
  if (mTableView) std::exchange(mTableView, nullptr)->removeFromParent();
  clearHightLastData();
}

void ChattingTableView::changeTableCellHeight(int index, int width, int height) {
  if (index < 0 || index >= std::ssize(mCellSizes)) return;
  mCellSizes[index] = Size(static_cast<float>(width), static_cast<float>(height));
  setTableShow();
}

void ChattingTableView::setTableTouchIsEnable(bool on) {
  if (mTableView) mTableView->setTouchEnabled(on);
}

int ChattingTableView::numberOfCellsInTableView(TableView*) { return store().getChatDataSizeByType(mChannel, mRoleId); }

Size ChattingTableView::cellSizeForTable(TableView*) { return {kViewSize.width, kViewSize.height / 5}; }

Size ChattingTableView::tableCellSizeForIndex(TableView*, int index) {
  // The sizes follow the list; should they ever fall behind, a row is measured on the spot.
  while (std::ssize(mCellSizes) <= index) mCellSizes.push_back(rowSizeOf(static_cast<int>(mCellSizes.size())));
  // The row spans the view; the width kept in mCellSizes is the bubble's, which tableCellAtIndex()
  // hands to the cell.
  return {kViewSize.width, mCellSizes[index].height};
}

TableViewCell* ChattingTableView::tableCellAtIndex(TableView* table, int index) {
  chatingContent* line = store().getChatContentByType(mChannel, index, mRoleId);
  if (!line) return nullptr;
  // Called for its effect: it fills mCellSizes up to this index, so the accesses below stay in
  // range.
  tableCellSizeForIndex(table, index);
  if (line->contentType == kChatVoice) {
    // A voice line without text is measured as one space. The width is worked out anew rather than
    // added to, so drawing the row again does not widen it: a text 200 wide gives 320.
    const std::string text = line->content.empty() ? " " : line->content;
    mCellSizes[index].width = measure(text, kVoiceWrap).width + kVoiceBar;
  }
  const Size row = mCellSizes[index];
  if (auto* cell = dynamic_cast<ChatTableViewCell*>(table->dequeueCell())) {
    cell->createChatContentView(line, kViewSize, row.height, row.width);
    return cell;
  }
  auto* cell = make<ChatTableViewCell>();
  cell->initWithChatContent(line, kViewSize, row.height, row.width);
  return cell;
}

void ChattingTableView::scrollViewDidScroll(ScrollView*) {
  ChatingUI* screen = uiMgr().find<ChatingUI>();
  if (!screen || isParked(*screen) || (getParent() && isParked(*getParent())) || isParked(*this)) return;
  screen->hideTipsPostion();
}

/// A canvassing line of the world channel tells the election, in town and once the election is open to the hero.
void ChattingTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (!cell || mChannel != kChannelWorld || !World::mainRoleIsInTown() || !World::mMainRole) return;
  if (World::mMainRole->getLvl() < NewguidanceCfg::getLevelByName("electionUI")) return;
  // The line may have left the store since the row was drawn, so null is tested before the
  // election flag.
  const chatingContent* line = store().getChatContentByType(mChannel, cell->getIndex(), mRoleId);
  if (!line || !line->isElection) return;
  events::publish(CanvassLineTouched{line->serverId, line->targetRoleId, line->isOther == 1});
}

// The partners

PrivateChatTableView::PrivateChatTableView(ChatingUI& screen)
    : mScreen(screen), mTablePos(World::getWidth() / 2 - 344, World::getHeight() / 2 - 178) {
  auto* frame = make<NineSlice>("GuildLableBG.png", kPartnerFrameSize);
  frame->setPosition(World::getWidth() / 2 - 280, World::getHeight() / 2 + 50);
  addChild(frame);
}

void PrivateChatTableView::createTableView() {
  if (store().getPrivateListSize() == 0) return;
  mPartnerTable = make<TableView>(this, kPartnerViewSize);
  // Before the chat's tables, which lie under it.
  mPartnerTable->setTouchPriority(-129);
  mPartnerTable->setSwallowsTouches(true);
  mPartnerTable->setAnchorPoint({0, 0});
  mPartnerTable->setDelegate(this);
  addChild(mPartnerTable);
  mPartnerTable->reloadData();
  mPartnerTable->setPosition(mTablePos);
}

void PrivateChatTableView::setPrivateChatTableViewIsShow(bool show) {
  constexpr Point kAway{6000, 6000};
  // The list opens for two partners or more, as with one there is nothing to choose; this also
  // means that createTableView() has made a table before it is used below. Otherwise the view is
  // moved away instead of being removed, and the chat takes touches again.
  if (show && store().getPrivateListSize() > 1) {
    setPosition(0, 0);
    if (!mPartnerTable) createTableView();
    mPartnerTable->reloadData();
    mPartnerTable->setPosition(mTablePos);
    mScreen.setPrivateTableTouchIsEnable(false);
    return;
  }
  setPosition(kAway);
  if (mPartnerTable) mPartnerTable->setPosition(kAway);
  mScreen.setPrivateTableTouchIsEnable(true);
}

// The position itself records whether the list is shown: x is 0 when open and 6000 when away.
bool PrivateChatTableView::getPrivPrivateChatTableViewIsShow() const {
  constexpr float kNearly = 0.000001f;
  return getPositionX() > -kNearly && getPositionX() < kNearly;
}

int PrivateChatTableView::numberOfCellsInTableView(TableView*) { return store().getPrivateListSize(); }

Size PrivateChatTableView::cellSizeForTable(TableView*) {
  return {kPartnerViewSize.width, kPartnerViewSize.height / 5};
}

TableViewCell* PrivateChatTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  // The parts are built once and stay when the cell is reused for another partner. Those that
  // change carry a tag, by which fillCell() finds them.
  if (!cell) {
    cell = make<TableViewCell>();
    addSprite(*cell, "MainUI_Player_Frame.png", {75, 68}).setScale(0.8f);
    cell->setScale(0.8f);
    addSprite(*cell, "MainUI_PlayerFrame_Level.png", {115, 45});
    addLabel(*cell, "", 20, {75, 2}, color::kWhite, {0.5f, 0}).setTag(kName);
    Sprite& head = addSprite(*cell, "MainUI_Player_Frame.png", {75, 65});
    head.setScale(0.8f);
    head.setTag(kHead);
    addLabel(*cell, "", 18, {115, 45}).setTag(kLevel);
    Sprite& unread = addSprite(*cell, "Activity_news.png", {120, 85});
    unread.setScale(0.6f);
    unread.setTag(kUnread);
  }
  fillCell(*cell, index);
  return cell;
}

void PrivateChatTableView::fillCell(TableViewCell& cell, int index) const {
  const ShowPrivateChatInfor* partner = store().getChatInforByTableIndex(index);
  if (!partner) return;
  under(cell).label(kLevel).setString(std::to_string(partner->level));
  under(cell).label(kName).setString(partner->roleName);
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(partner->headId))
    under(cell).sprite(kHead).setImage(tplt->headimage);
  under(cell).node(kUnread).setVisible(partner->isNew);
}

void PrivateChatTableView::tableCellTouched(TableView* table, TableViewCell* cell) {
  if (!getPrivPrivateChatTableViewIsShow()) return;
  const ShowPrivateChatInfor* partner = store().getChatInforByTableIndex(cell->getIndex());
  if (!partner) return;
  const int roleId = partner->roleId;
  mScreen.setPrivateTableViewShow(roleId, partner->roleName);
  mScreen.setPrivateNameIsShow();
  // Marked as read before the row is refreshed and the icon is set, so that the row loses its mark
  // and the icon answers for the messages still unread.
  store().setPrivateMessgaeIsOld(roleId);
  table->updateCellAtIndex(cell->getIndex());
  setPrivateChatTableViewIsShow(false);
  mScreen.setPrivateIconIsShow(store().isNewPrivateMessage());
}

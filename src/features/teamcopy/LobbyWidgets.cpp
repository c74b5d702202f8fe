/*
 * Draws the long lists and the chat of a team-copy lobby while keeping few nodes alive. Card pages
 * are built and dropped from the scroll offset, so a move of the container, a new count or a
 * lifted finger ends in the same pass over the held cards. The invitation strip recycles table
 * cells: a cell's parts are made once and refilled by tag from the team-room manager's rows, while
 * picks are kept by role id. The chat adds up its lines' heights, sizes its content from the sum
 * and then places the lines down from the top. In the strip and the chat, the scroll callback
 * saves the offset that a later reload or resize puts back.
 */
#include "features/teamcopy/LobbyWidgets.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleTpltCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "features/social/Social.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/TeamRoomTexts.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Tags of the parts of an invitation card that fillCell looks up again. Parts that look the same
// on each card, such as the level's frame, carry none.
enum CardTag {
  kHead = 1000,
  kName = 2000,
  kLevel = 3000,
  kIntimacy = 4000,
  kBattleForce = 5000,
  kSelection = 6000,
  kTick = 7000,
  kOffline = 8000,
};

// Half of InviteList::kCellSize (150 by 220), so the parts are placed from the middle of the cell.
// The 140 by 200 card leaves a margin of 5 at the sides and 10 above and below.
constexpr Point kCentre{75, 110};
constexpr Color kIntimacyGreen{0, 255, 0};
constexpr Size kCardSize{140, 200};
constexpr int kOnline = 1;
constexpr int kRobot = 1;

// Dereferences without a check, so a manager must exist by the time a caller gets here.
SyncTeamCopyMgr& rooms() { return *SyncTeamCopyMgr::mCurrent; }

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A template without a config gives the transparent picture, which also wipes the head that a
// recycled cell showed before.
std::string headOf(int templateId) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(templateId);
  return tplt ? tplt->headimage : "Transparent.png";
}

/// What a card shows of its player.
struct Card {
  // The defaults stand for a row that was not found: no name, level 0 and offline, so the card is
  // drawn covered.
  int roleId = 0;
  std::string name;
  int level = 0;
  int templateId = 0;
  bool online = false;
  int intimacy = 0;
  int battleForce = 0;
};

}  // namespace

// The cards

void CardPages::adjustScrollView(ScrollView* view, int pageCount, int* pageOut) {
  PageSnap::adjustScrollView(view, pageCount, pageOut);
}

// The layer moves first, then the held cards are brought in line with the new offset. This runs on
// each step of a scroll, so holdCardsInView has to be cheap when nothing changes.
void CardPages::setPosition(Point position) {
  Layer::setPosition(position);
  holdCardsInView();
}

// Starts over: the old cards go even where an index stays in range, since the subject behind it
// may have changed. The touched index is dropped too, or it would hold a card of the new list for
// a finger that lies on none.
void CardPages::showCards(int count) {
  for (const auto& [index, card] : mCards) removeChild(card);
  mCards.clear();
  mTouchedIndex = -1;
  mCardCount = std::max(count, 0);
  if (!mScrollView) return;
  const Size view = mScrollView->getViewSize();
  // Rounds up to whole pages: 7 cards give (7 + 2) / 3 = 3 pages, and 0 cards give 0.
  const int pages = (mCardCount + kCardsPerPage - 1) / kCardsPerPage;
  mScrollView->setContainerSize({static_cast<float>(pages) * view.width, view.height});
  mScrollView->setRestOffset(mScrollView->getContentOffset());
  holdCardsInView();
}

void CardPages::holdCardsInView() {
  // setPosition can run while this layer is not yet, or no longer, the container of the view; the
  // offset would then say nothing about these cards.
  if (!mScrollView || mScrollView->getContainer() != this) return;
  const int pages = (mCardCount + kCardsPerPage - 1) / kCardsPerPage;
  // The pages beyond those in view on either side, so that the page that a drag brings in is ready.
  constexpr int kSparePages = 1;
  // Both ends are included. With 10 cards and pages 1 to 3, `first` is 3 and `end` is min(12, 10)
  // = 10, so the last page holds the one card left.
  const auto [firstPage, lastPage] = PageSnap::pagesNear(*mScrollView, pages, kSparePages);
  const int first = firstPage * kCardsPerPage;
  const int end = std::min((lastPage + 1) * kCardsPerPage, mCardCount);
  // Drops what lies out of range, except the card under the finger: its button still has to report
  // the lift, and removing it would cut the touch short.
  for (auto it = mCards.begin(); it != mCards.end();) {
    if ((it->first >= first && it->first < end) || it->first == mTouchedIndex) {
      ++it;
    } else {
      removeChild(it->second);
      it = mCards.erase(it);
    }
  }
  // Builds only what is missing, so a card that stayed in range keeps its node. addCard has
  // already attached the node; the map adds a handle to it.
  for (int index = first; index < end; ++index) {
    if (!mCards.contains(index)) mCards.emplace(index, &addCard(index));
  }
}

// Relies on the button being a direct child of the card, as addCardButton makes it. A null button,
// or a card no longer held, gives -1.
int CardPages::indexOfCard(const Node* button) const {
  const Node* card = button ? button->getParent() : nullptr;
  for (const auto& [index, held] : mCards) {
    if (held.get() == card) return index;
  }
  return -1;
}

// The button is a transparent picture stretched over the card. Its four events feed the touch
// state below, and choose receives the button itself, so the tag can tell the subject.
void CardPages::addCardButton(Node& card, int tag, Point position) {
  CItemButton* tap = CItemButton::create("Transparent.png", "0", "Helvetica-Bold", 20, color::kWhite);
  tap->setPosition(position);
  tap->setScale(3.93f, 6.0f);
  tap->setTag(tag);
  tap->addHandler(ControlEvent::TouchDown, {this, &CardPages::onEventTouchInside}, "onEventTouchInside");
  tap->addHandler(ControlEvent::DragInside, {this, &CardPages::onEventDragInside}, "onEventDragInside");
  tap->addHandler(ControlEvent::TouchUpInside, {this, &CardPages::onEventTouchUpInside}, "onEventTouchUpInside");
  tap->addHandler(ControlEvent::TouchUpOutside, {this, &CardPages::onEventTouchUpOutside}, "onEventTouchUpOutside");
  card.addChild(tap);
}

// PageSnap counts pages from 0 and the owner from 1, so page index 0 is reported as page 1.
void CardPages::snap() {
  int page = 0;
  adjustScrollView(mScrollView, ownerPageCount(), &page);
  setOwnerPage(page + 1);
}

// Remembers the card before any scrolling can push it out of range. Each touch down must be
// matched by one of the two lift handlers, or the count stays raised.
void CardPages::onEventTouchInside(Node* sender) {
  mDragging = false;
  ++mTouchCount;
  mTouchedIndex = indexOfCard(sender);
}

void CardPages::onEventDragInside(Node*) { mDragging = true; }

// A finger lifted off the button chooses nothing. The index is cleared after the snap and the
// cards are then gone through again, which lets go of a held card that has scrolled away.
void CardPages::onEventTouchUpOutside(Node*) {
  mDragging = false;
  --mTouchCount;
  snap();
  mTouchedIndex = -1;
  holdCardsInView();
}

// The count is lowered only after the test, so a lone finger reads as 1. The card is released last
// as well, because choose still works with the button on it.
void CardPages::onEventTouchUpInside(Node* sender) {
  snap();
  // A swipe, or a second finger, chooses nothing.
  if (!mDragging && mTouchCount < 2 && sender) choose(sender);
  mDragging = false;
  --mTouchCount;
  mTouchedIndex = -1;
  holdCardsInView();
}

// The content's height is read before the reload on purpose. With a view 300 high, content of 500
// and a saved y of -350, the bounds are -200 to 0 and the table comes to rest at -200.
void reloadKeepingPlace(TableView& table, Point saved, bool keepTop) {
  const float viewHeight = table.getViewSize().height;
  const float contentHeight = table.getContainerSize().height;
  table.reloadData();
  // Content that fits the view has no place to keep. Leaving here also makes sure that the lower
  // bound of the clamp below is under 0, as std::clamp requires.
  if (keepTop || contentHeight <= viewHeight) return;
  table.setContentOffset({saved.x, std::clamp(saved.y, viewHeight - contentHeight, 0.0f)});
}

// The invitation list

InviteList* InviteList::create() { return make<InviteList>(); }

bool InviteList::init() {
  mTable = make<TableView>(this, Size(kCellSize.width * kCardsInView, kCellSize.height));
  mTable->setDirection(ScrollDirection::Horizontal);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setDelegate(this);
  mTable->setAnchorPoint({0, 0});
  // The strip is 4 * 150 = 600 wide, so 300 left of the middle centres it across the screen. With
  // the anchor at its lower left corner it reaches from 125 below the middle to 95 above it.
  mTable->setPosition({World::getWidth() / 2 - 300, World::getHeight() / 2 - 125});
  mTable->setTouchPriority(kModalPriority - 2);  // above the invitation panel's menus
  addChild(mTable);
  return true;
}

// Without a manager or a chosen tab there are no cells, which keeps the row lookups of the other
// callbacks from being reached.
int InviteList::numberOfCellsInTableView(TableView*) {
  if (!SyncTeamCopyMgr::mCurrent) return 0;
  if (mInviteType == kFriends) return rooms().getFriendMemberCount();
  return mInviteType == kGuildMembers ? rooms().getGuildMemberCount() : 0;
}

// Parts are built only for a cell that could not be reused. Later parts lie over earlier ones: the
// selection frame and tick cover the player's data, and the half-clear black of the offline cover
// comes last to darken the whole card.
TableViewCell* InviteList::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "TaskOptionBG.png", kCardSize, kCentre);
    addSprite(*cell, "Transparent.png", kCentre + Point(0, 50)).setTag(kHead);
    outline(addLabel(*cell, "", 22, kCentre)).setTag(kName);
    addSprite(*cell, "MainUI_PlayerFrame_Level.png", kCentre + Point(50, 30));
    outline(addLabel(*cell, "", 22, kCentre + Point(50, 30))).setTag(kLevel);
    outline(addLabel(*cell, "", 20, kCentre + Point(0, -40), kIntimacyGreen)).setTag(kIntimacy);
    const Point forceLine = kCentre + Point(0, -75);
    addSlice(*cell, "LevelChoose_Fightpoint.png", {132, 40}, forceLine);
    addSlice(*cell, "MainUI_fightpoint.png", {132, 24}, forceLine);  // the gold over the ink, inside the cell
    outline(addLabel(*cell, "", 20, forceLine + Point(18, 0))).setTag(kBattleForce);
    addSlice(*cell, "StarUp_Selected.png", kCardSize, kCentre, kSelection);
    addSprite(*cell, "PetUI_PetSelected.png", kCentre + Point(-40, -60)).setTag(kTick);
    NineSlice& offline = addSlice(*cell, "gray_for_dieing.png", kCardSize, kCentre, kOffline);
    offline.setColor(color::kBlack);
    offline.setOpacity(150);
  }
  fillCell(*cell, index);
  return cell;
}

// Sets every part that differs between players, shown or hidden, because a recycled cell still
// carries the last player's values.
void InviteList::fillCell(TableViewCell& cell, int index) {
  Card card;
  const bool friends = mInviteType == kFriends;
  if (friends) {
    if (const obj_friendRoleinfo* row = rooms().getFriendMemberDataByIndex(index)) {
      card = {row->roleId,   row->name,       row->level, row->templateId, row->online == kOnline,
              row->intimacy, row->battleForce};
    }
  } else if (const GuildMemberData* row = rooms().getGuildMemberDataByIndex(index)) {
    // Guild rows tell presence by an offline time of 0 and have no intimacy, so 0 is passed for
    // it.
    card = {row->roleId, row->name, row->level, row->templateId, row->offlineTime == 0, 0, row->battleForce};
  }
  if (auto* head = cell.getChildByTag<Sprite>(kHead)) head->setImage(headOf(card.templateId));
  if (auto* level = cell.getChildByTag<Label>(kLevel)) level->setString(Utils::makeStr("%d", card.level));
  if (auto* name = cell.getChildByTag<Label>(kName)) {
    name->setString(card.name);
    // A friend's name moves up to leave room for the intimacy line beneath it; a guild member's
    // takes the lower place, at 85 instead of 100.
    name->setPosition(kCentre + Point(0, friends ? -10 : -25));
  }
  if (auto* intimacy = cell.getChildByTag<Label>(kIntimacy)) {
    intimacy->setString(friends ? localText(kTextIntimacy, card.intimacy) : " ");
  }
  if (auto* force = cell.getChildByTag<Label>(kBattleForce)) force->setString(Utils::makeStr("%d", card.battleForce));
  // Picks are matched by role id and not by cell, so the marks stay right when the list is
  // reloaded or its order changes.
  const bool picked = contains(mSelection, card.roleId);
  for (const int tag : {kSelection, kTick}) {
    if (Node* mark = cell.getChildByTag(tag)) mark->setVisible(picked);
  }
  if (Node* cover = cell.getChildByTag(kOffline)) cover->setVisible(!card.online);
  // The tag carries the role id to tableCellTouched, which hands it on as the pick.
  cell.setTag(card.roleId);
}

// Reads the row again by index, as the list may have shrunk since the cell was filled. An offline
// player brings up a tip and leaves the selection as it was.
void InviteList::tableCellTouched(TableView*, TableViewCell* cell) {
  if (!cell) return;
  const int index = cell->getIndex();
  if (mInviteType == kFriends) {
    const obj_friendRoleinfo* row = rooms().getFriendMemberDataByIndex(index);
    if (!row) return;
    if (row->online != kOnline) return failTip(kTextFriendOffline);
  } else if (mInviteType == kGuildMembers) {
    const GuildMemberData* row = rooms().getGuildMemberDataByIndex(index);
    if (!row) return;
    if (row->offlineTime != 0) return failTip(kTextMemberOffline);
  } else {
    return;
  }
  addNewSel(cell->getTag(), index);
}

// New picks go to the end and an unpick closes the gap, so the order of picking is kept. Only the
// touched cell is redrawn.
void InviteList::addNewSel(int roleId, int cellIndex) {
  if (const auto found = std::find(mSelection.begin(), mSelection.end(), roleId); found != mSelection.end()) {
    mSelection.erase(found);
  } else {
    mSelection.push_back(roleId);
  }
  if (mTable) mTable->updateCellAtIndex(cellIndex);
}

// Adds to the picks already made, without doubling one. Friends come from the friends manager's
// own list, where robots and offline players are passed over. Both steps at the end run even when
// nobody was added.
void InviteList::selAll(SceneType type) {
  if (mInviteType == kFriends && World::mMainRole && World::mMainRole->mFriendsMgr) {
    for (const obj_friendRoleinfo& one : World::mMainRole->mFriendsMgr->getFriendsList()) {
      if (one.online == kOnline && one.robot != kRobot && !contains(mSelection, one.roleId))
        mSelection.push_back(one.roleId);
    }
  } else if (mInviteType == kGuildMembers) {
    for (const GuildMemberData& member : rooms().guildMembers()) {
      if (member.offlineTime == 0 && !contains(mSelection, member.roleId)) mSelection.push_back(member.roleId);
    }
  }
  refreshList(false);
  rooms().reqInvitePlayer(type);
}

void InviteList::refreshList(bool keepOffset) {
  if (!mTable) return;
  mTable->reloadData();
  if (keepOffset) return;
  // Each tab has its own saved offset, clamped because the list may be shorter than when it was
  // saved.
  if (mInviteType == kFriends) mTable->setContentOffset(mTable->clampOffset(mFriendsOffset));
  if (mInviteType == kGuildMembers) mTable->setContentOffset(mTable->clampOffset(mGuildOffset));
}

// Files the offset under the current tab, so the invite type must be set before the reload that
// belongs to it.
void InviteList::scrollViewDidScroll(ScrollView* view) {
  if (mInviteType == kFriends) mFriendsOffset = view->getContentOffset();
  if (mInviteType == kGuildMembers) mGuildOffset = view->getContentOffset();
}

// The chat

ChatList::ChatList(Size viewSize, Node* container) : ScrollView(viewSize, container) {
  setBounceable(false);
  setDirection(ScrollDirection::Vertical);
  // The chat is its own delegate, which is how mSavedOffset follows the reader's scrolling.
  setDelegate(this);
}

ChatList* ChatList::create(Size viewSize, Node* container) {
  ChatList* chat = make<ChatList>(viewSize, container);
  chat->updateContentSize();
  chat->updatePositions();
  return chat;
}

void ChatList::scrollViewDidScroll(ScrollView* view) { mSavedOffset = view->getContentOffset(); }

// The line needs its final height by now: it is added to the total here and taken off again in
// removeAtTop. A null line, or one already in the chat, is ignored.
void ChatList::insertAtBottom(SyncTeamCopyChatData* line) {
  if (!line || line->getParent() == getContainer()) return;
  getContainer()->addChild(line);
  mLines.emplace_back(line);
  mTotalHeight += line->getHeight();
  updateContentSize();
  updatePositions();
}

void ChatList::removeAtTop() {
  if (mLines.empty()) return;
  // A handle of its own keeps the line alive after the vector lets go, since its height is still
  // read below.
  const Handle<SyncTeamCopyChatData> line = mLines.front();
  if (line->getParent() == getContainer()) line->removeFromParent();
  mLines.erase(mLines.begin());
  mTotalHeight -= line->getHeight();
  updateContentSize();
  updatePositions();
}

void ChatList::removeAll() {
  for (const Handle<SyncTeamCopyChatData>& line : mLines) {
    if (line->getParent() == getContainer()) line->removeFromParent();
  }
  mLines.clear();
  // The offset is forgotten with the lines, so the next chat starts unscrolled.
  mSavedOffset = {};
  mTotalHeight = 0;
  updatePositions();
  updateContentSize();
}

void ChatList::updateContentSize() {
  const Size view = getViewSize();
  const bool tall = !mLines.empty() && mTotalHeight >= view.height;
  setContainerSize(tall ? Size(view.width, mTotalHeight) : view);
  // Keeps the offset between view height less content height, and 0. In a view of 90 with lines of
  // 150 in total, a saved y of -100 becomes -60 and one of -20 stays. Content shorter than the
  // view is stretched to it, which leaves only 0.
  const float y = std::max(std::min(mSavedOffset.y, 0.0f), view.height - getContainerSize().height);
  setContentOffset({mSavedOffset.x, y});
}

// One line too many goes to removeAtTop, which calls back here with a shorter list, so the placing
// below runs with at most kMaxLines. A line's position is its foot: in content 150 high, lines of
// 20 and 30 lie at 130 and 100.
void ChatList::updatePositions() {
  if (mLines.size() > kMaxLines) return removeAtTop();
  const float top = getContainerSize().height;
  float sum = 0;
  for (const Handle<SyncTeamCopyChatData>& line : mLines) {
    sum += line->getHeight();
    line->setPosition({0, top - sum});
  }
}

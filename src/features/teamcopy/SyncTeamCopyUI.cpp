/*
 * Runs the lobby window of the team copies, from the list of open rooms through the choice of a
 * copy to the room itself. Clicks become requests to SyncTeamCopyMgr; its answers come back as the
 * events bound in hearManager, which switch the panel and fill the widgets. The panels stay in the
 * layout throughout, and showModule moves the wanted one into place and others far off the stage.
 * The copy chosen on a card is kept as the lobby's map id, from which the room's picture and drops
 * are filled once the room is made. RoomList draws its rows straight from the manager's rooms, so
 * a redraw needs no data handed to it.
 */
#include "features/teamcopy/SyncTeamCopyUI.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pve/SyncTeamCopyCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/SceneCfg.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/guild/Guild.h"
#include "features/social/Social.h"
#include "features/teamcopy/LobbyWidgets.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/TeamCopy.h"
#include "features/teamcopy/TeamCopyEvents.h"
#include "features/teamcopy/TeamRoomTexts.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Tags are looked up as a path from parent to child, so a number need only be unique among its
// siblings: 1000 is the room list panel at the top level, but the button group inside the room
// panel.
enum Tag {
  kRoomListPanel = 1000,
  kCountLabel = 1100,
  kNoRooms = 1300,
  kInputPlace = 7000,
  kCopyPanel = 2000,
  kRoomPanel = 3000,
  kRoomButtons = 1000,
  kGuildCount = 3001,
  kBonus = 3002,
  kRoomCount = 3003,
  kMapArea = 3000,
  kMapName = 1000,
  kMapPicture = 2000,
  kDrops = 4000,
  kInvitePanel = 4000,
  kDescPanel = 5010,
  // a room row
  kRowBack = 1000,
  kRowName = 2000,
  kRowLevel = 3000,
  kRowMembers = 4000,
  kRowMenu = 5000,
  // Shares 1000 with kRowBack without a clash, because the join button is looked up inside the
  // row's menu and not in the row.
  kRowJoin = 1000,
};

constexpr int kDepth = 120;
constexpr Point kOffScreen{5000, 5000};
constexpr int kDropSlots = 5;
constexpr Size kCopyViewSize{830, 470};  // tall enough for a whole card of 440, set 15 below the middle
constexpr float kCardWidth = 250;
constexpr float kCardsWidth = 750;
constexpr int kCardsPerPage = CardPages::kCardsPerPage;
constexpr Color kCardBrown{94, 43, 0};
constexpr float kInputWidth = 330;
constexpr int kTeamAdvert = 66385;

SyncTeamCopyMgr& rooms() { return *SyncTeamCopyMgr::mCurrent; }
// Without a main role the level counts as 0, so a room or copy with a minimum level above 0 is
// closed to the player.
int ownLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }
// The panels, the room table, the card view and the chat are placed relative to this height, so
// they shift together. With a world height of 1000 it is 884, and the room table goes to y 884 -
// 445 = 439.
float panelY() { return World::getHeight() * 0.884f; }
Point panelPlace() { return {World::getWidth() / 2, panelY()}; }

// Hiding moves the node away and leaves its visibility alone, so a hidden panel can still have its
// labels updated and is current when it comes back.
void placeOrHide(Node& node, bool shown, Point place) { node.setPosition(shown ? place : kOffScreen); }

}  // namespace

ZORQ_SCREEN(SyncTeamCopyUI, .layout = "SyncTeamCopy.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showSyncTeamCopy() {
  if (uiMgr().find<SyncTeamCopyUI>()) return;
  uiMgr().show<SyncTeamCopyUI>();
}

SyncTeamCopyUI::SyncTeamCopyUI() : RoomLobby(SceneType::SyncTeamCopy, 6002) {
  on("onMenuItemQuickJoinClick", [] { rooms().reqQuickJoin(); });
  // Nothing opens yet: the card panel appears when the manager answers with TeamCopiesArrived.
  // Choosing another copy from inside the room takes the same way.
  on("onMenuItemCreateRoomClick", [] { rooms().reqCopyList(); });
  on("onMenuItemReSelMapClick", [] { rooms().reqCopyList(); });
  on("onMenuItemPageLeftClick", [this] { turnPage(-1); });
  on("onMenuItemPageRightClick", [this] { turnPage(1); });
}

void SyncTeamCopyUI::onEnter() {
  RoomLobby::onEnter();
  mRoomList = RoomList::create();
  addChild(mRoomList);
  mCopyScroll = make<ScrollView>(kCopyViewSize);
  mCopyScroll->setDirection(ScrollDirection::Horizontal);
  mCopyScroll->setContainerSize(kCopyViewSize);
  mCopyScroll->setPosition({World::getWidth() / 2 - 419, panelY() - 268});
  addChild(mCopyScroll);
  createInviteList();
  Node& place = node(kRoomListPanel, kInputPlace);
  const Point input = convertToLocal(place.getWorldPosition());
  createChat(input, kInputWidth, {World::getWidth() / 2 - 176, panelY() - 476});
  // Comes after the lists and the chat are made, since showModule moves them without a null check.
  switchUI(kRoomList);
  hearManager();
}

// The handlers capture this lobby, so they must not outlive its time on the stage; onExit clears
// them.
void SyncTeamCopyUI::hearManager() {
  mHeard.on<TeamCopiesArrived>([this](const TeamCopiesArrived& arrived) {
    // The switch must come first: showModule puts the card view at the origin, and refreshCopyList
    // then moves it to its real place. The other way round the cards would stay at the origin.
    switchUI(kCopyChoice);
    refreshCopyList(arrived.sceneIds);
  });
  mHeard.on<TeamRoomCountArrived>(
      [this](const TeamRoomCountArrived& arrived) { refreshRoomInfo(arrived.count, 0, 0); });
  mHeard.on<TeamRoomsArrived>([this](const TeamRoomsArrived&) { refreshRoomListByOrder(true); });
  mHeard.on<TeamMapChosen>([this](const TeamMapChosen& chosen) { setMapId(chosen.mapId); });
  mHeard.on<TeamRoomMade>([this](const TeamRoomMade&) {
    switchUI(kRoom);
    seatSelfAsCaptain();
    // The map id was set earlier, by the tapped card or by TeamMapChosen. If the tables have no
    // such scene, initMapInfo leaves the room's map area as it was.
    initMapInfo(SceneCfg::getCfg(getMapId()));
  });
}

void SyncTeamCopyUI::onExit() {
  mHeard.clear();
  shutRefreshRoomListSchedule();
  RoomLobby::onExit();
}

void SyncTeamCopyUI::reqRoomList() { rooms().reqRoomList(); }

void SyncTeamCopyUI::showModule(int module) {
  const Point off = kOffScreen;
  switch (module) {
    case kRoomList:
      // Asks the server for fresh rooms on each return to the list; until they arrive the table
      // shows the rooms that the manager already holds.
      reqRoomList();
      placeOrHide(node(kRoomListPanel), true, panelPlace());
      for (const int panel : {kCopyPanel, kRoomPanel, kInvitePanel}) node(panel).setPosition(off);
      mRoomList->setPosition({0, 0});
      for (Node* view : {static_cast<Node*>(mCopyScroll), static_cast<Node*>(mInviteList), static_cast<Node*>(mChat)})
        view->setPosition(off);
      // The lines belong to the room just left and must not show up in the next one.
      mChat->removeAll();
      showInputControl(false);
      node(5000, 1000).setVisible(false);
      refreshRoomListSchedule();
      break;
    case kCopyChoice:
      placeOrHide(node(kCopyPanel), true, panelPlace());
      for (const int panel : {kRoomListPanel, kRoomPanel, kInvitePanel}) node(panel).setPosition(off);
      mRoomList->setPosition(off);
      mCopyScroll->setPosition({0, 0});
      mInviteList->setPosition(off);
      mChat->setPosition(off);
      showInputControl(false);
      setBackTarget("onMenuItemCopySelCloseClick");
      break;
    case kRoom:
      placeOrHide(node(kRoomPanel), true, panelPlace());
      for (const int panel : {kRoomListPanel, kCopyPanel, kInvitePanel}) node(panel).setPosition(off);
      mRoomList->setPosition(off);
      mCopyScroll->setPosition(off);
      mInviteList->setPosition(off);
      placeChat({World::getWidth() / 2 - 176, panelY() - 476});
      showInputControl(true);
      setBackTarget("onMenuItemQuitRoomClick");
      shutRefreshRoomListSchedule();
      break;
    case kInvitation:
      // The room panel is left out on purpose of this loop: the invitation panel opens over the
      // room, which stays in place along with its chat.
      for (const int panel : {kRoomListPanel, kCopyPanel}) node(panel).setPosition(off);
      node(kInvitePanel).setPosition({World::getWidth() / 2, World::getHeight() / 2});
      mRoomList->setPosition(off);
      mCopyScroll->setPosition(off);
      mInviteList->setPosition({0, 0});
      // Choices from an earlier opening are dropped before the list is filled, so that nobody is
      // invited by a stale selection.
      mInviteList->clearSelList();
      refreshInviteList(true);
      showInputControl(false);
      // The list is filled at once with what is known, and the guild's members are asked for anew.
      if (GuildMemberMgr::mCurrent) GuildMemberMgr::mCurrent->reqGuildMemberList();
      shutRefreshRoomListSchedule();
      break;
    default: break;
  }
}

// The room list

void SyncTeamCopyUI::refreshRoomListSchedule() {
  shutRefreshRoomListSchedule();
  schedule("rooms", kRedrawSeconds, [this](float seconds) { refreshRoomList(seconds); });
}

void SyncTeamCopyUI::shutRefreshRoomListSchedule() {
  // The guard lets this be called when no timer runs, as when the lobby closes from the room,
  // where showModule has stopped it already.
  if (isScheduled("rooms")) unschedule("rooms");
}

void SyncTeamCopyUI::refreshRoomList(float) { refreshRoomListByOrder(false); }

void SyncTeamCopyUI::refreshRoomListByOrder(bool keepTop) {
  if (mRoomList) mRoomList->refreshList(keepTop);
  node(kRoomListPanel, kNoRooms).setVisible(rooms().roomCount() == 0);
}

void SyncTeamCopyUI::refreshRoomInfo(int count, int first, int second) { otherInfo(count, first, second); }

// Writes the count to both the room list panel and the room panel, whichever is shown, so the
// figure is right after a switch. The other two numbers are ignored.
void SyncTeamCopyUI::otherInfo(int count, int, int) {
  label(kRoomListPanel, kCountLabel).setString(Utils::makeStr("%d", count));
  label(kRoomPanel, kRoomButtons, kRoomCount).setString(Utils::makeStr("%d", count));
}

// The copies

void SyncTeamCopyUI::refreshCopyList(const std::vector<int>& sceneIds) {
  CopyList* cards = CopyList::create();
  // Owner and scroll view must be set before Init, which gives up without a scroll view and
  // reports the page count to the owner.
  cards->setOwner(this);
  mCopyScroll->setContainer(cards);
  cards->setScrollView(mCopyScroll);
  mCopyScroll->setPosition({World::getWidth() / 2 - 414, panelY() - 485});
  mCopyScroll->setRestOffset(mCopyScroll->getContentOffset());
  cards->Init(sceneIds);
  // Rounds up to whole pages: with three cards to a page, 7 copies give (7 + 2) / 3 = 3 pages, and
  // no copies give 0. It must precede setCurrentPage, which reads it to choose the arrows.
  mPageCount = static_cast<int>((sceneIds.size() + kCardsPerPage - 1) / kCardsPerPage);
  setCurrentPage(1);
}

void SyncTeamCopyUI::setCurrentPage(int page) {
  mCurrentPage = page;
  // Pages count from 1 in this lobby, while the arrows take an index from 0, hence the
  // subtraction.
  PageSnap::showArrows(*this, "onMenuItemPageLeftClick", "onMenuItemPageRightClick", page - 1, mPageCount);
}

// Moves the cards by one whole page and stops at either end. Page n rests at offset -(n - 1) *
// width: with a view 830 wide, going on from page 2 sets -1660 for page 3, and going back from
// page 3 sets -830 for page 2.
void SyncTeamCopyUI::turnPage(int step) {
  if (!mCopyScroll) return;
  const float width = mCopyScroll->getViewSize().width;
  if (step > 0) {
    if (mCurrentPage >= mPageCount) return;
    mCopyScroll->setContentOffset({-static_cast<float>(mCurrentPage) * width, 0});
    setCurrentPage(mCurrentPage + 1);
  } else {
    if (mCurrentPage < 2) return;
    mCopyScroll->setContentOffset({-static_cast<float>(mCurrentPage - 2) * width, 0});
    setCurrentPage(mCurrentPage - 1);
  }
  // The resting offset has to follow the turn, or it would still name the page just left.
  mCopyScroll->setRestOffset(mCopyScroll->getContentOffset());
}

// Fills the room's map area from the scene and takes over its id as the lobby's map id. A null
// scene changes nothing, so the former map stays shown.
void SyncTeamCopyUI::initMapInfo(const SceneCfgDef* scene) {
  if (!scene) return;
  label(kRoomPanel, kMapArea, kMapName).setString(scene->name);
  if (!scene->copyIcon.empty()) sprite(kRoomPanel, kMapArea, kMapPicture).setImage(scene->copyIcon);
  mMapId = scene->getSceneID();
  std::vector<int> drops;
  for (const std::string& id : StrSpilt(scene->fallItem, ";")) {
    // Text that is no number reads as 0 and is dropped with the other ids that are not positive,
    // so an empty piece of the list takes up no slot.
    if (const int item = std::atoi(id.c_str()); item > 0) drops.push_back(item);
  }
  // Highest quality comes first, because only the first five drops have a slot. The sort is
  // stable, so drops of equal quality keep the order of the table.
  std::stable_sort(drops.begin(), drops.end(),
                   [](int a, int b) { return ItemCfg::readInt(a, "qua", 0) > ItemCfg::readInt(b, "qua", 0); });
  for (int slot = 0; slot < kDropSlots; ++slot) {
    // Slot 0 uses tag 1000 with its companion at 1100, and slot 4 uses 5000 with 5100.
    Label& name = label(kRoomPanel, kMapArea, kDrops, 1000 * (slot + 1));
    Node& companion = node(kRoomPanel, kMapArea, kDrops, 1000 * (slot + 1) + 100);
    const bool used = static_cast<std::size_t>(slot) < drops.size();
    companion.setVisible(used);
    if (!used) {
      // Slots beyond the drops are blanked, since they may still carry names from the copy shown
      // before.
      name.setString(" ");
      continue;
    }
    const ItemCfgDef* item = ItemCfg::getCfg(drops[static_cast<std::size_t>(slot)]);
    name.setString(item ? item->ReadStr("name") : " ");
    if (item) name.setColor(UIMgr::getColorfromInI(item->qua));
  }
}

// Brings a captain back from the cards to the room; for other members the panel stays. The result
// is null when the tables lack the scene, which initMapInfo accepts.
const SceneCfgDef* SyncTeamCopyUI::changeMap(int sceneId) {
  if (mIsCaptain != 0) switchUI(kRoom);
  return SceneCfg::getCfg(sceneId);
}

void SyncTeamCopyUI::updateSubLimit(float) {
  // Counts down one per call and ends its own timer: a limit of 3 runs out on the third call.
  if (--mInviteLimit <= 0) unschedule("inviteLimit");
}

int SyncTeamCopyUI::worldAdvertText() const { return kTeamAdvert; }

// Keeps running sums as members come and go, so a member's leaving must be reported once for each
// joining. Guild members add 1 to the guild count, and friends add their intimacy to the sum that
// sets the bonus.
void SyncTeamCopyUI::refreshRubishInfo(int roleId, bool leaving) {
  if (GuildMemberMgr::mCurrent && GuildMemberMgr::mCurrent->getMemberByRoleID(roleId).roleId != 0) {
    mGuildAdd += leaving ? -1 : 1;
  }
  const FriendsMgr* friends = World::mMainRole ? World::mMainRole->mFriendsMgr : nullptr;
  if (const obj_friendRoleinfo* one = friends ? friends->getFrinedInfo(roleId) : nullptr) {
    mCloseAdd += leaving ? -one->intimacy : one->intimacy;
  }
  // A single guild member shows as 0, while two show as 2; the stored count itself stays 1.
  label(kRoomPanel, kRoomButtons, kGuildCount).setString(Utils::makeStr("%d", mGuildAdd == 1 ? 0 : mGuildAdd));
  // Turns the income multiple into the percentage gained on top: 1.25 gives 25, and 1 gives 0.
  // Fractions are cut off.
  const auto bonus = static_cast<int>(SyncTeamCopyFunctionCfg::getIncomeMultiple(mCloseAdd) * 100 - 100);
  label(kRoomPanel, kRoomButtons, kBonus).setString(Utils::makeStr("%d%%", bonus));
}

void SyncTeamCopyUI::createDescControlButton() {
  auto* button = make<ControlButton>(make<Label>("", kUiFont, 12), make<NineSlice>("Transparent.png"));
  button->setPreferredSize({630, 40});
  button->setPosition({430, 234.9f});
  button->setTouchPriority(kModalPriority);
  button->addHandler(
      ControlEvent::TouchDown,
      [this](Node*, ControlEvent) {
        Node& panel = node(kDescPanel);
        panel.setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.527f});
        panel.setScale(0.3f);
        panel.runAction(act::scaleTo(0.25f, 1));
      },
      "onGuildDescTochDownClicked");
  button->addHandler(
      ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside,
      [this](Node*, ControlEvent) {
        node(kDescPanel).stopAllActions();
        park(node(kDescPanel));
      },
      "onGuildDescTouchUpInsideClicked");
  node(kRoomPanel, kMapArea).addChild(button);
}

// The copy cards

CopyList* CopyList::create() { return make<CopyList>(); }

void CopyList::Init(const std::vector<int>& sceneIds) {
  if (!mScrollView) return;
  // Stored before the cards are built, because addCard looks up its scene here by index.
  mSceneIds = sceneIds;
  const auto pages = static_cast<int>((sceneIds.size() + kCardsPerPage - 1) / kCardsPerPage);
  if (mOwner) mOwner->setPageCount(pages);
  showCards(static_cast<int>(sceneIds.size()));
}

Node& CopyList::addCard(int index) {
  const Size view = mScrollView->getViewSize();
  const float gap = (view.width - kCardsWidth) * 0.25f;
  const auto slot = static_cast<float>(index % kCardsPerPage);
  const auto page = static_cast<float>(index / kCardsPerPage);
  // Spreads the spare width as four equal gaps around three cards. In a view 830 wide the gap is
  // (830 - 750) / 4 = 20, so the centres lie at 145, 415 and 685, and the fourth card starts the
  // next page at 145 + 830 = 975.
  Node& card =
      addNode(*this, {(slot + 1) * gap + slot * kCardWidth + 125 + page * view.width, view.height * 0.5f - 15});
  createContent(card, SceneCfg::getCfg(mSceneIds[static_cast<std::size_t>(index)]));
  return card;
}

void CopyList::createContent(Node& card, const SceneCfgDef* scene) {
  // A scene missing from the tables leaves an empty card that still takes its place, so the cards
  // after it do not shift.
  if (!scene) return;
  // The scene id goes with the button, as choose reads it back from the tag of the tapped node.
  addCardButton(card, scene->getSceneID(), {0, 0});
  addSlice(card, "PetUI_YellowBG.png", {250, 440});
  addSlice(card, "BGFrame_for_TicketUI.png", {228, 110}, {0, -111});
  addLabel(card, scene->name, 24, {3, 168}, kCardBrown).setMaxWidth(220);  // under the upper corner brackets
  if (!scene->copyIcon.empty()) addSprite(card, scene->copyIcon, {3.2f, 58.8f}).setScale(0.8f);
  addLabel(card, localText(kTextLevelCaption), 24, {-78.9f, -89.8f}, kCardBrown, {0, 0.5f});
  addLabel(card, Utils::makeStr("%d", scene->getMinLevel()), 24, {41.4f, -89.8f}, kCardBrown, {0, 0.5f});
  addSprite(card, "Attri_CutoffLine.png", {0, -54.5f}).setScale(0.6f, 1);
  // One corner image serves all four corners: as it is at the top right, flipped across for the
  // left side and flipped over for the bottom.
  Sprite& topLeft = addSprite(card, "BGconer_for_TicketUI.png", {-105.4f, 200.8f});
  topLeft.setFlipX(true);
  addSprite(card, "BGconer_for_TicketUI.png", {105.4f, 200.8f});
  Sprite& bottomLeft = addSprite(card, "BGconer_for_TicketUI.png", {-105.4f, -200.8f});
  bottomLeft.setFlipX(true);
  bottomLeft.setFlipY(true);
  addSprite(card, "BGconer_for_TicketUI.png", {105.4f, -200.8f}).setFlipY(true);
  // Added last to lie over the whole card. It only shades a copy above the player's level; the
  // refusal itself, with its tip, is made in choose.
  if (ownLevel() < scene->getMinLevel()) {
    NineSlice& grey = addSlice(card, "gray_for_dieing.png", {250, 440});
    grey.setColor(color::kBlack);
    grey.setOpacity(150);
  }
}

void CopyList::choose(Node* sender) {
  if (!mOwner) return;
  const int sceneId = sender->getTag();
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (scene && ownLevel() < scene->getMinLevel()) return failTip(kTextLevelTooLow);
  // The panel that the player came from decides the request. From any other panel nothing is
  // asked, though the map id below is still taken over.
  if (mOwner->getPreOperateMdle() == RoomLobby::kRoomList) rooms().reqCreateRoom(sceneId);
  if (mOwner->getPreOperateMdle() == RoomLobby::kRoom) rooms().reqReselMap(sceneId);
  mOwner->setMapId(sceneId);
}

// The room rows

RoomList* RoomList::create() { return make<RoomList>(); }

bool RoomList::init() {
  mTable = make<TableView>(this, kTableSize);
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setDelegate(this);
  mTable->setPosition({World::getWidth() / 2 - 419, panelY() - 445});
  addChild(mTable);
  mTable->reloadData();
  // Read after the first load, so that a refresh before any scrolling returns to the table's real
  // starting offset.
  mSavedOffset = mTable->getContentOffset();
  return true;
}

// Checks the manager itself because rooms() dereferences it unguarded; without one the table is
// simply empty.
int RoomList::numberOfCellsInTableView(TableView*) { return SyncTeamCopyMgr::mCurrent ? rooms().roomCount() : 0; }

TableViewCell* RoomList::tableCellAtIndex(TableView* table, int index) {
  const LobbyCell* room = rooms().getLobbyCellByIdx(index);
  if (!room) return nullptr;
  // Rows are reused. The widgets are built once for a new row, while texts, button state and tag
  // are set on each call, since a reused row still holds another room's values.
  TableViewCell* cell = table->dequeueCell();
  const Point middle{kCellSize.width / 2, kCellSize.height / 2};
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "GuilUItextframe.png", kCellSize, middle, kRowBack);
    addLabel(*cell, "", 22, {410 - 309.2f, 20}).setTag(kRowName);
    addLabel(*cell, "", 22, {410 - 59.9f, 20}).setTag(kRowLevel);
    addLabel(*cell, "", 22, {410 + 175.6f, 20}).setTag(kRowMembers);
    auto* join = make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Disabled.png");
    join->setHandler([this](Node* sender) { callBackJoinRoom(sender); }, "callBackJoinRoom");
    join->setTag(kRowJoin);
    join->setScale(0.65f);
    auto* menu = make<Menu>();
    menu->setTag(kRowMenu);
    menu->setPosition({410 + 347, 20});
    menu->addChild(join);
    cell->addChild(menu);
    outline(addLabel(*cell, localText(kTextJoin), 20, {410 + 347, 20}));
  }
  cell->getChildByTag<Label>(kRowName)->setString(room->name);
  cell->getChildByTag<Label>(kRowLevel)->setString(Utils::makeStr("%d", room->minLevel));
  cell->getChildByTag<Label>(kRowMembers)
      ->setString(Utils::makeStr("%d/%d", room->memberCount, SyncTeamCopyMgr::kSeats));
  auto* join = cell->getChildByTag(kRowMenu)->getChildByTag<MenuItem>(kRowJoin);
  // A full room or one above the player's level keeps its row but cannot be joined; a level equal
  // to the minimum is enough.
  join->setEnabled(room->memberCount < SyncTeamCopyMgr::kSeats && ownLevel() >= room->minLevel);
  // The row carries the room's id and not its index, so a tap still names the right room if the
  // list has changed since the row was drawn.
  cell->setTag(room->roomId);
  return cell;
}

void RoomList::callBackJoinRoom(Node* sender) {
  // Climbs from the button through its menu to the row, whose tag is the room id; changing that
  // nesting in tableCellAtIndex breaks the lookup.
  if (!sender || !sender->getParent() || !sender->getParent()->getParent()) return;
  rooms().reqJoinRoom(sender->getParent()->getParent()->getTag());
}

// Remembers the place at each scroll, because refreshList needs it after the reload.
void RoomList::scrollViewDidScroll(ScrollView* view) { mSavedOffset = view->getContentOffset(); }

void RoomList::refreshList(bool keepTop) {
  if (mTable) reloadKeepingPlace(*mTable, mSavedOffset, keepTop);
}

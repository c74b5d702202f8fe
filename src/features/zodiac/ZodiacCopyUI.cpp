/*
 * Runs the zodiac lobby as one screen that switches between the room list, the copy choice, the
 * room and the invitation by moving panels on and off the stage. Clicks become requests to the
 * managers, and the answers return as events heard in hearManagers, which redraw from the
 * manager's data or switch the panel. The screen's selected zodiac and degree tie the parts
 * together: the cards read the degree through their owner and write the selection back, while
 * initMapInfo takes both from the room's copy. Cards and room rows carry their ids in node tags,
 * which the click handlers read back.
 */
#include "features/zodiac/ZodiacCopyUI.h"

#include <algorithm>
#include <climits>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/ZodiacCfg.h"
#include "config/world/SceneCfg.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/guild/Guild.h"
#include "features/teamcopy/TeamCopy.h"
#include "features/zodiac/Zodiac.h"
#include "features/zodiac/ZodiacCopyMgr.h"
#include "features/zodiac/ZodiacEvents.h"
#include "features/zodiac/ZodiacStoreMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Nodes are found by a path of tags from parent to child, so a value need only be unique among
// siblings. kRoomPanel and kMapArea are both 3000, for instance, and one lies inside the other.
enum Tag {
  kRoomListPanel = 1000,
  kNoRooms = 1300,
  kZodiacPanel = 2000,
  kRangeLabel = 2000,
  kDegreeBox = 1000,
  kDegreeMenu = 2400,
  kRoomPanel = 3000,
  kRoomButtons = 1000,
  kBonus = 3001,
  kInputPlace = 7000,
  kMapArea = 3000,
  kMapName = 1000,
  kZodiacIcon = 2000,
  kBarFrame = 1002,
  kBar = 1008,
  kProgressValue = 1004,
  kProgressTitle = 1005,
  kDegreeArea = 4000,
  kDegreeLabel = 4000,
  kDegreeButtons = 1000,
  kDegreeUp = 1000,
  kDegreeDown = 2000,
  kInvitePanel = 4000,
  kBackMenu = 5000,
  kDescPlace = 2000,
  kDescTip = 5010,
  kTabsNode = 6000,
  kTabsMenu = 1000,
  kStoreTab = 1001,
  kLobbyTab = 1002,
  // a card
  kCardBase = 7000,
  // The frame is a sibling of the cards, whose tags are kCardBase plus the zodiac id. Ids
  // therefore have to stay below 3000, since 7000 + 3000 would equal this tag.
  kSelectionFrame = 10000,
  kClearMark = 1000,
  kResetMenu = 2000,
  kResetButton = 1000,
  kDiamond = 3000,
  kCost = 4000,
  kResetText = 5000,
  kNote = 6000,
  // a room row
  kRowBack = 1000,
  kRowIcon = 1001,
  kRowName = 2000,
  kRowShare = 3000,
  kRowDegree = 4000,
  kRowMenu = 5000,
  kRowJoin = 1000,
};

enum TextId {
  kTextZodiacAdvert = 68330,
  kTextNoCopy = 68329,
  kTextChooseFirst = 77380,
  kTextReset = 68326,
  kTextNoProgress = 68327,
  kTextNoResets = 68328,
  kTextResetNote = 68354,
  kTextProgress = 68356,
  kTextNoProgressYet = 68357,
  kTextResetTitle = 68351,
  kTextResetBody = 68352,
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextNoDiamonds = 10856,
  kTextLocked = 68112,
};

constexpr int kDepth = 130;
// Panels not in use are moved here rather than hidden, so showing one again means giving it back
// its place.
constexpr Point kOffScreen{5000, 5000};
constexpr Point kTipParked{500000, 3000};
constexpr Size kZodiacViewSize{816, 416};
constexpr float kCardWidth = 250;
constexpr float kCardsWidth = 750;
constexpr int kCardsPerPage = CardPages::kCardsPerPage;
constexpr float kInputWidth = 390;
constexpr int kFullProgress = 100;
constexpr float kCostGap = 6;
constexpr float kRowNameWidth = 220;
constexpr int kHighestDegree = 4;

// This and rooms() dereference the current manager without a check, so it has to exist before any
// code that goes through them runs.
ZodiacCopyMgr& zodiacs() { return *ZodiacCopyMgr::mCurrent; }
SyncTeamCopyMgr& rooms() { return *SyncTeamCopyMgr::mCurrent; }
// Without a main role the level counts as 0, so any copy or room with a minimum level above 0 is
// refused.
int ownLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }
// The panels, the chat, the card view and the room table all hang from this height. With a world
// 1000 high it is 884, which puts the card view at 884 - 483 = 401 and the chat at 884 - 476 =
// 408.
float panelY() { return World::getHeight() * 0.884f; }
Point panelPlace() { return {World::getWidth() / 2, panelY()}; }
Point chatPlace() { return {World::getWidth() / 2 - 435, panelY() - 476}; }
Point zodiacViewPlace() { return {World::getWidth() / 2 - 406, panelY() - 483}; }

void enable(MenuItem& item, bool enabled) {
  item.setVisible(enabled);
  item.setEnabled(enabled);
}

}  // namespace

ZORQ_SCREEN(ZodiacCopyUI, .layout = "ZodiacCopy.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showZodiacCopyUI() {
  // A second call while the lobby is up changes nothing, so the module, the room and the selection
  // in progress are kept.
  if (uiMgr().find<ZodiacCopyUI>()) return;
  uiMgr().show<ZodiacCopyUI>();
}

ZodiacCopyUI::ZodiacCopyUI() : RoomLobby(SceneType::ZodiacCopy, 3000, {"onMenuItemDescTipsCloseClicked"}) {
  on("onMenuItemQuickJoinClick", [] {});
  // Making a room and changing the copy of an existing one share the same choice panel. Which of
  // the two is meant is settled on confirming, from mPreModule in onMenuItemSureClicked.
  on("onMenuItemCreateRoomClick", [this] { switchUI(kCopyChoice); });
  on("onMenuItemReSelMapClick", [this] { switchUI(kCopyChoice); });
  on("onMenuItemPageLeftClick", [this] { turnPage(-1); });
  on("onMenuItemPageRightClick", [this] { turnPage(1); });
  on("onMenuItemDiffDegreeClicked", &ZodiacCopyUI::onMenuItemDiffDegreeClicked);
  on("onMenuItemSureClicked", [this] { onMenuItemSureClicked(); });
  on("onMenuItemDegreeClicked", &ZodiacCopyUI::onMenuItemDegreeClicked);
  on("onMenuItemPropertyClicked", &ZodiacCopyUI::onMenuItemPropertyClicked);
  on("onMenuItemStartClick", [this] { onMenuItemStartClick(); });
  on("onMenuItemDescTipsCloseClicked", [this] { node(kDescTip).setPosition(kTipParked); });
}

// The order matters: showModule uses the room list, the card view, the invite list and the chat
// without checking them, so all are made before switchUI shows the first module.
void ZodiacCopyUI::onEnter() {
  RoomLobby::onEnter();
  mRoomList = ZodiacRoomList::create();
  addChild(mRoomList);
  mZodiacScroll = make<ScrollView>(kZodiacViewSize);
  mZodiacScroll->setDirection(ScrollDirection::Horizontal);
  mZodiacScroll->setContainerSize(kZodiacViewSize);
  mZodiacScroll->setPosition(zodiacViewPlace());
  addChild(mZodiacScroll);
  createInviteList();
  // The room panel goes to its real place before the input's place is read from it. The world
  // position taken below would otherwise belong to wherever the panel stood before, and the chat
  // input would be put there.
  node(kRoomPanel).setPosition(panelPlace());
  Node& place = node(kRoomPanel, kRoomButtons, kInputPlace);
  const Point input = convertToLocal(place.getWorldPosition());
  createChat(input, kInputWidth, chatPlace());
  node(kDescTip).setDepth(150);
  createDescControlButton();
  switchUI(kRoomList);
  zodiacs().reqZodiacList();
  if (Poster* poster = GameManagers::mUpdateUIPoster) poster->addListener(this);
  hearManagers();
}

// Each handler captures this, so the subscriptions may not outlive the screen; onExit clears them.
void ZodiacCopyUI::hearManagers() {
  mHeard.on<ZodiacListChanged>([this](const ZodiacListChanged&) { refreshCopyList(); });
  mHeard.on<ZodiacProgressChanged>([this](const ZodiacProgressChanged& changed) {
    initMapInfo(changed.scene);
    if (changed.ofZodiac) refreshZodiacInfo(changed.zodiacId);
  });
  // A reset changes the progress in two spots: on the zodiac's card and in the range label of the
  // copy choice, which follows the selected zodiac and may show the same copy.
  mHeard.on<ZodiacProgressReset>([this](const ZodiacProgressReset& reset) {
    refreshZodiacInfo(reset.zodiacId);
    gainCopyProgress();
  });
  mHeard.on<ZodiacMapChosen>([this](const ZodiacMapChosen& chosen) { setMapId(chosen.mapId); });
  // initMapInfo comes last because it shows or hides the degree buttons by mIsCaptain, which has
  // to be settled by then.
  mHeard.on<ZodiacRoomMade>([this](const ZodiacRoomMade&) {
    switchUI(kRoom);
    seatSelfAsCaptain();
    initMapInfo(SceneCfg::getCfg(getMapId()));
  });
  mHeard.on<ZodiacRoomJoined>([this](const ZodiacRoomJoined& joined) { enterRoom(joined.sceneId, joined.members); });
  // The buttons are hidden when a change of copy is asked for. A refusal has to bring them back
  // just as a change does, or the captain would be left without them.
  mHeard.on<ZodiacRoomChangeRefused>([this](const ZodiacRoomChangeRefused&) { hideRoomAllButton(false); });
  mHeard.on<ZodiacRoomCopyChanged>([this](const ZodiacRoomCopyChanged& changed) {
    // A captain who changed the copy from the choice panel is still standing there when the answer
    // comes, so the screen returns to the room first. Other members are not moved.
    if (getIsCaptain() != 0 && getOperateMdle() != kRoom) switchUI(kRoom);
    initMapInfo(changed.scene);
    hideRoomAllButton(false);
  });
  // The lobby is only made invisible here, not closed, so its room and selection survive; the
  // lobby tab shows it again in onMenuItemPropertyClicked.
  mHeard.on<ZodiacStoreOpened>([this](const ZodiacStoreOpened&) { setVisible(false); });
}

bool isZodiacCopyUIOpen() { return uiMgr().find<ZodiacCopyUI>() != nullptr; }

// True only while the room list or the room is showing; on the copy choice, on the invitation and
// with no lobby at all it is false.
bool zodiacLobbyKeepsRooms() {
  const ZodiacCopyUI* lobby = uiMgr().find<ZodiacCopyUI>();
  return lobby && (lobby->getOperateMdle() == RoomLobby::kRoomList || lobby->getOperateMdle() == RoomLobby::kRoom);
}

void ZodiacCopyUI::onExit() {
  // Cleared before the base class takes the lobby down, so that no answer reaches a handler that
  // would touch panels already on their way out.
  mHeard.clear();
  if (Poster* poster = GameManagers::mUpdateUIPoster) poster->removeListener(this);
  RoomLobby::onExit();
}

void ZodiacCopyUI::reqRoomList() { zodiacs().reqRoomList(); }

// Each case places its own panels and sends the others off screen, since nothing else clears what
// the previous module left in view. A new panel or list therefore needs a line in every case, not
// just in its own.
void ZodiacCopyUI::showModule(int module) {
  const Point off = kOffScreen;
  switch (module) {
    case kRoomList:
      reqRoomList();
      node(kRoomListPanel).setPosition(panelPlace());
      for (const int panel : {kZodiacPanel, kRoomPanel, kInvitePanel}) node(panel).setPosition(off);
      mZodiacScroll->setPosition(off);
      mInviteList->setPosition(off);
      mRoomList->setPosition({0, 0});
      mChat->removeAll();
      showInputControl(false);
      node(kBackMenu, 1000).setVisible(false);
      // The rooms are requested once on opening the list; the timer then only redraws from what
      // the manager holds.
      refreshRoomListSchedule();
      break;
    case kCopyChoice:
      for (const int panel : {kRoomListPanel, kRoomPanel, kInvitePanel}) node(panel).setPosition(off);
      mRoomList->setPosition(off);
      mInviteList->setPosition(off);
      node(kZodiacPanel).setPosition(panelPlace());
      mZodiacScroll->setPosition(zodiacViewPlace());
      // The cards are built anew each time the choice opens, so the view starts from the manager's
      // present list and from page 1.
      refreshCopyList();
      gainCopyProgress();
      showInputControl(false);
      setBackTarget("onMenuItemCopySelCloseClick");
      showCurrentDegree();
      break;
    case kRoom:
      for (const int panel : {kRoomListPanel, kZodiacPanel, kInvitePanel}) node(panel).setPosition(off);
      mRoomList->setPosition(off);
      mZodiacScroll->setPosition(off);
      mInviteList->setPosition(off);
      node(kRoomPanel).setPosition(panelPlace());
      placeChat(chatPlace());
      showInputControl(true);
      setBackTarget("onMenuItemQuitRoomClick");
      shutRefreshRoomListSchedule();
      break;
    case kInvitation:
      for (const int panel : {kRoomListPanel, kZodiacPanel}) node(panel).setPosition(off);
      mRoomList->setPosition(off);
      mZodiacScroll->setPosition(off);
      node(kInvitePanel).setPosition({World::getWidth() / 2, World::getHeight() / 2});
      mInviteList->setPosition({0, 0});
      // Picks left from an earlier invitation are dropped before the list is filled again.
      mInviteList->clearSelList();
      refreshInviteList(true);
      showInputControl(false);
      if (GuildMemberMgr::mCurrent) GuildMemberMgr::mCurrent->reqGuildMemberList();
      shutRefreshRoomListSchedule();
      break;
    default: break;
  }
}

void ZodiacCopyUI::refreshRoomListSchedule() {
  // Any running timer is stopped first, so showing the list twice in a row still leaves one timer,
  // with mRefreshing telling whether it exists.
  shutRefreshRoomListSchedule();
  schedule("rooms", kRedrawSeconds, [this](float) { refreshRoomListByOrder(false); });
  mRefreshing = true;
}

void ZodiacCopyUI::shutRefreshRoomListSchedule() {
  if (!mRefreshing) return;
  unschedule("rooms");
  mRefreshing = false;
}

void ZodiacCopyUI::refreshRoomListByOrder(bool keep) {
  if (mRoomList) mRoomList->refreshList(keep);
  // The notice for an empty list is decided on each redraw, so it comes and goes with the rooms
  // without needing an event.
  node(kRoomListPanel, kNoRooms).setVisible(zodiacs().roomCount() == 0);
}

// The zodiacs

void ZodiacCopyUI::refreshCopyList() {
  if (!mZodiacScroll) return;
  ZodiacList* cards = ZodiacList::create();
  // Owner and scroll view have to be set before Init, which returns at once without a scroll view
  // and, without an owner, skips the page count and the selection frame.
  cards->setOwner(this);
  cards->setScrollView(mZodiacScroll);
  mZodiacScroll->setContainer(cards);
  mZodiacScroll->setRestOffset(mZodiacScroll->getContentOffset());
  // Runs after the cards become the container, because the selection frame is made in their
  // onEnter and showSelectEffect does nothing while there is no frame.
  cards->Init();
  const auto count = static_cast<int>(zodiacs().getZodiacDataList().size());
  // Rounds up, so a last page that is only partly filled still counts: with three cards to a page,
  // 12 zodiacs make 4 pages, 13 make 5, and an empty list makes 0.
  mPageCount = (count + kCardsPerPage - 1) / kCardsPerPage;
  // Must follow the page count, since the arrows are chosen from both numbers.
  setCurrentPage(1);
}

void ZodiacCopyUI::refreshZodiacInfo(int zodiacId) {
  // Before the first refreshCopyList the scroll view holds no ZodiacList, and the cast then yields
  // null and the call does nothing.
  if (auto* cards = mZodiacScroll ? dynamic_cast<ZodiacList*>(mZodiacScroll->getContainer()) : nullptr) {
    cards->refreshZodiac(zodiacId);
  }
}

void ZodiacCopyUI::setCurrentPage(int page) {
  mCurrentPage = page;
  // Pages count from 1 here, but the arrows take an index from 0, hence the subtraction.
  PageSnap::showArrows(*this, "onMenuItemPageLeftClick", "onMenuItemPageRightClick", page - 1, mPageCount);
}

// The container moves left as the page number grows: page n rests at -(n - 1) * 816. Going forward
// from page 1 sets -816 while mCurrentPage is still 1 and then makes it 2; going back from page 3
// first makes it 2 and then sets the same -816. Swapping the steps in either branch would land a
// page off.
void ZodiacCopyUI::turnPage(int step) {
  const float width = kZodiacViewSize.width;
  if (step > 0) {
    if (mCurrentPage >= mPageCount) return;
    mZodiacScroll->setContentOffset({-static_cast<float>(mCurrentPage) * width, 0});
    setCurrentPage(mCurrentPage + 1);
  } else {
    if (mCurrentPage < 2) return;
    setCurrentPage(mCurrentPage - 1);
    mZodiacScroll->setContentOffset({-static_cast<float>(mCurrentPage - 1) * width, 0});
  }
  mZodiacScroll->setRestOffset(mZodiacScroll->getContentOffset());
}

void ZodiacCopyUI::showCurrentDegree() {
  for (int degree = 0; degree < kDegrees; ++degree) {
    // The button of the degree in use is disabled, which both marks it and keeps it from being
    // pressed again.
    menuItem(kZodiacPanel, kDegreeBox, kDegreeMenu, 1000 + degree).setEnabled(degree != mDegree);
  }
}

void ZodiacCopyUI::onMenuItemDiffDegreeClicked(Node* sender) {
  if (!sender) return;
  // The buttons are tagged 1000 plus the degree, so tag 1002 means degree 2. The clamp keeps any
  // other tag within 0 to 4.
  mDegree = std::clamp(sender->getTag() - 1000, 0, kHighestDegree);
  showCurrentDegree();
  gainCopyProgress();
  auto* cards = dynamic_cast<ZodiacList*>(mZodiacScroll->getContainer());
  if (!cards) return;
  // Every zodiac is passed on, but refreshZodiac touches just the cards that are built now, so
  // zodiacs on far pages cost only a search.
  for (const ZodiacInfo& zodiac : zodiacs().getZodiacDataList()) cards->refreshZodiac(zodiac.zodiacId);
}

void ZodiacCopyUI::gainCopyProgress() {
  const ZodiacCopyInfo copy = zodiacs().copyAtDegree(mSelectedZodiac, mDegree);
  // Shows what is still to be gained: a copy at 40 reads "40%-100%". With no zodiac chosen, or no
  // copy at this degree, the label is left blank.
  label(kZodiacPanel, kRangeLabel).setString(copy.copyId != 0 ? Utils::makeStr("%d%%-%d%%", copy.progress, 100) : " ");
}

void ZodiacCopyUI::onMenuItemSureClicked() {
  // The choice opens with no zodiac chosen: no card wears the frame yet, and no degree of it can be wanted.
  const std::vector<ZodiacInfo>& zodiacList = zodiacs().getZodiacDataList();
  if (std::ranges::find(zodiacList, mSelectedZodiac, &ZodiacInfo::zodiacId) == zodiacList.end())
    return failTip(kTextChooseFirst);
  const ZodiacCopyInfo copy = zodiacs().copyAtDegree(mSelectedZodiac, mDegree);
  if (copy.copyId == 0) return failTip(kTextNoCopy);
  // Kept before the request is sent, as the handler for a newly made room looks up its scene
  // through getMapId.
  mMapId = copy.copyId;
  // Coming from the room list, the choice makes a new room; coming from a room, it changes that
  // room's copy. The panel is not switched here but when the manager's answer arrives.
  if (mPreModule == kRoomList) zodiacs().reqCreateRoom(copy.copyId);
  if (mPreModule == kRoom) zodiacs().reqResetMap(copy.copyId);
}

void ZodiacCopyUI::onMenuItemDegreeClicked(Node* sender) {
  // Only the captain may change the room's degree. initMapInfo hides the buttons from the others,
  // and this check holds even if a click gets through.
  if (mIsCaptain == 0 || !sender) return;
  const int step = sender->getTag() == kDegreeDown ? -1 : 1;
  const int next = mDegree + step;
  if (next < 0 || next > kHighestDegree) return;
  // The degree shown is the room's own: it moves on to the next degree of the zodiac that has a copy, and where none
  // lies that way it stays, and the player is told.
  int degree = next;
  // The range is tested before the lookup, so no degree outside 0 to 4 is asked for. With copies
  // at degrees 1 and 3 only, a step up from 1 tries 2, finds none and stops at 3, while a step
  // down runs out at -1 and shows the tip.
  while (degree >= 0 && degree <= kHighestDegree && zodiacs().copyAtDegree(mSelectedZodiac, degree).copyId == 0)
    degree += step;
  if (degree < 0 || degree > kHighestDegree) return failTip(kTextNoCopy);
  mDegree = degree;
  label(kRoomPanel, kMapArea, kDegreeArea, kDegreeLabel).setString(ZodiacCopyMgr::getDiffDescByCopyDegree(mDegree));
  zodiacs().reqResetMap(zodiacs().copyAtDegree(mSelectedZodiac, mDegree).copyId);
  // Stays hidden until the change is answered or refused, so a second request cannot be sent from
  // these buttons in between.
  hideRoomAllButton(true);
}

void ZodiacCopyUI::onMenuItemStartClick() {
  rooms().reqStart();
  hideRoomAllButton(true);
  showInputControl(false);
}

void ZodiacCopyUI::onMenuItemPropertyClicked(Node* sender) {
  if (!sender) return;
  MenuItem& store = menuItem(kTabsNode, kTabsMenu, kStoreTab);
  MenuItem& lobby = menuItem(kTabsNode, kTabsMenu, kLobbyTab);
  // The two tabs are not symmetric: the lobby tab shows this screen at once, while the store tab
  // only asks for the goods, and the lobby hides when ZodiacStoreOpened is heard.
  if (sender->getTag() == kLobbyTab) {
    setPosition({0, 0});
    setVisible(true);
    lobby.setEnabled(false);
    store.setEnabled(true);
    return;
  }
  lobby.setEnabled(true);
  store.setEnabled(false);
  if (ZodiacStoreMgr::mCurrent) ZodiacStoreMgr::mCurrent->reqShopingGoodsList();
}

void ZodiacCopyUI::initMapInfo(const SceneCfgDef* scene) {
  if (!scene) return;
  ZodiacInfo zodiac;
  ZodiacCopyInfo copy;
  const bool found = zodiacs().getZodiacInfoByCopyId(scene->getSceneID(), zodiac, copy);
  Node& area = node(kRoomPanel, kMapArea);
  Label& value = label(kRoomPanel, kMapArea, kProgressValue);
  value.setDepth(100);
  label(kRoomPanel, kMapArea, kMapName).setString(scene->name);
  // The map id and name follow the scene even if no zodiac owns it; the degree, the icon and the
  // progress change only when one is found.
  mMapId = scene->getSceneID();
  if (found) {
    if (!zodiac.icon.empty()) sprite(kRoomPanel, kMapArea, kZodiacIcon).setImage(zodiac.icon);
    // The room's copy becomes the screen's selection, so the degree buttons step from it and the
    // copy choice opens with this zodiac framed.
    mSelectedZodiac = zodiac.zodiacId;
    mDegree = copy.difficultyDegree;
    auto* bar = area.getChildByTag<ProgressBar>(kBar);
    // The bar is made on the first call and found by its tag afterwards, so later calls only set
    // its percentage.
    if (!bar) {
      bar = make<ProgressBar>("Enchant_exp_2.png");
      // Together with the position taken from the frame, the midpoint at the left edge makes the
      // bar grow from left to right.
      bar->setMidpoint({0, 0.5f});
      bar->setPosition(node(kRoomPanel, kMapArea, kBarFrame).getPosition());
      bar->setScale(0.85f, 1);
      bar->setTag(kBar);
      area.addChild(bar);
    }
    std::string title = localText(kTextProgress);
    std::string shown = Utils::makeStr("%d/%d", copy.progress, 100);
    // Progress normally reads like "40/100". When this test holds, a progress of 0 gets its own
    // title and reads "0/0", and a negative one clears both the title and the number.
    if (zodiacs().isSelectAnDiffZodiacCopy(zodiac.zodiacId)) {
      if (copy.progress == 0) {
        title = localText(kTextNoProgressYet);
        shown = Utils::makeStr("%d/%d", copy.progress, 0);
      } else if (copy.progress < 0) {
        title.clear();
        shown.clear();
      }
    }
    label(kRoomPanel, kMapArea, kProgressTitle).setString(title);
    value.setString(shown);
    bar->setPercentage(static_cast<float>(copy.progress));
    label(kRoomPanel, kMapArea, kDegreeArea, kDegreeLabel)
        .setString(ZodiacCopyMgr::getDiffDescByCopyDegree(copy.difficultyDegree));
  }
  // Runs for scenes without a zodiac too, so the buttons always match the present captaincy.
  const bool captain = mIsCaptain != 0;
  enable(menuItem(kRoomPanel, kMapArea, kDegreeArea, kDegreeButtons, kDegreeUp), captain);
  enable(menuItem(kRoomPanel, kMapArea, kDegreeArea, kDegreeButtons, kDegreeDown), captain);
}

void ZodiacCopyUI::refreshRubishInfo(int, bool) {
  // The arguments are ignored: the bonus is worked out from the whole team's size, whoever joined
  // or left. INT_MAX stands for no bonus to show and leaves the label blank.
  const int bonus = ZodiacCommonCfg::getPointsBonusPercentageByNum(getTeamMemberSize());
  label(kRoomPanel, kRoomButtons, kBonus).setString(bonus == INT_MAX ? " " : Utils::makeStr("%d%%", bonus));
}

int ZodiacCopyUI::worldAdvertText() const { return kTextZodiacAdvert; }

void ZodiacCopyUI::createDescControlButton() {
  CItemButton* button = CItemButton::create("PetArena_Introduce.png", "0", "Helvetica-Bold", 20, color::kWhite);
  button->setTouchPriority(kModalPriority);
  // The tip opens as soon as the button is pressed. Letting go does nothing, so the tip stays
  // until its own close item parks it away again.
  button->addHandler(
      ControlEvent::TouchDown,
      [this](Node*, ControlEvent) {
        node(kDescTip).setPosition({World::getWidth() / 2, World::getHeight() * 0.527f});
      },
      "onGuildDescTochDownClicked");
  button->addHandler(
      ControlEvent::TouchUpInside, [](Node*, ControlEvent) {}, "onGuildDescTouchUpInsideClicked");
  button->addHandler(
      ControlEvent::TouchUpOutside, [](Node*, ControlEvent) {}, "onGuildDescTouchUpOutsideClicked");
  Node& place = node(kBackMenu, kDescPlace);
  // The button is a child of the screen and not of the back menu, so the marked place is converted
  // from world to local coordinates.
  button->setPosition(convertToLocal(place.getWorldPosition()));
  addChild(button);
}

// The zodiac cards

ZodiacList* ZodiacList::create() { return make<ZodiacList>(); }

void ZodiacList::onEnter() {
  Layer::onEnter();
  // Entering again must not add a second frame. The new one waits far outside the view until
  // showSelectEffect moves it to a card.
  if (!getChildByTag(kSelectionFrame))
    addSlice(*this, "StarUp_Selected.png", {250, 390}, {3000, 3000}, kSelectionFrame).setDepth(1);
}

void ZodiacList::Init() {
  if (!mScrollView) return;
  const std::vector<ZodiacInfo>& list = zodiacs().getZodiacDataList();
  const auto pages = static_cast<int>((list.size() + kCardsPerPage - 1) / kCardsPerPage);
  if (mOwner) mOwner->setPageCount(pages);
  showCards(static_cast<int>(list.size()));
  if (!mOwner) return;
  // The cards are new but the selection belongs to the owner, so the frame is put back on the
  // chosen zodiac. If it is not in the list, the frame stays parked.
  const auto chosen = std::ranges::find(list, mOwner->selectedZodiac(), &ZodiacInfo::zodiacId);
  if (chosen != list.end()) showSelectEffect(placeOf(static_cast<int>(chosen - list.begin())));
}

// A page holds three cards of 250, and the 66 left over from the 816 view is split into four gaps
// of 16.5. Centres fall at 141.5, 408 and 674.5, and each further page adds 816, so card 4 sits at
// 408 + 816 = 1224.
Point ZodiacList::placeOf(int index) const {
  const Size view = mScrollView->getViewSize();
  const auto slot = static_cast<float>(index % kCardsPerPage);
  const auto page = static_cast<float>(index / kCardsPerPage);
  return {(slot + 1) * (view.width - kCardsWidth) / 4 + (500 * slot + kCardWidth) / 2 + page * view.width,
          view.height / 2};
}

Node& ZodiacList::addCard(int index) {
  Node& card = addNode(*this, placeOf(index));
  const std::vector<ZodiacInfo>& list = zodiacs().getZodiacDataList();
  // An index past the end of the list gives an empty node without a card tag, which refreshZodiac
  // never matches.
  if (index < std::ssize(list)) createContent(card, list[static_cast<std::size_t>(index)]);
  return card;
}

void ZodiacList::createContent(Node& card, const ZodiacInfo& zodiac) {
  // The card's tag carries the zodiac id for refreshZodiac and for the reset button, which reads
  // it from two parents up.
  card.setTag(kCardBase + zodiac.zodiacId);
  addCardButton(card, zodiac.zodiacId, {1, -39});
  addSlice(card, "ZodiacLableFrameyellow.png", {250, 390});
  addSlice(card, "ZodiacLableFrameblue.png", {220, 215}, {0, 65});
  if (!zodiac.icon.empty()) addSprite(card, zodiac.icon, {-1, 75}).setScale(0.8f);
  Sprite& cleared = addSprite(card, "MultiLevel_ClearLable.png", {4, 56});
  cleared.setRotation(-22);
  cleared.setTag(kClearMark);
  Sprite& left = addSprite(card, "ChargeAwardUI_Textbg.png", {3, -8.7f});
  left.setAnchorPoint({1, 0.5f});
  Sprite& right = addSprite(card, "ChargeAwardUI_Textbg.png", {101.3f, -8.7f});
  right.setAnchorPoint({1, 0.5f});
  right.setFlipX(true);
  addLabel(card, zodiac.name, 24, {3, 3}, {255, 146, 0});
  // A light outline keeps the brown description readable on the card's orange frame.
  Label& desc = outline(addLabel(card, zodiac.desc, 20, {4.1f, -50}, {126, 73, 2}, {0.5f, 1}), {255, 241, 207});
  desc.setDimensions({225, 90});
  auto* reset = make<MenuItem>("Common_RedBtn.png", "Common_RedBtn_Clicked.png", "CommonBtn-Disabled.png");
  reset->setTag(kResetButton);
  reset->setHandler([this](Node* sender) { onMenuItemResetProgressClick(sender); }, "onMenuItemResetProgressClick");
  auto* menu = make<Menu>();
  menu->setTag(kResetMenu);
  menu->setPosition({0, -155});
  menu->addChild(reset);
  card.addChild(menu);
  Sprite& diamond = addSprite(card, "Diamond.png", {-52, -155});
  diamond.setScale(1.3f);
  diamond.setTag(kDiamond);
  addLabel(card, "", 24, {-8.4f, -155}).setTag(kCost);
  addLabel(card, localText(kTextReset), 24, {39.6f, -155}).setTag(kResetText);
  Label& note = addLabel(card, localText(kTextResetNote), 22, {39.6f, -145}, {255, 0, 0}, {0.5f, 1});
  note.setDimensions({225, 20});
  note.setTag(kNote);
  // Has to come after the parts above are added and tagged, since showProgress looks up the reset
  // menu, the diamond, the texts and the note without checking that they exist.
  showProgress(card, zodiac.zodiacId);
  const ZodiacCopyInfo copy = zodiacs().copyAtDegree(zodiac.zodiacId, mOwner ? mOwner->degree() : 0);
  const SceneCfgDef* scene = SceneCfg::getCfg(copy.copyId);
  // The card is greyed on the same two conditions for which choose refuses a tap: the player's
  // level is too low for the copy, or the zodiac is not open.
  if ((scene && ownLevel() < scene->getMinLevel()) || !zodiac.open) {
    NineSlice& grey = addSlice(card, "gray_for_dieing.png", {250, 390});
    grey.setColor(color::kBlack);
    grey.setOpacity(150);
  }
}

void ZodiacList::showProgress(Node& card, int zodiacId) {
  const ZodiacCopyInfo copy = zodiacs().copyAtDegree(zodiacId, mOwner ? mOwner->degree() : 0);
  if (Node* cleared = card.getChildByTag(kClearMark))
    cleared->setVisible(copy.copyId != 0 && copy.progress == kFullProgress);
  auto* cost = card.getChildByTag<Label>(kCost);
  if (cost) cost->setString(Utils::makeStr("%d", copy.resetCost));
  if (const auto* word = card.getChildByTag<Label>(kResetText); cost && word) {
    cost->setAnchorPoint({1, 0.5f});
    // The cost is anchored at its right edge and ends 6 short of the word's left edge, so longer
    // numbers grow to the left. A word 60 wide centred at 39.6 puts that edge at 39.6 - 30 - 6 =
    // 3.6.
    cost->setPositionX(word->getPositionX() - word->getContentSize().width / 2 - kCostGap);
  }
  const bool hasProgress = zodiacs().isSelectAnDiffZodiacCopy(zodiacId);
  // The card shows either the reset button with its cost or the red note, never both. The button
  // needs progress above 0; the note takes its place at 0 or below; and when hasProgress is false
  // neither is seen.
  const bool resettable = hasProgress && copy.progress > 0;
  auto* reset = card.getChildByTag(kResetMenu)->getChildByTag<MenuItem>(kResetButton);
  reset->setVisible(resettable);
  reset->setEnabled(resettable);
  for (const int tag : {kDiamond, kCost, kResetText}) card.getChildByTag(tag)->setVisible(resettable);
  card.getChildByTag(kNote)->setVisible(hasProgress && !resettable);
}

void ZodiacList::refreshZodiac(int zodiacId) {
  // Those out of view are built with their progress as they come in.
  for (const auto& [index, card] : cards()) {
    if (card->getTag() == kCardBase + zodiacId) showProgress(*card, zodiacId);
  }
}

void ZodiacList::showSelectEffect(Point point) {
  if (Node* frame = getChildByTag(kSelectionFrame)) frame->setPosition(point);
}

void ZodiacList::choose(Node* sender) {
  if (!mOwner) return;
  // The tapped button's tag is the bare zodiac id, unlike the card's, which has kCardBase added.
  const int zodiacId = sender->getTag();
  const ZodiacInfo zodiac = zodiacs().getZodiacInfoById(zodiacId);
  const ZodiacCopyInfo copy = zodiacs().copyAtDegree(zodiacId, mOwner->degree());
  const SceneCfgDef* scene = SceneCfg::getCfg(copy.copyId);
  // With no scene for this degree the level test is skipped and only the zodiac's own lock can
  // refuse the tap. A refusal returns before the selection and the frame are touched.
  if (scene && ownLevel() < scene->getMinLevel()) return failTip(kTextLevelTooLow);
  if (!zodiac.open) return failTip(kTextLocked);
  mOwner->setSelectedZodiac(zodiacId);
  if (const Node* card = sender->getParent()) showSelectEffect(card->getPosition());
  mOwner->gainCopyProgress();
}

void ZodiacList::onMenuItemResetProgressClick(Node* sender) {
  if (!sender || !sender->getParent() || !sender->getParent()->getParent() || !mOwner) return;
  // The way up is button, menu, card: a card tagged 7003 gives zodiac 3.
  const int zodiacId = sender->getParent()->getParent()->getTag() - kCardBase;
  const ZodiacCopyInfo copy = zodiacs().copyAtDegree(zodiacId, mOwner->degree());
  if (copy.copyId == 0) return;
  if (copy.progress == 0) return failTip(kTextNoProgress);
  if (!World::mMainRole || World::mMainRole->getRmb() < copy.resetCost) return failTip(kTextNoDiamonds);
  if (copy.resetsLeft <= 0) return failTip(kTextNoResets);
  // The dialog's confirm handler captures nothing, so the copy to reset is left in the manager
  // before the dialog opens.
  zodiacs().mResetCopyId = copy.copyId;
  uiMgr().showCommonDialog(
      localText(kTextResetTitle), localText(kTextResetBody), [] { CommonDialogPerform::sureResetZodiacProgress(); },
      [] { uiMgr().closeCommonDialog(); }, localText(kTextOk), localText(kTextCancel));
}

// The zodiac rooms

ZodiacRoomList* ZodiacRoomList::create() { return make<ZodiacRoomList>(); }

bool ZodiacRoomList::init() {
  mTable = make<TableView>(this, kTableSize);
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setDelegate(this);
  mTable->setPosition({World::getWidth() / 2 - 408, panelY() - 450});
  addChild(mTable);
  mTable->reloadData();
  // Taken after the first load, so the saved place starts from where the table itself rests;
  // scrollViewDidScroll keeps it current from then on.
  mSavedOffset = mTable->getContentOffset();
  return true;
}

// The table may ask for its rows while there is no manager, and then it is told there are none.
int ZodiacRoomList::numberOfCellsInTableView(TableView*) { return ZodiacCopyMgr::mCurrent ? zodiacs().roomCount() : 0; }

TableViewCell* ZodiacRoomList::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  const float cw = kCellSize.width;
  const float ch = kCellSize.height;
  // Cells are reused as the table scrolls, so the fixed parts are built once, and whatever depends
  // on the room is filled in below on each call.
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "PetUI_YellowBG.png", kCellSize, {cw / 2, ch / 2}, kRowBack);
    addSprite(*cell, "ZodiacLableFrameblue.png", {60, ch / 2});
    Sprite& icon = addSprite(*cell, "Transparent.png", {60, ch / 2});
    icon.setScale(0.4f);
    icon.setTag(kRowIcon);
    for (int j = 0; j < ZodiacCopyMgr::kSeats; ++j) {
      // Seats run downwards 30 apart: in a row 120 high, seats 0, 1 and 2 lie at 90, 60 and 30.
      const float y = ch / 2 + 30 - 30 * static_cast<float>(j);
      Label& name = addLabel(*cell, "", 22, {cw / 2 - 180, y});
      name.setTag(kRowName + j);
      name.setMaxWidth(kRowNameWidth);  // between the zodiac's frame and the member's share
      addLabel(*cell, "", 22, {cw / 2 + 2, y}).setTag(kRowShare + j);
    }
    addLabel(*cell, "", 24, {cw / 2 + 135, ch / 2 + 10}, {255, 242, 198}).setTag(kRowDegree);
    addSprite(*cell, "ZodiacBGsign.png", {cw / 2 + 101, ch / 2 - 15});
    addSprite(*cell, "ZodiacBGsign.png", {cw / 2 + 170, ch / 2 - 15}).setFlipX(true);
    auto* join = make<MenuItem>("Common_RedBtn.png", "Common_RedBtn_Clicked.png", "CommonBtn-Disabled.png");
    join->setTag(kRowJoin);
    join->setHandler([this](Node* sender) { callBackJoinRoom(sender); }, "callBackJoinRoom");
    auto* menu = make<Menu>();
    menu->setTag(kRowMenu);
    menu->setPosition({cw / 2 + 310, ch / 2});
    menu->addChild(join);
    cell->addChild(menu);
    outline(addLabel(*cell, localText(kTextJoin), 20, {cw / 2 + 310, ch / 2}));
  }
  const RoomCell* room = zodiacs().getLobbyCellByIdx(index);
  // A reused cell may still show a fuller room, so all seats are hidden first and only the taken
  // ones are shown again.
  for (int j = 0; j < ZodiacCopyMgr::kSeats; ++j) {
    cell->getChildByTag(kRowName + j)->setVisible(false);
    cell->getChildByTag(kRowShare + j)->setVisible(false);
  }
  auto* join = cell->getChildByTag(kRowMenu)->getChildByTag<MenuItem>(kRowJoin);
  // The rooms can shrink between the count and this call. The row is then returned with its join
  // button off, as there is no room id to join by.
  if (!room) {
    join->setEnabled(false);
    return cell;
  }
  if (const ZodiacCfgDef* zodiac = ZodiacCfg::getZodiacIdByZodiacCopyId(room->sceneId)) {
    cell->getChildByTag<Sprite>(kRowIcon)->setImage(zodiac->zodiacIcon);
  }
  for (std::size_t j = 0; j < room->members.size() && j < ZodiacCopyMgr::kSeats; ++j) {
    auto* name = cell->getChildByTag<Label>(kRowName + static_cast<int>(j));
    auto* share = cell->getChildByTag<Label>(kRowShare + static_cast<int>(j));
    name->setString(room->members[j].name);
    share->setString(Utils::makeStr("%d%%", room->members[j].value));
    name->setVisible(true);
    share->setVisible(true);
  }
  const ZodiacCopyDef* copy = ZodiacCfg::getZodiacCopyById(room->sceneId);
  cell->getChildByTag<Label>(kRowDegree)->setString(copy ? copy->difficultyDesc : " ");
  // Set on each call because a reused button keeps its last state. Joining needs a free seat and
  // at least the room's minimum level.
  join->setEnabled(room->members.size() < ZodiacCopyMgr::kSeats && ownLevel() >= room->minLevel);
  // The cell's tag is the room id that callBackJoinRoom reads two parents up from the button, so
  // it has to follow the room each time the cell is reused.
  cell->setTag(room->roomId);
  return cell;
}

void ZodiacRoomList::callBackJoinRoom(Node* sender) {
  if (!sender || !sender->getParent() || !sender->getParent()->getParent()) return;
  zodiacs().reqJoinRoom(sender->getParent()->getParent()->getTag());
}

void ZodiacRoomList::scrollViewDidScroll(ScrollView* view) { mSavedOffset = view->getContentOffset(); }

void ZodiacRoomList::refreshList(bool keep) {
  if (mTable) reloadKeepingPlace(*mTable, mSavedOffset, keep);
}

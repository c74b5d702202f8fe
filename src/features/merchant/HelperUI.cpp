// The helper: its screen, its topics' table and the destinations of its rows.

#include "features/merchant/HelperUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/system/HelperCfg.h"
#include "config/world/PortalCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/object/Scene.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/constellation/Constellation.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dungeon/Dungeon.h"
#include "features/enhance/Enhance.h"
#include "features/famoushall/FamousHall.h"
#include "features/friendcopy/FriendCopy.h"
#include "features/fun/Fun.h"
#include "features/merchant/DailyAnswerMgr.h"
#include "features/merchant/Merchant.h"
#include "features/merchant/WebNotices.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "features/pet/Pet.h"
#include "features/petarena/PetArena.h"
#include "features/petelite/PetElite.h"
#include "features/petmatch/PetMatch.h"
#include "features/printcopy/PrintCopy.h"
#include "features/quest/Quest.h"
#include "features/skills/Skills.h"
#include "features/worldboss/WorldBoss.h"
#include "graph/Kit.h"
#include "protocol/messages/Arena.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// kNewsView and kHelperPanel are tags of this screen's own nodes, while the two arena tags are
// looked up in the MainUI that goArena finds.
enum Tag { kNewsView = 2000, kHelperPanel = 4001, kArenaMenu = 1900, kArenaIcon = 1904 };
// Given to a cell's children when tableCellAtIndex builds them, and used by fillCell to find them
// again in a reused cell. The stars take a run of tags from kFirstStar, 3000 to 3004 for five, so
// a new tag must stay out of that run.
enum CellTag {
  kExplanation = 2001,
  kComment = 2002,
  kTitle = 2003,
  kOpenTime = 2004,
  kIcon = 2005,
  kLockLabel = 2006,
  kMask = 2007,
  kFirstStar = 3000,
};
enum NewsTag { kFirstNewsLabel = 123450 };
enum TextId {
  kTextNoActivities = 12001,
  kTextLevelTooLow = 12002,
  kTextArenaLocked = 12004,
  kTextActivityLevel = 12005,
  kTextOpensAtLevel = 12006,
};
// Values of Goto_Activity that initGotoFunc maps to a handler. The same number is also looked up
// as an activity id in ActivityCfg and in the list of open activities, so a key here must agree
// with both uses.
enum GoToKey {
  kPetPractise = 1,
  kWorldBoss = 2,
  kAberance = 4,
  kPetMatch = 5,
  kBuddyDungeon = 6,
  kPetBase = 7,
  kBuddyCopy = 8,
  kDungeons = 9,
  kProtectIdol = 11,
  kDoubleWeek = 12,
  kAnswer = 14,
  kFamousHall = 15,
  kDiceGame = 18,
  kTicketActivity = 51,
  kNaturalTask = 100,
  kDailyTask = 101,
  kNaturalCopy = 102,
  kEliteCopy = 103,
  kAdAward = 104,
  kArena = 105,
  kArenaAward = 106,
  kStrongEquip = 107,
  kUpEquip = 108,
  kSynEquip = 109,
  kLightStar = 110,
  kSkillUp = 111,
  kSynStuff = 112,
  kSwallowPet = 113,
  kPetArena = 114,
  kMerchant = 115,
  kBingo = 116,
  kFriendCopy = 117,
  kPetMonster = 118,
};

constexpr int kStars = 5;
constexpr int kNewsLabels = 20;
// In seconds, as wakeUp adds up the time that the scheduler passes to it.
constexpr float kTouchCooldown = 1.0f;
constexpr Size kCellBackground{590, 115};
constexpr Point kCellCentre{305, 58.5f};
constexpr Color kYellow{255, 255, 0};
constexpr Color kOrange{255, 127, 0};
constexpr Color kGrey{190, 190, 190};
constexpr float kLabelWidth = 460;
constexpr int kFriendCopyScene = 7;
constexpr int kEliteCopyScene = 3;

// Dereferences the main role without a test, so callers check World::mMainRole first. level() can
// be called at any time and gives 0 without a role, which locks each row whose Limit_lvl is above
// 0.
MainRole& role() { return *World::mMainRole; }
int level() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

// Ends a walk under way: the path-finding flag is cleared before the role is put into its standing
// pose.
void standStill() {
  if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
  if (World::mMainRole) role().stand("stand");
}

// Returns an empty list while there is no ActivityEffectMgr, so isOpen then answers false for
// every id and the open-now topic has no rows.
std::vector<int> openActivities() {
  const ActivityEffectMgr* open = ActivityEffectMgr::mCurrent;
  return open ? open->getOpenActivityVec() : std::vector<int>();
}

bool isOpen(int activityId) {
  const std::vector<int> open = openActivities();
  return std::ranges::find(open, activityId) != open.end();
}

/// A label of the cells, in the common font.
Label& cellLabel(Node& cell, int tag, float size, Point at, Point anchor) {
  Label& label = addLabel(cell, "", size, at, color::kWhite, anchor);
  label.setTag(tag);
  // A default that only the explanation keeps; tableCellAtIndex narrows the other labels, which
  // share their lines with stars, the opening time or the lock.
  label.setMaxWidth(kLabelWidth);
  return label;
}

}  // namespace

ZORQ_SCREEN(HelperUI, .layout = "Helper.layout", .depth = 140, .mode = ScreenMode::Full);
ZORQ_LAYOUT_CLASS(HelperNews);

void showHelperUI() { uiMgr().show<HelperUI>(); }

// The screen

HelperUI::HelperUI() {
  on("onMenuItemCloseClicked", &HelperUI::onMenuItemCloseClicked);
  on("onMenuItemPreClicked", &HelperUI::onMenuItemPreClicked);
  on("onMenuItemNextClicked", &HelperUI::onMenuItemNextClicked);
  on("onMenuItemGetHelperClicked", &HelperUI::onMenuItemGetHelperClicked);
  mContentTable = make<HelperContentTable>(*this);
  mContentTable->setTag(HelperContentTable::kTag);
  takeAllTouches(1);
}

// May run more than once for the same screen: initControl adds the table and builds the menu view
// only if that is still to do, and initGotoFunc assigns the whole map anew.
void HelperUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({0, 0});
  initControl();
  initGotoFunc();
}

void HelperUI::initControl() {
  // Division rounded up, so that a part-filled last page counts: 13 topics give (13 + 5) / 6 = 3
  // pages, 12 give 2 and none gives 0.
  mMenuPageCount = (HelperCfg::getHelperMenuSize() + MenuContainer::kPerPage - 1) / MenuContainer::kPerPage;
  mNewsView = find<ScrollView>(kNewsView);
  // The news comes up a moment after the screen, unless a topic was chosen in the meantime.
  scheduleOnce("initSystemNews", 0.1f, [this](float) {
    if (mMenuId == kNewsTopic) initSystemNews();
  });
  if (!mContentTable->getParent()) addChild(mContentTable);
  if (!mMenuView) {
    // At least one page, so that the container keeps a height even when there are no topics.
    const int pages = std::max(mMenuPageCount, 1);
    const Size content{150, static_cast<float>(pages) * MenuContainer::kPageHeight};
    MenuContainer* menu = MenuContainer::create();
    // The size has to be set before the menu enters the scene, because createControl places its
    // buttons down from this height.
    menu->setContentSize(content);
    mMenuView = make<ScrollView>(Size(150, MenuContainer::kPageHeight), menu);
    mMenuView->setContainerSize(content);
    mMenuView->setDirection(ScrollDirection::Vertical);
    // Offsets count from the bottom, so the first page needs the lowest one: three pages start at
    // (1 - 3) * 380 = -760, and 0 would show the last page.
    const Point start{0, HelperCfg::getHelperMenuSize() == 1 ? 0 : (1.0f - pages) * MenuContainer::kPageHeight};
    mMenuView->setContentOffset(start);
    mMenuView->setRestOffset(start);
    mMenuView->setPosition({World::getWidth() * 0.5f - 387, World::getHeight() * 0.5f - 178});
    // The view must be a direct child of this screen: createControl reaches the HelperUI as the
    // parent of its scroll view, and without it a tapped topic goes nowhere.
    addChild(mMenuView);
    mMenuView->setTouchEnabled(true);
  }
  if (mNewsView) mNewsView->setPosition({World::getWidth() * 0.5f - 200.1f, World::getHeight() * 0.5f - 186.4f});
  setMenuPage(mMenuPage);
}

// Fills the news container on the first call only, then swaps the table for the news. The swap
// happens even if there is no news view.
void HelperUI::initSystemNews() {
  if (mNewsView) {
    if (auto* news = dynamic_cast<HelperNews*>(mNewsView->getContainer()); news && !news->mNewsBuilt) news->InitNews();
  }
  wakeUpSysNews();
}

// The counterpart of wakeUpContent. The two views share the same area, so each function switches
// visibility and touch of both together. The inner table is null until the first topic with rows
// is loaded, hence the test, and setAwake(false) makes tableCellTouched ignore taps as well.
void HelperUI::wakeUpSysNews() {
  if (mNewsView) {
    mNewsView->setVisible(true);
    mNewsView->setTouchEnabled(true);
  }
  mContentTable->setVisible(false);
  if (mContentTable->table()) mContentTable->table()->setTouchEnabled(false);
  mContentTable->setAwake(false);
}

void HelperUI::wakeUpContent() {
  if (mNewsView) {
    mNewsView->setVisible(false);
    mNewsView->setTouchEnabled(false);
  }
  mContentTable->setVisible(true);
  if (mContentTable->table()) mContentTable->table()->setTouchEnabled(true);
  mContentTable->setAwake(true);
}

// Hides both the news and the table to make room for the panel. mMenuId and mContents stay as they
// were, and recvContentClicked refuses taps while the panel shows. Choosing a topic, even the
// current one, brings the view back through recvMenuClicked and clickedAction.
void HelperUI::onMenuItemGetHelperClicked() {
  wakeUpContent();
  mContentTable->setVisible(false);
  node(kHelperPanel).setVisible(true);
  if (auto* menu = mMenuView ? dynamic_cast<MenuContainer*>(mMenuView->getContainer()) : nullptr) menu->dimSelected();
}

void HelperUI::hideHelperPanel() { node(kHelperPanel).setVisible(false); }

// A missing panel counts as hidden, so rows can still be tapped.
bool HelperUI::helperPanelShown() const {
  const Node* panel = getChildByTag(kHelperPanel);
  return panel && panel->isVisible();
}

// Only records the page and updates the arrows; it doesn't scroll. Callers that change the page
// themselves follow it with turnMenuPage, while those that have just snapped the view need nothing
// more. Pages count from 1 here, and showArrows is given the number from 0.
void HelperUI::setMenuPage(int page) {
  mMenuPage = page;
  PageSnap::showArrows(*this, "onMenuItemPreClicked", "onMenuItemNextClicked", page - 1, mMenuPageCount);
}

// With three pages, page 1 lies at (1 - 3) * 380 = -760, page 2 at -380 and page 3 at 0. The rest
// offset moves along with the content offset, as it does in initControl.
void HelperUI::turnMenuPage() {
  if (!mMenuView) return;
  const Point offset{0, static_cast<float>(mMenuPage - mMenuPageCount) * MenuContainer::kPageHeight};
  mMenuView->setContentOffset(offset);
  mMenuView->setRestOffset(offset);
}

// Page 1 is the first, so anything below 2 has no page before it.
void HelperUI::onMenuItemPreClicked() {
  if (mMenuPage < 2) return;
  setMenuPage(mMenuPage - 1);
  turnMenuPage();
}

void HelperUI::onMenuItemNextClicked() {
  if (mMenuPage >= mMenuPageCount) return;
  setMenuPage(mMenuPage + 1);
  turnMenuPage();
}

// Starts from the current page, so that it is kept if the snap reports no other. Releases over a
// topic's button come through MenuContainer::snap instead.
void HelperUI::snapMenu() {
  if (!mMenuView) return;
  int page = mMenuPage;
  MenuContainer::adjustScrollView(mMenuView, mMenuPageCount, &page);
  setMenuPage(page);
}

void HelperUI::onMenuItemCloseClicked() {
  close(true);
  uiMgr().moveTownHud({0, 0});
}

// mMenuId must be set before the table reloads, since fillCell and isLocked read it through
// activityMode(). Cancelling the delayed news keeps it from replacing the table just chosen. The
// news topic returns early and leaves mContents untouched.
void HelperUI::recvMenuClicked(int menuId) {
  mMenuId = menuId;
  unschedule("initSystemNews");
  if (menuId == kNewsTopic) return initSystemNews();
  wakeUpContent();
  mContents = HelperCfg::getHelperCfgListByType(menuId);
  if (menuId == kOpenNowTopic) {
    // Removes pointers from this screen's own list only; the configuration rows they point to
    // aren't changed.
    std::erase_if(mContents, [](const HelperCfgDef* row) { return !isOpen(row->Goto_Activity); });
  }
  mContentTable->reloadAllDatas();
}

// The empty list is handled first because std::clamp needs an upper bound not below the lower one,
// and here it would be -1. With three rows, index 7 gives the last row and -1 the first, so a
// caller that must refuse a bad index has to test it itself, as recvContentClicked does.
const HelperCfgDef* HelperUI::getContentCfg(int index) const {
  if (mContents.empty()) return nullptr;
  return mContents[static_cast<std::size_t>(std::clamp(index, 0, contentCount() - 1))];
}

void HelperUI::recvContentClicked(int index) {
  if (helperPanelShown() || index < 0) return;
  // Stands before the upper bound check, so index 0 gets this tip even when the list is empty.
  if (index == 0 && ActivityCfg::getMaxActivity() == 0) return failTip(kTextNoActivities);
  if (index >= contentCount()) return;
  const HelperCfgDef& row = *mContents[static_cast<std::size_t>(index)];
  int key = row.Goto_Activity;
  const ActivityCfgDef* activity = ActivityCfg::getActivityData(row.Goto_Activity);
  GoTo action = nullptr;
  // A ticket activity needs no entry in mGotoFuncs: whatever its id, it goes to goTicketActivity,
  // which gets that id through key. Other rows are looked up by their Goto_Activity.
  if (activity && activity->is_ticket != 0) {
    action = &HelperUI::goTicketActivity;
    key = activity->id;
  } else if (const auto found = mGotoFuncs.find(key); found != mGotoFuncs.end()) {
    action = found->second;
  }
  // An activity open now asks the rule of its every entry, which names the level that it lacks; a row of a topic
  // says so on its lock already.
  const bool openNowActivity = activityMode() && activity;
  if (level() < row.Limit_lvl && !openNowActivity) {
    // In the open-now topic this is reached only by a row that the activity table lacks. In other
    // topics the return is silent: at level 20, a row with Limit_lvl 30 already shows its lock.
    if (activityMode()) failTip(kTextLevelTooLow);
    return;
  }
  // Applies in every topic, not just the open-now one, as soon as the row's number is a known
  // activity. It comes after the level test, so a row locked by its own level never gets this far.
  if (activity && !activityentry::mayEnter(activity->id)) return;
  // A row whose number is neither a ticket activity nor a key of the map does nothing when tapped.
  if (action) (this->*action)(key);
}

// A new destination needs a key, a handler and an entry here. Handlers share one signature so that
// they fit in one map; most of them ignore the argument, which goTicketActivity uses as the
// activity's id.
void HelperUI::initGotoFunc() {
  mGotoFuncs = {
      {kPetPractise, &HelperUI::goPetPractise},
      {kWorldBoss, &HelperUI::goWorldBoss},
      {kAberance, &HelperUI::goAberance},
      {kPetMatch, &HelperUI::goPetMatch},
      {kBuddyDungeon, &HelperUI::goBuddyDt},
      {kPetBase, &HelperUI::goPetBase},
      {kBuddyCopy, &HelperUI::goBuddyCpy},
      {kDungeons, &HelperUI::goDt},
      {kProtectIdol, &HelperUI::goProtectIdol},
      {kDoubleWeek, &HelperUI::goDoubleWeek},
      {kAnswer, &HelperUI::goAnswer},
      {kFamousHall, &HelperUI::goFamousHall},
      {kDiceGame, &HelperUI::goDiceGame},
      {kTicketActivity, &HelperUI::goTicketActivity},
      {kNaturalTask, &HelperUI::goNatrualTask},
      {kDailyTask, &HelperUI::goDailyTask},
      {kNaturalCopy, &HelperUI::goNatrualCpy},
      {kEliteCopy, &HelperUI::goEliteCpy},
      {kAdAward, &HelperUI::goAdAward},
      {kArena, &HelperUI::goArena},
      {kArenaAward, &HelperUI::goArenaAward},
      {kStrongEquip, &HelperUI::goStrongEq},
      {kUpEquip, &HelperUI::goUpEq},
      {kSynEquip, &HelperUI::goSynEq},
      {kSynStuff, &HelperUI::goSynStuff},
      {kLightStar, &HelperUI::goLightStar},
      {kSkillUp, &HelperUI::goSkillUp},
      {kSwallowPet, &HelperUI::goSwalowPet},
      {kPetArena, &HelperUI::goPetArena},
      {kMerchant, &HelperUI::goMythBman},
      {kBingo, &HelperUI::goBingo},
      {kFriendCopy, &HelperUI::goFriendCopy},
      {kPetMonster, &HelperUI::goPetMonster},
  };
}

// Where the rows lead

void HelperUI::goPetPractise(int) {
  if (World::mMainRole && role().mPetDungeonMgr) role().mPetDungeonMgr->reqFightedFrineds();
}

void HelperUI::goWorldBoss(int) { WorldBossMgr::mCurrent->reqEnterBossScene(0); }

void HelperUI::goAberance(int) { MakeprintMgr::mCurrent->reqCompleteCopy(true); }

void HelperUI::goPetMatch(int) { showPetMatchUI(); }

void HelperUI::goBuddyDt(int) {
  if (World::mMainRole && role().mTeamDungeonMgr) role().mTeamDungeonMgr->reqFightedFrineds();
}

void HelperUI::goPetBase(int) { PetCopyMgr::mCurrent->reqCompleteCopy(); }

void HelperUI::goBuddyCpy(int) { openCopyChooser(kFriendCopyScene); }

void HelperUI::goDt(int) { showDungeonsUI(SceneType::Dungeon); }

void HelperUI::goProtectIdol(int) { DefendStatueMgr::mCurrent->reqDefendStatueTimes(); }

void HelperUI::goDoubleWeek(int) { MysticalCopyMgr::mCurrent->reqGetCopyIndex(); }

void HelperUI::goAnswer(int) { DailyAnswerMgr::reqAnswerInfo(); }

void HelperUI::goFamousHall(int) { FamousDungeMgr::mCurrent->reqFamousDungeData(); }

void HelperUI::goDiceGame(int) { goFunny_Dice(); }

void HelperUI::goTicketActivity(int activityId) { showTicketActivityUI(activityId); }

void HelperUI::goNatrualTask(int) {
  showTaskUI();
  uiMgr().moveTownHud(kParkingPlace);
}

void HelperUI::goDailyTask(int) {
  showDailyTask();
  uiMgr().deleteNewguidanceArrow("daily");
}

// Sends the role to the current scene's way into a copy. The portal is chosen from the
// configuration first, then matched by template id with the object standing in the scene, whose
// position is the goal of the walk.
void HelperUI::goNatrualCpy(int) {
  if (!World::mMainRole) return;
  std::vector<int> portals;
  PortalCfg::findPortalsForSceneID(role().getSceneID(), &portals);
  const auto toCopy = std::ranges::find_if(portals, [](int id) {
    const PortalCfgDef* row = PortalCfg::cfg.find(id);
    return row && row->isToCopy != 0;
  });
  // With no such portal in this scene there is nowhere to walk to, so the screen just closes.
  if (toCopy == portals.end()) return onMenuItemCloseClicked();
  const Scene* scene = SceneManager::getScene(role().getSceneID());
  if (!scene) return;
  for (GameObject* object : scene->getObjsByType(ObjType::Portal)) {
    if (object->getTpltID() != *toCopy) continue;
    // Marks the walk as path finding before it begins; standStill clears the same flag to end it.
    coreSide().setIsFindingPath(true);
    role().walkTo(object->getPosition(), 0, "run");
    coreSide().setClickPortalID(0);
    return onMenuItemCloseClicked();
  }
}

void HelperUI::goEliteCpy(int) { openCopyChooser(kEliteCopyScene); }

void HelperUI::goAdAward(int) {
  uiMgr().deleteNewguidanceArrow("tree");
  goFunny_BoxAward();
}

void HelperUI::goArena(int) {
  const MainUI* hud = MainUI::current();
  const Node* icon = hud ? under(hud).find<Node>(kArenaMenu, kArenaIcon) : nullptr;
  // The HUD's arena icon decides whether the arena is open: a missing or hidden one gives the tip.
  // Without a HUD the test is skipped and the request is sent.
  if (hud && (!icon || !icon->isVisible())) return failTip(kTextArenaLocked);
  req_getPvpRank request;
  request.kind = 1;
  Tcp::send(request);
  uiMgr().deleteNewguidanceArrow("arena");
}

void HelperUI::openEquipment(int tab) {
  showEquipmentUI();
  uiMgr().moveTownHud(kParkingPlace);
  uiMgr().deleteNewguidanceArrow("equipment");
  // Comes last because the tab is switched on the screen that showEquipmentUI has just opened.
  cutEquipmentTab(tab);
}

void HelperUI::goStrongEq(int) { openEquipment(1); }
void HelperUI::goUpEq(int) { openEquipment(2); }
void HelperUI::goSynEq(int) { openEquipment(3); }
void HelperUI::goSynStuff(int) { openEquipment(4); }

void HelperUI::goLightStar(int) { showStarUI(); }

void HelperUI::goSkillUp(int) {
  if (!World::mMainRole) return;
  showSkillLearningUI();
  uiMgr().deleteNewguidanceArrow("skillLearn");
}

void HelperUI::goSwalowPet(int) { showPetSwallowing(); }

void HelperUI::goPetArena(int) {
  // The role is stopped before the data is requested, so that it doesn't walk on meanwhile.
  standStill();
  uiMgr().deleteNewguidanceArrow("petArena");
  PetArenaMgr::reqGetPetArenaData();
}

void HelperUI::goMythBman(int) { showMySticMerchantUI(); }

void HelperUI::goBingo(int) { goFunny_Lottery(); }

void HelperUI::goFriendCopy(int) { openCopyChooser(kFriendCopyScene); }

void HelperUI::goPetMonster(int) { PetEliteMgr::mCurrent->reqShowPetEliteUI(); }

void HelperUI::openCopyChooser(int sceneType) { openScheduleCopyChooser(sceneType); }

// The topic's table

void HelperContentTable::Init() {
  // Runs from the first reloadAllDatas rather than from the constructor, when the helper has
  // already filled its rows, so this first reloadData shows them. Later calls only reload.
  mTableView = make<TableView>(this, mTableSize);
  mTableView->setDelegate(this);
  mTableView->setDirection(ScrollDirection::Vertical);
  mTableView->setFillOrder(FillOrder::TopDown);
  mTableView->setPosition({World::getWidth() * 0.5f - 218, World::getHeight() * 0.5f - 187});
  addChild(mTableView);
  mTableView->reloadData();
  mInited = true;
}

void HelperContentTable::reloadAllDatas() {
  if (!mInited) return Init();
  mTableView->reloadData();
}

// Read from the helper each time, so a change of mContents must be followed by reloadAllDatas, or
// the table's cells and the list disagree.
int HelperContentTable::numberOfCellsInTableView(TableView*) { return mHelper.contentCount(); }

// The open-now topic never shows locks; there the level is checked on the tap. Elsewhere the limit
// itself is enough: with Limit_lvl 30, level 29 is locked and level 30 is not.
bool HelperContentTable::isLocked(int index) const {
  const HelperCfgDef* row = mHelper.getContentCfg(index);
  return row && !mHelper.activityMode() && level() < row->Limit_lvl;
}

TableViewCell* HelperContentTable::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  // Children are built once per cell and then reused for other rows. Whatever differs between rows
  // must therefore be set in fillCell on every call, or a reused cell keeps the look of its
  // previous row.
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "TaskOptionBG.png", kCellBackground, kCellCentre);
    addSlice(*cell, "Activity_Option_pngframe.png", {80, 80}, {54, 58});
    addSprite(*cell, "Transparent.png", {54, 58}).setTag(kIcon);
    cellLabel(*cell, kExplanation, 21, {116, 58}, {0, 0.5f});
    cellLabel(*cell, kComment, 21, {116, 25}, {0, 0.5f}).setMaxWidth(220);
    for (int star = 0; star < kStars; ++star) addSprite(*cell, "BattleAcounts_Star.png").setTag(kFirstStar + star);
    cellLabel(*cell, kOpenTime, 21, {587, 91}, {1, 0.5f}).setMaxWidth(200);
    Label& title = cellLabel(*cell, kTitle, 23, {116, 91}, {0, 0.5f});
    title.setColor(kOrange);
    title.setMaxWidth(260);
    Label& lock = cellLabel(*cell, kLockLabel, 24, {55, 58.5f}, {0.5f, 0.5f});
    lock.setColor(kGrey);
    lock.setMaxWidth(100);
    // Raises the lock's text above the dark mask, which is added after it and would otherwise
    // cover it.
    lock.setDepth(10);
    outline(lock);
    NineSlice& mask = addSlice(*cell, "gray_for_dieing.png", kCellBackground, kCellCentre, kMask);
    mask.setColor(color::kBlack);
    mask.setOpacity(150);
  }
  fillCell(*cell, index);
  return cell;
}

void HelperContentTable::fillCell(TableViewCell& cell, int index) {
  const HelperCfgDef* row = mHelper.getContentCfg(index);
  if (!row) return;
  const bool activityMode = mHelper.activityMode();
  const ActivityCfgDef* activity = ActivityCfg::getActivityData(row->Goto_Activity);
  if (auto* icon = dynamic_cast<Sprite*>(cell.getChildByTag(kIcon))) {
    icon->setImage(row->Activity_head.empty() ? std::string("Transparent.png") : row->Activity_head);
    // The configured scale is a percentage, so 100 draws the icon at its own size.
    icon->setScale(row->scaling_head / 100);
  }
  auto* explanation = dynamic_cast<Label*>(cell.getChildByTag(kExplanation));
  auto* comment = dynamic_cast<Label*>(cell.getChildByTag(kComment));
  auto* openTime = dynamic_cast<Label*>(cell.getChildByTag(kOpenTime));
  auto* title = dynamic_cast<Label*>(cell.getChildByTag(kTitle));
  if (!explanation || !comment || !openTime || !title) return;
  if (activityMode) {
    // An open activity that the activity table lacks shows its row's own texts.
    explanation->setString(activity ? localText(kTextActivityLevel, activity->lvl) : row->Explanation);
    comment->setString(activity ? activity->award_info : row->Comments_name);
    // The colour is set in both branches, since a cell may have served the other kind of topic
    // before.
    comment->setColor(kYellow);
    openTime->setString("");
    title->setString(activity ? activity->name : row->Activity_name);
  } else {
    explanation->setString(row->Explanation);
    comment->setString(row->Comments_name);
    comment->setColor(color::kWhite);
    openTime->setString(row->Open_time);
    title->setString(row->Activity_name);
  }
  // The stars follow the comment's text, so this must run after its setString. The comment starts
  // at x 116, which puts the first star's centre 20 past its end. At half scale, half a sprite's
  // width is one drawn star: a comment 100 wide and a sprite 40 wide give x 236, 256, 276 and so
  // on. Comments_lvl 3 shows the first three; values above 5 show all five.
  for (int star = 0; star < kStars; ++star) {
    Node* sprite = cell.getChildByTag(kFirstStar + star);
    if (!sprite) continue;
    sprite->setScale(0.5f);
    const float width = sprite->getContentSize().width;
    sprite->setPosition({comment->getContentSize().width + 136 + width * 0.5f * static_cast<float>(star), 25});
    sprite->setVisible(star < row->Comments_lvl);
  }
  const bool locked = isLocked(index);
  if (auto* lock = dynamic_cast<Label*>(cell.getChildByTag(kLockLabel))) {
    lock->setString(localText(kTextOpensAtLevel, row->Limit_lvl));
    lock->setVisible(locked);
  }
  if (Node* mask = cell.getChildByTag(kMask)) mask->setVisible(locked);
}

// Highlight and lock share one mask. That is why tableCellUnhighlight sets it from isLocked
// instead of just hiding it, which would make a locked row look open.
void HelperContentTable::tableCellHighlight(TableView*, TableViewCell* cell) {
  if (Node* mask = cell ? cell->getChildByTag(kMask) : nullptr) mask->setVisible(true);
}

void HelperContentTable::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  if (!cell) return;
  if (Node* mask = cell->getChildByTag(kMask)) mask->setVisible(isLocked(cell->getIndex()));
}

void HelperContentTable::tableCellTouched(TableView*, TableViewCell* cell) {
  // The lock refuses a second tap in the same frame as well.
  if (!cell || !mAwake || mTouchCooldown > 0) return;
  // Any value above 0 marks the cooldown as running, and it is set before the tap is passed on. It
  // also starts for taps that the helper then refuses.
  mTouchCooldown = 1e-6f;
  schedule("wakeUp", 0, [this](float seconds) { wakeUp(seconds); });
  sendContentClicked(cell->getIndex());
}

// Called every frame while the cooldown runs, adding the frame's time until the sum passes one
// second. With frames of 0.25 s, the fourth brings it to just over 1, resets it to 0 and ends the
// schedule.
void HelperContentTable::wakeUp(float seconds) {
  mTouchCooldown += seconds;
  if (mTouchCooldown <= kTouchCooldown) return;
  mTouchCooldown = 0;
  unschedule("wakeUp");
}

void HelperContentTable::sendContentClicked(int index) { mHelper.recvContentClicked(index); }

// The news

void HelperNews::InitNews() {
  auto* view = dynamic_cast<ScrollView*>(getParent());
  // Returns before the flag is set, so a later call can still build the news once the container
  // sits in a scroll view.
  if (!view) return;
  // Set before the notice is read, so an empty notice counts as built too and isn't asked for
  // again.
  mNewsBuilt = true;
  const std::string notice = PlatformNoticeDelegate::mPlatformNotice;
  if (notice.empty()) return;
  const std::vector<std::string> entries = StrSpilt(notice, "|");
  // Rounded up so that twenty labels hold all entries: 45 entries give (45 + 19) / 20 = 3 per
  // label, filling labels 0 to 14 and leaving the last five empty. Five entries give one each to
  // the first five.
  const std::size_t perLabel = (entries.size() + kNewsLabels - 1) / kNewsLabels;
  const float width = view->getViewSize().width;
  std::vector<Label*> labels;
  float height = 0;
  for (std::size_t k = 0; k < kNewsLabels; ++k) {
    std::string text;
    for (std::size_t i = k * perLabel; i < std::min(entries.size(), (k + 1) * perLabel); ++i) text += entries[i] + "\n";
    Label& label = addLabel(*this, text, 18, {}, color::kWhite, {0, 1});
    // The width has to be fixed before the height is read below, since wrapping changes how tall
    // the text becomes.
    label.setDimensions({width, 0});
    label.setAlign(Align::Left);
    label.setTag(kFirstNewsLabel + static_cast<int>(k));
    labels.push_back(&label);
    height += label.getContentSize().height;
  }
  // News shorter than the view is stretched to the view's height, so that it starts at the top and
  // the offset below becomes 0.
  height = std::max(height, view->getViewSize().height);
  setContentSize({width, height});
  view->setContainerSize({width, height});
  // Shows the top of the news: a view 300 high over content of 1000 starts at offset -700.
  view->setContentOffset({0, view->getViewSize().height - height});
  // A second pass is needed because positions run down from the total height, which is known only
  // once all labels are measured. The labels hang from their top left corner: with a height of
  // 1000 and labels of 50 and 70, they go to 1000, 950 and 880.
  float above = 0;
  for (Label* label : labels) {
    label->setPosition({0, height - above});
    above += label->getContentSize().height;
  }
}

// The column of topics

MenuContainer* MenuContainer::create() { return make<MenuContainer>(); }

void MenuContainer::onEnter() {
  Layer::onEnter();
  createControl();
}

void MenuContainer::adjustScrollView(ScrollView* view, int pageCount, int* page, float* seconds) {
  PageSnap::adjustVerticalScrollView(view, pageCount, page, seconds);
}

void MenuContainer::createControl() {
  if (mSelectedButton || getChildCount() > 0) return;  // built once, when it first enters
  mScrollView = dynamic_cast<ScrollView*>(getParent());
  mHelper = mScrollView ? dynamic_cast<HelperUI*>(mScrollView->getParent()) : nullptr;
  const int entries = HelperCfg::getHelperMenuSize();
  const float height = getContentSize().height;
  const float slot = kPageHeight / kPerPage;
  std::vector<Label*> names;
  for (int b = 0; b < entries; ++b) {
    const HelperMenuDef* entry = HelperCfg::getHelperMenuById(b);
    // The position comes from b, so a missing entry leaves its slot empty and the others keep
    // their places.
    if (!entry) continue;
    CItemButton* button =
        CItemButton::create(b == 0 ? "Common_RedBtn_Clicked.png" : "CommonBtn-Normal.png", "0", kUiFont, 20);
    button->addHandler(
        ControlEvent::TouchDown, [this] { onItemTochDownClicked(); }, "onItemTochDownClicked");
    button->addHandler(
        ControlEvent::DragInside, [this] { onReceiveDragInsideClicked(); }, "onReceiveDragInsideClicked");
    button->addHandler(
        ControlEvent::TouchUpInside, [this](Node* sender) { onReceiveTouchUpInsideClicked(sender); },
        "onReceiveTouchUpInsideClicked");
    button->addHandler(
        ControlEvent::TouchUpOutside | ControlEvent::TouchCancel, [this] { onReceiveTouchUpOutsideClicked(); },
        "onReceiveTouchUpOutsideClicked");
    // The top slot's centre lies half a slot below the top; each further entry one slot lower.
    const Point at{75, height - slot / 2 - static_cast<float>(b) * slot};
    button->setPosition(at);
    // sendMenuClicked's caller takes kFirstTag off again to get the topic's id, and clickedAction
    // compares these tags to tell topics apart.
    button->setTag(entry->id + kFirstTag);
    button->setTouchPriority(-127);
    addChild(button);
    Label& name = addLabel(*this, entry->name, 22, at);
    name.setMaxWidth(130);
    names.push_back(&name);
    if (b == 0) mSelectedButton = button;
  }
  fitInOneType(names);  // the menu reads as one column, a long name setting its type
}

// Settles the view after a release over a button and tells the helper which page it landed on, so
// that its arrows follow.
void MenuContainer::snap() {
  if (!mScrollView || !mHelper) return;
  int page = 1;
  adjustScrollView(mScrollView, mHelper->menuPageCount(), &page);
  mHelper->setMenuPage(page);
}

// Counts the fingers down on the buttons. Both release handlers take one off, so every touch must
// end in just one of them for the count to return to 0.
void MenuContainer::onItemTochDownClicked() { ++mTouchCount; }

// Remembered until the release, which then only turns the page and chooses no topic.
void MenuContainer::onReceiveDragInsideClicked() { mDragged = true; }

void MenuContainer::onReceiveTouchUpOutsideClicked() {
  snap();
  mDragged = false;
  --mTouchCount;
}

void MenuContainer::onReceiveTouchUpInsideClicked(Node* sender) {
  if (mScrollView) {
    snap();
    auto* button = dynamic_cast<CItemButton*>(sender);
    // A topic is chosen only by a lone tap that didn't drag. With two fingers down the count is 2,
    // so the first release chooses nothing; the second, at 1, may.
    if (button && !mDragged && mTouchCount <= 1) {
      mPendingButton = button;
      sendMenuClicked(button->getTag() - kFirstTag);
      if (auto* background = button->getBackgroundSprite()) background->setImage("Common_RedBtn_Clicked.png");
      // The new button is highlighted at once, but the old one is restored by this scheduled call,
      // which relies on mPendingButton being set above.
      scheduleOnce("clickedAction", 0, [this](float) { clickedAction(); });
    }
  }
  mDragged = false;
  --mTouchCount;
}

void MenuContainer::clickedAction() {
  // Done before the comparison below, so that tapping the topic already selected closes the panel
  // too.
  if (mHelper) mHelper->hideHelperPanel();
  // For the same topic the picture must stay as it is: the release has just set it to the
  // highlighted one, which also undoes dimSelected.
  if (!mSelectedButton || !mPendingButton || mSelectedButton->getTag() == mPendingButton->getTag()) return;
  if (auto* background = mSelectedButton->getBackgroundSprite()) background->setImage("CommonBtn-Normal.png");
  mSelectedButton = mPendingButton;
  mPendingButton = nullptr;
}

// Changes the picture only. mSelectedButton stays, so clickedAction still knows which topic was
// the last one chosen.
void MenuContainer::dimSelected() {
  if (auto* background = mSelectedButton ? mSelectedButton->getBackgroundSprite() : nullptr) {
    background->setImage("CommonBtn-Normal.png");
  }
}

void MenuContainer::sendMenuClicked(int menuId) {
  if (mHelper) mHelper->recvMenuClicked(menuId);
}

#include "features/dailyactivity/OrdinaryActivityUI.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/Activity.h"
#include "features/copy/Copy.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/dailyactivity/OrdinaryActivityUIContainer.h"
#include "features/dungeon/Dungeon.h"
#include "features/guide/Guide.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "protocol/messages/Copy.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag {
  kGridArea = 1250,
  kGridPanel = 1251,
  kTabs = 1300,
  kDesc = 1400,
  kDescTitle = 1401,
  kDescLevel = 1402,
  kDescAwardCaption = 1403,
  kDescText = 1404,
  kDescAward = 1405,
  kMenu = 1410,
  kGoButton = 1411,
  kEquipmentTab = 1411,
  kPetTab = 1412,
  kBubbleAnchor = 1420,
  kGrid = 6000,
};

enum TextId {
  kTextRequiredLevel = 10851,
  kTextLevelTooLow = 66621,
  kTextTapHere = 66650,
  kTextFriendCopyCell = 68215,
  kTextPetCentreCell = 68240,
  kTextPetArenaCell = 68226,
  kTextPetArenaGo = 68227,
  kTextPetEliteCell = 68233,
  kTextPetAdventureCell = 68249,
  kTextPetAdventureGo = 68250,
  kTextDungeonCell = 68265,
  kTextDungeonGo = 68266,
  kTextTabOpensAt = 68793,
  kTextPetsTab = 76090,
};

enum Activity {
  kElite = 1,
  kFriendCopy = 2,
  kUnder = 3,
  kTicket = kTrialTicket,
  kPetCentre = 7,
  kPetElite = kTrialPetElite,
  kPetArena = kTrialPetArena,
  kPetAdventure = kTrialPetAdventure,
};

/// The entries that the features running the trials add, by the trial's id.
std::map<int, TrialEntry>& trialEntries() {
  static std::map<int, TrialEntry> entries;
  return entries;
}

enum Direction { kArrowBelow = 2, kArrowLeft = 3, kArrowRight = 4 };

constexpr int kDepth = 140;
constexpr float kBuildDelay = 0.02f;
constexpr float kArrowDelay = 0.2f;
constexpr float kGridLeft = ActivityGrid::kPageWidth / 2;
constexpr float kGridDrop = 153 + 125;
constexpr float kGoPause = 1;  // seconds
constexpr Color kLevelTooLow{255, 0, 0};
constexpr Color kLevelMet{222, 182, 0};

MainRole& role() { return *World::mMainRole; }

NewGuildMgr& guides() { return *NewGuildMgr::mCurrent; }

/// Whether the elite copies' lesson points at an activity of the pets' tab, such as a pet centre that leads to the
/// elite copies.
bool eliteLessonOnPetTab() {
  const Newguidance* step = NewguidanceCfg::getCfgByName("eliteCopy");
  if (!step) return false;
  const std::vector<int> pets = OrdinaryActivityCfg::getTotalPetActIds();
  return std::find(pets.begin(), pets.end(), step->activityID) != pets.end();
}

/// A cell's tip keeps its bubble off the grid's foot, where the tabs and the description lie. Above the top row, where
/// the cells' names leave no room inside the panel, it may stand over the panel's top edge, beside the title's ribbon,
/// from the window's left side to the close button: the panel's own edges keep it inside the grid below.
void keepInsideTheGrid(ForceGuidanceTips& tip, Node& gridPanel, const Node* closeButton) {
  const std::vector<Node*> parts = gridPanel.getChildren();
  if (parts.empty()) return;
  const Rect panel = parts.front()->getWorldBoundingBox();
  // The frame's margin keeps the bubble that far inside it: above the grid only the window's own margin holds.
  constexpr float kPastTheWindow = NewPromptUI::kFrameMargin;
  const float right = closeButton ? closeButton->getWorldBoundingBox().minX() : winSize().width + kPastTheWindow;
  tip.keepBubbleInside(
      Rect(-kPastTheWindow, panel.minY(), right + kPastTheWindow, winSize().height - panel.minY() + kPastTheWindow));
}

void standStill() {
  if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
  role().stand("stand");
}

/// Opens the chooser of a kind of copies on all of them, with the runs left where given. False, and nothing opens,
/// while one is open.
bool openChooser(SceneType kind, std::optional<int> entriesLeft) {
  if (isCopyChooserOpen()) return false;
  standStill();
  coreSide().setLastTownId(role().getSceneID());
  showCopyChooserOnAll(kind, entriesLeft);
  return isCopyChooserOpen();
}

}  // namespace

ZORQ_SCREEN(OrdinaryActivityUI, .layout = "DailyActivity.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showOrdinaryActivityUI() {
  if (!uiMgr().find<OrdinaryActivityUI>()) uiMgr().show<OrdinaryActivityUI>();
}

OrdinaryActivityUI::OrdinaryActivityUI() {
  on("onMenuItemCloseClicked", &OrdinaryActivityUI::onMenuItemCloseClicked);
  on("onMenuItemLeftClicked", [this] {
    turnPage(mCurrentPage - 1);
    removeAllNewPromotUIs();
  });
  on("onMenuItemRightClicked", [this] {
    turnPage(mCurrentPage + 1);
    removeAllNewPromotUIs();
  });
  on("onMenuItemGoToActivityClicked", &OrdinaryActivityUI::onMenuItemGoToActivityClicked);
  on("onMenuItemEquipActClicked", &OrdinaryActivityUI::onMenuItemEquipActClicked);
  on("onMenuItemPetActClicked", &OrdinaryActivityUI::onMenuItemPetActClicked);
  takeAllTouches(1);
  initCallback();
}

void OrdinaryActivityUI::initCallback() {
  mActions = {
      {kElite, &OrdinaryActivityUI::playEliteCopy},
      {kFriendCopy, &OrdinaryActivityUI::playFriendCopy},
      {kPetCentre, &OrdinaryActivityUI::playPetCopy},
      {kUnder, &OrdinaryActivityUI::playUnderCopy},
  };
}

void addTrialEntry(int id, TrialEntry go) { trialEntries()[id] = std::move(go); }

void letTrialGoAgain() {
  if (OrdinaryActivityUI* trials = uiMgr().find<OrdinaryActivityUI>()) trials->setActivittImageIsEnable(true);
}

void parkOrdinaryActivityUI() {
  if (OrdinaryActivityUI* trials = uiMgr().find<OrdinaryActivityUI>()) trials->setPosition(kParkingPlace);
}

void OrdinaryActivityUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  const NewGuildMgr& flags = guides();
  // A pet activity's lesson points at its cell, which the pets' tab lists.
  if (flags.mPetCenterGuideShown || flags.mPetArenaGuide || flags.mPetEliteGuide || flags.mPetAdventureGuide ||
      (flags.mTrialCopyGuide && eliteLessonOnPetTab())) {
    setCurrentActType(kPetTab);
    setMenuBtnEnable(kPetTab);
  }
  initScrollView();
  // The town's arrow at the trials raises the friend copy's lesson.
  if (flags.mFriendCopyGuide) {
    scheduleOnce("friendCopyArrow", kArrowDelay, [this] { addCellArrow(kFriendCopy, kTextFriendCopyCell); });
  }
  if (flags.mPetCenterGuideShown) {
    scheduleOnce("petCentreArrow", kArrowDelay, [this] { addCellArrow(kPetCentre, kTextPetCentreCell); });
  }
  if (flags.mPetArenaGuide) {
    scheduleOnce("petArenaArrow", kArrowDelay, [this] { addCellArrow(kPetArena, kTextPetArenaCell); });
  }
  if (flags.mPetEliteGuide) {
    scheduleOnce("petEliteArrow", kArrowDelay, [this] { addCellArrow(kPetElite, kTextPetEliteCell); });
  }
  if (flags.mPetAdventureGuide) {
    scheduleOnce("petAdventureArrow", kArrowDelay, [this] { addCellArrow(kPetAdventure, kTextPetAdventureCell); });
  }
  if (flags.mDungeonEntryGuide) scheduleOnce("dungeonArrow", kArrowDelay, [this] { guidanceUnder(); });
  // The pets' trials quest sends the hero here to look at them: the lesson goes on at the pets' tab.
  if (flags.mEquipPetGuide && mCurrentTab != kPetTab) {
    scheduleOnce("petsTabArrow", kArrowDelay, [this] { pointAtThePetsTab(); });
  }
}

void OrdinaryActivityUI::onExit() {
  UILayer::onExit();
  if (NewGuildMgr* flags = NewGuildMgr::mCurrent) {
    flags->mFriendCopyGuide = flags->mFriendCopyGuideShown = false;
    flags->mPetCenterGuide = flags->mPetCenterGuideShown = false;
    flags->mEquipPetGuide = false;
  }
}

void OrdinaryActivityUI::onMenuItemCloseClicked() {
  removeAllNewPromotUIs();
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}

// The grid

void OrdinaryActivityUI::initScrollView() {
  if (mScrollView) mScrollView->removeFromParent();
  mScrollView = nullptr;
  mContainer = nullptr;
  scheduleOnce("build", kBuildDelay, [this] { initControl(); });
}

void OrdinaryActivityUI::initControl() {
  unschedule("build");
  mShownRows.clear();
  const bool pets = mCurrentTab == kPetTab;
  const std::vector<int> ids =
      pets ? OrdinaryActivityCfg::getTotalPetActIds() : OrdinaryActivityCfg::getTotalEquipActIds();
  for (const OrdinaryActivityCfgDef* row :
       pets ? OrdinaryActivityCfg::getSortedPetActDatas(ids) : OrdinaryActivityCfg::getSortedEquipActDatas(ids)) {
    if (row->lvl <= role().getLvl()) mShownRows.push_back(row);
  }
  const int rows = static_cast<int>(mShownRows.size());
  mPageCount = rows / kCellsPerPage + (rows % kCellsPerPage != 0 ? 1 : 0);
  mCurrentPage = 1;  // a new grid opens on its first page, and the arrows count from there

  const Size content{ActivityGrid::kPageWidth * static_cast<float>(mPageCount), ActivityGrid::kHeight};
  mContainer = make<OrdinaryActivityUIContainer>();
  mContainer->setContentSize(content);
  mScrollView = make<ScrollView>(Size(ActivityGrid::kPageWidth, ActivityGrid::kHeight), mContainer);
  mScrollView->setContainerSize(content);
  mScrollView->setDirection(ScrollDirection::Horizontal);
  mScrollView->setPosition({World::getWidth() / 2 - kGridLeft, World::getHeight() * 0.884f - kGridDrop});
  addChild(mScrollView, 1, kGrid);
  mScrollView->setTouchEnabled(true);
  showPageArrows();
  if (guides().mTrialCopyGuide) guidanceEliteCopy();
}

void OrdinaryActivityUI::snapGrid() {
  if (!mScrollView || mPageCount == 0) return;
  int page = 0;
  PageSnap::adjustScrollView(mScrollView, mPageCount, &page);
  if (page + 1 == mCurrentPage) return;
  mCurrentPage = page + 1;
  showPageArrows();
  chooseFirstOfPage();
}

void OrdinaryActivityUI::turnPage(int page) {
  if (!mScrollView || page < 1 || page > mPageCount) return;
  const bool turned = page != mCurrentPage;
  mCurrentPage = page;
  const Point offset{-ActivityGrid::kPageWidth * static_cast<float>(mCurrentPage - 1), 0};
  mScrollView->setContentOffset(offset);
  mScrollView->setRestOffset(offset);
  showPageArrows();
  if (turned) chooseFirstOfPage();
}

void OrdinaryActivityUI::showPageArrows() {
  PageSnap::showArrows(*this, "onMenuItemLeftClicked", "onMenuItemRightClicked", mCurrentPage - 1, mPageCount);
}

void OrdinaryActivityUI::chooseFirstOfPage() {
  const auto first = static_cast<std::size_t>(mCurrentPage - 1) * kCellsPerPage;
  if (!mContainer || first >= mShownRows.size()) return;
  mContainer->showSelectEffect(ActivityGrid::cellPosition(static_cast<int>(first)));
  showActivityDesc(*mShownRows[first]);
}

// The tabs and the description

void OrdinaryActivityUI::setMenuBtnEnable(int tab) {
  if (tab != kEquipmentTab && tab != kPetTab) return;
  menuItem(kTabs, kDesc, kMenu, Tag::kEquipmentTab).setEnabled(tab != kEquipmentTab);
  menuItem(kTabs, kDesc, kMenu, Tag::kPetTab).setEnabled(tab != kPetTab);
}

void OrdinaryActivityUI::onMenuItemEquipActClicked() {
  setCurrentActType(kEquipmentTab);
  setMenuBtnEnable(kEquipmentTab);
  initScrollView();
}

void OrdinaryActivityUI::onMenuItemPetActClicked() {
  setCurrentActType(kPetTab);
  setMenuBtnEnable(kPetTab);
  initScrollView();
}

const OrdinaryActivityCfgDef* OrdinaryActivityUI::rowOf(int id) const {
  return mCurrentTab == kPetTab ? OrdinaryActivityCfg::getPetActivityData(id)
                                : OrdinaryActivityCfg::getEquiqActivityData(id);
}

void OrdinaryActivityUI::showActivityDesc(const OrdinaryActivityCfgDef& row) {
  label(kDesc, kDescTitle).setString(row.name);
  Label& level = label(kDesc, kDescLevel);
  level.setString(localText(kTextRequiredLevel, row.lvl));
  level.setColor(role().getLvl() < row.lvl ? kLevelTooLow : kLevelMet);
  std::string text;
  for (const std::string& line : StringTokenizer(row.content_info, "|")) text += line + "\n";
  label(kDesc, kDescText).setString(text);
  label(kDesc, kDescAward).setString(row.award_info);
  node(kDesc, kDescAwardCaption).setVisible(true);
  mSelectedActivity = row.id;
  // The go button of an activity whose feature is not built yet stays hidden, rather than doing nothing.
  MenuItem& go = menuItem(kDesc, kMenu, kGoButton);
  go.setVisible(canGo(row));
  setActivittImageIsEnable(true);
}

void OrdinaryActivityUI::clearActivityDesc() {
  for (const int text : {kDescTitle, kDescLevel, kDescText, kDescAward}) label(kDesc, text).setString("");
  node(kDesc, kDescAwardCaption).setVisible(false);
  // Says why the tab is empty: its first trial asks for a level the hero has not reached.
  const bool pets = mCurrentTab == kPetTab;
  const std::vector<int> ids =
      pets ? OrdinaryActivityCfg::getTotalPetActIds() : OrdinaryActivityCfg::getTotalEquipActIds();
  std::optional<int> lowest;
  for (const int id : ids) {
    if (const OrdinaryActivityCfgDef* row = rowOf(id); row && (!lowest || row->lvl < *lowest)) lowest = row->lvl;
  }
  if (lowest) label(kDesc, kDescText).setString(localText(kTextTabOpensAt, *lowest));
  mSelectedActivity = kNoActivity;
  menuItem(kDesc, kMenu, kGoButton).setVisible(false);
}

bool OrdinaryActivityUI::canGo(const OrdinaryActivityCfgDef& row) const {
  if (role().getLvl() < row.lvl) return true;  // it says which level the activity asks for
  // Either style of activities leads the elite and pet-centre trials to a built screen: the elite copies' chooser
  // or the mystical copies.
  const int key = row.is_ticket != 0 ? kTicket : row.id;
  return mActions.contains(key) || trialEntries().contains(key);
}

void OrdinaryActivityUI::setActivittImageIsEnable(bool enabled) {
  MenuItem& go = menuItem(kDesc, kMenu, kGoButton);
  if (go.isEnabled() != enabled) go.setEnabled(enabled);
}

// The go button

int OrdinaryActivityUI::guidedActivity(bool withPetAdventure) {
  const NewGuildMgr* flags = NewGuildMgr::mCurrent;
  if (!flags) return kNoActivity;
  if (flags->mDungeonCellArrowShown) return kUnder;
  if (flags->mPetArenaGuide) return kPetArena;
  if (flags->mPetEliteGuide) return kPetElite;
  if (flags->mFriendCopyGuide) return kFriendCopy;
  if (flags->mPetCenterGuideShown) return kPetCentre;
  if (withPetAdventure && flags->mPetAdventureGuide) return kPetAdventure;
  return kNoActivity;
}

void OrdinaryActivityUI::onMenuItemGoToActivityClicked() {
  if (mSelectedActivity == kNoActivity) return;
  if (const int guided = guidedActivity(false); guided != kNoActivity) mSelectedActivity = guided;
  const OrdinaryActivityCfgDef* row = rowOf(mSelectedActivity);
  if (!row) return;
  // Over the go button, as the activity hub's refusals stand: beside what the player tapped, in the description.
  const Point go = menuItem(kDesc, kMenu, kGoButton).getWorldBoundingBox().center();
  if (role().getLvl() < row->lvl) return uiMgr().showPromptTips(localText(kTextLevelTooLow, row->lvl), false, go);
  const int key = row->is_ticket != 0 ? kTicket : mSelectedActivity;
  const auto action = mActions.find(key);
  const auto entry = trialEntries().find(key);
  if (action == mActions.end() && entry == trialEntries().end()) return;
  // Off while the activity opens; an answer that opens nothing, a refusal, leaves the button to be pressed again.
  setActivittImageIsEnable(false);
  scheduleOnce("goAgain", kGoPause, [this] { setActivittImageIsEnable(true); });
  if (action != mActions.end()) return (this->*action->second)();
  entry->second(mSelectedActivity);
}

void OrdinaryActivityUI::openEliteChooser() { openChooser(SceneType::EliteCopy, role().getEliteTimes()); }

void OrdinaryActivityUI::openMysticalCopies() {
  // The trials list them every day: the rule of their activity says from which level and on which days they open,
  // over the go button as the trials' level refusal says it, not over the grid of trials in the window's middle.
  const Point go = menuItem(kDesc, kMenu, kGoButton).getWorldBoundingBox().center();
  if (activityentry::mayEnter(kMysticalCopiesActivity, go)) MysticalCopyMgr::mCurrent->reqGetCopyIndex();
}

void OrdinaryActivityUI::playEliteCopy() {
  const FunctionType choice = GameFunctionCfg::functionData.activitychoose;
  if (choice == FunctionType::OldSuperActivity) openEliteChooser();
  if (choice == FunctionType::NewSuperActivity) openMysticalCopies();
}

void OrdinaryActivityUI::playUnderCopy() { showDungeonsUI(SceneType::Dungeon); }

void OrdinaryActivityUI::playPetCopy() {
  const FunctionType choice = GameFunctionCfg::functionData.activitychoose;
  if (choice == FunctionType::NewSuperActivity) openEliteChooser();
  if (choice == FunctionType::OldSuperActivity) openMysticalCopies();
}

void OrdinaryActivityUI::playFriendCopy() {
  if (openChooser(SceneType::HireCopy, std::nullopt)) Tcp::send(req_doublePotionNum{});
}

// Guidance

void OrdinaryActivityUI::addCellArrow(int activity, int text) {
  if (!mContainer) return;
  const bool listed = std::any_of(mShownRows.begin(), mShownRows.end(),
                                  [activity](const OrdinaryActivityCfgDef* row) { return row->id == activity; });
  if (!listed) return;
  bool samePage = false;
  if (!mContainer->getWorldPointByTag(activity, mCurrentPage, samePage)) return;
  Node* frame = mContainer->cellFrame(activity);
  if (!frame) return;
  const auto tap = [grid = Weak<OrdinaryActivityUIContainer>(mContainer), activity] {
    if (grid) grid->tapCell(activity);
  };
  ForceGuidanceTips* tip = ForceGuidanceTips::over(*frame, tap, localText(text), kArrowBelow);
  keepInsideTheGrid(*tip, node(kGridArea, kGridPanel), ForceGuidanceTips::buttonOf(*this, "onMenuItemCloseClicked"));
  addChild(tip);
  // Nor over the names of the cells beside.
  tip->keepBubbleOffTheWordsOf(*this);
}

void OrdinaryActivityUI::pointAtThePetsTab() {
  MenuItem& tab = menuItem(kTabs, kDesc, kMenu, Tag::kPetTab);
  ForceGuidanceTips* tip = ForceGuidanceTips::over(
      tab,
      [this] {
        guides().mEquipPetGuide = false;
        onMenuItemPetActClicked();
      },
      localText(kTextPetsTab), kArrowBelow);
  tip->leaveFree(*this);
  addChild(tip);
  // Wholly inside a panel, the description's under the tab, rather than across the gap between it and the grid's.
  tip->keepBubbleClearOf(tab.getWorldBoundingBox());
  tip->keepBubbleOffTheWordsOf(*this);
}

void OrdinaryActivityUI::addGoArrow(int text, int direction) { addGoArrow(localText(text), direction); }

void OrdinaryActivityUI::addGoArrow(const std::string& text, int direction) {
  addChild(ForceGuidanceTips::over(node(kDesc, kMenu, kGoButton),
                                   {this, &OrdinaryActivityUI::onMenuItemGoToActivityClicked}, text, direction));
}

void OrdinaryActivityUI::guidanceUnder() {
  const bool listed = std::any_of(mShownRows.begin(), mShownRows.end(),
                                  [](const OrdinaryActivityCfgDef* row) { return row->id == kUnder; });
  if (!listed || !mContainer) return;
  // Cleared since the lesson began, the first dungeon has no way down to lead to: the lesson ends here.
  if (!undergroundLessonHasAWayDown()) {
    guides().mDungeonEntryGuide = false;
    return;
  }
  addCellArrow(kUnder, kTextDungeonCell);
  guides().mDungeonCellArrowShown = true;
}

void OrdinaryActivityUI::pointAtGoButton() {
  const NewGuildMgr& flags = guides();
  if (flags.mDungeonCellArrowShown) {
    addGoArrow(kTextDungeonGo, kArrowRight);
    guides().mDungeonGoArrowShown = true;
  } else if (flags.mPetArenaGuide || flags.mFriendCopyGuide || flags.mPetCenterGuideShown) {
    addGoArrow(kTextPetArenaGo, kArrowLeft);
  } else if (flags.mPetEliteGuide) {
    addGoArrow(kTextDungeonGo, kArrowLeft);
  } else if (flags.mPetAdventureGuide) {
    addGoArrow(kTextPetAdventureGo, kArrowLeft);
  }
}

void OrdinaryActivityUI::guidanceEliteCopy() {
  const Newguidance* step = NewguidanceCfg::getCfgByName("eliteCopy");
  if (!step || !mContainer) return;
  bool samePage = false;
  if (!mContainer->getWorldPointByTag(step->activityID, mCurrentPage, samePage)) return;
  if (Node* frame = mContainer->cellFrame(step->activityID)) {
    ForceGuidanceTips* tip = ForceGuidanceTips::over(*frame, {this, &OrdinaryActivityUI::onMenuItemEliteCopyClicked},
                                                     step->content, step->direction);
    keepInsideTheGrid(*tip, node(kGridArea, kGridPanel), ForceGuidanceTips::buttonOf(*this, "onMenuItemCloseClicked"));
    addChild(tip);
  }
}

void OrdinaryActivityUI::onMenuItemEliteCopyClicked() {
  if (const Newguidance* step = NewguidanceCfg::getCfgByName("eliteCopy_2"); step && mContainer) {
    if (const std::optional<Point> place = mContainer->getNodePostionByTag(step->activityID))
      mContainer->showSelectEffect(*place);
    if (const OrdinaryActivityCfgDef* row = rowOf(step->activityID)) showActivityDesc(*row);
  }
  if (const Newguidance* step = NewguidanceCfg::getCfgByName("eliteCopy_3")) {
    addGoArrow(step->content, step->direction);
  }
}

// Guidance bubbles

void OrdinaryActivityUI::showArrowsPromptUI() {
  removeAllNewPromotUIs();
  if (!mContainer) return;
  bool first = true;
  for (Newguidance* step : NewguidanceCfg::getNewguidanceData(role().getLvl(), Newguidance::kChild, "trialActivity")) {
    if (step->taskID != 0) continue;
    step->arrowPending = false;
    // Each row scrolls the grid to its cell, and the page shown is the one counted from then on.
    bool samePage = false;
    const std::optional<Point> place = mContainer->getWorldPointByTag(step->activityID, mCurrentPage, samePage);
    if (!place) continue;
    if ((first || samePage) && !mPrompts.contains(step->activityID)) {
      NewPromptUI* bubble = NewPromptUI::create();
      bubble->showNewConfirmDialog(step->content, step->direction, this, *place, {-60, 10});
      mPrompts.emplace(step->activityID, bubble);
    }
    first = false;
  }
}

void OrdinaryActivityUI::deleteNewPromotUIByActivityId(int id) {
  const auto found = mPrompts.find(id);
  if (found == mPrompts.end()) return;
  if (NewPromptUI* bubble = found->second) bubble->removeFromParent();
  mPrompts.erase(found);
  Node& anchor = node(kDesc, kBubbleAnchor);
  anchor.removeAllChildren();
  NewPromptUI::create()->showNewConfirmDialog(localText(kTextTapHere), kArrowLeft, &anchor, {}, {-80, 0});
}

void OrdinaryActivityUI::removeAllNewPromotUIs() {
  for (auto& [id, bubble] : mPrompts) {
    if (bubble) bubble->removeFromParent();
  }
  mPrompts.clear();
}

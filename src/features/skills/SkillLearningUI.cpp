/*
 * Runs the skill screen: three tabs list the role's active, passive and guild skills in a paged
 * grid, and a panel describes the chosen one and what its next level costs. The grid and the skill
 * ids come from the same lists on the role, so the selected cell's index is also the index into
 * listOf(mShownList). A tap on the upgrade button asks the server for the next level and waits;
 * holding it raises levels on the client step by step and then sends the level reached. Answers
 * arrive as role events, which refresh figures, cells and panel between onEnter and onExit. Two
 * guidance flags on NewGuildMgr add tutorial bubbles once the list is built.
 */
#include "features/skills/SkillLearningUI.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Numbers.h"
#include "config/guild/GuildBasicCfg.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/role/RoleCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SkillCfg.h"
#include "config/world/SkillCfgDef.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ScrollView.h"
#include "features/guide/Guide.h"
#include "features/skills/SkillContainer.h"
#include "features/skills/Skills.h"
#include "hooks/Events.h"
#include "hooks/Feature.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Skill.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/HoldRepeat.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Tags by which nodes of the layout are looked up, mostly as a path from parent to child. A tab's
// tag is kActiveTab plus the SkillList value, so kGuildTab, two above it, agrees with that sum
// only while Guild has the value 2; reordering SkillList would address the wrong tabs.
enum Tag {
  kTabs = 1200,
  kTabBar = 1220,
  kActiveTab = 1221,
  kGuildTab = 1223,
  kPassiveLock = 1231,
  kPassiveOpensAt = 1232,
  kUpgradeArea = 1300,
  kUpgradeMenu = 1310,
  kUpgradeCaption = 1312,
  kEquipItem = 1313,
  kEquipCaption = 1314,
  kGuildScreenItem = 1315,
  kGuildScreenMark = 1316,
  kTipAnchor = 1400,
  kCurrencies = 1600,
  kBattlePoints = 1601,
  kPaidCurrency = 1602,
  kGold = 1603,
  kDescription = 2000,
  kGuildEmptyNote = 2001,
  kLearnedFrame = 1700,
  kTopFrame = 1800,
  kNewFrame = 1900,
  kEquipBar = 3000,
  kFirstSlotMark = 3001,
  kSlotEffect = 3005,
  kHiddenByGuild = 5000,
  kHiddenByGuildChild = 5001,
  kPageGroup = 6000,
  kPageButtons = 2100,
  kPageDots = 2200,
  kCloseMenu = 7000,
  kCloseItem = 1000,
};

// Labels of the frames: a frame's tag plus these.
constexpr const char* kGuildButton = "onMenuItemGuildClicked";
// kNeedLevel, kCost1 and kCost2 must stay consecutive: the panels walk them as kNeedLevel + row
// for rows 0 to 2. The labels at offsets 10 to 12 hold the captions of the same three rows.
constexpr int kName = 1, kLevel = 2, kEffect = 3, kNextEffect = 6, kNeedLevel = 7, kCost1 = 8, kCost2 = 9;
constexpr int kNeedsHeading = 13;
// The panel of an unlearned skill numbers its labels differently, so these offsets fit kNewFrame
// alone: 1900 + 2 = 1902 is the effect there, while 1700 + 2 = 1702 is the level in the learned
// panel. Only kName is shared by the three panels.
constexpr int kNewEffect = 2, kNewLevel = 3, kNewGold = 4, kNewPoints = 5, kNewNote = 6;

enum TextId {
  kTextPassiveOpensAt = 12754,
  kTextUpgradedTimes = 66624,
  kTextLevelTooLow = 10852,
  kTextTopLevel = 12756,
  kTextNoGuildSkills = 66100,
  kTextNoGuild = 71796,
  kTextNeedGold = 10514,
  kTextNeedPoints = 11710,
  kTextGuildLevel = 12751,
  kTextGuildPoints = 12752,
  kTextGuildContribution = 12753,
  kTextLearn = 66152,
  kTextUpgrade = 66153,
  kTextUpgradeItNow = 69417,
  kTextNeededFor = 12757,
  kTextHeroLevel = 12759,
  kTextSkillLevel = 12760,
  kTextSkillLevelGovernment = 12761,
};

constexpr const char* kTipSection = "SkillLearningUI";
constexpr int kSkillsPerPage = SkillContainer::kCellsPerPage;
constexpr int kLanguageWithShortLabels = 2;
constexpr int kEquipSlots = 4;       // the places of the fight's skill buttons, 3001 to 3004
constexpr int kStudied = 0;          // setTipContent's kind for a study that was done; 3 to 5 say what was short
constexpr int kLastNotedFamily = 4;  // the first four skills of a job say where they are learned
constexpr float kPressedScale = 1.2f;
constexpr float kFirstStepDelay = 0.5f;
constexpr float kDotSpacing = 30;
constexpr int kPageDepth = 10;
constexpr Point kFramePlace{260, -84};
constexpr Point kGuildNotePlace{-182, -90};
constexpr Point kButtonBesideEquip{183.7f, -497};
constexpr Point kBubbleOffset{-60, 10};
// Heights of the three cost rows, 27 apart, indexed by the same row number as the labels from
// kNeedLevel on.
constexpr float kCostRows[] = {-270, -297, -324};
/// Where the figures of the costs start, clear of their captions, which keep off the panel's border.
constexpr float kCostValueX = -19.4f;
constexpr Color kShort{255, 0, 0};
constexpr Color kEnough{255, 255, 0};
constexpr const char* kUpgradeTimer = "upgrade";

// Dereferences the global pointer unchecked, so the main role must exist before the screen opens
// and for as long as it stays.
MainRole& role() { return *World::mMainRole; }

// A skill id is family * SKILLID_MOD_FACTOR + level, so adding 1 to an id names the next level of
// the same skill. Were the factor 100, id 10203 would be family 102 at level 3. Level 0 means not
// learned yet.
int levelOf(int skillId) { return skillId % SKILLID_MOD_FACTOR; }
int familyOf(int skillId) { return skillId / SKILLID_MOD_FACTOR; }

// An unlearned skill has level 0, so its type is read from the row of level 1. An id without a row
// gives None and therefore lands in none of the lists.
SkillType typeOf(int skillId) {
  const SkillCfgDef* row = SkillCfg::getCfg(levelOf(skillId) == 0 ? skillId + 1 : skillId);
  return row ? row->getSKillType() : SkillType::None;
}

std::string levelText(int level) {
  return localText(SeparateValues::isGovernmentVersion() ? kTextSkillLevelGovernment : kTextSkillLevel, level);
}

void setShort(Label& label, bool isShort) { label.setColor(isShort ? kShort : kEnough); }

// Walks the levels upwards and stops at the first guidance step whose image is "passiveSkill";
// that step's level is written out even when the role is still below it, for the note on the
// locked tab. If no step matches, openingLevel is left untouched, so callers set it to 0
// beforehand.
bool isPassiveOpen(int* openingLevel) {
  for (int level = 1; level <= RoleCfg::getMaxRoleLvl(); ++level) {
    for (const Newguidance* step : NewguidanceCfg::getAllNewguildanceData(level)) {
      if (step->image != "passiveSkill") continue;
      *openingLevel = step->level;
      return role().getLvl() >= level;
    }
  }
  return false;
}

/// What the role lacks for a level, in the order in which the screen names it.
enum class Shortage { None, Level, GoldAndPoints, Gold, BattlePoints };

// The hero's level is tested first and hides any lack of gold or points. With a high enough level,
// 50 gold against a need of 80 and enough points give Gold; too few points as well give
// GoldAndPoints. Having exactly the needed amount counts as enough.
Shortage shortageFor(const SkillCfgDef& level) {
  if (role().getLvl() < level.getLearnLvl()) return Shortage::Level;
  const bool goldShort = role().getGold() < static_cast<std::int64_t>(level.getNeedGold());
  const bool pointsShort = role().getBattlePoint() < level.getBattlePoint();
  if (goldShort && pointsShort) return Shortage::GoldAndPoints;
  if (goldShort) return Shortage::Gold;
  return pointsShort ? Shortage::BattlePoints : Shortage::None;
}

void sendStudy(int skillId) {
  req_study_skill request;
  request.skillId = skillId;
  Tcp::send(request);
}

}  // namespace

ZORQ_SCREEN(SkillLearningUI, .layout = "SkillTrain.layout", .depth = 122, .mode = ScreenMode::Full);

// The anger skill is left out of the plain active list and appended here, so it is the last cell
// whenever it is shown. It appears only once the role's level reaches the "anger" guidance level,
// even if the role already has the skill. angerCell searches from the end because of this order.
std::vector<int> SkillLearningUI::getInitiativeSkillList() {
  std::vector<int> skills = getInitiativeSkillWithOutAnger();
  int anger = 0;
  for (const int skillId : role().mSkillList) {
    if (typeOf(skillId) == SkillType::Anger) anger = skillId;
  }
  if (anger != 0 && role().getLvl() >= NewguidanceCfg::getLevelByName("anger")) skills.push_back(anger);
  return skills;
}

std::vector<int> SkillLearningUI::getInitiativeSkillWithOutAnger() {
  std::vector<int> skills;
  for (const int skillId : role().mSkillList) {
    if (typeOf(skillId) == SkillType::Initiative) skills.push_back(skillId);
  }
  return skills;
}

std::vector<int> SkillLearningUI::getPassiveSkillList() {
  std::vector<int> skills;
  for (const int skillId : role().mSkillList) {
    if (typeOf(skillId) == SkillType::Passive) skills.push_back(skillId);
  }
  return skills;
}

// Builds the list anew from the role on each call, so ids read after a level was raised are the
// new ones. The order has to match the one given to createCells, because getClickedSkillid uses
// the cell index to pick from this list.
std::vector<int> SkillLearningUI::listOf(SkillList list) const {
  switch (list) {
    case SkillList::Active: return getInitiativeSkillList();
    case SkillList::Passive: return getPassiveSkillList();
    case SkillList::Guild: return role().mGuildSkillList;
  }
  return {};
}

// The names are the handler names the layout's buttons refer to, so they must keep the layout's
// spelling. Paging past either end needs no check here, since turnToPage ignores pages out of
// range.
SkillLearningUI::SkillLearningUI() {
  on("onMenuItemCloseClicked", &SkillLearningUI::onMenuItemCloseClicked);
  on("onMenuItemActiveSkillClicked", [this] { showTab(SkillList::Active); });
  on("onMenuItemPassiveSkillClicked", [this] { showTab(SkillList::Passive); });
  on("onMenuItemGuildSkillClicked", [this] { showTab(SkillList::Guild); });
  on("onTakeOnEquipSkillImageClicked", &SkillLearningUI::onTakeOnEquipSkillImageClicked);
  on("onGotoGuildSkillLearnClicked", &SkillLearningUI::onMenuItemGoToGuildSkillLearnClicked);
  on("onMenuItemPreClicked", [this] { turnToPage(mCurrentPage - 1); });
  on("onMenuItemNextClicked", [this] { turnToPage(mCurrentPage + 1); });
  on("onSkillupgradeImageClicked", [] {});
  takeAllTouches(1);
}

// Builds the upgrade button in code and wires its touch events. A touch begins in
// onUpgradeTouchDownClicked, which resets the counters and starts the timer, and ends in one of
// the two release handlers, which stop that timer; a new way of ending a touch must stop it as
// well, or the levels go on rising.
void SkillLearningUI::onLoaded() {
  mUpgradeButton = CItemButton::createBySprite("CommonBtn-Normal.png");
  mUpgradeButton->setPosition(kButtonBesideEquip);
  mUpgradeButton->setTouchPriority(kModalPriority);
  mUpgradeButton->addHandler(ControlEvent::TouchDown, {this, &SkillLearningUI::onUpgradeTouchDownClicked},
                             "onUpgradeTouchDownClicked");
  mUpgradeButton->addHandler(ControlEvent::TouchUpInside, {this, &SkillLearningUI::onUpgradeTouchUpInsideClicked},
                             "onUpgradeTouchUpInsideClicked");
  mUpgradeButton->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                             {this, &SkillLearningUI::onUpgradeTouchUpOutsideClicked});
  mUpgradeButton->addHandler(ControlEvent::DragInside, [this] { mIsHeld = true; });
  // Grey after a refusal or while an answer is awaited: a tap says what the next level lacks, if anything.
  mUpgradeButton->setRefusal([this] { sayWhyNotRaised(getClickedSkillid()); });
  node(kUpgradeArea).addChild(mUpgradeButton);
  // The caption is a sibling of the button just added, so it is raised to depth 2 to stay drawn
  // above it.
  node(kUpgradeArea, kUpgradeCaption).setDepth(2);
}

// The first fill happens before the subscriptions, so the handlers find the grid and the labels
// already set up.
void SkillLearningUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  initControl();
  // The figures at the top follow the server's word while the screen is open, whatever changed them.
  mHeard.onAny<ExperienceChanged, GoldChanged, BattlePointsChanged, PaidCurrencyChanged>(
      [this] { setFrequentlyData(); });
  mHeard.on<SkillLevelChanged>(
      [this](const SkillLevelChanged& changed) { showSkillLevel(changed.skillId, changed.studied); });
  // Sets explained only when a tip was really shown, so the sender of the event can tell whether
  // the refusal still needs a message of its own. The pointer may be null, in which case nothing
  // is said here.
  mHeard.on<SkillStudyRefused>([this](const SkillStudyRefused& refused) {
    if (refused.explained && sayWhyNotRaised(refused.skillId)) *refused.explained = true;
  });
}

// The subscriptions and the repeat timer both call back into this object, so both are ended before
// the layer leaves; otherwise a hold cut short by closing could fire a further step.
void SkillLearningUI::onExit() {
  mHeard.clear();
  unschedule(kUpgradeTimer);
  UILayer::onExit();
}

// The order matters: the tabs' locks are settled first, then the list is built, and the guidance
// comes last because its bubbles are placed on the grid's cells and on the upgrade button. The
// flag on coreSide() lets whoever opens the screen start it on the passive list.
void SkillLearningUI::initControl() {
  detectionFunctionOpen();
  if (MenuItem& active = menuItem(kTabs, kTabBar, kActiveTab); active.isEnabled()) active.setEnabled(false);
  setFrequentlyData();
  ShowSkillList(coreSide().getIsPassiveskill() ? SkillList::Passive : SkillList::Active);
  setEquipSkillsShow();
  if (NewGuildMgr::mCurrent->mSkillUpgradeGuide) showSkillUpArrow();
  if (NewGuildMgr::mCurrent->mAngerSkillGuide) showAngerGuidFirstStep();
}

void SkillLearningUI::detectionFunctionOpen() {
  // Guild skills come with the guilds: until a feature answers the town's guild button, their tab stays hidden.
  menuItem(kTabs, kTabBar, kGuildTab).setVisible(Feature::buttonFor(kGuildButton) != nullptr);
  // The disabled picture has two meanings. While passive skills are locked, a disabled tab must
  // look unselected; once they are open, ShowSkillList disables the tab being shown, so disabled
  // must then look selected.
  MenuItem& tab = menuItem(kTabs, kTabBar, kActiveTab + static_cast<int>(SkillList::Passive));
  int openingLevel = 0;
  if (!isPassiveOpen(&openingLevel)) {
    tab.setDisabledImage("LableFrame-Unselected.png");
    tab.setEnabled(false);
    label(kTabs, kPassiveOpensAt).setString(localText(kTextPassiveOpensAt, openingLevel));
    return;
  }
  if (!tab.isEnabled()) {
    tab.setDisabledImage("LableFrame-Selected.png");
    tab.setEnabled(true);
  }
  // Lock and note are removed for good, so a later onEnter no longer finds them; hence the lookups
  // that allow for null.
  if (Node* lock = find(kTabs, kPassiveLock)) lock->removeFromParent();
  if (Node* note = find(kTabs, kPassiveOpensAt)) note->removeFromParent();
}

void SkillLearningUI::setFrequentlyData() {
  label(kCurrencies, kPaidCurrency).setString(std::to_string(role().getRmb()));
  label(kCurrencies, kGold).setString(UIMgr::setShowNum(role().getGold()));
  label(kCurrencies, kBattlePoints).setString(UIMgr::setShowNum(role().getBattlePoint()));
}

// The tab of the shown list is disabled so it cannot be pressed again, and the passive tab also
// stays disabled until its opening level. mShownList has to be set before the grid is built, since
// initSkillsScrollView and updatePagePoint read it.
void SkillLearningUI::ShowSkillList(SkillList list) {
  mShownList = list;
  int openingLevel = 0;
  const bool passiveOpen = isPassiveOpen(&openingLevel);
  for (const SkillList each : {SkillList::Active, SkillList::Passive, SkillList::Guild}) {
    MenuItem& tab = menuItem(kTabs, kTabBar, kActiveTab + static_cast<int>(each));
    tab.setEnabled(each != list && (each != SkillList::Passive || passiveOpen));
  }
  initSkillsScrollView();
  updatePagePoint();  // also when the screen opens on the passive list, before any touch
  const bool active = list == SkillList::Active;
  // The bar of equipped skills belongs to the active list alone; for the other lists it is moved
  // far off the screen instead of being hidden.
  node(kEquipBar).setPosition(active ? Point(World::getWidth() * 0.5f, World::getHeight() * 0.884f)
                                     : Point(6000, 6000));
}

// Throws the old grid away and builds a new one for mShownList. With an empty list both pointers
// stay null and all panels stay parked, so code that uses mGrid or mGridView has to check them
// first.
void SkillLearningUI::initSkillsScrollView() {
  if (mGridView) mGridView->removeFromParent();
  mGridView = nullptr;
  mGrid = nullptr;
  const std::vector<int> skills = listOf(mShownList);
  // Rounds up to whole pages. With 8 cells to a page, 9 skills would give (9 + 7) / 8 = 2 pages
  // and 8 skills (8 + 7) / 8 = 1; an empty list gives 0.
  mPageCount = (static_cast<int>(skills.size()) + kSkillsPerPage - 1) / kSkillsPerPage;
  setFramenoShow();
  if (skills.empty()) return;
  mGrid = make<SkillContainer>();
  mGrid->setContentSize({SkillContainer::kPageWidth * static_cast<float>(mPageCount), SkillContainer::kHeight});
  mGridView = make<ScrollView>(Size(SkillContainer::kPageWidth, SkillContainer::kHeight), mGrid);
  mGridView->setDirection(ScrollDirection::Horizontal);
  mGridView->setPosition({World::getWidth() * 0.5f - 432, World::getHeight() * 0.884f - 425});
  addChild(mGridView, 1);
  mGrid->createCells(skills);
  // Scrolling right means a negative offset: page 2 starts at minus two page widths. The page kept
  // in mCurrentPage is reused, which is why showTab sets it to 0 before it changes lists. The rest
  // offset is moved along with the content offset, as in turnToPage.
  mGridView->setContentOffset({-SkillContainer::kPageWidth * static_cast<float>(mCurrentPage), 0});
  mGridView->setRestOffset(mGridView->getContentOffset());
  if (mShownList == SkillList::Guild) {
    setGuildSkillDesc(1);
  } else {
    setSkillDesc(skills.front());
  }
}

// adjustScrollView gets the address of mCurrentPage and may change it, so the dots are redrawn
// afterwards, not before.
void SkillLearningUI::snapGrid() {
  if (mGridView) PageSnap::adjustScrollView(mGridView, mPageCount, &mCurrentPage);
  updatePagePoint();
}

void SkillLearningUI::updatePagePoint() {
  Node& group = node(kPageGroup);
  group.setDepth(kPageDepth);
  Node& dots = node(kPageGroup, kPageDots);
  // The old dots go before the early return, so that changing from a paged list to the active one
  // leaves none behind.
  dots.removeAllChildren();
  const bool paged = mShownList != SkillList::Active;
  node(kPageGroup, kPageButtons).setVisible(paged && mPageCount > 1);
  if (!paged) return;
  for (int page = 0; page < mPageCount; ++page) {
    // Centres the row around x = 0: three pages give -30, 0 and 30, four give -45, -15, 15 and 45.
    // The 15 is half of kDotSpacing, so the two must change together.
    addSprite(dots, page == mCurrentPage ? "Page-Selected.png" : "Page-Unselected.png",
              {-15.0f * static_cast<float>(mPageCount - 1) + kDotSpacing * static_cast<float>(page), 0});
  }
}

// Pages count from 0. Going back from page 0 asks for -1 and going on from the last page asks for
// mPageCount; both are ignored, as is a call while no grid exists.
void SkillLearningUI::turnToPage(int page) {
  if (!mGridView || page < 0 || page >= mPageCount) return;
  mCurrentPage = page;
  mGridView->setContentOffset({-SkillContainer::kPageWidth * static_cast<float>(page), 0});
  mGridView->setRestOffset(mGridView->getContentOffset());
  snapGrid();
}

// The buttons are set for the new list before ShowSkillList runs, because that call ends in
// setSkillDesc, which refines them by the state of the selected skill. The guild tab hides upgrade
// and equip altogether and offers the way to the guild's skill screen only to a guild member.
void SkillLearningUI::showTab(SkillList list) {
  node(kUpgradeArea, kTipAnchor).removeAllChildren();
  mCurrentPage = 0;
  if (list != SkillList::Guild) {
    // A list without skills has nothing to raise or put on.
    const bool hasSkills = !listOf(list).empty();
    setUpdataSkillsStata(hasSkills);
    node(kHiddenByGuild, kHiddenByGuildChild).setVisible(hasSkills);
    setGotoGuildSkillEnable(false);
    ShowSkillList(list);
    updatePagePoint();
    return;
  }
  setUpdataSkillsStata(false);
  setGotoGuildSkillEnable(role().mGuildID != 0);
  ShowSkillList(list);
  updatePagePoint();
  node(kHiddenByGuild, kHiddenByGuildChild).setPosition({5000, 5000});
  if (!role().mGuildSkillList.empty()) return;
  // The note is one of the nodes that setFramenoShow parks, so it can be put in place only after
  // this call.
  setFramenoShow();
  Label& note = label(kDescription, kGuildEmptyNote);
  note.setPosition(kGuildNotePlace);
  if (role().mGuildID != 0) {
    note.setString(localText(kTextNoGuildSkills));
  } else {
    // Without a guild both panels would stand empty: the note says where guild skills come from.
    note.setString(localText(kTextNoGuild));
    menuItem(kUpgradeArea, kUpgradeMenu, kGuildScreenItem).setEnabled(false);
  }
}

// Switches the upgrade and equip buttons together with their captions. Both are disabled as well
// as hidden, so neither can take a touch while it is out of sight.
void SkillLearningUI::setUpdataSkillsStata(bool shown) {
  mUpgradeButton->setVisible(shown);
  mUpgradeButton->setEnabled(shown);
  node(kUpgradeArea, kUpgradeCaption).setVisible(shown);
  MenuItem& equip = menuItem(kUpgradeArea, kUpgradeMenu, kEquipItem);
  equip.setVisible(shown);
  equip.setEnabled(shown);
  node(kUpgradeArea, kEquipCaption).setVisible(shown);
}

void SkillLearningUI::setGotoGuildSkillEnable(bool shown) {
  MenuItem& item = menuItem(kUpgradeArea, kUpgradeMenu, kGuildScreenItem);
  item.setVisible(shown);
  item.setEnabled(shown);
  node(kUpgradeArea, kGuildScreenMark).setVisible(shown);
}

// Descriptions

void SkillLearningUI::setFramenoShow() {
  for (const int frame : {kGuildEmptyNote, kLearnedFrame, kTopFrame, kNewFrame}) park(node(kDescription, frame));
}

// All panels are parked before one is placed, so at most one stands at kFramePlace. The methods
// that fill a panel check their config rows first; if a row is missing they return early and the
// panel shown before stays.
void SkillLearningUI::showFrame(int frameTag) {
  setFramenoShow();
  node(kDescription, frameTag).setPosition(kFramePlace);
}

// Acts only for the skill whose cell is selected, so a server answer about another skill does not
// replace what the player is reading. It can enable the upgrade button but never disables it:
// sendUpDataMessage greys it, and this call brings it back when the skill can be learned or
// upgraded.
void SkillLearningUI::setSkillDesc(int skillId) {
  if (!mGrid || mGrid->getSelectedIndex() == SkillContainer::kNoCell) return;
  if (mGrid->getIndexBySkillid(skillId) != mGrid->getSelectedIndex()) return;
  const SkillLearnState state = role().getSkillLearnState(skillId);
  if (state == SkillLearnState::CanLearn || state == SkillLearnState::CanUpgrade) setUpgradeButtonIsEanble(true);
  switch (state) {
    case SkillLearnState::CannotLearn:
    case SkillLearnState::CanLearn: setFrame3Value(skillId); break;
    case SkillLearnState::CanUpgrade:
    case SkillLearnState::CannotUpgrade: setFrame1Value(skillId); break;
    case SkillLearnState::AtMaximum: setFrame2Value(skillId); break;
  }
  // Holding the button raises nothing past the top level.
  node(kHiddenByGuild, kHiddenByGuildChild).setVisible(state != SkillLearnState::AtMaximum);
  setEquipImageIsShow(skillId);
}

// For a skill not learned yet: skillId is at level 0, so name, effect and costs come from the row
// of level 1.
void SkillLearningUI::setFrame3Value(int skillId) {
  const SkillCfgDef* first = SkillCfg::getCfg(skillId + 1);
  if (!first) return;
  showFrame(kNewFrame);
  label(kDescription, kNewFrame, kNewFrame + kName).setString(first->Name);
  label(kDescription, kNewFrame, kNewFrame + kNewEffect).setString(first->Desc);
  Label& level = label(kDescription, kNewFrame, kNewFrame + kNewLevel);
  level.setString(std::to_string(first->getLearnLvl()));  // the hero's level, as its caption says
  setShort(level, role().getLvl() < first->getLearnLvl());
  Label& gold = label(kDescription, kNewFrame, kNewFrame + kNewGold);
  gold.setString(UIMgr::setShowNum(first->getNeedGold()));
  setShort(gold, role().getGold() < first->getNeedGold());
  Label& points = label(kDescription, kNewFrame, kNewFrame + kNewPoints);
  points.setString(UIMgr::setShowNum(first->getBattlePoint()));
  setShort(points, role().getBattlePoint() < first->getBattlePoint());
  // Only the last three digits of the family count: family 2003 gives 3 and may show the note,
  // 2005 gives 5 and does not. The note also disappears as soon as the skill can be learned.
  const int family = familyOf(skillId) % 1000;
  node(kDescription, kNewFrame, kNewFrame + kNewNote)
      .setVisible(family >= 1 && family <= kLastNotedFamily &&
                  role().getSkillLearnState(skillId) == SkillLearnState::CannotLearn);
}

// Needs the rows of both the current and the next level, one for the effect now and one for the
// effect and costs to come. The panel is shared with showGuildDescType1, which writes other
// captions, colours and positions into the same labels, so all of them are set again here.
void SkillLearningUI::setFrame1Value(int skillId) {
  const SkillCfgDef* current = SkillCfg::getCfg(skillId);
  const SkillCfgDef* next = SkillCfg::getCfg(skillId + 1);
  if (!current || !next) return;
  showFrame(kLearnedFrame);
  const auto frameLabel = [this](int offset) -> Label& {
    return label(kDescription, kLearnedFrame, kLearnedFrame + offset);
  };
  frameLabel(kName).setString(current->Name);
  frameLabel(kLevel).setString(levelText(levelOf(skillId)));
  frameLabel(kEffect).setString(current->Desc);
  frameLabel(kNextEffect).setString(next->Desc);
  frameLabel(kNeedsHeading).setString(localText(kTextNeededFor, levelText(levelOf(skillId) + 1)));
  frameLabel(kNeedLevel).setString(std::to_string(next->getLearnLvl()));  // the hero's level, as its caption says
  setShort(frameLabel(kNeedLevel), role().getLvl() < next->getLearnLvl());
  frameLabel(kCost1).setString(UIMgr::setShowNum(next->getNeedGold()));
  setShort(frameLabel(kCost1), role().getGold() < next->getNeedGold());
  frameLabel(kCost2).setString(UIMgr::setShowNum(next->getBattlePoint()));
  setShort(frameLabel(kCost2), role().getBattlePoint() < next->getBattlePoint());
  // Next to the skill's own level, "Lv" alone would read as that: the caption says whose level it is.
  frameLabel(10).setString(localText(kTextHeroLevel));
  frameLabel(11).setString(localText(kTextNeedGold));
  frameLabel(12).setString(localText(kTextNeedPoints));
  for (int row = 0; row < 3; ++row) frameLabel(kNeedLevel + row).setPosition({kCostValueX, kCostRows[row]});
}

void SkillLearningUI::setFrame2Value(int skillId) {
  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  if (!row) return;
  showFrame(kTopFrame);
  label(kDescription, kTopFrame, kTopFrame + kName).setString(row->Name);
  label(kDescription, kTopFrame, kTopFrame + kLevel).setString(levelText(levelOf(skillId)));
  label(kDescription, kTopFrame, kTopFrame + kEffect).setString(row->Desc);
}

// The number counts from 1, unlike the cell indexes, so 1 is the first guild skill. An unlearned
// skill may have no row at its level, and it then goes to the panel with costs.
void SkillLearningUI::setGuildSkillDesc(int number) {
  const std::vector<int>& skills = role().mGuildSkillList;
  if (number < 1 || number > std::ssize(skills)) return;
  const int skillId = skills[number - 1];
  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  if (row && levelOf(skillId) >= row->getMaxLvl()) return showGuildDescType2(skillId);
  showGuildDescType1(skillId);
}

// Reuses the learned panel for guild costs: guild level, battle points and contribution take the
// rows of hero level, gold and battle points. An unlearned skill borrows its name from the next
// level and shows no current effect; missing guild data shows as 0.
void SkillLearningUI::showGuildDescType1(int skillId) {
  const SkillCfgDef* current = SkillCfg::getCfg(skillId);
  const SkillCfgDef* next = SkillCfg::getCfg(skillId + 1);
  showFrame(kLearnedFrame);
  const auto frameLabel = [this](int offset) -> Label& {
    return label(kDescription, kLearnedFrame, kLearnedFrame + offset);
  };
  frameLabel(kName).setString(current ? current->Name : next ? next->Name : "");
  frameLabel(kLevel).setString(levelText(levelOf(skillId)));
  frameLabel(kEffect).setString(current ? current->Desc : "");
  frameLabel(kNextEffect).setString(next ? next->Desc : "");
  // Guild costs are keyed by the skill's id at level 0 plus the level wanted, not by the id of
  // that level: with a factor of 100, id 10203 would be looked up as 10200 and 4.
  const GuildSkillDef* guild = GuildCfgMgr::getSkillDef(familyOf(skillId) * SKILLID_MOD_FACTOR, levelOf(skillId) + 1);
  frameLabel(kNeedsHeading).setString(localText(kTextNeededFor, levelText(levelOf(skillId) + 1)));
  frameLabel(kNeedLevel).setString(std::to_string(guild ? guild->guild_lvl : 0));
  frameLabel(kCost1).setString(UIMgr::setShowNum(guild ? guild->need_battle_point : 0));
  frameLabel(kCost2).setString(UIMgr::setShowNum(guild ? guild->need_gongxian : 0));
  frameLabel(10).setString(localText(kTextGuildLevel));
  frameLabel(11).setString(localText(kTextGuildPoints));
  frameLabel(12).setString(localText(kTextGuildContribution));
  const bool shortLabels = MultiLanguageAdapter::Instance().getLanguageType() == kLanguageWithShortLabels;
  for (int row = 0; row < 3; ++row) {
    Label& cost = frameLabel(kNeedLevel + row);
    cost.setPosition({shortLabels ? 0.0f : -19.0f, kCostRows[row]});
    // setFrame1Value may have left these labels red or yellow, so the colour is reset; guild costs
    // are not compared with what the player has.
    cost.setColor(color::kWhite);
  }
}

// The upgrade button

int SkillLearningUI::getClickedSkillid() const {
  if (!mGrid) return 0;
  const int index = mGrid->getSelectedIndex();
  const std::vector<int> skills = listOf(mShownList);
  if (index < 0 || index >= std::ssize(skills)) return -1;
  return skills[index];
}

// With withTips set this is more than a question: it explains a shortage and, when the level is
// affordable, takes its cost from the role at once. Only a step of a held button may pass true;
// sendsLevelReached passes false so that a check on release costs nothing.
bool SkillLearningUI::canUpgradeSkill(bool withTips) {
  const int skillId = getClickedSkillid();
  const SkillCfgDef* next = skillId > 0 ? SkillCfg::getCfg(skillId + 1) : nullptr;
  if (!next) return false;
  if (shortageFor(*next) != Shortage::None) {
    if (withTips) sayWhyNotRaised(skillId);
    return false;
  }
  if (withTips) deductUpgradeSkillCost(skillId + 1);
  return true;
}

// Takes the id of the present level, not the wanted one, and returns true only if a tip was shown.
// The limit check keeps skillId + 1 from overflowing. Without a next row, the top-level tip
// appears only for an id that has a row and a level above 0; a negative id fails that test because
// its remainder is never positive.
bool SkillLearningUI::sayWhyNotRaised(int skillId) {
  // An id from an answer may be any number: the last one has no level after it.
  const SkillCfgDef* next =
      skillId > 0 && skillId < std::numeric_limits<int>::max() ? SkillCfg::getCfg(skillId + 1) : nullptr;
  if (!next) {
    const bool atTop = levelOf(skillId) > 0 && SkillCfg::getCfg(skillId);
    if (atTop) failTip(kTextTopLevel);
    return atTop;
  }
  switch (shortageFor(*next)) {
    case Shortage::None: return false;
    case Shortage::Level: return failTip(kTextLevelTooLow), true;
    case Shortage::GoldAndPoints: return setTipContent(3, skillId + 1);
    case Shortage::Gold: return setTipContent(4, skillId + 1);
    case Shortage::BattlePoints: return setTipContent(5, skillId + 1);
  }
  return false;
}

// The row is used without a null check: nextId must have one, which canUpgradeSkill has already
// made sure of.
void SkillLearningUI::deductUpgradeSkillCost(int nextId) {
  const SkillCfgDef* next = SkillCfg::getCfg(nextId);
  role().setGold(role().getGold() - next->getNeedGold());
  role().setBattlePoint(role().getBattlePoint() - next->getBattlePoint());
  setFrequentlyData();
}

// Kinds: 18 done, 19 the server refused, 3 to 5 what the role is short of.
bool SkillLearningUI::setTipContent(int kind, int targetId) {
  const std::vector<int>& skills = role().mSkillList;
  const SkillCfgDef* row = SkillCfg::getCfg(targetId);
  const bool known =
      std::any_of(skills.begin(), skills.end(), [&](int id) { return familyOf(id) == familyOf(targetId); });
  if (!row || !known) return false;
  // targetId is the level aimed at or just reached, so level 1 means the skill is being learned
  // and picks the first of the two texts; any higher level picks the upgrade text.
  const bool learning = levelOf(targetId) == 1;
  const auto tip = [&](const char* first, const char* later) {
    return UIMgr::getstringFromExpressionini(kTipSection, learning ? first : later);
  };
  switch (kind) {
    case kStudied:
      // The answer to a held run is kept silent, since every step has already shown its own count.
      if (mIsQuiet) return false;
      uiMgr().showPromptTips(row->Name + tip("skillTip1", "skillTip2"), true, {}, true, false);
      return true;
    case 3: failTip(tip("skillTip3", "skillTip6")); break;
    case 4: failTip(tip("skillTip4", "skillTip7")); break;
    default: failTip(tip("skillTip5", "skillTip8")); break;
  }
  return true;
}

// skillId is the level to have, not the one to start from: a tap passes the next level, a hold the
// level already reached on the client. The button then stays grey until an answer leads
// setSkillDesc to enable it, which keeps a second tap from sending the same request; a touch on
// the grey button goes to the refusal handler set in onLoaded.
void SkillLearningUI::sendUpDataMessage(int skillId) {
  if (SkillCfg::getCfg(skillId)) {
    sendStudy(skillId);
  } else {
    sayWhyNotRaised(skillId - 1);  // a tap past the top level asks for nothing
  }
  setUpgradeButtonIsEanble(false);
}

void SkillLearningUI::setUpgradeButtonIsEanble(bool enabled) {
  mUpgradeButton->setEnabled(enabled);
  if (Sprite* back = mUpgradeButton->getBackgroundSprite()) {
    back->setImage(enabled ? "CommonBtn-Normal.png" : "CommonBtn-Disabled.png");
  }
}

// Applies a level on the client before the server has answered. The role is changed first, because
// the cell, the panel and the next step of the hold all read the skill's level from it.
void SkillLearningUI::simulationUpgradeSkillSuccess(int skillId) {
  role().setSkillLvlByServer(skillId);
  if (mGrid) mGrid->refreshCell(skillId);
  setSkillDesc(skillId);
}

// Starts a touch that may become a tap or a hold. Nothing is sent yet: if the finger lifts before
// the first step at 0.5 seconds, the release handler treats it as a tap. The count must be reset
// here, since the release handlers use it to see whether this touch raised anything.
void SkillLearningUI::onUpgradeTouchDownClicked() {
  node(kUpgradeArea, kTipAnchor).removeAllChildren();
  mUpgradeCount = 0;
  mUpgradeButton->setScale(kPressedScale);
  mIsRepeating = true;
  scheduleOnce(kUpgradeTimer, kFirstStepDelay, [this] { showUpgradeSkillSchedule(); });
  // The first press ends the guidance: the bubble goes, the tabs and the close button that
  // showSkillUpArrow locked are released, and the flag is cleared so the bubble does not return.
  if (NewGuildMgr::mCurrent->mSkillUpgradeGuide) {
    if (mGuidanceBubble) mGuidanceBubble->removeFromParent();
    mGuidanceBubble = nullptr;
    setMenuItemState(true);
    NewGuildMgr::mCurrent->mSkillUpgradeGuide = false;
  }
}

// One step of a hold. From level 4, two steps raise the skill to 5 and 6 on the client, each paid
// for at once; if the third lacks gold, the request for level 6 goes out and no further step is
// scheduled. mIsHeld is set first, so that the release is no longer taken for a tap.
void SkillLearningUI::showUpgradeSkillSchedule() {
  mIsHeld = true;
  ++mUpgradeCount;
  mIsQuiet = true;
  const int skillId = getClickedSkillid();
  if (!canUpgradeSkill(true)) {
    // Clearing this before sending tells sendsLevelReached that the run has already been reported,
    // so lifting the finger does not send it again.
    mIsRepeating = false;
    return sendUpDataMessage(skillId);
  }
  simulationUpgradeSkillSuccess(skillId + 1);
  uiMgr().showSuccessPromptTips(localText(kTextUpgradedTimes, mUpgradeCount), kEnough);
  scheduleOnce(kUpgradeTimer, HoldRepeat::delayAfter(mUpgradeCount), [this] { showUpgradeSkillSchedule(); });
}

// Decides whether a release still has to report the run. The second half covers a hold whose last
// step used up the gold: no further level is affordable, but the levels raised have not been sent,
// as the step that would have stopped the run has not fired.
bool SkillLearningUI::sendsLevelReached() { return canUpgradeSkill(false) || (mUpgradeCount >= 1 && mIsRepeating); }

void SkillLearningUI::onUpgradeTouchUpInsideClicked() {
  mUpgradeButton->setScale(1);
  unschedule(kUpgradeTimer);
  // A tap: nothing was raised or paid on the client, so the request names the next level, 5 for a
  // skill at 4. mIsQuiet is cleared so that this answer shows its tip; after a hold it stays set
  // until the next tap.
  if (!mIsHeld) {
    mIsRepeating = false;
    const int skillId = getClickedSkillid();
    if (skillId > 0) sendUpDataMessage(skillId + 1);
    mIsQuiet = false;
  } else if (sendsLevelReached()) {
    sendUpDataMessage(getClickedSkillid());
  }
  mIsRepeating = false;
  mIsHeld = false;
}

// Sliding off the button before the first step cancels the touch and sends nothing. Once levels
// were raised they still have to be reported, because the client has already applied and paid for
// them.
void SkillLearningUI::onUpgradeTouchUpOutsideClicked() {
  mUpgradeButton->setScale(1);
  unschedule(kUpgradeTimer);
  mIsHeld = false;
  if (mUpgradeCount != 0 && sendsLevelReached()) sendUpDataMessage(getClickedSkillid());
  mIsRepeating = false;
}

// Messages and leaving

void SkillLearningUI::showSkillLevel(int skillId, bool studied) {
  if (!studied) {
    if (mGrid) mGrid->refreshCell(skillId);
    return setSkillDesc(skillId);
  }
  setTipContent(kStudied, skillId);
  setFrequentlyData();
  setSkillDesc(skillId);
  if (mGrid) mGrid->refreshAllCells();
}

// Clears the passive flag that initControl reads, so the next opening starts on the active list
// unless the flag is set again. The town HUD, parked by onEnter, is moved back.
void SkillLearningUI::onMenuItemCloseClicked() {
  coreSide().setIsPassiveskill(false);
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}

void SkillLearningUI::onMenuItemGoToGuildSkillLearnClicked() {
  uiMgr().removeLayer(this, false);
  coreSide().setIsPassiveskill(false);
  // Unlike closing, this keeps the HUD parked, because the guild skill screen is asked for next.
  uiMgr().moveTownHud(kParkingPlace);
  events::publish(GuildSkillsAsked{});
}

// Guidance

void SkillLearningUI::setMenuItemState(bool unlocked) {
  MenuItem& guild = menuItem(kTabs, kTabBar, kGuildTab);
  guild.setDisabledImage(unlocked ? "LableFrame-Selected.png" : "LableFrame-Unselected.png");
  guild.setEnabled(unlocked);
  MenuItem& close = menuItem(kCloseMenu, kCloseItem);
  close.setDisabledImage(unlocked ? "CloseBtn_Clicked.png" : "CloseBtn_Normal.png");
  close.setEnabled(unlocked);
}

void SkillLearningUI::showSkillUpArrow() {
  setMenuItemState(false);
  const Newguidance* step = NewguidanceCfg::getCfgByName("skillLearn_2");
  if (!step) return;
  mGuidanceBubble = NewPromptUI::create();
  mGuidanceBubble->showNewConfirmDialog(step->content, step->direction, this,
                                        mUpgradeButton->getWorldPosition() + kBubbleOffset, {});
}

// Searches from the end, where getInitiativeSkillList puts the anger skill. Without one it falls
// back to 0, the first cell, so callers still have to check the index against the list's size.
int SkillLearningUI::angerCell() const {
  const std::vector<int> skills = getInitiativeSkillList();
  for (int index = std::ssize(skills) - 1; index >= 0; --index) {
    if (typeOf(skills[index]) == SkillType::Anger) return index;
  }
  return 0;
}

// First of two forced steps: the tip covers the anger skill's cell and leads to
// onMenuItemSkillClicked, which puts the second tip over the upgrade button. It needs the grid, so
// it must run after ShowSkillList, and on the active list, whose cells angerCell counts.
void SkillLearningUI::showAngerGuidFirstStep() {
  const Newguidance* step = NewguidanceCfg::getCfgByName("learnAnger");
  if (!step || !mGrid) return;
  Node* cell = mGrid->cellAt(angerCell());
  if (!cell) return;
  // The bubble stands beside the cell, so that the skill it names stays in view with its name, and off the other
  // skills, inside the grid: where a row of skills leaves no room beside the cell, it goes below the cell's name.
  ForceGuidanceTips* tip = ForceGuidanceTips::over(
      under(cell).node(10006), {this, &SkillLearningUI::onMenuItemSkillClicked}, step->content, step->direction);
  addChild(tip);
  std::vector<Node*> others;
  for (int index = 0; index < std::ssize(getInitiativeSkillList()); ++index) {
    if (Node* other = mGrid->cellAt(index); other && other != cell) others.push_back(other);
  }
  tip->keepBubbleClearOfAllOf(*cell);
  tip->keepBubbleOffAllOf(others);
  if (mGridView) tip->keepBubbleInside(mGridView->getWorldBoundingBox());
}

void SkillLearningUI::onMenuItemSkillClicked() {
  if (!mGrid) return;
  const int index = angerCell();
  mGrid->moveSelectionTo(index);
  // The selection has to move before setSkillDesc is called, since that method ignores any skill
  // whose cell is not selected.
  mGrid->setSelectedIndex(index);
  const std::vector<int> skills = getInitiativeSkillList();
  if (index < std::ssize(skills)) setSkillDesc(skills[index]);
  const Newguidance* step = NewguidanceCfg::getCfgByName("learnAnger_2");
  if (!step) return;
  // The tip's word is the button's: a skill already learned is upgraded.
  const bool learned = index < std::ssize(skills) && levelOf(skills[index]) > 0;
  ForceGuidanceTips* tip =
      ForceGuidanceTips::over(*mUpgradeButton, {this, &SkillLearningUI::onMenuItemUpSkillClicked},
                              learned ? localText(kTextUpgradeItNow) : step->content, step->direction);
  addChild(tip);
  // The equipped skills' places stand beside the button, an empty one among them, which the player sees fill as the
  // skill rises; the bubble stands off them and off the hint over the button, on two lines where one has no room.
  std::vector<Node*> slots;
  for (int slot = 0; slot < kEquipSlots; ++slot) slots.push_back(&node(kEquipBar, kFirstSlotMark + slot));
  tip->keepBubbleOffAllOf(slots);
}

// Sends the request directly, past the button's own touch handlers, so no hold timer starts and
// nothing is paid on the client. At the top level there is no row for the target and nothing is
// sent, but the flag is cleared either way, so the guidance does not start again.
void SkillLearningUI::onMenuItemUpSkillClicked() {
  const std::vector<int> skills = getInitiativeSkillList();
  const int index = angerCell();
  // The request names the level to reach: the first while the skill is unlearned, else the one above the learned.
  if (index < std::ssize(skills)) {
    const int target = skills[index] + 1;
    if (SkillCfg::getCfg(target)) sendStudy(target);
  }
  NewGuildMgr::mCurrent->mAngerSkillGuide = false;
}

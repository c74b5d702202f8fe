// The town HUD's forced guidances: when a function opens, by level or by a quest's step, the HUD covers the screen but
// for a copy of the function's button and points at it. The copy does what the button does, which opens the screen
// where the guidance goes on; the flag that the guidance sets tells that screen so, and outlives the HUD.

#include <algorithm>
#include <array>
#include <iterator>

#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/dungeon/Dungeon.h"
#include "features/guide/Guide.h"
#include "features/quest/Quest.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;
using namespace townhud;

namespace {

enum Tag {
  kUntagged = -1,
  kGridPetCopies = 1905,
  kGridFun = 1903,
  kFrame = 1100,
  kPortrait = 1102,
  kLevel = 1103,
  kLevelCaption = 1104,
  kStarUpTip = 130000,
  kStarUpInner = 100000,
};

enum TextId {
  kTextPinkEgg = 68206,
  kTextGuild = 68212,
  kTextSweep = 68213,
  kTextPetCentre = 68214,
  kTextDailyTask = 68216,
  kTextPetTotem = 68219,
  kTextPetEvolution = 68222,
  kTextPetArena = 68225,
  kTextPetElite = 68232,
  kTextFashionCollect = 68241,
  kTextPetAdventure = 68248,
  kTextTransform = 68256,
  kTextEquipPet = 68264,
  kTextOpenGift = 68270,
  kTextPetAssist = 68273,
};

using Flag = bool NewGuildMgr::*;

constexpr const char* kLessonsWaiting = "lessonsWaiting";

struct FixedIcon {
  std::array<int, 3> path;  ///< the icon's tags from the HUD, ending at the first 0
  const char* image;
  const char* handler;
  int text;
  int direction;
  Point finger;
  Flag flag;
};

enum FixedRow {
  kPetAdventure,
  kPetElite,
  kPetArena,
  kPetCentre,
  kFriendCopy,
  kEquipPet,
  kDailyTask,
  kSweep,
  kPinkEgg,
  kTwistEgg,
  kBaptize,
  kMosaic,
};

constexpr const char* kPetCopiesImage = "MainUI_Equipment.png";
constexpr const char* kPetCopiesHandler = "OnMenuItemEquipPetclicked";
constexpr const char* kFunImage = "MainUI_Entertainment.png";
constexpr const char* kFunHandler = "onMenuItementertainmentClicked";
constexpr const char* kTransformImage = "Transformation_Btn_Clicked.png";
constexpr const char* kTransformHandler = "onMenuItemTransformClicked";

const FixedIcon kFixedIcons[] = {
    {{kGridMenu, kGridPetCopies}, kPetCopiesImage, kPetCopiesHandler, kTextPetAdventure, 2, {0, -30}, nullptr},
    {{kGridMenu, kGridPetCopies}, kPetCopiesImage, kPetCopiesHandler, kTextPetElite, 2, {0, -30}, nullptr},
    {{kGridMenu, kGridPetCopies}, kPetCopiesImage, kPetCopiesHandler, kTextPetArena, 2, {0, -30}, nullptr},
    {{kGridMenu, kGridPetCopies},
     kPetCopiesImage,
     kPetCopiesHandler,
     kTextPetCentre,
     2,
     {-5, -30},
     &NewGuildMgr::mPetCenterGuideShown},
    {{kGridMenu, kGridPetCopies},
     kPetCopiesImage,
     kPetCopiesHandler,
     kTextPetCentre,
     2,
     {-5, -30},
     &NewGuildMgr::mFriendCopyGuide},
    {{kGridMenu, kGridPetCopies},
     kPetCopiesImage,
     kPetCopiesHandler,
     kTextEquipPet,
     2,
     {5, -40},
     &NewGuildMgr::mEquipPetGuide},
    {{kDailyMenu, 2101},
     "DailyTaskIcon_Clicked.png",
     "onMenuItemDailytaskClicked",
     kTextDailyTask,
     3,
     {-15, 15},
     &NewGuildMgr::mDailyTaskGuideShown},
    {{kPathPanel, kPathMenu, kPathButton},
     "Pathfinding_Copy_Clicked.png",
     "onMenuItemPathFindingClicked",
     kTextSweep,
     2,
     {15, 15},
     &NewGuildMgr::mSweepGuide},
    {{kGridMenu, kGridFun}, kFunImage, kFunHandler, kTextPinkEgg, 2, {0, -40}, &NewGuildMgr::mPinkEggGuide},
    {{kGridMenu, kGridFun}, kFunImage, kFunHandler, kTextPinkEgg, 2, {0, -35}, &NewGuildMgr::mTwistEggGuide},
    {{kSideMenu, kEquipmentIcon},
     kTransformImage,
     kTransformHandler,
     kTextTransform,
     2,
     {0, -30},
     &NewGuildMgr::mBaptizeGuide},
    {{kSideMenu, kEquipmentIcon},
     kTransformImage,
     kTransformHandler,
     kTextTransform,
     2,
     {0, -30},
     &NewGuildMgr::mMosaicGuide},
};

/// A guidance on an icon of the sliding lists. A copy that follows its icon waits far away until the icon has slid
/// for a while.
struct SlidingIcon {
  const char* key;
  const char* image;
  const char* handler;
  int text;
  float fontSize;
  Point finger;
  int outerTag;
  int innerTag;
  bool parked;
  Point parkedAt;
  float followAfter;  ///< 0: it does not follow
};

enum SlidingRow { kGuild, kPetTotem, kPetEvolution, kFashionCollect, kFashionUnfinished, kPetAssist };

constexpr const char* kPetImage = "MainUI_Pet_Btn.png";
constexpr const char* kFashionImage = "MainUI_FashionCollect.png";

const SlidingIcon kSlidingIcons[] = {
    {"guild",
     "MainUI_Guild_Btn.png",
     "onMenuItemGuildClicked",
     kTextGuild,
     20,
     {-5, 15},
     12001,
     12002,
     true,
     {6000, 6000},
     0.2f},
    {"petTotem",
     "MainUI_PetTotem.png",
     "onMenuItemPetTotemClicked",
     kTextPetTotem,
     20,
     {0, 15},
     12003,
     12004,
     true,
     {6000, 60000},
     0.3f},
    {"pet", kPetImage, "onMenuItemPetClicked", kTextPetEvolution, 22, {0, 15}, 12005, 12006, true, {6000, 60000}, 0.3f},
    {"fashionCollect",
     kFashionImage,
     "onMenuItemFashionCollectClicked",
     kTextFashionCollect,
     20,
     {5, 12},
     13001,
     13002,
     false,
     {},
     0.2f},
    {"fashionCollect",
     kFashionImage,
     "onMenuItemFashionCollectClicked",
     kTextFashionCollect,
     20,
     {15, 15},
     14001,
     14002,
     false,
     {},
     0},
    {"pet", kPetImage, "onMenuItemPetClicked", kTextPetAssist, 20, {15, 15}, 16001, 16002, false, {}, 0.2f},
};

}  // namespace

namespace {

NewGuildMgr* guides() { return NewGuildMgr::mCurrent; }

void raise(Flag flag) {
  if (flag && guides()) guides()->*flag = true;
}

}  // namespace

// Tips

ForceGuidanceTips& MainUI::addGuidanceTip(const std::string& image, const std::string& handler, const Node& icon,
                                          const std::string& text, int direction, Point finger, int innerTag,
                                          float fontSize) {
  // A lesson told twice, as by a level that the server tells twice, stays one tip: a second would wait under the first
  // and cover the town again once the first was followed.
  for (Node* child : getChildren()) {
    if (auto* shown = dynamic_cast<ForceGuidanceTips*>(child); shown && shown->text() == text) return *shown;
  }
  // One lesson at a time: the bubble that announces a function folded under the expand button waits behind the tip,
  // and shows again once the player has followed it.
  if (mListOpenPrompt) mListOpenPrompt->setVisible(false);
  const auto follow = [this, handler] {
    if (mListOpenPrompt && mLessonsWaiting.empty()) mListOpenPrompt->setVisible(true);
    pressButton(handler);
  };
  // A lesson that comes while another stands, as the gift that a quest hands over with the level that its experience
  // reaches, waits hidden behind it: two bubbles at once leave the player no way to tell which to follow.
  const bool waits = std::ranges::any_of(
      getChildren(), [](Node* child) { return dynamic_cast<ForceGuidanceTips*>(child) != nullptr; });
  const Point place = iconPlace(icon);
  ForceGuidanceTips* tip = UIMgr::createForceGuidanceTips(image, image, follow, place, " ", fontSize, 1, text,
                                                          direction, place, finger, innerTag, true);
  // The copy lies over the dimmed icon, whose caption is drawn on its picture: the copy carries the caption above it.
  if (const auto* item = dynamic_cast<const MenuItem*>(&icon)) tip->captionLike(*item);
  addChild(tip);
  // The HUD's buttons stand close together, each with its caption: the bubble finds a place where the player reads
  // them all, the icon's own among them, as it reads the bubble.
  tip->keepBubbleClearOf(icon.getWorldBoundingBox());
  tip->keepBubbleOffTheWordsOf(*this);
  if (waits) {
    tip->setVisible(false);
    mLessonsWaiting.emplace_back(tip);
    schedule(kLessonsWaiting, 0, [this](float) { showWaitingLesson(); });
  }
  return *tip;
}

void MainUI::showWaitingLesson() {
  std::erase_if(mLessonsWaiting,
                [this](const engine::Weak<Node>& lesson) { return !lesson || lesson->getParent() != this; });
  const auto waiting = [this](const Node* child) {
    return std::ranges::any_of(mLessonsWaiting,
                               [child](const engine::Weak<Node>& lesson) { return lesson.get() == child; });
  };
  // A lesson that the level's card holds back still stands: the next waits for the player to follow it.
  const bool oneStands = std::ranges::any_of(
      getChildren(), [&waiting](Node* child) { return dynamic_cast<ForceGuidanceTips*>(child) && !waiting(child); });
  // The next comes as the town shows again, laid out where the HUD then stands.
  if (oneStands || isParked(*this) || uiMgr().hides(*this)) return;
  if (!mLessonsWaiting.empty()) {
    Node& next = *mLessonsWaiting.front();
    mLessonsWaiting.erase(mLessonsWaiting.begin());
    next.setVisible(true);
    if (mListOpenPrompt) mListOpenPrompt->setVisible(false);
    // Laid out while the other's bubble stood: it now looks for its place among the HUD's words alone.
    static_cast<ForceGuidanceTips&>(next).keepBubbleOffTheWordsOf(*this);
  }
  if (mLessonsWaiting.empty()) unschedule(kLessonsWaiting);
}

MainUI::Point MainUI::iconPlace(const Node& icon) const { return getRelativeMainUIPos(icon.getWorldPosition()); }

void MainUI::guideToFixedIcon(int row) {
  const FixedIcon& guidance = kFixedIcons[row];
  const auto& [first, second, third] = guidance.path;
  const Node* icon = third != 0 ? find(first, second, third) : find(first, second);
  if (icon) {
    addGuidanceTip(guidance.image, guidance.handler, *icon, localText(guidance.text), guidance.direction,
                   guidance.finger, kUntagged);
  }
  raise(guidance.flag);
}

void MainUI::openPetAdventureCopyGuidance() { guideToFixedIcon(kPetAdventure); }
void MainUI::openPetEliteCopyGuidance() { guideToFixedIcon(kPetElite); }
void MainUI::openPetArenaGuidance() { guideToFixedIcon(kPetArena); }
void MainUI::guildPetCenter() { guideToFixedIcon(kPetCentre); }
void MainUI::guildanceFriendCopy() { guideToFixedIcon(kFriendCopy); }
void MainUI::guidanceEquipPet() { guideToFixedIcon(kEquipPet); }
void MainUI::guildDailyTask() { guideToFixedIcon(kDailyTask); }
void MainUI::guidanceSweep() { guideToFixedIcon(kSweep); }
void MainUI::guidanceTwistPinkEgg() { guideToFixedIcon(kPinkEgg); }
void MainUI::guidanceTwistEgg() { guideToFixedIcon(kTwistEgg); }
void MainUI::guidanceTransformBaptize() { guideToFixedIcon(kBaptize); }
void MainUI::guidanceTransformMosaic() { guideToFixedIcon(kMosaic); }

/// The gift in the bag, which the portrait's button opens.
void MainUI::startOpenGiftGuidance() {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(World::mMainRole->getTpltID());
  const Node* portrait = find(kFrame, kPortrait);
  if (!tplt || !portrait) return;
  ForceGuidanceTips& tip = addGuidanceTip(tplt->headimage, "onMenuItemPeopleClicked", *portrait,
                                          localText(kTextOpenGift), 1, {15, 15}, kUntagged);
  // The level's plate hangs from the portrait's foot: the bubble and its arrow stand clear of the two.
  std::optional<Rect> clear = tip.buttonBox();
  for (const int words : {kLevelCaption, kLevel}) {
    if (const Node* plate = find(kFrame, words); plate && clear) clear = clear->united(plate->getWorldBoundingBox());
  }
  if (clear) tip.keepBubbleClearOf(*clear);
}

// On the sliding lists

MainUI::Point& MainUI::slidingAnchor(int row) {
  Point MainUI::*const anchors[] = {
      &MainUI::mGuideAnchorGuild,          &MainUI::mGuideAnchorPetTotem,          &MainUI::mGuideAnchorPetEvolution,
      &MainUI::mGuideAnchorFashionCollect, &MainUI::mGuideAnchorFashionUnfinished, &MainUI::mGuideAnchorPetAssist};
  return this->*anchors[row];
}

void MainUI::guideToSlidingIcon(int row) {
  void (MainUI::*const follows[])() = {&MainUI::guildUpdate,
                                       &MainUI::petTotemUpdate,
                                       &MainUI::petEvolutionUpdate,
                                       &MainUI::updateFashionCollect,
                                       &MainUI::updateFashionCollectNoFinish,
                                       &MainUI::updatePetAssist};
  const SlidingIcon& guidance = kSlidingIcons[row];
  mIconsFolded = true;
  onMenuItemHandClicked();
  const MenuItem* icon = getOpenImagesByString(guidance.key);
  if (!icon) return;
  slidingAnchor(row) = iconPlace(*icon);
  ForceGuidanceTips& tip = addGuidanceTip(guidance.image, guidance.handler, *icon, localText(guidance.text),
                                          Newguidance::kLeft, guidance.finger, guidance.innerTag, guidance.fontSize);
  tip.setTag(guidance.outerTag);
  if (guidance.parked) {
    if (Node* inner = tip.getChildByTag(guidance.innerTag)) inner->setPosition(guidance.parkedAt);
  }
  // An icon far along its list slides for longer than the copy waits; the copy follows it once it is there.
  if (guidance.followAfter > 0) scheduleOnce(follows[row], std::max(guidance.followAfter, slideSeconds(guidance.key)));
}

float MainUI::slideSeconds(const std::string& key) {
  int place = 0;
  for (const IconList* list : iconLists()) place = std::max(place, list->indexOf(key));
  return kSlideSecondsPerPlace * static_cast<float>(place);
}

void MainUI::followSlidingIcon(int row) {
  const SlidingIcon& guidance = kSlidingIcons[row];
  const MenuItem* icon = getOpenImagesByString(guidance.key);
  auto* tip = dynamic_cast<ForceGuidanceTips*>(getChildByTag(guidance.outerTag));
  if (!icon || !tip || !tip->getChildByTag(guidance.innerTag)) return;
  tip->moveContainer({iconPlace(*icon).x - slidingAnchor(row).x, 0});
  tip->keepBubbleClearOf(icon->getWorldBoundingBox());
}

void MainUI::openGuild() { guideToSlidingIcon(kGuild); }
void MainUI::openPetTotemGuidance() { guideToSlidingIcon(kPetTotem); }
void MainUI::openPetEvolutionGuidance() { guideToSlidingIcon(kPetEvolution); }
void MainUI::guildFashionCollect() { guideToSlidingIcon(kFashionCollect); }
void MainUI::fashionCollectNoFinish() { guideToSlidingIcon(kFashionUnfinished); }
void MainUI::guildPetAssist() { guideToSlidingIcon(kPetAssist); }

void MainUI::guildUpdate() { followSlidingIcon(kGuild); }
void MainUI::petTotemUpdate() { followSlidingIcon(kPetTotem); }
void MainUI::petEvolutionUpdate() { followSlidingIcon(kPetEvolution); }
void MainUI::updateFashionCollectNoFinish() { followSlidingIcon(kFashionUnfinished); }
void MainUI::updatePetAssist() { followSlidingIcon(kPetAssist); }

void MainUI::updateFashionCollect() {
  followSlidingIcon(kFashionCollect);
  raise(&NewGuildMgr::mFashionCollectGuide);
}

// By a quest's step

namespace {

/// The step that starts the underground's lesson, which the guidance table keys and a quest names as it is taken.
constexpr int kUndergroundStep = 103;

struct StepGuidance {
  int step;
  const char* image;
  const char* key;  ///< null: the row's type
  const char* handler;
  Point finger;
  Flag flag;
  /// The bubble stands within its arrow's reach of the icon (ForceGuidanceTips::aimBubbleAt), as the level's lessons'
  /// do: among the unfolded icons the first free place may lie past a whole row of them, where the arrow names none.
  bool nearItsIcon = false;
};

const StepGuidance kSteps[] = {
    {6, kTransformImage, nullptr, kTransformHandler, {15, 15}, &NewGuildMgr::mEquipUpgradeGuide},
    {12, "Skill_Btn_Clicked.png", nullptr, "onMenuItemSkillClicked", {15, 15}, &NewGuildMgr::mSkillUpgradeGuide, true},
    {21, kTransformImage, nullptr, kTransformHandler, {15, 15}, &NewGuildMgr::mMentionGoodsGuide},
    {56, "MainUI_Arena_btn.png", nullptr, "onMenuItemTreasureClicked", {0, -35}, &NewGuildMgr::mTreasureGuide},
    {101, kPetCopiesImage, "trialActivity", kPetCopiesHandler, {0, -35}, &NewGuildMgr::mTrialCopyGuide},
    // The trials then point at the underground's cell, which starts the dungeons' own lesson.
    {kUndergroundStep, kPetCopiesImage, "trialActivity", kPetCopiesHandler, {0, -35}, &NewGuildMgr::mDungeonEntryGuide},
};

constexpr int kStarUpStep = 200;
constexpr float kStarUpFollowSeconds = 0.2f;

}  // namespace

void MainUI::showNewGuidByTask(int questId, bool accepted) {
  const RoleQuestMgr* quests = World::mMainRole->mRoleQuestMgr;
  const int step = quests ? quests->checkQuestOpenStep(questId, accepted) : 0;
  const Newguidance* row = step != 0 ? NewguidanceCfg::getCfg(step) : nullptr;
  if (!row || row->taskID == 0) return;

  if (row->isSpread == 0) {
    const auto found = std::find_if(std::begin(kSteps), std::end(kSteps),
                                    [step](const StepGuidance& guidance) { return guidance.step == step; });
    if (found == std::end(kSteps)) return;
    // A hero who has been down the first dungeon today already is not led to its grey start.
    if (step == kUndergroundStep && !undergroundLessonHasAWayDown()) return;
    raise(found->flag);
    if (const MenuItem* icon = getOpenImagesByString(found->key ? found->key : row->type)) {
      ForceGuidanceTips& tip =
          addGuidanceTip(found->image, found->handler, *icon, row->content, row->direction, found->finger, kUntagged);
      if (found->nearItsIcon) tip.aimBubbleAt(icon->getWorldBoundingBox(), true);
    }
    return;
  }
  if (step != kStarUpStep) return;
  raise(&NewGuildMgr::mStarUpGuide);
  const MenuItem* icon = getOpenImagesByString(row->type);
  if (!icon) return;
  mGuideAnchorStarUp = iconPlace(*icon);
  ForceGuidanceTips& tip = addGuidanceTip("MainUI_Starup_Btn.png", "onMenuItemStarUPClicked", *icon, row->content,
                                          row->direction, {0, 35}, kStarUpInner);
  if (!mIconsFolded) return;
  onMenuItemHandClicked();
  tip.setTag(kStarUpTip);
  mGuidedIconName = row->type;
  scheduleOnce(&MainUI::resetGuidPosition, std::max(kStarUpFollowSeconds, slideSeconds(row->type)));
}

void MainUI::resetGuidPosition() {
  const MenuItem* icon = getOpenImagesByString(mGuidedIconName);
  auto* tip = dynamic_cast<ForceGuidanceTips*>(getChildByTag(kStarUpTip));
  if (icon && tip && tip->getChildByTag(kStarUpInner)) {
    tip->moveContainer({iconPlace(*icon).x - mGuideAnchorStarUp.x, 0});
    tip->keepBubbleClearOf(icon->getWorldBoundingBox());
  }
}

// By level

void MainUI::showFunctionOpen(int level) {
  for (const Newguidance* child : NewguidanceCfg::getChildArrowsPrompt(level)) {
    const Newguidance* parent = NewguidanceCfg::getParentGuidance(child);
    if (!parent || parent->isSpread != 0) continue;
    const char* image = nullptr;
    const char* handler = nullptr;
    Point finger;
    if (parent->type == "happyAct" && child->type == "tree") {
      image = kFunImage;
      handler = kFunHandler;
      finger = {0, -35};
      if (guides()) {
        guides()->mTreeGuide = true;
        guides()->mEntertainmentGuideStep = 3;
      }
    } else if (parent->type == "skillLearn" && child->type == "learnAnger") {
      image = "Skill_Btn_Clicked.png";
      handler = "onMenuItemSkillClicked";
      finger = {15, 15};
      raise(&NewGuildMgr::mAngerSkillGuide);
    } else {
      continue;
    }
    if (const MenuItem* icon = getOpenImagesByString(parent->type)) {
      ForceGuidanceTips& tip =
          addGuidanceTip(image, handler, *icon, parent->content, parent->direction, finger, kUntagged);
      // Among the unfolded icons the first free place may lie past a whole row of them, where the arrow names none:
      // the bubble stands near enough for its point to lie on the icon.
      tip.aimBubbleAt(icon->getWorldBoundingBox(), true);
    }
  }
}

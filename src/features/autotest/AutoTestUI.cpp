/*
 * Builds the tool's screen: it binds the menu clicks, swaps the panels, keeps the award report and
 * starts copy cycles. A click on a copy kind stores the kind and resets the position in class-wide
 * state; then goNextCopy runs at once, or a request goes out and the walk waits for its answer.
 * Fights book rewards through addAward, which words each entry from the kind and the last entered
 * copy, so it has to run before the next step replaces them. The cycle panel checks a typed scene
 * id and count before it starts the same walk.
 */
#include "features/autotest/AutoTestUI.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "features/autotest/AutoTest.h"
#include "features/autotest/AutoTestTexts.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/MysticalCopy.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

ZORQ_SCREEN(AutoTestUI, .layout = "AutoTest.layout", .depth = 150, .mode = ScreenMode::Full);

using namespace engine;
using namespace autotest;

namespace {

// Most tags are looked up as a path from kDialog through a panel. kReportView is the exception, as
// it hangs on the screen itself, and kCycleBox is shared by both edit boxes of the cycle panel.
enum Tag {
  kDialog = 10000,
  kCopyPanel = 10100,
  kGrowthPanel = 10200,
  kReportPanel = 10300,
  kReportView = 10310,
  kCyclePanel = 10400,
  kCycleIdPlace = 10411,
  kCycleCountPlace = 10412,
  kCycleBox = 10420,
};

constexpr Size kReportSize{840, 460};
constexpr float kReportFontSize = 20;
constexpr Color kOddEntry{255, 255, 0};
constexpr Color kEvenEntry{0, 255, 255};

// Needs a main role to exist, as the pointer is dereferenced without a check.
MainRole& role() { return *World::mMainRole; }

/// The kind that a copy cycle runs for a scene type, or the text that refuses it; neither for the types that do
/// nothing.
struct CycleOutcome {
  // The defaults mean "none": a kind counts from 0 up and a text id when it is not 0, so a default
  // outcome makes the confirm handler do nothing.
  int kind = -1;
  int textId = 0;
};

// Each listed type sets one of the two fields. Type 3 gives kElite and no text, type 5 gives only
// text 71730, and an unlisted type such as 1 gives neither.
CycleOutcome cycleOutcomeOf(int sceneType) {
  switch (sceneType) {
    case 2: return {.kind = kOrdinary};
    case 3: return {.kind = kElite};
    case 4: return {.kind = kDailyDungeon};
    case 7: return {.kind = kFriendCopy};
    case 8: return {.kind = kFriendDungeon};
    case 9: return {.kind = kMutantElite};
    case 14: return {.kind = kMysticalCopy};
    case 19: return {.kind = kPetElite};
    case 5: return {.textId = 71730};
    case 6: return {.textId = 71731};
    case 10: return {.textId = 71732};
    case 11: return {.textId = 71733};
    case 12: return {.textId = 71734};
    case 13: return {.textId = 71735};
    case 15: return {.textId = 71736};
    case 16: return {.textId = 71737};
    case 17: return {.textId = 71738};
    case 18: return {.textId = 71739};
    case 30: return {.textId = 71740};
    case 31: return {.textId = 71741};
    case 32: return {.textId = 71742};
    case 33: return {.textId = 71743};
    case 38: return {.textId = 71744};
    default: return {};
  }
}

}  // namespace

AutoTestUI::AutoTestUI() {
  on("onMenuItemCloseClicked", &AutoTestUI::onMenuItemCloseClicked);
  on("onMenuItemTestReadyClicked", &AutoTestUI::onMenuItemTestReadyClicked);
  on("onMenuItemAntoFightingClicked", &AutoTestUI::onMenuItemAntoFightingClicked);
  on("onMenuItemAwardAccountClicked", &AutoTestUI::onMenuItemAwardAccountClicked);
  on("onMenuItemCopyCycleClicked", &AutoTestUI::onMenuItemCopyCycleClicked);
  on("onMenuItemCopyCycleConfirmClicked", &AutoTestUI::onMenuItemCopyCycleConfirmClicked);
  on("onMenuItemCopyCycleCancelmClicked", &AutoTestUI::onMenuItemCopyCycleCancelmClicked);
  on("onMenuItemStCopyClicked", [] { walkKind(kOrdinary); });
  on("onMenuItemStEliteCopyClicked", [] { walkKind(kElite); });
  on("onMenuItemEnDrawingCopyClicked", [] { walkKind(kMutantElite); });
  on("onMenuItemStTeamCopyClicked", [] { walkKind(kFriendCopy); });
  on("onMenuItemDailyUndergroundCityClicked", [] { walkKind(kDailyDungeon); });
  // These three go on when the server's answer comes.
  on("onMenuItemEChangeMysticalCopyClicked", [] {
    mCopyOperateType = kMysticalCopy;
    // Position 0 is in no list of scene ids, so the walk begins with the first copy once
    // goNextCopy runs.
    mSelectedCopyId = 0;
    Tcp::send(req_get_mystical_copylist{});
  });
  on("onMenuItemTeamUndergroundCityClicked", [] {
    mCopyOperateType = kFriendDungeon;
    mSelectedCopyId = 0;
    Tcp::send(req_getfrienddunge_data{});
  });
  on("onMenuItemDailyStPvpClicked", [] {
    mCopyOperateType = kDailyArena;
    mSelectedCopyId = 0;
    req_getPvpRank request;
    request.kind = 1;
    Tcp::send(request);
  });
  on("onMenuItemPetEliteClicked", &AutoTestUI::onMenuItemPetEliteClicked);
  on("onMenuItemFamousHallClicked", &AutoTestUI::onMenuItemFamousHallClicked);
  on("onMenuItemDefendStatueClicked", &AutoTestUI::onMenuItemDefendStatueClicked);
  on("onMenuItemPetCollectClicked", [] {});
  on("onMenuItemImproveTestClicked", &AutoTestUI::onMenuItemImproveTestClicked);
  on("onMenuItemStrongCliecked", &AutoTestUI::onMenuItemStrongCliecked);
  on("onMenuItemMergeClicked", &AutoTestUI::onMenuItemMergeClicked);
  on("onMenuItemComposeClicked", &AutoTestUI::onMenuItemComposeClicked);
  on("onMenuItemBesetClicked", &AutoTestUI::onMenuItemBesetClicked);
  on("onMenuItemActiveSkillClicked", &AutoTestUI::onMenuItemActiveSkillClicked);
  on("onMenuItemPassiveSkillClicked", &AutoTestUI::onMenuItemPassiveSkillClicked);
  on("onMenuItemGuildSkillClicked", [] { autoGuildSkill(); });
  on("onMenuItemConstellationClicked", [this] { onHandleCsonstellation(); });
  on("onMenuItemPetSkillClicked", &AutoTestUI::onMenuItemPetSkillClicked);
  blockTouchesBehind();
  closesPopUps({"onMenuItemCopyCycleCancelmClicked"});
}

void AutoTestUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({});
}

// The switch

bool AutoTestUI::getIsOpenAutoTestTool() {
  // The holder is made at the first question, and also by the switch's handler, whichever comes first.
  if (!mAutoTestInstance) mAutoTestInstance = new AutoTestUI();
  // Both the class-wide flag and the holder's value must agree. A fresh holder has the value 0, so
  // the answer is false until setOpenAutoTest(1) reaches that very instance; the value is kept per
  // object, and setting it on the shown screen would not count.
  return isAutoTestGMBack && mAutoTestInstance->getOpenAutoTest() == 1;
}

void AutoTestUI::clearData() {
  // Read before it is overwritten, since 0 marks the first selection. With ids 501, then 501
  // again, the first call only records and the second clears, so a repeated selection of the same
  // role also ends the run.
  const int before = mLastRoleId;
  mLastRoleId = role().getServerInstID();
  if (before == 0) return;
  mSelectedCopyId = 0;
  awardLogs.clear();
  mFriendLastTime = -1;
  mFriendListInfo.clear();
  mGuildFriendListInfo.clear();
  mIsCopyCycle = false;
  isAutoTest = false;
}

// The report

void AutoTestUI::addAward(const std::vector<ItemGroup>& items, int exp, int gold, int batPoint, int /*consVal*/,
                          int petExp) {
  // The head comes from mCopyOperateType and mEntered, which describe the last entry and not the
  // fight itself.
  std::string entry = localText(kTextEntryHead, getCopyOperateTyeName(mCopyOperateType), mEntered.cityName,
                                mEntered.cityId, mEntered.copyName, mEntered.copyId);
  entry += "\n" + localText(kTextEntryRewards, exp, petExp, gold, batPoint);
  entry += "\n" + localText(kTextEntryItems);
  for (const ItemGroup& item : items) {
    Log::info("test tool: ItemId = {}, name={}, count={}", item.itemId, getItemNameByTag(item.itemId), item.count);
    // The items share one line, so 3 pieces of item 1001 add " name(1001)*3". An item without a
    // config row keeps its id and count beside an empty name.
    entry += fmt::format(" {}({})*{}", getItemNameByTag(item.itemId), item.itemId, item.count);
  }
  awardLogs.push_back(std::move(entry));
}

void AutoTestUI::addAward(const std::string& text) {
  // Nobody to name without an opponent.
  if (mPvpRoles.empty()) return;
  const obj_pvp_role& opponent = mPvpRoles.front();
  // fightFirstOpponent refreshes only the city in mEntered, so the opponent's name and id stand
  // where the other form puts the copy.
  awardLogs.push_back(localText(kTextEntryOpponent, getCopyOperateTyeName(mCopyOperateType), mEntered.cityName,
                                mEntered.cityId, opponent.name, opponent.roleId) +
                      "\n" + text);
}

void AutoTestUI::onMenuItemAwardAccountClicked() {
  node(kDialog, kCopyPanel).setVisible(false);
  node(kDialog, kGrowthPanel).setVisible(false);
  node(kDialog, kReportPanel).setVisible(true);
  // The list is a child of the screen and not of the report panel, so hiding the panel would leave
  // it on view. Removing it here also keeps a second click from stacking two lists.
  removeChildByTag(kReportView);

  auto* container = make<Layer>();
  auto* view = make<ScrollView>(kReportSize, container);
  view->setTag(kReportView);
  // The x offset comes to -420, half of the 840 wide view.
  view->setPosition({winSize().width * 0.5f - 430 + 10, winSize().height - 640 + 50});
  view->setDirection(ScrollDirection::Vertical);
  view->setTouchEnabled(true);
  addChild(view);

  // Labels are stacked upwards from y = 0, so the loop starts with the newest entry at the bottom
  // and ends with the oldest at the top. Each label's measured height moves y for the next one.
  float y = 0;
  // The size is cast before the subtraction, so an empty report starts at -1 and skips the loop
  // instead of wrapping round.
  for (int index = static_cast<int>(awardLogs.size()) - 1; index >= 0; --index) {
    auto* line = make<Label>(localText(kTextRecord, index + 1, awardLogs[index]), "Arial", kReportFontSize,
                             Size(kReportSize.width - 20, 0));
    line->setAnchorPoint(anchor::kBottomLeft);
    line->setPosition({0, y});
    line->setColor(index % 2 == 1 ? kOddEntry : kEvenEntry);
    container->addChild(line);
    // Cut to a whole number so that the next label starts on a whole coordinate: 0 + 50.4 + 2
    // becomes 52.
    y = static_cast<float>(static_cast<int>(y + line->getContentSize().height + 2));
  }
  view->setContainerSize({kReportSize.width, y});
  // The two 20s cancel, which leaves 460 - y and puts the container's top at the view's top. With
  // y = 1000 the offset is -540 and the oldest entries show first; with y = 200 it is 260 and the
  // short list is pushed up.
  view->setContentOffset({0, kReportSize.height + 20 - y - 20});
}

// Conversions

int AutoTestUI::getIntFromString(const std::string& text) {
  std::istringstream stream(text);
  int value = 0;
  return stream >> value ? value : 0;
}

std::string AutoTestUI::trim(const std::string& text) {
  std::string trimmed = text;
  // Takes out every space, inner ones too, so "1 2" becomes "12". Tabs stay.
  std::erase(trimmed, ' ');
  return trimmed;
}

// A minus sign fails, so negative numbers are refused. Empty text passes, because all_of holds for
// an empty range; the caller has to catch that by value.
bool AutoTestUI::isNum(const std::string& text) {
  const std::string trimmed = trim(text);
  return std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string AutoTestUI::getItemNameByTag(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr("name") : std::string();
}

// The panels

void AutoTestUI::onMenuItemCloseClicked() {
  close(true);
  // Stops the recording, but awardLogs is class-wide and stays, so the report is still there when
  // the screen opens again.
  isAutoTest = false;
  uiMgr().moveTownHud({});
}

void AutoTestUI::onMenuItemTestReadyClicked() { removeChildByTag(kReportView); }

void AutoTestUI::onMenuItemAntoFightingClicked() {
  // The two panels share one place, that of the growth panel, so only one of them may be visible.
  node(kDialog, kCopyPanel).setPosition(node(kDialog, kGrowthPanel).getPosition());
  node(kDialog, kCopyPanel).setVisible(true);
  node(kDialog, kGrowthPanel).setVisible(false);
  node(kDialog, kReportPanel).setVisible(false);
  removeChildByTag(kReportView);
}

void AutoTestUI::onMenuItemImproveTestClicked() {
  node(kDialog, kCopyPanel).setVisible(false);
  node(kDialog, kGrowthPanel).setVisible(true);
  removeChildByTag(kReportView);
}

// Both boxes carry the same tag, hence the loop until none is left. The pointers are cleared with
// them, since editBoxTextChanged compares against mCopyIdEditBox.
void AutoTestUI::removeCycleBoxes() {
  Node& panel = node(kDialog, kCyclePanel);
  while (panel.getChildByTag(kCycleBox)) panel.removeChildByTag(kCycleBox);
  mCopyIdEditBox = nullptr;
  mCycleNumEditBox = nullptr;
}

void AutoTestUI::onMenuItemCopyCycleClicked() {
  mInputCopyCycleNum = "3";
  // "-1" stands for an id not yet typed: confirming without typing fails in isNum because of the
  // minus sign.
  mInputCopyid = "-1";
  removeCycleBoxes();
  Node& panel = node(kDialog, kCyclePanel);
  const auto box = [&](int place) {
    // The layout holds placeholder nodes that only lend their positions to the boxes.
    const Point at = node(kDialog, kCyclePanel, place).getPosition();
    EditBox* made = UIMgr::createCEditBox("EditAccount", this, at.x, at.y, 250, 52);
    made->setTag(kCycleBox);
    made->setInputMode(InputMode::Numeric);
    panel.addChild(made);
    return made;
  };
  mCopyIdEditBox = box(kCycleIdPlace);
  mCycleNumEditBox = box(kCycleCountPlace);
  // The confirm handler reads the strings and not the boxes, so the shown text must match the
  // starting value of mInputCopyCycleNum.
  mCycleNumEditBox->setText("3");
  panel.setVisible(true);
}

// Whatever is not the id box counts as the count box, which holds as long as this screen is the
// delegate of just these two.
void AutoTestUI::editBoxTextChanged(EditBox* box, const std::string& text) {
  (box == mCopyIdEditBox ? mInputCopyid : mInputCopyCycleNum) = text;
}

// The checks build on one another: the texts must be digits before they are converted, and the
// scene must exist before its type is read.
void AutoTestUI::onMenuItemCopyCycleConfirmClicked() {
  if (!isNum(mInputCopyid)) return failTip(kTextIdNotANumber);
  if (!isNum(mInputCopyCycleNum)) return failTip(kTextCountNotANumber);
  // Also catches an empty count, which passes isNum and converts to 0.
  if (getIntFromString(mInputCopyCycleNum) < 1) return failTip(kTextCountNotAbove0);
  const SceneCfgDef* scene = SceneCfg::getCfg(getIntFromString(mInputCopyid));
  if (!scene) return failTip(kTextNoSuchCopy, mInputCopyid);
  if (scene->getSceneType() == SceneType::Town) return failTip(kTextIsTown, mInputCopyid, scene->name);
  const CycleOutcome outcome = cycleOutcomeOf(static_cast<int>(scene->getSceneType()));
  if (outcome.textId != 0) return failTip(kTextUnsupported, mInputCopyid, localText(outcome.textId));
  if (outcome.kind >= 0) {
    // Set before goNextCopy, which counts the cycle down only under this flag. A typed 3 becomes
    // "2" already with the first entry.
    mIsCopyCycle = true;
    mCopyOperateType = outcome.kind;
    goNextCopy();
  }
  // The boxes may go now, because the later steps read the id and the count from the strings.
  if (mIsCopyCycle) removeCycleBoxes();
}

void AutoTestUI::onMenuItemCopyCycleCancelmClicked() {
  // Only the input goes away; mIsCopyCycle is untouched, so cancelling here does not end a cycle.
  removeCycleBoxes();
  node(kDialog, kCyclePanel).setVisible(false);
}

void showAutoTestUI() { uiMgr().show<AutoTestUI>(); }

bool testToolRecords() { return AutoTestUI::isRecording(); }

bool testToolInPetEliteRun() { return AutoTestUI::mAutoPetEliteTag == AutoTestUI::kPetEliteMark; }

void testToolConnectionLost() {
  // Ends the recording only; the report and the walk's position stay until clearData.
  if (AutoTestUI::getIsOpenAutoTestTool()) AutoTestUI::isAutoTest = false;
}

void testToolEnteredGame() {
  if (AutoTestUI::getIsOpenAutoTestTool()) AutoTestUI::clearData();
}

// The ordinary walk takes its scenes from here, while the other scene walks gather theirs
// themselves. The order matters, as getOpenScene stops at the first ordinary copy not yet
// unlocked.
void setTestToolCopyTargets(const std::vector<int>& scenes) { AutoTestUI::mStCopyTargetScenes = scenes; }

/*
 * Keeps the quest log in step with the quest book: recv turns each message it knows into a change
 * to one of two lists, then brings the empty-tab text up to date. Rows are built from a quest id
 * by transformToTaskInfor, and a quest that the table lacks gets no row. The selected tab is not
 * stored but read from the enabled state of the acceptable tab's menu item, while the list of the
 * other tab stays attached and is only moved away. Code that switches tabs must therefore set the
 * menu items before it updates the marker or the text.
 */
#include "features/quest/TaskUI.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/quest/Quest.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskTableViews.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum Tag { kTabs = 1200, kAcceptTab = 1221, kUnAcceptTab = 1222, kNewQuestMarker = 1230, kEmptyTab = 1240 };
// The first two captions must begin with a two-character separator, because transformToTaskInfor
// cuts two characters off whichever caption comes first.
enum TextId {
  kTextBattlePoints = 13051,
  kTextPetExp = 13052,
  kTextNothingDoing = 13007,
  kTextNothingAvailable = 13008
};

/// Touches that begin on the log go no further.
constexpr int kTouchPriority = 1;
/// Where the list of the other tab waits.
constexpr Point kListParking{2000, 2000};

std::string expression(std::string_view key) { return UIMgr::getstringFromExpressionini("TaskUI", key); }

/// The items of the award line, which the quest's dialog shows as well, follow the figures.
void appendItems(std::string& line, int questId) {
  std::vector<ItemGroup> items;
  RewardStruct totals;
  // Reads the main role's quest book, so rows can be built only while there is a main role.
  rewardsCmds2ItemArray(World::mMainRole->mRoleQuestMgr->rewardsOfMainRole(questId), items, totals);
  for (const ItemGroup& item : items) {
    // An item without a table row still appears, with its id in place of a name.
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    // The first item of a line without figures goes on from "Rewards:" itself.
    line += Utils::makeStr(line.find('*') == std::string::npos ? "%s x*%d" : "*, %s x*%d",
                           row ? row->ReadStr("name") : std::to_string(item.itemId), item.count);
  }
}

}  // namespace

ZORQ_SCREEN(TaskUI, .layout = "Task.layout", .mode = ScreenMode::Panel);

void showTaskUI() {
  if (TaskUI::mCurrent) TaskUI::mCurrent->showTaskUI();
}

std::string TaskUI::showtaskType(int type) {
  switch (type) {
    case 1: return expression("tasktype1");
    case 2: return expression("tasktype2");
    case 3: return expression("tasktype3");
    default: return {};
  }
}

// The award line is cut at each "*" into pieces that alternate between the colours of a caption and of a figure: each
// figure that the quest gives, in the table's order, then its items.
std::optional<TaskInfor> TaskUI::transformToTaskInfor(int questId) {
  const Quest* quest = QuestMgr::FindQuest(questId);
  if (!quest) return std::nullopt;

  int exp = 0;
  int gold = 0;
  int battlePoints = 0;
  int petExp = 0;
  QuestMgr::GetRewords(*quest, exp, gold, battlePoints, &petExp);
  // A figure of 0 is one that the quest does not give, and is left out; the captions of the table's texts begin
  // with the ", " that parts them from the figure before.
  using Pair = std::pair<std::string, std::string>;
  std::vector<Pair> figures;
  // The separator is put in front here so that all four captions have the same shape and the loop
  // below can cut it from the first.
  if (exp > 0) figures.emplace_back(", " + expression("taskexp"), Utils::makeStr("%d", exp));
  if (gold > 0) figures.emplace_back(", " + expression("taskgold"), Utils::makeStr("%d", gold));
  if (battlePoints > 0) figures.emplace_back(localText(kTextBattlePoints), Utils::makeStr("%d", battlePoints));
  if (petExp > 0) figures.emplace_back(localText(kTextPetExp), Utils::makeStr("%d", petExp));

  TaskInfor task;
  task.questId = quest->id;
  task.titleText = showtaskType(quest->type) + "    " + quest->name;
  task.goalText = expression("taskgoal") + quest->describe;
  task.awardText = expression("taskaward");
  // With captions E and G, 100 exp and 50 gold, the pieces appended are "E*100" and "*, G*50": the
  // first figure goes on from the heading, and each later one opens with the "*" that ends the
  // figure before it.
  for (std::size_t n = 0; n < figures.size(); ++n) {
    const std::string& caption = figures[n].first;
    task.awardText +=
        Utils::makeStr(n == 0 ? "%s*%s" : "*%s*%s", n == 0 ? caption.substr(2) : caption, figures[n].second);
  }
  appendItems(task.awardText, questId);
  return task;
}

// The lists exist from construction on, so quests can be added to them before onEnter attaches
// them.
TaskUI::TaskUI() : mAcceptView(make<AcceptTableView>()), mUnAcceptView(make<UnAcceptTableView>()) {
  on("onMenuItemAcceptTaskClicked", &TaskUI::onMenuItemAcceptTaskClicked);
  on("onMenuItemUnacceptTaskClicked", &TaskUI::onMenuItemUnacceptTaskClicked);
  on("onMenuItemCloseClicked", &TaskUI::hideTaskUI);
  takeAllTouches(kTouchPriority);
}

// Until these are set, isUnAcceptTabSelected answers false and the log counts as showing the
// quests being done.
void TaskUI::onLoaded() {
  mAcceptTab = &menuItem(kTabs, kAcceptTab);
  mUnAcceptTab = &menuItem(kTabs, kUnAcceptTab);
}

void TaskUI::onEnter() {
  UILayer::onEnter();
  // Attached on the first entry only; on a later one the lists keep the positions that the tab
  // handlers gave them.
  if (!mAcceptView->getParent()) {
    mAcceptView->setAnchorPoint({});
    mUnAcceptView->setAnchorPoint({});
    addChild(mAcceptView);
    addChild(mUnAcceptView);
    mAcceptView->setPosition({});
    mUnAcceptView->setPosition(kListParking);
  }
  if (mAcceptTab->isEnabled()) mAcceptTab->setEnabled(false);
}

bool TaskUI::onTouchBegan(const Touch& touch) { return !isParked(*this) && getBoundingBox().contains(touch.location); }

void TaskUI::showTaskUI() {
  uiMgr().removeAllLayer();
  uiMgr().hideAllLayer();
  // It opens on the tab that it showed last, unless only the other one holds quests.
  const bool doingIsEmpty = mAcceptView->tasks().empty();
  const bool availableIsEmpty = mUnAcceptView->tasks().empty();
  // If both lists are empty the tab stays as it is. With the acceptable tab selected, 0 acceptable
  // quests and 3 being done, it switches to the latter.
  if (isUnAcceptTabSelected() ? availableIsEmpty && !doingIsEmpty : doingIsEmpty && !availableIsEmpty) {
    isUnAcceptTabSelected() ? onMenuItemAcceptTaskClicked() : onMenuItemUnacceptTaskClicked();
  }
  showEmptyTabText();
  uiMgr().showLayer(this);
}

void TaskUI::showEmptyTabText() {
  const bool onAvailable = isUnAcceptTabSelected();
  Label& text = label(kEmptyTab);
  text.setVisible(onAvailable ? mUnAcceptView->tasks().empty() : mAcceptView->tasks().empty());
  text.setString(localText(onAvailable ? kTextNothingAvailable : kTextNothingDoing));
}

void TaskUI::hideTaskUI() {
  uiMgr().hideLayer(this);
  uiMgr().moveTownHud({});
}

void TaskUI::recv(int message, int questId, Point, int) {
  switch (message) {
    case RoleQuestMgr::kAddDoing: AddAcceptTask(questId); break;
    case RoleQuestMgr::kAddAcceptable: AddUnAcceptTask(questId); break;
    case RoleQuestMgr::kDeleteDoing: reduceAcceptTask(questId); break;
    case RoleQuestMgr::kDeleteAcceptable: reduceUnAcceptTask(questId); break;
    case RoleQuestMgr::kRefreshOne: refreshData(questId); break;
    case RoleQuestMgr::kClearAcceptable: deleteUnAcceptAllData(); break;
    case RoleQuestMgr::kRefreshAll: refreshAllData(); break;
    case RoleQuestMgr::kClearDoing: deleteAcceptAllData(); break;
    default: return;
  }
  showEmptyTabText();
}

void TaskUI::AddAcceptTask(int questId) {
  // addTaskDate updates a quest that is already listed, so a repeated message does not make a
  // second row.
  if (const std::optional<TaskInfor> task = transformToTaskInfor(questId)) mAcceptView->addTaskDate(*task);
}

void TaskUI::AddUnAcceptTask(int questId) {
  const std::optional<TaskInfor> task = transformToTaskInfor(questId);
  if (!task) return;
  mUnAcceptView->addTaskDate(*task);
  setAccpetTaskTipsShow(true);
}

void TaskUI::reduceAcceptTask(int questId) { mAcceptView->removeTask(questId); }

void TaskUI::reduceUnAcceptTask(int questId) {
  // The marker goes only with the last acceptable quest; an id that was not listed leaves it
  // alone.
  if (mUnAcceptView->removeTask(questId) && mUnAcceptView->tasks().empty()) setAccpetTaskTipsShow(false);
}

void TaskUI::refreshData(int questId) {
  TaskTableView* view = nullptr;
  // A quest listed in both would be refreshed only among those being done; one in neither is
  // ignored, not added.
  if (mAcceptView->isListed(questId)) {
    view = mAcceptView;
  } else if (mUnAcceptView->isListed(questId)) {
    view = mUnAcceptView;
  }
  if (!view) return;
  if (const std::optional<TaskInfor> task = transformToTaskInfor(questId)) view->refreshData(*task);
}

void TaskUI::refreshAllData() { mAcceptView->refreshAllData(); }

void TaskUI::deleteAcceptAllData() { mAcceptView->removeAll(); }

void TaskUI::deleteUnAcceptAllData() {
  mUnAcceptView->removeAll();
  setAccpetTaskTipsShow(false);
}

void TaskUI::setAccpetTaskTipsShow(bool show) {
  node(kTabs, kNewQuestMarker).setVisible(show && !isUnAcceptTabSelected());
}

void TaskUI::onMenuItemAcceptTaskClicked() {
  mAcceptView->setPosition({});
  mUnAcceptView->setPosition(kListParking);
  mAcceptTab->setEnabled(false);
  mUnAcceptTab->setEnabled(true);
  // Comes after the two setEnabled calls: while the acceptable tab still counted as selected, the
  // marker would stay hidden even with quests waiting.
  setAccpetTaskTipsShow(!mUnAcceptView->tasks().empty());
  showEmptyTabText();
}

void TaskUI::onMenuItemUnacceptTaskClicked() {
  mAcceptView->setPosition(kListParking);
  mUnAcceptView->setPosition({});
  mAcceptTab->setEnabled(true);
  mUnAcceptTab->setEnabled(false);
  setAccpetTaskTipsShow(false);
  showEmptyTabText();
}

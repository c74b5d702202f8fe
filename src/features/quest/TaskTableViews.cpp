#include "features/quest/TaskTableViews.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace engine;

namespace {

enum Tag {
  kTable = 123,
  kTitle = 110,
  kGoal = 111,
  kAward = 112,
  kGiveUp = 113,
  kGiveUpCaption = 114,
  kGo = 115,
  kGoCaption = 116,
  kStatus = 200,
  kBackground = 201,
};
enum TextId {
  kTextGiveUp = 13001,
  kTextGo = 13002,
  kTextHandIn = 13003,
  kTextNeedsLevel = 13004,
  kTextAccept = 13005,
  kTextLockedByLevel = 13006,
};

constexpr Size kReference{1024, 768};
constexpr Size kTableSize{0.87f * kReference.width, 0.65f * kReference.height};
// Four rows fill the table.
constexpr Size kRowSize{0.85f * kReference.width, kTableSize.height / 4};
constexpr float kCaptionSize = 24;
constexpr float kCaptionRaise = 2;
/// Between a goal and what stands right of it.
constexpr float kGap = 12;
/// Between a goal's last word and its count "(n/m)": a space, as in a sentence.
constexpr float kCountGap = 8;
/// The smallest type, in pixels, that a goal is set in while a third line can spare it: below it a goal is hard to
/// read.
constexpr float kLeastGoalType = 16;
constexpr int kMostGoalLines = 3;
/// A row of the first height holds this many lines of a goal in full size.
constexpr float kTallestGoalLines = 2;

constexpr const char* kButtonNormal = "CommonBtn-Normal.png";
constexpr const char* kButtonPressed = "CommonBtn-Clicked.png";
constexpr const char* kRedButton = "Common_RedBtn.png";

RoleQuestMgr& questBook() { return *World::mMainRole->mRoleQuestMgr; }

void refreshPathIcon() {
  if (MainUI* hud = MainUI::current()) hud->checkFindPathIcon();
}

void hideQuestLog() {
  if (TaskUI::mCurrent) TaskUI::mCurrent->hideTaskUI();
}

/// A button in a menu of its own, with its caption in the row above it.
void addButton(Node& cell, int tag, int captionTag, Point place, MenuHandler handler) {
  auto* button = make<MenuItem>(kButtonNormal, kButtonPressed, kButtonNormal, std::move(handler));
  button->setPosition(place);
  auto* menu = make<Menu>(button);
  menu->setPosition({});
  cell.addChild(menu, 0, tag);
  button->setTag(tag);
  Label& caption = outline(addLabel(cell, "", kCaptionSize, place + Point(0, kCaptionRaise)));
  caption.setDepth(1);
  caption.setTag(captionTag);
}

/// How far the pieces of a goal reach right of its start, on its longest line.
float widthOfPieces(const Node& row) {
  float width = 0;
  for (int piece = 0; const Node* label = row.getChildByTag(piece); ++piece) {
    width = std::max(width, label->getPositionX() + label->getContentSize().width);
  }
  return width * row.getScaleX();
}

/// Where a button of a row begins.
float leftOfButton(float centre) { return centre - make<Sprite>(kButtonNormal)->getContentSize().width / 2; }

/// The goal's pieces (split at "*", coloured by turns) in one row, its left end at `place`.
Node* makeGoal(Node& cell, const std::string& text, Point place) {
  return UIMgr::CreateGxLabelTTFs("TaskGoalLabel", text, {}, place, &cell);
}

/// Moves the pieces of `line` into `goal` at `height`, numbered on from those that it holds.
void appendLine(Node& goal, Node& line, float height) {
  int next = 0;
  while (goal.getChildByTag(next)) ++next;
  for (int piece = 0; Node* label = line.getChildByTag(piece); ++piece) {
    goal.addChild(label);
    label->setPositionY(height);
    label->setTag(next++);
  }
  line.removeFromParent();
}

/// The narrowest way found to break a goal into a number of lines: how wide its widest line is, and after which
/// spaces it breaks.
struct GoalBreaks {
  float width = 0;
  std::vector<std::size_t> spaces;
};

/// Breaks a goal at its spaces into lines of even width, each measured as the log sets it.
class GoalBreaker {
 public:
  GoalBreaker(Node& cell, const std::string& text, Point place) : mCell(cell), mText(text), mPlace(place) {
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) mSpaces.push_back(at);
  }

  /// The text of the line from `begin` to `end` (a space, or npos). A line that begins inside a piece of the second
  /// colour goes on in that colour.
  std::string line(std::size_t begin, std::size_t end) const {
    const auto stars = std::count(mText.begin(), mText.begin() + static_cast<std::ptrdiff_t>(begin), '*');
    return (stars % 2 == 1 ? "*" : "") + mText.substr(begin, end == std::string::npos ? end : end - begin);
  }

  /// The breaks into `lines` lines, from `begin` on, whose widest line is narrowest.
  GoalBreaks best(std::size_t begin, int lines) {
    if (lines <= 1) return {widthOf(begin, std::string::npos), {}};
    GoalBreaks found{widthOf(begin, std::string::npos), {}};
    for (const std::size_t space : mSpaces) {
      if (space < begin) continue;
      GoalBreaks rest = best(space + 1, lines - 1);
      const float width = std::max(widthOf(begin, space), rest.width);
      if (width >= found.width) continue;
      rest.spaces.insert(rest.spaces.begin(), space);
      found = {width, std::move(rest.spaces)};
    }
    return found;
  }

 private:
  float widthOf(std::size_t begin, std::size_t end) {
    const auto [known, isNew] = mWidths.try_emplace({begin, end}, 0.f);
    if (isNew) {
      Node* row = makeGoal(mCell, line(begin, end), mPlace);
      known->second = row ? widthOfPieces(*row) : 0;
      if (row) row->removeFromParent();
    }
    return known->second;
  }

  Node& mCell;
  const std::string& mText;
  Point mPlace;
  std::vector<std::size_t> mSpaces;
  std::map<std::pair<std::size_t, std::size_t>, float> mWidths;
};

/// How a goal is set in `room`: a goal too long for it takes two lines, or three where two would need type smaller
/// than kLeastGoalType, broken where the widest line is narrowest; it is set in smaller type only as far as that line
/// still runs past the room. Past three lines it shrinks below that size rather than leave its frame.
GoalPlan planGoal(const std::string& text, float room) {
  GoalPlan plan{{text}, 1, 0};
  auto* scratch = make<Node>();
  Node* whole = makeGoal(*scratch, text, {});
  const auto* first = whole ? dynamic_cast<const Label*>(whole->getChildByTag(0)) : nullptr;
  if (!first) return plan;
  plan.lineHeight = first->getContentSize().height;
  float width = widthOfPieces(*whole);
  if (room <= 0 || width <= room) return plan;

  const float least = first->getFontSize() > kLeastGoalType ? kLeastGoalType / first->getFontSize() : 1;
  GoalBreaker breaker(*scratch, text, {});
  GoalBreaks breaks;
  for (int lines = 2; lines <= kMostGoalLines; ++lines) {
    breaks = breaker.best(0, lines);
    if (breaks.width * least <= room) break;
  }
  if (!breaks.spaces.empty()) {
    plan.lines.clear();
    std::size_t begin = 0;
    for (const std::size_t space : breaks.spaces) {
      plan.lines.push_back(breaker.line(begin, space));
      begin = space + 1;
    }
    plan.lines.push_back(breaker.line(begin, std::string::npos));
    width = breaks.width;
  }
  if (width > room) plan.scale = room / width;
  return plan;
}

/// The goal's lines in one node, tagged as the goal, their block's middle at `place`.
void buildGoal(Node& cell, const GoalPlan& plan, Point place) {
  std::vector<Node*> rows;
  for (const std::string& line : plan.lines) rows.push_back(makeGoal(cell, line, place));
  if (rows.empty() || std::ranges::find(rows, nullptr) != rows.end()) {
    for (Node* row : rows) {
      if (row) row->removeFromParent();
    }
    return;
  }
  Node& goal = *rows.front();
  const float top = plan.lineHeight * static_cast<float>(rows.size() - 1) / 2;
  for (int piece = 0; Node* each = goal.getChildByTag(piece); ++piece) each->setPositionY(top);
  for (std::size_t row = 1; row < rows.size(); ++row) {
    appendLine(goal, *rows[row], top - plan.lineHeight * static_cast<float>(row));
  }
  goal.setTag(kGoal);
  goal.setScale(plan.scale);
}

/// A row grows for a goal whose lines take more height than two lines of full size.
float rowHeightFor(const GoalPlan& plan, float height) {
  const float lines = plan.lineHeight * plan.scale * static_cast<float>(plan.lines.size());
  return height + std::max(0.f, lines - kTallestGoalLines * plan.lineHeight);
}

/// The width of `text` in the style of a row's status.
float widthIn(const char* style, const std::string& text) {
  const Label* label = UIMgr::CreateGxLabelTTF(style, text, {0, 0.5f}, {}, nullptr);
  return label ? label->getContentSize().width : 0;
}

void addStatus(Node& cell, const char* style) {
  if (Label* status = UIMgr::CreateGxLabelTTF(style, " ", {0, 0.5f}, {}, &cell)) status->setTag(kStatus);
}

}  // namespace

// Both lists

void TaskTableView::addTaskDate(const TaskInfor& task) {
  if (const int index = indexOf(task.questId); index >= 0) {
    mTaskList[index] = task;
    redraw(index);
    return;
  }
  mTaskList.push_back(task);
  if (mTaskList.size() == 1) createTable();
  mTableView->reloadData();
}

void TaskTableView::refreshData(const TaskInfor& task) {
  const int index = indexOf(task.questId);
  if (index < 0) return;
  mTaskList[index] = task;
  redraw(index);
}

bool TaskTableView::removeTask(int questId) {
  const int index = indexOf(questId);
  if (index < 0) return false;
  if (mTaskList.size() == 1) return removeAll();
  mTaskList.erase(mTaskList.begin() + index);
  mTableView->reloadData();
  return true;
}

bool TaskTableView::removeAll() {
  if (mTaskList.empty()) return false;
  mTaskList.clear();
  if (mTableView) std::exchange(mTableView, nullptr)->removeFromParent();
  return true;
}

void TaskTableView::createTable() {
  mTableView = make<TableView>(this, kTableSize);
  mTableView->setTag(kTable);
  mTableView->setDirection(ScrollDirection::Vertical);
  mTableView->setAnchorPoint({});
  mTableView->setPosition({World::getWidth() * 0.5f - 430, World::getHeight() * 0.884f - 520});
  mTableView->setDelegate(this);
  mTableView->setFillOrder(FillOrder::TopDown);
  addChild(mTableView);
  mTableView->reloadData();
}

int TaskTableView::indexOf(int questId) const {
  for (int index = 0; index < std::ssize(mTaskList); ++index) {
    if (mTaskList[index].questId == questId) return index;
  }
  return -1;
}

void TaskTableView::redraw(int index) {
  if (mTableView) mTableView->updateCellAtIndex(index);
}

const TaskInfor* TaskTableView::taskOf(const Node* button) const {
  const Node* menu = button ? button->getParent() : nullptr;
  const auto* cell = dynamic_cast<const TableViewCell*>(menu ? menu->getParent() : nullptr);
  if (!cell || cell->getIndex() < 0 || cell->getIndex() >= std::ssize(mTaskList)) return nullptr;
  return &mTaskList[cell->getIndex()];
}

int TaskTableView::numberOfCellsInTableView(TableView*) { return static_cast<int>(mTaskList.size()); }

Size TaskTableView::cellSizeForTable(TableView*) { return kRowSize; }

Size TaskTableView::tableCellSizeForIndex(TableView*, int index) {
  if (index < 0 || index >= std::ssize(mTaskList)) return kRowSize;
  return {kRowSize.width,
          kRowSize.height - kContent.height + rowHeightFor(goalPlan(mTaskList[index]), kContent.height)};
}

const GoalPlan& TaskTableView::goalPlan(const TaskInfor& task) {
  const std::pair key{task.goalText, goalRoom(task)};
  auto found = mGoalPlans.find(key);
  if (found == mGoalPlans.end()) found = mGoalPlans.emplace(key, planGoal(task.goalText, key.second)).first;
  return found->second;
}

// A reused row keeps its background, title, status and buttons, placed again for its height. The goal and the award
// are built anew, as the number of their pieces follows the text.
TableViewCell* TaskTableView::tableCellAtIndex(TableView* table, int index) {
  const TaskInfor& task = mTaskList[index];
  const GoalPlan& plan = goalPlan(task);
  const float height = rowHeightFor(plan, kContent.height);
  TableViewCell* cell = table->dequeueCell();
  if (cell) {
    cell->removeChildByTag(kGoal);
    cell->removeChildByTag(kAward);
    if (auto* title = cell->getChildByTag<Label>(kTitle)) title->setString(task.titleText);
  } else {
    cell = make<TableViewCell>();
    auto* background = make<NineSlice>("TaskOptionBG.png", kContent);
    background->setAnchorPoint({});
    cell->addChild(background, 0, kBackground);
    if (Label* title = UIMgr::CreateGxLabelTTF("TaskTypeLabel", task.titleText, {0, 0.5f}, {}, cell)) {
      title->setTag(kTitle);
    }
    addControls(*cell);
  }
  if (Node* background = cell->getChildByTag(kBackground)) background->setContentSize({kContent.width, height});
  if (Node* title = cell->getChildByTag(kTitle))
    title->setPosition({0.028f * kContent.width, height - 0.2f * kContent.height});
  buildGoal(*cell, plan, {0.025f * kContent.width, 0.5f * height});
  if (Node* award = UIMgr::CreateGxLabelTTFs("TaskAwardLabel", task.awardText, {},
                                             {0.025f * kContent.width, 0.2f * kContent.height}, cell)) {
    award->setTag(kAward);
  }
  fillControls(*cell, task, 0.5f * height);
  return cell;
}

// The quests being done

void AcceptTableView::refreshAllData() {
  if (table()) table()->reloadDataInPlace();
}

void AcceptTableView::refreshData(const TaskInfor& task) {
  TaskTableView::refreshData(task);
  if (isListed(task.questId)) table()->reloadDataInPlace();
}

void AcceptTableView::addControls(TableViewCell& cell) {
  addStatus(cell, "TaskTypeLabel");
  addButton(cell, kGiveUp, kGiveUpCaption, {kGiveUpX, 0.5f * kContent.height}, {this, &AcceptTableView::onGiveupTask});
  under(cell).label(kGiveUpCaption).setString(localText(kTextGiveUp));
  addButton(cell, kGo, kGoCaption, {kGoX, 0.5f * kContent.height}, {this, &AcceptTableView::onAutomaticTask});
}

std::string AcceptTableView::progressOf(const TaskInfor& task) {
  int current = 0;
  int required = 0;
  const bool hasProgress = questBook().getDoingQuestProgress(task.questId, current, required);
  return hasProgress ? Utils::makeStr("(%d/%d)", current, required) : " ";
}

bool AcceptTableView::isDaily(const TaskInfor& task) {
  const Quest* quest = QuestMgr::FindQuest(task.questId);
  return quest && quest->type == Quest::kDaily;
}

float AcceptTableView::goalRoom(const TaskInfor& task) {
  const float right =
      leftOfButton(isDaily(task) ? kGiveUpX : kGoX) - widthIn("TaskTypeLabel", progressOf(task)) - kCountGap - kGap;
  return right - 0.025f * kContent.width;
}

void AcceptTableView::fillControls(TableViewCell& cell, const TaskInfor& task, float middle) {
  Label& status = under(cell).label(kStatus);
  status.setString(progressOf(task));
  const Node* goal = cell.getChildByTag(kGoal);
  status.setPosition({0.025f * kContent.width + (goal ? widthOfPieces(*goal) + kCountGap : 0), middle});

  const bool canHandIn = questBook().isCanSubmit(task.questId);
  MenuItem& go = under(cell).menuItem(kGo, kGo);
  go.setNormalImage(canHandIn ? kRedButton : kButtonNormal);
  go.setSelectedImage(canHandIn ? kRedButton : kButtonPressed);
  go.setPositionY(middle);
  Label& goCaption = under(cell).label(kGoCaption);
  goCaption.setString(localText(canHandIn ? kTextHandIn : kTextGo));
  goCaption.setPositionY(middle + kCaptionRaise);

  const bool daily = isDaily(task);
  MenuItem& giveUp = under(cell).menuItem(kGiveUp, kGiveUp);
  giveUp.setVisible(daily);
  giveUp.setEnabled(daily);
  giveUp.setPositionY(middle);
  Label& giveUpCaption = under(cell).label(kGiveUpCaption);
  giveUpCaption.setVisible(daily);
  giveUpCaption.setPositionY(middle + kCaptionRaise);
}

// No confirmation: the list changes when the server has agreed.
void AcceptTableView::onGiveupTask(MenuItem* button) {
  if (const TaskInfor* task = taskOf(button)) questBook().reqGiveUpQuest(task->questId);
}

void AcceptTableView::onAutomaticTask(MenuItem* button) {
  const TaskInfor* task = taskOf(button);
  if (!task) return;
  const int questId = task->questId;  // hiding the log may change the list
  hideQuestLog();
  questBook().findPathStart(questId);
  refreshPathIcon();
}

// The quests that may be accepted

void UnAcceptTableView::addControls(TableViewCell& cell) {
  addButton(cell, kGo, kGoCaption, {kGoX, 0.5f * kContent.height}, {this, &UnAcceptTableView::acceptTask});
  under(cell).label(kGoCaption).setString(localText(kTextAccept));
  addStatus(cell, "TaskPropertyLabel");
}

float UnAcceptTableView::goalRoom(const TaskInfor&) { return leftOfButton(kGoX) - kGap - 0.025f * kContent.width; }

void UnAcceptTableView::fillControls(TableViewCell& cell, const TaskInfor& task, float middle) {
  Label& status = under(cell).label(kStatus);
  const Quest* quest = QuestMgr::FindQuest(task.questId);
  // The preview of the next levels may hold a quest that the hero's level already opens.
  const bool isLocked = quest && quest->minLvl > World::mMainRole->getLvl() && questBook().isNextLvQuest(task.questId);
  status.setString(isLocked ? localText(kTextNeedsLevel, quest->minLvl) : " ");
  const Label& title = under(cell).label(kTitle);
  status.setPosition({title.getPositionX() + title.getContentSize().width, title.getPositionY()});
  under(cell).menuItem(kGo, kGo).setPositionY(middle);
  under(cell).label(kGoCaption).setPositionY(middle + kCaptionRaise);
}

void UnAcceptTableView::acceptTask(MenuItem* button) {
  const TaskInfor* task = taskOf(button);
  if (!task) return;
  const int questId = task->questId;
  switch (questBook().isQuestWorking(questId)) {
    case kQuestNextLevel: {
      questBook().mPathQuestId = questId;
      const Quest* quest = QuestMgr::FindQuest(questId);
      uiMgr().showPromptTips(localText(kTextLockedByLevel, quest ? quest->minLvl : 0), false, {}, true, false);
      return;
    }
    case kQuestNothing: return hideQuestLog();
    default:
      questBook().mPathQuestId = questId;
      questBook().questFindPath(questId);
      refreshPathIcon();
      return hideQuestLog();
  }
}

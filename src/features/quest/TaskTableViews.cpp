#include "features/quest/TaskTableViews.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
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

/// A goal too long for the room left of the buttons takes two lines, broken at the space that makes the longer of them
/// shortest, and is set in smaller type only if that line still runs past `right`.
void fitGoal(Node& cell, const std::string& text, float right) {
  Node* goal = cell.getChildByTag(kGoal);
  if (!goal) return;
  const Point place = goal->getPosition();
  const float room = right - place.x;
  if (room <= 0 || widthOfPieces(*goal) <= room) return;

  std::size_t bestBreak = std::string::npos;
  float bestWidth = widthOfPieces(*goal);
  // The piece in which a line breaks goes on in its colour on the next line.
  const auto halves = [&text](std::size_t at) {
    const bool inSecondColour = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '*') % 2 == 1;
    return std::pair{text.substr(0, at), (inSecondColour ? "*" : "") + text.substr(at + 1)};
  };
  const auto widthOf = [&cell, place](const std::string& line) {
    Node* row = makeGoal(cell, line, place);
    const float width = row ? widthOfPieces(*row) : 0;
    if (row) row->removeFromParent();
    return width;
  };
  for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
    const auto [first, second] = halves(at);
    const float width = std::max(widthOf(first), widthOf(second));
    if (width < bestWidth) {
      bestWidth = width;
      bestBreak = at;
    }
  }
  if (bestBreak != std::string::npos) {
    const auto [first, second] = halves(bestBreak);
    Node* top = makeGoal(cell, first, place);
    Node* bottom = makeGoal(cell, second, place);
    if (top && bottom) {
      const float lineHeight = top->getChildByTag(0) ? top->getChildByTag(0)->getContentSize().height : 0;
      cell.removeChildByTag(kGoal);
      for (int piece = 0; Node* label = top->getChildByTag(piece); ++piece) label->setPositionY(lineHeight / 2);
      appendLine(*top, *bottom, -lineHeight / 2);
      top->setTag(kGoal);
      goal = top;
    }
  }
  const float width = widthOfPieces(*goal);
  if (width > room) goal->setScale(room / width);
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

// A reused row keeps its background, title, status and buttons. The goal and the award are built anew, as the number
// of their pieces follows the text.
TableViewCell* TaskTableView::tableCellAtIndex(TableView* table, int index) {
  const TaskInfor& task = mTaskList[index];
  TableViewCell* cell = table->dequeueCell();
  if (cell) {
    cell->removeChildByTag(kGoal);
    cell->removeChildByTag(kAward);
    if (auto* title = cell->getChildByTag<Label>(kTitle)) title->setString(task.titleText);
  } else {
    cell = make<TableViewCell>();
    auto* background = make<NineSlice>("TaskOptionBG.png", kContent);
    background->setAnchorPoint({});
    cell->addChild(background);
    if (Label* title = UIMgr::CreateGxLabelTTF("TaskTypeLabel", task.titleText, {0, 0.5f},
                                               {0.028f * kContent.width, 0.8f * kContent.height}, cell)) {
      title->setTag(kTitle);
    }
    addControls(*cell);
  }
  if (Node* goal = makeGoal(*cell, task.goalText, {0.025f * kContent.width, 0.5f * kContent.height})) {
    goal->setTag(kGoal);
  }
  if (Node* award = UIMgr::CreateGxLabelTTFs("TaskAwardLabel", task.awardText, {},
                                             {0.025f * kContent.width, 0.2f * kContent.height}, cell)) {
    award->setTag(kAward);
  }
  fillControls(*cell, task);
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

void AcceptTableView::fillControls(TableViewCell& cell, const TaskInfor& task) {
  int current = 0;
  int required = 0;
  const bool hasProgress = questBook().getDoingQuestProgress(task.questId, current, required);
  Label& status = under(cell).label(kStatus);
  status.setString(hasProgress ? Utils::makeStr("(%d/%d)", current, required) : " ");

  const Quest* quest = QuestMgr::FindQuest(task.questId);
  const bool isDaily = quest && quest->type == Quest::kDaily;
  fitGoal(cell, task.goalText, leftOfButton(isDaily ? kGiveUpX : kGoX) - status.getContentSize().width - kGap);
  const Node* goal = cell.getChildByTag(kGoal);
  status.setPosition({0.025f * kContent.width + (goal ? widthOfPieces(*goal) : 0), 0.5f * kContent.height});

  const bool canHandIn = questBook().isCanSubmit(task.questId);
  MenuItem& go = under(cell).menuItem(kGo, kGo);
  go.setNormalImage(canHandIn ? kRedButton : kButtonNormal);
  go.setSelectedImage(canHandIn ? kRedButton : kButtonPressed);
  under(cell).label(kGoCaption).setString(localText(canHandIn ? kTextHandIn : kTextGo));

  MenuItem& giveUp = under(cell).menuItem(kGiveUp, kGiveUp);
  giveUp.setVisible(isDaily);
  giveUp.setEnabled(isDaily);
  under(cell).label(kGiveUpCaption).setVisible(isDaily);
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
  const Point place{kGoX, 0.5f * kContent.height};
  auto* button =
      make<MenuItem>(kButtonNormal, kButtonPressed, kButtonNormal, MenuHandler(this, &UnAcceptTableView::acceptTask));
  button->setPosition(place);
  cell.addChild(make<Menu>(button));
  outline(addLabel(cell, localText(kTextAccept), kCaptionSize, place + Point(0, kCaptionRaise))).setDepth(1);
  addStatus(cell, "TaskPropertyLabel");
}

void UnAcceptTableView::fillControls(TableViewCell& cell, const TaskInfor& task) {
  Label& status = under(cell).label(kStatus);
  const Quest* quest = QuestMgr::FindQuest(task.questId);
  // The preview of the next levels may hold a quest that the hero's level already opens.
  const bool isLocked = quest && quest->minLvl > World::mMainRole->getLvl() && questBook().isNextLvQuest(task.questId);
  status.setString(isLocked ? localText(kTextNeedsLevel, quest->minLvl) : " ");
  const Label& title = under(cell).label(kTitle);
  status.setPosition({title.getPositionX() + title.getContentSize().width, 0.8f * kContent.height});
  fitGoal(cell, task.goalText, leftOfButton(kGoX) - kGap);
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

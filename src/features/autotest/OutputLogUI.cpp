/*
 * Keeps log lines in a vector with the newest at index 0 and shows them in a table view laid over
 * a background of the same size and place. The table is made when the first line arrives, so a
 * panel without lines has only its background. Adding or dropping lines ends in a reload, upon
 * which the table asks back for the count, the size and the cells by index.
 */
#include "features/autotest/OutputLogUI.h"

#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kLineTag = 1000;
constexpr float kWidth = 0.6f;   // of the window
constexpr float kHeight = 0.3f;  // of the window
constexpr float kRowHeight = 0.03f;
constexpr Point kPlace{380, 300};
constexpr float kFontSize = 15;

Size panelSize() { return {winSize().width * kWidth, winSize().height * kHeight}; }

}  // namespace

bool OutputLogUI::init() {
  auto* background = make<NineSlice>("DialogTalkBG.png", panelSize());
  background->setAnchorPoint(anchor::kBottomLeft);
  background->setPosition(kPlace);
  addChild(background);
  return true;
}

void OutputLogUI::addString(const std::string& line) {
  mLines.insert(mLines.begin(), line);
  // Must come before the reload below, since mTableView is null until the first line.
  if (mLines.size() == 1) Init();
  mTableView->reloadData();
}

void OutputLogUI::Init() {
  if (mTableView) return;
  mTableView = make<TableView>(this, panelSize());
  mTableView->setDirection(ScrollDirection::Vertical);
  addChild(mTableView);
  mTableView->setAnchorPoint(anchor::kBottomLeft);
  mTableView->setPosition(kPlace);
  mTableView->setDelegate(this);
  mTableView->setFillOrder(FillOrder::TopDown);
  mTableView->reloadData();
}

void OutputLogUI::ClearData(int count) {
  if (mLines.empty() || count >= static_cast<int>(mLines.size())) return;
  // With 5 lines, a count of 2 drops indexes 0 and 1; a count of 5 has already returned, and a
  // negative one drops nothing.
  mLines.erase(mLines.begin(), mLines.begin() + std::max(count, 0));
  mTableView->reloadData();
}

int OutputLogUI::numberOfCellsInTableView(TableView* /*table*/) { return static_cast<int>(mLines.size()); }

Size OutputLogUI::cellSizeForTable(TableView* /*table*/) {
  return {winSize().width * kWidth, winSize().height * kRowHeight};
}

TableViewCell* OutputLogUI::tableCellAtIndex(TableView* table, int index) {
  const std::string& line = mLines.at(static_cast<size_t>(index));
  if (TableViewCell* reused = table->dequeueCell()) {
    // A cell made below carries its label under kLineTag, so reuse only swaps the text.
    if (auto* text = dynamic_cast<Label*>(reused->getChildByTag(kLineTag))) text->setString(line);
    return reused;
  }
  auto* cell = make<TableViewCell>();
  auto* text = make<Label>(line, Label::kDefaultFont, kFontSize);
  text->setAnchorPoint(anchor::kBottomLeft);
  text->setTag(kLineTag);
  cell->addChild(text);
  return cell;
}

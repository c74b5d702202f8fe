/*
 * Fills a vertical table with the dated records of the current alliance manager. The constructor
 * builds the table and loads it at once; the table then asks this object for the row count, each
 * row's size and each cell. Size and cell both use the heights held by the alliance screen, so a
 * row and its background grow with the sentence. Records are read afresh on each call and are not
 * kept here.
 */
#include "features/alliance/AllianceNewsView.h"

#include <ctime>

#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "features/alliance/AllianceMgr.h"
#include "features/alliance/AllianceUI.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using engine::Size;

namespace {

enum Tag { kBackground = 4210, kDate = 4001, kSentence = 4002 };
constexpr int kTextDate = 68102;
constexpr float kFontSize = 22;
constexpr float kSentenceWidth = 500;
constexpr float kRowPadding = 22;
constexpr Size kViewSize{770, 360};

// Without a manager this returns a static empty list, so the reference stays valid and the table
// simply has no rows.
const std::vector<obj_aliance_operate_records>& records() {
  static const std::vector<obj_aliance_operate_records> none;
  return AllianceMgr::mCurrent ? AllianceMgr::mCurrent->records() : none;
}

}  // namespace

AllianceNewsView* AllianceNewsView::create(AllianceUI* screen) { return engine::make<AllianceNewsView>(screen); }

AllianceNewsView::AllianceNewsView(AllianceUI* screen) : mScreen(screen) {
  mTable = engine::make<engine::TableView>(this, kViewSize);
  mTable->setDelegate(this);
  mTable->setDirection(engine::ScrollDirection::Vertical);
  mTable->setFillOrder(engine::FillOrder::TopDown);
  mTable->setAnchorPoint({0, 0});
  mTable->setPosition({World::getWidth() * 0.5f - 385, World::getHeight() * 0.88f - 486});
  addChild(mTable);
  mTable->reloadData();
  mReady = true;
}

void AllianceNewsView::deleteAllData() {
  if (mTable) mTable->removeFromParent();
  mTable = nullptr;
  mReady = false;
}

int AllianceNewsView::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(records().size()); }

float AllianceNewsView::heightOf(int index) const {
  // mScreen is a plain pointer and stays non-null after the screen is gone, so the open screens
  // are asked as well before it is used.
  if (!mScreen || !uiMgr().find<AllianceUI>()) return 0;
  const std::vector<float>& heights = mScreen->recordHeights();
  return index >= 0 && index < static_cast<int>(heights.size()) ? heights[static_cast<std::size_t>(index)] : 0;
}

Size AllianceNewsView::tableCellSizeForIndex(engine::TableView*, int index) {
  return {mCellSize.width, heightOf(index) + kRowPadding};
}

engine::TableViewCell* AllianceNewsView::tableCellAtIndex(engine::TableView* table, int index) {
  if (index < 0 || index >= static_cast<int>(records().size())) return nullptr;
  const obj_aliance_operate_records& record = records()[static_cast<std::size_t>(index)];
  const std::time_t when = record.time;
  std::tm local{};
  localtime_r(&when, &local);
  const std::string date = localText(kTextDate, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  engine::TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = engine::make<engine::TableViewCell>();
    addSlice(*cell, "GuilUItextframe.png", {740, 40}, {}, kBackground);
    addLabel(*cell, date, kFontSize).setTag(kDate);
  }
  under(cell).label(kDate).setString(date);
  // A reused cell still holds the sentence of its former row. The date label and background are
  // kept and rewritten, but the sentence is built anew, so the old one must go first.
  cell->removeChildByTag(kSentence);
  const std::string sentence =
      AllianceUI::recordSentence(record.operation, record.itemId, record.count, record.number, record.roleName);
  engine::Node* text = UIMgr::createSomeColorWrapLabel(sentence, kFontSize, kSentenceWidth, engine::color::kWhite);
  const float h = heightOf(index);
  if (text) {
    text->setPosition({200, h});
    cell->addChild(text, 0, kSentence);
  }
  auto& background = under(cell).child<engine::NineSlice>(kBackground);
  // For a sentence 44 high the row is 66, the background is 66 high and centred at 32, and the
  // date stands at 46.
  background.setContentSize({740, h + kRowPadding});
  background.setAnchorPoint({0.5f, 0.5f});
  background.setPosition({385, h / 2 + 10});
  background.setDepth(-1);
  // Set on each pass, because a reused cell may come from a row of the other parity.
  background.setVisible(index % 2 == 0);
  under(cell).node(kDate).setPosition({95, h + 2});
  return cell;
}

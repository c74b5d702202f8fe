/*
 * Shows the guild's news as a table inside the hall and fetches it page by page as the player
 * scrolls. Entering the panel clears the news manager and asks for the first page; GuildNewsAdded
 * then has the view measure the new texts and reload the table, and drawing the last held row asks
 * for the next page. The view's mHeights runs parallel to the manager's rows, so both must grow
 * and empty together. The hall's mNewsLayer marks the panel as open and is reset on closing.
 */
#include "features/guild/GuildNews.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildRows.h"
#include "features/guild/GuildUI.h"
#include "graph/Kit.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum Tag { kDate = 4001, kText = 4002, kBackdrop = 4210 };

constexpr Size kTableSize{770, 360};
constexpr Size kCellSize{770, 40};
constexpr float kTextWidth = 530;
constexpr float kBackdropWidth = 740;
constexpr int kInHallDepth = 252;

GuildNewsMgr& news() { return *GuildNewsMgr::mCurrent; }

// Measuring and drawing both go through here, with the same font size and width, so a measured
// height fits the text drawn later.
Node* wrappedText(const std::string& text, float* height = nullptr) {
  return UIMgr::createSomeColorWrapLabel(text, guildrows::kFontSize, kTextWidth, color::kWhite, height);
}

}  // namespace

ZORQ_SCREEN(GuildNews, .layout = "GuildNews.layout");

void showGuildNews() {
  GuildUI* hall = uiMgr().find<GuildUI>();
  if (!hall || hall->mNewsLayer) return;
  auto* panel = UILayer::load<GuildNews>();
  if (!panel) return;
  hall->mNewsLayer = panel;
  hall->addChild(panel, kInHallDepth);
  uiMgr().fillSlot(*panel);
}

bool isGuildNewsShown() { return uiMgr().find<GuildUI>() && uiMgr().find<GuildNews>(); }

// The rows

void GuildNewsView::Init() {
  mTable = make<TableView>(this, kTableSize);
  mTable->setDelegate(this);
  mTable->setTouchPriority(guildrows::kTablePriority);
  mTable->setPosition({World::getWidth() / 2 - 385, World::getHeight() / 2 - 217.7f});
  addChild(mTable);
  mTable->reloadData();
}

void GuildNewsView::addDatas(int /*from*/, int /*to*/) {
  // The first batch builds the table, and Init already loads it; later batches reload it in place.
  // The range is not needed, as the table asks the manager for its row count.
  if (!mTable) return Init();
  mTable->reloadDataInPlace();
}

void GuildNewsView::deleteAllData() {
  // mTable is null before the table leaves the tree, so the next addDatas builds a new one. The
  // page flags stay set until setNewsShow resets them.
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
  mHeights.clear();
}

void GuildNewsView::calculateTaleHight(const std::string& text) {
  float height = 0;
  wrappedText(text, &height);  // measured only
  mHeights.push_back(height);
}

float GuildNewsView::heightOf(int index) const {
  return index >= 0 && index < static_cast<int>(mHeights.size()) ? mHeights[index] : 0;
}

int GuildNewsView::numberOfCellsInTableView(TableView*) { return news().getNewsSize(); }

Size GuildNewsView::cellSizeForTable(TableView*) { return kCellSize; }

// The 20 is padding around the text; a row with no measured height is still 20 tall.
Size GuildNewsView::tableCellSizeForIndex(TableView*, int index) { return {kCellSize.width, heightOf(index) + 20}; }

TableViewCell* GuildNewsView::tableCellAtIndex(TableView* table, int index) {
  const int count = news().getNewsSize();
  // Each page is asked for at most once until the flags are reset. With three full pages held,
  // count / kPageSize is 3, so the last row sets flag 3 and requests the rows after them. If that
  // answer is short, the quotient stays 3 and nothing more is asked.
  if (count != 10000 && index >= count - 1) {
    const int page = count / GuildNewsMgr::kPageSize;
    // The bound is tested first because bitset::test throws for a page of kPages or more.
    if (page < kPages && !mAskedPages.test(page)) {
      mAskedPages.set(page);
      news().reqGuildNewsData(count, count + GuildNewsMgr::kPageSize);
    }
  }
  const GuildNewsData* row = news().getGuildNewsDataByIndex(index);
  const float h = heightOf(index);
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "GuilUItextframe.png", {kBackdropWidth, h + 20}, {}, kBackdrop);
    outline(addLabel(*cell, "", guildrows::kFontSize)).setTag(kDate);
  } else {
    // The wrapped text is a new node for each row, so a reused cell must lose its old one or two
    // texts would overlap.
    cell->removeChildByTag(kText);
  }
  const TagAccess parts = under(cell);
  Label& date = parts.label(kDate);
  date.setString(row ? UIMgr::getSystemMonTime(row->time) : "");
  date.setPosition({95, h});
  if (Node* text = wrappedText(row ? row->text : "")) {
    text->setTag(kText);
    text->setPosition({200, h});
    cell->addChild(text);
  }
  auto& backdrop = parts.child<NineSlice>(kBackdrop);
  backdrop.setContentSize({kBackdropWidth, h + 20});
  // Half the cell's width and height: with h at 40 the row is 60 tall and this y is 30.
  backdrop.setPosition({385, h / 2 + 10});
  guildrows::showBackdrop(backdrop, index);
  return cell;
}

// The panel

GuildNews::GuildNews() {
  on("onMenuItemCloseClicked", &GuildNews::onMenuItemCloseClick);
  takeAllTouches(1);
  blockTouchesBehind();
  mHeard.on<GuildNewsAdded>([this](const GuildNewsAdded& news) {
    // Heights come before addDatas, because the reload asks for each row's size at once.
    for (const std::string& text : *news.texts) view().calculateTaleHight(text);
    view().addDatas(news.from, news.to);
  });
  mHeard.on<GuildNewsCleared>([this](const GuildNewsCleared&) { deleteData(); });
}

void GuildNews::onLoaded() {
  mView = make<GuildNewsView>();
  addChild(mView);
}

void GuildNews::onEnter() {
  UILayer::onEnter();
  initNews();
  if (GuildUI* hall = uiMgr().find<GuildUI>()) hall->setShowNotice(false);
}

void GuildNews::initNews() { setNewsShow(); }

void GuildNews::setNewsShow() {
  news().clearData();
  news().reqGuildNewsData(0, GuildNewsMgr::kPageSize);
  // Without this, pages asked for before the list was emptied would not be asked for again.
  mView->clearPageFlags();
  mView->setPosition({});
}

void GuildNews::onMenuItemCloseClick() {
  // The hall is looked up first, and nothing of the panel is used after it leaves its parent,
  // which may free it.
  GuildUI* hall = uiMgr().find<GuildUI>();
  removeFromParent();
  if (!hall) return;
  hall->mNewsLayer = nullptr;
  hall->isShowNotice();
}

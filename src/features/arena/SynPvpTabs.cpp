// The real-time arena's tabs beyond matching: the medal shop's exchange dialog, the ranking and the player's own
// rank, the accumulated awards, and the role rolls.

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/pvp/SyncPvpCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/arena/SynArenaMgr.h"
#include "features/arena/SynPvpUI.h"
#include "features/inspect/Inspect.h"
#include "protocol/messages/RealPvp.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indented tags are reached through their parents, as node and label take the whole path
  // from panel to leaf. Tip lines take consecutive tags from kFirstTipLine upwards, so no other
  // child of the tip may use 5011 or the numbers just above it.
  kRankPanel = 3000,
    kOwnPanel = 1000, kOwnBox = 1010, kOwnHead = 1011, kOwnRounds = 1012,
    kPlacePanel = 2000, kPlaceBox = 2010, kOwnPlace = 2011,
    kAwardArea = 3020,
  kAwardTip = 5000,
    kAwardTitle = 5001, kFirstTipLine = 5011,
};
enum RowTag { kRowFrame = 6001, kRowName = 2001, kRowPlace = 2002, kRowJob = 2003, kRowScore = 2004 };
// clang-format on

enum Text { kTextUnranked = 68529, kTextRounds = 68530 };

constexpr const char* kMedalIcon = "PVP_Honor.png";
constexpr float kRowFont = 20;
constexpr Size kTableSize{620, 160};
constexpr Size kAwardView{800, 260};
constexpr Size kAwardCell{180, 200};
constexpr int kAwardsPerPage = 4;
constexpr float kTipLineStep = 24;

// Dereferences mCurrent unchecked, so callers need a game under way; numberOfCellsInTableView
// tests the pointer itself before coming here.
SynArenaMgr& arena() { return *SynArenaMgr::mCurrent; }

std::string iconOf(const ItemCfgDef* row) {
  return row ? row->ReadStr("icon") + ".png" : std::string("Transparent.png");
}

}  // namespace

// The exchange dialog

void SynPvpUI::showExchangeWindow(const SynPvpStoreGoodsDef* row) {
  if (!row) return;
  // Kept in a member because the confirm handler takes no argument; onMenuItemSureExchange reads
  // it back when the player agrees.
  mSelectedGoods = row->index;
  const ItemCfgDef* item = ItemCfg::getCfg(row->id);
  auto* icon = make<Sprite>();
  icon->setImage(iconOf(item));
  // A missing item counts as quality 0, which is drawn white without asking for a quality colour.
  const int quality = item ? item->ReadInt("qua") : 0;
  const Color colour = quality == 0 ? color::kWhite : UIMgr::getColorfromInI(quality);
  // The description table's text where it has one for the row, else the row's own.
  std::string description = SynPvpStoreCfgML::getDescByIdx(row->descId);
  if (description.empty()) {
    // Each piece between bars becomes a line of its own, the last included: "a|b" gives
    // "a\r\nb\r\n".
    for (const std::string& line : StringTokenizer(row->desc, "|")) description += line + "\r\n";
  }
  uiMgr().showBulkPurchaseDialog(
      icon, item ? item->ReadStr("name") : std::string(), colour, description, Utils::makeStr("%d", row->consume),
      kMedalIcon, row->consume, arena().ownRecord().medals, {this, &SynPvpUI::onMenuItemSureExchange},
      {this, &SynPvpUI::onMenuItemCancelExchange}, false, BulkPurchaseDialogUI::kNoLimit, true);
}

// The dialog is looked up by type instead of being remembered, so a press after it has gone sends
// nothing.
void SynPvpUI::onMenuItemSureExchange() {
  BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>();
  if (!dialog) return;
  // The count has to be read before close, as it lives in the dialog.
  arena().reqSureMedalExchange(mSelectedGoods, dialog->getBuyTimes());
  dialog->close();
}

void SynPvpUI::onMenuItemCancelExchange() {
  if (BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>()) dialog->close();
}

void SynPvpUI::hideExchangeWindow() { onMenuItemCancelExchange(); }

// The ranking and the player's own rank

void SynPvpUI::initRankContent() {
  // The table doubles as the mark that the ranking was already asked for: while it exists, opening
  // the tab again neither clears the rows nor sends another request.
  if (mRankTable) return;
  mRankTable = PvpRankTabelView::create();
  addChild(mRankTable);
  // Emptied before the first page is requested, so rows of an earlier visit do not stand among the
  // new ones.
  arena().ranking().clear();
  req_realpvp_getRanking request;
  request.page = 1;
  Tcp::send(request);
}

// The rows stay in the arena's list whichever tab is open; only the drawing depends on the ranking
// tab and its table.
void SynPvpUI::rankRowsArrived() {
  if (mCurrentTab == kRankTab && mRankTable) mRankTable->addData();
}

void SynPvpUI::showRoleInfo() {
  const obj_realpvp_info record = arena().ownRecord();
  label(kRankPanel, kOwnPanel, kOwnBox, kOwnRounds).setString(Utils::makeStr("%d", record.rounds));
  FrameCache::get().addSheet("MainUI.plist");
  const RoleTpltCfg* template_ = World::mMainRole ? RoleTpltCfg::getCfg(World::mMainRole->getTpltID()) : nullptr;
  if (template_) sprite(kRankPanel, kOwnPanel, kOwnBox, kOwnHead).setImage(template_->headimage);
  const int place = record.rank;
  // Place 0 and places beyond the configured maximum both read as unranked. With a maximum of 100,
  // place 100 shows its number, while 0 and 101 show the text.
  const bool ranked = place != 0 && place <= SynPvpFuntionCfg::mCfgDef.maxRankingNum;
  label(kRankPanel, kPlacePanel, kPlaceBox, kOwnPlace)
      .setString(ranked ? Utils::makeStr("%d", place) : localText(kTextUnranked));
}

PvpRankTabelView* PvpRankTabelView::create() { return make<PvpRankTabelView>(); }

// Run once, from the first addData. The delegate must be in place before reloadData, because the
// row count and the cells are asked of it.
void PvpRankTabelView::creatContent() {
  mTableView = make<TableView>(this, kTableSize);
  mTableView->setDirection(ScrollDirection::Vertical);
  mTableView->setAnchorPoint({0, 0});
  addChild(mTableView);
  const Size w = winSize();
  // For a window of 960 by 640 this gives x = 480 - 190 = 290 and y = 565.76 - 260 = 305.76.
  mTableView->setPosition({w.width * 0.5f - 190, static_cast<float>(static_cast<double>(w.height) * 0.884 - 260)});
  mTableView->setDelegate(this);
  mTableView->setFillOrder(FillOrder::TopDown);
  mTableView->reloadData();
  mBuilt = true;
}

void PvpRankTabelView::addData() {
  // The first rows build the table, whose own reload already shows them, so the refresh below is
  // for later arrivals only.
  if (!mBuilt) return creatContent();
  for (int row = 0; row < numberOfCellsInTableView(mTableView); ++row) mTableView->updateCellAtIndex(row);
  mTableView->reloadDataInPlace();
}

int PvpRankTabelView::numberOfCellsInTableView(TableView*) {
  // Without an arena the table is simply empty, which also keeps tableCellAtIndex from being asked
  // for a row.
  return SynArenaMgr::mCurrent ? static_cast<int>(arena().ranking().size()) : 0;
}

TableViewCell* PvpRankTabelView::tableCellAtIndex(TableView* table, int index) {
  const std::vector<_RankData>& rows = arena().ranking();
  if (index < 0 || index >= std::ssize(rows)) return nullptr;
  const _RankData& row = rows[static_cast<std::size_t>(index)];
  const RoleTpltCfg* template_ = RoleTpltCfg::getCfg(row.templateId);
  // The names are chosen by players, so they pass through playertext and its length limit before
  // reaching a label.
  const std::string name = playertext::asText(row.name, playertext::kMostNameCharacters);
  const std::string job = template_ ? template_->name : std::string();

  TableViewCell* cell = table->dequeueCell();
  if (cell) {
    // The cell is about to show another row. Left on it, the selection would highlight the wrong
    // player while mCheckedRow still named the old row.
    if (mCheckNode && mCheckNode->getParent() == cell) deleteCheckPlayerNode();
    cell->getChildByTag<Label>(kRowName)->setString(name);
    cell->getChildByTag<Label>(kRowPlace)->setString(Utils::makeStr("%d", row.rank));
    cell->getChildByTag<Label>(kRowJob)->setString(job);
    cell->getChildByTag<Label>(kRowScore)->setString(Utils::makeStr("%d", row.score));
  } else {
    cell = make<TableViewCell>();
    addSlice(*cell, "GuilUItextframe.png", {630, 44}, {310, 20}, kRowFrame);
    addLabel(*cell, name, kRowFont, {212, 20}).setTag(kRowName);
    addLabel(*cell, Utils::makeStr("%d", row.rank), kRowFont, {50, 20}).setTag(kRowPlace);
    addLabel(*cell, job, kRowFont, {380, 20}).setTag(kRowJob);
    addLabel(*cell, Utils::makeStr("%d", row.score), kRowFont, {530, 20}).setTag(kRowScore);
    // Set only at creation; a reused cell keeps its label and with it the limit.
    cell->getChildByTag<Label>(kRowName)->setMaxWidth(200);
  }
  Node* frame = cell->getChildByTag(kRowFrame);
  // Set for new and reused cells alike, since a reused one may move between an even and an odd
  // row. Rows 0, 2 and 4 show the frame, and the negative depth keeps it behind the labels.
  frame->setVisible(index % 2 == 0);
  frame->setDepth(-1);
  return cell;
}

void PvpRankTabelView::tableCellTouched(TableView*, TableViewCell* cell) {
  const SynPvpUI* screen = uiMgr().find<SynPvpUI>();
  // A screen standing at the parking place is out of view, so touches on its table are ignored.
  if (!cell || (screen && screen->getPositionX() == kParkingPlace.x)) return;
  showCheckPlayerNode(*cell);
}

// Removes the previous selection first, so at most one row carries the highlight and the check
// button.
void PvpRankTabelView::showCheckPlayerNode(TableViewCell& cell) {
  deleteCheckPlayerNode();
  Node& check = addNode(cell);
  addSlice(check, "Chatting_Text_selected.png", {kRowSize.width - 10, kRowSize.height}, {310, 20});
  auto* item = make<MenuItem>("RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png");
  item->setHandler({this, &PvpRankTabelView::onMenuCheckPlayerClicked}, "onMenuCheckPlayerClicked");
  auto* menu = make<Menu>();
  menu->addChild(item);
  menu->setPosition({kRowSize.width - 25, 20});
  check.addChild(menu);
  mCheckNode = &check;
  // The row's index is kept, not its role id; the id is looked up when the button is pressed.
  mCheckedRow = cell.getIndex();
}

void PvpRankTabelView::deleteCheckPlayerNode() {
  if (mCheckNode) mCheckNode->removeFromParent();
  mCheckNode = nullptr;
  // -1 fails the range test in onMenuCheckPlayerClicked, so nothing is requested without a
  // selection.
  mCheckedRow = -1;
}

void PvpRankTabelView::onMenuCheckPlayerClicked() {
  const std::vector<_RankData>& rows = arena().ranking();
  // Tested again at the press, because the ranking may have been cleared or refilled since the row
  // was selected.
  if (mCheckedRow < 0 || mCheckedRow >= std::ssize(rows)) return;
  CheckPlayerMgr::current().reqPersonAttribute(rows[static_cast<std::size_t>(mCheckedRow)].roleId, false, 0);
}

// The accumulated awards

void SynPvpUI::initProgressAwardContent() {
  // The call rebuilds the awards, so running this again replaces the old pages with ones that
  // match the present list.
  const int count = static_cast<int>(arena().getProgressAwardInfo().size());
  if (mAwardPages) mAwardPages->removeFromParent();
  mAwardPages =
      HorizontalScrollView::create(&node(kRankPanel, kAwardArea), kAwardView, kAwardCell, count, kAwardsPerPage, 1);
  // Set after mAwardPages holds the new view, because createContainerContent turns away cells of
  // any other view.
  mAwardPages->setDelegate(this);
  addChild(mAwardPages);
}

void SynPvpUI::createContainerContent(ScrollViewBase* view, Node* cell, int index) {
  // This too rebuilds the list, so the reference should not be held across another call to
  // getProgressAwardInfo.
  const std::vector<_ProgressAward>& awards = arena().getProgressAwardInfo();
  if (view != mAwardPages || !cell || index < 0 || index >= std::ssize(awards)) return;
  const _ProgressAward& award = awards[static_cast<std::size_t>(index)];

  Node& card = addNode(*cell, {}, index + 1000);
  addSlice(card, "Common_TextFrame.png", {170, 196});
  Label& name = addLabel(card, award.awardName, 20, {0, 80});
  name.setMaxWidth(160);
  addLabel(card, localText(kTextRounds), 18, {-75, -59}, color::kWhite, anchor::kLeft);
  addLabel(card, Utils::makeStr("%d", arena().rounds()) + "/" + UIMgr::setShowNum(award.rounds), 18, {-75, -83},
           color::kWhite, anchor::kLeft);

  CItemButton* icon = CItemButton::create(award.awardImage, "", kUiFont, 20);
  icon->addHandler(ControlEvent::DragInside, {this, &SynPvpUI::onDescProgressAwardDragInsideClicked},
                   "onDescProgressAwardDragInsideClicked");
  icon->addHandler(ControlEvent::TouchUpInside, {this, &SynPvpUI::onDescProgressAwardTouchUpInsideClicked},
                   "onDescProgressAwardTouchUpInsideClicked");
  icon->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                   {this, &SynPvpUI::onDescProgressAwardTouchUpOutsideClicked},
                   "onDescProgressAwardTouchUpOutsideClicked");
  // The tag carries the rounds needed, not the award's id; the touch handler uses it as the key to
  // the award's configuration row.
  icon->setTag(award.rounds);
  icon->setPosition({0, 10});
  card.addChild(icon);
  // A reached award gets a translucent frame over the whole card, added last so that it lies above
  // the icon. Opacity 140 of 255 leaves the card visible beneath.
  if (!award.reached) return;
  NineSlice& reached = addSlice(card, "Common_TextFrame.png", {160, 270}, {0, 10});
  reached.setOpacity(140);
}

// Removes the lines by their consecutive tags: with three lines, 5011 to 5013. The counter must
// return to zero, as it sets both the tag and the height of the next line added.
void SynPvpUI::clearAwardTip() {
  for (int line = 0; line < mAwardTipLines; ++line) node(kAwardTip).removeChildByTag(kFirstTipLine + line);
  mAwardTipLines = 0;
}

void SynPvpUI::onDescProgressAwardDragInsideClicked() {
  // Remembers that the finger moved, so that the release inside the button ends a drag and does
  // not open the tip.
  mAwardDrag = true;
  clearAwardTip();
  // The tip is put away by moving it far outside the window; it stays in the tree, and the next
  // tap moves it back.
  node(kAwardTip).setPosition({50000, 5000});
}

void SynPvpUI::onDescProgressAwardTouchUpOutsideClicked() {
  // A release outside ends the drag as well. If the flag stayed set, the next plain tap would be
  // swallowed.
  mAwardDrag = false;
  clearAwardTip();
  node(kAwardTip).setPosition({50000, 5000});
}

void SynPvpUI::onMenuItemItemDescClicked() {
  clearAwardTip();
  node(kAwardTip).setPosition({50000, 500000});
}

void SynPvpUI::onDescProgressAwardTouchUpInsideClicked(Node* button) {
  if (mAwardDrag) {
    mAwardDrag = false;
    return;
  }
  Node& tip = node(kAwardTip);
  tip.setDepth(2);
  // Lines of the previous award go first; otherwise the new ones would be numbered and placed
  // below them.
  clearAwardTip();
  tip.setPosition(button->getWorldPosition() + Point{20, 20});
  const SyncPVPAccuAwardsCfgDef* row = SyncPVPAccuAwardsCfg::getCfgDef(button->getTag());
  if (!row) return;
  label(kAwardTip, kAwardTitle).setString(row->awardName);

  const auto [items, totals] = rewardContentsOf(row->awards);
  // Items come first, then the currencies in the fixed order below; currencies with a zero total
  // get no line.
  std::vector<std::pair<std::string, int>> lines;
  for (const ItemGroup& stack : items) {
    const ItemCfgDef* item = ItemCfg::getCfg(stack.itemId);
    lines.emplace_back(item ? item->ReadStr("name") : std::string(" "), stack.count);
  }
  for (const char* word : {"exp", "gold", "batpoint", "consval", "wingrefmat"}) {
    const int total = amountOf(totals, word);
    if (total > 0) lines.emplace_back(moneyResCfg::getMoneyName(word), total);
  }
  for (const auto& [name, count] : lines) {
    // Lines run downwards from the tip's origin: the first at 24, the second at 0, the third at
    // -24.
    const float y = kTipLineStep - kTipLineStep * static_cast<float>(mAwardTipLines);
    addLabel(tip, name + " *" + Utils::makeStr("%d", count), 20, {0, y}).setTag(kFirstTipLine + mAwardTipLines);
    ++mAwardTipLines;
  }
}

// The role rolls

Joyaround* Joyaround::create(bool reversed) {
  auto* roll = make<Joyaround>();
  roll->build(reversed);
  return roll;
}

// Stacks the portraits of all role templates into one column, in table order or reversed, each at
// its index times its own height. Rolling moves them by a single shared height, so the images are
// expected to be equally tall.
void Joyaround::build(bool reversed) {
  mPortraits.clear();
  mStartHeights.clear();
  mImageNames.clear();
  for (const auto& [roleType, row] : RoleTpltCfg::sAllRoleTplts) mImageNames.push_back(row.halfimage);
  const int count = static_cast<int>(mImageNames.size());
  for (int i = 0; i < count; ++i) {
    const std::string& image = mImageNames[static_cast<std::size_t>(reversed ? count - 1 - i : i)];
    Sprite& portrait = addSprite(*this, image);
    mPortraitHeight = portrait.getContentSize().height;
    portrait.setAnchorPoint({0, 0});
    portrait.setPosition({0, static_cast<float>(i) * mPortraitHeight});
    portrait.setFlipX(true);
    mPortraits.push_back(&portrait);
    // After the loop this is the place of the last, highest portrait. Four portraits 200 high
    // stand at 0, 200, 400 and 600, so the top is 600.
    mTopPosition = portrait.getPosition();
    mStartHeights.push_back(mTopPosition.y);
  }
  setContentSize({kWindowWidth, mPortraitHeight});
}

void Joyaround::onEnter() {
  // A roll that was stopped leaves the portraits shifted, so each entry puts them back to their
  // starting heights.
  for (std::size_t i = 0; i < mPortraits.size(); ++i) mPortraits[i]->setPositionY(mStartHeights[i]);
  ClipNode::onEnter();
}

// -1 sets every portrait rolling; any other number stops them all where they stand.
void Joyaround::setNumber(int number) {
  for (Sprite* portrait : mPortraits) {
    if (number == -1) {
      letsRoll(*portrait);
    } else {
      portrait->stopAllActions();
    }
  }
}

// Each portrait repeats its own cycle of waiting, sinking by one height and wrapping if needed.
// Equal timings keep the column together, so all portraits must be started at the same time.
void Joyaround::letsRoll(Node& portrait) {
  portrait.runAction(act::forever(act::sequence({act::delay(kStepWait), act::moveBy(kStepTime, {0, -mPortraitHeight}),
                                                 act::callWithNode([this](Node& node) { putMaxPos(node); })})));
}

void Joyaround::putMaxPos(Node& portrait) const {
  // With four portraits 200 high, the one sinking from 0 to -200 jumps to 600, the place the top
  // one has just left for 400. Comparing with <= also catches a step that ends slightly too low.
  if (portrait.getPositionY() <= -mPortraitHeight) portrait.setPositionY(mTopPosition.y);
}

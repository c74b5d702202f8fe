/*
 * Builds the entertainment hub: a scrolling row of cards and the jumps from them to each pastime's
 * own screen. The screen's constructor picks the config rows, and the card table reads that same
 * list for its count and its cells, so a cell's index is also an index into the list. A touch goes
 * from the table to recvContentClicked, which turns the row's key into a kind and the kind into a
 * function. Free-play marks are read from FunnyActStateMgr while a card is filled, so a changed
 * mark shows after a reload.
 */
#include "features/fun/FunnyActUI.h"

#include "common/MultiLanguageAdapter.h"
#include "config/event/ActivityCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/Fun.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/TreviMgr.h"
#include "features/guide/Guide.h"
#include "graph/Graph.h"
#include "protocol/messages/Award.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the node tree: the tags below kContent are looked up under a card's
  // content node, not from the screen.
  kIntroduce = 2000,
  kContent = 100,
    kFrame = 3210, kTitleLeft = 1001, kTitleRight = 1002, kName = 1003, kImage = 1004, kRule = 1005, kPlay = 1006,
    kNote = 1007, kCover = 1008, kFreeEffect = 100000,
};
// clang-format on
enum TextId { kTextPlay = 66197, kTextCapsuleGuide = 68207 };

// Four cards in view, with room on either side for the arrows that show there are more.
constexpr Size kTableSize{4 * FunnyTableView::kCellSize.width, 300};
// Smaller than the cell by 6 in width and 10 in height, which leaves the gap between neighbouring
// cards.
constexpr Size kCardSize{184, 290};
constexpr Color kOrange{255, 127, 0};
constexpr float kTouchLockSeconds = 1;
constexpr float kTextDepth = 10;
/// The title's band is two mirrored halves that meet at the card's middle and end this far inside its edges.
constexpr float kTitleInset = 8;

}  // namespace

ZORQ_SCREEN(FunnyActUI, .layout = "EntertainmentActivity.layout", .depth = 144, .mode = ScreenMode::Full);

void showFunnyActUI() { uiMgr().show<FunnyActUI>(); }

// The hub

FunnyActUI::FunnyActUI() {
  const int level = fun::roleLevel();
  const TreviMgr* well = TreviMgr::mCurrent;
  // The level is compared here once, so a level gained while the hub is open adds no card to it.
  for (const FunnyActCfgDef* row : FunnyActCfg::getFunnyActList()) {
    if (level < row->lvl) continue;
    // The well needs a manager that knows both ends of its activity: a 0 in either time keeps the
    // card out.
    if (row->type == "wishingWell" && !(well && well->mBeginTime != 0 && well->mEndTime != 0)) continue;
    mActivityList.push_back(row);
  }
  mTableLayer = make<FunnyTableView>(this);
  on("onMenuItemLeftClicked", [this] { turnCards(-1); });
  on("onMenuItemRightClicked", [this] { turnCards(1); });
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    // Uses no member, so it does not depend on the screen outliving its removal.
    fun::funnyActFreePlayEffect();
  });
  takeAllTouches(kModalPriority);
}

void FunnyActUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({0, 0});
  mHeard.on<TwistEggMachinesChanged>([this](const TwistEggMachinesChanged&) {
    // The mark is recomputed before the reload because the cells read it while they are filled. In
    // the other order the cards would keep showing the old state.
    if (FunnyActStateMgr* marks = fun::states()) marks->capsuleToyFree();
    table().reloadAllDatas();
  });
  if (Node* introduce = find<Node>(kIntroduce)) {
    mIntroduceNode = introduce;
    introduce->removeFromParent();
  }
  if (!mTableLayer->getParent()) addChild(mTableLayer);
  // Adding the layer may already have built the table through its own onEnter; this then just
  // refreshes the cells. The arrows come after it, since showCardArrows returns without a table to
  // measure.
  mTableLayer->reloadAllDatas();
  showCardArrows();
  // The keys are the values of FunnyActStateMgr::Kind, as findType returns them. A kind without an
  // entry here leaves its card without effect when touched.
  mGoFuncs = {{1, goFunny_BoxAward}, {2, goFunny_Lottery}, {3, goFunny_Dice}, {4, goFunny_CapsuleEgg}, {5, goTrevi}};
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  if (!guide) return;
  // The tips are laid over live cells, so guidance has to wait until the table is filled.
  if (guide->mTreeGuide) showAdventureGuild();
  if (guide->mTwistEggGuide) {
    justCapsuleEggClick();
    guide->mTwistEggEnteredGuide = true;
  }
  if (guide->mPinkEggGuide) guidanceCapsuleEggClick();
}

void FunnyActUI::onExit() {
  // The listener captures this screen and must not outlive its time on the stage.
  mHeard.clear();
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mTwistEggGuide = false;
  UILayer::onExit();
}

// Inverts findTypeStr by trying kinds 1 to 5 in turn, so the keys are written in one place. The 0
// for an unknown key matches no entry of mGoFuncs.
int FunnyActUI::findType(const std::string& key) {
  for (int kind = FunnyActStateMgr::kMoneyTree; kind <= FunnyActStateMgr::kWishingWell; ++kind) {
    if (FunnyActStateMgr::findTypeStr(kind) == key) return kind;
  }
  return 0;
}

void FunnyActUI::recvContentClicked(int index) {
  // Also catches the guide index while it is still -1, that is, before a guided card has been
  // found.
  if (index < 0 || index >= static_cast<int>(mActivityList.size())) return;
  const FunnyActCfgDef& row = *mActivityList[static_cast<std::size_t>(index)];
  if (fun::roleLevel() < row.lvl) return;
  if (const auto go = mGoFuncs.find(findType(row.type)); go != mGoFuncs.end()) go->second();
}

void goFunny_BoxAward() {
  // The lock drops further taps once a request has gone out. The flag set below marks the answer
  // as one that opens the panel, unlike a request made through reqMoneyTreeState.
  if (isAdventureAwardUIOpen() || Utils::TcpMsgIsLocked(RequestLock::MoneyTreeBox)) return;
  Utils::lockTcpMsg(RequestLock::MoneyTreeBox);
  Tcp::send(req_moneytreestate());
  if (FunnyActStateMgr* marks = fun::states()) marks->mIsMoneyTreeReq = true;
}

void goFunny_Lottery() { showLotteryUI(); }

void goFunny_Dice() {
  DiceGameMgr* dice = fun::dice();
  if (!dice) return;
  // Without a history the game is entered by a request first; with one, the screen opens at once
  // from what is already held.
  if (dice->history().empty()) {
    dice->reqEnterDiceGame();
  } else {
    showDiceGameUI();
  }
}

void goFunny_CapsuleEgg() { showTwistEggUI(); }

void goTrevi() {
  showTreviUI();
  if (TreviMgr::mCurrent) TreviMgr::mCurrent->reqMyLotteryAwardDatas();
}

void FunnyActUI::onMenuItemClicked() { recvContentClicked(mGuideIndex); }

// The offset runs from 0 at the row's start to a negative value at its end. The view is 760 wide,
// so with six cards (1140) a step of 1 from 0 aims at -760 and is clamped to -380, which shows the
// last four.
void FunnyActUI::turnCards(int step) {
  TableView* view = table().tableView();
  if (!view) return;
  Point offset = view->getContentOffset();
  offset.x -= static_cast<float>(step) * view->getViewSize().width;
  offset = view->clampOffset(offset);
  // A scroll still running would carry the row away from the offset set next.
  view->stopScrolling();
  view->setContentOffset(offset);
  view->setRestOffset(offset);
  showCardArrows();
}

void FunnyActUI::showCardArrows() {
  const TableView* view = mTableLayer ? mTableLayer->tableView() : nullptr;
  if (!view) return;
  // Half a unit of tolerance keeps a rounding remainder in the offset from showing an arrow at an
  // end already reached.
  constexpr float kSlack = 0.5f;
  const float x = view->getContentOffset().x;
  const bool before = x < -kSlack;                             // cards past the row's left end
  const bool after = x > view->minContentOffset().x + kSlack;  // and past its right end
  // As pages: the middle one of three where there are cards on both sides, the first or the last of two, or one alone.
  const int page = before ? 1 : 0;
  PageSnap::showArrows(*this, "onMenuItemLeftClicked", "onMenuItemRightClicked", page, page + (after ? 2 : 1));
}

/// The card's content node at that position, if it is on the table.
static Node* cardContent(FunnyTableView& table, int index) {
  TableView* view = table.tableView();
  TableViewCell* cell = view ? view->cellAtIndex(index) : nullptr;
  return cell ? cell->getChildByTag(kContent) : nullptr;
}

void FunnyActUI::showAdventureGuild() {
  const Newguidance* row = NewguidanceCfg::getCfgByName("tree");
  for (std::size_t i = 0; i < mActivityList.size(); ++i) {
    // The index is kept in a member because the tip's tap goes through onMenuItemClicked, which
    // opens whatever mGuideIndex points at.
    if (row && mActivityList[i]->type == row->type) mGuideIndex = static_cast<int>(i);
  }
  Node* card = mGuideIndex >= 0 ? cardContent(*mTableLayer, mGuideIndex) : nullptr;
  Node* frame = card ? card->getChildByTag(kFrame) : nullptr;
  // A card that is not in the list, or whose cell is not on the table now, gets no tip.
  if (!row || !frame) return;
  addChild(ForceGuidanceTips::over(
      *frame, [this] { onMenuItemClicked(); }, row->content, row->direction));
}

void FunnyActUI::capsuleEggTip() {
  int index = 0;
  for (std::size_t i = 0; i < mActivityList.size(); ++i) {
    if (mActivityList[i]->type == "toygame") index = static_cast<int>(i);
  }
  Node* card = cardContent(*mTableLayer, index);
  Node* frame = card ? card->getChildByTag(kFrame) : nullptr;
  if (!frame) return;
  // The tip lies over the whole card, as the money tree's does, so that its arrow reaches the card that a tap on its
  // egg opens. The bubble keeps off the card, its name and its Play, and stands in the free room under the row of cards
  // inside the screen's panel: beside the card it would lie over its neighbour's picture, and beside the last card run
  // past the panel.
  ForceGuidanceTips* tip = ForceGuidanceTips::over(
      *frame, [] { goFunny_CapsuleEgg(); }, localText(kTextCapsuleGuide), Newguidance::kBelow);
  addChild(tip);
  tip->keepBubbleInsideTheWindowOf(*this);
  tip->keepBubbleOffTheWordsOf(*this);
}

// The cards

FunnyTableView::FunnyTableView(FunnyActUI* owner) : mOwner(owner) {}

void FunnyTableView::onEnter() {
  Layer::onEnter();
  reloadAllDatas();
}

void FunnyTableView::reloadAllDatas() {
  // The table is built once; later calls refill its cells, so the table and its delegate stay the
  // same.
  if (mBuilt) {
    mTableView->reloadData();
    return;
  }
  const Size window = winSize();
  mTableView = make<TableView>(this, kTableSize);
  mTableView->setAnchorPoint({0, 0});
  mTableView->setDirection(ScrollDirection::Horizontal);
  mTableView->setFillOrder(FillOrder::TopDown);
  mTableView->setPosition({(window.width - kTableSize.width) * 0.5f, window.height * 0.5f - 165});
  mTableView->setDelegate(this);
  mTableView->setTouchPriority(kModalPriority - 1);  // before the hub, which takes every other touch
  addChild(mTableView);
  mTableView->reloadData();
  mBuilt = true;
}

int FunnyTableView::numberOfCellsInTableView(TableView*) { return static_cast<int>(mOwner->activities().size()); }

TableViewCell* FunnyTableView::tableCellAtIndex(TableView* table, int index) {
  const auto& list = mOwner->activities();
  if (list.empty()) return nullptr;
  // An index past the end is held to the last row, so the list is not read out of bounds.
  const FunnyActCfgDef& row = *list[static_cast<std::size_t>(std::min(index, static_cast<int>(list.size()) - 1))];
  TableViewCell* cell = table->dequeueCell();
  Node* content = cell ? cell->getChildByTag(kContent) : nullptr;
  // Only a new cell gets its nodes built. A recycled one keeps them and has just its picture,
  // name, note and cover reset in the else branch, so anything that differs between cards must be
  // set in both.
  if (!content) {
    cell = make<TableViewCell>();
    content = &addNode(*cell, {kCellSize.width / 2, kCellSize.height / 2}, kContent);
    addSlice(*content, "TaskOptionBG.png", kCardSize, {}, kFrame);
    // Each half of the title is 184 / 2 - 8 = 84 wide and centred 42 from the middle, so the two
    // meet there. The width check below avoids dividing by the size of an empty picture.
    const float halfWidth = kCardSize.width / 2 - kTitleInset;
    Sprite& left = addSprite(*content, "LevelChooseTitleBG.png", {-halfWidth / 2, 120});
    left.setTag(kTitleLeft);
    Sprite& right = addSprite(*content, "LevelChooseTitleBG.png", {halfWidth / 2, 120});
    right.setFlipX(true);
    right.setTag(kTitleRight);
    for (Sprite* half : {&left, &right}) {
      if (const float width = half->getContentSize().width; width > 0) half->setScaleX(halfWidth / width);
    }
    addLabel(*content, row.name, 24, {0, 125}).setTag(kName);
    addSprite(*content, row.image, {}).setTag(kImage);
    Sprite& rule = addSprite(*content, "Attri_CutoffLine.png", {0, -108});
    rule.setScaleX(0.5f);
    rule.setTag(kRule);
    addLabel(*content, localText(kTextPlay), 20, {0, -125}, kOrange).setTag(kPlay);
    // Runs before the cover and the note exist. The cover then gets a far greater depth, so that
    // it darkens the words as well when the card is pressed.
    for (Node* child : content->getChildren()) child->setDepth(kTextDepth);
    NineSlice& cover = addSlice(*content, "gray_for_dieing.png", kCardSize, {}, kCover);
    cover.setColor(color::kBlack);
    cover.setOpacity(150);
    cover.setDepth(5000);
    cover.setVisible(false);
    Label& note = addLabel(*content, " ", 24, {0, -12}, color::kRed);
    note.setTag(kNote);
    note.setDepth(kTextDepth);
  } else {
    if (auto* image = under(content).find<Sprite>(kImage)) image->setImage(row.image);
    under(content).label(kName).setString(row.name);
    under(content).label(kNote).setString(" ");
    under(content).node(kCover).setVisible(false);
  }
  // A recycled cell may still carry the effect of the card it showed before, so it is taken off
  // first and added again only for a free pastime.
  if (Node* effect = content->getChildByTag(kFreeEffect)) effect->removeFromParent();
  const int kind = FunnyActUI::findType(row.type);
  const FunnyActStateMgr* marks = fun::states();
  if (marks && marks->checkFunnyActIsCanFreePlay(kind)) {
    Node& holder = addNode(*content, {}, kFreeEffect);
    holder.setScale(kind == FunnyActStateMgr::kLottery ? 0.9f : 0.75f);
    holder.setDepth(kTextDepth);
    addLoopingEffect(holder, SeparateResIDs::sFunnyActEffectID);
  }
  return cell;
}

void FunnyTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (mTouchLock > 0 || mTouchEnabled == 0) return;
  // Any value above 0 locks; countLock then adds each frame's time and opens the lock once the sum
  // passes one second.
  mTouchLock = 0.0001f;  // a second touch in this same frame is refused too
  schedule(&FunnyTableView::countLock);
  sendContentClicked(cell->getIndex());
}

void FunnyTableView::countLock(float dt) {
  mTouchLock += dt;
  if (mTouchLock <= kTouchLockSeconds) return;
  mTouchLock = 0;
  unschedule(&FunnyTableView::countLock);
}

void FunnyTableView::sendContentClicked(int index) { mOwner->recvContentClicked(index); }

void FunnyTableView::scrollViewDidScroll(ScrollView*) {
  // The table can report scrolling while it is still being set up; the arrows wait until it is
  // complete.
  if (mBuilt) mOwner->showCardArrows();
}

void FunnyTableView::tableCellHighlight(TableView*, TableViewCell* cell) {
  if (Node* content = cell->getChildByTag(kContent)) under(content).node(kCover).setVisible(true);
}

void FunnyTableView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  if (Node* content = cell->getChildByTag(kContent)) under(content).node(kCover).setVisible(false);
}

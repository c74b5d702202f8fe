/*
 * Shows the board and plays each roll as a chain of timed steps: the die spins until the answer
 * comes, the piece walks cell by cell, and the prize or the end of the lap is shown. mCanRoll is
 * false from the request until the walk has ended or the roll was refused, and both ways bring the
 * buttons back. Cell, steps and history are read from the DiceGameMgr, which has them before the
 * walk begins. Notice of a prize sent by mail waits in mPrizeMailed until the chain is over.
 */
#include "features/fun/DiceGameUI.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "config/event/LotteryCfg.h"
#include "config/role/ItemCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SeparateResIDs.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/copy/Copy.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/Fun.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/MailNotice.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // A number may recur under different parents, as 1001 does for kBoard, kRollButton and
  // kAwardBox, because lookups name the path from the parent. A cell's node is kCellBase plus its
  // id, so cell 7 is 1007.
  kBoardPanel = 10001,
    kBoard = 1001, kCellBase = 1000, kPiece = 2001,
    kFreeLeft = 1002, kPrice = 1003, kPriceIcon = 1006, kPaidCaption = 1007, kFreeCaption = 1008,
    kPaidMenu = 1020, kFreeMenu = 1021, kRollButton = 1001, kPanelsMenu = 1030, kDieFace = 1050, kDieAnim = 1100,
  kRules = 10003, kHistory = 10004, kHistoryView = 5000, kLapEnd = 10005,
  kBalanceBar = 12000, kBalanceBox = 1220, kBalanceIcon = 1230, kBalance = 1300,
  kAwardBox = 1001,
};
// clang-format on
enum TextId { kTextTooFewDiamonds = 60036, kTextTooFewGold = 13401, kTextHistoryLine = 13402, kTextYouWon = 60016 };
/// A space of the award's line, in its type of 26.
constexpr float kAwardWordGap = 8;

constexpr Point kStartAt{-370, 219};
// Panels are hidden by moving them here and shown by moving them to the centre; their visibility
// is not touched. It is also the place given for a cell that does not exist.
constexpr Point kOffBoard{5000, 5000};
constexpr Size kPieceSize{90, 90};
constexpr Size kPieceOnStart{80, 50};
constexpr Size kHistorySize{435, 288};
// Passed to showBalance as a number of used rolls, so that the balance first appears in the
// currency charged after that many.
constexpr int kFullPriceRoll = 100;
constexpr int kDieFaces = 6;
/// Board units left of which the left column's cells stand.
constexpr float kLeftColumn = -300;
/// Between the notice of a mailed prize and what stands around it.
constexpr float kNoticeGap = 6;

/// The box that the visible children of `node` cover in the window.
Rect inkOf(const Node& node) {
  // The first visible child sets the box instead of being united with the empty one, which could
  // stretch it to the origin. With no visible child the node's own box is the answer.
  Rect box;
  bool any = false;
  for (const Node* child : node.getChildren()) {
    if (!child->isVisible()) continue;
    box = any ? box.united(child->getWorldBoundingBox()) : child->getWorldBoundingBox();
    any = true;
  }
  return any ? box : node.getWorldBoundingBox();
}

// Dereferences the current manager, so a game must be under way whenever the screen uses it.
DiceGameMgr& dice() { return *fun::dice(); }

/// The next paid roll's price, after `used` rolls today, and its currency.
int nextPrice(int used, int& kind) { return DiceLotteryCfgMgr::needRmg(used, kind); }
int currencyAfter(int used) {
  int kind = 0;
  nextPrice(used, kind);
  return kind;
}

// Null for any other currency; setRmbNeed then leaves the icons as they are.
const char* currencyIcon(int kind) {
  return kind == kCostRmb ? "Diamond.png" : kind == kCostGold ? "Gold.png" : nullptr;
}

}  // namespace

ZORQ_SCREEN(DiceGameUI, .layout = "DiceGameUI.layout", .depth = 257, .mode = ScreenMode::Full);

void showDiceGameUI() {
  if (uiMgr().find<DiceGameUI>()) return;
  uiMgr().show<DiceGameUI>();
}

DiceGameUI::DiceGameUI() {
  const Size window = winSize();
  MaskingButton::createMaskingButton(this, {window.width / 2, window.height / 2}, 0, kModalPriority);
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    uiMgr().moveTownHud({0, 0});
    fun::funnyActFreePlayEffect();
  });
  on("onMenuItemFreeRollClicked", [this] { onRoll(false); });
  on("onMenuItemRmbRollClicked", [this] { onRoll(true); });
  // The rules and the history share the centre of the screen, so opening either one puts the other
  // away.
  on("onMenuItemGameRuleClicked", [this] {
    hideHistroy();
    node(kRules).setPosition(screenCenter());
  });
  on("onMenuItemCloseRuleClicked", [this] { node(kRules).setPosition(kOffBoard); });
  on("onMenuItemHistoryClicked", [this] {
    node(kRules).setPosition(kOffBoard);
    node(kHistory).setPosition(screenCenter());
    setHistroy();
  });
  on("onMenuItemCloseHistoryClicked", [this] { hideHistroy(); });
  on("onMenuItemCloseRoundOverClicked", [this] { node(kLapEnd).setPosition(kOffBoard); });
  closesPopUps({"onMenuItemCloseHistoryClicked", "onMenuItemCloseRoundOverClicked", "onMenuItemCloseRuleClicked"});
}

bool isDiceGameUIOpen() { return uiMgr().find<DiceGameUI>() != nullptr; }

void DiceGameUI::onExit() {
  mHeard.clear();
  // Closed while the piece walked or its award showed: the prize it held back is still told to have gone by mail.
  tellHeldPrizeMailed(mPrizeMailed);
  UILayer::onExit();
}

void DiceGameUI::onEnter() {
  uiMgr().moveTownHud({10000, 10000});
  UILayer::onEnter();
  mHeard.on<DiceFreeRollsChanged>([this](const DiceFreeRollsChanged&) { setFreeTimes(); });
  mHeard.on<DiceRolled>([this](const DiceRolled&) { rollDelay(); });
  mHeard.on<DiceRollRefused>([this](const DiceRollRefused&) { resetDice(); });
  // The prize that went by mail is told once the piece has stopped and its award has shown.
  mHeard.on<AwardSentByMail>([this](const AwardSentByMail& mailed) {
    // Set even when the notice is held back, because the screen then tells it later itself, in
    // onExit at the latest.
    if (mailed.told) *mailed.told = true;
    // mCanRoll alone is not enough: it is true again as soon as the piece stops, while the award
    // is still on show. The node is null until the end of onEnter, hence the check.
    const bool showing = !mCanRoll || (mAwardNode && !mAwardNode->getChildren().empty());
    showing ? void(mPrizeMailed = true) : tellPrizeMailed();
  });
  setFreeTimes();
  setRmbNeed();
  // initAward has to come before initChessPos, which looks up the piece's place in the positions
  // collected there.
  initAward();
  initChessPos();
  mHistoryView = make<ScrollView>(kHistorySize, make<Layer>());
  mHistoryView->setDirection(ScrollDirection::Vertical);
  mHistoryView->setContainerSize(kHistorySize);
  mHistoryView->setPosition(kOffBoard);
  mHistoryView->setTag(kHistoryView);
  mHistoryView->setDepth(11);  // above its panel
  addChild(mHistoryView);
  changeRollMenu();
  setRmbNeed();
  setRollNumber();
  showBalance(kFullPriceRoll);
  mAwardNode = &addNode(*this);
  mAwardNode->setDepth(20);
}

void DiceGameUI::setFreeTimes() {
  label(kBoardPanel, kFreeLeft).setString(Utils::makeStr("%d", dice().getFreeTimes()));
}

void DiceGameUI::setRmbNeed() {
  int kind = 0;
  const int price = nextPrice(dice().mUsedTimes, kind);
  if (const char* icon = currencyIcon(kind)) {
    under(node(kBoardPanel)).child<Sprite>(kPriceIcon).setImage(icon);
    under(node(kBalanceBar)).child<Sprite>(kBalanceBox, kBalanceIcon).setImage(icon);
  }
  // Before the free rolls are used the price's index is negative; the label is hidden then.
  label(kBoardPanel, kPrice)
      .setString(Utils::makeStr("%s", UIMgr::setShowNum(price == BuyCfg::kNotForSale ? 0 : price)));
}

// Any currency other than gold shows the diamonds, and without a main character the balance is 0.
void DiceGameUI::showBalance(int rolls) {
  const int kind = currencyAfter(rolls);
  std::int64_t balance = 0;
  if (World::mMainRole) balance = kind == kCostGold ? World::mMainRole->getGold() : World::mMainRole->getRmb();
  label(kBalanceBar, kBalanceBox, kBalance).setString(UIMgr::setShowNum(balance));
}

// Puts the prize icons on the board and collects the places to walk, the start at index 0. The
// piece looks a place up by its cell id, so the cells must come in the order of their ids with
// none left out: cell 3 is found at index 3.
void DiceGameUI::initAward() {
  mBoardPositions = {kStartAt};
  Node& board = node(kBoardPanel, kBoard);
  std::vector<const DiceGrid*> cells;
  DiceLotteryCfgMgr::getGrid(fun::roleLevel(), cells);
  for (const DiceGrid* cell : cells) {
    const Node* place = board.getChildByTag(kCellBase + cell->gridId);
    if (!place) {
      // The start's entry may lack a node, since its place is the fixed kStartAt; for another cell
      // that is an error in the layout.
      if (!cell->isDump) Log::error("the dice board has no cell {}", cell->gridId);
      continue;
    }
    addSprite(board, cell->icon + ".png", place->getPosition());
    mBoardPositions.push_back(place->getPosition());
  }
}

Point DiceGameUI::posToPos(int id) const {
  if (id >= 0 && id < static_cast<int>(mBoardPositions.size())) return mBoardPositions[static_cast<std::size_t>(id)];
  Log::error("the dice piece has no place {}", id);
  return kOffBoard;
}

void DiceGameUI::initChessPos() {
  DiceGameMgr& state = dice();
  NineSlice& piece = addSlice(node(kBoardPanel, kBoard), "DiceGame_selected.png",
                              state.mCurCell != 0 ? kPieceSize : kPieceOnStart, posToPos(state.mCurCell), kPiece);
  piece.setDepth(1);
  // The next roll counts its steps from mLastCell, so it must be the cell on which the piece is
  // drawn.
  state.mLastCell = state.mCurCell;
}

// Hides both buttons and all their texts first, then shows one set. The paid set appears only when
// no free roll is left; the government version keeps the free set even then, with its button
// disabled.
void DiceGameUI::changeRollMenu() {
  MenuItem& paid = menuItem(kBoardPanel, kPaidMenu, kRollButton);
  MenuItem& free = menuItem(kBoardPanel, kFreeMenu, kRollButton);
  paid.setVisible(false);
  free.setVisible(false);
  for (const int tag : {kFreeLeft, kPrice, kPriceIcon, kPaidCaption, kFreeCaption})
    node(kBoardPanel, tag).setVisible(false);
  const bool freeLeft = dice().getFreeTimes() > 0;
  if (SeparateValues::isGovernmentVersion() || freeLeft) {
    free.setVisible(true);
    node(kBoardPanel, kFreeCaption).setVisible(true);
    node(kBoardPanel, kFreeLeft).setVisible(true);
    if (SeparateValues::isGovernmentVersion()) {
      free.setEnabled(freeLeft);
      paid.setEnabled(false);
    }
    return;
  }
  paid.setVisible(true);
  for (const int tag : {kPrice, kPaidCaption, kPriceIcon}) node(kBoardPanel, tag).setVisible(true);
}

void DiceGameUI::setRollMenuPause() {
  for (const int menu : {kPaidMenu, kFreeMenu}) {
    MenuItem& button = menuItem(kBoardPanel, menu, kRollButton);
    if (button.isEnabled()) button.setEnabled(false);
  }
}

// Enables only a button that is visible, so changeRollMenu has to run before it. In the government
// version the free button comes back only while free rolls are left.
void DiceGameUI::setRollMenuRun() {
  if (SeparateValues::isGovernmentVersion()) {
    if (dice().getFreeTimes() > 0) menuItem(kBoardPanel, kFreeMenu, kRollButton).setEnabled(true);
    return;
  }
  for (const int menu : {kPaidMenu, kFreeMenu}) {
    MenuItem& button = menuItem(kBoardPanel, menu, kRollButton);
    if (button.isVisible()) button.setEnabled(true);
  }
}

// Checks the balance here, before anything is sent, and only for a paid roll in diamonds or gold.
// Once the request is out, further taps are ignored until calFunMoveAct or resetDice sets mCanRoll
// again.
void DiceGameUI::onRoll(bool paid) {
  if (!mCanRoll) return;
  if (paid && World::mMainRole) {
    int kind = 0;
    const int price = nextPrice(dice().mUsedTimes, kind);
    if (kind == kCostRmb && World::mMainRole->getRmb() < price) return failTip(kTextTooFewDiamonds);
    if (kind == kCostGold && World::mMainRole->getGold() < price) return failTip(kTextTooFewGold);
  }
  dice().reqRollDice();
  playDiceAnim();
  setRollMenuPause();
  mCanRoll = false;
}

void DiceGameUI::playDiceAnim() {
  Node& face = node(kBoardPanel, kDieFace);
  face.setVisible(false);
  if (Node* anim = addLoopingEffect(node(kBoardPanel), SeparateResIDs::sDiceRollAnim, face.getPosition())) {
    // The tag is how endDiceAnim and resetDice find the spinning die to remove it.
    anim->setTag(kDieAnim);
  }
}

// Keeps the die spinning a moment longer, so that it is seen even when the answer comes at once.
void DiceGameUI::rollDelay() { scheduleOnce(&DiceGameUI::endDiceAnim, 0.2f); }

void DiceGameUI::endDiceAnim() {
  if (Node* anim = node(kBoardPanel).getChildByTag(kDieAnim)) anim->removeFromParent();
  setRollNumber();
  chessMoveAct();
}

// Ends the roll without a walk. mMoveSteps still belongs to the roll before, so the die is drawn
// from that one again.
void DiceGameUI::resetDice() {
  if (Node* anim = node(kBoardPanel).getChildByTag(kDieAnim)) anim->removeFromParent();
  setRollNumber();
  // A refused roll loses nothing: the buttons come back for the next one.
  mCanRoll = true;
  changeRollMenu();
  setRollMenuRun();
  if (std::exchange(mPrizeMailed, false)) tellPrizeMailed();
}

// Makes the face visible again after playDiceAnim hid it. A number of steps outside 1 to 6 leaves
// the picture as it was.
void DiceGameUI::setRollNumber() {
  auto& face = under(node(kBoardPanel)).child<Sprite>(kDieFace);
  face.setVisible(true);
  int steps = dice().mMoveSteps;
  const DiceGrid* grid = DiceLotteryCfgMgr::getGrid(dice().mCurCell, fun::roleLevel());
  // A roll that stopped on the start may have been larger than the way there.
  if (grid->isDump && steps < kDieFaces) steps += Random::below(kDieFaces + 1 - steps);
  if (steps >= 1 && steps <= kDieFaces) face.setImage(Utils::makeStr("Die_%d.png", steps));
}

// Seconds for one step of a walk. The whole walk grows more slowly than its length: 1 step takes
// 0.3 s, while 6 take about 0.92 s, or 0.15 s each. The check for 0 keeps the logarithm and the
// division defined.
float DiceGameUI::logBase(int steps) {
  if (steps <= 0) return 0;
  return (std::log10(static_cast<float>(steps)) * 0.8f + 0.3f) / static_cast<float>(steps);
}

void DiceGameUI::chessMoveAct() {
  const int to = dice().mCurCell;
  // Worked back from the steps, because ackRollDice has already moved mLastCell to the new cell.
  // To 3 with 5 steps gives -2, and 18 more makes 16.
  int from = to - dice().mMoveSteps;
  if (from < 0) from += DiceGameMgr::kBoardSize;
  moveChessAction(from, to);
}

// Builds the whole walk as one sequence: a move and a calOneMove for each place, then
// calFunMoveAct. With 18 places, from 16 to 3 is 18 + 3 - 16 = 5 steps, over 17, 0, 1, 2 and 3.
// Equal ends take the second branch and walk a full lap.
void DiceGameUI::moveChessAction(int from, int to) {
  const int count = static_cast<int>(mBoardPositions.size());
  Node* piece = node(kBoardPanel, kBoard).getChildByTag(kPiece);
  // Without a piece or places the walk is skipped but its ending still runs; otherwise the buttons
  // would stay disabled and a held notice would keep waiting.
  if (!piece || count == 0) return calFunMoveAct();
  const int n = from < to ? to - from : count + to - from;
  const float t = logBase(n);
  mPieceIndex = from;
  if (from == 0) {  // leaving the start, the piece takes its full size
    // Runs beside the walk. Scaling by 1 changes nothing and serves as a wait of one step, so the
    // size changes as the piece reaches the first cell.
    piece->runAction(act::sequence({act::scaleBy(t, 1), act::call([this] { calFunScaleAct(); })}));
  }
  std::vector<TimedAction*> walk;
  const auto stepTo = [&](int i) {
    walk.push_back(act::moveTo(t, posToPos(i)));
    walk.push_back(act::call([this] { calOneMove(); }));
  };
  if (from < to) {
    for (int i = from + 1; i <= to; ++i) stepTo(i);
  } else {
    for (int i = from + 1; i < count; ++i) stepTo(i);
    for (int i = 0; i <= to; ++i) stepTo(i);
  }
  walk.push_back(act::call([this] { calFunMoveAct(); }));
  dice().mCurCell = to;
  piece->runAction(act::sequence(walk));
}

void DiceGameUI::calOneMove() {
  const int count = static_cast<int>(mBoardPositions.size());
  // mPieceIndex follows the piece during the walk, since mCurCell already names the goal. With 18
  // places, 17 is followed by 0.
  mPieceIndex = (mPieceIndex + 1) % count;
  Node* piece = node(kBoardPanel, kBoard).getChildByTag(kPiece);
  // Goes on only for a piece bound for the start that has just stepped onto the last cell.
  if (!piece || dice().mCurCell != 0 || mPieceIndex != count - 1) return;
  // The start is smaller than a cell: the piece shrinks before its last step.
  piece->runAction(act::sequence({act::scaleBy(0.1f, 0.8f, 0.7f), act::call([this] { calFunEndScale(); })}));
}

void DiceGameUI::calFunScaleAct() {
  if (Node* piece = node(kBoardPanel, kBoard).getChildByTag(kPiece)) {
    piece->setScale(1);
    piece->setContentSize(kPieceSize);
  }
}

void DiceGameUI::calFunEndScale() {
  if (Node* piece = node(kBoardPanel, kBoard).getChildByTag(kPiece)) {
    // The scale goes back to 1 as the new size takes over; left at 0.8 by 0.7, the size of 80 by
    // 50 would appear as 64 by 35.
    piece->setScale(1);
    piece->setContentSize(kPieceOnStart);
  }
}

// The end of every walk. The buttons return before the prize is shown, so the player can roll
// again while the award is still up. The start has no prize: it opens the end-of-lap panel, and a
// held notice is told at once.
void DiceGameUI::calFunMoveAct() {
  mCanRoll = true;
  changeRollMenu();
  setRollMenuRun();
  setRmbNeed();
  showBalance(dice().mUsedTimes);
  setFreeTimes();
  if (dice().mCurCell != 0) {
    awardTips(dice().mCurCell);
  } else {
    setRoundOver();
    awardShown();
  }
}

void DiceGameUI::awardShown() {
  // The exchange clears the flag as it reads it, so one held prize is told once.
  if (std::exchange(mPrizeMailed, false)) tellPrizeMailed();
}

// Measures the free room and hands it to the free function of the same name; without the leading
// :: the call would mean this method again.
void DiceGameUI::tellPrizeMailed() {
  // Left of the roll's words and button, between the board's left column, the balance and the Rules button: a room
  // that holds only the die.
  Node& panel = node(kBoardPanel);
  float left = 0;
  for (const Node* cell : node(kBoardPanel, kBoard).getChildren()) {
    // The column is picked by board units, but its edge is measured in the window, as are the
    // other three sides.
    if (cell->getPositionX() < kLeftColumn) left = std::max(left, cell->getWorldBoundingBox().maxX());
  }
  // The panel's own position is the furthest right the room may reach; visible captions and the
  // two roll menus can only narrow it.
  float right = panel.getWorldPosition().x;
  for (const int caption : {kFreeCaption, kPaidCaption}) {
    if (node(kBoardPanel, caption).isVisible()) right = std::min(right, inkOf(node(kBoardPanel, caption)).minX());
  }
  right = std::min(right, inkOf(node(kBoardPanel, kFreeMenu)).minX());
  right = std::min(right, inkOf(node(kBoardPanel, kPaidMenu)).minX());
  const float top = inkOf(node(kBalanceBar, kBalanceBox)).minY();
  // The gap comes off on both sides: with left at 100 and right at 400 the room starts at 106 and
  // is 288 wide, ending at 394.
  const float bottom = inkOf(node(kBoardPanel, kPanelsMenu)).maxY();
  ::tellPrizeMailed(
      Rect(left + kNoticeGap, bottom + kNoticeGap, right - left - 2 * kNoticeGap, top - bottom - 2 * kNoticeGap));
}

void DiceGameUI::setRoundOver() { node(kLapEnd).setPosition(screenCenter()); }

void DiceGameUI::awardTips(int cell) {
  // The award of the roll before may still be on show, as the buttons are back before it ends.
  mAwardNode->removeAllChildren();
  mAwardNode->setPosition(screenCenter());
  const auto& history = dice().history();
  // With no record there is nothing to show, but a held notice must still be told.
  if (history.empty()) return awardShown();
  // The prize is the newest record, so it has to be in the history before the piece stops.
  const obj_lotteryhistory& won = history.back();
  const DiceGrid* grid = DiceLotteryCfgMgr::getGrid(cell, fun::roleLevel());
  NineSlice& shade = addSlice(*mAwardNode, "gray_for_dieing.png", {1920, 1080});
  shade.setColor(color::kBlack);
  shade.setOpacity(80);
  const ItemCfgDef* item = ItemCfg::getCfg(won.itemId);
  Label& first = outline(addLabel(*mAwardNode, localText(kTextYouWon), 26));
  Label& name = outline(addLabel(*mAwardNode, item ? item->ReadStr("name") : std::string(" "), 26, {},
                                 UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0)));
  // A single item gets no count, and the line is then centred on two words.
  Label* count = won.count != 1 ? &outline(addLabel(*mAwardNode, Utils::makeStr("x%d", won.count), 26)) : nullptr;
  // One line centred, its words a space apart: "You got: Moon Dust x2".
  std::vector<Label*> words{&first, &name};
  if (count) words.push_back(count);
  // For widths 100, 60 and 30 the total is 190 + 2 * 8 = 206, so the line starts at -103. The
  // words' centres fall at -53, 35 and 88, and the last one ends at 103.
  float total = kAwardWordGap * static_cast<float>(words.size() - 1);
  for (const Label* word : words) total += word->getContentSize().width;
  float left = -total / 2;
  for (Label* word : words) {
    const float width = word->getContentSize().width;
    word->setPosition({left + width / 2, 0});
    left += width + kAwardWordGap;
  }
  Node& box = addNode(*mAwardNode, {0, 90}, kAwardBox);
  addSprite(box, "BagGrid.png").setDepth(2);
  addSprite(box, grid->icon + ".png").setDepth(2);
  box.setScale(0.1f);
  // The box swells past its size, settles, shrinks and starts to shine, then stays: about 2.1 s in
  // all. Only the last step clears the award and lets a held notice be told.
  box.runAction(act::sequence({act::scaleTo(0.1f, 2.25f), act::scaleTo(0.1f, 2), act::delay(0.2f),
                               act::scaleTo(0.1f, 0.75f), act::callWithNode([](Node& holder) {
                                 if (Node* shine = addLoopingEffect(holder, SeparateResIDs::sDiceAwardAnim)) {
                                   // Below the depth of 2 given to the grid and the icon, so the
                                   // shine lies behind them.
                                   shine->setDepth(1);
                                 }
                               }),
                               act::scaleTo(0.1f, 1), act::delay(1.5f), act::call([this] {
                                 mAwardNode->removeAllChildren();
                                 awardShown();
                               })}));
}

void DiceGameUI::playAwardEffect() {
  if (Node* box = mAwardNode->getChildByTag(kAwardBox)) {
    if (Node* shine = addLoopingEffect(*box, SeparateResIDs::sDiceAwardAnim)) shine->setDepth(1);
  }
}

void DiceGameUI::calFunAward() { mAwardNode->removeAllChildren(); }

// Stacks the lines upwards from 0, so the last record of the history stands on top, and y ends as
// the height of them all. The lines are added afresh at each opening; hideHistroy removes them.
void DiceGameUI::setHistroy() {
  mHistoryView->setPosition({winSize().width / 2 - 215, winSize().height / 2 - 81});
  Node& lines = *mHistoryView->getContainer();
  float y = 0;
  for (const obj_lotteryhistory& record : dice().history()) {
    const ItemCfgDef* item = ItemCfg::getCfg(record.itemId);
    const std::string text = localText(kTextHistoryLine, UIMgr::getSystemMonTime(record.time),
                                       item ? item->ReadStr("name") : std::string(" "), record.count);
    Label& line = addLabel(lines, text, 22, {}, color::kWhite, {0.5f, 0});
    line.setAlign(Align::Left);
    line.setDimensions({kHistorySize.width, 0});
    line.setPosition({kHistorySize.width / 2, y});
    // Read after the width is set, because a text that wraps is taller than one line.
    y += line.getContentSize().height;
  }
  // Lines shorter than the view are lifted to its top, 88 of 288 by 200, and scrolling is turned
  // off.
  if (y < kHistorySize.height) {
    mHistoryView->setContainerSize(kHistorySize);
    lines.setPosition({0, kHistorySize.height - y});
    mHistoryView->setTouchEnabled(false);
  } else {
    mHistoryView->setContainerSize({kHistorySize.width, y});
    // A longer list opens at its top end: a height of 400 gives an offset of -112, which shows the
    // newest records first.
    mHistoryView->setContentOffset({0, kHistorySize.height - y});
    mHistoryView->setTouchEnabled(true);
  }
}

void DiceGameUI::hideHistroy() {
  node(kHistory).setPosition(kOffBoard);
  // The view is made in onEnter, so it is null before that.
  if (!mHistoryView) return;
  mHistoryView->getContainer()->removeAllChildren();
  mHistoryView->setPosition(kOffBoard);
}

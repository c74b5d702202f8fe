/*
 * Runs the screen after a catch: first a result panel, then a panel of cards to turn. Its buttons
 * send requests through the copy manager, and the answers come back as events that deal the cards,
 * turn a bought one or unlock the buttons. Score, scene, flop flags and free flops live in the
 * manager; the screen itself keeps the chosen card and the state of its finish button. A free flop
 * is settled here at once from the dealt pool, while a bought one waits for CatcherCardTurned.
 * Once no free flop is left, the finish button turns the rest and asks for town after a delay.
 */
#include "features/catchergift/FunPlaySettlementUI.h"

#include <limits>

#include "common/Clock.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/catchergift/CatcherGift.h"
#include "features/catchergift/CatcherGiftCopyMgr.h"
#include "features/catchergift/CatcherGiftEvents.h"
#include "features/copy/Copy.h"
#include "features/social/Social.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// A card's node has its number times 100 as tag, so card 3 is 300 under kCards. kResultMenu is 300
// too, but is looked up under kResult, so the two do not clash.
enum Tag {
  kResult = 1000,
  kResultMenu = 300,
  kResultMenuBack = 400,
  kCards = 2000,
  kScore = 2001,
  kFreeLeft = 2002,
  kNextCost = 2003,
  kFace = 10,
  kBack = 20,
  kCardMenu = 30,
  kCardButton = 1,
  kIconHolder = 1001,
  kItemName = 1002,
  kChosenMark = 1003,
  kItemIcon = 425018,
};
enum TextId {
  kTextNoFlop = 68534,
  kTextTooFewDiamonds = 10906,
  kTextFreeLeft = 68533,
  kTextNoMoreCards = 68970,
  kTextCatchOver = 76250,
};

constexpr int kDepth = 306;
constexpr float kTurnSeconds = 0.3f;
constexpr std::int64_t kFinishInterval = 2000;  // milliseconds
constexpr float kToTownDelay = 2.0f;

CatcherGiftCopyMgr& manager() { return *CatcherGiftCopyMgr::mCurrent; }

/// The price of the next bought flop; none past the table's list of prices, where the flops end.
int nextCost() {
  // Flops count from 1. With 2 bought the next is 3, which a list of 3 prices still sells; with 3
  // bought the next is 4, past the end, and the int maximum stands for "no price", which priced()
  // tests.
  const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(manager().CatcherSceneID);
  const int next = manager().BoughtFlops + 1;
  if (!copy || next > static_cast<int>(copy->extraflopCost.size())) return std::numeric_limits<int>::max();
  return CatcherGiftCfgMgr::getTopKickCost(manager().CatcherSceneID, next);
}

bool priced(int cost) { return cost != std::numeric_limits<int>::max(); }

}  // namespace

ZORQ_SCREEN(FunPlaySettlementUI, .layout = "FunPlaySettlement.layout", .depth = kDepth, .mode = ScreenMode::Registered);

void showFunPlaySettlementUI() {
  closeChatingDialog();
  uiMgr().show<FunPlaySettlementUI>();
}

bool isFunPlaySettlementUIOpen() { return uiMgr().find<FunPlaySettlementUI>() != nullptr; }

void closeFunPlaySettlementUI() { uiMgr().close<FunPlaySettlementUI>(); }

std::optional<int> selectedSettlementCard() {
  const FunPlaySettlementUI* screen = uiMgr().find<FunPlaySettlementUI>();
  if (!screen) return std::nullopt;
  return screen->mSelectedCard;
}

FunPlaySettlementUI::FunPlaySettlementUI() {
  on("onGotoGetAwardClicked", &FunPlaySettlementUI::onGotoGetAwardClicked);
  on("onGotoCityClicked", &FunPlaySettlementUI::onGotoCityClicked);
  // Going back into the game sends no request; it closes the screen, and onExit then clears the
  // flop counts.
  on("onReturnCopyClicked", [this] { close(); });
  on("onCardSelectClicked", &FunPlaySettlementUI::onCardSelectClicked);
  on("onGotoCityAfterGetCardClicked", &FunPlaySettlementUI::onGotoCityAfterGetCardClicked);
  on("onMenuItemCheckAward", [](engine::Node*) {});
  on("onMenuItemCheckCancel", [](engine::Node*) {});
  takeAllTouches(4);
  mHeard.on<CatcherFlopRefused>([this](const CatcherFlopRefused&) { setAllCardEnable(); });
  mHeard.on<CatcherFinishRefused>([this](const CatcherFinishRefused&) { finishRefused(); });
  mHeard.on<CatcherCardsDealt>([this](const CatcherCardsDealt&) { showSelectCardUI(); });
  mHeard.on<CatcherGameEnded>([this](const CatcherGameEnded&) { initControl(); });
  // The event names the card itself. showFlopAnimation compares it with mSelectedCard to decide on
  // the chosen mark and on unlocking the buttons.
  mHeard.on<CatcherCardTurned>([this](const CatcherCardTurned& turned) {
    showFlopAnimation(turned.itemId, turned.count, turned.card);
    refreshAfterFlop();
  });
}

void FunPlaySettlementUI::onEnter() {
  UILayer::onEnter();
  closeFail();
  initControl();
}

void FunPlaySettlementUI::onExit() {
  // manager() dereferences mCurrent without a test, so a manager that is already gone has to be
  // caught here.
  if (CatcherGiftCopyMgr::mCurrent) {
    manager().BoughtFlops = 0;
    manager().FreeFlopsLeft = 0;
  }
  UILayer::onExit();
}

// Runs on entry and again on CatcherGameEnded, so a settlement that is already open takes up the
// new score and whether the game can still be gone back into.
void FunPlaySettlementUI::initControl() {
  menuItem(kResult, kResultMenu, 1).setEnabled(true);
  menuItem(kResult, kResultMenu, 2).setEnabled(true);
  MenuItem& backIn = menuItem(kResult, kResultMenuBack, 1);
  backIn.setEnabled(manager().CanReturnToCopy == 1);
  // Only a catch left early can be gone back into; the grey button says so, under the dialog, where its words cover
  // none of the dialog's.
  backIn.setRefusal([this](MenuItem*) {
    Rect dialog = node(kResult).getWorldBoundingBox();  // the panel's own node has no size: its frame and parts do
    for (const Node* part : node(kResult).getChildren()) dialog = dialog.united(part->getWorldBoundingBox());
    // Half the height of the dialog's lower edge: with that edge at 200 the tip stands at 100.
    uiMgr().showPromptTips(localText(kTextCatchOver), false, {dialog.center().x, dialog.minY() / 2});
  });
  label(kResult, kScore).setString(strFormat("%d", manager().getMyPoint()));
}

void FunPlaySettlementUI::onGotoGetAwardClicked() {
  // Points that do not earn a single flop end in a tip, and the result stays up. Otherwise the
  // cards appear only when CatcherCardsDealt arrives, not on this press.
  const int points = manager().getMyPoint();
  if (CatcherGiftCfgMgr::getCanTopKickCountByPoint(manager().CatcherSceneID, points) <= 0) {
    return uiMgr().showPromptTips(localText(kTextNoFlop));
  }
  manager().reqLeaveCatcherGiftCopy(CatcherGiftCopyMgr::kToCards);
}

void FunPlaySettlementUI::onGotoCityClicked() { manager().reqLeaveCatcherGiftCopy(CatcherGiftCopyMgr::kToTown); }

void FunPlaySettlementUI::showSelectCardUI() {
  node(kResult).setPositionX(5000);
  node(kCards).setPosition({World::getWidth() / 2, World::getHeight() / 2});
  label(kCards, kScore).setString(strFormat("%d", manager().getMyPoint()));
  refreshAfterFlop();
}

void FunPlaySettlementUI::refreshAfterFlop() {
  label(kCards, kFreeLeft).setString(strFormat("%d", manager().FreeFlopsLeft));
  const int cost = nextCost();
  label(kCards, kNextCost).setString(priced(cost) ? strFormat("%d", cost) : std::string("-"));
}

void FunPlaySettlementUI::onCardSelectClicked(engine::Node* sender) {
  // The button lies in a menu inside the card, so the card is two parents up. Its tag 300 gives
  // card 3, and a number outside 1 to kCardCount is ignored.
  engine::Node* card = sender && sender->getParent() ? sender->getParent()->getParent() : nullptr;
  if (!card) return;
  const int c = card->getTag() / 100;
  if (c < 1 || c > CatcherGiftCopyMgr::kCardCount) return;
  // Has to be set before the turn starts: showFlopAnimation unlocks the buttons only for the card
  // that equals it.
  mSelectedCard = c;
  CatcherGiftCopyMgr& state = manager();
  if (state.FlopFlags[static_cast<std::size_t>(c - 1)] == 1) return;
  if (state.FreeFlopsLeft > 0) {
    const int pool = static_cast<int>(state.FlopItems.size());
    // The pool is handed out in order, whichever card is tapped: of 5 items, 5 free flops left
    // give index 0, then 4 left give index 1. A pool smaller than the flops left gives a negative
    // index, and the tap does nothing.
    const int index = pool - state.FreeFlopsLeft;
    if (index < 0 || index >= pool) return;
    const obj_catchergift_item& award = state.FlopItems[static_cast<std::size_t>(index)];
    // Locks the other cards during the turn; the last step of the chosen card's animation unlocks
    // them.
    setAllCardUnable();
    showFlopAnimation(award.itemId, award.count, c);
    state.FlopFlags[static_cast<std::size_t>(c - 1)] = 1;
    --state.FreeFlopsLeft;
    refreshAfterFlop();
    return;
  }
  const int cost = nextCost();
  // Past the table's prices there is nothing more to buy.
  if (!priced(cost)) return uiMgr().showPromptTips(localText(kTextNoMoreCards));
  // Without a main role the player counts as having no diamonds.
  const int diamonds = World::mMainRole ? World::mMainRole->getRmb() : 0;
  if (diamonds < cost) return uiMgr().showPromptTips(localText(kTextTooFewDiamonds));
  state.reqCatcherGiftTopkickAward();
  // The lock lasts until the server answers: either the bought card turns and unlocks at its end,
  // or CatcherFlopRefused unlocks at once.
  setAllCardUnable();
}

void FunPlaySettlementUI::showFlopAnimation(int itemId, int count, int card) {
  engine::Node* cardNode = find<engine::Node>(kCards, card * 100);
  if (!cardNode) return;
  engine::Node* face = cardNode->getChildByTag(kFace);
  engine::Node* back = cardNode->getChildByTag(kBack);
  if (!face || !back) return;
  engine::Node* holder = face->getChildByTag(kIconHolder);
  // A holder that already has a child keeps its icon and name, so a second call repeats just the
  // turn. An item unknown to the config leaves the face unfilled, but the card still turns.
  if (ItemCfg::getCfg(itemId) && holder && holder->getChildren().empty()) {
    if (auto* name = dynamic_cast<Label*>(face->getChildByTag(kItemName))) {
      name->setString(ItemCfg::getCfg(itemId)->ReadStr("name"));
    }
    CItemButton* icon = CItemButton::create(itemId, count, kUiFont, 20, color::kWhite);
    icon->setTag(kItemIcon);
    icon->setTouchPriority(-127);
    icon->setPosition(holder->getContentSize().center());
    holder->addChild(icon);
  }
  // Both sides are timed against each other: the back turns for 0.3 s and hides, while the face
  // waits hidden for the same 0.3 s and then turns, 0.6 s in all.
  back->runAction(act::sequence({act::flipCard(kTurnSeconds, 0, 90), act::hide()}));
  const bool chosen = card == mSelectedCard;
  if (engine::Node* mark = face->getChildByTag(kChosenMark)) mark->setVisible(chosen);
  std::vector<TimedAction*> turn{act::hide(), act::delay(kTurnSeconds), act::show(),
                                 act::flipCard(kTurnSeconds, 270, 90)};
  if (chosen) turn.push_back(act::call([this] { setAllCardEnable(); }));
  face->runAction(act::sequence(turn));
}

void FunPlaySettlementUI::setAllCardEnable() {
  for (int card = 1; card <= CatcherGiftCopyMgr::kCardCount; ++card) {
    if (auto* button = find<MenuItem>(kCards, card * 100, kCardMenu, kCardButton)) button->setEnabled(true);
  }
}

void FunPlaySettlementUI::setAllCardUnable() {
  for (int card = 1; card <= CatcherGiftCopyMgr::kCardCount; ++card) {
    if (auto* button = find<MenuItem>(kCards, card * 100, kCardMenu, kCardButton)) button->setEnabled(false);
  }
}

void FunPlaySettlementUI::onGotoCityAfterGetCardClicked() {
  const std::int64_t now = Clock::nowMillis();
  // The starting value of -1 lets the first press through. After a press at 10000 one at 10500 is
  // dropped, and one at 12000 counts again. A dropped press does not restart the interval.
  if (mLastFinish >= 0 && now != mLastFinish && now - mLastFinish < kFinishInterval) return;
  mLastFinish = now;
  // No card has number 0, so the cards turned below get no chosen mark and do not unlock the
  // buttons when they finish.
  mSelectedCard = 0;
  CatcherGiftCopyMgr& state = manager();
  if (state.FreeFlopsLeft > 0) return uiMgr().showPromptTips(localText(kTextFreeLeft));
  // Stays set until finishRefused clears it, so further presses cannot schedule a second request
  // for town.
  if (mLeaving) return;
  setAllCardUnable();

  // The cards left show what the pool held beside what the player won, when there is enough of it for all of them.
  std::vector<int> unturned;
  for (int card = 1; card <= CatcherGiftCopyMgr::kCardCount; ++card) {
    if (state.FlopFlags[static_cast<std::size_t>(card - 1)] == 0) unturned.push_back(card);
  }
  std::vector<DataItemDef> others;
  if (const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(state.CatcherSceneID)) {
    for (const DataItemDef& item : copy->flopItmes) {
      if (!state.getIsOwnPlayerAwards(item.id, item.count)) others.push_back(item);
    }
  }
  // All or none: with 5 cards unturned and 4 other items they stay face down; with 6 items the
  // first 5 in table order are shown.
  if (!unturned.empty() && others.size() >= unturned.size()) {
    for (std::size_t i = 0; i < unturned.size(); ++i) showFlopAnimation(others[i].id, others[i].count, unturned[i]);
  }
  mLeaving = true;
  // The 2 s wait outlasts the 0.6 s turn, so the uncovered cards can be seen before the request
  // goes out.
  scheduleOnce("toTown", kToTownDelay, [] { CatcherGiftCopyMgr::mCurrent->reqGotoCityFromCatcherGiftCopy(); });
}

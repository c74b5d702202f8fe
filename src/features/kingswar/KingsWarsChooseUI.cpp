/*
 * Shows the chosen level list as a chain of icons and leads from a tap to the request to enter a
 * level. The manager holds the progress; the screen keeps no copy and redraws from it on entering
 * and at each progress event. A tap is measured against the passed-level count, and the next level
 * fills the dialog with its goal, awards and cost. The go button works out the level and its cost
 * afresh before it sends the request, so it does not depend on what the dialog showed.
 */
#include "features/kingswar/KingsWarsChooseUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pvp/KingsWarCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/kingswar/KingsWar.h"
#include "features/kingswar/KingsWarEvents.h"
#include "features/kingswar/KingsWarsMgr.h"
#include "features/kingswar/KingsWarsUI.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum Tag {
  kCards = 1600,
  kCardCount = 31,
  kListPlate = 1501,
  kListName = 1502,
  kCaptured = 2,  // the mark on a level icon that is taken
  kPath = 1520,
  kGoal = 5001,
  kGoldCost = 5002,
  kCardCost = 5003,
};
enum TextId {
  kTextCaptured = 68430,
  kTextNotYet = 68429,
  kTextNoGold = 10857,
  kTextNoCards = 68428,
};

constexpr int kDepth = 262;
constexpr Point kCapturedPlace{0, 20};
constexpr Color kAffordable{0, 255, 0};
constexpr Color kTooDear{255, 0, 0};

KingsWarsMgr& manager() { return *KingsWarsMgr::mCurrent; }

void tip(int textId) { uiMgr().showPromptTips(localText(textId), false, {0, 0}, true, false); }

struct Cost {
  int gold = 0;
  int cards = 0;
};

/// A level entered for the first time asks for king cards as well; a retry only for gold.
Cost costOf(const KingsWarLevel& level) {
  const KingsWarsMgr& kingsWar = manager();
  // With 2 levels taken and a last index of 2, the full price in gold and cards applies; with 2
  // taken and a last index of 3, the retry price applies and the cards are 0.
  if (kingsWar.LevelsTaken == kingsWar.LastLevelIndex) return {level.cost_gold, level.cost_kings_card};
  return {level.retry_cost_gold, 0};
}

}  // namespace

/// The chain stands in the middle, with the path from its first level to its last.
void KingsWarsChooseUI::showPath(Node& levels, int n) {
  Node& path = node(kChain, kPath);
  const Node* first = levels.getChildByTag(1);
  const Node* last = levels.getChildByTag(n);
  path.setVisible(first && last && n > 1);
  if (!first || !last) return;
  // Moves the row by the midpoint of its ends: with the first level at 100 and the last at 500,
  // the row goes to -300 and the path becomes 400 wide.
  levels.setPositionX(-(first->getPositionX() + last->getPositionX()) / 2);
  path.setContentSize({last->getPositionX() - first->getPositionX(), path.getContentSize().height});
  path.setPositionX(0);
}

ZORQ_SCREEN(KingsWarsChooseUI, .layout = "KingsWarsChooseUI.layout", .depth = kDepth, .mode = ScreenMode::Stacked);

void showKingsWarsChooseUI() {
  if (uiMgr().find<KingsWarsChooseUI>()) return;
  // Opened by itself, it takes the place of the other screens; over the war list, it leaves the list in place.
  if (!uiMgr().find<KingsWarsUI>()) uiMgr().removeAllLayer();
  uiMgr().show<KingsWarsChooseUI>();
}

KingsWarsChooseUI::KingsWarsChooseUI() {
  on("onKingsWarChooseClicked", &KingsWarsChooseUI::onKingsWarChooseClicked);
  on("onMenuItemGotoCityClicked", &KingsWarsChooseUI::onMenuItemGotoCityClicked);
  on("onMenuItemCloseClicked", &KingsWarsChooseUI::onMenuItemCloseClicked);
  on("onMenuItemDialogCloseClicked", [this] {
    HideGotoDialog();
    destroyAwardScroll();
  });
  closesPopUps({"onMenuItemDialogCloseClicked"});
  blockTouchesBehind();
}

void KingsWarsChooseUI::onExit() {
  // Stops listening before the screen leaves the stage, so that a later progress event does not
  // redraw it there.
  mHeard.clear();
  UILayer::onExit();
}

void KingsWarsChooseUI::onEnter() {
  UILayer::onEnter();
  mHeard.on<KingsWarProgressChanged>([this](const KingsWarProgressChanged&) { createControl(); });
  uiMgr().moveTownHud(kParkingPlace);
  // The chain takes taps only while the dialog is parked, so it has to start out parked.
  HideGotoDialog();
  createControl();
}

void KingsWarsChooseUI::onMenuItemCloseClicked() {
  close();
  // Over the war list the HUD stays parked, since that screen brings it back on its own exit.
  if (!uiMgr().find<KingsWarsUI>()) uiMgr().moveTownHud({0, 0});
}

const KingsWarLevelList* KingsWarsChooseUI::chosenList() {
  return KingsWarCfgMgr::getKingsWarLevelList(manager().LevelListId);
}

// For a list of 5 levels a count of 7 gives 5, and without a list the result is 0, so it is at
// most one past the last index.
int KingsWarsChooseUI::passedLevels() {
  const KingsWarLevelList* list = chosenList();
  const int levels = list ? static_cast<int>(list->level_list.size()) : 0;
  return std::clamp(manager().LevelsTaken, 0, levels);  // the server's count may run past the list
}

// The count of passed levels doubles as the zero-based index of the next one: after 2 passed,
// index 2 is the third level. Null comes back when the whole list is passed, when there is no
// list, or when its entry is null.
const KingsWarLevel* KingsWarsChooseUI::nextLevel() {
  const KingsWarLevelList* list = chosenList();
  const auto p = static_cast<std::size_t>(passedLevels());
  return list && p < list->level_list.size() ? list->level_list[p] : nullptr;
}

void KingsWarsChooseUI::createControl() {
  label(kCards, kCardCount).setString(Utils::makeStr("%d", manager().KingCards));
  setKingsWarsIconState();
}

// With 5 levels and 2 passed, places 1 and 2 are marked as captured, 3 is lit, 4 and 5 are locked,
// and any further place is hidden.
void KingsWarsChooseUI::setKingsWarsIconState() {
  const KingsWarLevelList* list = chosenList();
  label(kChain, kListPlate, kListName).setString(list ? list->war_name : std::string());
  const int n = list ? static_cast<int>(list->level_list.size()) : 0;
  const int p = passedLevels();
  Node& levels = node(kChain, kLevels);
  showPath(levels, n);
  // The layout has a node for each place of the longest chain; those beyond this list's stay hidden.
  for (Node* level : levels.getChildren()) {
    const int place = level->getTag();
    level->setVisible(place >= 1 && place <= n);
    // The chain is redrawn on the same nodes, so the old mark goes first; otherwise marks would
    // pile up, or stay on a place that is no longer taken.
    if (Node* mark = level->getChildByTag(kCaptured)) mark->removeFromParent();
    if (!level->isVisible()) continue;
    // The list cannot be null here: without one, n is 0 and no place is visible.
    const KingsWarLevel* row = list->level_list[static_cast<std::size_t>(place - 1)];
    auto* icon = dynamic_cast<Sprite*>(level->getChildByTag(kIcon));
    if (!row || !icon) continue;  // a level that the table lacks keeps the layout's icon
    if (place <= p) {
      icon->setImage(row->working_image);
      addSprite(*level, "capture.png", icon->getPosition() + kCapturedPlace).setTag(kCaptured);
    } else if (place == p + 1) {
      icon->setImage(row->working_image);
    } else {
      icon->setImage(row->inhibited_image);
    }
  }
}

void KingsWarsChooseUI::onKingsWarChooseClicked(Node* icon) {
  if (!isParked(node(kDialog))) return;  // the level's dialog lies over the chain and takes its taps
  const int t = icon ? icon->getTag() : 0;
  const int p = passedLevels();
  // With 2 passed, a tap on place 1 or 2 ends here and one on place 4 at the next test, which
  // leaves place 3.
  if (p >= t) return tip(kTextCaptured);
  if (t > p + 1) return tip(kTextNotYet);
  if (const KingsWarLevel* level = nextLevel()) setDialogContent(level->level_id);
}

void KingsWarsChooseUI::setDialogContent(int levelId) {
  const KingsWarLevel* level = KingsWarCfgMgr::getKingsWarLevel(levelId);
  if (!level) return engine::reportFault("KingsWarLevel.ini has no row {}", levelId);
  fillDialog(level->name_des, level->award_des);
  label(kDialog, kGoal).setString(level->goal_des);
  const Cost cost = costOf(*level);
  Label& gold = label(kDialog, kGoldCost);
  gold.setString(Utils::makeStr("%d", cost.gold));
  // The colours are only a hint from the moment of filling; the go button tests the amounts again.
  gold.setColor(World::mMainRole->getGold() >= cost.gold ? kAffordable : kTooDear);
  Label& cards = label(kDialog, kCardCost);
  cards.setString(Utils::makeStr("%d", cost.cards));
  cards.setColor(manager().KingCards >= cost.cards ? kAffordable : kTooDear);
}

void KingsWarsChooseUI::onMenuItemGotoCityClicked() {
  const KingsWarLevel* level = nextLevel();
  if (!level) return;
  const Cost cost = costOf(*level);
  // Gold is tested first, so a player short of both sees the gold tip.
  if (World::mMainRole->getGold() < cost.gold) return tip(kTextNoGold);
  if (manager().KingCards < cost.cards) return tip(kTextNoCards);
  manager().reqEnterKingsWarsCopy(manager().WarId, manager().LevelListId);
}

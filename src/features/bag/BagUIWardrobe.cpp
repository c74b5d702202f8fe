// The wardrobe's level: its bar, the values it adds, the summary of all that fashions add, and the rise of its
// experience.

#include <cmath>

#include "common/Format.h"
#include "config/role/ItemCfg.h"
#include "config/role/WardrobeCfg.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/ProgressBar.h"
#include "features/bag/BagUI.h"
#include "features/bag/WardrobeAwardTableView.h"
#include "features/wardrobe/Wardrobe.h"

using namespace engine;

namespace {

// Shows the wardrobe's level and experience, the values of this level and the next, and the sum of
// what fashions and levels add. A gain of experience is played as an effect:
// showWardrobeAddExpEffect works out the whole rise and stores it in mWardrobeEffect, a delayed
// action then starts a timer, and stepWardrobeEffect moves the bar until the last step stops the
// timer and closes the pop-up. Percentages past 100 stand for further levels during the rise.
enum Tag {
  kPage = 10000,
  kWardrobe = 1200,
  kLevel = 1202,
  kExp = 1204,
  kEffect = 11000,
  kEffectBar = 1101,
  kEffectLevel = 1102,
  kEffectGain = 1103,
  kEquipPage = 1700,
  kSlotLayer = 1710,
  kSelectionFrame = 11,
  kSummary = 1400,
  kSummaryText = 1402,
};
constexpr Point kFarAway{6000, 6000};
constexpr Point kSummaryPlace{133, -119};
// At one step each 0.1 seconds the rise takes about a second.
constexpr int kSteps = 10;
const TimerKey kStepTimer{"wardrobeStep"};

// Without a wardrobe the level is 0, so a walk over levels from 1 finds nothing.
int wardrobeLevel() { return WardrobeMgr::mCurrent ? WardrobeMgr::mCurrent->getWardrobeLvl() : 0; }

/// The experience that completes a level; 0 for none, which no share is taken of.
int needOf(int level) {
  const WardrobeCfgDef* row = WardrobeCfg::getWardrobeCfg(level);
  return row ? row->getNeedexp() : 0;
}

float share(int exp, int need) { return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) * 100 : 0; }

}  // namespace

void BagUI::freshWardrobeExp(int exp, int needed) {
  label(kPage, kWardrobe, kExp).setString(Utils::makeStr("%d/%d", exp, needed));
  if (mWardrobeProgress) mWardrobeProgress->setPercentage(share(exp, needed));
}

// Refills both tables but moves neither, so the one on show stays on show.
void BagUI::freshWardrobeAddValue(int level) {
  mWardrobeAwardTableView->deletAllDatas();
  mWardrobeAwardTableView->addDatas(level);
  mNextWardrobeAwardTableView->deletAllDatas();
  mNextWardrobeAwardTableView->addDatas(level + 1);
  label(kPage, kWardrobe, kLevel).setString(Utils::makeStr("%d", level));
}

void BagUI::refreshWardrobeTable() {
  mWardrobeAwardTableView->deletAllDatas();
  mWardrobeAwardTableView->addDatas(wardrobeLevel());
  // Zero is the open place; onMenuItemNextWardrobeAddDescClicked sends this table to kFarAway.
  mWardrobeAwardTableView->setPosition({});
}

void BagUI::onMenuItemNextWardrobeAddDescClicked() {
  namespace act = engine::act;
  // The table's position doubles as its open flag, so a second press does not replay the opening.
  if (std::abs(mNextWardrobeAwardTableView->getPositionX()) < 1e-6f) return;  // open already
  mWardrobeAwardTableView->setPosition(kFarAway);
  mNextWardrobeAwardTableView->deletAllDatas();
  mNextWardrobeAwardTableView->addDatas(wardrobeLevel() + 1);
  mNextWardrobeAwardTableView->stopAllActions();
  mNextWardrobeAwardTableView->setScale(0.5f);
  mNextWardrobeAwardTableView->setPosition({});
  mNextWardrobeAwardTableView->runAction(act::scaleTo(0.2f, 1));
}

void BagUI::showFashionDesc() {
  Node& summary = node(kEquipPage, kSlotLayer, kSummary);
  // Read before the hiding calls, so that it tells what was on show at the press. If the summary
  // was open, the press only hides.
  const bool wasClosed = std::abs(summary.getPositionX() - kParkingPlace.x) < 1e-6f;
  setEquipDescTipsHide();
  hideDesc();
  if (!wasClosed || !WardrobeMgr::mCurrent) return;
  summary.setDepth(10);
  summary.setPosition(kSummaryPlace);
  node(kEquipPage, kSlotLayer, kSelectionFrame).setPosition(mEquipPositions[kSlots - 1]);
  std::vector<addValueDesc> values;
  for (const int fashion : WardrobeMgr::mCurrent->getAlleCollectingFashion()) {
    if (const ItemCfgDef* item = ItemCfg::getCfg(fashion)) {
      for (const addValueDesc& value : BagTools::getAddValueDesc(*item)) values.push_back(value);
    }
  }
  // Levels add up rather than replace one another: level 3 brings the values of levels 1, 2 and 3.
  // They join the fashions' values in one list, so that sumByName gets them together.
  for (int level = 1; level <= wardrobeLevel(); ++level) {
    for (const addValueDesc& value : WardrobeAwardTableView::getWardrobeDesc(level)) values.push_back(value);
  }
  std::string text;
  for (const addValueDesc& value : sumByName(values)) text += value.text + Utils::makeStr("+%d", value.value) + "\n";
  label(kEquipPage, kSlotLayer, kSummary, kSummaryText).setString(text);
}

void BagUI::placeExpTip(float percent) {
  const Node& bar = node(kEffect, kEffectBar);
  const float width = bar.getContentSize().width;
  // Starts from the bar's left end, taking its position as the middle. A bar 200 wide at x 100
  // with 25 percent puts the tip at 100 - 100 - 3 + 50 = 47.
  mExpTipSprite->setPosition(bar.getPositionX() - width / 2 - 3 + width / 100 * percent, bar.getPositionY() + 4);
}

// Called before the wardrobe takes the new values, so that it still holds the old ones. A level without a need
// of its own (none, or 0) is shown as an empty bar.
void BagUI::showWardrobeAddExpEffect(int level, int exp) {
  namespace act = engine::act;
  if (!WardrobeMgr::mCurrent) return;
  const int oldLevel = WardrobeMgr::mCurrent->getWardrobeLvl();
  const int oldExp = WardrobeMgr::mCurrent->getWardrobeExp();
  WardrobeEffect& effect = mWardrobeEffect;
  // The reset matters because target is built up by adding and steps counts from 0.
  effect = {};
  effect.level = oldLevel;
  effect.start = share(oldExp, needOf(oldLevel));
  if (mWardrobeEffectProgress) mWardrobeEffectProgress->setPercentage(effect.start);
  effect.shown = static_cast<int>(effect.start);
  placeExpTip(effect.start);

  int gain = exp - oldExp;
  if (level == oldLevel) {
    effect.target = share(exp, needOf(oldLevel));
  } else {
    // Each level passed adds 100 to the target and its whole need to the gain. From level 2 with
    // 30 of 100, over level 3 with a need of 200, to level 4 with 20 of 80: the gain is -10 + 100
    // + 200 = 290, the target 225 and the step 19.5.
    for (int passed = 0; passed < level - oldLevel; ++passed) {
      effect.target += 100;
      gain += needOf(oldLevel + passed);
    }
    effect.target += share(exp, needOf(level));
  }
  effect.step = (effect.target - effect.start) / kSteps;
  effect.current = effect.start;

  Node& popUp = node(kEffect);
  popUp.setPosition(World::getWidth() / 2, World::getHeight() / 2);
  label(kEffect, kEffectLevel).setString(Utils::makeStr("%d", effect.level));
  Label& gainLabel = label(kEffect, kEffectGain);
  gainLabel.setVisible(true);
  // The last run left this label hidden at the level's place, so both are undone here.
  gainLabel.setPosition(-138, -17);
  gainLabel.setString(Utils::makeStr("+%d", gain));
  gainLabel.stopAllActions();
  gainLabel.runAction(act::sequence(
      {act::delay(1.2f), act::moveTo(0.5f, label(kEffect, kEffectLevel).getPosition()), act::hide(), act::call([this] {
         // Drops a timer left from an earlier run before the new one starts.
         unschedule(kStepTimer);
         schedule(kStepTimer, 0.1f, [this](float) { stepWardrobeEffect(); });
       })}));
}

void BagUI::stepWardrobeEffect() {
  WardrobeEffect& effect = mWardrobeEffect;
  ++effect.steps;
  effect.current += effect.step;
  // The last step takes the target itself, so that rounding in the added steps does not show. A
  // target of 100 gives 0, an empty bar at the next level.
  const int percent = static_cast<int>(effect.steps < kSteps ? effect.current : effect.target) % 100;
  // A percentage lower than the last one means that a level was completed. In the example above,
  // 88 is followed by 108, shown as 8, and the level goes from 2 to 3.
  if (percent < effect.shown) label(kEffect, kEffectLevel).setString(Utils::makeStr("%d", ++effect.level));
  effect.shown = percent;
  if (mWardrobeEffectProgress) mWardrobeEffectProgress->setPercentage(static_cast<float>(percent));
  placeExpTip(static_cast<float>(percent));
  if (effect.steps < kSteps) return;
  unschedule(kStepTimer);
  scheduleOnce({"wardrobeClose"}, 1, [this](float) { park(node(kEffect)); });
}

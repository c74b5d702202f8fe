// The baptism tab: a wing's random bonus lines, their locks, three kinds of roll, and keeping or dropping a result.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/WingBaptizeCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/wing/WingMgr.h"
#include "features/wing/WingUI.h"
#include "uilogic/Tips.h"

using namespace engine;

namespace {

// These numbers are steps of the paths given to node, label and menuItem, outermost first. A value
// may recur at another depth: kStarPanel and kResults are both 200, but one opens a path and the
// other follows kPanel.
enum Tag {
  kStarPanel = 200,
  kBonuses = 2000,
  kPanel = 1100,
  kRows = 100,
  kRowLabel = 10,
  kLockImages = 20,
  kUnlocked = 0,
  kLocked = 1,
  kLockMenu = 1000,
  kLockButtons = 100,
  kResults = 200,
  kButtons = 300,
  kButtonMenu = 10,
  kKeep = 11,
  kDrop = 12,
  kPrices = 30,
  kLockCount = 400,
  kLockCountLabel = 10,
  kLockTip = 500,
  kRollTip = 600,
  kTipCheck = 10,
  kCheck = 1,
};
enum TextId {
  kTextNoWing = 68355,
  kTextStarsNeeded = 68453,
  kTextNoLine = 68442,
  kTextEmptyLine = 68441,
  kTextLockedLine = 68443,
  kTextPending = 68452,
  kTextNoLockItems = 68449,
  kTextLockLimit = 68444,
  kTextNoGold = 12207,
  kTextNoRmb = 10856,
  kTextVip = 68450,
};
enum TabButton { kBaptizeTab = 1005 };
enum Kind { kGoldKind = 1, kLastKind = 3 };

// The panel has six rows whatever the data holds; lists of lines, results or locks may be shorter,
// so loops over rows check the size before indexing.
constexpr int kRowCount = 6;
// The two tips are shown and put away by moving them along x, not by visibility; visibility is
// used for the tick inside them.
constexpr float kTipShown = 17;
constexpr float kTipAway = 5000;

struct Property {
  const char* name;
  int text;
  bool isRate;
};
// Names are compared exactly with a line's propName. A bonus missing from this table gets an empty
// label.
constexpr Property kProperties[] = {{"hp", 11009, false},       {"atk", 11007, false},     {"def", 11008, false},
                                    {"hit", 11010, true},       {"dodge", 11011, true},    {"cri", 12808, true},
                                    {"beatCri", 68376, false},  {"criHurt", 68377, false}, {"tenacity", 68378, false},
                                    {"holyHurt", 68379, false}, {"holyDef", 68380, false}};

WingMgr& wings() { return *WingMgr::mCurrent; }
int lockItems() { return World::mMainRole->mBackBag->GetItemNum(WingBaptizeCommonCfg::lockId); }

}  // namespace

// The mode is set before the info is asked for, because askForWingBaptizeInfo reads it to decide
// whether too few stars deserve a tip. The ownership check precedes front(), which needs a
// non-empty list.
void WingUI::onWingBaptizeUIClicked() {
  mGrowUpView->refreshContainerContent(true, static_cast<int>(mOwnedWingIds.size()));
  if (!ownsAWing()) return failTip(kTextNoWing);
  mMode = kBaptize;
  mBaptizeWing = mOwnedWingIds.front();
  askForWingBaptizeInfo(mBaptizeWing);
  showPanel(kPanel, kBaptizeTab);
  showLists(false, true, false, false);
}

// Ends in one of four ways: a wing not owned changes nothing, too few stars blank the panel, an
// empty list of lines sends a request, and lines already held are drawn at once.
void WingUI::askForWingBaptizeInfo(int wingId) {
  const obj_wing_info* owned = wings().getOwnWingByModID(wingId);
  if (!owned) return;
  if (owned->starLvl < WingBaptizeCommonCfg::needWingStars) {
    if (mMode == kBaptize) failTip(kTextStarsNeeded, WingBaptizeCommonCfg::needWingStars);
    // In star-up mode the same shortage gives no tip; it only blanks the bonus labels of that
    // panel.
    if (mMode == kStarUp) {
      for (int tag = 3001; tag <= 3011; ++tag) label(kStarPanel, kBonuses, tag).setString(" ");
    }
    for (int row = 0; row < kRowCount; ++row) {
      Label& current = label(kPanel, kRows, row, kRowLabel);
      current.setString(localText(kTextNoLine));
      current.setColor(color::kWhite);
      label(kPanel, kResults, row, kRowLabel).setString(" ");
      node(kPanel, kRows, row, kLockImages, kUnlocked).setVisible(false);
      node(kPanel, kRows, row, kLockImages, kLocked).setVisible(false);
      menuItem(kPanel, kLockMenu, kLockButtons, row).setEnabled(false);
    }
    label(kPanel, kLockCount, kLockCountLabel).setString(Utils::makeStr("%s/%d", Utils::makeStr("%d", lockItems()), 0));
    // 1 to 3 are the kinds of roll, which double as the tags of their buttons.
    // showWingsBaptizeInfo turns them on again for a wing with enough stars.
    for (const int button : {1, 2, 3, int{kKeep}, int{kDrop}})
      menuItem(kPanel, kButtons, kButtonMenu, button).setEnabled(false);
    return;
  }
  // An empty list is taken as not fetched yet, so this call only sends the request and draws
  // nothing.
  if (wings().getCurreentProByWingid(wingId).empty()) return wings().reqWingBaptizeInfo(wingId);
  showWingsBaptizeInfo(wingId);
  addBaptizePro2GrownupUI();
}

// Writes the bonus and colours it by where the value lies in the attribute's range, cut into five
// equal bands. With a range of 10 to 60 the step is 10 and the bounds are 20, 30, 40 and 50: 25
// falls in the second band, 55 in the last. Values outside the range take the nearest end's
// colour.
void WingUI::showBaptizeProWithColor(Label& label, const std::string& name, float value) {
  const auto* property = std::find_if(std::begin(kProperties), std::end(kProperties),
                                      [&](const Property& each) { return name == each.name; });
  if (property == std::end(kProperties)) {
    label.setString("");
  } else {
    // Rates are shown in tenths and the fraction is cut: a rate of 2.5 reads +25, a plain value of
    // 2.5 reads +2.
    label.setString(
        Utils::makeStr("%s+%d", localText(property->text), static_cast<int>(property->isRate ? value * 10 : value)));
  }
  const std::vector<double>& range = WingBaptizeCfg::getRangeValueByAttri(name);
  // Without a full range all four bounds become 0, so a positive value gets the top colour, a
  // negative one the lowest, and 0 stays white.
  const double low = range.size() >= 2 ? range[0] : 0;
  const double step = range.size() >= 2 ? (range[1] - range[0]) / 5 : 0;
  const double v = value;
  const double b1 = low + step, b2 = low + 2 * step, b3 = low + 3 * step, b4 = low + 4 * step;
  Color colour = color::kWhite;  // exactly on a bound
  if (v < b1) {
    colour = {0, 255, 0};
  } else if (v > b1 && v < b2) {
    colour = {0, 191, 255};
  } else if (v > b2 && v < b3) {
    colour = {128, 0, 128};
  } else if (v > b3 && v < b4) {
    colour = {255, 105, 180};
  } else if (v > b4) {
    colour = {255, 255, 0};
  }
  label.setColor(colour);
}

// Slots can exist with an empty name, so a non-empty list is not enough: at least one slot must
// carry a name. An empty list gives false.
bool WingUI::isHasCurrentBaptizePro(int wingId) const {
  const auto current = wings().getCurreentProByWingid(wingId);
  return std::any_of(current.begin(), current.end(), [](const auto* slot) { return !slot->propName.empty(); });
}

// The count's times is an index into the discounts. With discounts 0.5 and 0.8, times 0 gives 0.5,
// times 1 gives 0.8 and times 2 is past the end, so the full price, 1, stays. A missing row,
// discountTimes below 1 or no count for the kind also leaves 1.
float WingUI::priceFactorOf(int kind) const {
  const WingBaptizeCfgDef* row = WingBaptizeCfg::getWingBaptizeCfgDef(kind);
  float factor = 1.0f;
  if (!row || row->discountTimes < 1) return factor;
  for (const auto& count : wings().baptizeCounts()) {
    if (count->baptizeType == kind && count->times >= 0 && count->times < std::ssize(row->discounts))
      factor = static_cast<float>(row->discounts[count->times]);
  }
  return factor;
}

// Redraws the whole panel from what WingMgr holds: lines, results, locks, then prices. It also
// overwrites the lock images, which hold the player's unsent choices, so calling it resets them to
// the stored locks.
void WingUI::showWingsBaptizeInfo(int wingId) {
  // Undoes the switch-off that executeBaptize makes after sending a roll.
  for (int kind = kGoldKind; kind <= kLastKind; ++kind) menuItem(kPanel, kButtons, kButtonMenu, kind).setEnabled(true);
  const auto current = wings().getCurreentProByWingid(wingId);
  for (int row = 0; row < kRowCount; ++row) {
    Label& shown = label(kPanel, kRows, row, kRowLabel);
    if (row >= std::ssize(current) || current[row]->propName.empty()) {
      shown.setString(localText(kTextEmptyLine));
      shown.setColor(color::kWhite);
      if (row < std::ssize(current)) menuItem(kPanel, kLockMenu, kLockButtons, row).setEnabled(false);
    } else {
      showBaptizeProWithColor(shown, current[row]->propName, current[row]->value);
    }
  }
  const auto pending = wings().getBaptizeProByWingid(wingId);
  const std::vector<int> locks = wings().getLockOfUIInfoByWingid(wingId);
  // Keep and drop are offered only while a result waits, and the same flag decides whether the
  // result column has text.
  const bool hasResult = wings().getHasBaptizeResultDataByWingid(wingId) == 1;
  menuItem(kPanel, kButtons, kButtonMenu, kKeep).setEnabled(hasResult);
  menuItem(kPanel, kButtons, kButtonMenu, kDrop).setEnabled(hasResult);
  for (int row = 0; row < kRowCount; ++row) {
    Label& shown = label(kPanel, kResults, row, kRowLabel);
    if (!hasResult || row >= std::ssize(pending)) {
      // The lock is tested before the pending line, so a locked row shows the locked text even if
      // the result carries a value for it.
      shown.setString(" ");
    } else if (row < std::ssize(locks) && locks[row] == 1) {
      shown.setString(localText(kTextLockedLine));
      shown.setColor(color::kWhite);
    } else if (pending[row]->propName.empty()) {
      shown.setString(" ");
    } else {
      showBaptizeProWithColor(shown, pending[row]->propName, pending[row]->value);
    }
  }
  int locked = 0;
  // With no named line there is nothing to lock. Hiding both images makes lockedRows count 0, but
  // it also means that a hidden open lock no longer proves a locked row; executeBaptize allows for
  // that.
  if (!isHasCurrentBaptizePro(wingId)) {
    for (int row = 0; row < kRowCount; ++row) {
      menuItem(kPanel, kLockMenu, kLockButtons, row).setEnabled(false);
      node(kPanel, kRows, row, kLockImages, kUnlocked).setVisible(false);
      node(kPanel, kRows, row, kLockImages, kLocked).setVisible(false);
    }
  } else {
    // Stops at the shorter of the six rows and the lock list, so locks is not read past its end.
    for (int row = 0; row < std::min<int>(kRowCount, std::ssize(locks)); ++row) {
      menuItem(kPanel, kLockMenu, kLockButtons, row).setEnabled(true);
      node(kPanel, kRows, row, kLockImages, kLocked).setVisible(locks[row] == 1);
      node(kPanel, kRows, row, kLockImages, kUnlocked).setVisible(locks[row] != 1);
      if (locks[row] == 1) ++locked;
    }
  }
  label(kPanel, kLockCount, kLockCountLabel)
      .setString(Utils::makeStr("%s/%d", Utils::makeStr("%d", lockItems()), locked));
  for (int kind = kGoldKind; kind <= kLastKind; ++kind) {
    const WingBaptizeCfgDef* row = WingBaptizeCfg::getWingBaptizeCfgDef(kind);
    // A kind without a config row keeps whatever its price label showed before.
    if (!row) continue;
    const int price = kind == kGoldKind ? row->needGold : row->needRmb;
    // The discounted price is cut to a whole number: 99 at 0.5 shows 49.
    label(kPanel, kButtons, kPrices, kind)
        .setString(Utils::makeStr("%d", static_cast<int>(static_cast<float>(price) * priceFactorOf(kind))));
  }
}

void WingUI::changeBaptizeBtnStatus(bool enabled) {
  for (int kind = kGoldKind; kind <= kLastKind; ++kind)
    menuItem(kPanel, kButtons, kButtonMenu, kind).setEnabled(enabled);
}

// The choice of locks is kept in the visibility of the images and nowhere else in this tab until a
// roll is sent, so whatever shows or hides a closed lock changes this count and the cost in lock
// items.
int WingUI::lockedRows() {
  int locked = 0;
  for (int row = 0; row < kRowCount; ++row) {
    if (node(kPanel, kRows, row, kLockImages, kLocked).isVisible()) ++locked;
  }
  return locked;
}

// Flips one row between open and locked. Unlocking is free of checks; locking must pass the limit
// on locked rows and then the bag count. Nothing is requested or spent here, and the pending row
// is forgotten whatever the outcome.
void WingUI::changeBaptizeLockState(int row) {
  const int locked = lockedRows();
  const int have = lockItems();
  Label& count = label(kPanel, kLockCount, kLockCountLabel);
  engine::Node& unlockedImage = node(kPanel, kRows, row, kLockImages, kUnlocked);
  engine::Node& lockedImage = node(kPanel, kRows, row, kLockImages, kLocked);
  if (!unlockedImage.isVisible()) {
    count.setString(Utils::makeStr("%d/%d", have, (locked - 1) * WingBaptizeCommonCfg::consumeLocksPerItem));
    unlockedImage.setVisible(true);
    lockedImage.setVisible(false);
  } else if (locked < WingBaptizeCommonCfg::maxLockItems) {
    // The need covers all locks including the new one. At 2 items a lock, with one row locked and
    // 3 items in the bag, the second lock needs 4 and is refused.
    const int need = (locked + 1) * WingBaptizeCommonCfg::consumeLocksPerItem;
    if (have < need) {
      failTip(kTextNoLockItems);
    } else {
      count.setString(Utils::makeStr("%d/%d", have, need));
      unlockedImage.setVisible(false);
      lockedImage.setVisible(true);
    }
  } else {
    failTip(kTextLockLimit, WingBaptizeCommonCfg::maxLockItems);
  }
  mPendingLockRow = -1;
}

// The button's tag is its row, 0 to 5. It is stored before the tip opens because the tip's confirm
// handler has no other way to know the row. While a result waits, locks cannot be changed.
void WingUI::onLockClicked(engine::Node* button) {
  mPendingLockRow = button->getTag();
  if (wings().getHasBaptizeResultDataByWingid(mBaptizeWing) == 1) return failTip(kTextPending);
  if (wings().mLockTipFlag == 1) return node(kPanel, kLockTip).setPositionX(kTipShown);
  changeBaptizeLockState(mPendingLockRow);
}

void WingUI::onBaptizeLockTipSelectClicked() {
  engine::Node& check = node(kPanel, kLockTip, kTipCheck, kCheck);
  check.setVisible(!check.isVisible());
}

// A tick clears the flag, after which onLockClicked toggles locks without showing the tip. The
// range check skips the toggle when no row is pending, which is stored as -1.
void WingUI::onBaptizeLockTipConfirmClicked() {
  if (node(kPanel, kLockTip, kTipCheck, kCheck).isVisible()) wings().mLockTipFlag = 0;
  if (mPendingLockRow >= 0 && mPendingLockRow < kRowCount) changeBaptizeLockState(mPendingLockRow);
  node(kPanel, kLockTip).setPositionX(kTipAway);
}

// The tick is not read here, so cancelling leaves the flag as it was.
void WingUI::onBaptizeLockTipCancelClicked() {
  node(kPanel, kLockTip).setPositionX(kTipAway);
  mPendingLockRow = -1;
}

// The tip appears only when a result is waiting and the flag is still 1; otherwise the roll goes
// straight on. The kind is kept in the field for the tip's confirm handler.
void WingUI::onBaptizeBtnClicked(engine::Node* button) {
  mPendingBaptizeKind = button->getTag();
  if (wings().mBaptizeConfirmFlag == 1 && wings().getHasBaptizeResultDataByWingid(mBaptizeWing) == 1) {
    return node(kPanel, kRollTip).setPositionX(kTipShown);
  }
  executeBaptize(mPendingBaptizeKind);
}

void WingUI::onBaptizeTipSelectClicked() {
  engine::Node& check = node(kPanel, kRollTip, kTipCheck, kCheck);
  check.setVisible(!check.isVisible());
}

void WingUI::onBaptizeConfirmClicked() {
  if (node(kPanel, kRollTip, kTipCheck, kCheck).isVisible()) wings().mBaptizeConfirmFlag = 0;
  executeBaptize(mPendingBaptizeKind);
  node(kPanel, kRollTip).setPositionX(kTipAway);
}

void WingUI::onBaptizeTipCancelClicked() {
  node(kPanel, kRollTip).setPositionX(kTipAway);
  mPendingBaptizeKind = -1;
}

// Checks run in order: lock items, config row, currency, VIP level. The first failure ends the
// call before anything is sent, so the player sees one tip at a time.
void WingUI::executeBaptize(int kind) {
  const int locked = lockedRows();
  if (locked * WingBaptizeCommonCfg::consumeLocksPerItem > lockItems()) return failTip(kTextNoLockItems);
  const WingBaptizeCfgDef* row = WingBaptizeCfg::getWingBaptizeCfgDef(kind);
  if (!row) return;
  const float factor = priceFactorOf(kind);
  MainRole& role = *World::mMainRole;
  // The first kind is paid in gold, the other two in Rmb; both are compared with the discounted
  // price.
  if (kind == kGoldKind) {
    if (static_cast<double>(role.getGold()) < row->needGold * static_cast<double>(factor)) return failTip(kTextNoGold);
  } else if (static_cast<double>(role.getRmb()) < row->needRmb * static_cast<double>(factor)) {
    return failTip(kTextNoRmb);
  }
  if (role.getVipLvl() < row->vip) return failTip(kTextVip, row->vip);
  // The list has the config's length, not the panel's; entries beyond the six rows stay 0. A
  // negative setting is raised to 0, since as a vector size it would turn into a huge number.
  std::vector<int> locks(std::max(WingBaptizeCommonCfg::maxAttributeItems, 0), 0);
  // This guard is needed because a wing without lines has both images hidden, and the test below
  // would read each hidden open lock as a locked row.
  if (isHasCurrentBaptizePro(mBaptizeWing)) {
    for (int index = 0; index < std::min<int>(kRowCount, std::ssize(locks)); ++index)
      locks[index] = node(kPanel, kRows, index, kLockImages, kUnlocked).isVisible() ? 0 : 1;
  }
  wings().reqWingBaptize(mBaptizeWing, kind, locks);
  mPendingBaptizeKind = -1;
  // Stays off until the panel is redrawn, so that a second click cannot send another roll
  // meanwhile.
  changeBaptizeBtnStatus(false);
}

void WingUI::onBaptizeProReplaceClicked() {
  // Both go off before the request, so one result cannot be kept twice or kept and then dropped.
  // showWingsBaptizeInfo turns them on again if a result waits.
  menuItem(kPanel, kButtons, kButtonMenu, kKeep).setEnabled(false);
  menuItem(kPanel, kButtons, kButtonMenu, kDrop).setEnabled(false);
  wings().reqWingBaptizeReplace(mBaptizeWing);
}

void WingUI::onBaptizeGiveUpClicked() {
  menuItem(kPanel, kButtons, kButtonMenu, kKeep).setEnabled(false);
  menuItem(kPanel, kButtons, kButtonMenu, kDrop).setEnabled(false);
  wings().reqWingBaptizeGiveUp(mBaptizeWing);
}

// The baptism tab: one slot of a worn piece rolled anew with a baptize stone, the result kept or recovered, and the
// stones with the ranges they roll.

#include <algorithm>
#include <climits>
#include <cstdio>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/enhance/BaptizeTableViews.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/guide/Guide.h"
#include "features/quest/Quest.h"
#include "protocol/messages/Bag.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;
using namespace engine::act;

namespace {

// A tag has meaning only under its parent, and several numbers occur twice: 5000 is the panel and
// also the placeholders inside the result, 3011 is the button in its menu and also the stone's
// place. Always look nodes up by their whole path, such as kPanel, kStones, kStoneIcon.
enum Tag {
  kTabBar = 1200,
  kTabMenu = 1210,
  kBaptizeTabButton = 1216,
  kEquipList = 1300,
  kSelection = 1310,
  kPanel = 5000,
  kHeader = 2000,
  kStones = 3000,
  kBaptizeMenu = 3010,
  kBaptizeButton = 3011,
  kStoneIcon = 3012,
  kStoneHint = 3013,
  kStock = 3020,
  kResult = 6000,
  kArrow = 4008,
  kRecoveryPrice = 4005,
  kPlaceholders = 5000,
  kKeepPlace = 1000,
  kRecoverPlace = 2000,
  kResultMenu = 9000,
  kKeep = 9001,
  kRecover = 9002,
  kStoneDialog = 7000,
  kDialogPlace = 7010,
  kDialogPlaceholder = 1000,
  kDialogAbove = 7011,
  kDialogMenu = 7020,
  kMask = 8000,
  kStoneButton = 3099,
  kStonePlace = 3011,  ///< under the stone panel itself
};
enum TextId {
  kTextNoStoneChosen = 68150,
  kTextNoSlotChosen = 68152,
  kTextTooFewStones = 68151,
  kTextNoStoneOwned = 68162,
  kTextLockedSlot = 68154,
  kTextTooFewDiamonds = 10906,
  kTextGuideTab = 68257,
  kTextGuideSlot = 68258,
  kTextGuideStone = 68259,
  kTextGuideChooseStone = 68260,
  kTextGuideConfirmStone = 68261,
};
// Attributes whose configured ranges are shown multiplied by ten; those in kPlain are shown as
// they stand. A name in neither list gets no range text from getAttriInterval.
constexpr const char* kScaledTen[] = {"hit", "dodge", "cri"};
constexpr const char* kPlain[] = {"atk", "hp", "mp", "def"};

bool isOneOf(const std::string& name, const auto& names) {
  return std::ranges::any_of(names, [&](const char* each) { return name == each; });
}

/// The lowest and highest of "%d-%d" ranges; 0 and 0 for none.
std::pair<int, int> spanOf(const std::vector<std::string>& ranges) {
  // The first readable range seeds both ends; starting from 0 would hold the minimum at 0. For
  // example "10-20" and "5-15" give 5 and 20, and a text that lacks two numbers is passed over.
  bool seeded = false;
  int low = 0;
  int high = 0;
  for (const std::string& range : ranges) {
    int a = 0;
    int b = 0;
    if (std::sscanf(range.c_str(), "%d-%d", &a, &b) != 2) continue;  // NOLINT(cert-err34-c): a bad range is skipped
    if (!seeded) {
      low = a;
      high = b;
      seeded = true;
    }
    low = std::min(low, a);
    high = std::max(high, b);
  }
  return {low, high};
}

// Keeps the order and any duplicates, which do not matter to spanOf.
std::vector<std::string> rangesOf(const std::vector<EquipBaptizeAttri>& choices) {
  std::vector<std::string> ranges;
  for (const EquipBaptizeAttri& choice : choices) ranges.push_back(choice.attriValue);
  return ranges;
}

Action* fadeForever() { return forever(sequence({fadeOut(1), fadeIn(1)})); }

// The button takes its place and scale from a placeholder node of the layout, so moving the
// placeholder moves the button. The parent's coordinates must match the placeholder's, which is
// why the callers put the menu at the position of the placeholder's parent.
MenuItem& addCommonButton(Node& parent, const Node& placeholder, MenuHandler handler, int tag) {
  auto* item =
      make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Disabled.png", std::move(handler));
  item->setPosition(placeholder.getPosition());
  item->setScale(placeholder.getScaleX(), placeholder.getScaleY());
  item->setTag(tag);
  parent.addChild(item);
  return *item;
}

}  // namespace

// The guide manager may be absent, which counts as not guiding.
bool EquipTransformationUI::isBaptizeGuiding() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mBaptizeGuide; }

// The tab is drawn first, because the lesson's first tip points at a cell of the slot list that
// the drawing creates.
void EquipTransformationUI::onMenuItemBaptizeClicked() {
  showBaptizeEquipUI();
  if (isBaptizeGuiding()) guidanceBaptizeSelectSlot();
}

void EquipTransformationUI::showBaptizeEquipUI() {
  setItemsEnable(kBaptizeTab);
  mTabType = kBaptizeTab;
  setBaptizeShow();
  setBaptizeEquipInfor(mEquipPos, equipmentAt(mEquipPos));
  hideStoneTips();
  setMentiongoodsArrowShow(false);
  setStrengEquipArrowShow(false);
  showBaptizeStoneInfo();
}

// A position of -1 means no piece, and then the header and the slot list stay as they were.
void EquipTransformationUI::setBaptizeEquipInfor(int pos, const EquipInfo& info) {
  if (pos == -1) return;
  if (const ItemCfgDef* row = ItemCfg::getCfg(info.itemId)) {
    sprite(kPanel, kHeader, 1501).setImage(row->ReadStr("icon") + ".png");
  }
  Label& name = label(kPanel, kHeader, 1502);
  name.setColor(UIMgr::getColorfromInI(info.qua));
  name.setString(info.name);
  label(kPanel, kHeader, 1503).setString(levelText(info.star, BagTools::isOneEquipMode()));
  // Positions count from 1 and the points from 0, so position 3 uses mEquipSlotPoints[2].
  if (pos >= 1 && pos <= kPositions) node(kEquipList, kSelection).setPosition(mEquipSlotPoints[pos - 1]);
  // The slots are rebuilt before addDatas, since the table reads its row count from mBaptizeSlots.
  // The choice is dropped in between, so the fresh rows are drawn without a highlight from the
  // former piece.
  setBaptizeSlotListByEquipIndex(pos);
  mSelectedBaptizeSlot.quality = -1;
  if (mBaptizeSlotView) mBaptizeSlotView->addDatas();
}

// Rebuilds the whole list from the piece's text and the config. A piece of quality 2 gets the
// slots of tiers 0, 1 and 2, followed by one locked row for tier 3 if the config has that tier. A
// tier without slots adds nothing, so a row number cannot be turned into a tier by arithmetic.
void EquipTransformationUI::setBaptizeSlotListByEquipIndex(int pos) {
  if (pos == -1) return;
  mBaptizeSlots.clear();
  const EquipInfo piece = equipmentAt(pos);
  const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
  const int quality = row ? row->ReadInt("qua") : 0;
  for (int tier = 0; tier <= quality; ++tier) {
    const EquipBaptizeSlot* slots = EquipBaptizeCfg::getEquipBaptizeSlotByQua(tier);
    if (!slots || slots->slotNum <= 0) continue;
    // Slot indices count from 1 within their tier, both in the piece's text and in the requests.
    for (int index = 1; index <= slots->slotNum; ++index) {
      const BaptizeProp prop = EquipBaptizeCfg::getBaptizeProp(piece.text, tier, index);
      BaptizeSlot slot;
      slot.quality = slots->qua;
      slot.index = index;
      slot.attriName = prop.first;
      slot.attriValue = prop.second;
      slot.attriRange = getAttriInterval(prop, slot.isMax);
      slot.isOpen = true;
      mBaptizeSlots.push_back(slot);
    }
  }
  // One row stands for the whole next tier. It leaves isOpen at its default, which the list and
  // baptizeSlotTouched read as locked. The config's slotDesc is itself the format string and
  // receives the number of slots.
  if (const EquipBaptizeSlot* next = EquipBaptizeCfg::getEquipBaptizeSlotByQua(quality + 1)) {
    BaptizeSlot locked;
    locked.quality = quality + 1;
    locked.lockDesc = Utils::makeStr(next->slotDesc, next->slotNum);
    mBaptizeSlots.push_back(locked);
  }
}

// Gives the range text over all stones together, not over the chosen one, and tells whether the
// value has reached its upper end. An empty slot has no range and is not at the maximum.
std::string EquipTransformationUI::getAttriInterval(const BaptizeProp& nameAndValue, bool& isMax) {
  const auto& [name, value] = nameAndValue;
  if (name.empty() || value.empty()) {
    isMax = false;
    return {};
  }
  std::vector<std::string> ranges;
  if (const EquipBaptizeAttriDef* row = EquipBaptizeCfg::getEquipBaptizeAttriDefbyattriName(name)) {
    for (const auto& [stone, choices] : row->stoneAttris) {
      for (const std::string& range : rangesOf(choices)) ranges.push_back(range);
    }
  }
  const auto [low, high] = spanOf(ranges);
  if (isOneOf(name, kPlain)) {
    isMax = Utils::safe_atoi(value) == high;
    return Utils::makeStr("[%d-%d]", low, high);
  }
  if (isOneOf(name, kScaledTen)) {
    // The comparison uses the stored value, before scaling. With ranges from 3 to 8 a stored hit
    // of 8 is the maximum, and the text reads [30-80].
    isMax = Utils::safe_atoi(value) == high;
    return Utils::makeStr("[%d-%d]", low * 10, high * 10);
  }
  return {};
}

// An index outside the list gives an empty slot with found false, so a touch without a cell (-1)
// needs no check of its own.
BaptizeSlot EquipTransformationUI::getBaptizeSlotByIdx(int i, bool& found) const {
  found = i >= 0 && i < std::ssize(mBaptizeSlots);
  return found ? mBaptizeSlots[i] : BaptizeSlot{};
}

// Takes an index from 0 and rebuilds mBaptizeSlots for that piece as a side effect, so references
// into the list do not survive the call. When no slot matches, out is left untouched and -1 is
// returned.
int EquipTransformationUI::getBaptizeSlotIndex(int equipIndex, int quality, int index, BaptizeSlot& out) {
  setBaptizeSlotListByEquipIndex(equipIndex + 1);
  for (int entry = 0; entry < std::ssize(mBaptizeSlots); ++entry) {
    if (mBaptizeSlots[entry].quality == quality && mBaptizeSlots[entry].index == index) {
      out = mBaptizeSlots[entry];
      return entry;
    }
  }
  return -1;
}

void EquipTransformationUI::updateBaptizeSlot(int equipIndex, int quality, int index) {
  // Only the piece on show has rows to redraw, and the search below would otherwise replace the
  // list with that of another piece.
  if (equipIndex != mEquipPos - 1) return;
  BaptizeSlot slot;
  const int entry = getBaptizeSlotIndex(equipIndex, quality, index, slot);
  if (mBaptizeSlotView) mBaptizeSlotView->updateBaptizeSlotByIndex(entry);
}

// During the lesson any touch counts as one on the first row. The slot is stored as a copy,
// because the list is cleared and refilled by later lookups.
void EquipTransformationUI::baptizeSlotTouched(int row) {
  bool found = false;
  const BaptizeSlot slot = getBaptizeSlotByIdx(isBaptizeGuiding() ? 0 : row, found);
  if (found && slot.isOpen) {
    mSelectedBaptizeSlot = slot;
    // The highlight is drawn by the cells, so the rows are drawn again to move it.
    if (mBaptizeSlotView && mBaptizeSlotView->table()) mBaptizeSlotView->table()->reloadDataInPlace();
  } else {
    uiMgr().showPromptTips(localText(kTextLockedSlot), false, {}, true, false);
  }
  if (isBaptizeGuiding()) guidanceBaptizeStone();
}

// Builds the mask and the two buttons of the result once, in advance. Their priority is one less
// than the mask's, so that they can be used while it covers the screen.
void EquipTransformationUI::initBaptizeDialog() {
  maskingButton4Baptize(kParkingPlace);
  Node& result = node(kResult);
  Node& placeholders = node(kResult, kPlaceholders);
  auto* menu = make<Menu>();
  menu->setTag(kResultMenu);
  menu->setPosition(placeholders.getPosition());
  menu->setTouchPriority(kModalPriority - 1);
  for (const auto& [place, tag, handler] :
       {std::tuple{kKeepPlace, kKeep, MenuHandler(this, &EquipTransformationUI::onMenuItemBaptizeSureClicked)},
        std::tuple{kRecoverPlace, kRecover,
                   MenuHandler(this, &EquipTransformationUI::onMenuItemBaptizeRecoveryClicked)}}) {
    Node& placeholder = node(kResult, kPlaceholders, place);
    placeholder.setVisible(false);
    addCommonButton(*menu, placeholder, handler, tag);
  }
  result.addChild(menu, 15);
  // The menu is added at depth 15, so these nodes are raised to 20 to stay in front of the
  // buttons. A tag that the layout lacks is skipped.
  for (const int tag : {4010, 4011, 4005, 4012}) {
    if (Node* above = find(kResult, tag)) above->setDepth(20);
  }
}

// Checks in order: a stone, enough of it, a slot, and last the request lock. With 2 stones of a
// kind that costs 3, the player hears of the stones if a slot is chosen and of the slot if none
// is.
void EquipTransformationUI::onMenuItemBaptizeEquipClicked(Node*) {
  const int have = World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(mBaptizeStoneId) : 0;
  const int cost = EquipBaptizeCfg::getBatizeCostByStoneId(mBaptizeStoneId);
  const bool slotChosen = mSelectedBaptizeSlot.quality != -1;
  if (slotChosen) {
    // Reads the chosen slot afresh from the piece before the request goes out, because
    // baptizeDialog shows this copy as the old value beside the new one. Quality and index are
    // passed by value, so writing the result into the same object does not disturb the search.
    getBaptizeSlotIndex(mEquipPos - 1, mSelectedBaptizeSlot.quality, mSelectedBaptizeSlot.index, mSelectedBaptizeSlot);
  }
  const auto prompt = [](const std::string& text) { uiMgr().showPromptTips(text, false, {}, true, false); };
  if (mBaptizeStoneId == 0) {
    // With no stone of any kind in the bag, there is none to choose: the player is told so.
    const auto owned = [](const EquipBaptizeStoneCost& stone) {
      return World::mMainRole && World::mMainRole->mBackBag->GetItemNum(stone.batizeStoneId) > 0;
    };
    const bool ownsOne = std::ranges::any_of(EquipBaptizeCfg::equipBaptizeStoneCostData, owned);
    return prompt(localText(ownsOne ? kTextNoStoneChosen : kTextNoStoneOwned));
  }
  if (have < cost) return prompt(localText(slotChosen ? kTextTooFewStones : kTextNoSlotChosen));
  if (!slotChosen) return prompt(localText(kTextNoSlotChosen));
  // Stops here when the lock is not granted, so no second baptism is sent while one is waiting.
  if (!Utils::lockTcpMsg(RequestLock::EquipBaptize)) return;
  req_equip_baptize request;
  request.equipIndex = mEquipPos - 1;
  request.slotQuality = mSelectedBaptizeSlot.quality;
  request.slotIndex = mSelectedBaptizeSlot.index;
  request.stoneId = mBaptizeStoneId;
  Tcp::send(request);
  // The mask covers the screen from here until keeping or recovering parks it again, so the player
  // cannot pick another slot that the result would then be compared with.
  maskingButton4Baptize(screenCenter());
}

// Shows the outcome in one of two layouts: old beside new when the slot held an attribute, or the
// new one alone when it was empty. The arguments name the slot that was answered for, with the
// piece counted from 0.
void EquipTransformationUI::baptizeDialog(int equipIndex, int quality, int index) {
  Node& result = node(kResult);
  result.setPosition({World::getWidth() / 2, World::getHeight() * 0.913f - 240});
  result.setDepth(10);
  // The dialog is reused, so both layouts are blanked and hidden first; otherwise texts of an
  // earlier result could show through.
  for (const int tag : {4001, 4002, 4003, 4004, 4006, 4007}) {
    label(kResult, tag).setString("");
    node(kResult, tag).setVisible(false);
  }
  baptizeRessArrowTip(false);
  node(kResult, 3001).setVisible(false);
  node(kResult, 3002).setVisible(false);
  BaptizeSlot fresh;
  // This rebuilds the slot list from the piece as it is now, while mSelectedBaptizeSlot keeps its
  // earlier copy. If the slot is not found, fresh stays empty and its labels stay blank.
  getBaptizeSlotIndex(equipIndex, quality, index, fresh);
  const BaptizeSlot& old = mSelectedBaptizeSlot;
  const auto nameOf = [](const BaptizeSlot& slot) {
    const EquipBaptizeAttriDef* row = EquipBaptizeCfg::getEquipBaptizeAttriDefbyattriName(slot.attriName);
    return row ? Utils::makeStr("%s:", row->attriCnName) : std::string();
  };
  const auto valueOf = [](const BaptizeSlot& slot) {
    return Utils::makeStr("%d", BagTools::attriConversion(slot.attriName, slot.attriValue));
  };
  const bool hadOne = !old.attriName.empty();
  const bool freshValue = !fresh.attriName.empty() && !fresh.attriValue.empty();
  if (hadOne) {
    for (const int tag : {4001, 4002, 4003, 4004, 3001, 3002}) node(kResult, tag).setVisible(true);
    baptizeRessArrowTip(true);
    label(kResult, 4001).setString(nameOf(old));
    if (!old.attriValue.empty()) label(kResult, 4002).setString(valueOf(old));
    label(kResult, 4003).setString(nameOf(fresh));
    if (freshValue) label(kResult, 4004).setString(valueOf(fresh));
  } else {
    node(kResult, 4006).setVisible(true);
    node(kResult, 4007).setVisible(true);
    label(kResult, 4006).setString(nameOf(fresh));
    if (freshValue) label(kResult, 4007).setString(valueOf(fresh));
  }
  // A slot that was empty before has nothing to go back to, so recovery is disabled there.
  menuItem(kResult, kResultMenu, kRecover).setEnabled(hadOne);
  label(kResult, kRecoveryPrice).setString(UIMgr::setShowNum(EquipBaptizeCfg::mRecoveryCost));
}

// Running actions are stopped first, so repeated calls do not stack. The moves aim at fixed points
// 10 above and 10 below the resting place, so the arrow does not drift over time.
void EquipTransformationUI::baptizeRessArrowTip(bool on) {
  Node& arrow = node(kResult, kArrow);
  arrow.stopAllActions();
  arrow.setVisible(on);
  if (!on) return;
  const Point rest = mBaptizeArrowPoint;
  arrow.runAction(forever(sequence({moveTo(0.3f, rest + Point(0, 10)), moveTo(0.3f, rest + Point(0, -10))})));
}

// Keeping the result sends nothing; it only parks the dialog and the mask.
void EquipTransformationUI::onMenuItemBaptizeSureClicked() {
  node(kResult).setPosition(kParkingPlace);
  maskingButton4Baptize(kParkingPlace);
}

// The dialog and the mask are put away whether or not the request is sent. The slot is named by
// mSelectedBaptizeSlot, which must therefore still be the one just rolled.
void EquipTransformationUI::onMenuItemBaptizeRecoveryClicked() {
  node(kResult).setPosition(kParkingPlace);
  if (!World::mMainRole || World::mMainRole->getRmb() < EquipBaptizeCfg::mRecoveryCost) {
    uiMgr().showPromptTips(localText(kTextTooFewDiamonds), false, {}, true, false);
  } else {
    req_equip_baptize_recover request;
    request.equipIndex = mEquipPos - 1;
    request.slotQuality = mSelectedBaptizeSlot.quality;
    request.slotIndex = mSelectedBaptizeSlot.index;
    Tcp::send(request);
  }
  maskingButton4Baptize(kParkingPlace);
}

// One mask serves both dialogs: it is made at first need, found again by its tag, and shown or
// hidden by moving it between the screen and the parking place.
void EquipTransformationUI::maskingButton4Baptize(Point at) {
  if (!getChildByTag(kMask)) MaskingButton::createMaskingButton(this, kParkingPlace, kMask, kModalPriority);
  if (Node* mask = getChildByTag(kMask)) mask->setPosition(at);
}

// The first guidance row with this image decides; rows after it are not looked at. Without a role
// or its quest manager the answer is false.
bool EquipTransformationUI::checkIsDoingBaptizeQuest() {
  for (const Newguidance* row : NewguidanceCfg::getNewDateFromTask()) {
    if (row->image != "baptizeequip") continue;
    return World::mMainRole && World::mMainRole->mRoleQuestMgr &&
           World::mMainRole->mRoleQuestMgr->checkFinishBaptizeQuest(row->taskID);
  }
  return false;
}

namespace {

// Adds a tip over the target that runs the action given. The screen owns the tip, so the returned
// reference is good only while the tip remains its child.
ForceGuidanceTips& guide(EquipTransformationUI& screen, Node& target, DialogCallback action, int textId, int direction,
                         int depth = 0) {
  ForceGuidanceTips* tip = ForceGuidanceTips::over(target, std::move(action), localText(textId), direction);
  screen.addChild(tip, depth);
  return *tip;
}

}  // namespace

// The lesson is a chain in which each step's handler opens the next tip: the tab, the first slot,
// the stone's icon, the first stone in the list, the OK button and last the baptize button. The
// handlers do so only while isBaptizeGuiding holds.
void EquipTransformationUI::guidanceBaptizeClick() {
  // Beside the tab, over the bar's empty end: under it the bubble would hide the piece's name.
  guide(*this, node(kTabBar, kTabMenu, kBaptizeTabButton), {this, &EquipTransformationUI::onMenuItemBaptizeClicked},
        kTextGuideTab, 1);
}

void EquipTransformationUI::guidanceBaptizeSelectSlot() {
  TableViewCell* cell = mBaptizeSlotView ? mBaptizeSlotView->getCellByIndex(0) : nullptr;
  // 1005 is the label for an empty slot inside a slot cell (kEmptyText in BaptizeTableViews.cpp).
  // The two numbers must change together, or the tip no longer appears.
  Node* target = cell ? cell->getChildByTag(1005) : nullptr;
  if (!target) return;
  // Above the slot, between it and the list's heading: under it the bubble would hide the next slot's words.
  guide(
      *this, *target, [this] { baptizeSlotTouched(0); }, kTextGuideSlot, 4);
}

void EquipTransformationUI::guidanceBaptizeStone() {
  guide(
      *this, node(kPanel, kStones, kStoneIcon), [this] { onBaptizeRangeBtnTouchUpInsideClicked(); }, kTextGuideStone,
      4);
}

// Needs the dialog to be open with its rows loaded, since it looks for the first cell. 1007 is the
// frame of a range cell, and the depth of 2000 lifts the tip above the dialog, which is at 20.
void EquipTransformationUI::guidanceBaptizeSelectStone() {
  TableViewCell* cell = mBaptizeRangeView ? mBaptizeRangeView->getCellByIndex(0) : nullptr;
  Node* target = cell ? cell->getChildByTag(1007) : nullptr;
  if (!target) return;
  guide(
      *this, *target, [this] { baptizeRangeTouched(0); }, kTextGuideChooseStone, 2, 2000);
}

void EquipTransformationUI::guidanceBaptizeConfirmStone() {
  // Above OK, in the list's empty room: under it the bubble would hang out of the dialog.
  guide(
      *this, node(kStoneDialog, kDialogPlace), [this] { onMenuItemBaptizeRangeSureClicked(); }, kTextGuideConfirmStone,
      4, 2001);
}

void EquipTransformationUI::guidanceForBaptizeClick() {
  ForceGuidanceTips& tip = guide(
      *this, node(kPanel, kStones, kBaptizeMenu, kBaptizeButton), [this] { onMenuItemBaptizeEquipClicked(nullptr); },
      kTextGuideTab, 4);
  // A baptism spends the stone: a player who would rather keep it now leaves by the close button, as without the
  // lesson, which is over.
  tip.leaveFree(*this);
  // The lesson ends as soon as the last tip is up, not when the button is pressed. From here on
  // touches choose their own row instead of the first.
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mBaptizeGuide = false;
}

// The stones

void EquipTransformationUI::initBaptizeRangeList() {
  // Turns the config around: it lists stones under each attribute, while the dialog needs one row
  // per stone with all its attributes. For a stone listed under atk and hp, the first pass adds a
  // row with the attack range and the second fills in hp on that same row.
  mBaptizeRanges.clear();
  for (const EquipBaptizeAttriDef& row : EquipBaptizeCfg::equipBaptizeAttriDefData) {
    for (const auto& [stone, choices] : row.stoneAttris) {
      bool found = false;
      BaptizeRange range = getBaptizeRangeByStoneId(stone, found);
      getBaptizeAttriInterval(row.attriName, rangesOf(choices), range);
      if (found) {
        updateBaptizeRangeList(range);
      } else {
        range.stoneId = stone;
        mBaptizeRanges.push_back(range);
      }
    }
  }
  // Must come after the loops, because updating a row moves it to the end of the list.
  std::ranges::sort(mBaptizeRanges, comparer);
}

// Sets the one text that belongs to the attribute and leaves the others, so calls for different
// attributes build up the same row. A hit range from 3 to 8 is written [30-80]; a name without a
// column changes nothing.
void EquipTransformationUI::getBaptizeAttriInterval(const std::string& name, const std::vector<std::string>& ranges,
                                                    BaptizeRange& range) {
  const auto [low, high] = spanOf(ranges);
  if (name == "atk") range.atkRange = Utils::makeStr("[%d-%d]", low, high);
  if (name == "hp") range.hpRange = Utils::makeStr("[%d-%d]", low, high);
  if (name == "def") range.defRange = Utils::makeStr("[%d-%d]", low, high);
  if (name == "hit") range.hitRange = Utils::makeStr("[%d-%d]", low * 10, high * 10);
  if (name == "dodge") range.dodgeRange = Utils::makeStr("[%d-%d]", low * 10, high * 10);
}

// Only ever sets found to true, so the caller must start it as false. The lookup by index below
// sets it both ways.
BaptizeRange EquipTransformationUI::getBaptizeRangeByStoneId(int stoneId, bool& found) const {
  const auto entry = std::ranges::find(mBaptizeRanges, stoneId, &BaptizeRange::stoneId);
  if (entry == mBaptizeRanges.end()) return {};
  found = true;
  return *entry;
}

BaptizeRange EquipTransformationUI::getBaptizeRangeByIndex(int i, bool& found) const {
  found = i >= 0 && i < std::ssize(mBaptizeRanges);
  return found ? mBaptizeRanges[i] : BaptizeRange{};
}

// Replaces the entry of the same stone by removing it and appending the new one, so positions
// change. An unknown stone is ignored rather than added.
void EquipTransformationUI::updateBaptizeRangeList(const BaptizeRange& range) {
  const auto entry = std::ranges::find(mBaptizeRanges, range.stoneId, &BaptizeRange::stoneId);
  if (entry == mBaptizeRanges.end()) return;
  mBaptizeRanges.erase(entry);
  mBaptizeRanges.push_back(range);
}

// The stone's place lies under the stone panel but the button hangs on the outer panel, so the
// point goes through world coordinates. The first setPosition merely holds the world point until
// the second converts it.
void EquipTransformationUI::initBaptizeRangeBtn() {
  CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
  button->setTouchPriority(-127);
  button->setScale(2);
  button->setAnchorPoint(anchor::kCenter);
  button->setPosition(node(kPanel, kStones).convertToWorld(node(kPanel, kStones, kStonePlace).getPosition()));
  button->setPosition(node(kPanel).convertToLocal(button->getPosition()));
  button->setTag(kStoneButton);
  button->addHandler(ControlEvent::TouchUpInside, [this] { onBaptizeRangeBtnTouchUpInsideClicked(); });
  node(kPanel).addChild(button, 5);
}

// The dialog opens before the tip, which needs its first row to exist.
void EquipTransformationUI::onBaptizeRangeBtnTouchUpInsideClicked() {
  BatizeRangeDialog();
  if (isBaptizeGuiding()) guidanceBaptizeSelectStone();
}

void EquipTransformationUI::initBatizeRangeDialog() {
  Node& dialog = node(kStoneDialog);
  dialog.setDepth(20);
  Node& place = node(kStoneDialog, kDialogPlace);
  Node& placeholder = node(kStoneDialog, kDialogPlace, kDialogPlaceholder);
  placeholder.setVisible(false);
  auto* menu = make<Menu>();
  menu->setTag(kDialogMenu);
  menu->setPosition(place.getPosition());
  menu->setTouchPriority(kModalPriority - 1);
  addCommonButton(*menu, placeholder, MenuHandler(this, &EquipTransformationUI::onMenuItemBaptizeRangeSureClicked),
                  kDialogPlaceholder);
  dialog.addChild(menu, 5);
  // Lifted above the menu, which was just added at depth 5.
  if (Node* above = find(kStoneDialog, kDialogAbove)) above->setDepth(20);
}

// The dialog is laid out at start and only moved in from the parking place. The mask comes along
// to keep touches off the tab behind it.
void EquipTransformationUI::BatizeRangeDialog() {
  node(kStoneDialog).setPosition(screenCenter());
  maskingButton4Baptize(screenCenter());
  if (!mBaptizeRangeView) return;
  // The view returns to the origin so that the table's position inside it counts from the screen's
  // corner. The table is placed after addDatas because the first call creates it, and setting the
  // position without a table does nothing. It is needed each time, since closing parks the table
  // too.
  mBaptizeRangeView->setPosition({});
  mBaptizeRangeView->addDatas();
  mBaptizeRangeView->setBaptizeRangeTableViewPos({World::getWidth() / 2 - 346, World::getHeight() / 2 - 167});
}

// Returns true only if the dialog was open and has now been put away, so a caller can tell whether
// anything was closed.
bool EquipTransformationUI::putBaptizeRangeDialogAway() {
  // The dialog has no close but its OK, which only puts it away with the stone chosen in it.
  Node* dialog = find(kStoneDialog);
  if (!dialog || isParked(*dialog)) return false;
  onMenuItemBaptizeRangeSureClicked();
  return true;
}

// Touching the stone already chosen changes nothing and does not clear the choice. During the
// lesson any touch takes the first stone.
void EquipTransformationUI::baptizeRangeTouched(int row) {
  bool found = false;
  const BaptizeRange range = getBaptizeRangeByIndex(isBaptizeGuiding() ? 0 : row, found);
  if (found && (mBaptizeStoneId == 0 || range.stoneId != mBaptizeStoneId)) {
    mBaptizeStoneId = range.stoneId;
    if (mBaptizeRangeView && mBaptizeRangeView->table()) mBaptizeRangeView->table()->reloadDataInPlace();
  }
  if (isBaptizeGuiding()) guidanceBaptizeConfirmStone();
}

// Closing is also what brings the choice to the tab: the icon and the stock are drawn here, not
// when the row is touched. The list view is parked separately from the dialog node.
void EquipTransformationUI::onMenuItemBaptizeRangeSureClicked() {
  node(kStoneDialog).setPosition(kParkingPlace);
  maskingButton4Baptize(kParkingPlace);
  if (mBaptizeRangeView) {
    mBaptizeRangeView->setPosition(kParkingPlace);
    mBaptizeRangeView->setBaptizeRangeTableViewPos(kParkingPlace);
  }
  showBaptizeStoneInfo();
  if (isBaptizeGuiding()) guidanceForBaptizeClick();
}

// Shows how many stones are owned against the cost of one baptism. Owning 2 at a cost of 3 reads
// 2/3 in red, while 3/3 is enough and turns green. With no stone chosen the icon gives way to the
// blinking hint.
void EquipTransformationUI::showBaptizeStoneInfo() {
  Label& stock = label(kPanel, kStones, kStock);
  Sprite& icon = sprite(kPanel, kStones, kStoneIcon);
  if (mBaptizeStoneId == 0) {
    showSelectBaptizeRangeTips(true);
    icon.setVisible(false);
    stock.setString(Utils::makeStr("%d/%d", 0, 0));
    stock.setColor(color::kRed);
    return;
  }
  showSelectBaptizeRangeTips(false);
  icon.setVisible(true);
  if (const ItemCfgDef* row = ItemCfg::getCfg(mBaptizeStoneId)) icon.setImage(row->ReadStr("icon") + ".png");
  const int have = World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(mBaptizeStoneId) : 0;
  const int cost = EquipBaptizeCfg::getBatizeCostByStoneId(mBaptizeStoneId);
  stock.setString(Utils::makeStr("%d/%d", have, cost));
  stock.setColor(have < cost ? color::kRed : color::kGreen);
}

// The old fade is stopped before a new one starts, so calling this twice does not run two fades on
// the same hint.
void EquipTransformationUI::showSelectBaptizeRangeTips(bool on) {
  Node& hint = node(kPanel, kStones, kStoneHint);
  hint.stopAllActions();
  hint.setVisible(on);
  if (on) hint.runAction(fadeForever());
}

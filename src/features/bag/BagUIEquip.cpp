// The worn pieces around the hero, their tips, and the notices of the whole set.

#include <climits>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/EquipResonanceCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "protocol/messages/Bag.h"
#include "tcp/Tcp.h"
#include "uilogic/PieceLevel.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/SetNotice.h"

using namespace engine;

namespace {

// Numbers from 30000 up are bases to which a slot or a bag index is added: slot 4 has its menu at
// 30004 and its marker at 40004. kSlotMarker and kQualityEffect share 40000 without a clash,
// because one is used in the slot layer and the other in the effect holder. A tag must be unique
// only among the children of one parent.
enum Tag {
  kEquipPage = 1700,
  kSlotLayer = 1710,
  kSelectionFrame = 11,
  kSlotMenu = 30000,
  kSlotMarker = 40000,
  kTip = 1900,
  kTipBackground = 1990,
  kTipLevel = 1902,  // in the tip of the one-piece mode
  kFashionTip = 1500,
  kFashionTipBackground = 1511,
  kWardrobeSummary = 1400,
  kBaptismBlock = 3000,
  kFirstBaptismRow = 3010,
  kLastBaptismRow = 3029,
  kEffectHolder = 1730,
  kQualityAnchor = 1731,
  kStrengthAnchor = 1732,
  kQualityEffect = 40000,
  kStrengthEffect = 50000,
  kQualityNotice = 4000,
  kStrengthNotice = 5000,
  kDropMarker = 90000,
};
// The children of one baptism row. showBaptizedesc shows the locked mark, the empty mark, or the
// name with its value, so a row is in one of three states.
enum Row { kRowName = 1001, kRowValue = 1002, kRowEmpty = 1003, kRowLocked = 1004 };
// The names of the holes are consecutive ids from kTextFirstHole up to the one before
// kTextEmptyHole, and holeName counts on that. New texts must not be put between them.
enum TextId {
  kTextPartNames = 11051,
  kTextBattleForce = 11052,
  kTextFirstHole = 11053,
  kTextEmptyHole = 11058,
  kTextClosedHole = 11059,
  kTextClosedHoleMultiple = 60044,
  kTextPutOn = 11061,
  kTextTakeOff = 11062,
  kTextSell = 11019,
  kTextStrengthen = 60043,
  kTextPromote = 11063,
  kTextPutOnRaise = 11064,
  kTextOtherJob = 60046,
  kTextLevelTooLow = 60047,
  kTextQualityNotice = 11065,
  kTextStrengthNotice = 11066,
};
constexpr int kFashionPart = 10;
// The job value of a piece that fits every hero; it is compared with the piece's job, not with the
// hero's.
constexpr int kAnyJob = 6;
constexpr Color kGrey{145, 145, 145};
constexpr Color kYellow{255, 255, 0};

MainRole& role() { return *World::mMainRole; }

// Shows or hides a button together with its caption. A hidden item is disabled too, but its
// enabled state is touched only when the visibility changes. Without a button the caption is left
// as it is, so a layout that lacks the button can pass null.
void setShown(Node* button, Node* caption, bool shown) {
  if (!button) return;
  if (button->isVisible() != shown) {
    button->setVisible(shown);
    if (auto* item = dynamic_cast<MenuItem*>(button)) item->setEnabled(shown);
  }
  if (caption) caption->setVisible(shown);
}

// Parts count from 1 and the names stand in one text split at "*", so part 1 is names[0]. A part
// outside the list gives an empty string.
std::string partName(int part) {
  const std::vector<std::string> names = StrSpilt(localText(kTextPartNames), "*");
  return part >= 1 && part <= std::ssize(names) ? names[part - 1] : std::string();
}

// Holes count from 1: hole 3 reads text 11053 + 3 - 1 = 11055.
std::string holeName(int hole) { return localText(kTextFirstHole + hole - 1); }

/// Whether the hero may wear the piece: of its job, or of every job, and at its level or above. If not, says why.
bool saysWhyNotWorn(const EquipInfo& piece) {
  const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
  if (static_cast<int>(piece.job) != kAnyJob && piece.job != role().getJob()) {
    uiMgr().showPromptTips(localText(kTextOtherJob));
    return true;
  }
  // A piece without an item row counts as level 0, so its level does not stop it. The job was
  // tested first, so a piece that fails both tests gives one prompt, about the job.
  if (role().getLvl() < (row ? row->ReadInt("lvl") : 0)) {
    uiMgr().showPromptTips(localText(kTextLevelTooLow));
    return true;
  }
  return false;
}

/// Puts on the piece at that place of the bag, or tells the player why it cannot go on.
void putOn(int bagIndex, const EquipInfo& piece) {
  // A negative index means no place in the bag is chosen, and it ends here without a prompt. The
  // request carries just the index, so piece has to be what lies at that place, or the test would
  // judge a different piece.
  if (bagIndex < 0 || saysWhyNotWorn(piece)) return;
  req_loadEquip request;
  request.bagIndex = bagIndex;
  Tcp::send(request);
}

}  // namespace

// Remembers where the layout puts the slots. Slot tags count from 1 and the array from 0. It must
// run before addEquipmentMeu and setEquipTipsPostion, which place menus and tips by these points.
void BagUI::initequippostion() {
  for (int slot = 1; slot <= kSlots; ++slot)
    mEquipPositions[slot - 1] = node(kEquipPage, kSlotLayer, slot).getPosition();
}

void BagUI::initequipmentTip() {
  const auto tipLabel = [this](int tag) { return &label(kEquipPage, kSlotLayer, kTip, tag); };
  // The braces fill the struct in the order of its members, so the tags must follow that order.
  // The hole labels are left empty here and set by the loop.
  mEquipmentTip = {tipLabel(1901), tipLabel(1903), tipLabel(1904), tipLabel(1905), {}, tipLabel(1950)};
  for (int hole = 0; hole < EquipInfo::kStoneHoles; ++hole) mEquipmentTip.holeLabels[hole] = tipLabel(1906 + hole);
  mEquipmentTip.levelLabel = tipLabel(kTipLevel);
  node(kEquipPage, kSlotLayer).setDepth(100);
}

// The layout of this mode is its own; a node that it lacks stays null and is skipped.
void BagUI::initeMultiplEquipmentTip() {
  // Looks for a Label unless told otherwise. As the type cannot be deduced from the tag, the
  // sprites and plain nodes below need the long form with operator().
  const auto at = [this]<typename T = Label>(int tag) { return find<T>(kEquipPage, kSlotLayer, kTip, tag); };
  mMultipleEquipTip = {at(1901), at(1904), at(1902), at(1903), at(1905), {}, {}, {}, at(3000), at(3001)};
  for (int hole = 0; hole < EquipInfo::kStoneHoles; ++hole) {
    mMultipleEquipTip.holeLabels[hole] = at(1906 + hole);
    mMultipleEquipTip.gemIcons[hole] = at.template operator()<Sprite>(1911 + hole);
    mMultipleEquipTip.lockIcons[hole] = at.template operator()<Node>(1916 + hole);
  }
  node(kEquipPage, kSlotLayer).setDepth(100);
}

// Needs the positions from initequippostion, because a new menu is placed by them.
void BagUI::firstLoadEquip() {
  for (int slot = 1; slot <= kSlots; ++slot) addEquipmentMeu(slot, 0);
}

// Makes the button of a worn piece, or gives an existing one the new icon. An empty slot changes
// nothing here: taking an icon away is the work of takeOffEquipment.
void BagUI::addEquipmentMeu(int slot, int) {
  if (slot < 1 || slot > 9) return;
  // Slots count from 1 and the worn pieces from 0, so slot 3 reads piece 2.
  const EquipInfo info = role().mPlayerEquip->GetEquipInfo(slot - 1);
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  if (info.itemId <= 0 || !row) return;
  const std::string icon = row->ReadStr("icon") + ".png";
  Node& layer = node(kEquipPage, kSlotLayer);
  // The menu is kept when the piece changes, so its position, handler and tag stay and a second
  // menu does not end up on top of it.
  if (auto* menu = layer.getChildByTag<Menu>(kSlotMenu + slot)) {
    if (auto* item = menu->getChildByTag<MenuItem>(kSlotMenu + slot)) {
      item->setNormalImage(icon);
      item->setSelectedImage(icon);
    }
    return;
  }
  auto* item = make<MenuItem>(icon, icon, icon, MenuHandler(this, &BagUI::onMenuItemEquipClicked));
  // The item has the same tag as its menu. onMenuItemEquipClicked gets the item as sender and
  // subtracts kSlotMenu to learn the slot.
  item->setTag(kSlotMenu + slot);
  auto* menu = make<Menu>(item);
  menu->setPosition(mEquipPositions[slot - 1]);
  menu->setTouchPriority(0);
  layer.addChild(menu, 0, kSlotMenu + slot);
}

// Removes the menu itself and not just its icon, so addEquipmentMeu builds a new one when the slot
// is filled again. The slot's marker goes with it.
void BagUI::takeOffEquipment(int slot) {
  if (slot < 1 || slot > kSlots) return;
  Node& layer = node(kEquipPage, kSlotLayer);
  layer.removeChildByTag(kSlotMenu + slot);
  layer.removeChildByTag(kSlotMarker + slot);
}

void BagUI::onMenuItemEquipClicked(Node* sender) {
  // The tip's buttons serve both worn pieces and pieces in the bag. This flag tells their handlers
  // that the piece is worn, so that they use mSelectedEquipSlot and not the grid's selection.
  mIsWornEquipTip = true;
  setEquipDescTipsHide();
  hideDesc();
  mSelectedEquipSlot = sender->getTag() - kSlotMenu;
  const EquipInfo info = role().mPlayerEquip->GetEquipInfo(mSelectedEquipSlot - 1);
  grid().onTipsHide();
  if (info.part == kFashionPart) {
    setFashionShowImage(info, false);
    return setEquipTipsPostion(mSelectedEquipSlot, true);
  }
  setEquipmentDesc(info, true);
  if (BagTools::isOneEquipMode()) {
    setTipsShowImage(true);
  } else {
    setMultipleTipsShowImage(true);
  }
  // Must come last, since setEquipmentDesc parks the tips before it writes their texts. Placing
  // the tip earlier would be undone.
  setEquipTipsPostion(mSelectedEquipSlot, false);
}

// Writes the texts of the tip for the current mode. It parks the tips first and does not place one
// again, so the caller has to position the tip afterwards. In the one-piece mode the baptism block
// is filled for a worn piece and hidden for one in the bag.
void BagUI::setEquipmentDesc(const EquipInfo& info, bool isWorn) {
  setEquipDescTipsHide();
  hideDesc();
  if (BagTools::isOneEquipMode()) {
    showEquipmentDesc(info, mEquipmentTip);
    Node* block = find(kEquipPage, kSlotLayer, kTip, kBaptismBlock);
    if (isWorn) {
      showBaptizedesc(BagTools::initBaptizeData(info), block);
    } else if (block) {
      block->setVisible(false);
    }
  } else {
    // The hero's job and level decide the colours of the job and level labels, and the last
    // argument asks for the fusion lines.
    showMultipleEquipmentDesc(info, mMultipleEquipTip, static_cast<int>(role().getJob()), role().getLvl(), true);
  }
}

void BagUI::setEquipTipsPostion(int slot, bool fashion) {
  Node& tip = fashion ? node(kEquipPage, kSlotLayer, kFashionTip) : *mEquipTipNode;
  // Measured on the background child, whose size is the visible area of the tip.
  const Size size = fashion ? node(kEquipPage, kSlotLayer, kFashionTip, kFashionTipBackground).getContentSize()
                            : node(kEquipPage, kSlotLayer, kTip, kTipBackground).getContentSize();
  const Size slotSize = node(kEquipPage, kSlotLayer, 1).getContentSize();
  // The clamp keeps the index inside the array even if the slot is out of range.
  const Point place = mEquipPositions[std::clamp(slot, 1, kSlots) - 1];
  node(kEquipPage, kSlotLayer, kSelectionFrame).setPosition(place);
  // Right of slots 1 to 5, left of 6 to 10. The tip's origin is its centre: its top edge is level with the slot's for
  // the upper two of each side, and its bottom edge for the rest.
  const float x =
      slot <= 5 ? place.x + size.width / 2 + slotSize.width / 2 : place.x - (size.width / 2 + slotSize.width / 2);
  // Take a slot of 80 by 80 at (100, 400) and a tip of 200 by 300. To its right, x is 100 + 100 +
  // 40 = 240, so the two touch at 140. For an upper slot y is 400 - (150 - 40) = 290, and both top
  // edges are at 440.
  const bool level = slot <= 2 || slot == 6 || slot == 7;
  const float y =
      level ? place.y - (size.height / 2 - slotSize.height / 2) : place.y + size.height / 2 + slotSize.height / 2;
  tip.setDepth(1);
  tip.setPosition(x, y);
}

// A tip is hidden by parking it, not by its visible flag, so the position is what has to be asked.
// The selection frame is parked with the tips but does not count as one.
bool BagUI::isShowingEquipmentTip() {
  for (const int tag : {kTip, kFashionTip, kWardrobeSummary}) {
    if (!isParked(node(kEquipPage, kSlotLayer, tag))) return true;
  }
  return false;
}

void BagUI::setEquipDescTipsHide() {
  for (const int tag : {kTip, kFashionTip, kWardrobeSummary, kSelectionFrame}) park(node(kEquipPage, kSlotLayer, tag));
}

void BagUI::setEquipmentHide(bool hide) {
  // With no panel it does nothing, and it calls setVisible only when the state really changes.
  if (mEquipPanel && mEquipPanel->isVisible() == hide) mEquipPanel->setVisible(!hide);
}

// Fills the tip of the one-piece mode. A null nameLabel means that the struct was not filled by
// initequipmentTip, and the function leaves. Past that test the other labels are used unchecked,
// except levelLabel, so whoever fills the struct must set them.
void showEquipmentDesc(const EquipInfo& info, const equipmentTip& tip) {
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  if (info.itemId <= 0 || !row || !tip.nameLabel) return;
  tip.nameLabel->setColor(UIMgr::getColorfromInI(info.qua));
  tip.nameLabel->setString(info.star >= 1 ? Utils::makeStr("%s + %d", info.name, info.star) : info.name);
  tip.partLabel->setString(partName(info.part));
  tip.jobLabel->setString(UIMgr::getCharacterTypes(static_cast<int>(info.job)));
  const equipFighting figures = BagTools::setEquipFightingShow(info, 0);
  tip.propertyLabel->setString(Utils::makeStr("%s: %s", figures.propertyName, figures.totalValue));
  tip.fightingLabel->setString(localText(kTextBattleForce, figures.fighting));
  if (tip.levelLabel) {
    // Without a hero the level passed is INT_MAX, so no required level can be above it.
    const PieceLevel level = pieceLevelOf(info.itemId, World::mMainRole ? World::mMainRole->getLvl() : INT_MAX);
    tip.levelLabel->setString(level.text);
    tip.levelLabel->setColor(level.color);
    // The class's name ends at the tip's side and the level stands a space before it, however many figures it has
    // and however long the name is.
    constexpr float kSpace = 8;
    tip.levelLabel->setAnchorPoint(anchor::kRight);
    // The box is measured after the job's text was set, because its width depends on the text.
    // With the left edge of the box at 120 the level ends at 112 and grows to the left from there.
    tip.levelLabel->setPositionX(tip.jobLabel->getBoundingBox().minX() - kSpace);
  }
  const int holes = row->ReadInt("holenum");
  for (int hole = 1; hole <= EquipInfo::kStoneHoles; ++hole) {
    Label& text = *tip.holeLabels[hole - 1];
    const ItemCfgDef* gem = ItemCfg::getCfg(info.stones[hole - 1]);
    // Closed holes are tested first, so a stone recorded in one is not shown. With a holenum of 2,
    // holes 1 and 2 are open and the rest closed. An open hole whose stone has no item row reads
    // as empty.
    if (hole > holes) {
      text.setColor(kGrey);
      text.setString(localText(kTextClosedHole, holeName(hole)));
    } else if (info.stones[hole - 1] > 0 && gem) {
      std::string name;
      std::string value;
      BagTools::getStoneProperty(*gem, name, value);
      text.setColor(kYellow);
      text.setString(Utils::makeStr("%s+%s", name, value));
    } else {
      text.setColor(kGrey);
      text.setString(localText(kTextEmptyHole));
    }
  }
}

// Fills the tip of the other mode, in which labels and icons may be null. With showFusion false,
// the job is not marked red and the fusion lines are left untouched.
void showMultipleEquipmentDesc(const EquipInfo& info, multipleEquipTip& tip, int job, int level, bool showFusion) {
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  if (info.itemId <= 0 || !row) return;
  // Skips a null label and sets the colour on every write, so a label reused for another piece
  // does not keep the colour of the one before.
  const auto write = [](Label* label, const std::string& text, Color color = color::kWhite) {
    if (!label) return;
    label->setString(text);
    label->setColor(color);
  };
  write(tip.nameLabel, info.star >= 1 ? Utils::makeStr("%s + %d", info.name, info.star) : info.name,
        UIMgr::getColorfromInI(info.qua));
  write(tip.partLabel, partName(info.part));
  // The job turns red only if the piece is for another job and showFusion is on.
  const bool fits = static_cast<int>(info.job) == kAnyJob || static_cast<int>(info.job) == job || !showFusion;
  write(tip.jobLabel, UIMgr::getCharacterTypes(static_cast<int>(info.job)), fits ? color::kWhite : color::kRed);
  if (tip.levelLabel && MultiLanguageAdapter::Instance().getLanguageType() == 0) {
    tip.levelLabel->setPositionX(static_cast<int>(info.job) == kAnyJob ? -26 : -43);
  }
  const PieceLevel asked = pieceLevelOf(info.itemId, level);
  write(tip.levelLabel, asked.text, asked.color);
  const equipFighting figures = BagTools::setEquipFightingShow(info, 0);
  // A piece with stars shows the base and the bonus apart, such as 100 + 20; one without shows the
  // base alone.
  write(tip.propertyLabel,
        info.star != 0 ? Utils::makeStr("%s：%s + %s", figures.propertyName, figures.baseValue, figures.bonusValue)
                       : Utils::makeStr("%s：%s", figures.propertyName, figures.baseValue));
  const int holes = row->ReadInt("holenum");
  for (int hole = 1; hole <= EquipInfo::kStoneHoles; ++hole) {
    const int index = hole - 1;
    const ItemCfgDef* gem = ItemCfg::getCfg(info.stones[index]);
    const bool hasGem = hole <= holes && info.stones[index] > 0 && gem;
    // The icons are set for each hole, also when they are to be hidden, because the same tip is
    // used for one piece after another.
    if (tip.gemIcons[index]) tip.gemIcons[index]->setVisible(hasGem);
    if (tip.lockIcons[index]) tip.lockIcons[index]->setVisible(hole > holes);
    if (hasGem) {
      std::string name;
      std::string value;
      BagTools::getStoneProperty(*gem, name, value);
      write(tip.holeLabels[index], Utils::makeStr("Lv%d %s：%s", gem->ReadInt("stonelvl"), name, value), kYellow);
      if (tip.gemIcons[index]) tip.gemIcons[index]->setImage(gem->ReadStr("icon") + ".png");
    } else if (hole <= holes) {
      write(tip.holeLabels[index], localText(kTextEmptyHole), kGrey);
    } else {
      write(tip.holeLabels[index], localText(kTextClosedHoleMultiple, holeName(hole)), kGrey);
    }
  }
  if (!showFusion) return;
  const float effect = EquipFusionCfg::getFusionEffect(info.fusionLvl, row->ReadInt("lvl"), info.qua, info.part);
  write(tip.fusionLevelLabel, Utils::makeStr("%d", info.fusionLvl));
  // The effect is a fraction, and the cast cuts off what is left after the percent: 0.256 reads
  // 25%.
  write(tip.fusionEffectLabel, Utils::makeStr("%d%%", static_cast<int>(effect * 100)));
  if (tip.fusionLevelLabel) outline(*tip.fusionLevelLabel);
}

// Hides the parts of every row first, then opens those that the slot's state needs. Without that
// pass a row could show its former state beside the new one, and rows beyond the piece's slots
// would keep old texts.
void showBaptizedesc(const std::vector<BaptizeSlot>& slots, Node* block) {
  if (!block) return;
  block->setVisible(true);
  for (int tag = kFirstBaptismRow; tag <= kLastBaptismRow; ++tag) {
    if (Node* row = block->getChildByTag(tag)) {
      for (const int part : {kRowName, kRowValue, kRowEmpty, kRowLocked}) under(row).node(part).setVisible(false);
    }
  }
  // Slot 0 goes to row 3010 and slot 4 to row 3014. The second test stops at row 3029, so slots
  // past the twentieth are not shown.
  for (int index = 0; index < std::ssize(slots) && kFirstBaptismRow + index <= kLastBaptismRow; ++index) {
    Node* row = block->getChildByTag(kFirstBaptismRow + index);
    if (!row) continue;
    const BaptizeSlot& slot = slots[index];
    if (!slot.isOpen) {
      under(row).node(kRowLocked).setVisible(true);
    } else if (slot.attriName.empty()) {
      under(row).node(kRowEmpty).setVisible(true);
    } else {
      Label& name = under(row).label(kRowName);
      name.setVisible(true);
      if (const EquipBaptizeAttriDef* attribute = EquipBaptizeCfg::getEquipBaptizeAttriDefbyattriName(slot.attriName)) {
        name.setString(Utils::makeStr("%s:", attribute->attriCnName));
      }
      Label& value = under(row).label(kRowValue);
      value.setVisible(true);
      value.setString(Utils::makeStr("%d", BagTools::attriConversion(slot.attriName, slot.attriValue)));
    }
  }
}

// Sets the buttons of the one-piece mode. A worn piece can have strengthening, promotion and
// baptism, as far as those functions are open, and the button at 2004. A piece in the bag is left
// with the middle one.
void BagUI::setTipsShowImage(bool isWorn) {
  const auto button = [this](int menu, int item) { return find(kEquipPage, kSlotLayer, kTip, menu, item); };
  const auto caption = [this](int tag) { return find<Label>(kEquipPage, kSlotLayer, kTip, tag); };
  setShown(button(2000, 2001), caption(2006), isWorn && BagTools::StrengthenIsOpen());
  // For a piece in the bag this button puts it on, so it does not depend on the combine function.
  // onMenuItemRaiseClicked makes the same distinction.
  setShown(button(2002, 2003), caption(2007), !isWorn || BagTools::CombineFunctionOpen());
  if (Label* label = caption(2007)) label->setString(localText(isWorn ? kTextPromote : kTextPutOnRaise));
  setShown(button(2004, 2005), caption(2008), isWorn);
  setShown(find(kEquipPage, kSlotLayer, kTip, kBaptismBlock, 3001, 1000),
           find(kEquipPage, kSlotLayer, kTip, kBaptismBlock, 3002), isWorn && BagTools::baptizeFunctionOpen());
}

// Here two buttons change their meaning. The one at 2000 strengthens a worn piece and puts on one
// from the bag; the one at 2004 takes off or sells. The captions must agree with
// onMenuItemStartClicked and onMenuItemTakeOffClicked, which choose the action.
void BagUI::setMultipleTipsShowImage(bool isWorn) {
  const bool strengthens = !isWorn || BagTools::StrengthenIsOpen();
  setShown(find(kEquipPage, kSlotLayer, kTip, 2000, 2001), find(kEquipPage, kSlotLayer, kTip, 2006), strengthens);
  Node* takeOff = find(kEquipPage, kSlotLayer, kTip, 2004, 2005);
  Label* takeOffCaption = find<Label>(kEquipPage, kSlotLayer, kTip, 2008);
  if (takeOff && takeOffCaption) {
    // When the first button is hidden, the second and its caption both move 53 to the left, the
    // caption from 53 to 0, so that they stay together.
    takeOff->setPosition(strengthens ? Point() : Point(-53, 0));
    takeOffCaption->setPosition(strengthens ? Point(53, -138) : Point(0, -138));
    takeOffCaption->setString(localText(isWorn ? kTextTakeOff : kTextSell));
  }
  if (Label* label = find<Label>(kEquipPage, kSlotLayer, kTip, 2006)) {
    label->setString(localText(isWorn ? kTextStrengthen : kTextPutOn));
  }
}

// Returns an empty EquipInfo if no place is selected or the index is outside the bag. Callers that
// go on to putOn are covered by its own test for a negative index.
EquipInfo BagUI::selectedBagPiece() const {
  EquipInfo info;
  const int index = grid().mSelectedIndex;
  if (index >= 0 && index < World::mMainRole->mBackBag->getCapacity()) {
    GetEquipInfo(World::mMainRole->mBackBag->getItem(index), info);
  }
  return info;
}

void BagUI::onMenuItemTakeOffClicked() {
  const int bagIndex = grid().mSelectedIndex;
  if (mIsWornEquipTip) {
    req_unloadEquip request;
    // The slot counts from 1 and the request from 0, so slot 4 is sent as 3.
    request.equipIndex = mSelectedEquipSlot - 1;
    Tcp::send(request);
  } else if (bagIndex >= 0 && (BagTools::isOneEquipMode() || selectedBagPiece().part == kFashionPart)) {
    // The piece's tip goes first, so that a refusal stands where the bag shows again, not beside the tip.
    const EquipInfo piece = selectedBagPiece();
    grid().onTipsHide();
    setEquipDescTipsHide();
    putOn(bagIndex, piece);
  } else if (bagIndex >= 0) {
    // Reached in the mode with several pieces, for a bag piece that is not fashion; there the
    // button's caption says sell.
    sellEquipItem();
  }
  setEquipDescTipsHide();
  hideDesc();
}

void BagUI::onMenuItemStartClicked() {
  // In the one-piece mode, or for a worn piece, the button strengthens. What remains is a bag
  // piece in the other mode, which is put on.
  if (BagTools::isOneEquipMode() || mIsWornEquipTip) return openEquipStrengthUI();
  // The index and the piece are read before the tips are hidden, so putOn does not depend on what
  // onTipsHide does to the selection.
  const int bagIndex = grid().mSelectedIndex;
  const EquipInfo piece = selectedBagPiece();
  grid().onTipsHide();
  setEquipDescTipsHide();
  putOn(bagIndex, piece);
}

// Puts on the selected piece of the bag, or opens the equipment screen for a worn one. With
// neither, it just closes the tips.
void BagUI::onMenuItemRaiseClicked() {
  if (!mIsWornEquipTip && grid().mSelectedIndex >= 0) {
    const int bagIndex = grid().mSelectedIndex;
    const EquipInfo piece = selectedBagPiece();
    grid().onTipsHide();
    setEquipDescTipsHide();
    putOn(bagIndex, piece);
  } else {
    if (mIsWornEquipTip) openEquipmentScreen(2);
    setEquipDescTipsHide();
  }
  hideDesc();
}

void BagUI::onMenuItemBaptizeClicked() { openEquipmentScreen(6); }

void BagUI::openEquipStrengthUI() {
  setEquipDescTipsHide();
  hideDesc();
  openEquipmentScreen(1);
}

// Passes on the slot counted from 1, as onMenuItemEquipClicked stored it. Opening the screen from
// a worn piece's tip relies on that click having come first.
void BagUI::openEquipmentScreen(int tab) { grid().openEquipmentScreen(tab, mSelectedEquipSlot); }

// Marks the newly dropped pieces in the bag, in the mode with several pieces. The search goes
// through at most the first 120 places and keeps the last match: an item at places 3 and 17 gets
// its arrow at 17.
void BagUI::isShowNewDropEquipTips() {
  if (BagTools::isOneEquipMode()) return;
  for (const int itemId : MainUI::mNewDropEquipIds) {
    int last = -1;
    const BackBag& bag = *role().mBackBag;
    for (int index = 0; index < std::min(bag.getCapacity(), 120); ++index) {
      if (bag.getItem(index).itemId == itemId) last = index;
    }
    if (last >= 0) showNewDropEquipTips(last);
  }
}

void BagUI::showNewDropEquipTips(int bagIndex) {
  namespace act = engine::act;
  const Point world = getWorldPointByItem(bagIndex);
  BagItemsUI& items = grid();
  const Point place = items.convertToLocal(world);
  // The same id may stand in the list twice and lead to the same place, so the old arrow goes
  // first and a place has one at most.
  items.removeChildByTag(kDropMarker + bagIndex);
  Sprite& arrow = addSprite(items, "SkillTrain_studyable.png", place + Point(25, -20));
  arrow.setTag(kDropMarker + bagIndex);
  arrow.setDepth(3);
  // The arrow moves between the offsets -20 and 0 in y, 0.3 seconds a leg. It starts at the first
  // target, so the first leg of the first round is a pause.
  arrow.runAction(act::forever(
      act::sequence({act::moveTo(0.3f, place + Point(25, -20)), act::moveTo(0.3f, place + Point(25, 0))})));
}

// The arrow belongs to a place and not to a piece, so the index has to be the one with which it
// was shown.
void BagUI::delNewDropEquipTips(int bagIndex) { grid().removeChildByTag(kDropMarker + bagIndex); }

void BagUI::showStrengthEffect() {
  Node& holder = node(kEquipPage, kEffectHolder);
  // The old effect goes before the level is tested, so it also disappears when the new level is
  // too low for one.
  holder.removeChildByTag(kStrengthEffect);
  // One step is ten levels, and the effect starts at step 2: level 19 gives step 1 and nothing,
  // level 20 gives step 2. With 5 entries in the map the last step with an effect is 6.
  const int step = role().mPlayerEquip->getResonanceLevel() / 10;
  if (step <= 1 || step > EquipResonanceCfg::getDeepenMapSize() + 1) return;
  if (Node* effect = addLoopingEffect(holder, SeparateResIDs::sQualityBleat,
                                      node(kEquipPage, kEffectHolder, kStrengthAnchor).getPosition())) {
    // The tag is what the next call uses to remove this effect.
    effect->setTag(kStrengthEffect);
  }
}

void BagUI::showQualityEffect() {
  Node& holder = node(kEquipPage, kEffectHolder);
  holder.removeChildByTag(kQualityEffect);
  const int quality = role().mPlayerEquip->getResonanceQuality();
  // Qualities count from 1 up to the size of the map, one entry each, with no division as for the
  // strength levels.
  if (quality <= 0 || quality > EquipResonanceCfg::getQualityMapSize()) return;
  if (Node* effect = addLoopingEffect(holder, SeparateResIDs::sQualityBleat,
                                      node(kEquipPage, kEffectHolder, kQualityAnchor).getPosition())) {
    effect->setTag(kQualityEffect);
  }
}

void BagUI::showStrengthVolley() { showVolley(true); }
void BagUI::showQualityVolley() { showVolley(false); }

// Builds the notice that lists the steps of the set and which of them are reached. The panel's tag
// is the holder's plus 1, such as 5001 in 5000, and the old panel is removed first, so opening it
// twice leaves one.
void BagUI::showVolley(bool strengthening) {
  hideDesc();
  const int holderTag = strengthening ? kStrengthNotice : kQualityNotice;
  const int panelTag = holderTag + 1;
  Node& holder = node(holderTag);
  holder.removeChildByTag(panelTag);
  const PlayerEquip& worn = *role().mPlayerEquip;
  std::vector<SetNoticeStep> steps;
  // The loop has no bound of its own: it ends when the ranges or qualities run out, or at the
  // first step without a row.
  for (int index = 0;; ++index) {
    const EquipResonanceDef* row = nullptr;
    bool reached = false;
    if (strengthening) {
      if (index >= std::ssize(EquipResonanceCfg::mDeepenRanges)) break;
      // With ranges of 20, 40 and 60 and a resonance level of 45, the first two steps count as
      // reached and the third does not.
      const int threshold = EquipResonanceCfg::mDeepenRanges[index];
      row = EquipResonanceCfg::getDeepenDef(threshold);
      reached = worn.getResonanceLevel() >= threshold;
    } else {
      if (index + 1 > EquipResonanceCfg::getQualityMapSize()) break;
      // Index 0 is quality 1, so both the row and the test use index + 1, as does the colour
      // below.
      row = EquipResonanceCfg::getQualityDef(index + 1);
      reached = worn.getResonanceQuality() >= index + 1;
    }
    if (!row) break;
    // The description holds two texts split at "&". A missing part becomes an empty string, so a
    // short row cannot cause a read past the end.
    const std::vector<std::string> parts = StrSpilt(row->desc, "&");
    steps.push_back({parts.empty() ? std::string() : parts[0], parts.size() > 1 ? parts[1] : std::string(),
                     strengthening ? color::kGreen : UIMgr::getColorfromInI(index + 1), reached});
  }
  addSetNotice(holder, panelTag, 592, localText(strengthening ? kTextStrengthNotice : kTextQualityNotice), steps,
               strengthening ? MenuHandler(this, &BagUI::onMenuItemCloseStrengthVolleyClicked)
                             : MenuHandler(this, &BagUI::onMenuItemCloseQualityVolleyClicked));
}

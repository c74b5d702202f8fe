/*
 * Draws the soul-star screen: a grid of all stars, the equip slots, and a panel on the selected
 * star with its materials and buttons. A press is checked against the bag and sent through
 * SoulStarMgr; the screen itself changes when the manager's event comes back. The events are heard
 * between onEnter and onExit, and SoulStarsArrived builds the cells that the later updates look
 * up. Cells are found by tag, the skill id times 10, while the button inside a cell carries the
 * plain id, so grid, slots and selection marks can be matched for one star.
 */
#include "features/soulstar/SoulStarUI.h"

#include "common/Clock.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/SoulStarSkillDataCfg.h"
#include "config/role/SoulStarSkillDataMgr.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/FrameCache.h"
#include "features/soulstar/SoulStarEvents.h"
#include "features/soulstar/SoulStarMgr.h"
#include "hooks/RedDots.h"
#include "uilogic/MaterialCount.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// Tags are used as paths from parent to child, so a value may repeat at different places, as kGrid
// and kPanels do, or kEffects and its child kGridEffect.
enum Tag {
  kGrid = 1000,
  kSlotsRoot = 2000,
  kSlotsFrame = 2001,
  kSlots = 100,
  kPanelRoot = 2002,
  kPanels = 1000,
  kNewPanel = 1001,
  kRaisePanel = 1002,
  kTopPanel = 1003,
  kMaterialTip = 3000,
  kEffects = 10000,
  kGridEffect = 10000,
  kSlotEffect = 20000,
  kCover = 999,
  kRedDot = 888,
};
// Within the panels.
enum PanelTag {
  kLevel = 10,
  kStageGroup = 20,
  kStage = 1,
  kFullEffect = 30,
  kCurrentEffect = 40,
  // Shares 40 with kCurrentEffect without a clash: this one is used in the panel of a star not yet
  // activated, the other in the two panels for activated stars. kNewName and kLevelMaterial share
  // 60 in the same way.
  kActivation = 40,
  kStageMaterial = 50,
  kLevelMaterial = 60,
  kMaterialFrame = 1,
  kMaterialIcon = 2,
  kMaterialCount = 3,
  kTopNote = 4,
  kMaterialButtons = 51,
  kNewName = 60,
  kActions = 70,
  kName = 80,
  kItems = 100,
  kEquipCaption = 200,
  kUnequipCaption = 300,
};
// Tags of the material buttons, from which onMatClicked tells whose material to describe.
enum MaterialButton { kActivationButton = 1, kStageButton = 2, kLevelButton = 3 };
enum TextId { kTextAllTaken = 60039, kTextSlotFree = 68524, kTextSlotOpensAt = 68525 };

// How many slots the screen draws. The manager's count comes from the table and may differ, so the
// loops below check both.
constexpr int kShownSlots = 3;
constexpr int kColumns = 4;
constexpr float kColumnStep = 125;
constexpr float kRowStep = 138;
constexpr Point kFirstCell{-370, -10};
constexpr Point kSlotCentre{40, 40};
// Marks and the material tip are put out of sight by moving them here instead of hiding them.
constexpr Point kAway{5000, 5000};
constexpr Point kTipOffset{-100, 130};
constexpr std::int64_t kPressInterval = 1000;
constexpr Color kShort{255, 0, 0};
constexpr Color kEnough{0, 255, 0};

SoulStarMgr& stars() { return *SoulStarMgr::mCurrent; }

// Has no test for an item that the table lacks, unlike the manager's helper; the callers here look
// the item up first.
int bagCountOf(int itemId) { return World::mMainRole->mBackBag->GetItemNum(itemId); }

std::string iconFile(const std::string& icon) { return icon + ".png"; }

/// The last of the list whose item exists; none when there is no such entry.
const DataItemDef* decidingMaterial(const std::vector<DataItemDef>& list) {
  // Matches what the panel shows, where each existing material overwrites the one before and the
  // last stays. The result points into the list, so the list must outlive it.
  const DataItemDef* deciding = nullptr;
  for (const DataItemDef& item : list) {
    if (ItemCfg::getCfg(item.id)) deciding = &item;
  }
  return deciding;
}

std::string effectText(int skillId, int stage, int level) {
  const SoulStarSkillDataDef* row = SoulStarSkillDataMgr::getSoulStarSkillDataDef(skillId, stage, level);
  return row ? row->skillDesc : "";
}

}  // namespace

ZORQ_SCREEN(SoulStarUI, .layout = "SoulStarUI.layout", .depth = 304, .mode = ScreenMode::Full);

SoulStarUI::SoulStarUI() {
  FrameCache::get().addSheet("MountsCrySoulUI.plist");
  on("onMenuItemCloseClicked", &SoulStarUI::onMenuItemCloseClicked);
  on("onSoulStarActivateClicked", &SoulStarUI::onSoulStarActivateClicked);
  on("onSoulStarUpgradeClicked", &SoulStarUI::onSoulStarUpgradeClicked);
  on("onSoulStarEvolveClicked", &SoulStarUI::onSoulStarEvolveClicked);
  on("onSoulStarEquipClicked", &SoulStarUI::onSoulStarEquipClicked);
  on("onMatClicked", &SoulStarUI::onMatClicked);
  on("onMatDescCloseClicked", &SoulStarUI::onMatDescCloseClicked);
  takeAllTouches(4);
  closesPopUps({"onMatDescCloseClicked"});
}

// The manager asks this before it shows a success tip.
bool isSoulStarUIOpen() { return uiMgr().find<SoulStarUI>() != nullptr; }

void SoulStarUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  // The grid and the slots are rebuilt before the selection, which looks for their cells by tag to
  // place the marks.
  mHeard.on<SoulStarsArrived>([this](const SoulStarsArrived&) {
    showAllSoulStar();
    showOpenEquitSoulStarCount();
    showAllEquipSoulStar();
    defaultSelectFirst();
  });
  mHeard.on<SoulStarActivated>([this](const SoulStarActivated& lit) {
    refreshNodeAfterActivate(lit.skillId);
    // All dots are redrawn, since the material just spent may have been what another star was
    // waiting for.
    refreshAllRedPoint();
  });
  mHeard.on<SoulStarRaised>([this](const SoulStarRaised& raised) {
    showSoulStarDesc(raised.skillId);
    refreshAllRedPoint();
  });
  // Just empties the old slot; SoulStarEquipped follows and fills the new one.
  mHeard.on<SoulStarMoved>(
      [this](const SoulStarMoved& moved) { refreshNodeAfterEquipSoulStar(moved.slot, moved.skillId, false); });
  mHeard.on<SoulStarEquipped>([this](const SoulStarEquipped& equipped) {
    showSoulStarDesc(equipped.skillId);
    refreshNodeAfterEquipSoulStar(equipped.slot, equipped.skillId, true);
  });
  mHeard.on<SoulStarUnequipped>([this](const SoulStarUnequipped& unequipped) {
    // The event carries no star, so the panel is redrawn for the selected one, whose equip caption
    // may have changed.
    showSoulStarDesc(selectedStar());
    refreshNodeAfterEquipSoulStar(unequipped.slot, selectedStar(), false);
    showSelectEffect({5000, 5000}, true);
  });
}

// The handlers capture this, so they are dropped before the layer leaves. The HUD's dot is
// refreshed because stars may have been raised here, and the empty point undoes the move made in
// onEnter.
void SoulStarUI::onExit() {
  mHeard.clear();
  RedDots::refresh("soulStar");
  uiMgr().moveTownHud({});
  UILayer::onExit();
}

void SoulStarUI::onMenuItemCloseClicked() { uiMgr().removeLayer(this, true); }

void SoulStarUI::showAllSoulStar() {
  Node& grid = node(kGrid);
  grid.removeAllChildren();
  int index = 0;
  for (const SoulStarSkillDataCfgDef* row : SoulStarSkillDataCfg::getAllSoulStarSkillDataCfgDef()) {
    // Fills rows from left to right. Index 5 is column 1 of row 1: x = 125 - 370 = -245 and y =
    // -138 - 10 = -148. The division by kColumns must stay in integers, or the rows would slope.
    const Point place(static_cast<float>(index % kColumns) * kColumnStep + kFirstCell.x,
                      -static_cast<float>(index / kColumns) * kRowStep + kFirstCell.y);
    // refreshAllRedPoint divides this tag by 10 to get the id back, so both have to change
    // together.
    Node& cell = addNode(grid, place, row->skillID * 10);
    showOneSoulStar(cell, row->skillID, iconFile(row->icon), row->skillName,
                    !stars().findActivatedSoulStarByID(row->skillID), false);
    showRedPoint(cell, stars().isCanUplvlOrUpstage(row->skillID));
    ++index;
  }
}

// Serves the grid and the slots. In a slot the star sits at kSlotCentre and has neither a name nor
// a cover, so dimmed has no effect there.
void SoulStarUI::showOneSoulStar(Node& cell, int skillId, const std::string& icon, const std::string& name, bool dimmed,
                                 bool inSlot) {
  cell.removeAllChildren();
  const Point centre = inSlot ? kSlotCentre : Point();
  addSprite(cell, "SkillTrain_IconFrame.png", centre);
  CItemButton* button = CItemButton::createBySprite(icon, std::string(), kUiFont, 20);
  button->setPosition(centre);
  button->addHandler(ControlEvent::TouchDown, {this, &SoulStarUI::onSoulStarClicked}, "onSoulStarClicked");
  // onSoulStarClicked reads the star's id from this tag.
  cell.addChild(button, 1, skillId);
  if (inSlot) return;
  // Six less than the column step, so the names of neighbours do not touch.
  outline(addLabel(cell, name, 22, {0, -58})).setMaxWidth(kColumnStep - 6);
  if (!dimmed) return;
  Sprite& cover = addSprite(cell, "yinying_2.png");  // over the star's button, so that it looks asleep
  cover.setTag(kCover);
  cover.setDepth(2);
}

// Removes the old dot first, so repeated calls leave at most one.
void SoulStarUI::showRedPoint(Node& cell, bool on) {
  if (Node* old = cell.getChildByTag(kRedDot)) old->removeFromParent();
  if (!on) return;
  Sprite& dot = addSprite(cell, "Activity_news.png", {30, 30});
  dot.setTag(kRedDot);
  dot.setScale(0.8f);
  dot.setDepth(20000);
}

void SoulStarUI::showOpenEquitSoulStarCount() {
  const std::vector<int>& slots = stars().slots();
  const std::vector<int>& openAt = SoulStarSkillDataCfg::_common_equipSkillOpenLvl;
  for (int slot = 1; slot <= kShownSlots; ++slot) {
    // The text of a slot has the tag slot * 10, beside the star's holder, whose tag is the slot
    // itself.
    Label& status = label(kSlotsRoot, kSlotsFrame, kSlots, slot * 10);
    // A slot beyond the manager's list counts as empty.
    const bool empty = slot > std::ssize(slots) || slots[slot - 1] == SoulStarMgr::kEmpty;
    status.setVisible(empty);
    if (!empty) continue;
    // With 2 slots open, slots 1 and 2 read as free when empty, and slot 3 shows openAt[2], or 0
    // if the table has no third level.
    if (slot <= stars().openSlotCount()) {
      status.setString(localText(kTextSlotFree));
    } else {
      status.setString(localText(kTextSlotOpensAt, slot <= std::ssize(openAt) ? openAt[slot - 1] : 0));
    }
  }
}

void SoulStarUI::showAllEquipSoulStar() {
  const std::vector<int>& slots = stars().slots();
  for (int slot = 1; slot <= std::min<int>(kShownSlots, std::ssize(slots)); ++slot) {
    Node& holder = node(kSlotsRoot, kSlotsFrame, kSlots, slot);
    // Cleared before the test for a star, so an empty slot loses the star it showed earlier.
    holder.removeAllChildren();
    const int skillId = slots[slot - 1];
    const SoulStarSkillData* data = skillId > 0 ? SoulStarSkillDataMgr::getSoulStarSkillData(skillId) : nullptr;
    if (skillId <= 0) continue;
    Node& cell = addNode(holder, {}, skillId * 10);
    showOneSoulStar(cell, skillId, data ? iconFile(data->icon) : " ", "", false, true);
  }
}

// Grid cells and slot cells have different parents, so the place goes through window coordinates
// into the space of the marks.
Point SoulStarUI::effectPlaceOf(const Node& target) const {
  return node(kEffects).convertToLocal(target.getWorldPosition());
}

void SoulStarUI::defaultSelectFirst() {
  const auto rows = SoulStarSkillDataCfg::getAllSoulStarSkillDataCfgDef();
  // A new list resets the selection to the table's first star. With an empty table the old id
  // stays, and 0 means that nothing was ever selected.
  if (!rows.empty()) mSelected = rows.front()->skillID;
  if (mSelected == 0) return;
  showSoulStarDesc(mSelected);
  if (Node* cell = node(kGrid).getChildByTag(mSelected * 10)) showSelectEffect(effectPlaceOf(*cell), false);
  for (int slot = 1; slot <= kShownSlots; ++slot) {
    if (Node* cell = node(kSlotsRoot, kSlotsFrame, kSlots, slot).getChildByTag(mSelected * 10)) {
      // In a slot the button lies at kSlotCentre within its cell, so the mark needs that offset
      // from the cell's own place.
      showSelectEffect(effectPlaceOf(*cell) + kSlotCentre, true);
    }
  }
}

void SoulStarUI::onSoulStarClicked(Node* button) {
  mSelected = button->getTag();
  showSoulStarDesc(mSelected);
  Node* cell = button->getParent();
  // The cell's parent tells where the touch came from: the grid itself, or the holder of a slot.
  if (cell->getParent() == &node(kGrid)) {
    showSelectEffect(effectPlaceOf(*button), false);
    for (int slot = 1; slot <= kShownSlots; ++slot) {
      if (Node* inSlot = node(kSlotsRoot, kSlotsFrame, kSlots, slot).getChildByTag(mSelected * 10)) {
        showSelectEffect(effectPlaceOf(*inSlot) + kSlotCentre, true);
        return;
      }
      // Runs for each slot without the star, so the mark ends up away unless a later slot has it.
      showSelectEffect(kAway, true);
    }
    return;
  }
  // The button's own place already includes kSlotCentre, so nothing is added, unlike above, where
  // the cell is measured.
  showSelectEffect(effectPlaceOf(*button), true);
  if (Node* inGrid = node(kGrid).getChildByTag(mSelected * 10)) showSelectEffect(effectPlaceOf(*inGrid), false);
}

void SoulStarUI::showSelectEffect(Point point, bool inSlot) {
  node(kEffects, inSlot ? kSlotEffect : kGridEffect).setPosition(point);
}

// Shows one of three panels: the first for a star without a record, the top one when level and
// stage are both at their limits, the raising one otherwise. An id missing from the table leaves
// the panels as they are.
void SoulStarUI::showSoulStarDesc(int skillId) {
  const obj_soulstar_skill* record = stars().findActivatedSoulStarByID(skillId);
  const SoulStarSkillData* data = SoulStarSkillDataMgr::getSoulStarSkillData(skillId);
  if (!data) return;
  const auto panel = [this](int tag) -> Node& { return node(kSlotsRoot, kPanelRoot, kPanels, tag); };
  for (const int tag : {kNewPanel, kRaisePanel, kTopPanel}) panel(tag).setVisible(false);
  const std::string fullEffect = effectText(skillId, data->maxStage, data->maxLvl);

  if (!record) {
    Node& shown = panel(kNewPanel);
    shown.setVisible(true);
    under(shown).label(kNewName).setString(data->skillName);
    under(shown).label(kFullEffect).setString(fullEffect);
    // All materials write to the same icon, count and button, so the last one with a row in the
    // item table decides what is seen.
    for (const DataItemDef& item : data->activationUpNeedItem) {
      const ItemCfgDef* row = ItemCfg::getCfg(item.id);
      if (!row) continue;
      under(shown).sprite(kActivation, kMaterialIcon).setImage(iconFile(row->ReadStr("icon")));
      Label& count = under(shown).label(kActivation, kMaterialCount);
      count.setString(materialCount(item.id, bagCountOf(item.id), item.count));
      const bool isShort = bagCountOf(item.id) < item.count;
      count.setColor(isShort ? kShort : kEnough);
      under(shown).menuItem(kStageMaterial, kItems, 1).setEnabled(!isShort);
    }
    return;
  }

  // Both limits are needed: level 30 of 30 with stage 4 of 5 still gets the raising panel.
  const bool atTop = record->level >= data->maxLvl && record->stage >= data->maxStage;
  Node& shown = panel(atTop ? kTopPanel : kRaisePanel);
  shown.setVisible(true);
  const TagAccess in = under(shown);
  in.label(kLevel).setString(Utils::makeStr("Lv%d", record->level));
  // The top panel has the stage group directly under it; the raising panel keeps it among the
  // actions.
  Label& stage = atTop ? in.label(kStageGroup, kStage) : in.label(kActions, kStageGroup, kStage);
  stage.setString(std::to_string(record->stage));
  in.label(kName).setString(data->skillName);
  in.label(kFullEffect).setString(fullEffect);
  in.label(kCurrentEffect).setString(effectText(skillId, record->stage, record->level));
  const bool equipped = record->slot > 0;
  if (atTop) {
    // The top panel has no materials, so the kStageMaterial group holds its equip button and
    // captions instead.
    in.menuItem(kStageMaterial, kItems, 1).setEnabled(true);
    in.node(kStageMaterial, kUnequipCaption).setVisible(equipped);
    in.node(kStageMaterial, kEquipCaption).setVisible(!equipped);
    return;
  }

  // Fills one material group and returns whether the bag falls short. Without a row in the item
  // table the group is hidden and 0 < 0 gives false, so "not short" does not mean that a step
  // exists.
  const auto showMaterial = [&](int group, int button, const DataItemDef& need, bool atTopStep) {
    const ItemCfgDef* row = ItemCfg::getCfg(need.id);
    in.node(group, kMaterialIcon).setVisible(row != nullptr);
    in.node(group, kMaterialFrame).setVisible(row != nullptr);
    in.node(group, kMaterialCount).setVisible(row != nullptr);
    in.menuItem(kStageMaterial, kMaterialButtons, button).setEnabled(row != nullptr);
    in.node(group, kTopNote).setVisible(!row && atTopStep);
    const int have = row ? bagCountOf(need.id) : 0;
    const int wanted = row ? need.count : 0;
    if (row) {
      in.sprite(group, kMaterialIcon).setImage(iconFile(row->ReadStr("icon")));
      in.label(group, kMaterialCount).setString(materialCount(need.id, have, wanted));
    }
    const bool isShort = have < wanted;
    in.label(group, kMaterialCount).setColor(isShort ? kShort : kEnough);
    return isShort;
  };
  const bool stageShort =
      showMaterial(kStageMaterial, kStageButton, SoulStarSkillDataMgr::getStageUpNeedItem(skillId, record->stage + 1),
                   record->stage >= data->maxStage);
  const bool levelShort =
      showMaterial(kLevelMaterial, kLevelButton, SoulStarSkillDataMgr::getLvlUpNeedItem(skillId, record->level + 1),
                   record->level >= data->maxLvl);
  // The stage's and the level's materials stand side by side: one type for both, a long name setting it for the pair.
  std::vector<Label*> counts;
  for (const int group : {kStageMaterial, kLevelMaterial}) {
    Label& count = in.label(group, kMaterialCount);
    // The size is remembered once, before fitInOneType may change it, and set again on every
    // redraw; otherwise one long count would keep later ones small.
    if (mCountType <= 0) mCountType = count.getFontSize();
    count.setFontSize(mCountType);
    // A hidden count may still hold the text of an earlier star, so it has no say in the size.
    if (count.isVisible()) counts.push_back(&count);
  }
  fitInOneType(counts);
  // The limit is tested as well because a step without a material is reported as not short.
  in.menuItem(kActions, kItems, 1).setEnabled(!levelShort && record->level < data->maxLvl);
  in.menuItem(kActions, kItems, 2).setEnabled(!stageShort && record->stage < data->maxStage);
  in.menuItem(kActions, kItems, 3).setEnabled(true);
  in.node(kActions, kUnequipCaption).setVisible(equipped);
  in.node(kActions, kEquipCaption).setVisible(!equipped);
}

void SoulStarUI::refreshNodeAfterActivate(int skillId) {
  showSoulStarDesc(skillId);
  // Lifts the cover off the existing cell, which keeps its button and any mark placed on it.
  if (Node* cell = node(kGrid).getChildByTag(skillId * 10)) {
    if (Node* cover = cell->getChildByTag(kCover)) cover->removeFromParent();
  }
}

void SoulStarUI::refreshAllRedPoint() {
  for (Node* cell : node(kGrid).getChildren()) showRedPoint(*cell, stars().isCanUplvlOrUpstage(cell->getTag() / 10));
}

void SoulStarUI::refreshNodeAfterEquipSoulStar(int slot, int skillId, bool equipped) {
  // The manager may hold more slots than are drawn; changes in those are ignored here.
  if (slot < 1 || slot > kShownSlots) return;
  Node& holder = node(kSlotsRoot, kSlotsFrame, kSlots, slot);
  holder.removeAllChildren();
  Label& status = label(kSlotsRoot, kSlotsFrame, kSlots, slot * 10);
  if (!equipped) {
    // A slot that a star has just left must be open, so the level text is not considered. The
    // skill id is unused in this case.
    status.setString(localText(kTextSlotFree));
    status.setVisible(true);
    return;
  }
  const SoulStarSkillData* data = SoulStarSkillDataMgr::getSoulStarSkillData(skillId);
  Node& cell = addNode(holder, {}, skillId * 10);
  showOneSoulStar(cell, skillId, data ? iconFile(data->icon) : " ", "", false, true);
  status.setVisible(false);
}

// A second press after 400 ms is refused, one after 1000 ms passes. A refused press does not move
// lastPress, so steady tapping cannot lock the button. A clock set back gives a negative gap,
// which passes too. Each action has its own time, so one does not block another.
bool SoulStarUI::acceptsPress(std::int64_t& lastPress) {
  const std::int64_t now = Clock::nowMillis();
  const std::int64_t since = now - lastPress;
  if (since >= 1 && since < kPressInterval) return false;
  lastPress = now;
  return true;
}

void SoulStarUI::onSoulStarActivateClicked() {
  if (!acceptsPress(mLastActivate)) return;
  const SoulStarSkillData* data = SoulStarSkillDataMgr::getSoulStarSkillData(mSelected);
  if (!data) return;
  // Without any material in the item table there is nothing to compare, and the request is sent.
  if (const DataItemDef* need = decidingMaterial(data->activationUpNeedItem);
      need && bagCountOf(need->id) < need->count) {
    return;
  }
  stars().reqActiveSoulstarSkill(mSelected);
}

void SoulStarUI::onSoulStarUpgradeClicked() {
  if (!acceptsPress(mLastUpgrade)) return;
  const obj_soulstar_skill* record = stars().findActivatedSoulStarByID(mSelected);
  if (!record) return;
  const DataItemDef need = SoulStarSkillDataMgr::getLvlUpNeedItem(mSelected, record->level + 1);
  // A material unknown to the item table does not hold the request back.
  if (ItemCfg::getCfg(need.id) && bagCountOf(need.id) < need.count) return;
  stars().reqUplvlSoulstarSkill(mSelected);
}

void SoulStarUI::onSoulStarEvolveClicked() {
  if (!acceptsPress(mLastEvolve)) return;
  const obj_soulstar_skill* record = stars().findActivatedSoulStarByID(mSelected);
  if (!record) return;
  const DataItemDef need = SoulStarSkillDataMgr::getStageUpNeedItem(mSelected, record->stage + 1);
  if (ItemCfg::getCfg(need.id) && bagCountOf(need.id) < need.count) return;
  stars().reqUpstageSoulstarSkill(mSelected);
}

void SoulStarUI::onSoulStarEquipClicked() {
  if (!acceptsPress(mLastEquip)) return;
  const obj_soulstar_skill* record = stars().findActivatedSoulStarByID(mSelected);
  if (!record) return;
  // The same button takes an equipped star out; the record's slot, not the selection mark, decides
  // which case applies.
  if (record->slot > 0) return stars().reqUnequipSoulstarSkill(record->slot);
  const std::vector<int>& slots = stars().slots();
  // Takes the lowest free slot among the open ones. With slots 7, -1, -1 and two open, the star
  // goes to slot 2; with 7, 9, -1 the third is not tried and the tip says so.
  for (int slot = 1; slot <= std::min<int>(stars().openSlotCount(), std::ssize(slots)); ++slot) {
    if (slots[slot - 1] == SoulStarMgr::kEmpty) return stars().reqEquipSoulstarSkill(mSelected, slot);
  }
  failTip(kTextAllTaken);
}

void SoulStarUI::onMatClicked(Node* button) {
  const SoulStarSkillData* data = SoulStarSkillDataMgr::getSoulStarSkillData(mSelected);
  if (!data) return;
  // Any tag other than the first two is taken as the level button.
  const std::vector<DataItemDef>* list = button->getTag() == kActivationButton ? &data->activationUpNeedItem
                                         : button->getTag() == kStageButton    ? &data->stageUpNeedItem
                                                                               : &data->lvlUpNeedItem;
  // Calling back() on an empty list is undefined, so this test has to stay ahead of it.
  if (list->empty()) return;
  if (const ItemCfgDef* row = ItemCfg::getCfg(list->back().id)) {
    label(kMaterialTip, 1).setString(row->ReadStr("name"));
    label(kMaterialTip, 3).setString(row->shownDesc());
  }
  // The tip follows the touched button: one at (400, 200) puts it at (300, 330).
  node(kMaterialTip).setPosition(button->getWorldPosition() + kTipOffset);
}

void SoulStarUI::onMatDescCloseClicked() { node(kMaterialTip).setPosition(kAway); }

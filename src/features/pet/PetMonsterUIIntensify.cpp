// The pet screen's equipment page, continued: strengthening a piece with refined iron, the two bonuses of a full set,
// and breaking pieces down, one or all of some qualities.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pet/PetEquipCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/item/BackBag.h"
#include "core/item/EquipInfo.h"
#include "core/item/Equipment.h"
#include "core/object/GameObject.h"
#include "core/object/PetMonster.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "features/pet/PetBagItemsContainer.h"
#include "features/pet/PetMonsterUI.h"
#include "features/petgear/PetGear.h"
#include "graph/Graph.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/SetNotice.h"

using namespace engine;

namespace {

using namespace petequiptip;

// Some numbers repeat, such as 1100 for kToggles and kIcon or 1600 for kIronBox and kTopNote. They
// stay apart because each lookup walks down from its own page or panel, so a tag has to be unique
// just among its siblings.
enum Tag {
  kEquipPage = 2600,
  kIronBox = 1600,
  kIron = 1912,
  kEffects = 1700,
  kQualityAnchor = 1731,
  kStrengthAnchor = 1732,
  kQualityEffect = 40000,
  kStrengthEffect = 50000,
  kDecomposePanel = 2800,
  kDecomposeName = 1901,
  kDecomposeIron = 1902,
  kOneKeyPanel = 2900,
  kToggles = 1100,
  kRows = 1200,
  kCheck = 102,
  kStrengthPanel = 3000,
  kIcon = 1100,
  kName = 1200,
  kNow = 1300,
  kNext = 1400,
  kCosts = 1500,
  kOneCost = 1501,
  kTenCost = 1502,
  kTopNote = 1600,
  kQualityVolley = 4000,
  kStrengthVolley = 5000,
};
enum TextId {
  kTextQualityTitle = 11065,
  kTextStrengthTitle = 11066,
  kTextTickFirst = 68402,
  kTextNoIron = 68403,
  kTextAtTop = 68404,
};

constexpr int kQualities = PetSystemMgr::kQualities;
constexpr int kRowsShown = 3;
// Panels are closed by shifting them to this x and opened by setting x to the middle of the
// window; y and visibility stay as they are.
constexpr float kAwayX = 5000;
constexpr Color kAffordable{0, 255, 0};
constexpr Color kUnaffordable{255, 0, 0};
constexpr int kTenSteps = 10;

// Dereferences the current manager without a test, so it has to exist before a handler of this
// page runs.
PetSystemMgr& gear() { return *PetSystemMgr::mCurrent; }
Size window() { return winSize(); }

/// The piece that the panels act on, and where the server finds it: (pet, slot) or (0, grid).
struct Selected {
  EquipInfo piece;
  int petId = 0;
  int index = 0;
};

// Just one of the two selection flags may be set. With both or neither, or with a worn piece but
// no pet, the result keeps its default piece, pet 0 and index 0. A bag piece leaves petId at 0,
// which is how the requests tell the bag from a pet's slot.
Selected selectedPiece(const PetMonster* pet) {
  Selected selected;
  const PetSystemMgr& manager = gear();
  if (manager.mBagItemSelected && !manager.mEquipItemSelected) {
    const int index = manager.mSelectedBagIndex;
    // An index outside the bag is not read; the piece then stays at its defaults.
    if (index >= 0 && index < manager.bag().getCapacity())
      GetPetEquipInfo(manager.bag().getItem(index), selected.piece);
    selected.index = index;
  } else if (manager.mEquipItemSelected && !manager.mBagItemSelected && pet) {
    selected.piece = pet->mPetEquip->GetEquipInfo(manager.mSelectedSlotIndex);
    selected.petId = pet->getServerInstID();
    selected.index = manager.mSelectedSlotIndex;
  }
  return selected;
}

// The holder has three labels with consecutive tags. Two rows fill the first two and hide the
// third, and rows past the third are not shown.
void showRows(Node& holder, int firstTag, const std::vector<std::string>& rows) {
  for (int index = 0; index < kRowsShown; ++index) {
    Label& row = under(holder).label(firstTag + index);
    row.setVisible(index < std::ssize(rows));
    if (index < std::ssize(rows)) row.setString(rows[index]);
  }
}

void showCost(Label& label, int cost) {
  label.setString(Utils::makeStr("%d", cost));
  // Iron equal to the cost is enough: 50 owned against a cost of 50 shows the affordable colour.
  label.setColor(gear().getRefinedIronNum() >= cost ? kAffordable : kUnaffordable);
}

/// The effect of a full set's bonus, at the anchor, when `level` lies within the listed levels.
void showResonance(Node& area, int tag, int anchorTag, const PetMonster* pet, int level,
                   const std::vector<int>& levels) {
  // The old effect goes before the checks, so a set that has lost its bonus, or a screen without a
  // pet, ends up with no effect. It also keeps repeated calls from stacking effects under one tag.
  if (Node* old = area.getChildByTag(tag)) old->removeFromParent();
  // Front and back serve as lowest and highest, so the list has to be in ascending order. With
  // levels 5, 10 and 15, level 7 shows the effect although it is not listed, while 4 and 16 do
  // not.
  if (!pet || levels.empty() || level < levels.front() || level > levels.back()) return;
  const ResCfg* row = ResCfg::getCfg(SeparateResIDs::sQualityBleat);
  if (!row) return;
  Graph* effect = Graph::create(SeparateResIDs::sQualityBleat, ObjType::UIEffect);
  effect->loadAnimate();
  effect->runAnimation(row->getAnimationName(), true);
  effect->setTag(tag);
  effect->setPosition(under(area).node(anchorTag).getPosition());
  area.addChild(effect);
}

}  // namespace

// Strengthening

void PetMonsterUI::onMenuItemIntensifyClicked() { showPetEquipStrengthInfo(); }

// Works from the selected item id and the selection flags, so both must be set before the panel
// opens. The current values are filled in for any piece; the next values and the costs just where
// the piece can still rise.
void PetMonsterUI::showPetEquipStrengthInfo() {
  const ItemCfgDef* row = ItemCfg::getCfg(gear().mSelectedItemId);
  if (!row) return;
  node(kTip).setPositionX(kAwayX);
  Node& panel = node(kStrengthPanel);
  panel.setPositionX(window().width / 2);
  const Selected selected = selectedPiece(mSelectedPet);
  const EquipInfo& piece = selected.piece;
  sprite(kStrengthPanel, kIcon).setImage(row->ReadStr("icon") + ".png");
  Label& name = label(kStrengthPanel, kName);
  name.setString(piece.intensifyLvl > 0 ? Utils::makeStr("%s + %d", piece.name, piece.intensifyLvl)
                                        : Utils::makeStr("%s", piece.name));
  name.setColor(UIMgr::getColorfromInI(piece.qua));
  // The piece's own row is preferred; the selected item's row stands in when the piece has none,
  // so the reference below is bound to a valid row either way.
  const ItemCfgDef& pieceRow = ItemCfg::getCfg(piece.itemId) ? *ItemCfg::getCfg(piece.itemId) : *row;
  showRows(node(kStrengthPanel, kNow), 1301,
           petequip::strengthenedRows(pieceRow, petequip::effPercentAt(piece.intensifyLvl)));
  const PetEquipQuaDef* quality = PetEquipQuaCfg::getPetEquipQuaDefByQua(piece.qua);
  const PetEquipIntensifyDef* next = PetEquipIntensifyCfg::getPetEquipIntensifyDefByLvl(piece.intensifyLvl + 1);
  // Rising needs a row for the quality, a row for the next level and a level below the quality's
  // cap. The code after the early return relies on this when it dereferences both pointers.
  const bool canRise = quality && next && piece.intensifyLvl < quality->intensifyMaxLvl;
  node(kStrengthPanel, kNext).setVisible(canRise);
  node(kStrengthPanel, kCosts).setVisible(canRise);
  node(kStrengthPanel, kTopNote).setVisible(!canRise);
  if (!canRise) return;
  showRows(node(kStrengthPanel, kNext), 1401, petequip::strengthenedRows(pieceRow, next->effPercent));
  showCost(label(kStrengthPanel, kCosts, kOneCost), next->consumeRefinedIron);
  const int left = quality->intensifyMaxLvl - piece.intensifyLvl;
  // The second price covers the steps that remain, ten at most: at level 5 with a cap of 12 it is
  // the sum for 7 steps, with a cap of 30 the sum for 10.
  const int steps = left > 9 ? kTenSteps : left >= 1 ? left : 0;
  showCost(label(kStrengthPanel, kCosts, kTenCost),
           PetEquipIntensifyCfg::getConsumeRefinedIronBySomeTimes(piece.intensifyLvl, steps));
}

// The selection is read afresh on each click, so the checks use the piece's present level and not
// what the labels show. The cap comes before the iron, so a piece at its cap gets the tip about
// the cap even when iron is short.
void PetMonsterUI::onMenuItemSigleIntensifyClicked() {
  const Selected selected = selectedPiece(mSelectedPet);
  const PetEquipQuaDef* quality = PetEquipQuaCfg::getPetEquipQuaDefByQua(selected.piece.qua);
  if (!quality || selected.piece.intensifyLvl >= quality->intensifyMaxLvl) return failTip(kTextAtTop);
  const PetEquipIntensifyDef* next =
      PetEquipIntensifyCfg::getPetEquipIntensifyDefByLvl(selected.piece.intensifyLvl + 1);
  if (next && gear().getRefinedIronNum() < next->consumeRefinedIron) return failTip(kTextNoIron);
  gear().reqPetEquipIntensify(selected.petId, selected.index, 1);
}

// Only the first step's cost is compared: the server strengthens as far as the iron goes.
void PetMonsterUI::onMenuItemTenIntensifyClicked() {
  // The piece is addressed as in the single step, by pet and index; just the number of steps
  // differs.
  const Selected selected = selectedPiece(mSelectedPet);
  const PetEquipIntensifyDef* next =
      PetEquipIntensifyCfg::getPetEquipIntensifyDefByLvl(selected.piece.intensifyLvl + 1);
  if (next && gear().getRefinedIronNum() < next->consumeRefinedIron) return failTip(kTextNoIron);
  gear().reqPetEquipIntensify(selected.petId, selected.index, kTenSteps);
}

// The bonuses of a full set

void PetMonsterUI::showStrengthEffect() {
  const int level = mSelectedPet ? mSelectedPet->mPetEquip->getResonanceLevel() : 0;
  showResonance(node(kEquipPage, kEffects), kStrengthEffect, kStrengthAnchor, mSelectedPet, level,
                PetEquipIntensifyResonanceCfg::getPetEquipIntensifyResonanceDeepVec());
}

// Shares its animation with the strength bonus; a separate tag and anchor let both stand in the
// same area and be replaced one by one.
void PetMonsterUI::showQualityEffect() {
  const int quality = mSelectedPet ? mSelectedPet->mPetEquip->getResonanceQuality() : 0;
  showResonance(node(kEquipPage, kEffects), kQualityEffect, kQualityAnchor, mSelectedPet, quality,
                PetEquipQuaCfg::getPetEquipQuaVec());
}

namespace {

/// The popup of a full set's bonuses: one line for each level, lit where the set reaches it.
void showVolley(PetMonsterUI& screen, int tag, float width, int titleText, const std::vector<SetNoticeStep>& steps) {
  if (Node* old = screen.getChildByTag(tag)) old->removeFromParent();
  Node& popup = addSetNotice(screen, tag, width, localText(titleText), steps, [&screen, tag] {
    if (Node* shown = screen.getChildByTag(tag)) shown->removeFromParent();
  });
  popup.setDepth(20);
}

// Splits a description at the ampersand: "goal&bonus" gives both halves, "goal" alone gives an
// empty second half, and parts after the second are dropped.
std::pair<std::string, std::string> halvesOf(const std::string& desc) {
  const std::vector<std::string> parts = StrSpilt(desc, "&");
  return {parts.empty() ? std::string() : parts[0], parts.size() > 1 ? parts[1] : std::string()};
}

}  // namespace

// A line is lit when the set's level reaches it: with a level of 7, the line for 5 is lit and the
// line for 10 is not.
void PetMonsterUI::showStrengthVolley() {
  if (!mSelectedPet) return;
  hideAllTips();
  const int lowest = mSelectedPet->mPetEquip->getResonanceLevel();
  std::vector<SetNoticeStep> steps;
  for (const int level : PetEquipIntensifyResonanceCfg::getPetEquipIntensifyResonanceDeepVec()) {
    const auto* row = PetEquipIntensifyResonanceCfg::getPetEquipIntensifyResonanceDefByLvl(level);
    // The first level without a row ends the list, so levels after it get no line either.
    if (!row) break;
    const auto [goal, bonus] = halvesOf(row->desc);
    steps.push_back({goal, bonus, kAffordable, lowest >= level});
  }
  showVolley(*this, kStrengthVolley, 592, kTextStrengthTitle, steps);
}

void PetMonsterUI::showQualityVolley() {
  if (!mSelectedPet) return;
  hideAllTips();
  const int lowest = mSelectedPet->mPetEquip->getResonanceQuality();
  std::vector<SetNoticeStep> steps;
  for (const int quality : PetEquipQuaCfg::getPetEquipQuaVec()) {
    const PetEquipQuaDef* row = PetEquipQuaCfg::getPetEquipQuaDefByQua(quality);
    // An empty description ends the list just as a missing row does, so qualities with a bonus
    // text must come before those without.
    if (!row || row->desc.empty()) break;
    const auto [goal, bonus] = halvesOf(row->desc);
    steps.push_back({goal, bonus, UIMgr::getColorfromInI(quality), lowest >= quality});
  }
  showVolley(*this, kQualityVolley, 700, kTextQualityTitle, steps);
}

// Breaking down

void PetMonsterUI::onMenuItemDecomposeClicked() {
  if (!ItemCfg::getCfg(gear().mSelectedItemId)) return;
  node(kTip).setPositionX(kAwayX);
  node(kDecomposePanel).setPositionX(window().width / 2);
  const int index = gear().mSelectedBagIndex;
  EquipInfo piece;
  // Breaking down reads the bag alone, with no regard to the selection flags, so the selected bag
  // index must point at the piece in question.
  if (index >= 0 && index < gear().bag().getCapacity()) GetPetEquipInfo(gear().bag().getItem(index), piece);
  Label& name = label(kDecomposePanel, kDecomposeName);
  name.setString(piece.intensifyLvl > 0 ? Utils::makeStr("%s + %d", piece.name, piece.intensifyLvl)
                                        : Utils::makeStr("%s", piece.name));
  name.setColor(UIMgr::getColorfromInI(piece.qua));
  const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
  // The yield is the item's base iron plus the amount listed for its present level: a base of 20
  // and 35 for the level show 55. The level's row is taken as a total and not summed over the
  // lower levels.
  int iron = row ? row->ReadInt("decomposeRefinedIron") : 0;
  if (const PetEquipIntensifyDef* level = PetEquipIntensifyCfg::getPetEquipIntensifyDefByLvl(piece.intensifyLvl)) {
    iron += level->decomposeRefinedIron;
  }
  label(kDecomposePanel, kDecomposeIron).setString(Utils::makeStr("%d", iron));
}

// The request names the piece by its bag index, read at the moment of confirming. The mark in the
// bag is taken off first, as closing the panel without confirming does too.
void PetMonsterUI::onMenuItemSureDecomposeClicked() {
  if (!mSelectedPet) return;
  if (mEquipBag) mEquipBag->hidePetBagItemSigna();
  gear().reqPetEquipDecompose(gear().mSelectedBagIndex);
  node(kDecomposePanel).setPositionX(kAwayX);
}

void PetMonsterUI::closeDecompose() {
  if (mEquipBag) mEquipBag->hidePetBagItemSigna();
  node(kDecomposePanel).setPositionX(kAwayX);
}

void PetMonsterUI::onMenuItemOneKeyClicked() {
  hideAllTips();
  const std::vector<bool> marks = gear().getPetEquipStateVec();
  node(kOneKeyPanel).setPositionX(window().width / 2);
  for (int index = 0; index < kQualities; ++index) {
    // Marks count from 0 and row tags from 1201, so marks[0] belongs to quality 1. The vector must
    // hold at least kQualities entries.
    node(kOneKeyPanel, kRows, kRows + 1 + index, kCheck).setVisible(marks[index]);
  }
}

// Finds the quality by comparing the sender with each toggle: the toggle tagged 1203 stands for
// quality 3. The flipped mark is stored at once, so it holds even if the panel is closed without
// confirming.
void PetMonsterUI::onMenuItemCheckQuaClicked(Node* sender) {
  for (int quality = 1; quality <= kQualities; ++quality) {
    if (sender != find(kOneKeyPanel, kToggles, kRows + quality)) continue;
    const bool marked = !gear().getPetEquipStateByIndex(quality);
    gear().savePetEquipStateByIndex(quality, marked);
    node(kOneKeyPanel, kRows, kRows + quality, kCheck).setVisible(marked);
    return;
  }
}

// The request carries no qualities; it rests on the marks that the manager has stored. With none
// marked, the panel stays open and a tip asks for one.
void PetMonsterUI::onMenuItemSureOneKeyClicked() {
  if (!gear().hasCheckedQua()) return failTip(kTextTickFirst);
  gear().reqPetEquipOneKeydecompose();
  node(kOneKeyPanel).setPositionX(kAwayX);
}

void PetMonsterUI::showIron() {
  label(kEquipPage, kIronBox, kIron).setString(UIMgr::setShowNum(gear().getRefinedIronNum()));
}

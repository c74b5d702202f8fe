/*
 * Shows a sideways list of pets or retinues and sends the player's choice to RetinueMgr as a
 * spirit-speak request. RetinueUI, the owner, decides which kind is listed and for which step and
 * place. onEnter builds the frame and fills the matching list of entries; addDatas then makes the
 * table, whose cells are drawn from those entries. A touch changes an entry's mark and the single
 * id in mChosenIds, and confirming compares that id with the present binding before it sends
 * anything. Confirming, closing and Escape all end in finish, which empties the lists and removes
 * the layer.
 */
#include "features/retinue/PetListView.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/role/RetinueCfg.h"
#include "core/object/PetMonster.h"
#include "engine/sprites/NineSlice.h"
#include "features/pet/Pet.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// The parts of a cell are looked up by these tags each time a reused cell is filled, so a part
// that changes with its entry needs a tag of its own. kTitle belongs to the layer and not to a
// cell.
enum Tag {
  kTitle = 10000,
  kFrame = 1012,
  kHead = 1001,
  kLevel = 1002,
  kName = 1003,
  kAdditional = 1004,
  kAdditionalBack = 1006,
  kBlank = 1005,
  kChosenFrame = 1007,
  kChosenTick = 1008,
  kBadgeFrame = 1009,
  kBadge = 1010,
  kCoefficient = 1030,
  kLock = 1020,
  kShade = 20000,
  kCover = 20001,
};
enum TextId {
  kTextChooseRetinue = 68188,
  kTextChoosePet = 68189,
  kTextPetCoef = 68190,
  kTextRetinueProp = 68191,
  kTextNothingChosen = 68192,
};

constexpr float kFontSize = 22;
constexpr Color kTitleColour{248, 146, 0};
constexpr Color kInfoColour{255, 127, 0};
constexpr Point kCentre{100, 100};
constexpr int kShadeOpacity = 150;
constexpr int kCoverOpacity = 170;
constexpr int kListPriority = -129;

RetinueMgr& retinues() { return *RetinueMgr::mCurrent; }

// Pages count from 1, so page 1 is rows[0]. A page below 1 or past the last row gives null, on
// which the confirm button sends nothing. The result is a copied pointer and doesn't point into
// the local vector.
const SpiritSpeakDef* rowOfPage(int page) {
  std::vector<const SpiritSpeakDef*> rows;
  RetinueCfg::getAllSpiritSpeakCfg(rows);
  return page >= 1 && page <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(page - 1)] : nullptr;
}

}  // namespace

PetListView* PetListView::create(RetinueUI* owner) { return make<PetListView>(owner); }

// The owner is kept as a reference: it must not be null and has to outlive the list, which asks it
// for the mode, step and place until the end.
PetListView::PetListView(RetinueUI* owner) : mOwner(*owner) {
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
  setTouchPriority(kModalPriority);
}

// Asked of the owner each time and not stored. The mode must stay the same while the list is open,
// since only the list of entries for the mode at entry has been filled.
bool PetListView::petMode() const { return mOwner.isChoosingPet(); }

int PetListView::candidateCount() const { return static_cast<int>(petMode() ? mPets.size() : mRetinues.size()); }

void PetListView::onEnter() {
  Layer::onEnter();
  setTouchEnabled(true);
  // The title doubles as the sign that the frame is built, so entering the stage again doesn't add
  // a second one.
  if (!getChildByTag(kTitle)) initControl();
  // Cleared before the lists are filled, because filling them puts the present choice in.
  mChosenIds.clear();
  if (petMode()) {
    getPetList();
  } else {
    getRetinueList();
  }
}

void PetListView::initControl() {
  petcard::addPickListFrame(*this, {this, &PetListView::onMenuConfirmClicked},
                            {this, &PetListView::onMenuItemCloseClicked});
  const Point c = screenCenter();
  addLabel(*this, localText(petMode() ? kTextChoosePet : kTextChooseRetinue), 24, {c.x, c.y + 154}, kTitleColour)
      .setTag(kTitle);
}

void PetListView::getPetList() {
  mPets.clear();
  std::vector<RetinuePetInfor> pets;
  retinues().getAllPetMonsterSortByRetinueProp(pets);
  const RetinueMosterInfo* entry = retinues().getRetinueMosterInfoByStep(mOwner.currentPsychicStep());
  // Without an entry for this step nothing is bound, which is written as 0, the same value that a
  // touch stores for no choice.
  const int bound = entry ? entry->petId : 0;
  for (const RetinuePetInfor& pet : pets) {
    const bool chosen = pet.pet->getServerInstID() == bound;
    mPets.push_back({pet.pet, chosen, pet.step});
    // The bound pet starts out as the choice, so confirming without a touch finds no difference
    // and sends no request.
    if (chosen) mChosenIds.push_back(bound);
  }
}

void PetListView::getRetinueList() {
  mRetinues.clear();
  std::vector<RetinueBiologyInfor> fitting;
  const int step = mOwner.getTouchStep();
  const int pos = mOwner.getTouchPos();
  retinues().getAllRetinueBiologySortByRetinueProp(fitting, step, pos);
  const int placed = retinues().getRetinueIDByStepAndPos(step, pos);
  for (const RetinueBiologyInfor& retinue : fitting) {
    // The retinue already standing at the touched place is marked at the start. If none in the
    // list matches, mChosenIds stays empty, and confirming without a touch gives a tip instead of
    // a request.
    const bool chosen = retinue.retinue->getRetinueBiologyID() == placed;
    mRetinues.push_back({retinue.retinue, chosen, retinue.placed == 1});
    if (chosen) mChosenIds.push_back(placed);
  }
}

void PetListView::addDatas() {
  // The table is made at the first call; later calls just reload it. The entries must be filled
  // beforehand, as the table takes its count and cells from them.
  if (!mTable) {
    const Point c = screenCenter();
    // Four cells of 200 fit in view, 800 in all. Anchored at its lower left corner, the table
    // starts 400 left of the centre and so lies in the middle.
    mTable = make<TableView>(this, Size{4 * kCellSize.width, kCellSize.height});
    mTable->setDirection(ScrollDirection::Horizontal);
    mTable->setFillOrder(FillOrder::TopDown);
    mTable->setAnchorPoint({0, 0});
    mTable->setPosition(c.x - 2 * kCellSize.width, c.y - 90);
    mTable->setDelegate(this);
    mTable->setTouchPriority(kListPriority);
    addChild(mTable);
    mCreated = true;
  }
  mTable->reloadData();
}

TableViewCell* PetListView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  // The parts are built once for a new cell, and a reused one keeps what its last entry left.
  // Whatever depends on the entry therefore belongs in the fill methods and not in this block.
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "TaskOptionBG.png", {180, 200}, kCentre);
    Sprite& frame = addSprite(*cell, "MainUI_Player_Frame.png", {100, 110});
    frame.setTag(kFrame);
    frame.setScale(0.8f);
    addSprite(*cell, "Head_1101.png", {100, 110}).setTag(kHead);
    addSprite(*cell, "MainUI_PlayerFrame_Level.png", {146, 85});
    outline(addLabel(*cell, "", kFontSize, {146, 85})).setTag(kLevel);
    addLabel(*cell, "", kFontSize, {100, 55}).setTag(kName);
    addSprite(*cell, "PetUI_attriBG.png", {160, 130}).setTag(kAdditionalBack);
    outline(addLabel(*cell, "", kFontSize, {160, 130})).setTag(kAdditional);
    addLabel(*cell, " ", kFontSize, {100, 25}).setTag(kBlank);
    addSlice(*cell, "StarUp_Selected.png", {180, 200}, kCentre, kChosenFrame);
    addSprite(*cell, "PetUI_PetSelected.png", {40, 40}).setTag(kChosenTick);
    Sprite& badgeFrame = addSprite(*cell, "ArenaUI_TextFrame.png", {40, 130});
    badgeFrame.setTag(kBadgeFrame);
    badgeFrame.setScaleX(0.5f);
    badgeFrame.setRotation(180);
    addSprite(*cell, "PetUI_FightingLable.png", {40, 130}).setTag(kBadge);
    addLabel(*cell, "", 20, {100, 24}, kInfoColour).setTag(kCoefficient);
    Sprite& lock = addSprite(*cell, "pet_lock.png", {100, 115});
    lock.setTag(kLock);
    lock.setScale(2);
    lock.setVisible(false);
    NineSlice& shade = addSlice(*cell, "gray_for_dieing.png", {180, 200}, kCentre, kShade);
    shade.setColor(color::kBlack);
    shade.setOpacity(kShadeOpacity);
    Sprite& cover = addSprite(*cell, "gray_for_dieing.png", kCentre);
    cover.setTag(kCover);
    cover.setScale(8, 9.5f);
    cover.setColor({25, 25, 25});
    cover.setOpacity(kCoverOpacity);
  }
  const auto at = static_cast<std::size_t>(index);
  // The index is checked against the list of the present mode; one past its end leaves the cell as
  // it is.
  if (petMode() && at < mPets.size()) fillPetCell(*cell, mPets[at]);
  if (!petMode() && at < mRetinues.size()) fillRetinueCell(*cell, mRetinues[at]);
  return cell;
}

void PetListView::fillPetCell(TableViewCell& cell, const petListViewData& entry) {
  const PetMonster& pet = *entry.pet;
  const TagAccess in = under(cell);
  in.sprite(kFrame).setImage(petcard::frameOf(pet));
  in.sprite(kHead).setImage(petcard::headOf(pet));
  in.label(kLevel).setString(Utils::makeStr("%d", pet.getLvl()));
  Label& name = in.label(kName);
  name.setString(pet.getName());
  name.setColor(petcard::colourOf(pet));
  in.node(kAdditionalBack).setVisible(true);
  Label& additional = in.label(kAdditional);
  additional.setVisible(true);
  additional.setString(Utils::makeStr("%d", pet.getAdditionalValue()));
  const PetCfgDef* row = PetCfg::getCfg(pet.mPetTpltID);
  // A pet without a config row shows a coefficient of 0.
  in.label(kCoefficient).setString(localText(kTextPetCoef, static_cast<double>(row ? row->getSpiritSpeakCoef() : 0)));
  in.node(kShade).setVisible(false);
  in.node(kCover).setVisible(false);
  in.node(kChosenFrame).setVisible(entry.chosen);
  in.node(kChosenTick).setVisible(entry.chosen);
  petStageBadge(cell, &pet, {35, 180});
  in.node(kBadgeFrame).setVisible(false);
  Sprite& badge = in.sprite(kBadge);
  badge.setVisible(false);
  badge.setImage("PetUI_FightingLable.png");
}

void PetListView::fillRetinueCell(TableViewCell& cell, const retinueListViewData& entry) {
  const RetinueBiology& retinue = *entry.retinue;
  const TagAccess in = under(cell);
  in.sprite(kFrame).setImage("MainUI_Player_Frame.png");
  const RetinueModDef* model = retinue.model();
  // There may be no model, or no outline for this level, so both are tested before use. Without a
  // model the name below is left empty.
  const RetinueOutline* look = model ? model->getOutlineData(retinue.getLvl()) : nullptr;
  if (look) in.sprite(kHead).setImage(look->monsterMg);
  in.label(kLevel).setString(Utils::makeStr("%d", retinue.getLvl()));
  Label& name = in.label(kName);
  name.setString(model ? model->name : std::string());
  name.setColor(color::kWhite);
  in.node(kAdditionalBack).setVisible(false);
  in.node(kAdditional).setVisible(false);
  in.label(kCoefficient).setString(localText(kTextRetinueProp, retinue.getRetinueProp()));
  in.node(kShade).setVisible(false);
  in.node(kCover).setVisible(false);
  const bool fighting = retinue.getIsFighting() == 1;
  in.node(kBadgeFrame).setVisible(fighting);
  in.node(kBadge).setVisible(fighting);
  in.node(kChosenFrame).setVisible(entry.chosen);
  in.node(kChosenTick).setVisible(entry.chosen);
}

void PetListView::refreshCell(int index) {
  // Does nothing until addDatas has made the table. Updating a cell has it filled again, so the
  // entry must be changed first.
  if (mTable) mTable->updateCellAtIndex(index);
}

void PetListView::tableCellHighlight(TableView*, TableViewCell* cell) {
  // A parked list doesn't light up. The counterpart below has no such test, so a shade that is
  // already showing can still be taken away.
  if (isParked(*this)) return;
  if (Node* shade = cell->getChildByTag(kShade)) shade->setVisible(true);
}

void PetListView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell->getChildByTag(kShade)) shade->setVisible(false);
}

void PetListView::tableCellTouched(TableView*, TableViewCell* cell) {
  const int index = cell->getIndex();
  // A touch replaces the whole choice: after one on a valid cell exactly one id is stored, or 0 if
  // the touch took the mark away. Touching a marked pet with id 57 clears its mark and stores 0,
  // which on confirming differs from the bound 57 and is sent.
  mChosenIds.clear();
  if (petMode()) {
    if (index < 0 || index >= static_cast<int>(mPets.size())) return;
    for (int i = 0; i < static_cast<int>(mPets.size()); ++i) {
      // Only a pet that loses its mark is redrawn, so the other cells aren't filled again for
      // nothing.
      if (i != index && mPets[static_cast<std::size_t>(i)].chosen) {
        mPets[static_cast<std::size_t>(i)].chosen = false;
        refreshCell(i);
      }
    }
    petListViewData& entry = mPets[static_cast<std::size_t>(index)];
    entry.chosen = !entry.chosen;
    mChosenIds.push_back(entry.chosen ? entry.pet->getServerInstID() : 0);
  } else {
    if (index < 0 || index >= static_cast<int>(mRetinues.size())) return;
    for (int i = 0; i < static_cast<int>(mRetinues.size()); ++i) {
      if (i != index) {
        mRetinues[static_cast<std::size_t>(i)].chosen = false;
        refreshCell(i);
      }
    }
    retinueListViewData& entry = mRetinues[static_cast<std::size_t>(index)];
    entry.chosen = !entry.chosen;
    mChosenIds.push_back(entry.chosen ? entry.retinue->getRetinueBiologyID() : 0);
  }
  refreshCell(index);
}

void PetListView::onMenuConfirmClicked() {
  const SpiritSpeakDef* row = rowOfPage(mOwner.currentPsychicStep());
  if (row) {
    const RetinueMosterInfo* entry = retinues().getRetinueMosterInfoByStep(row->retinue_step);
    if (petMode()) {
      // Sent only when there is a choice and it differs from the pet bound now. Place and retinue
      // are both -1, since this request changes the pet alone.
      if (!mChosenIds.empty() && (!entry || mChosenIds.front() != entry->petId)) {
        retinues().reqDoSpiritSpeak(mChosenIds.front(), row->id, -1, -1);
      }
    } else if (mChosenIds.empty()) {
      failTip(kTextNothingChosen);
    } else {
      const int pos = mOwner.getTouchPos();
      const int chosen = mChosenIds.front();
      if (chosen != retinues().getRetinueIDByStepAndPos(row->retinue_step, pos)) {
        // The request carries the pet as well as the retinue, so the bound pet is passed along, or
        // 0 when the step has no entry.
        retinues().reqDoSpiritSpeak(entry ? entry->petId : 0, row->id, pos, chosen);
      }
    }
  }
  // Comes last, because it clears mChosenIds, which the code above reads. It runs in every case,
  // even after the tip or when no row was found.
  finish();
}

void PetListView::onMenuItemCloseClicked() { finish(); }

bool PetListView::onDialogKey(engine::EditKey key) {
  // False leaves other keys unhandled by this layer; true reports Escape as used up.
  if (key != engine::EditKey::Escape) return false;
  onMenuItemCloseClicked();
  return true;
}

void PetListView::finish() {
  mChosenIds.clear();
  mPets.clear();
  mRetinues.clear();
  // Removal is the last step because the parent may hold the last claim on this object, and no
  // member may be touched after it.
  removeFromParent();
}

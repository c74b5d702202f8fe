/*
 * Fills the chooser's cells from the list its parent screen holds, and writes the choice back to
 * that list and to the adventure's manager. The list is reached through the parent at each call,
 * so the chooser has to be a child of PetAdventureUI; without that parent the table counts no
 * cells and confirming does nothing. A touch changes the isSelected marks in the list and then has
 * the table refill its cells, which read the marks back, so the chooser keeps no selection of its
 * own. Filling a robot's cell also refreshes the rents and mRentCost, the price that confirming
 * compares with the player's diamonds.
 */
#include "features/petadventure/PetAdventureTableView.h"

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pet/PetCfg.h"
#include "config/role/RoleCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "features/guide/Guide.h"
#include "features/pet/Pet.h"
#include "features/petadventure/PetAdventureMgr.h"
#include "features/petadventure/PetAdventureUI.h"
#include "features/petelite/PetElite.h"
#include "uilogic/CreatureGrade.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation shows the nesting: the confirm item lies in the confirm menu, and
  // confirmPosition walks that path. The tags under "In a cell" are looked up below a cell, not
  // below this layer.
  kConfirmMenu = 60000,
    kConfirmItem = 60001,
  kConfirmCaption = 60002,
  kRentsLeft = 60005,
  kRentCost = 60009,
  // In a cell
  kHead = 1001, kLevel = 1002, kForce = 1003, kGrowthType = 1004, kSelectedFrame = petcard::kChoiceChosenFrame, kSelectedTick = 1007,
  kGradeFrame = 1009, kGrey = 1023, kRecommended = 1036, kLevelFrame = 1201,
};
// clang-format on

enum Text {
  kTextOk = 10002,
  kTextNoRentsLeft = 66914,
  kTextRentsLeft = 66915,
  kTextRent = 66916,
  kTextRentCost = 66924,
  kTextNoRentsBelowVip = 66925,
  kTextQualities = 66728,
  kTextTooFewDiamonds = 68004,
};

constexpr int kMaskPriority = kModalPriority;
constexpr int kOwnPriority = kModalPriority - 1;
constexpr Point kCellCentre{PetAdventureTableView::kCellSize.width / 2, PetAdventureTableView::kCellSize.height / 2};
constexpr Size kCellBack{160, 180};
constexpr Color kOwnTint{255, 255, 0};
constexpr Color kRobotTint{255, 0, 0};
constexpr Color kRentColour{241, 222, 162};
constexpr int kGreyOpacity = 160;
constexpr int kVipForMoreRents = 10;

PetAdventureMgr* adventure() { return PetAdventureMgr::mCurrent; }

// True until the last step of the lesson has been put up, when goToEnterCopyGuidance clears the
// flag.
bool isGuided() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetAdventureGuide; }

using petcard::addTagged;

// Null for a robot, without a character, and for an own entry whose pet the character no longer
// has; fillCell tells the last case from a robot by isOwn.
const PetMonster* ownPet(const OperatePetData& entry) {
  return entry.isOwn && World::mMainRole ? World::mMainRole->getPetByID(entry.petId) : nullptr;
}

// An own pet's template is read from the pet itself, so it is the present one even if the list was
// built before a change. The entry's template serves for robots and for pets that are gone.
int templateOf(const OperatePetData& entry) {
  const PetMonster* pet = ownPet(entry);
  return pet ? pet->mPetTpltID : entry.petTemplateId;
}

// Goes from the pet template to its pet row and from there to the monster row. A gap at either
// step gives null and the same log line, repeated each time a cell with that template is filled.
const MonsterCfgDef* monsterOf(int petTpltId) {
  const PetCfgDef* row = PetCfg::getCfg(petTpltId);
  const MonsterCfgDef* monster = row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
  if (!monster) Log::error("the pet template {} has no monster row", petTpltId);
  return monster;
}

void setShown(Node* node, bool shown) {
  if (node && node->isVisible() != shown) node->setVisible(shown);
}

}  // namespace

ZORQ_SCREEN(PetAdventureTableView);

PetAdventureTableView* PetAdventureTableView::create() { return make<PetAdventureTableView>(); }

// Only what needs no parent is made here. The table waits for onEnter, because its cells get their
// data through getParent(), which is null during construction.
PetAdventureTableView::PetAdventureTableView() {
  for (const char* sheet : {"MainUI_part3.plist", "UIFrame.plist", "MainUI_new1.plist"})
    FrameCache::get().addSheet(sheet);
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kMaskPriority);
}

void PetAdventureTableView::onEnter() {
  UILayer::onEnter();
  // A layer may enter the scene more than once; without this a second entry would add another
  // frame and another table over the first.
  if (mIsCreated) return;
  addPetChoiceFrame(*this, {this, &PetAdventureTableView::onMenuConfirmClicked}, "onMenuConfirmClicked",
                    {this, &PetAdventureTableView::onMenuItemCloseClicked}, "onMenuItemCloseClicked");
  mTableView = petcard::addChoiceTable(*this, kCellSize, kOwnPriority);
  mIsCreated = true;
}

PetAdventureUI* PetAdventureTableView::screen() const { return dynamic_cast<PetAdventureUI*>(getParent()); }

// The pointer leads into the screen's own vector, so a write through it changes the list, and it
// holds only until that list grows, shrinks or is sorted. An index outside the list gives null.
OperatePetData* PetAdventureTableView::entry(int index) const {
  PetAdventureUI* owner = screen();
  if (!owner || index < 0 || index >= std::ssize(owner->petList())) return nullptr;
  return &owner->petList()[static_cast<size_t>(index)];
}

int PetAdventureTableView::numberOfCellsInTableView(TableView*) {
  PetAdventureUI* owner = screen();
  return owner ? static_cast<int>(owner->petList().size()) : 0;
}

// The cells

TableViewCell* PetAdventureTableView::tableCellAtIndex(TableView* table, int index) {
  // A recycled cell still shows the entry it had before. The parts are therefore built once, and
  // whatever differs between entries has to be set again in fillCell, for both outcomes of a
  // condition.
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    const Point c = kCellCentre;
    addSlice(*cell, "TaskOptionBG.png", kCellBack, c);
    addTagged(*cell, "MainUI_Player_Frame.png", c + Point(14, 23), kGradeFrame, 0.8f);
    addTagged(*cell, "Transparent.png", c + Point(14, 23), kHead, 1.2f);
    addTagged(*cell, "MainUI_PlayerFrame_Level.png", c + Point(58, -11), kLevelFrame);
    addLabel(*cell, "", 22, c + Point(58, -11)).setTag(kLevel);
    addSlice(*cell, "LevelChoose_Fightpoint.png", {132, 38}, c + Point(0, -63), 1202);
    addSlice(*cell, "MainUI_fightpoint.png", {132, 29}, c + Point(0, -63), 1203);  // the gold over the ink
    addLabel(*cell, "", 22, c + Point(15, -62)).setTag(kForce);
    Sprite& typeFrame = addSprite(*cell, "ArenaUI_TextFrame.png", c + petcard::kChoiceGrowthTypePlace);
    typeFrame.setScaleY(1.2f);
    typeFrame.setRotation(270);
    addTagged(*cell, "Transparent.png", c + petcard::kChoiceGrowthTypePlace, kGrowthType);
    addTagged(*cell, "words_recommend.png", {140, 159}, kRecommended);
    addSlice(*cell, "StarUp_Selected.png", kCellBack, c, kSelectedFrame);
    addTagged(*cell, "PetUI_PetSelected.png", c + Point(-55, -60), kSelectedTick);
    // The veil is 162 by 182 on a back of 160 by 180 with the same centre, so it reaches one unit
    // past each edge.
    NineSlice& grey = addSlice(*cell, "gray_for_dieing.png", {162, 182}, c, kGrey);
    grey.setOpacity(kGreyOpacity);
    grey.setColor(color::kBlack);
  }
  fillCell(*cell, index);
  return cell;
}

void PetAdventureTableView::fillCell(TableViewCell& cell, int index) {
  const OperatePetData* e = entry(index);
  const int tplt = e ? templateOf(*e) : 0;
  const MonsterCfgDef* monster = e ? monsterOf(tplt) : nullptr;
  const PetMonster* pet = e ? ownPet(*e) : nullptr;
  // Without an entry the monster is null too, so the test ends before it reads e.
  if (!monster || (e->isOwn && !pet)) {
    cell.setVisible(false);  // a missing row, or a pet that has left the character since the list was built
    return;
  }
  cell.setVisible(true);
  TagAccess in = under(cell);
  in.sprite(kGradeFrame).setImage(getPetMonsterDegreeStr(monster->degree));
  in.sprite(kHead).setImage(monster->monsterHead.empty() ? "Transparent.png" : monster->monsterHead);
  // A robot has no level to show. The label may keep the text of the cell's former pet, which is
  // harmless while it is hidden.
  in.node(kLevelFrame).setVisible(e->isOwn);
  in.label(kLevel).setVisible(e->isOwn);
  if (pet) in.label(kLevel).setString(Utils::makeStr("%d", pet->getLvl()));
  const PetAdventureMgr* manager = adventure();
  // An own pet fights with its own force; a robot's force depends on the scene of the adventure as
  // well as on its template.
  const int force =
      pet ? pet->getBattleForce()
          : PetAdventureMgr::getPetAdventureRobotPetBattale(manager ? manager->mAdventureSceneId : 0, tplt);
  in.label(kForce).setString(Utils::makeStr("%d", force));
  const std::string growth = PetCfg::getPetGrowthTypeImage(pet ? pet->mGrowthType : monster->getGrowthType());
  in.sprite(kGrowthType).setImage(growth.empty() ? "Transparent.png" : growth);
  in.node(kRecommended).setVisible(e->isRecommended);
  const Color tint = e->isOwn ? kOwnTint : kRobotTint;
  for (const int tag : {kSelectedFrame, kSelectedTick}) {
    setShown(cell.getChildByTag(tag), e->isSelected);
    in.node(tag).setColor(tint);
  }
  // Veils a robot that is offered but not chosen; selecting it lifts the veil, and own pets do not
  // get one.
  in.node(kGrey).setVisible(!e->isOwn && !e->isSelected);
  // Filling has effects outside the cell: a recommended robot brings up the rent labels if rents
  // are left, and a selected one turns the confirm caption into the rental text. The caption is
  // not set back here; touchCell does that.
  if (e->isRecommended && !e->isOwn) {
    if (World::mMainRole && World::mMainRole->getPetAdventureRobotPetTimes() > 0) showRentPetTimes();
    if (e->isSelected) setConfirmCaption(kTextRent);
  }
}

Point PetAdventureTableView::getWorldPosByCellIndex(int index) const {
  const TableViewCell* cell = mTableView ? mTableView->cellAtIndex(index) : nullptr;
  const Node* frame = cell ? cell->getChildByTag(kGradeFrame) : nullptr;
  return frame ? frame->getWorldPosition() : Point();
}

Rect PetAdventureTableView::cardBoxOf(int index) const { return petcard::choiceCardBox(mTableView, index); }

Point PetAdventureTableView::confirmPosition() const {
  return under(*this).node(kConfirmMenu, kConfirmItem).getWorldPosition();
}

void PetAdventureTableView::setConfirmCaption(int textId) {
  if (auto* caption = dynamic_cast<Label*>(getChildByTag(kConfirmCaption))) caption->setString(localText(textId));
}

std::string PetAdventureTableView::getPetTxtOfColor(int quality) {
  // The text holds the names separated by asterisks. Qualities past the last name start over: with
  // five names, quality 5 takes index 4 and quality 6 takes (6 - 1) % 5 = 0, the first name again.
  const std::vector<std::string> pieces = StringTokenizer(localText(kTextQualities), "*").tokens();
  const int n = static_cast<int>(pieces.size());
  if (n == 0 || quality < 1) return {};  // a quality from 1; 0 would index before the list
  return pieces[static_cast<size_t>((quality - 1) % n)];
}

// The rents

void PetAdventureTableView::showRentPetTimes() {
  const Point p = petcard::choiceCentre();
  // This runs for each recommended robot cell that is filled, so the old labels go first;
  // otherwise new text would pile up on them.
  for (const int tag : {kRentsLeft, kRentCost}) removeChildByTag(tag);
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const RoleCfgDef* level = RoleCfg::getCfg(role->getJob(), role->getLvl());
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(role->getVipLvl());
  if (!level || !vip) Log::error("no level or VIP row for the rents of robot pets");
  const int free = level ? level->getPetAdventureRobotPetfreeRentedTimes() : 0;
  const int vipRents = vip ? vip->petadventurerobotpetrenttimes : 0;
  const int left = role->getPetAdventureRobotPetTimes();
  // The free rents are used up before the priced ones. With 2 free and 3 VIP rents and 4 left, 1
  // is gone and 1 >= 2 fails, so the price stays as it was, 0 in a new chooser. With 3 left, 2 are
  // gone and the price is looked up.
  if (free + vipRents - left >= free) {
    int moneyKind = 0;
    mRentCost = BuyCfg::getCost(BuyType::PetAdventure, role->getPetAdventureRobotPetBuyTimes() + 1, moneyKind);
  }
  addLabel(*this, localText(kTextRentsLeft, left), 20, {p.x - 300, p.y - 130}, kRentColour).setTag(kRentsLeft);
  addLabel(*this, localText(kTextRentCost, mRentCost), 20, {p.x - 300, p.y - 155}, kRentColour).setTag(kRentCost);
}

// Touches

void PetAdventureTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (cell) touchCell(cell->getIndex());
}

void PetAdventureTableView::touchCell(int index) {
  OperatePetData* e = entry(index);
  PetAdventureUI* owner = screen();
  if (!e || !owner || !World::mMainRole) return;
  // The refusal comes before any mark changes, so the earlier selection survives it. Below VIP
  // level 10 the tip speaks of the VIP level; from 10 on it names the robot by quality and name.
  if (!e->isOwn && World::mMainRole->getPetAdventureRobotPetTimes() < 1) {
    const PetCfgDef* row = PetCfg::getCfg(e->petTemplateId);
    if (World::mMainRole->getVipLvl() < kVipForMoreRents) return failTip(kTextNoRentsBelowVip);
    return failTip(kTextNoRentsLeft, getPetTxtOfColor(row ? row->getQua() : 0) + (row ? row->name : ""));
  }
  // Touching the selected card again unselects it. The loop then clears the others by address, so
  // at most one entry is marked and possibly none.
  e->isSelected = !e->isSelected;
  for (OperatePetData& other : owner->petList()) {
    if (&other != e) other.isSelected = false;
  }
  if (mTableView) mTableView->reloadDataInPlace();
  // Set after the reload, since fillCell may write the rental text but leaves the ordinary one to
  // this line.
  setConfirmCaption(e->isSelected && e->isRecommended && !e->isOwn ? kTextRent : kTextOk);
  if (isGuided()) owner->goToConfirmChoosePetGuidance();
}

// The buttons

void PetAdventureTableView::onMenuConfirmClicked() {
  PetAdventureUI* owner = screen();
  PetAdventureMgr* manager = adventure();
  if (!owner || !manager || !World::mMainRole) return;
  const OperatePetData* chosen = nullptr;
  for (const OperatePetData& e : owner->petList()) {
    if (e.isSelected) {
      chosen = &e;
      break;
    }
  }
  // Only a robot costs anything. On refusal the chooser stays open with the selection kept, and
  // the manager's earlier choice is untouched.
  if (chosen && chosen->isRecommended && !chosen->isOwn && World::mMainRole->getRmb() < mRentCost)
    return failTip(kTextTooFewDiamonds);
  if (!chosen) {
    // Nothing goes in: no own pet, and no robot either, so that an earlier rental does not linger.
    manager->mFightPetId = 0;
    manager->mIsRobotPet = false;
    owner->ChangePetIcon(0);
    owner->showChoiceOnPanel(false, 0);
  } else {
    manager->mIsRobotPet = !chosen->isOwn;
    // The id is a pet's instance id for an own pet and a template id for a robot, so it means
    // something only together with mIsRobotPet.
    manager->mFightPetId = chosen->isOwn ? chosen->petId : chosen->petTemplateId;
    owner->ChangePetIcon(manager->mFightPetId);
    const PetCfgDef* row = PetCfg::getCfg(templateOf(*chosen));
    owner->showChoiceOnPanel(chosen->isRecommended, row ? row->getMonsterTpltID() : 0);
  }
  if (isGuided()) owner->goToEnterCopyGuidance();
  // Last, because leaving the parent may destroy this chooser; the owner and the list must have
  // been dealt with before.
  removeFromParent();
}

void PetAdventureTableView::onMenuItemCloseClicked() {
  PetAdventureUI* owner = screen();
  const PetAdventureMgr* manager = adventure();
  if (owner && manager) {
    for (OperatePetData& e : owner->petList()) {
      // Puts back the marks of the last confirmed choice. An own entry matches only if mIsRobotPet
      // is false and a robot only if it is true, so an instance id that equals a template id marks
      // no wrong card. With mFightPetId 0 nothing is marked.
      e.isSelected = manager->mFightPetId != 0 && e.isOwn != manager->mIsRobotPet &&
                     (e.isOwn ? e.petId : e.petTemplateId) == manager->mFightPetId;
    }
  }
  removeFromParent();
}

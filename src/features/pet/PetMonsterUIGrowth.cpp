// The growth refine panel: growth pills buy a new roll of the selected pet's growth.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetMonsterUI.h"
#include "protocol/messages/Pet.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

enum Tag {
  kPanel = 1900,
  kBefore = 1901,
  kAfter = 1902,
  kOwned = 1903,
  kCaption = 1906,
  kNeeded = 1907,
  kPillName = 1908,
  kMask = 100000,
};

enum TextId {
  kTextOk = 10002,
  kTextRefine = 12637,
  kTextOwned = 12638,
  kTextTooFewPills = 12639,
  kTextAtCeiling = 12640
};

// Closing the panel moves it here, out of view, and leaves its visibility alone, so opening it is
// just a move back to the centre.
constexpr Point kParking{6000, 6000};
constexpr int kMaskPriority = -128;

int pillsNeeded(const PetMonster* pet) { return pet && pet->mPetCfg ? pet->mPetCfg->getNeedGrowthPill() : 0; }

std::string pillName() {
  const ItemCfgDef* pill = ItemCfg::getCfg(ItemCfg::getPotionID());
  return pill ? pill->ReadStr("name") : std::string();
}

}  // namespace

// Adds up the counts of every bag grid that holds a potion, so grids of 20 and 5 give 25. Without
// a main role the answer is 0.
int PetMonsterUI::getUpdateGrowthItems() {
  if (!World::mMainRole) return 0;
  int count = 0;
  for (const ItemGroup& item : World::mMainRole->mBackBag->getGrids()) {
    if (ItemCfg::readInt(item.itemId, "type", 0) == kItemTypePotion) count += item.count;
  }
  return count;
}

// The ceiling is the configured maximum plus the pet's own addition: with 100 and 10, a growth of
// 110 has arrived and 109 has not. Having no pet counts as arrived, which stops a request further
// up.
bool PetMonsterUI::growthIsArriveMaxValue() const {
  if (!mSelectedPet) return true;
  const int ceiling =
      (mSelectedPet->mPetCfg ? mSelectedPet->mPetCfg->getMaxGrowthRefine() : 0) + mSelectedPet->getGrowthadd();
  return mSelectedPet->getGrowth() >= ceiling;
}

void PetMonsterUI::onMenuItemUpdateGrowthClicked() {
  if (!mSelectedPet) return;
  // The mask is looked up first, so a second click does not stack another one over the screen.
  if (!getChildByTag(kMask)) MaskingButton::createMaskingButton(this, screenCenter(), kMask, kMaskPriority);
  node(kPanel).setPosition(screenCenter());
  setUpdateGrowthDesc(false);
}

// One button serves two stages, told apart by mGrowthRefined: it starts a refining at first and
// closes the panel once a result is shown.
void PetMonsterUI::onMenuItemStartUpdateGrowthClicked() {
  if (mGrowthRefined) return closeUpdateGrowthTips();
  clilckUpdateGrowth();
}

void PetMonsterUI::closeUpdateGrowthTips() {
  node(kPanel).setPosition(kParking);
  removeChildByTag(kMask);
}

// With a growth of 80 that becomes 85, the first call writes 80 on the left and a blank on the
// right; the call after the refining leaves the 80 and writes 85 on the right.
void PetMonsterUI::setUpdateGrowthDesc(bool after) {
  mGrowthRefined = after;
  const std::string growth = Utils::makeStr("%d", mSelectedPet ? mSelectedPet->getGrowth() : 0);
  // After a refining, the growth before it stays beside the new one.
  if (!after) label(kPanel, kBefore).setString(growth);
  label(kPanel, kAfter).setString(after ? growth : " ");
  label(kPanel, kCaption).setString(localText(after ? kTextOk : kTextRefine));
  if (after) {
    petcard::playOnce(node(kPanel), SeparateResIDs::sResetGrowvalue, node(kPanel, kBefore).getPosition());
  } else {
    label(kPanel, kPillName).setString(pillName());
  }
  label(kPanel, kOwned).setString(localText(kTextOwned, getUpdateGrowthItems()));
  label(kPanel, kNeeded).setString(Utils::makeStr("x%d", pillsNeeded(mSelectedPet)));
}

// Pills are compared before the ceiling, so a pet at its ceiling with too few pills gets the tip
// about pills.
void PetMonsterUI::clilckUpdateGrowth() {
  if (getUpdateGrowthItems() < pillsNeeded(mSelectedPet)) return failTip(kTextTooFewPills, pillName());
  if (growthIsArriveMaxValue()) return failTip(kTextAtCeiling);
  reqUpdateGrowth();
}

void PetMonsterUI::reqUpdateGrowth() {
  // The lock is taken last, so a call without a pet does not take it.
  if (!mSelectedPet || !Utils::lockTcpMsg(RequestLock::PetRefineGrowth)) return;
  req_pet_refine_growth request;
  request.petId = mSelectedPet->getServerInstID();
  Tcp::send(request);
}

// The selection may have changed while the request was under way, so an answer for another pet is
// dropped. The new growth is read from the pet itself, which must hold it before this call.
void PetMonsterUI::updateGrowthByServerBack(int petId) {
  if (!mSelectedPet || mSelectedPet->getServerInstID() != petId) return;
  setUpdateGrowthDesc(true);
  setPetDetailsUI(mSelectedPet);
}

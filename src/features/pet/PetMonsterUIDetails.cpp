// The details page of the pet screen, the battle pet, and the short header of the equipment page.

#include <algorithm>
#include <utility>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/pet/PetCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/ProgressBar.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetMonsterUI.h"
#include "features/petgear/PetGear.h"
#include "graph/Graph.h"
#include "protocol/messages/Pet.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

// Fills two views of a pet, the full page under kPanel and the short one under kEquipPanel, and
// sends the requests that call a pet to fight or recall it. setPetDetailsUI draws the pet it is
// handed and records it in mDetailsPet, while the fight button and showPetBattleForce work on
// mSelectedPet. A press only sends a request; activePet and unActivePet are what change the role
// and refresh the pets concerned. Tags are followed as paths from parent to child, so a number may
// serve twice: 1351 is the name inside kNameBox and the fight caption directly under kPanel.
enum Tag {
  kPanel = 1300,
  kNameBox = 1350,
  kName = 1351,
  kLevel = 1352,
  kLockCaption = 13511,
  kModel = 1390,
  kQuality = 1301,
  kGrowth = 1302,
  kLevelCap = 1303,
  kExp = 1304,
  kMaxHp = 1305,
  kAttack = 1306,
  kDefence = 1307,
  kHit = 1308,
  kDodge = 1309,
  kCrit = 1310,
  kStrength = 1311,
  kIntelligence = 1312,
  kPhysique = 1313,
  kCapacity = 1314,
  kCritDamage = 1625,
  kTenacity = 1626,
  kCritResist = 1627,
  kHolyDamage = 1628,
  kHolyDefence = 1629,
  kFightCaption = 1351,
  kFightMenu = 1318,
  kFightButton = 1319,
  kGrowthType = 1450,
  kForceBox = 3000,
  kForce = 3001,
  kStageHolder = 1900,
  kStageText = 1912,
  kAdditional = 2000,
  kMergeLevel = 11100,
  kEquipPanel = 2600,
  kEquipModel = 1100,
  kEquipHeader = 1300,
  kEquipForceBox = 1400,
  kEquipIronBox = 1600,
};

// Ids in the text table. They go through localText, except kTextQualityNames, whose raw string
// holds several names parted by "*" and is split in getPetQualityStr.
enum TextId {
  kTextQualityNames = 12612,
  kTextGrowthCapped = 12613,
  kTextFight = 12623,
  kTextRecall = 12624,
  kTextCheerCannotFight = 12625,
  kTextMergeLevel = 66157,
  kTextUnlocked = 68107,
  kTextLocked = 68108,
  kTextFightGuide = 68277,
};

constexpr int kStageTextZ = 10;
constexpr int kGuideArrowBelow = 2;

void setNumber(Label& label, std::int64_t value) { label.setString(Utils::makeStr("%d", value)); }

/// Hit, dodge and critical rate are stored as fractions of ten.
int shownRate(float value) { return static_cast<int>(value * 10); }

// Compares server instance ids. The list is held in a local so that begin, end and the result of
// find belong to the same vector.
bool isCheering(const PetMonster& pet) {
  const std::vector<int> cheering = World::mMainRole->getCheersPetList();
  return std::find(cheering.begin(), cheering.end(), pet.getServerInstID()) != cheering.end();
}

}  // namespace

void PetMonsterUI::followQualityNames() {
  static bool following = false;
  // exchange gives false on the first call and true afterwards, so the observer is set once
  // however many labels ask for a name.
  if (std::exchange(following, true)) return;
  // The text table is loaded anew when the language changes.
  MultiLanguageAdapter::Instance().setLoadObserver(
      [] { qualityStr = MultiLanguageAdapter::Instance().findString(kTextQualityNames).value_or(""); });
}

// Qualities count from 1 and the split names from 0, so quality 2 reads names[1]. A quality of 0
// or one past the last name gives an empty string.
std::string PetMonsterUI::getPetQualityStr(int quality) {
  followQualityNames();
  const std::vector<std::string> names = StrSpilt(qualityStr, "*");
  return quality >= 1 && quality <= std::ssize(names) ? names[quality - 1] : std::string();
}

// Adds a model without removing an earlier one, so callers empty the holder first. A null pet or
// one without a monster row adds nothing, which leaves the emptied holder blank.
void PetMonsterUI::showPetModel(const PetMonster* pet, Node& holder) {
  const MonsterCfgDef* row = pet ? petcard::monsterOf(*pet) : nullptr;
  if (!row) return;
  Graph* model = Graph::create(row->resID, ObjType::UIEffect);
  model->loadAnimate();
  model->runAnimation("stand", true);
  // Lowers the model by half its height: one 200 high is placed at y -100.
  model->setPosition(0, -model->getBoundingBox().size.height / 2);
  holder.addChild(model);
}

// Redraws the whole page for one pet; null leaves the page as it was. The stage part comes last
// because it can be skipped, so whatever must change for every pet belongs above that check.
void PetMonsterUI::setPetDetailsUI(PetMonster* pet) {
  if (!pet) return;
  const Color colour = petcard::colourOf(*pet);
  const auto colouredNumber = [&](int tag, std::int64_t value) {
    Label& label = this->label(kPanel, tag);
    setNumber(label, value);
    label.setColor(colour);
  };

  label(kPanel, kLockCaption).setString(localText(pet->getIsSwallowLock() ? kTextLocked : kTextUnlocked));
  Node& holder = node(kPanel, kModel);
  holder.removeAllChildren();
  showPetModel(pet, holder);
  // Mirrors the model. The scale is set, not multiplied, so drawing the page again does not turn
  // it back.
  holder.setScaleX(-1);

  Label& name = label(kPanel, kNameBox, kName);
  name.setString(pet->getName());
  name.setColor(colour);
  label(kPanel, kNameBox, kLevel).setString(petcard::levelText(pet->getLvl()));
  Label& quality = label(kPanel, kQuality);
  quality.setString(getPetQualityStr(pet->mQuality));
  quality.setColor(colour);

  // The additions are the server's: a sum past the ints stays at their end.
  const int growthCap = saturatedSum(pet->mPetCfg ? pet->mPetCfg->getMaxGrowthRefine() : 0, pet->getGrowthadd());
  colouredNumber(kGrowth, pet->getGrowth());
  // Replaces only the text just written, and the colour stays. With a configured maximum of 50 and
  // an addition of 5 the cap is 55: growth 54 stays a plain number, 55 gets the capped text.
  if (pet->getGrowth() >= growthCap) label(kPanel, kGrowth).setString(localText(kTextGrowthCapped, pet->getGrowth()));
  colouredNumber(kLevelCap, saturatedSum(pet->getMaxLvl(), pet->getMaxlvladd()));
  label(kPanel, kExp)
      .setString(Utils::makeStr("%s/%s", UIMgr::setShowNum(pet->getExp()), UIMgr::setShowNum(pet->getMaxExp())));

  label(kPanel, kMaxHp).setString(Utils::makeStr("%lld", static_cast<long long>(pet->getMaxHp())));
  setNumber(label(kPanel, kAttack), pet->getAtk());
  setNumber(label(kPanel, kDefence), pet->getDef());
  // shownRate cuts off what is left after the multiplication: 12.58 is shown as 125.
  setNumber(label(kPanel, kHit), shownRate(pet->getHit()));
  setNumber(label(kPanel, kDodge), shownRate(pet->getDodge()));
  setNumber(label(kPanel, kCrit), shownRate(pet->getCri()));
  setNumber(label(kPanel, kStrength), pet->getStre());
  setNumber(label(kPanel, kIntelligence), pet->getInte());
  setNumber(label(kPanel, kPhysique), pet->getPhys());
  setNumber(label(kPanel, kCapacity), pet->getCapa());
  setNumber(label(kPanel, kCritDamage), pet->getCriHurt());
  setNumber(label(kPanel, kTenacity), pet->getTenacity());
  setNumber(label(kPanel, kCritResist), pet->getBeatCri());
  setNumber(label(kPanel, kHolyDamage), pet->getHolyHurt());
  setNumber(label(kPanel, kHolyDefence), pet->getHolyDef());

  setGoToFightingImageState(pet->getIsBattlePet());
  sprite(kPanel, kGrowthType).setImage(PetCfg::getPetGrowthTypeImage(pet->mGrowthType));
  setPetSkillIcon(pet);
  mDetailsPet = pet;
  setNumber(label(kPanel, kForceBox, kForce), pet->getBattleForce());

  // The limit is looked up with quality less one, so quality 1 asks for entry 0.
  if (pet->getStagelvl() > PetCfg::getMaxStageLvl(pet->mQuality - 1)) return;  // keeps what it showed
  // The bar shows the progress inside the current ten stages: stage 37 fills 70 percent, and stage
  // 40 starts again at 0.
  if (mDetailsStageBar) mDetailsStageBar->setPercentage(pet->getStagelvl() % 10 / 10.0f * 100);
  Label& stage = label(kPanel, kStageHolder, kStageText);
  stage.setDepth(kStageTextZ);
  setNumber(stage, pet->getStagelvl());
  outline(stage);
  setNumber(label(kPanel, kAdditional), pet->getAdditionalValue());
  label(kPanel, kMergeLevel).setString(localText(kTextMergeLevel, pet->getMergelvl()));
}

// Draws the equipment page's header from the given pet, but the refined iron comes from
// PetSystemMgr::mCurrent, which must exist by then.
void PetMonsterUI::showPetInfo(PetMonster* pet) {
  if (!pet) return;
  Node& holder = node(kEquipPanel, kEquipModel);
  holder.removeAllChildren();
  showPetModel(pet, holder);
  holder.setScaleX(-1);
  setNumber(label(kEquipPanel, kEquipHeader, kStageHolder, kStageText), pet->getStagelvl());
  Label& name = label(kEquipPanel, kEquipHeader, kName);
  name.setString(Utils::makeStr("%s", pet->getName()));
  name.setColor(petcard::colourOf(*pet));
  label(kEquipPanel, kEquipHeader, kLevel).setString(petcard::levelText(pet->getLvl()));
  setNumber(label(kEquipPanel, kEquipForceBox, kForce), pet->getBattleForce());
  label(kEquipPanel, kEquipIronBox, kStageText)
      .setString(UIMgr::setShowNum(PetSystemMgr::mCurrent->getRefinedIronNum()));
}

void PetMonsterUI::showPetBattleForce() {
  if (mSelectedPet) setNumber(label(kEquipPanel, kEquipForceBox, kForce), mSelectedPet->getBattleForce());
}

// The caption names what a press will do, not the present state: a pet that is fighting shows the
// recall text.
void PetMonsterUI::setGoToFightingImageState(bool isBattlePet) {
  label(kPanel, kFightCaption).setString(localText(isBattlePet ? kTextRecall : kTextFight));
}

void PetMonsterUI::onMenuItemGoToFightingClicked() {
  if (!mSelectedPet) return;
  // Tested before the battle state, so a cheering pet causes neither request.
  if (isCheering(*mSelectedPet)) return failTip(kTextCheerCannotFight);
  // No lock: a second press asks again, and the answer decides.
  if (mSelectedPet->getIsBattlePet()) {
    req_recall_pet request;
    request.petId = mSelectedPet->getServerInstID();
    Tcp::send(request);
  } else {
    req_use_pet request;
    request.petId = mSelectedPet->getServerInstID();
    Tcp::send(request);
  }
}

void PetMonsterUI::activePet(int serverId) {
  MainRole& role = *World::mMainRole;
  // Read before role.activePet changes the active pet, since afterwards the previous one could no
  // longer be found.
  const int before = role.getActivedPetIndex();
  const int chosen = role.getPetIndexByID(serverId);
  role.activePet(serverId);
  // The previous pet is redrawn too, so it does not go on looking active. A negative index means
  // there was none, and if the same pet is chosen again it is refreshed once, below.
  if (before >= 0 && before != chosen) refreshPet(role.getPetByIndex(before));
  refreshPet(role.getPetByIndex(chosen));
}

void PetMonsterUI::unActivePet(int serverId) {
  World::mMainRole->unActivePet(serverId);
  refreshPet(World::mMainRole->getPetByID(serverId));
}

void PetMonsterUI::guildPetFight() {
  Node& button = node(kPanel, kFightMenu, kFightButton);
  // The guide is given the fight handler itself, so going through it meets the same cheering check
  // and sends the same requests.
  addChild(ForceGuidanceTips::over(button, {this, &PetMonsterUI::onMenuItemGoToFightingClicked},
                                   localText(kTextFightGuide), kGuideArrowBelow));
}

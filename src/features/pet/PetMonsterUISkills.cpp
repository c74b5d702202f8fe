// The three skills of the details page, and the tip that learns or raises one.

#include <memory>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/SkillCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/ItemContainer.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/pet/PetMonsterUI.h"
#include "protocol/messages/Pet.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// Tags that begin with kFirst are the start of a run of three: slot 1 has the tag itself, slot 3
// the tag plus 2.
enum Tag {
  kPanel = 1300,
  kFirstIcon = 1315,
  kFirstLevel = 1381,
  kFirstUnlearned = 1321,
  kFirstArrow = 1324,
  kFirstTapButton = 10001,
  kTip = 1800,
  kTipName = 1801,
  kTipFirst = 1802,
  kTipSecond = 1804,
  kTipHeading = 1805,
  kTipCost = 1807,
  kTipBook = 1808,
  kTipRate = 1809,
  kTipCaption = 1830,
  kTipBookCount = 1831,
  kTipMenu = 1811,
  kTipButton = 1812,
  kTipMask = 99999,
};

enum TextId {
  kTextBookName = 11403,
  kTextCostPrefix = 12614,
  kTextRateWithExtra = 12616,
  kTextNotLearned = 12617,
  kTextLearn = 12618,
  kTextRaise = 12619,
  kTextAtCap = 12620,
  kTextNoCost = 12621,
  kTextNoRate = 12622,
  kTextNoGold = 12630,
  kTextLearnHeading = 66270,
  kTextRaiseHeading = 66271,
  kTextRate = 68039,
};

// These numbers are compared with the skill_book_type column of the item table, so they have to
// match its values.
enum BookType { kRaisingBook = 0, kLearningBook = 1 };

constexpr int kSlots = 3;
constexpr Point kTipParking{6000, 6000};
constexpr Point kTipOffset{-180, 240};
constexpr float kBob = 15;
constexpr float kBobSeconds = 0.3f;
constexpr float kLevelZ = 10;
constexpr int kMaskPriority = -128;
// Tags the bobbing so that it can be stopped by name before a new one starts.
constexpr int kArrowAction = 77;

// A skill id holds its family and its level. Were the factor 100, id 1203 would be level 3 of
// family 1200, and id + 1 the next level. A level of 0 means not learned yet.
int levelOf(int id) { return id % SKILLID_MOD_FACTOR; }
int familyOf(int id) { return id / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR; }
// A missing row counts as not common.
bool isCommon(const SkillCfgDef* row) { return row && row->getPetSkillType() != 0; }

/// The row of a level that is not among the records asked for yet.
const SkillCfgDef* rowOf(int id) { return SkillCfg::getCfg(id); }

int bookFor(const PetMonster& pet, const SkillCfgDef* row, int bookType) {
  return ItemCfg::getSkillBooksByQua(pet.mQuality, isCommon(row), bookType);
}

Color bookCountColour(int count) { return count > 0 ? color::kGreen : Color{255, 0, 0}; }

}  // namespace

bool PetMonsterUI::needMoneyIsMeet(std::int64_t cost) {
  return World::mMainRole && World::mMainRole->getGold() >= cost;
}

// Keeps pointers to the tip's labels and button, so it must run before any method that fills the
// tip, and those nodes must outlive their use.
void PetMonsterUI::initSkillTips() {
  mSkillTip = {&label(kPanel, kTip, kTipName),      &label(kPanel, kTip, kTipFirst),
               &label(kPanel, kTip, kTipSecond),    &label(kPanel, kTip, kTipHeading),
               &label(kPanel, kTip, kTipCost),      &label(kPanel, kTip, kTipBook),
               &label(kPanel, kTip, kTipRate),      &label(kPanel, kTip, kTipCaption),
               &label(kPanel, kTip, kTipBookCount), &menuItem(kPanel, kTip, kTipMenu, kTipButton)};
}

// Learned skills come first with their full ids, then locked ones cut down to their family, which
// gives them level 0. Slots elsewhere are positions in this list, counted from 1.
void PetMonsterUI::setShowSkillsList(PetMonster* pet) {
  mSkillList.clear();
  if (!pet) return;
  for (const MonsterSkills& skill : pet->mSkills) mSkillList.push_back(skill.getSkillid());
  for (int locked : pet->mLockedSkills) mSkillList.push_back(familyOf(locked));
}

// Rebuilds the three slots. The list is refilled before the loop because the arrow check and the
// tap buttons work from it.
void PetMonsterUI::setPetSkillIcon(PetMonster* pet) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The tag belongs to both the menu and its item; the menu is the panel's direct child, so
    // removing it takes the item along. Without this, each refresh would leave one more button on
    // the icon.
    if (Node* button = find(kPanel, kFirstTapButton + slot - 1)) button->removeFromParent();
  }
  setShowSkillsList(pet);
  const int shown = std::min<int>(std::ssize(mSkillList), kSlots);
  for (int slot = 1; slot <= shown; ++slot) {
    const int id = mSkillList[slot - 1];
    if (id == 0) continue;
    const bool learned = levelOf(id) != 0;
    // Level 0 stands for an unlearned skill, so its icon is taken from the row of level 1.
    const SkillCfgDef* row = rowOf(learned ? id : id + 1);
    node(kPanel, kFirstUnlearned + slot - 1).setVisible(!learned);
    if (learned) {
      setSkillLvlShow(slot, levelOf(id));
    } else {
      label(kPanel, kFirstLevel + slot - 1).setVisible(false);
    }
    Sprite& icon = sprite(kPanel, kFirstIcon + slot - 1);
    if (row) icon.setImage(row->SkillIcon);
    icon.setVisible(true);
    setArrowSprIsMove(detectionSkillCanUpdata(pet, slot), slot);
    createSkillControlButton(slot, icon.getPosition());
  }
  // Clears what a previous pet may have left: with two skills, slot 3 loses its icon, level, mark
  // and arrow.
  for (int slot = shown + 1; slot <= kSlots; ++slot) {
    node(kPanel, kFirstIcon + slot - 1).setVisible(false);
    node(kPanel, kFirstLevel + slot - 1).setVisible(false);
    node(kPanel, kFirstUnlearned + slot - 1).setVisible(false);
    setArrowSprIsMove(false, slot);
  }
}

void PetMonsterUI::setSkillLvlShow(int slot, int level) {
  Label& text = label(kPanel, kFirstLevel + slot - 1);
  text.setString(Utils::makeStr("%d", level));
  text.setDepth(kLevelZ);
  text.setVisible(true);
  outline(text);
  // Hidden here as well, because a server answer can bring a skill from unlearned to its first
  // level without the slots being rebuilt.
  node(kPanel, kFirstUnlearned + slot - 1).setVisible(false);
}

void PetMonsterUI::createSkillControlButton(int slot, Point position) {
  auto* item = make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Normal.png",
                              MenuHandler(this, &PetMonsterUI::onMenuItemShowUpdateSKillClicked));
  item->setTag(kFirstTapButton + slot - 1);
  item->setPosition(position);
  // Fully transparent, so the icon beneath shows through while the item takes the taps. The item's
  // tag tells the click handler which slot was tapped.
  item->setOpacity(0);
  auto* tapMenu = make<Menu>();
  tapMenu->setTag(kFirstTapButton + slot - 1);
  // With the menu at the origin, the item's position is the same as the icon's in the panel.
  tapMenu->setPosition({});
  tapMenu->addChild(item);
  node(kPanel).addChild(tapMenu);
}

void PetMonsterUI::setArrowSprIsMove(bool canRaise, int slot) {
  Node& arrow = node(kPanel, kFirstArrow + slot - 1);
  arrow.stopActionByTag(kArrowAction);
  // A stopped bob can leave the arrow anywhere along its path. Without going back to the stored
  // position, the next bob would take that point as its rest and the arrow would creep upwards.
  if (slot - 1 < std::ssize(mSkillArrowPositions)) arrow.setPosition(mSkillArrowPositions[slot - 1]);
  arrow.setVisible(canRaise);
  if (!canRaise) return;
  const Point rest = arrow.getPosition();
  arrow.runAction(
      act::forever(act::sequence({act::moveTo(kBobSeconds, {rest.x, rest.y + kBob}), act::moveTo(kBobSeconds, rest)})),
      kArrowAction);
}

// The slot comes from the sender's tag: 10002 is slot 2. The tip opens at once with the name and
// first text. The remaining text follows here if nothing has to be asked, or else when
// refreshUpdataSkillTips is next called for this skill.
void PetMonsterUI::onMenuItemShowUpdateSKillClicked(Node* sender) {
  const int slot = sender->getTag() - kFirstTapButton + 1;
  if (slot < 1 || slot > std::ssize(mSkillList) || !mSelectedPet) return;
  mSkillTipSlot = slot;
  setSkillDesc(slot, sender->getPosition());
  const int id = mSkillList[slot - 1];
  const std::unique_ptr<SkillCfgDef> next = SkillCfg::loadOneSkillFromFile(id + 1);
  // The server is asked for the chance just for a learned skill that has a next level and whose
  // chance the pet does not hold yet. The other cases can be filled in from the tables.
  if (mSelectedPet->getSkillProState(id) || !next || levelOf(id) == 0) return refreshUpdataSkillTips(id);
  // Asking for the chance and raising a skill take the same lock, so one is not sent while the
  // other holds it.
  if (!Utils::lockTcpMsg(RequestLock::PetStudySkill)) return;
  req_pet_studyskill_prob request;
  request.petId = mSelectedPet->getServerInstID();
  request.skillId = id + 1;
  request.bookItemIds = {bookFor(*mSelectedPet, next.get(), kRaisingBook)};
  Tcp::send(request);
}

void PetMonsterUI::setSkillDesc(int slot, Point iconPosition) {
  Node& tip = node(kPanel, kTip);
  tip.setPosition({iconPosition.x + kTipOffset.x, iconPosition.y + kTipOffset.y});
  if (!getChildByTag(kTipMask)) MaskingButton::createMaskingButton(this, screenCenter(), kTipMask, kMaskPriority);
  // Stops a scaling still under way from an earlier tap, so two do not run against each other.
  tip.stopAllActions();
  tip.setScale(0.3f);
  const int id = mSkillList[slot - 1];
  if (const SkillCfgDef* row = rowOf(levelOf(id) == 0 ? id + 1 : id)) {
    mSkillTip.name->setString(row->Name);
    mSkillTip.firstText->setString(row->Desc);
  }
  tip.runAction(act::scaleTo(0.25f, 1.0f));
}

// The slot number is kept, so a late answer may still fill in the parked tip, out of view.
void PetMonsterUI::onMenuItemCloseUpdateSkillsClicked() {
  node(kPanel, kTip).setPosition(kTipParking);
  removeChildByTag(kTipMask);
}

void PetMonsterUI::refreshUpdataSkillTips(int skillId) {
  // Drops calls for a skill other than the one the tip was opened for. A skill missing from the
  // list gives -1, which matches no opened slot.
  if (getSkillPosByTemplate(skillId) != mSkillTipSlot || !mSelectedPet) return;
  if (levelOf(skillId) == 0) return setNoLearnSkillTips(skillId);
  if (checkSkillHasArriveMaxLvl(skillId, mSelectedPet)) return setLearnFinshSkillTips(skillId);
  setHasLearnSkillTips(skillId);
}

// The id has level 0, so the name, the effect and the price come from the row of level 1.
void PetMonsterUI::setNoLearnSkillTips(int id) {
  const SkillCfgDef* first = rowOf(id + 1);
  if (first) mSkillTip.name->setString(first->Name);
  mSkillTip.firstText->setString(localText(kTextNotLearned));
  if (first) mSkillTip.secondText->setString(first->Desc);
  mSkillTip.heading->setString(localText(kTextLearnHeading));
  setSkillTipsDesc(first, mSkillTip, true);
  mSkillTip.caption->setString(localText(kTextLearn));
}

// Shows the present level above and the next one below; the price, book and chance belong to the
// next level.
void PetMonsterUI::setHasLearnSkillTips(int id) {
  const SkillCfgDef* current = rowOf(id);
  const SkillCfgDef* next = rowOf(id + 1);
  if (current) {
    mSkillTip.name->setString(current->Name);
    mSkillTip.firstText->setString(current->Desc);
  }
  if (next) mSkillTip.secondText->setString(next->Desc);
  mSkillTip.heading->setString(localText(kTextRaiseHeading));
  setSkillTipsDesc(next, mSkillTip, false);
  mSkillTip.caption->setString(localText(kTextRaise));
}

// Overwrites every field that a skill below its cap would have filled, since the same labels serve
// all three states. The button is turned off here and set again by setSkillTipsDesc for the next
// skill.
void PetMonsterUI::setLearnFinshSkillTips(int id) {
  if (const SkillCfgDef* current = rowOf(id)) {
    mSkillTip.name->setString(current->Name);
    mSkillTip.firstText->setString(current->Desc);
  }
  mSkillTip.secondText->setString(localText(kTextAtCap));
  mSkillTip.cost->setString(localText(kTextNoCost));
  mSkillTip.cost->setColor(color::kWhite);
  mSkillTip.bookName->setString(localText(kTextBookName));
  mSkillTip.bookName->setColor(color::kWhite);
  mSkillTip.bookCount->setString(" ");
  mSkillTip.rate->setString(localText(kTextNoRate));
  mSkillTip.rate->setVisible(true);
  mSkillTip.button->setEnabled(false);
  mSkillTip.caption->setString(localText(kTextRaise));
}

// Expects the row of the level to be bought, not of the present one. Without a row or a pet it
// leaves the tip as it was.
void PetMonsterUI::setSkillTipsDesc(const SkillCfgDef* row, const SkillTisData& tip, bool learning) {
  if (!row || !mSelectedPet) return;
  tip.secondText->setString(row->Desc);
  tip.cost->setString(localText(kTextCostPrefix) + UIMgr::setShowNum(row->getNeedGold()));
  tip.cost->setColor(needMoneyIsMeet(row->getNeedGold()) ? color::kWhite : Color{255, 0, 0});

  const int bookType = learning ? kLearningBook : kRaisingBook;
  const int books = getSkillBooksNumByQua(mSelectedPet->mQuality, isCommon(row), bookType);
  tip.bookCount->setString(Utils::makeStr("(%d/1)", books));
  tip.bookCount->setColor(bookCountColour(books));
  // The button depends on books alone; gold colours the price here and is checked when the button
  // is pressed.
  tip.button->setEnabled(books > 0);

  const ItemCfgDef* book = ItemCfg::getCfg(bookFor(*mSelectedPet, row, bookType));
  tip.bookName->setString(book ? book->ReadStr("name") : std::string());
  tip.bookName->setColor(isCommon(row) ? color::kWhite : UIMgr::getColorfromInI(mSelectedPet->mQuality));

  tip.rate->setVisible(!learning);
  // Learning shows no chance, so the rest applies just to raising.
  if (learning) return;
  const float pages = book ? static_cast<float>(book->ReadInt("pages")) : 0;
  const float needed = static_cast<float>(row->getNeedPages());
  // The base chance is the book's pages over the pages needed: 50 of 200 give 25%. Zero needed
  // pages give 0 and avoid a division by zero.
  const float base = needed > 0 ? pages / needed * 100 : 0;
  const int id = row->getSkillID() - 1;
  // The pet's chance is a fraction filed under the present level's id, hence the minus 1. A stored
  // 0.4 against a base of 25 gives an extra of 15; with nothing stored the extra is 0 and the
  // short text is used.
  const float extra = mSelectedPet->getSkillProState(id) ? mSelectedPet->getSkillProStateTimes(id) * 100 - base : 0;
  tip.rate->setString(
      extra == 0 ? localText(kTextRate, static_cast<double>(base), "%")
                 : localText(kTextRateWithExtra, static_cast<double>(base), "%", static_cast<double>(extra), "%"));
}

// Learning and raising differ in message, book type and lock, but both name the level to be
// reached, id + 1. Gold is compared before a lock is taken, so a refusal leaves no lock behind.
void PetMonsterUI::onMenuItemUpdateSkillsClicked() {
  if (!mSelectedPet || mSkillTipSlot < 1 || mSkillTipSlot > std::ssize(mSkillList)) return;
  const int id = mSkillList[mSkillTipSlot - 1];
  const SkillCfgDef* row = rowOf(id + 1);
  if (!row) return;
  if (!needMoneyIsMeet(row->getNeedGold())) return failTip(kTextNoGold);
  const bool learning = levelOf(id) == 0;
  const int book = bookFor(*mSelectedPet, row, learning ? kLearningBook : kRaisingBook);
  if (learning) {
    if (!Utils::lockTcpMsg(RequestLock::PetUnlockSkill)) return;
    req_pet_unlock_skill request;
    request.petId = mSelectedPet->getServerInstID();
    request.skillId = id + 1;
    request.bookItemIds = {book};
    Tcp::send(request);
  } else {
    if (!Utils::lockTcpMsg(RequestLock::PetStudySkill)) return;
    req_pet_study_skill request;
    request.petId = mSelectedPet->getServerInstID();
    request.skillId = id + 1;
    request.bookItemIds = {book};
    Tcp::send(request);
  }
}

// The list entry is replaced first, because the arrows and the tip below read the new level from
// it. Every arrow is checked again, since a used book may have been the last one that another
// skill could use too.
void PetMonsterUI::updateSkillsInforByServerBack(int petServerId, int newSkillId) {
  if (!mSelectedPet || mSelectedPet->getServerInstID() != petServerId) return;
  const int slot = getSkillPosByTemplate(newSkillId);
  if (slot < 1) return;
  mSkillList[slot - 1] = newSkillId;
  if (levelOf(newSkillId) != 0) setSkillLvlShow(slot, levelOf(newSkillId));
  for (int other = 1; other <= std::min<int>(std::ssize(mSkillList), kSlots); ++other) {
    setArrowSprIsMove(detectionSkillCanUpdata(mSelectedPet, other), other);
  }
  refreshUpdataSkillTips(newSkillId);
}

bool PetMonsterUI::checkSkillHasArriveMaxLvl(int id, const PetMonster* pet) const {
  return checkSkillHasArriveMaxLvl(id, pet, rowOf(levelOf(id) == 0 ? id + 1 : id));
}

// The cap is the lower of the limit for the pet's quality and the skill's own maximum: with 8 and
// 5, level 5 has arrived. An unlearned skill has not, so it can still be offered for learning.
bool PetMonsterUI::checkSkillHasArriveMaxLvl(int id, const PetMonster* pet, const SkillCfgDef* row) {
  if (!pet || !row || levelOf(id) == 0) return false;
  const int tableCap =
      isCommon(row) ? PetCfg::getMaxCommmonSkills(pet->mQuality) : PetCfg::getMaxSpecialSkills(pet->mQuality);
  return levelOf(id) >= std::min(tableCap, row->getMaxLvl());
}

bool PetMonsterUI::detectionSkillCanUpdata(const PetMonster* pet, int slot) const {
  if (slot < 1 || slot > std::ssize(mSkillList)) return false;
  const int id = mSkillList[slot - 1];
  return detectionSkillCanUpdata(pet, slot, mSkillList, rowOf(levelOf(id) == 0 ? id + 1 : id));
}

// Works from its arguments alone, so the list and row can be given without a screen. Gold plays no
// part: an arrow may show while the price is out of reach.
bool PetMonsterUI::detectionSkillCanUpdata(const PetMonster* pet, int slot, const std::vector<int>& list,
                                           const SkillCfgDef* row) {
  if (!pet || !row || slot < 1 || slot > std::ssize(list)) return false;
  const int id = list[slot - 1];
  if (checkSkillHasArriveMaxLvl(id, pet, row)) return false;
  return getSkillBooksNumByQua(pet->mQuality, isCommon(row), levelOf(id) == 0 ? kLearningBook : kRaisingBook) > 0;
}

// Compares families, so a skill is found whatever its level has become. The answer counts from 1,
// and -1 means it is not in the list.
int PetMonsterUI::getSkillPosByTemplate(int id) const {
  for (int index = 0; index < std::ssize(mSkillList); ++index) {
    if (familyOf(mSkillList[index]) == familyOf(id)) return index + 1;
  }
  return -1;
}

int PetMonsterUI::getSkillBooksNumByQua(int quality, bool common, int bookType) {
  if (!World::mMainRole) return 0;
  int count = 0;
  for (const ItemGroup& item : World::mMainRole->mBackBag->getGrids()) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    if (!row || row->ReadInt("type") != kItemTypeSkillBook) continue;
    if ((row->ReadInt("is_commonskill") != 0) != common || row->ReadInt("skill_book_type") != bookType) continue;
    // Books for common skills count whatever their quality; those for special skills must match
    // the pet's quality exactly.
    if (!common && row->qua != quality) continue;
    count += item.count;
  }
  return count;
}

// Looks among learned skills and sets the flag on each path. With level 3 of a skill needed at
// level 5 the text is "3/5" and the flag false; a skill not learned, or no pet, gives "0/5".
std::string PetMonsterUI::showSkillIsEnough(int neededId, const PetMonster* pet, bool& enough) {
  if (pet) {
    for (const MonsterSkills& skill : pet->mSkills) {
      if (familyOf(skill.getSkillid()) != familyOf(neededId)) continue;
      // Within one family, comparing whole ids is the same as comparing levels.
      enough = skill.getSkillid() >= neededId;
      return Utils::makeStr("%d/%d", levelOf(skill.getSkillid()), levelOf(neededId));
    }
  }
  enough = false;
  return Utils::makeStr("%d/%d", 0, levelOf(neededId));
}

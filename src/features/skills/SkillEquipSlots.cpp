// The skill screen's four equipped skills: the bar, the equip item, and what the skill answers refresh.

#include <algorithm>
#include <array>

#include "common/MultiLanguageAdapter.h"
#include "common/Numbers.h"
#include "config/world/SkillCfg.h"
#include "config/world/SkillCfgDef.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/skills/SkillContainer.h"
#include "features/skills/SkillLearningUI.h"
#include "protocol/messages/Skill.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// The slot marks take kFirstSlotMark plus the slot, 3001 to 3004, so kSlotEffect at 3005 is the
// next free tag. More slots would run into it.
enum Tag {
  kUpgradeArea = 1300,
  kUpgradeMenu = 1310,
  kUpgradeCaption = 1312,
  kEquipItem = 1313,
  kEquipCaption = 1314,
  kEquipBar = 3000,
  kFirstSlotMark = 3001,
  kSlotEffect = 3005,
};
enum TextId {
  kTextFourEquipped = 60039,
  kTextTakeOff = 11062,
  kTextPutOn = 60048,
  kTextLearn = 66152,
  kTextUpgrade = 66153
};

constexpr int kSlots = 4;
// The upgrade button moves left to make room for the equip item and sits further right when that
// is hidden.
constexpr Point kButtonBesideEquip{183.7f, -497};
constexpr Point kButtonAlone{268.3f, -497};

MainRole& role() { return *World::mMainRole; }

// Slot numbers come from the role's records; this test guards their use as an array index and as a
// tag offset.
bool isSlot(int slot) { return slot >= 0 && slot < kSlots; }

// Level 0 is rejected without a lookup, so an unlearned skill can't be equipped, nor can one of
// another type than Initiative.
bool isEquippable(int skillId) {
  const SkillCfgDef* row = skillId % SKILLID_MOD_FACTOR > 0 ? SkillCfg::getCfg(skillId) : nullptr;
  return row && row->getSKillType() == SkillType::Initiative;
}

// Compares the whole id, level included, unlike the grid's search by family. The result points
// into the role's own list, so use it before that list changes.
const RoleEquipSkill* recordWith(int skillId) {
  const auto& equipped = role().mEquipSkills;
  const auto found = std::find_if(equipped.begin(), equipped.end(), [&](const RoleEquipSkill& skill) {
    return skill.getSkillid() == skillId && isSlot(skill.getIndex());
  });
  return found == equipped.end() ? nullptr : &*found;
}

const RoleEquipSkill* recordOnSlot(int slot) {
  const auto& equipped = role().mEquipSkills;
  const auto found = std::find_if(equipped.begin(), equipped.end(),
                                  [&](const RoleEquipSkill& skill) { return skill.getIndex() == slot; });
  return found == equipped.end() ? nullptr : &*found;
}

}  // namespace

// Gives the lowest free slot: with 0, 1 and 3 taken it returns 2, and with all four taken -1.
// Records with a slot out of range take up nothing here.
int SkillLearningUI::getEquipSkillPos() {
  std::array<bool, kSlots> taken{};
  for (const RoleEquipSkill& skill : role().mEquipSkills) {
    if (isSlot(skill.getIndex())) taken[skill.getIndex()] = true;
  }
  const auto free = std::find(taken.begin(), taken.end(), false);
  return free == taken.end() ? -1 : static_cast<int>(free - taken.begin());
}

// True only from the fifth learned skill on. With exactly four, each has a slot of its own, there
// is nothing to choose between, and the equip item stays hidden.
bool SkillLearningUI::checkIsLearn4InitiativeSkill() {
  const std::vector<int> skills = getInitiativeSkillWithOutAnger();
  return std::count_if(skills.begin(), skills.end(), [](int skillId) {
           const SkillLearnState state = role().getSkillLearnState(skillId);
           return state == SkillLearnState::CanUpgrade || state == SkillLearnState::CannotUpgrade ||
                  state == SkillLearnState::AtMaximum;
         }) > kSlots;
}

// Safe to repeat: the menus of the last call, tagged 0 to 3 in the bar, are removed first, while
// the layout's marks stay to give the positions. Both the menu and its item carry the slot as tag,
// the menu's for this removal and the item's for the click handler.
void SkillLearningUI::setEquipSkillsShow() {
  Node& bar = node(kEquipBar);
  for (int slot = 0; slot < kSlots; ++slot) {
    if (Node* old = bar.getChildByTag(slot)) old->removeFromParent();
  }
  for (const RoleEquipSkill& skill : role().mEquipSkills) {
    const int slot = skill.getIndex();
    const SkillCfgDef* row = SkillCfg::getCfg(skill.getSkillid());
    if (!isSlot(slot) || !row) continue;
    auto* item = make<MenuItem>(row->SkillIcon, row->SkillIcon);
    item->setHandler({this, &SkillLearningUI::onEquipSkillDescClicked}, "onEquipSkillDescClicked");
    item->setTag(slot);
    auto* menu = make<Menu>();
    menu->addChild(item);
    menu->setPosition(node(kEquipBar, kFirstSlotMark + slot).getPosition());
    bar.addChild(menu, 1, slot);
  }
  // For the other lists the bar is moved far off the screen instead of being hidden.
  const bool active = shownList() == SkillList::Active;
  bar.setPosition(active ? Point(World::getWidth() * 0.5f, World::getHeight() * 0.884f) : Point(6000, 6000));
}

// The bar is redrawn whatever list is shown, but the equip item and captions change only if the
// answered skill is in the selected cell.
void SkillLearningUI::showEquipSkillByServer(int skillId) {
  setEquipSkillsShow();
  if (!mGrid || shownList() != SkillList::Active) return;
  if (mGrid->getIndexBySkillid(skillId) == mGrid->getSelectedIndex()) setEquipImageIsShow(skillId);
}

// Any slot outside 0 to 3, such as -1, parks the effect off the screen.
void SkillLearningUI::setSelectEffectPos(int slot) {
  node(kEquipBar, kSlotEffect)
      .setPosition(isSlot(slot) ? node(kEquipBar, kFirstSlotMark + slot).getPosition() : Point(6000, 6000));
}

// Sets up the buttons under the description for one skill. The upgrade caption is set first
// because it applies in every case: "learn" text at level 0, "upgrade" text above it. With too few
// learned skills the equip item is then switched off and the method ends.
void SkillLearningUI::setEquipImageIsShow(int skillId) {
  label(kUpgradeArea, kUpgradeCaption)
      .setString(localText(skillId % SKILLID_MOD_FACTOR > 0 ? kTextUpgrade : kTextLearn));
  MenuItem& equip = menuItem(kUpgradeArea, kUpgradeMenu, kEquipItem);
  Node& caption = node(kUpgradeArea, kEquipCaption);
  if (!checkIsLearn4InitiativeSkill()) {
    mUpgradeButton->setPosition(kButtonAlone);
    label(kUpgradeArea, kUpgradeCaption).setPosition(kButtonAlone);
    equip.setEnabled(false);
    equip.setVisible(false);
    caption.setVisible(false);
    return;
  }
  const bool equippable = isEquippable(skillId);
  const Point place = equippable ? kButtonBesideEquip : kButtonAlone;
  mUpgradeButton->setPosition(place);
  label(kUpgradeArea, kUpgradeCaption).setPosition(place);
  if (equip.isVisible() != equippable) {
    equip.setEnabled(equippable);
    equip.setVisible(equippable);
    caption.setVisible(equippable);
  }
  // Kept outside the visibility test above: moving from one equippable skill to another changes no
  // visibility, yet the caption may have to change between taking off and putting on.
  if (equippable) {
    label(kUpgradeArea, kEquipCaption)
        .setString(localText(role().isEquipSkillById(skillId) ? kTextTakeOff : kTextPutOn));
  }
}

// One button does both: a skill with a record on a valid slot is taken off, any other is put on.
// Nothing is changed locally; only a request is sent.
void SkillLearningUI::onTakeOnEquipSkillImageClicked() {
  if (!mGrid) return;
  const std::vector<int> skills = getInitiativeSkillList();
  const int index = mGrid->getSelectedIndex();
  // The index is checked because the selection may be kNoCell and the list is fetched anew at each
  // click.
  if (index < 0 || index >= std::ssize(skills)) return;
  const int skillId = skills[index];
  if (const RoleEquipSkill* equipped = recordWith(skillId)) {
    if (!Utils::lockTcpMsg(RequestLock::UnequipSkill)) return;
    req_unequip_skill request;
    request.slotIndex = equipped->getIndex();
    Tcp::send(request);
    return;
  }
  // Both tests are needed. Four records of which one has slot 7 leave a slot free but are still
  // refused by the count. This comes before the lock, so a refused click doesn't take it.
  if (std::ssize(role().mEquipSkills) >= kSlots || getEquipSkillPos() < 0) return failTip(kTextFourEquipped);
  if (!Utils::lockTcpMsg(RequestLock::EquipSkill)) return;
  req_equip_skill request;
  request.skillId = skillId;
  request.slotIndex = getEquipSkillPos();
  Tcp::send(request);
}

// A tap on an equipped skill brings the grid to it and selects it. Cell 10 is on page 1, so the
// content moves to x = -500. The cell is found by family, so a record whose level differs from the
// grid's still leads there; a skill absent from the shown list changes nothing.
void SkillLearningUI::onEquipSkillDescClicked(Node* item) {
  const RoleEquipSkill* equipped = recordOnSlot(item->getTag());
  if (!equipped || !mGrid) return;
  const int cell = mGrid->getIndexBySkillid(equipped->getSkillid());
  if (cell == SkillContainer::kNoCell) return;
  const Point offset(-SkillContainer::kPageWidth * static_cast<float>(cell / SkillContainer::kCellsPerPage), 0);
  mGridView->setContentOffset(offset);
  mGridView->setRestOffset(offset);
  mGrid->setSelectedIndex(cell);
  setSkillDesc(equipped->getSkillid());
  mGrid->moveSelectionTo(cell);
  setSelectEffectPos(item->getTag());
}

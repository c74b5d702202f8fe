// The skill tab: the retinue skills in pages, the chosen one's description, learning it, and the three equip places.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RetinueCfg.h"
#include "config/world/SkillCfg.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueSkillContainer.h"
#include "features/retinue/RetinueTags.h"
#include "features/retinue/RetinueUI.h"

using namespace engine;
using namespace retinueui;

namespace {

enum TextId { kTextTakeOff = 11062, kTextPutOn = 60048 };
enum DescTag {
  kName1 = 1701,
  kLevel1 = 1702,
  kDesc1 = 1703,
  kNextDesc1 = 1706,
  kName2 = 1801,
  kTop2 = 1802,
  kDesc2 = 1803,
  kName3 = 1901,
  kDesc3 = 1902,
  kOpen3 = 1910,
};

constexpr Size kPage{450, 390};
constexpr Point kDescPlace{260, -84};

RetinueMgr& retinues() { return *RetinueMgr::mCurrent; }

// A skill id is a family plus a level, and the integer division drops the level. With a factor of
// 100, for example, 1203 becomes 1200, and 1203 % 100 gives level 3.
int familyOf(int skillId) { return skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR; }

// Null when there is no view or its container is of another type; the callers then do nothing.
RetinueSkillContainer* gridOf(ScrollView* view) {
  return view ? dynamic_cast<RetinueSkillContainer*>(view->getContainer()) : nullptr;
}

}  // namespace

// The view comes first, since the description needs both mSkillList and the grid that are set up
// there.
void RetinueUI::initRetinueSkill() {
  initRetinueSkillsScrollView();
  showSkillDescAndImageStata(0);
}

// Reads the skill list again and builds a new view for it, parked at kSkillAway until
// onMenuItemSkillClicked places it.
void RetinueUI::initRetinueSkillsScrollView() {
  mSkillList = retinues().getSkillUIShowList();
  if (mSkillView) mSkillView->removeFromParent();
  // Rounds up to whole pages: with 9 places to a page, 9 skills take one page and 10 take two,
  // while an empty list gives none.
  mSkillPageCount =
      (static_cast<int>(mSkillList.size()) + RetinueSkillContainer::kPerPage - 1) / RetinueSkillContainer::kPerPage;
  const Size content(kPage.width * static_cast<float>(mSkillPageCount), kPage.height);
  mSkillView = make<ScrollView>(kPage, make<RetinueSkillContainer>(this));
  mSkillView->setDirection(ScrollDirection::Horizontal);
  mSkillView->setContainerSize(content);
  mSkillView->setRestOffset(mSkillView->getContentOffset());
  addChild(mSkillView, 1);
  mSkillView->setPosition(kSkillAway);
  mSkillView->setTouchEnabled(true);
  // Skill pages count from 0, unlike the summon and spirit-speak pages. The page is set before
  // updatePagePoint is called, so that the points can follow the new value.
  mCurrentSkillPage = 0;
  updatePagePoint();
}

void RetinueUI::onMenuItemSkillClicked() {
  showTabPanel(MenusType::Skill);
  initRetinueSkillsScrollView();
  mSkillView->setPosition(panelHome() + kSkillPlace);
  setEquipSkillsShow();
  // The icon numbers count from 1 while list indexes count from 0, hence index + 1 elsewhere. The
  // view is new at this point, so the icons are set again, and then the skill described last is
  // described once more.
  for (int n = 1; n <= static_cast<int>(mSkillList.size()); ++n) setSkillIconStata(n);
  showSkillDescAndImageStata(mShownSkillIndex);
}

// Replaces each listed id with the learned id of the same family, which carries the current level.
// With a factor of 100, a listed 1201 becomes 1203 once 1203 is learned. Order and length stay the
// same, so indexes into the list remain valid.
void RetinueUI::freshSkillList() {
  for (int& shown : mSkillList) {
    for (const int learned : retinues().getLearnedSkills()) {
      if (familyOf(learned) == familyOf(shown)) shown = learned;
    }
  }
}

void RetinueUI::setSkillIconStata(int n) {
  if (RetinueSkillContainer* grid = gridOf(mSkillView)) grid->setSkillIconStata(n);
}

// Ignores its argument and redraws the skill selected in the grid, so the description follows the
// player's present choice.
void RetinueUI::showSkillDescAndImageStataByServer(int) {
  if (RetinueSkillContainer* grid = gridOf(mSkillView)) showSkillDescAndImageStata(grid->selectedIndex());
}

void RetinueUI::showSkillDescAndImageStata(int index) {
  // Remembered before the checks, so that the next opening of the tab can return to this index
  // even if nothing can be drawn now.
  mShownSkillIndex = index;
  const RetinueSkillContainer* grid = gridOf(mSkillView);
  if (!grid || index < 0 || index >= static_cast<int>(mSkillList.size())) return;
  const int listed = mSkillList[static_cast<std::size_t>(index)];
  // Config rows are looked up by family, so the level has to be cut off first.
  const RetinueSkillDef* row = RetinueCfg::getRetinueSkillCfg(familyOf(listed));
  if (!row) return;
  const RetinueSkillContainer::SkillLearnState state = grid->stateOf(index);
  // A state that is neither not learned nor learned falls to the second block, which shows the
  // maximum level and has no text for a next one.
  const int shown = state == RetinueSkillContainer::kNotLearned ? kDescType3
                    : state == RetinueSkillContainer::kLearned  ? kDescType1
                                                                : kDescType2;
  // The three blocks are moved, not hidden: the wanted one goes to its place and the other two to
  // the parking place.
  for (const int block : {kDescType1, kDescType2, kDescType3}) {
    node(kSkillPanel, kDescGroup, kDescNode, block).setPosition(block == shown ? kDescPlace : kParkingPlace);
  }
  const bool learned = state != RetinueSkillContainer::kNotLearned;
  node(kSkillPanel, kDescGroup, kEquipButtons, kEquipMenu).setVisible(learned);
  node(kSkillPanel, kDescGroup, kEquipButtons, kEquipLabel).setVisible(learned);
  const int level = listed % SKILLID_MOD_FACTOR;
  const auto text = [this](int block, int tag, const std::string& value) {
    label(kSkillPanel, kDescGroup, kDescNode, block, tag).setString(value);
  };
  if (shown == kDescType1) {
    text(kDescType1, kName1, row->name);
    text(kDescType1, kLevel1, Utils::makeStr("LV%d", level));
    text(kDescType1, kDesc1, row->getSkillDescBySkillLvl(level));
    // The level after the present one, so a skill at level 2 shows the texts of levels 2 and 3.
    text(kDescType1, kNextDesc1, row->getSkillDescBySkillLvl(level + 1));
  } else if (shown == kDescType2) {
    text(kDescType2, kName2, row->name);
    text(kDescType2, kTop2, Utils::makeStr("LV%d", row->max_lvl));
    text(kDescType2, kDesc2, row->getSkillDescBySkillLvl(level));
  } else {
    text(kDescType3, kName3, row->name);
    text(kDescType3, kDesc3, row->getSkillDescBySkillLvl(level));
    text(kDescType3, kOpen3, row->openDesc);
  }
  const auto& equipped = retinues().gethasEquipedSkills();
  // Compares whole ids, level included, so the list must hold the learned level for an equipped
  // skill to be recognised; freshSkillList brings it up to date.
  const bool worn =
      std::ranges::any_of(equipped, [&](const RetinueEquipSkill& slot) { return slot.SkillId == listed; });
  label(kSkillPanel, kDescGroup, kEquipButtons, kEquipLabel).setString(localText(worn ? kTextTakeOff : kTextPutOn));
}

// Redraws the equip places from the manager's list. The block also holds the layout's marks,
// tagged from kFirstSlotMark, which give the positions; a filled slot relies on its mark being
// there.
void RetinueUI::setEquipSkillsShow() {
  Node& block = node(kSkillPanel, kEquipGroup, kEquipBlock);
  for (int slot = 0; slot < RetinueMgr::kEquipSlots; ++slot) {
    // Menus carry their slot number as tag, so the old ones can be found and removed before new
    // ones are added under the same tags.
    if (Node* old = block.getChildByTag(slot)) old->removeFromParent();
  }
  const auto& equipped = retinues().gethasEquipedSkills();
  for (int slot = 0; slot < static_cast<int>(equipped.size()); ++slot) {
    const int skillId = equipped[static_cast<std::size_t>(slot)].SkillId;
    const RetinueSkillDef* row = skillId != 0 ? RetinueCfg::getRetinueSkillCfg(familyOf(skillId)) : nullptr;
    // An empty slot, with skill id 0, or a skill without a config row gets no icon.
    if (!row) continue;
    auto* item = make<MenuItem>(row->skillicon, row->skillicon, std::string(),
                                MenuHandler(this, &RetinueUI::onEquipSkillDescClicked));
    // onEquipSkillDescClicked reads the slot back from this tag.
    item->setTag(slot);
    auto* menu = make<Menu>(item);
    menu->setPosition(block.getChildByTag(kFirstSlotMark + slot)->getPosition());
    block.addChild(menu, 2, slot);
  }
}

// A slot outside the range, such as -1, or one without a mark sends the effect to the parking
// place.
void RetinueUI::setSelectEffectPos(int slot) {
  Node& block = node(kSkillPanel, kEquipGroup, kEquipBlock);
  Node* mark = slot >= 0 && slot <= 3 ? block.getChildByTag(kFirstSlotMark + slot) : nullptr;
  block.getChildByTag(kEquipEffect)->setPosition(mark ? mark->getPosition() : kParkingPlace);
}

void RetinueUI::onEquipSkillDescClicked(Node* sender) {
  const int slot = sender->getTag();
  const auto& equipped = retinues().gethasEquipedSkills();
  RetinueSkillContainer* grid = gridOf(mSkillView);
  if (!grid || slot < 0 || slot >= static_cast<int>(equipped.size())) return;
  const int skillId = equipped[static_cast<std::size_t>(slot)].SkillId;
  if (skillId == -1) return;
  const auto found =
      std::ranges::find_if(mSkillList, [&](int listed) { return familyOf(listed) == familyOf(skillId); });
  if (found == mSkillList.end()) return;
  const int index = static_cast<int>(found - mSkillList.begin());
  // The integer division gives the page counted from 0: with 9 places to a page, index 10 lies on
  // page 1, one page width to the left.
  const Point offset(-static_cast<float>(index / RetinueSkillContainer::kPerPage) * kSkillPageWidth, 0);
  mSkillView->setContentOffset(offset);
  mSkillView->setRestOffset(offset);
  // Selecting in the grid matters beyond the picture: the learn and equip buttons take their skill
  // from selectedIndex.
  grid->select(index);
  grid->setSkillIconStata(index + 1);
  showSkillDescAndImageStata(index);
  setSelectEffectPos(slot);
}

void RetinueUI::onMenuItemCompoundSkillClicked() {
  const RetinueSkillContainer* grid = gridOf(mSkillView);
  const int index = grid ? grid->selectedIndex() : -1;
  if (index < 0 || index >= static_cast<int>(mSkillList.size())) return;
  const int listed = mSkillList[static_cast<std::size_t>(index)];
  // Asks for the level after the listed one. With a factor of 100, 1203 sends family 1200 and
  // level 4, and an id at level 0 sends level 1.
  retinues().reqLearnSkill(familyOf(listed), listed % SKILLID_MOD_FACTOR + 1);
}

// One button serves both ways: a skill that is already worn is taken off, another one is put on.
void RetinueUI::onTakeOnEquipSkillImageClicked() {
  const RetinueSkillContainer* grid = gridOf(mSkillView);
  const int index = grid ? grid->selectedIndex() : -1;
  if (index < 0 || index >= static_cast<int>(mSkillList.size())) return;
  const int listed = mSkillList[static_cast<std::size_t>(index)];
  const auto& equipped = retinues().gethasEquipedSkills();
  for (int slot = 0; slot < static_cast<int>(equipped.size()); ++slot) {
    // Skill id 0 with a slot asks for that slot to be emptied.
    if (equipped[static_cast<std::size_t>(slot)].SkillId == listed) return retinues().reqEquipSkill(0, slot);
  }
  // Picks the first slot that holds 0: with 1203, 0, 0 equipped, the new skill goes to slot 1.
  // When no slot is empty, -1 is sent in its place.
  const auto empty = std::ranges::find(equipped, 0, &RetinueEquipSkill::SkillId);
  retinues().reqEquipSkill(listed, empty == equipped.end() ? -1 : static_cast<int>(empty - equipped.begin()));
}

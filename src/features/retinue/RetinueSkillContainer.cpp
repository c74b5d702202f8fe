/*
 * Lays out the owner's shown skills as icons in pages of nine, and turns touches on them into a
 * choice or a change of page. The grid is built the first time the layer is entered; after that,
 * setSkillIconStata brings single icons up to date. List indices count from 0 and cell tags from
 * 1, while an icon's own tag is the list index that the touch handler reads back. A drag flag
 * shared by the touch handlers keeps a scroll from counting as a choice.
 */
#include "features/retinue/RetinueSkillContainer.h"

#include "common/Format.h"
#include "config/role/RetinueCfg.h"
#include "config/world/SkillCfg.h"
#include "engine/widgets/ScrollView.h"
#include "features/retinue/RetinueUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag { kFrame = 1, kName = 2, kMask = 3, kLevel = 4, kSelectionMark = 10000 };

constexpr float kColumnStep = 155;
// Less than three column steps, so the last column of a page and the first of the next stand at
// 390 and 530, 140 apart instead of 155.
constexpr float kPageWidth = 450;
constexpr float kRowStep = 130;
constexpr Point kFirst{80, 335};

int familyOf(int skillId) { return skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR; }

}  // namespace

Point RetinueSkillContainer::placeOf(int i) {
  // Fills a page row by row, then moves one page to the right. Index 13 is on the second page,
  // middle row, middle column: x = 155 + 450 + 80 = 685, y = 335 - 130 = 205.
  return {static_cast<float>(i % 3) * kColumnStep + static_cast<float>(i / kPerPage) * kPageWidth + kFirst.x,
          kFirst.y - static_cast<float>(i % kPerPage / 3) * kRowStep};
}

void RetinueSkillContainer::onEnter() {
  UILayer::onEnter();
  setTouchEnabled(true);
  // The layer can be entered more than once; without this test, a second entry would add all the
  // icons again.
  if (std::exchange(mBuilt, true)) return;
  const std::vector<int>& skills = mOwner.shownSkills();
  // The states must have their full size before the loop, because setSkillIconStata returns early
  // for an index beyond them.
  mStates.assign(skills.size(), kNotLearned);
  addSprite(*this, "SkillTrain_IconSelected.png", kFirst).setTag(kSelectionMark);
  for (int i = 0; i < static_cast<int>(skills.size()); ++i) {
    createSkillNode(i, skills[static_cast<std::size_t>(i)]);
    setSkillIconStata(i + 1);
  }
}

void RetinueSkillContainer::createSkillNode(int index, int skillId) {
  const RetinueSkillDef* row = RetinueCfg::getRetinueSkillCfg(familyOf(skillId));
  // A skill without a config row gets no cell, but the later icons keep their places, since those
  // follow from the index.
  if (!row) return;
  Node& cell = addNode(*this, placeOf(index), index + 1);
  Sprite& frame = addSprite(cell, "SkillTrain_IconFrame.png");
  frame.setScale(0.9f);
  frame.setTag(kFrame);
  // This is the frame's height before scaling. With 100, the name stands at -70 and the level at
  // -30 from the centre of the cell.
  const float height = frame.getContentSize().height;
  addLabel(cell, Utils::makeStr("%s", row->name), 17, {0, -height / 2 - 20}).setTag(kName);
  CItemButton* icon = CItemButton::createBySprite(row->skillicon, "0", kUiFont, 20);
  icon->addHandler(ControlEvent::DragInside, {this, &RetinueSkillContainer::onIconDragInside});
  icon->addHandler(ControlEvent::TouchUpInside, {this, &RetinueSkillContainer::onIconTouchUpInside});
  icon->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                   {this, &RetinueSkillContainer::onIconTouchUpOutside});
  cell.addChild(icon, 1, index);
  addSprite(cell, "SkillCoolDown.png").setTag(kMask);
  const int level = skillId % SKILLID_MOD_FACTOR;
  Label& levelLabel = outline(addLabel(cell, level >= 1 ? Utils::makeStr("%d", level) : " ", 18, {0, 20 - height / 2}));
  levelLabel.setTag(kLevel);
  levelLabel.setDepth(10);
}

RetinueSkillContainer::SkillLearnState RetinueSkillContainer::stateOf(int index) const {
  return index >= 0 && index < static_cast<int>(mStates.size()) ? mStates[static_cast<std::size_t>(index)]
                                                                : kNotLearned;
}

// Works out the state from the level in the shown list. With a max_lvl of 10, level 9 is kLearned
// and level 10 kAtTop. At level 0 or without a config row, the state is kNotLearned and the icon
// is left as it is. The mask is removed for good, not hidden, so a later call may find none.
void RetinueSkillContainer::setSkillIconStata(int n) {
  const int index = n - 1;
  const std::vector<int>& skills = mOwner.shownSkills();
  if (index < 0 || index >= static_cast<int>(skills.size()) || index >= static_cast<int>(mStates.size())) return;
  const int family = familyOf(skills[static_cast<std::size_t>(index)]);
  int level = 0;
  for (const int skill : skills) {
    if (familyOf(skill) == family) {
      level = skill % SKILLID_MOD_FACTOR;
      break;
    }
  }
  const RetinueSkillDef* row = RetinueCfg::getRetinueSkillCfg(family);
  SkillLearnState& state = mStates[static_cast<std::size_t>(index)];
  if (level == 0 || !row) {
    state = kNotLearned;
    return;
  }
  state = level < row->max_lvl ? kLearned : kAtTop;
  if (Node* cell = getChildByTag(index + 1)) {
    if (Node* mask = cell->getChildByTag(kMask)) mask->removeFromParent();
    if (auto* levelLabel = dynamic_cast<Label*>(cell->getChildByTag(kLevel))) {
      levelLabel->setString(Utils::makeStr("%d", level));
    }
  }
}

// Moves the mark and stores the index without telling the owner; the touch handler asks the owner
// for the description itself.
void RetinueSkillContainer::select(int index) {
  mSelected = index;
  if (Node* mark = getChildByTag(kSelectionMark)) mark->setPosition(placeOf(index));
}

void RetinueSkillContainer::snap() {
  int page = 0;
  if (ScrollView* view = mOwner.skillView()) {
    PageSnap::adjustScrollView(view, mOwner.skillPageCount(), &page);
    mOwner.setCurrentSkillPage(page);
  }
}

// Lifting the finger after a drag ends a scroll, so the choice is skipped and the flag cleared for
// the next touch. The page is snapped and handed to the owner before the page points are updated.
void RetinueSkillContainer::onIconTouchUpInside(Node* button) {
  snap();
  if (!std::exchange(mDragged, false)) {
    select(button->getTag());
    mOwner.showSkillDescAndImageStata(button->getTag());
  }
  mOwner.updatePagePoint();
}

void RetinueSkillContainer::onIconTouchUpOutside() {
  snap();
  mOwner.updatePagePoint();
  // A drag that ends outside the icon must clear the flag too, or the next plain tap would be
  // taken for a scroll and ignored.
  mDragged = false;
}

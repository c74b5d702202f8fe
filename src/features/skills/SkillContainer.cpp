/*
 * Builds the cells of the skill grid, redraws them when a skill changes and turns taps into a
 * selection. A cell's index serves as its place in mSkills, as its child tag and as its icon's
 * tag, which is how a tap finds its skill. Descriptions and scrolling belong to the screen,
 * reached through the parent chain, so the container must be attached before cells are built. A
 * drag sets mMoved, and the release that follows then only snaps the grid.
 */
#include "features/skills/SkillContainer.h"

#include "common/Numbers.h"
#include "config/world/SkillCfg.h"
#include "config/world/SkillCfgDef.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "features/skills/SkillLearningUI.h"
#include "uilogic/Kit.h"
#include "uilogic/TagAccess.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// These start far above the cell indexes because the selection frame shares its parent with the
// cells, and both are found by tag.
enum Tag { kSelection = 10000, kMask = 10001, kLearnable = 10002, kLevel = 10003, kFrame = 10006 };

constexpr int kColumns = 3;
constexpr float kColumnStep = 165;
constexpr float kRowStep = 130;
constexpr float kFirstColumn = 82.5f;
constexpr float kFirstRow = 340;
constexpr float kBob = 15;  // the learnable arrow moves up so far and back
constexpr float kBobSeconds = 0.3f;
constexpr float kFrameScale = 0.9f;
constexpr float kNameFontSize = 22;
constexpr float kLevelFontSize = 20;
constexpr int kLevelDepth = 10;

// Cells run left to right, then down, then on to the next page. Index 13 is page 1, place 4, so
// column 1 and row 1: x = 500 + 82.5 + 165 = 747.5 and y = 340 - 130 = 210.
Point centreOf(int index) {
  const int page = index / SkillContainer::kCellsPerPage;
  const int place = index % SkillContainer::kCellsPerPage;
  return {static_cast<float>(page) * SkillContainer::kPageWidth + kFirstColumn +
              kColumnStep * static_cast<float>(place % kColumns),
          kFirstRow - kRowStep * static_cast<float>(place / kColumns)};
}

// A skill id holds its family in the quotient and its level in the remainder; level 0 means not
// learned yet.
int levelOf(int skillId) { return skillId % SKILLID_MOD_FACTOR; }

/// An unlearned skill is described by its first level.
const SkillCfgDef* rowOf(int skillId) { return SkillCfg::getCfg(levelOf(skillId) == 0 ? skillId + 1 : skillId); }

}  // namespace

// The cast is unchecked, so this holds only while the container sits in the scroll view of a
// SkillLearningUI.
SkillLearningUI& SkillContainer::screen() const { return static_cast<SkillLearningUI&>(*getParent()->getParent()); }

// Starts over: the selection frame goes with the old cells and is made anew, parked until there is
// a cell to mark. The first cell becomes selected, but its description is not set here.
void SkillContainer::createCells(const std::vector<int>& skills) {
  removeAllChildren();
  mSkills = skills;
  for (int index = 0; index < std::ssize(mSkills); ++index) {
    Node& cell = addNode(*this, centreOf(index), index);
    fillCell(cell, index, mSkills[index]);
  }
  Sprite& selection = addSprite(*this, "SkillTrain_IconSelected.png", kParkingPlace);
  selection.setTag(kSelection);
  selection.setDepth(kLevelDepth + 1);
  mSelectedIndex = mSkills.empty() ? kNoCell : 0;
  if (!mSkills.empty()) moveSelectionTo(0);
}

// Rebuilds the content inside an existing cell node, so the cell's position and tag survive a
// redraw. Without a config row the name is blank and the plain frame stands in for the icon.
void SkillContainer::fillCell(Node& cell, int index, int skillId) {
  cell.removeAllChildren();
  const SkillCfgDef* row = rowOf(skillId);
  const bool isAnger = row && row->getSKillType() == SkillType::Anger;
  Sprite& frame = addSprite(cell, isAnger ? "SkillTrain_AngerFrame.png" : "SkillTrain_IconFrame.png");
  frame.setTag(kFrame);
  frame.setScale(kFrameScale);
  const Size size = frame.getContentSize();
  outline(addLabel(cell, row ? row->Name : "", kNameFontSize, {0, -size.height / 2 - 20}));

  CItemButton* icon = CItemButton::createBySprite(row ? row->SkillIcon : "SkillTrain_IconFrame.png");
  icon->addHandler(ControlEvent::TouchUpInside, {this, &SkillContainer::onReceiveTouchUpInsideClicked},
                   "onReceiveTouchUpInsideClicked");
  icon->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                   {this, &SkillContainer::onReceiveTouchUpOutsideClicked});
  icon->addHandler(ControlEvent::DragInside, {this, &SkillContainer::onReceiveDragInsideClicked});
  cell.addChild(icon, 0, index);

  const SkillLearnState state = World::mMainRole->getSkillLearnState(skillId);
  // Guild cells get neither the mask over unlearned skills nor the bobbing arrow.
  if (screen().shownList() != SkillList::Guild) {
    Sprite& mask = addSprite(cell, "SkillCoolDown.png");
    mask.setTag(kMask);
    mask.setVisible(levelOf(skillId) == 0);
    Sprite& learnable = addSprite(cell, "SkillTrain_studyable.png", {size.width * 0.3f, -size.height * 0.3f});
    learnable.setTag(kLearnable);
    learnable.setVisible(state == SkillLearnState::CanLearn || state == SkillLearnState::CanUpgrade);
    if (learnable.isVisible()) {
      learnable.runAction(
          act::forever(act::sequence({act::moveBy(kBobSeconds, {0, kBob}), act::moveBy(kBobSeconds, {0, -kBob})})));
    }
  }
  Label& level = addLabel(cell, std::to_string(levelOf(skillId)), kLevelFontSize, {0, -size.height / 2 + 20});
  level.setTag(kLevel);
  level.setDepth(kLevelDepth);
  outline(level);
  level.setVisible(levelOf(skillId) != 0);
}

// `skillId` carries the new level. The cell is found by family and the stored id replaced before
// drawing, so a later tap describes the new level rather than the old one.
void SkillContainer::refreshCell(int skillId) {
  const int index = getIndexBySkillid(skillId);
  if (index == kNoCell) return;
  mSkills[index] = skillId;
  if (Node* cell = cellAt(index)) fillCell(*cell, index, skillId);
}

// Refills cells in place and never adds or removes any: if the lists differ in length, only the
// shared indexes are redrawn. The selection is left alone.
void SkillContainer::refreshAllCells() {
  const std::vector<int> skills = screen().listOf(screen().shownList());
  for (int index = 0; index < std::ssize(skills) && index < std::ssize(mSkills); ++index) {
    mSkills[index] = skills[index];
    if (Node* cell = cellAt(index)) fillCell(*cell, index, skills[index]);
  }
}

int SkillContainer::getIndexBySkillid(int skillId) const {
  for (int index = 0; index < std::ssize(mSkills); ++index) {
    if (mSkills[index] / SKILLID_MOD_FACTOR == skillId / SKILLID_MOD_FACTOR) return index;
  }
  return kNoCell;
}

// Moves only the frame; mSelectedIndex is the caller's to set.
void SkillContainer::moveSelectionTo(int index) {
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(centreOf(index));
}

void SkillContainer::setSkillDesc(int skillId) {
  // The first test matters because an unknown skill also yields kNoCell, which would otherwise
  // equal an empty selection and pass.
  if (mSelectedIndex == kNoCell || getIndexBySkillid(skillId) != mSelectedIndex) return;
  screen().setSkillDesc(skillId);
}

// A tap selects, while a release after a drag does not. In the guild list the screen gets a number
// counted from 1, so cell 0 asks for 1, and mSelectedIndex keeps its value.
void SkillContainer::onReceiveTouchUpInsideClicked(Node* button) {
  screen().snapGrid();
  if (!mMoved) {
    const int index = button->getTag();
    moveSelectionTo(index);
    if (screen().shownList() == SkillList::Guild) {
      screen().setGuildSkillDesc(index + 1);
    } else if (index < std::ssize(mSkills)) {
      // Must be set first, since setSkillDesc ignores skills outside the selected cell.
      mSelectedIndex = index;
      setSkillDesc(mSkills[index]);
    }
  }
  mMoved = false;
}

// Clears the drag mark for releases outside the button and cancelled touches too; left set, it
// would make the next tap count as a drag.
void SkillContainer::onReceiveTouchUpOutsideClicked() {
  screen().snapGrid();
  mMoved = false;
}

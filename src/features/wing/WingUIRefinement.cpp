// The refinement tab: the stage, its parts and their pop-ups (open, upgrade, amulet), the stage-up, the preview of
// each stage's glow and the list of all that refinement adds.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "config/world/ResCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/wing/WingMgr.h"
#include "features/wing/WingUI.h"
#include "graph/Graph.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// The tags below kPanel are looked up as its children, one per section or pop-up of the tab. The
// same numbers may come back deeper in the tree, as under kDetail, because nodes are always found
// by their whole path.
enum Tag {
  kPanel = 1000,
  kParts = 1100,
  kSummary = 1200,
  kUpgrade = 1300,
  kOpen = 1400,
  kAmulet = 1500,
  kStageUp = 1600,
  kDetail = 1700,
  kPreview = 1800,
  kEffect = 10000,
};
// Tags inside the node of one part. They repeat from part to part, so they are looked up under
// that part's node and not under the panel.
enum PartTag { kName = 10, kLevel = 11, kReady = 12, kNeeds = 13, kOpened = 14, kClosed = 15, kPartMenu = 16 };
// Compared with the status in the server's record. When the parts are drawn, a status other than
// ready or opened takes the closed look.
enum PartState { kStateClosed = 0, kStateReady = 1, kStateOpened = 2 };
enum TextId {
  kTextNoWing = 68355,
  kTextLevelNeeded = 11357,
  kTextOpensAt = 68388,
  kTextAmulets = 68361,
  kTextHp = 11009,
  kTextAttack = 11007,
  kTextDefence = 11008,
  kTextHit = 11010,
  kTextDodge = 11011,
  kTextCritical = 12808,
  kTextBeatCri = 68376,
  kTextCriHurt = 68377,
  kTextTenacity = 68378,
  kTextHolyHurt = 68379,
  kTextHolyDef = 68380,
};
enum TabButton { kRefinementTab = 1004 };

// A block of bonus lines is three labels with consecutive tags. getAddProperty can return up to
// eleven lines, and those after the third are not shown.
constexpr int kLinesShown = 3;
constexpr int kPartPriority = 3;
// The pop-ups open and close by their x alone: 0 puts one in place, 5000 puts it out of view.
// Their nodes exist all the time, so one can be filled before it is moved in.
constexpr float kShown = 0;
constexpr float kAwayX = 5000;

WingMgr& wings() { return *WingMgr::mCurrent; }
MainRole& role() { return *World::mMainRole; }
int materials() { return role().getWingsRefinementMaterials(); }
int amulets() { return role().mBackBag->GetItemNum(wingsPartCfg::getAmuletId()); }

// Null when the server has sent no record for the part, which the callers treat as closed or as a
// reason to stop. The record stays the manager's, so take it anew in each handler and don't store
// it.
const obj_wingsPart_info* recordOf(int partId) {
  for (const auto& part : wings().refinementParts()) {
    if (part->partId == partId) return part.get();
  }
  return nullptr;
}

// Reads a table's list without trusting its length: a negative index or one past the end gives
// `otherwise`. With three entries, index 2 gives the last one and index 3 the fallback.
template <typename T>
T at(const std::vector<T>& list, int index, T otherwise) {
  return index >= 0 && index < std::ssize(list) ? list[index] : otherwise;
}

}  // namespace

// The stage as it is shown and as the part rows are looked up, held at the last one of the table:
// with a maximum of 10, a stage of 11 counts as 10. The stage-up pop-up takes the manager's stage
// without this limit.
int WingUI::shownStage() const { return std::min(wings().refinementStage(), WingsStageCfg::maxStageLvl); }

// A property of 0 or less gives no line, so the later ones move up: with no HP, 50 attack and 30
// defence the list has two lines and begins with the attack. The order of the calls below decides
// which lines survive where only three fit.
std::vector<std::string> WingUI::getAddProperty(const BattleProp& props) {
  std::vector<std::string> lines;
  const auto add = [&](int text, int value) {
    if (value > 0) lines.push_back(Utils::makeStr("%s+%d", localText(text), value));
  };
  add(kTextHp, static_cast<int>(props.getMaxHp()));
  add(kTextAttack, props.getAtk());
  add(kTextDefence, props.getDef());
  // Hit, dodge and critical are shown at ten times their value, with the rest cut off: 1.25
  // becomes 12. A value below 0.1 becomes 0 and so gives no line.
  add(kTextHit, static_cast<int>(props.getHit() * 10));
  add(kTextDodge, static_cast<int>(props.getDodge() * 10));
  add(kTextCritical, static_cast<int>(props.getCri() * 10));
  add(kTextBeatCri, props.getBeatCri());
  add(kTextCriHurt, props.getCriHurt());
  add(kTextTenacity, props.getTenacity());
  add(kTextHolyHurt, props.getHolyHurt());
  add(kTextHolyDef, props.getHolyDef());
  return lines;
}

// Writes the labels firstTag to firstTag + 2 and puts a space in those without a line, so an empty
// list clears the block and nothing stays from the part shown before. A tag without a label is
// passed over.
void WingUI::fillLines(engine::Node& panel, int firstTag, const std::vector<std::string>& lines, float x) {
  for (int index = 0; index < kLinesShown; ++index) {
    auto* line = dynamic_cast<Label*>(panel.getChildByTag(firstTag + index));
    if (!line) continue;
    line->setString(index < std::ssize(lines) ? lines[index] : " ");
    line->setPositionX(x);
  }
}

// Both conditions are tested before anything changes, so a refusal leaves the current tab as it
// was.
void WingUI::onWingRefinementUIClicked() {
  if (!ownsAWing()) return failTip(kTextNoWing);
  if (mRoleLvl < mRefinementNeedLvl) return failTip(kTextLevelNeeded, mRefinementNeedLvl);
  mMode = kRefinement;
  showPanel(kPanel, kRefinementTab);
  showLists(false, false, false, false);
  showRefinementMessage();
}

void WingUI::refreshRefinementMessage() { showRefinementMessage(); }

// Draws the whole tab from the manager's present state and keeps nothing of its own, so it can be
// called again after any change.
void WingUI::showRefinementMessage() {
  label(kPanel, kSummary, 300, 1).setString(std::to_string(shownStage()));
  refreshWingsrefmatCount();
  label(kPanel, kSummary, 600, 601).setString(Utils::makeStr("%d", amulets()));
  label(kPanel, kSummary, 200, 1).setString(Utils::makeStr("%d", wings().refinementFigure()));
  menuItem(kPanel, kSummary, 100, 1, 11).setEnabled(wings().canWingsUpStageLvl());
  for (const auto& part : wings().refinementParts()) {
    const WingsPartDef* row = wingsPartCfg::getWingsPartDef(part->partId);
    if (!row) continue;  // the server's part without a row is skipped
    // A part's node bears the row's position as its tag. onPartUpGradeClicked reads the same
    // number back from the node to learn which part was touched.
    engine::Node* shown = node(kPanel, kParts).getChildByTag(row->position);
    if (!shown) continue;
    engine::Node& partNode = *shown;
    partNode.setVisible(true);
    const TagAccess in = under(partNode);
    in.menuItem(kPartMenu, 161).setEnabled(true);
    // Everything is hidden first, and each state then shows only its own nodes. Otherwise a part
    // that went from ready to opened would keep the marks of both.
    for (const int tag : {kName, kLevel, kReady, kNeeds, kOpened, kClosed}) in.node(tag).setVisible(false);
    if (part->status == kStateOpened) {
      in.label(kName).setString(row->partName);
      in.label(kLevel).setString(Utils::makeStr("%d/%d", part->level, row->maxLvl));
      for (const int tag : {kName, kLevel, kOpened}) in.node(tag).setVisible(true);
    } else if (part->status == kStateReady) {
      for (const int tag : {kReady, kClosed}) in.node(tag).setVisible(true);
    } else {
      // A closed part names the part in front of it and the level that one must reach, but only
      // once that front part is itself ready or opened. Parts further down the row, and one with
      // nothing in front, show just the closed picture.
      const WingsPartDef* front = wingsPartCfg::getFrontWingsPartDefById(part->partId);
      const obj_wingsPart_info* frontRecord = front ? recordOf(front->wingsPartid) : nullptr;
      if (front && frontRecord && frontRecord->status != kStateClosed) {
        in.label(kNeeds).setString(localText(kTextOpensAt, front->partName, front->nextPartLvl));
        in.node(kNeeds).setVisible(true);
      }
      in.node(kClosed).setVisible(true);
    }
    for (const int tag : {kName, kLevel, kReady, kNeeds}) {
      Label& text = in.label(tag);
      text.setDepth(10);
      if (text.isVisible()) outline(text);
    }
    in.child<Menu>(kPartMenu).setTouchPriority(kPartPriority);
  }
}

// Writes the material count alone, for when nothing else on the tab has changed.
void WingUI::refreshWingsrefmatCount() {
  label(kPanel, kSummary, 500, 501).setString(Utils::makeStr("%s", UIMgr::setShowNum(materials())));
}

// The button sits in a menu and the menu in the part's node, so the position is the tag two
// parents up; another nesting in the layout would break this. The position is kept in
// mSelectedPartPos, from which the handlers of the pop-ups find the row again.
void WingUI::onPartUpGradeClicked(engine::Node* button) {
  mSelectedPartPos = button->getParent()->getParent()->getTag();
  const WingsPartDef* row = wingsPartCfg::getWingsPartDefByPositionAndStageLvl(shownStage(), mSelectedPartPos);
  if (!row) return;
  label(kPanel, kUpgrade, 50).setString(row->partName);
  const obj_wingsPart_info* part = recordOf(row->wingsPartid);
  const int state = part ? part->status : kStateClosed;
  if (state == kStateOpened) {
    node(kPanel, kAmulet).setPositionX(kAwayX);
    // The pop-up is filled by showPartUpgrade before it moves in. That method does nothing at
    // level 0, so such a part opens no pop-up.
    if (!part || part->level == 0) return;
    showPartUpgrade(false);
    node(kPanel, kUpgrade).setPositionX(kShown);
    return;
  }
  if (state != kStateReady) return;
  engine::Node& open = node(kPanel, kOpen);
  fillLines(open, 10, {" ", " ", " "}, -140);
  // Index 0 of the per-level lists is the step from level 0 to 1, which is what opening a part
  // means. The label further down accordingly reads 0 of the maximum.
  fillLines(open, 10, getAddProperty(at(row->lvlPropAdds, 0, BattleProp())), -140);
  label(kPanel, kOpen, 20, 1).setString(Utils::makeStr("%d", at(row->lvlUpMaterials, 0, 0)));
  const int gold = at(row->startPartGold, 0, 0);
  label(kPanel, kOpen, 20, 2).setString(Utils::makeStr("%s", UIMgr::setShowNum(gold)));
  label(kPanel, kOpen, 1831).setString(Utils::makeStr("0/%d", row->maxLvl));
  menuItem(kPanel, kOpen, 1811, 1812).setEnabled(role().getGold() >= gold);
  label(kPanel, kOpen, 1801).setString(row->partName);
  open.setPositionX(kShown);
}

// The upgrade pop-up of the chosen part, whether it is shown or not.
void WingUI::showPartUpgrade(bool) {
  // Row and record are looked up again at each call, because the level may have risen since the
  // part was chosen. Without a chosen part that has a row and a level, the pop-up stays as it is.
  const WingsPartDef* row = wingsPartCfg::getWingsPartDefByPositionAndStageLvl(shownStage(), mSelectedPartPos);
  const obj_wingsPart_info* part = row ? recordOf(row->wingsPartid) : nullptr;
  if (!row || !part || part->level == 0) return;
  const int level = part->level;
  engine::Node& panel = node(kPanel, kUpgrade);
  fillLines(panel, 10, {}, -140);
  fillLines(panel, 20, {}, -140);
  // The accumulated lists begin with level 1, so the total of level n is at n - 1. At level 3 the
  // present total is at index 2, the next one at index 3, and index 3 of lvlUpMaterials is the
  // price of going from 3 to 4.
  fillLines(panel, 10, getAddProperty(at(row->accumulatedPropAdds, level - 1, BattleProp())), -140);
  MenuItem& upgrade = menuItem(kPanel, kUpgrade, 1811, 1812);
  if (level < row->maxLvl) {
    node(kPanel, kUpgrade, 2).setVisible(true);
    fillLines(panel, 20, getAddProperty(at(row->accumulatedPropAdds, level, BattleProp())), -140);
    // A level beyond the row's lists costs nothing shown and cannot be paid.
    const int cost = at(row->lvlUpMaterials, level, -1);
    label(kPanel, kUpgrade, 100, 1).setString(Utils::makeStr("%d", std::max(cost, 0)));
    // The test for 0 is needed because the fallback price is -1, which even an empty stock of
    // materials would cover.
    upgrade.setEnabled(cost >= 0 && materials() >= cost);
    node(kPanel, kUpgrade, 1).setPositionX(-140);
    // One pop-up serves all parts, so what the other branch hid for a part at its top level has to
    // be shown again here. A node added to one branch needs its counterpart in the other.
    for (engine::Node* shown : {&node(kPanel, kUpgrade, 100, 1), static_cast<engine::Node*>(&upgrade),
                                &node(kPanel, kUpgrade, 100, 2), &node(kPanel, kUpgrade, 60)}) {
      shown->setVisible(true);
    }
    node(kPanel, kUpgrade, 61).setVisible(false);
  } else {
    // At the top level there is no next total: the present one moves from -140 to -50, the second
    // column is emptied, and the price and the button disappear.
    fillLines(panel, 10, getAddProperty(at(row->accumulatedPropAdds, level - 1, BattleProp())), -50);
    node(kPanel, kUpgrade, 1).setPositionX(-50);
    for (engine::Node* hidden :
         {&node(kPanel, kUpgrade, 100, 1), static_cast<engine::Node*>(&upgrade), &node(kPanel, kUpgrade, 100, 2),
          &node(kPanel, kUpgrade, 60), &node(kPanel, kUpgrade, 2)}) {
      hidden->setVisible(false);
    }
    node(kPanel, kUpgrade, 61).setVisible(true);
    fillLines(panel, 20, {}, -140);
    label(kPanel, kUpgrade, 100, 1).setString("0");
    upgrade.setEnabled(false);
  }
  label(kPanel, kUpgrade, 51).setString(Utils::makeStr("%d/%d", level, row->maxLvl));
}

void WingUI::refreshPartUpMessage() { showPartUpgrade(true); }

// A level that cannot drop is sent for at once. One that can drop opens the amulet pop-up, whose
// buttons send the request instead. A level beyond isDropLvl counts as one that cannot drop.
void WingUI::onPartUpGradeSureClicked() {
  const WingsPartDef* row = wingsPartCfg::getWingsPartDefByPositionAndStageLvl(shownStage(), mSelectedPartPos);
  const obj_wingsPart_info* part = row ? recordOf(row->wingsPartid) : nullptr;
  if (!row || !part) return;
  const int level = part->level;
  MenuItem& upgrade = menuItem(kPanel, kUpgrade, 1811, 1812);
  if (!at(row->isDropLvl, level, false)) {
    wings().reqWingsRefinementPartLvlUp(row->wingsPartid, 0);
    // Keeps a second touch from sending the request twice. showPartUpgrade sets the button again
    // when it next fills the pop-up.
    upgrade.setEnabled(false);
    return;
  }
  const int need = level >= 0 && level < row->maxLvl ? at(row->amulet, level, -1) : -1;
  label(kPanel, kAmulet, 100, 20).setString(Utils::makeStr("%s*%d", localText(kTextAmulets), need));
  label(kPanel, kAmulet, 200, 20).setString(Utils::makeStr("%d", amulets()));
  // The mark and both items depend on the bag: with a need of 2, one amulet turns all three off
  // and two turn them on.
  const bool enough = amulets() >= need;
  node(kPanel, kAmulet, 100, 11).setVisible(enough);
  menuItem(kPanel, kAmulet, 1904, 1907).setEnabled(enough);
  menuItem(kPanel, kAmulet, 1904, 1909).setEnabled(enough);
  node(kPanel, kAmulet).setPositionX(kShown);
  upgrade.setEnabled(false);
}

// The 1 in the request stands for using the amulets; the other paths send 0. Only the amulet
// pop-up closes: the upgrade pop-up and the chosen part remain, so the result can be shown there.
void WingUI::onUseamuletClicked() {
  if (const WingsPartDef* row = wingsPartCfg::getWingsPartDefByPositionAndStageLvl(shownStage(), mSelectedPartPos)) {
    wings().reqWingsRefinementPartLvlUp(row->wingsPartid, 1);
    node(kPanel, kAmulet).setPositionX(kAwayX);
  }
  mUseAmulet = true;
}

void WingUI::onNoamuletClicked() {
  if (const WingsPartDef* row = wingsPartCfg::getWingsPartDefByPositionAndStageLvl(shownStage(), mSelectedPartPos)) {
    wings().reqWingsRefinementPartLvlUp(row->wingsPartid, 0);
    node(kPanel, kAmulet).setPositionX(kAwayX);
  }
  // The choice and its mark go back to "use" for the next time, since the player may have switched
  // them off before coming here.
  mUseAmulet = true;
  node(kPanel, kAmulet, 100, 11).setVisible(true);
}

// The mark and item 1907 follow the choice together.
void WingUI::onUseAmuletSelectClicked() {
  mUseAmulet = !mUseAmulet;
  node(kPanel, kAmulet, 100, 11).setVisible(mUseAmulet);
  menuItem(kPanel, kAmulet, 1904, 1907).setEnabled(mUseAmulet);
}

// Closes the upgrade pop-up along with the amulet one and forgets the part, unlike the two answers
// above, which keep both.
void WingUI::onAmuletCloseClicked() {
  node(kPanel, kUpgrade).setPositionX(kAwayX);
  node(kPanel, kAmulet).setPositionX(kAwayX);
  mSelectedPartPos = 0;
  mUseAmulet = true;
  node(kPanel, kAmulet, 100, 11).setVisible(true);
}

void WingUI::onMenuItemCloseUpGradePartClicked() {
  node(kPanel, kUpgrade).setPositionX(kAwayX);
  mSelectedPartPos = 0;
}

// Opening a part is the same request as raising its level, without amulets. The position must be
// cleared after the row is found, as it is the only record of which part was chosen.
void WingUI::onOpenPartClicked() {
  if (const WingsPartDef* row = wingsPartCfg::getWingsPartDefByPositionAndStageLvl(shownStage(), mSelectedPartPos))
    wings().reqWingsRefinementPartLvlUp(row->wingsPartid, 0);
  node(kPanel, kOpen).setPositionX(kAwayX);
  mSelectedPartPos = 0;
}

void WingUI::onOpenPartCloseClicked() {
  node(kPanel, kOpen).setPositionX(kAwayX);
  mSelectedPartPos = 0;
}

void WingUI::onStageUpClicked() {
  node(kPanel, kStageUp).setPositionX(kShown);
  const WingsStageDef* row = WingsStageCfg::getWingsStageDef(wings().refinementStage());
  if (!row) return;
  label(kPanel, kStageUp, 100, 10).setString(Utils::makeStr("%d", row->wingsStageid));
  label(kPanel, kStageUp, 200, 10).setString(Utils::makeStr("%s", UIMgr::setShowNum(row->needMaterials)));
  label(kPanel, kStageUp, 200, 20).setString(Utils::makeStr("%s", UIMgr::setShowNum(row->needGold)));
  const std::vector<std::string> lines = getAddProperty(row->propAdd);
  // These labels are written by path, not through fillLines, so they keep the x of the layout.
  // Lines that are missing become a space.
  for (int index = 0; index < kLinesShown; ++index)
    label(kPanel, kStageUp, 300, 21 + index).setString(index < std::ssize(lines) ? lines[index] : " ");
  // Both prices must be covered: enough gold with too few materials still leaves the button off.
  menuItem(kPanel, kStageUp, 1904, 1905)
      .setEnabled(role().getGold() >= row->needGold && materials() >= row->needMaterials);
}

// Closes as soon as the request is sent, without waiting for the answer.
void WingUI::onStageUpSureClicked() {
  wings().reqWingsRefinementStageLvlUp();
  node(kPanel, kStageUp).setPositionX(kAwayX);
}

void WingUI::onStageUpCloseClicked() { node(kPanel, kStageUp).setPositionX(kAwayX); }

void WingUI::onMenuItemPreviewClicked() {
  const int stage = shownStage();
  label(kPanel, kPreview, 300, 1).setString(Utils::makeStr("%d", stage));
  engine::Node& preview = node(kPanel, kPreview);
  preview.setPositionX(kShown);
  // The model of the last opening carries tag 1 and is removed first; otherwise each opening would
  // lay another one on top. The arrows find the model by the same tag.
  preview.removeChildByTag(1);
  Graph* model = showModel(preview, {15, -110});
  model->setTag(1);
  // Without a worn wing the first wing of the configuration is put on the model, so that the glow
  // has something to lie on.
  if (wings().wornWing() == 0 && !mConfigWingIds.empty()) {
    if (const WingsInforDef* first = WingsInforCfg::getWingsInfor(mConfigWingIds.front()))
      model->startShowWingsEffect(first->res_id, role().getJob(), role().getSex());
  }
  // The glow of a stage is looked up with stage + 1, here and in both arrow handlers: stage 3 asks
  // for 4. The three places must stay in step.
  model->showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(stage + 1));
  mPreviewStage = stage;
  showPreviewArrows();
}

// Stops at the last stage, where another touch only draws the same stage again. If the model is
// absent, the number and the arrows still change.
void WingUI::onMenuItemRightClicked() {
  mPreviewStage = std::min(mPreviewStage + 1, WingsStageCfg::maxStageLvl);
  if (auto* model = dynamic_cast<Graph*>(node(kPanel, kPreview).getChildByTag(1)))
    model->showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(mPreviewStage + 1));
  label(kPanel, kPreview, 300, 1).setString(Utils::makeStr("%d", mPreviewStage));
  showPreviewArrows();
}

void WingUI::onMenuItemLeftClicked() {
  // The lower end is stage 1, so a touch at 1 stays there.
  mPreviewStage = std::max(mPreviewStage - 1, 1);
  if (auto* model = dynamic_cast<Graph*>(node(kPanel, kPreview).getChildByTag(1)))
    model->showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(mPreviewStage + 1));
  label(kPanel, kPreview, 300, 1).setString(Utils::makeStr("%d", mPreviewStage));
  showPreviewArrows();
}

void WingUI::showPreviewArrows() {
  // The stage goes in counted from 0, next to the number of stages: stage 1 is passed as 0 and the
  // last as maxStageLvl - 1.
  PageSnap::showArrows(node(kPanel, kPreview), "onMenuItemLeftClicked", "onMenuItemRightClicked", mPreviewStage - 1,
                       WingsStageCfg::maxStageLvl);
}

void WingUI::onMenuItemPreviewCloseClicked() {
  node(kPanel, kPreview).setPositionX(6000);
  mPreviewStage = 0;
}

void WingUI::onPropertyDetailBtnClicked() {
  // This 1800 is a child of kDetail and has nothing to do with kPreview, which has the same number
  // directly under the panel. It is emptied first, so that opening the list twice does not double
  // it.
  engine::Node& lines = node(kPanel, kDetail, 1800);
  lines.removeAllChildren();
  int index = 0;
  for (const std::string& text : wings().refinementTexts()) {
    // The lines go down in steps of 30: the first lies at y -8, the second at -38, the third at
    // -68. `index` rises inside the expression, so it must be used only once per line.
    Label& line = addLabel(lines, text, 24, {-70, -8 - 30.0f * static_cast<float>(index++)}, {0, 255, 0}, {0, 0.5f});
    line.setTag(100);
  }
  node(kPanel, kDetail).setPositionX(kShown);
}

// The animation's name comes from the resource's row, so an id without a row draws nothing.
void WingUI::createOperationEffect(int resId) {
  const ResCfg* resource = ResCfg::getCfg(resId);
  if (!resource) return;
  Graph* effect = Graph::create(resId, ObjType::UIEffect);
  effect->loadAnimate();
  effect->setPosition(0, -300);
  effect->runAnimation(resource->getAnimationName(), true, false);
  node(kPanel).addChild(effect, 0, kEffect);
}

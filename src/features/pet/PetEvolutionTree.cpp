// The evolution page's tree of a kind of pet, the guidance that leads to the page, and the level that opens it.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetEvolutionCfg.h"
#include "config/role/RoleCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/guide/Guide.h"
#include "features/pet/PetEvolutionTags.h"
#include "features/pet/PetMonsterUI.h"
#include "features/pet/PetTableView.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;
using namespace petevolution;

namespace {

// The tree's slots are spaced by 10: the sources are 2310, 2320 and 2330, the targets 2340, 2350
// and 2360. A slot's tag plus 1 marks the place of its head.
enum Tag {
  kLockHolder = 1220,
  kLockIcon = 1221,
  kLockLabel = 1222,
  kWindow = 1010,
  kTreePanel = 2300,
  kArrowIn = 2301,
  kArrowOut = 2302,
  kCentre = 1323,
  kFirstSource = 2310,
  kFirstTarget = 2340,
  kTrees = 2370,
  kModal = 10000,
  kStageUpPanel = 2000,
  kStageUpHint = 1100,
  kStageUpHintSprite = 1102,
};
enum TextId {
  kTextOpensAt = 11659,
  kTextChooseGuide = 66628,
  kTextNoTarget = 66645,
  kTextTabGuide = 68242,
  kTextTabPrompt = 68223,
  kTextPetGuide = 68224,
};

constexpr float kSlide = 300;
constexpr float kSlideSeconds = 0.3f;
// These two are the last digit of a head button's tag and tell which side of the tree was clicked.
// They have to stay between 0 and 9, as the tag is taken apart by 10.
constexpr int kSourceEnd = 1;
constexpr int kTargetEnd = 2;
constexpr int kGuideArrowBelow = 3;
constexpr int kGuideArrowAbove = 1;
constexpr Color kRed{255, 0, 0};
/// How far the words beside an arrow keep from it, and from the frame's inner edge.
constexpr float kBesideArrow = 10;
constexpr float kInsideFrame = 20;
constexpr float kNoteHeight = 200;
/// The close button stands on the frame's top right corner.
constexpr Point kCloseFromCorner{-32, -21};

// The lists are static, so the returned reference stays valid. One entry takes the middle slot,
// two take the outer ones, and more than three still get three slots, to which callers limit their
// loops.
const std::vector<int>& slotsFor(std::size_t count) {
  static const std::vector<int> kOne{1};
  static const std::vector<int> kTwo{0, 2};
  static const std::vector<int> kThree{0, 1, 2};
  return count == 1 ? kOne : count == 2 ? kTwo : kThree;
}

void addFramedHead(Node& parent, int kind, Point place) {
  Sprite& frame = addSprite(parent, "Pet_qualityFrame.png", place);
  // The last digit of the kind is its quality and sets the frame's colour; the digits before it
  // name the monster. For an unknown monster the frame stays empty.
  frame.setColor(UIMgr::getColorfromInI(kind % 10));
  frame.setScale(1.35f);
  if (const MonsterCfgDef* monster = MonsterCfg::getCfg(kind / 10)) {
    Sprite& head = addSprite(parent, monster->monsterHead, place);
    head.setScale(1.3f);
    head.setFlipX(true);
    head.setDepth(1);
  }
}

/// The size of a panel's frame, its first child.
Size frameOf(const Node& panel) {
  const auto& children = panel.getChildren();
  return children.empty() ? Size{} : children.front()->getContentSize();
}

// Turns a pet template into the kind that the tree uses as its key: monster 120 with quality 3
// becomes 1203. A template without a row gives 0.
int kindOfTemplate(int templateId) {
  const PetCfgDef* pet = PetCfg::getCfg(templateId);
  return pet ? pet->getMonsterTpltID() * 10 + pet->getQua() : 0;
}

/// The sprites, labels and menu items directly under `tree`, and those of its menus, fade; the items stay off.
void fadeTree(Node& tree, int from, int to) {
  for (Node* child : tree.getChildren()) {
    if (auto* menu = dynamic_cast<Menu*>(child)) {
      for (Node* item : menu->getChildren()) {
        if (auto* button = dynamic_cast<MenuItem*>(item)) button->setEnabled(false);
        item->setOpacity(from);
        item->runAction(act::fadeTo(kSlideSeconds, to));
      }
    } else if (dynamic_cast<Sprite*>(child) || dynamic_cast<Label*>(child)) {
      child->setOpacity(from);
      child->runAction(act::fadeTo(kSlideSeconds, to));
    }
  }
}

}  // namespace

// Draws one kind in the middle, the pairs it is made from on the left and its targets on the
// right. What is drawn goes into `parent`, while the slots and arrows belong to the panel, which
// two trees share during a slide. Without an evolution node the middle alone is drawn.
void PetMonsterUI::createEvolutionRouteNode(Node& parent, int key) {
  const Point centre = node(kTreePanel, kCentre).getPosition();
  addFramedHead(parent, key, centre);
  addSprite(parent, "MainUI_Player_Frame.png", centre);
  const PetEvolutionNode* evolution = PetEvolutionCfgMgr::getNode(key);
  if (!evolution) return;

  auto* menu = make<Menu>();
  menu->setTouchPriority(kModalPriority - 1);
  parent.addChild(menu);
  // A head's tag packs the kind and the side: kind 1203 among the sources becomes 12031.
  // showSingleNodeRoute takes it apart again.
  const auto addButton = [&](int tag, Point place) {
    auto* item = make<MenuItem>("MainUI_Player_Frame.png", "MainUI_Player_Frame.png", "MainUI_Player_Frame.png");
    item->setTag(tag);
    item->setPosition(place);
    item->setHandler({this, &PetMonsterUI::showSingleNodeRoute}, "showSingleNodeRoute");
    menu->addChild(item);
  };

  const std::vector<PetMaterialPair>& sources = evolution->needMaterials;
  // The kind shown before may have used other slots, so the three are hidden first and those
  // needed are shown again below.
  for (int slot = 0; slot < 3; ++slot) node(kTreePanel, kFirstSource + 10 * slot).setVisible(false);
  // Half the frame's width less the inner margin, measured from the panel's middle: a frame 800
  // wide gives 380.
  const float frameHalf = frameOf(node(kTreePanel)).width / 2 - kInsideFrame;
  if (sources.empty()) {
    // Where the kind is found, in the sources' place: from the frame's inner edge to the arrow into the kind.
    const float right = node(kTreePanel, kArrowIn).getBoundingBox().minX() - kBesideArrow;
    Label& text = addLabel(parent, evolution->source_desc, 24, {right, centre.y}, kRed, {1, 0.5f});
    // The text ends at `right` and reaches back to -frameHalf. With `right` at -100 and frameHalf
    // at 380 it is 280 wide.
    text.setDimensions({right + frameHalf, kNoteHeight});
    text.setAlign(Align::Right);
    text.setVerticalAlign(VerticalAlign::Center);
  } else {
    const std::vector<int>& used = slotsFor(sources.size());
    for (int index = 0; index < std::min<int>(std::ssize(sources), std::ssize(used)); ++index) {
      const int slotTag = kFirstSource + 10 * used[index];
      Node& slot = node(kTreePanel, slotTag);
      slot.setVisible(true);
      const Point first = slot.getPosition() + under(slot).node(slotTag + 1).getPosition();
      // The slot marks the place of the first pet alone; the second stands 120 to its right.
      // Either may be missing, and the other keeps its place.
      const Point second = first + Point{120, 0};
      const auto& [one, other] = sources[index];
      if (one) {
        addFramedHead(parent, one->type_id, first);
        addButton(one->type_id * 10 + kSourceEnd, first);
      }
      if (other) {
        addFramedHead(parent, other->type_id, second);
        addButton(other->type_id * 10 + kSourceEnd, second);
      }
    }
  }

  std::vector<int> targets;
  // The node names its targets by template, so they are turned into kinds below before they can
  // serve as keys.
  for (const auto& [target, materials] : evolution->targetMaterials) targets.push_back(target);
  for (int slot = 0; slot < 3; ++slot) node(kTreePanel, kFirstTarget + 10 * slot).setVisible(false);
  if (targets.empty()) {
    const float left = node(kTreePanel, kArrowOut).getBoundingBox().maxX() + kBesideArrow;
    Label& text = addLabel(parent, localText(kTextNoTarget), 24, {left, centre.y}, kRed, {0, 0.5f});
    // The mirror of the sources' note: with `left` at 100 and frameHalf at 380 the text is 280
    // wide and ends at the frame's inner edge.
    text.setDimensions({frameHalf - left, kNoteHeight});
    text.setAlign(Align::Left);
    text.setVerticalAlign(VerticalAlign::Center);
    return;
  }
  const std::vector<int>& used = slotsFor(targets.size());
  for (int index = 0; index < std::min<int>(std::ssize(targets), std::ssize(used)); ++index) {
    const int slotTag = kFirstTarget + 10 * used[index];
    Node& slot = node(kTreePanel, slotTag);
    slot.setVisible(true);
    const Point place = slot.getPosition() + under(slot).node(slotTag + 1).getPosition();
    const int kind = kindOfTemplate(targets[index]);
    addFramedHead(parent, kind, place);
    addButton(kind * 10 + kTargetEnd, place);
  }
}

// Opens the tree panel for a kind, or moves on to another kind if it is open already. The first
// tree simply appears; a later one slides in while the current one slides out, in the direction
// that showSingleNodeRoute has set.
void PetMonsterUI::showSingleNodeEvolutionRoute(int key) {
  node(kTargetPopup, kPopupModel).removeAllChildren();
  node(kTargetPopup).setPosition({6000, 6000});
  showWhatTheEvolutionPopUpsCover(false);  // narrower than the screen, as the target's pop-up that it replaces
  Node& panel = node(kTreePanel);
  panel.setDepth(10);
  panel.setPosition(screenCenter());
  // The mask and the close button are made anew at each call, also when moving on within the open
  // panel. The trees hang under another node and are not touched by this.
  if (Node* old = panel.getChildByTag(kModal)) old->removeFromParent();
  Node& modal = addNode(panel, {}, kModal);
  MaskingButton::createMaskingButton(&modal, {}, 0, kModalPriority);
  auto* menu = make<Menu>();
  menu->setTouchPriority(kModalPriority - 1);
  auto* close = make<MenuItem>("CloseBtn_Normal.png", "CloseBtn_Clicked.png", "CloseBtn_Clicked.png");
  const Size frame = frameOf(panel);
  close->setPosition(Point{frame.width / 2, frame.height / 2} + kCloseFromCorner);
  close->setHandler({this, &PetMonsterUI::deleteEvolutionModelUI}, "onMenuItemCloseSingNodeRoute");
  menu->addChild(close);
  modal.addChild(menu);

  Node& holder = node(kTreePanel, kTrees);
  Node& tree = addNode(holder);
  createEvolutionRouteNode(tree, key);
  if (!mCurrentTree) {
    mCurrentTree = &tree;
    return;
  }
  mIncomingTree = &tree;
  // After a click on a source, on the left, the old tree leaves to the right and the new one
  // enters from the left. After a click on a target both move to the left.
  showGraduallyDisappearTreeNode(mSlideFromSource);
  showGraduallyShowTreeNode(!mSlideFromSource);
}

void PetMonsterUI::showGraduallyDisappearTreeNode(bool toRight) {
  Node* tree = mCurrentTree;
  if (!tree) return;
  fadeTree(*tree, 255, 0);
  // Reckoned from where the tree stands, so it moves 300 to one side while it fades out.
  const Point end = tree->getPosition() + Point{toRight ? kSlide : -kSlide, 0};
  tree->runAction(
      act::sequence({act::moveTo(kSlideSeconds, end), act::call([this, tree] { treeDisappearCallBack(tree); })}));
}

void PetMonsterUI::showGraduallyShowTreeNode(bool fromRight) {
  Node* tree = mIncomingTree;
  if (!tree) return;
  tree->setPosition({fromRight ? kSlide : -kSlide, 0});
  fadeTree(*tree, 0, 255);
  tree->runAction(act::sequence({act::moveTo(kSlideSeconds, {}), act::call([this, tree] { treeShowCallBack(tree); })}));
}

// Makes the incoming tree the current one, so that the next click has something to slide out. The
// comparison uses the pointer's value alone, which is why it may follow the removal.
void PetMonsterUI::treeDisappearCallBack(Node* tree) {
  tree->removeFromParent();
  if (mCurrentTree == tree) mCurrentTree = mIncomingTree;
  mIncomingTree = nullptr;
}

// Turns the buttons on again that fadeTree had turned off for the slide. It works on the tree it
// was given and not on mIncomingTree, which treeDisappearCallBack may have cleared by then.
void PetMonsterUI::treeShowCallBack(Node* tree) {
  for (Node* child : tree->getChildren()) {
    if (!dynamic_cast<Menu*>(child)) continue;
    for (Node* item : child->getChildren()) {
      if (auto* button = dynamic_cast<MenuItem*>(item)) button->setEnabled(true);
    }
  }
}

// Splits the tag of the clicked head: 12031 gives side 1, a source, and kind 1203. The side has to
// be stored before the call, which reads it to choose the direction.
void PetMonsterUI::showSingleNodeRoute(Node* sender) {
  if (!sender) return;
  mSlideFromSource = sender->getTag() % 10 == kSourceEnd;
  showSingleNodeEvolutionRoute(sender->getTag() / 10);
}

void PetMonsterUI::onEvolutionUIToNodeRoute(Node* sender) {
  if (sender) showSingleNodeEvolutionRoute(sender->getTag());
}

// Closes the tree panel, and does nothing if the panel does not exist, so showEvolutionTargetInfor
// can call it first in any case. Both tree pointers are cleared with their nodes, so the next
// opening starts without a slide.
void PetMonsterUI::deleteEvolutionModelUI() {
  Node* panel = find(kTreePanel);
  if (!panel) return;
  panel->setPosition({6000, 6000});
  if (Node* modal = panel->getChildByTag(kModal)) modal->removeFromParent();
  node(kTreePanel, kTrees).removeAllChildren();
  mCurrentTree = nullptr;
  mIncomingTree = nullptr;
  showWhatTheEvolutionPopUpsCover(true);
}

// Where evolution opens

bool PetMonsterUI::petEvolutionFuntionIsOpen(int* level) {
  const MainRole* role = World::mMainRole;
  for (int step = 1; step <= RoleCfg::getMaxRoleLvl(); ++step) {
    for (const Newguidance* row : NewguidanceCfg::getNewguidanceData(step)) {
      if (row->type != "petevolution") continue;
      if (level) *level = row->level;
      return role && role->getLvl() >= row->level;
    }
  }
  return false;
}

void PetMonsterUI::setEvolutionFuntionOpenTips() {
  int level = 0;
  if (petEvolutionFuntionIsOpen(&level)) {
    MenuItem& button = menuItem(kPageBar, kPageButtons, kEvolveTab);
    button.setDisabledImage("LableFrame-Selected.png");
    // The tab of the page being shown is off and wears the selected picture as its disabled image.
    button.setEnabled(mCurrentPage != kTitleEvolution);
    if (Node* holder = node(kPageBar).getChildByTag(kLockHolder)) {
      // Runs again on later calls, when the lock is already gone, so both parts are tested before
      // they are removed.
      for (int tag : {kLockIcon, kLockLabel}) {
        if (Node* lock = holder->getChildByTag(tag)) lock->removeFromParent();
      }
    }
    return;
  }
  if (Label* lock = find<Label>(kPageBar, kLockHolder, kLockLabel)) lock->setString(localText(kTextOpensAt, level));
}

// The guidance

void PetMonsterUI::startPetEvolutionGuidance() {
  // The tip stands where the real tab is and calls the same handler, so a click on it opens the
  // page as the tab would.
  const Node& button = node(kPageBar, kPageButtons, kEvolveTab);
  ForceGuidanceTips* tip = UIMgr::createForceGuidanceTips(
      "LableFrame-Unselected.png", "LableFrame-Selected.png", {this, &PetMonsterUI::onMenuItemPetEvolveClicked},
      button.getWorldPosition(), localText(kTextTabGuide), 24, 1.0f, localText(kTextTabPrompt), kGuideArrowBelow,
      button.getWorldPosition(), {-15, 10}, 0, false);
  addChild(tip);
  // The tabs stand side by side along the top: the bubble leaves their names, the guided one's among them, in view.
  tip->keepBubbleClearOf(button.getWorldBoundingBox());
  // Beside the last tab it swings towards the window's side, whose gilt reaches 11 in: its rim keeps a few points off
  // the gilt's inner line, where the two would read as one.
  if (const std::vector<Node*> window = node(kWindow).getChildren(); !window.empty()) {
    constexpr float kOffTheGilt = 16;
    constexpr float kMargin = NewPromptUI::kFrameMargin;
    // The limits are set for the bubble's rim and then widened by its margin. For a panel from 100
    // to 700 the rim keeps between 116 and 684.
    const Rect panel = window.front()->getWorldBoundingBox();
    tip->keepBubbleInside(Rect(panel.minX() + kOffTheGilt - kMargin, -kMargin,
                               panel.size.width - 2 * kOffTheGilt + 2 * kMargin, winSize().height + 2 * kMargin));
  }
  tip->keepBubbleOffTheWordsOf(*this);
}

void PetMonsterUI::startChooseEvolutionPetGuidance() {
  // Points at the first cell of the pet list. The handler below picks the pet with index 0, so the
  // two have to name the same pet.
  addChild(UIMgr::createGuidanceTipsByTransparentIcon(
      {114, 113}, {this, &PetMonsterUI::chooseEvolutionPetGuidanceClicked}, mPetList->getWorldPosByCellIndex(0),
      nullptr, localText(kTextPetGuide), kGuideArrowAbove, {}, {15, 15}, 0, false));
}

void PetMonsterUI::chooseEvolutionPetGuidanceClicked() {
  // The selection is stored before the route is drawn from it. Drawing the route also removes the
  // guide's text and brings the route back into view.
  mSelectedPet = World::mMainRole->getPetByIndex(0);
  mPetList->setCellSeleted(0, true);
  hideCheckEvolutionPetUI();
  showSelectedPetEvolutionRoute(mSelectedPet);
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mPetEvolutionGuide = false;
}

void PetMonsterUI::showPetEvolutionGuideTips() {
  mPetList->setNoCellSelectd();
  // Built once and then kept, so that a repeated call does not lay a second blinking text over the
  // first.
  if (!mGuideLabel) {
    Label& guide = addLabel(node(kEvolutionPage), localText(kTextChooseGuide), 30, {50, -280}, Color{255, 146, 0});
    guide.setDimensions({300, 300});
    guide.setAlign(Align::Center);
    guide.setVerticalAlign(VerticalAlign::Center);
    guide.runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
    mGuideLabel = &guide;
  }
  // With both areas moved away the guide's text stands alone on the page.
  // showSelectedPetEvolutionRoute brings the route back once a pet is chosen.
  node(kEvolutionPage, kDetailArea).setPosition({5000, 5000});
  node(kEvolutionPage, kRouteRoot).setPosition({5000, 5000});
}

// Clearing the pointer lets showPetEvolutionGuideTips build the text again later. Without a text
// this does nothing.
void PetMonsterUI::deletePetEvolutionGuideTips() {
  if (mGuideLabel) mGuideLabel->removeFromParent();
  mGuideLabel = nullptr;
}

void PetMonsterUI::setBtnAction(bool on) {
  Node& hint = node(kStageUpPanel, kStageUpHint, kStageUpHintSprite);
  if (!on) {
    hint.stopAllActions();
    return;
  }
  hint.runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(0.8f)})));
}

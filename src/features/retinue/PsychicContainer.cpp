/*
 * Builds a row of pages, 840 wide, with four retinue places each, and turns touches on them into
 * calls on the retinue screen and the manager. The first entry on the stage builds the content;
 * later drawSlot refreshes one place at a time from the manager, since no retinue data is kept
 * here. Step and position travel in the tags, which the release handlers divide to learn the
 * place. Slot buttons and fight buttons share one drag flag, read and cleared at the release, so
 * that a swipe does not count as a tap.
 */
#include "features/retinue/PsychicContainer.h"

#include <cmath>

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RetinueCfg.h"
#include "engine/sprites/NineSlice.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "graph/Graph.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// The small numbers are children of a slot and repeat from slot to slot; 10000 and 20000 are
// direct children of the container. Look a tag up on the right level.
enum Tag {
  kFightLabel = 2,
  kLevel = 3,
  kName = 4,
  kOwnedText = 5,
  kNoneText = 6,
  kOwnedMark = 7,
  kNoneMark = 8,
  kModel = 11,
  kSelection = 10000,
  kShadow = 20000,
};
enum TextId { kTextNoneOwned = 68184, kTextOwned = 68185, kTextFight = 68186, kTextFighting = 68187 };

constexpr float kPageWidth = 840;
constexpr Size kPage{840, 330};
constexpr Point kFarAway{30000, 30000};
constexpr Point kParked{3000, 3000};
// Equals the 117 by which createInfoNode lowers a slot's own shadow, so the dark press shadow lies
// exactly over it.
constexpr float kShadowDrop = 117;
constexpr Point kFightScale{0.6f, 0.8f};
constexpr Point kFightPressed{0.65f, 0.85f};
constexpr Color kOrange{255, 127, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

RetinueMgr& retinues() { return *RetinueMgr::mCurrent; }

Sprite& addShadowSprite(Node& parent, Point place) {
  Sprite& shadow = addSprite(parent, "Team_base1.png", place);
  shadow.setScale(0.62f, 0.22f);
  return shadow;
}

}  // namespace

// Steps count from 1 and positions from 0. On step 1 the four places stand at x 85, 307, 530 and
// 752, the fractions of 222.5 and 667.5 being cut off; step 2, position 1 is one page further, at
// 1147.
Point PsychicContainer::slotPlace(int step, int pos) {
  return {85 + static_cast<float>(step - 1) * kPageWidth + std::floor(890.0f * static_cast<float>(pos) / 4), 165};
}

// The screen is two levels up, above the view that holds this container. Null while the container
// is not attached there, so callers test it.
RetinueUI* PsychicContainer::screen() const {
  Node* view = getParent();
  return view ? dynamic_cast<RetinueUI*>(view->getParent()) : nullptr;
}

void PsychicContainer::onEnter() {
  UILayer::onEnter();
  setTouchEnabled(true);
  // The selection frame doubles as the sign that the container is built: entering the stage again
  // finds it and adds nothing twice.
  if (!getChildByTag(kSelection)) {
    auto* selection = make<NineSlice>("StarUp_Selected.png", kPage);
    selection->setPosition(kFarAway);
    addChild(selection, 1, kSelection);
    createContent();
    Sprite& shadow = addShadowSprite(*this, kParked);
    shadow.setTag(kShadow);
    shadow.setColor(color::kBlack);
    shadow.setOpacity(150);
  }
}

void PsychicContainer::createContent() {
  // The old content goes with its slots, so that lookups by tag in mContent meet the new ones.
  // Before the first call mContent is null, and drawSlot then does nothing.
  if (mContent) mContent->removeFromParent();
  mContent = &addNode(*this);
  for (int step = 1; step <= mSteps; ++step) {
    for (int pos = 0; pos < kPositions; ++pos) {
      createInfoNode(*mContent, retinues().getRetinueIDByStepAndPos(step, pos), step, pos);
    }
  }
}

// Creates the parts a slot may need and hides the texts, marks and fight button; drawSlot, called
// last, shows those that suit the retinue. It finds them by tag, so a part must be added and
// tagged before that call.
void PsychicContainer::createInfoNode(Node& content, int retinueId, int step, int pos) {
  const int tag = slotTag(step, pos);
  Node& slot = addNode(content, slotPlace(step, pos), tag);
  CItemButton* touch = CItemButton::create("Transparent.png", "0", kUiFont, 20);
  touch->setScale(1.0f, 2.88f);
  touch->setPosition(0, -33);
  touch->addHandler(ControlEvent::TouchDown, {this, &PsychicContainer::onSlotTouchDown});
  touch->addHandler(ControlEvent::DragInside, {this, &PsychicContainer::onSlotDragInside});
  touch->addHandler(ControlEvent::TouchUpInside, {this, &PsychicContainer::onSlotTouchUpInside});
  touch->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                    {this, &PsychicContainer::onSlotTouchUpOutside});
  // For step 2, position 3 the slot's tag is 2003, this button's 20030 and the fight button's
  // 200300.
  slot.addChild(touch, 0, tag * 10);
  addSprite(slot, "Team_base2.png", {0, -117}).setScaleX(0.8f);
  addShadowSprite(slot, {0, -117});
  Sprite& owned = addSprite(slot, "RetinueUI_newRetinue.png", {-3, -137});
  owned.setAnchorPoint({0.5f, 0});
  owned.setTag(kOwnedMark);
  Sprite& none = addSprite(slot, "RetinueUI_noRetinue.png", {-3, -137});
  none.setAnchorPoint({0.5f, 0});
  none.setTag(kNoneMark);
  Label& noneText = addLabel(slot, localText(kTextNoneOwned), 20, {}, kRed);
  noneText.setDimensions({100, 60});
  noneText.setTag(kNoneText);
  Label& ownedText = addLabel(slot, localText(kTextOwned), 20, {}, kGreen);
  ownedText.setDimensions({100, 60});
  ownedText.setTag(kOwnedText);
  addNode(slot, {-20, -167}, kModel);
  addLabel(slot, " ", 22, {0, 106}).setTag(kName);
  addLabel(slot, "Lv 12", 20, {0, 79}, kOrange).setTag(kLevel);
  CItemButton* fight = CItemButton::create("Common_RedBtn.png", "0", kUiFont, 20);
  fight->setScale(kFightScale.x, kFightScale.y);
  fight->setPosition(0, -148);
  fight->addHandler(ControlEvent::TouchDown, {this, &PsychicContainer::onFightTouchDown});
  fight->addHandler(ControlEvent::DragInside, {this, &PsychicContainer::onFightDragInside});
  fight->addHandler(ControlEvent::TouchUpInside, {this, &PsychicContainer::onFightTouchUpInside});
  fight->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                    {this, &PsychicContainer::onFightTouchUpOutside});
  slot.addChild(fight, 1, tag * 100);
  addLabel(slot, localText(kTextFight), 20, {0, -143}).setTag(kFightLabel);
  for (const int hidden : {kOwnedMark, kNoneMark, kOwnedText, kNoneText, kName, kLevel, kFightLabel}) {
    slot.getChildByTag(hidden)->setVisible(false);
  }
  fight->setVisible(false);
  drawSlot(retinueId, step, pos, true);
}

// A figure needs an id other than 0, a retinue that the manager finds, its model row and an
// outline for its level. If one of these is missing, the place is drawn as empty, with the marks
// for owned or not owned. A place that was not built is left alone.
void PsychicContainer::drawSlot(int retinueId, int step, int pos, bool creating) {
  const int tag = slotTag(step, pos);
  Node* slot = mContent ? mContent->getChildByTag(tag) : nullptr;
  if (!slot) return;
  const TagAccess at = under(slot);
  Node& fight = at.node(tag * 100);
  const RetinueBiology* retinue = retinueId != 0 ? retinues().getRetinueBiologyByID(retinueId) : nullptr;
  const RetinueModDef* model = retinue ? retinue->model() : nullptr;
  const RetinueOutline* look = model ? model->getOutlineData(retinue->getLvl()) : nullptr;
  if (!look) {
    if (retinueId != 0) Log::warn("The spirit speak holds retinue {}, which has no look", retinueId);
    const bool owned = retinues().hasRetinueBiologyByStepAndPos(step, pos);
    at.node(kOwnedMark).setVisible(owned);
    at.node(kOwnedText).setVisible(owned);
    at.node(kNoneMark).setVisible(!owned);
    at.node(kNoneText).setVisible(!owned);
    // At creation these parts are still hidden and the holder is empty; an update may find them
    // filled by an earlier retinue.
    if (!creating) {
      at.node(kName).setVisible(false);
      at.node(kLevel).setVisible(false);
      at.node(kFightLabel).setVisible(false);
      fight.setVisible(false);
      at.node(kModel).removeAllChildren();
    }
    return;
  }
  Node& holder = at.node(kModel);
  // Without this, a redraw would stack another figure on the last one.
  holder.removeAllChildren();
  Graph* display = Graph::create(look->resId, ObjType::UIEffect);
  display->loadAnimate();
  display->runAnimation("stand", true);
  holder.addChild(display);
  Label& level = at.label(kLevel);
  level.setString(Utils::makeStr(creating ? "Lv %d" : "Lvl %d", retinue->getLvl()));
  level.setVisible(true);
  Label& fightLabel = at.label(kFightLabel);
  // Exactly 1 counts as fighting, here and in onFightTouchUpInside. The two tests have to agree,
  // or the label would contradict what a press asks for.
  fightLabel.setString(localText(retinue->getIsFighting() == 1 ? kTextFighting : kTextFight));
  fightLabel.setVisible(true);
  fight.setVisible(true);
  // An earlier draw without a retinue may have left one pair of these showing.
  for (const int hidden : {kOwnedMark, kNoneMark, kOwnedText, kNoneText}) at.node(hidden).setVisible(false);
  if (creating) at.label(kName).setString(model->name);
}

Label* PsychicContainer::fightLabel(int step, int pos) const {
  Node* slot = mContent ? mContent->getChildByTag(slotTag(step, pos)) : nullptr;
  return slot ? dynamic_cast<Label*>(slot->getChildByTag(kFightLabel)) : nullptr;
}

// Touches

void PsychicContainer::hideShadow() {
  if (Node* shadow = getChildByTag(kShadow)) {
    shadow->setVisible(false);
    shadow->setPosition(kParked);
  }
}

void PsychicContainer::onSlotTouchDown(Node* button) {
  if (Node* shadow = getChildByTag(kShadow)) {
    shadow->setVisible(true);
    // The slot lies in the content and the shadow in the container. The slot's position fits both
    // because the content is added without an offset; height 165 gives a shadow at 48.
    shadow->setPosition(button->getParent()->getPosition() - Point(0, kShadowDrop));
  }
}

void PsychicContainer::onSlotDragInside() {
  mDragged = true;
  hideShadow();
}

void PsychicContainer::onSlotTouchUpInside(Node* button) {
  RetinueUI* owner = screen();
  if (owner) owner->snapPsychicPages(true);
  hideShadow();
  // The exchange stands first so that the flag is cleared even when there is no screen. Otherwise
  // an old drag would swallow the next tap.
  if (!std::exchange(mDragged, false) && owner) {
    // Undoes the tag times ten; the split below holds as long as positions stay under 1000. The
    // screen gets both numbers before the choice opens.
    const int slot = button->getTag() / 10;
    owner->setTouchStep(slot / 1000);
    owner->setTouchPos(slot % 1000);
    owner->setChoosePet(false);
    owner->openRetinueChoice();
  }
}

void PsychicContainer::onSlotTouchUpOutside() {
  if (RetinueUI* owner = screen()) owner->snapPsychicPages(false);
  hideShadow();
  mDragged = false;
}

void PsychicContainer::onFightTouchDown(Node* button) { button->setScale(kFightPressed.x, kFightPressed.y); }

void PsychicContainer::onFightDragInside(Node* button) {
  mDragged = true;
  button->setScale(kFightScale.x, kFightScale.y);
}

// Settles the page and restores the button's size for taps and swipes alike; a tap then goes on to
// the request.
void PsychicContainer::onFightTouchUpInside(Node* button) {
  RetinueUI* owner = screen();
  if (owner) owner->snapPsychicPages(true);
  button->setScale(kFightScale.x, kFightScale.y);
  if (std::exchange(mDragged, false) || !owner) return;
  const int slot = button->getTag() / 100;
  const int step = slot / 1000;
  const int pos = slot % 1000;
  owner->setTouchStep(step);
  owner->setTouchPos(pos);
  // The place is looked up at the release, as it may hold another retinue than when it was drawn.
  // If none is found, nothing is sent.
  const RetinueBiology* retinue = retinues().getRetinueBiologyByID(retinues().getRetinueIDByStepAndPos(step, pos));
  // Passes false for a retinue that is fighting and true for one that is not, so one button serves
  // both ways. The label is not touched here; it changes with the next drawSlot.
  if (retinue) retinues().reqUseRetinue(retinue->getRetinueBiologyID(), retinue->getIsFighting() != 1);
}

void PsychicContainer::onFightTouchUpOutside() {
  if (RetinueUI* owner = screen()) owner->snapPsychicPages(false);
  mDragged = false;
}

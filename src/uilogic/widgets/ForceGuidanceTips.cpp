#include "uilogic/widgets/ForceGuidanceTips.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/OutlinedLabel.h"
#include "engine/widgets/TableView.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace {

constexpr int kDepth = 10000;
constexpr int kGuidancePriority = kModalPriority - 2;

/// What the size of a transparent button is measured against.
constexpr Size kTransparentUnit{64, 72};

/// A label that reads and looks as `label` does, outline and all.
Label* copyOf(const Label& label) {
  const auto* outlined = dynamic_cast<const OutlinedLabel*>(&label);
  Label* copy = nullptr;
  if (outlined) {
    auto* made = make<OutlinedLabel>(label.getString(), label.getFontName(), label.getFontSize(), label.getDimensions(),
                                     label.getAlign(), label.getVerticalAlign());
    made->setOutlineColor(outlined->getOutlineColor());
    copy = made;
  } else {
    copy = make<Label>(label.getString(), label.getFontName(), label.getFontSize(), label.getDimensions(),
                       label.getAlign(), label.getVerticalAlign());
  }
  copy->setColor(label.getColor());
  copy->setMaxWidth(label.getMaxWidth());
  copy->setAnchorPoint(label.getAnchorPoint());
  return copy;
}

bool isInside(const Node& node, const Node& ancestor) {
  for (const Node* up = &node; up; up = up->getParent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

/// A label's box holds a little room round its letters, which a bubble may touch.
constexpr float kLetterRoom = 2;

/// The texts under `root` that show in the window, as a bubble keeps clear of them; those under a button, a control or
/// a list's cell, `named`, are their captions and words.
void wordsUnder(Node& root, std::vector<NewPromptUI::Words>& words, bool named = false) {
  if (!root.isVisible()) return;
  named = named || dynamic_cast<const MenuItem*>(&root) || dynamic_cast<const Control*>(&root) ||
          dynamic_cast<const TableViewCell*>(&root);
  if (const auto* label = dynamic_cast<const Label*>(&root);
      label && label->getString().find_first_not_of(' ') != std::string::npos && label->isVisibleInTree()) {
    const Rect box = label->getWorldBoundingBox();
    if (box.intersects(Rect({}, winSize())) && box.size.width > 2 * kLetterRoom && box.size.height > 2 * kLetterRoom)
      words.push_back({Rect(Point(box.minX() + kLetterRoom, box.minY() + kLetterRoom),
                            Size(box.size.width - 2 * kLetterRoom, box.size.height - 2 * kLetterRoom)),
                       named});
  }
  for (Node* child : root.getChildren()) wordsUnder(*child, words, named);
}

}  // namespace

Node& ForceGuidanceTips::setInitData(MenuItem* button, DialogCallback handler, Point position, const Prompt& prompt,
                                     int tag, bool fullMask) {
  setDepth(kDepth);
  if (fullMask) {
    MaskingButton::createOwnBgMaskingButton(this);
    uiMgr().removeAllLayer();
    uiMgr().hideAllLayer();
    uiMgr().moveTownHud({});
  } else {
    MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
  }

  mHandler = std::move(handler);
  mButton = button;
  button->setHandler({this, &ForceGuidanceTips::onMenuItemCallBack});
  auto* menu = make<Menu>(button);
  // Above the controls of an open dialog too, which stand one above the masks: the tip takes the tap that it asks for,
  // or it would stay, with its mask, over the screen.
  menu->setTouchPriority(kGuidancePriority);
  menu->setPosition(position);

  Node& container = addNode(*this, {}, tag);
  container.addChild(menu);
  mContainer = &container;
  mPrompt = prompt;
  // A bubble without a place of its own points at the button, not at the corner of the window.
  if (mPrompt.parentPosition == Point{}) mPrompt.parentPosition = position;
  addBubble();
  return container;
}

ForceGuidanceTips* ForceGuidanceTips::over(Node& target, DialogCallback handler, const std::string& text, int direction,
                                           bool fullMask) {
  auto* tip = make<ForceGuidanceTips>();
  tip->setInitData(make<MenuItem>("Transparent.png"), std::move(handler), {}, {text, direction, {}, {}}, 0, fullMask);
  tip->mTarget = &target;
  tip->cover(target.getWorldBoundingBox());
  tip->scheduleUpdate();
  return tip;
}

void ForceGuidanceTips::followTarget() {
  // A hidden control, such as one whose screen is hidden, keeps the tip where it was until it shows again.
  if (!mTarget || !mTarget->isVisibleInTree()) return;
  const Rect box = mTarget->getWorldBoundingBox();
  if (box.size.width > 0 && box.size.height > 0 && mTargetBox != box) cover(box);
}

void ForceGuidanceTips::cover(Rect box) {
  if (!mButton || !mContainer) return;
  mTargetBox = box;
  // The box in the container's space, where the menu stands: the screen that holds the tip may be scaled. A control
  // without a size of its own gets a button of the picture's size on its place.
  const Point low = mContainer->convertToLocal(box.origin);
  const Point high = mContainer->convertToLocal({box.maxX(), box.maxY()});
  const Size unit = mButton->getContentSize();
  if (high.x > low.x && high.y > low.y && unit.width > 0 && unit.height > 0)
    mButton->setScale((high.x - low.x) / unit.width, (high.y - low.y) / unit.height);
  const Point middle = (low + high) * 0.5f;
  if (Node* menu = mButton->getParent()) menu->setPosition(middle);
  mPrompt.parentPosition = middle;
  mClearOf = box;
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::update(float /*seconds*/) {
  // A control that a list rebuilt has gone: the tip stays where it last lay, over its successor, and its tap still
  // does what it asks.
  if (!mTarget) return unscheduleUpdate();
  followTarget();
}

void ForceGuidanceTips::addBubble() {
  NewPromptUI* bubble = NewPromptUI::create();
  bubble->setDepth(1);
  std::optional<NewPromptUI::Bounds> bounds;
  if (mClearOf) bounds = NewPromptUI::Bounds{*mClearOf, mInside};
  if (bounds && mWordsOf) {
    wordsUnder(*mWordsOf, bounds->words);
    if (!isInside(*this, *mWordsOf)) wordsUnder(*this, bounds->words);
  }
  bubble->showNewConfirmDialog(mPrompt.text, mPrompt.direction, mContainer.get(), mPrompt.parentPosition,
                               mPrompt.arrowPosition, bounds);
  mBubble = bubble;
}

void ForceGuidanceTips::keepBubbleClearOf(Rect target) {
  mClearOf = target;
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::keepBubbleOffTheWordsOf(Node& screen) {
  mWordsOf = &screen;
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::keepBubbleInside(Rect frame) {
  mInside = frame;
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::captionLike(const MenuItem& icon) {
  const Label* caption = icon.getCaption();
  if (!caption || !mButton) return;
  // Measured from the anchors, in the icon's scale, so that a copy of another picture or scale keeps the words where
  // the icon shows them.
  const float scale = mButton->getScale() != 0 ? icon.getScale() / mButton->getScale() : 1;
  const Point fromAnchor = (caption->getPosition() - icon.getAnchorPointInPoints()) * scale;
  Label* copy = copyOf(*caption);
  copy->setScale(caption->getScale() * scale);
  mButton->setCaption(copy);
  copy->setPosition(mButton->getAnchorPointInPoints() + fromAnchor);
}

void ForceGuidanceTips::moveContainer(Point place) {
  if (!mContainer) return;
  mContainer->setPosition(place);
  // The bubble was fitted into the window where the container stood before; it is fitted again where it stands now.
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::onMenuItemCallBack() {
  mHandler(getParent());
  removeFromParent();
}

ForceGuidanceTips* UIMgr::createForceGuidanceTips(const std::string& normalFrame, const std::string& selectedFrame,
                                                  DialogCallback handler, Point position, const std::string& text,
                                                  float fontSize, float scale, const std::string& promptText,
                                                  int direction, Point parentPosition, Point arrowPosition, int tag,
                                                  bool fullMask) {
  auto* button = make<MenuItem>(normalFrame, selectedFrame, normalFrame);
  button->setScale(scale);
  auto* tip = make<ForceGuidanceTips>();
  Node& container = tip->setInitData(button, std::move(handler), position,
                                     {promptText, direction, parentPosition, arrowPosition}, tag, fullMask);
  addLabel(container, text, fontSize, position);
  return tip;
}

ForceGuidanceTips* UIMgr::createGuidanceTipsByTransparentIcon(Size size, DialogCallback handler, Point position,
                                                              Node* extraNode, const std::string& promptText,
                                                              int direction, Point parentPosition, Point arrowPosition,
                                                              int tag, bool fullMask) {
  auto* button = make<MenuItem>("Transparent.png");
  button->setScale(size.width / kTransparentUnit.width, size.height / kTransparentUnit.height);
  auto* tip = make<ForceGuidanceTips>();
  Node& container = tip->setInitData(button, std::move(handler), position,
                                     {promptText, direction, parentPosition, arrowPosition}, tag, fullMask);
  if (extraNode) {
    container.addChild(extraNode);
    container.setPosition(position);
  }
  return tip;
}

/*
 * Builds a picture with a count label and keeps the two laid out as one control. The factories end
 * in the createBySprite that takes a count, which stores it and then calls
 * initWithLabelAndBackgroundSprite to create the children. needsLayout writes the label from the
 * stored count, so a change of item or count has to be followed by it, as SetItemModAndNum does.
 * Touch handling adds a zoom and a threshold for drags.
 */
#include "uilogic/widgets/CItemButton.h"

#include "config/role/ItemCfg.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum Depth { kPictureDepth = 1, kLabelDepth = 2 };
constexpr int kZoomAction = 0x5A00;
constexpr float kZoom = 1.2f;
constexpr float kZoomSeconds = 0.05f;
constexpr float kDragDistance = 10;

}  // namespace

CItemButton::CItemButton() { setCascadeColor(true); }

CItemButton* CItemButton::create() { return createBySprite("BagGrid.png"); }

CItemButton* CItemButton::create(int itemId, int count, const std::string& fontName, float fontSize, Color color) {
  CItemButton* button = createBySprite(iconOf(itemId), count, fontName, fontSize, color);
  // Set afterwards because createBySprite knows only the image; the layout does not read the id.
  button->mItemId = itemId;
  return button;
}

CItemButton* CItemButton::create(const std::string& image, const std::string& title, const std::string& fontName,
                                 float fontSize, Color color) {
  return createBySprite(image, title, fontName, fontSize, color);
}

CItemButton* CItemButton::createBySprite(const std::string& image, const std::string& /*title*/,
                                         const std::string& fontName, float fontSize, Color color) {
  // The title is dropped and a count of 0 passed on, which leaves the label blank.
  return createBySprite(image, 0, fontName, fontSize, color);
}

CItemButton* CItemButton::createBySprite(const std::string& image, int count, const std::string& fontName,
                                         float fontSize, Color color) {
  auto* button = make<CItemButton>();
  // Has to precede the init call, whose layout already reads the count.
  button->mItemNum = count;
  button->initWithLabelAndBackgroundSprite(make<Sprite>(image), {}, fontName, fontSize, color);
  return button;
}

void CItemButton::addCellCount(engine::Node& cell, engine::Size slot, int count) {
  constexpr float kInset = 4;  // inside the cell's rim
  constexpr int kDepth = 3;    // over the award's picture
  if (count <= 1) return;
  // The cell's origin is its centre, so the corner lies half a slot away: for an 80 by 80 slot the
  // label's lower right corner goes to (36, -36).
  outline(addLabel(cell, UIMgr::setShowNum(count), kFontSize, {slot.width / 2 - kInset, kInset - slot.height / 2},
                   engine::color::kWhite, engine::anchor::kBottomRight))
      .setDepth(kDepth);
}

std::string CItemButton::iconOf(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr("icon") + ".png" : "Lottery_random.png";
}

bool CItemButton::initWithLabelAndBackgroundSprite(Sprite* sprite, const std::string& title,
                                                   const std::string& fontName, float fontSize, Color color) {
  if (!sprite) return false;
  mBackgroundSprite = sprite;
  mTitleLabel = make<Label>(title, fontName, fontSize);
  mTitleLabel->setColor(color);
  outline(*mTitleLabel);
  // Centred over the picture, the label widens the button only where it is larger than the
  // picture; needsLayout measures with this anchor.
  setLabelAnchorPoint(anchor::kCenter);
  addChild(mBackgroundSprite, kPictureDepth);
  addChild(mTitleLabel, kLabelDepth);
  needsLayout();
  return true;
}

void CItemButton::SetItemModAndNum(int itemId, int count) {
  if (itemId == mItemId && count == mItemNum) return;
  // A change of count alone keeps the picture; a new picture goes in at the same depth, below the
  // label.
  if (itemId != mItemId) {
    removeChild(mBackgroundSprite);
    mBackgroundSprite = make<Sprite>(iconOf(itemId));
    addChild(mBackgroundSprite, kPictureDepth);
  }
  mItemId = itemId;
  mItemNum = count;
  needsLayout();
}

void CItemButton::setLabelAnchorPoint(Point anchor) {
  mLabelAnchorPoint = anchor;
  if (mTitleLabel) mTitleLabel->setAnchorPoint(anchor);
}

// Works in two passes. The label is first put back on the picture's position, so that its corner
// place from an earlier layout does not affect the measured size. Then the label moves to the
// lower right corner and the picture to the centre: an 80 by 80 picture with a smaller label gives
// the label (80, 0) and the picture (40, 40).
void CItemButton::needsLayout() {
  if (!mTitleLabel || !mBackgroundSprite) return;

  mTitleLabel->setString(mItemNum > 1 ? UIMgr::setShowNum(mItemNum) : " ");
  mTitleLabel->setAnchorPoint(mLabelAnchorPoint);
  mTitleLabel->setPosition(mBackgroundSprite->getPosition());
  setContentSize(mBackgroundSprite->getBoundingBox().united(mTitleLabel->getBoundingBox()).size);

  mTitleLabel->setAnchorPoint(anchor::kBottomRight);
  mTitleLabel->setPosition(getContentSize().width, 0);
  mTitleLabel->setVisible(true);
  mBackgroundSprite->setPosition(getContentSize().center());
  mBackgroundSprite->setVisible(true);
}

void CItemButton::setHighlighted(bool highlighted) {
  Control::setHighlighted(highlighted);
  // A zoom still running is stopped first, or a quick press and release would leave two actions
  // setting the scale.
  stopActionByTag(kZoomAction);
  if (mZooms)
    runAction(act::scaleTo(kZoomSeconds, highlighted && isEnabled() && !isSelected() ? kZoom : 1), kZoomAction);
}

void CItemButton::onTouchMoved(const Touch& touch) {
  // The distance is taken from where the touch began, not from the last move: from (100, 100), a
  // move to (105, 105) is about 7 and is swallowed, while (106, 108) is exactly 10 and passes.
  if (touch.location.distanceTo(touch.start) >= kDragDistance) Control::onTouchMoved(touch);
}

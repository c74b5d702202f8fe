/*
 * Builds screen-sized buttons that take touches ahead of what lies behind them, and a layer that
 * does the same only over a given frame. Both kinds of mask come from one helper and differ in
 * picture, position and priority; the caller gets the button back.
 */
#include "uilogic/widgets/MaskingButton.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "graph/Kit.h"

using namespace engine;

namespace {

constexpr int kDarkOpacity = 210;

ControlButton* addMask(Node* parent, const char* image, Point position, int touchPriority) {
  auto* mask = make<ControlButton>(image, winSize());
  // Otherwise the whole mask would visibly grow under a finger.
  mask->setZoomOnTouchDown(false);
  mask->setTouchMask(true);
  mask->setTouchPriority(touchPriority);
  mask->setPosition(position);
  // Without a parent, the mask is returned unattached, for the caller to add.
  if (parent) parent->addChild(mask);
  return mask;
}

/// Claims, and so swallows, a touch that begins where its frame shows. It reads the frame at each touch, so a frame
/// that grows, moves or is parked needs nothing more.
class FrameHold : public Layer {
 public:
  explicit FrameHold(Node& frame) : mFrame(&frame) {
    setTouchMask(true);
    setTouchPriority(Control::kDefaultPriority);
    setTouchEnabled(true);
  }

  // The frame may be gone before this layer is; the weak pointer is then null and the touch is
  // left to others.
  bool onTouchBegan(const Touch& touch) override { return mFrame && isShownAt(*mFrame, touch.location); }

 private:
  Weak<Node> mFrame;
};

}  // namespace

void MaskingButton::holdTouchesOnFrame(Node& popUp, Node& frame) { popUp.addChild(make<FrameHold>(frame)); }

ControlButton* MaskingButton::createMaskingButton(Node* parent, Point position, int tag, int touchPriority) {
  ControlButton* mask = addMask(parent, "Transparent.png", position, touchPriority);
  if (tag != 0) mask->setTag(tag);
  return mask;
}

ControlButton* MaskingButton::createOwnBgMaskingButton(Node* parent) {
  ControlButton* mask = addMask(parent, "gray_for_dieing.png", screenCenter(), kModalPriority);
  NineSlice* shade = mask->getBackground();
  // Black hides the picture's own colour, so the opacity below settles how dark the screen gets.
  shade->setColor(color::kBlack);
  shade->setOpacity(kDarkOpacity);
  return mask;
}

/*
 * Shows one of up to three child images to match whether the item is enabled and pressed. The
 * state setters store their value and call refresh(), which picks the image, centres all of them
 * and applies tint and grey. The image setters reach the same refresh() through replace(), which
 * also adds and removes the child nodes.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

/// Behind the children that a screen adds at the default depth.
constexpr int kImageDepth = -1;

Node* spriteOf(const std::string& image) { return image.empty() ? nullptr : make<Sprite>(image); }

// Multiplies before it divides, as 7 / 10 alone would be 0 in whole numbers. A channel of 200
// becomes 140.
Color dimmed(Color color) { return {color.r * 7 / 10, color.g * 7 / 10, color.b * 7 / 10}; }

}  // namespace

MenuItem::MenuItem(const std::string& normal, const std::string& selected, const std::string& disabled,
                   MenuHandler handler)
    : MenuItem(spriteOf(normal), spriteOf(selected), spriteOf(disabled), std::move(handler)) {}

MenuItem::MenuItem(Node* normal, Node* selected, Node* disabled, MenuHandler handler) : mHandler(std::move(handler)) {
  setAnchorPoint(anchor::kCenter);
  setCascadeOpacity(true);
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
}

void MenuItem::setHandler(MenuHandler handler, std::string name) {
  mHandler = std::move(handler);
  mHandlerName = std::move(name);
}

void MenuItem::activate() {
  if (mEnabled) {
    mHandler(this);
  } else if (mRefusal) {
    mRefusal(this);
  }
}

void MenuItem::setEnabled(bool enabled) {
  mEnabled = enabled;
  refresh();
}

void MenuItem::setSelected(bool selected) {
  mSelected = selected;
  refresh();
}

void MenuItem::setNormalImage(Node* image) {
  // The size must be set before replace(), whose refresh() centres every image on it. A null image
  // leaves the size as it was.
  if (image) setContentSize(image->getBoundingBox().size);
  replace(mNormalImage, image);
}

void MenuItem::setNormalImage(const std::string& image) { setNormalImage(spriteOf(image)); }
void MenuItem::setSelectedImage(const std::string& image) { setSelectedImage(spriteOf(image)); }
void MenuItem::setDisabledImage(const std::string& image) { setDisabledImage(spriteOf(image)); }

void MenuItem::setGreysWhenDisabled(bool greys) {
  mGreysWhenDisabled = greys;
  refresh();
}

void MenuItem::setCaption(Label* caption) {
  removeChild(mCaption);
  mCaption = caption;
  // The position is worked out once, from the size the item has now; refresh() places only the
  // images.
  if (caption) caption->setPosition(getContentSize().center());
  addChild(caption);
}

Label* MenuItem::getCaption() const { return mCaption; }

void MenuItem::setColor(Color color) {
  Node::setColor(color);
  refresh();
}

void MenuItem::replace(Handle<Node>& slot, Node* image) {
  // The old node is read before its slot is overwritten. It stays a child if another slot still
  // names it, or if it was set again.
  Node* old = slot;
  slot = image;
  // One node may serve several states.
  if (old != mNormalImage && old != mSelectedImage && old != mDisabledImage) removeChild(old);
  // A node that already serves another state is a child by now and is not added twice.
  if (image && image->getParent() != this) addChild(image, kImageDepth);
  refresh();
}

void MenuItem::refresh() {
  // Disabled goes before selected: an item that is both looks for the disabled image only. When
  // the state has no image of its own, `special` is null and the normal image is shown instead.
  Node* special = !mEnabled ? mDisabledImage.get() : mSelected ? mSelectedImage.get() : nullptr;
  Node* shown = special ? special : mNormalImage.get();
  for (Node* image : {mNormalImage.get(), mSelectedImage.get(), mDisabledImage.get()}) {
    if (!image) continue;
    image->setVisible(image == shown);
    image->setAnchorPoint(anchor::kCenter);
    image->setPosition(getContentSize().center());
  }
  if (!shown) return;
  // Grey stands in for a missing disabled image, so an item that has one shows it ungreyed.
  if (mGreysWhenDisabled) shown->setGrey(!mEnabled && !special);
  // A label's colour is its own.
  if (!dynamic_cast<Text*>(shown)) shown->setColor(mEnabled && mSelected && !special ? dimmed(getColor()) : getColor());
}

}  // namespace engine

/*
 * Keeps a title, a title colour and a background for each control state and shows those of the
 * current one. The setters only store a value and then call needsLayout(), which fills the label,
 * works out the size and places the children. Control calls the same method when its state
 * changes, so text or colour set directly on the label lasts only until the next layout.
 */
#include "engine/widgets/ControlButton.h"

#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr int kBackgroundDepth = -1;

// Falls back to the normal state, then to a default-constructed value: an empty string, a default
// colour or a null handle.
template <typename T>
T forState(const std::map<ControlState, T>& values, ControlState state) {
  auto found = values.find(state);
  if (found == values.end()) found = values.find(ControlState::Normal);
  return found == values.end() ? T() : found->second;
}

}  // namespace

ControlButton::ControlButton(Label* title, NineSlice* background) {
  setZoomOnTouchDown(true);
  setCascadeColor(true);
  // The label must be there before setBackground(), whose needsLayout() writes to it.
  setTitleLabel(title);
  setBackground(background);
}

ControlButton::ControlButton(const std::string& background, Size preferredSize)
    : ControlButton(nullptr, make<NineSlice>(background)) {
  setPreferredSize(preferredSize);
}

// An empty title still counts as the state's own and does not fall back to the normal one.
void ControlButton::setTitle(const std::string& title, ControlState state) {
  mTitles[state] = title;
  needsLayout();
}

void ControlButton::setTitleColor(Color color, ControlState state) {
  mTitleColors[state] = color;
  needsLayout();
}

void ControlButton::setBackground(NineSlice* background, ControlState state) {
  // The entry leaves the map along with the child, so a state given a null background uses the
  // normal one again.
  if (const auto old = mBackgrounds.extract(state)) removeChild(old.mapped());
  if (background) mBackgrounds[state] = background;
  addChild(background, kBackgroundDepth);
  needsLayout();
}

void ControlButton::setBackground(const std::string& image, ControlState state) {
  setBackground(make<NineSlice>(image), state);
}

std::string ControlButton::getTitle(ControlState state) const { return forState(mTitles, state); }
Color ControlButton::getTitleColor(ControlState state) const { return forState(mTitleColors, state); }
NineSlice* ControlButton::getBackground(ControlState state) const { return forState(mBackgrounds, state); }

void ControlButton::setTitleLabel(Label* label) {
  removeChild(mLabel);
  mLabel = label ? label : make<Label>();
  addChild(mLabel);
  // Stored before setTitleColor(), whose layout would otherwise overwrite the new label's text
  // with the old title.
  mTitles[ControlState::Normal] = mLabel->getString();
  setTitleColor(mLabel->getColor());
}

Label* ControlButton::getTitleLabel() const { return mLabel; }

// needsLayout() puts this anchor at the centre of the button, so a label anchored at its left edge
// starts in the middle.
void ControlButton::setLabelAnchorPoint(Point anchor) { mLabel->setAnchorPoint(anchor); }

void ControlButton::setPreferredSize(Size size) {
  mPreferredSize = size;
  needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
  mAdjustBackground = adjust;
  needsLayout();
}

void ControlButton::setMargins(Size margins) {
  mMargins = margins;
  needsLayout();
}

// Measures the label as it is, so needsLayout() sets the text first. With the default margins of 8
// and 2, a title of 100 by 20 gives 116 by 24.
Size ControlButton::naturalSize() const {
  const NineSlice* background = getBackground(getState());
  if (background && (!mAdjustBackground || mLabel->getString().empty())) return background->getOriginalSize();
  const Size title = mLabel->getBoundingBox().size;
  return {title.width + 2 * mMargins.width, title.height + 2 * mMargins.height};
}

void ControlButton::needsLayout() {
  const ControlState state = getState();
  mLabel->setString(getTitle(state));
  mLabel->setColor(getTitleColor(state));

  const Size natural = naturalSize();
  // Each axis is chosen on its own: a preferred size of 200 by 0 with a natural one of 116 by 24
  // gives 200 by 24.
  const Size size{mPreferredSize.width > 0 ? mPreferredSize.width : natural.width,
                  mPreferredSize.height > 0 ? mPreferredSize.height : natural.height};
  setContentSize(size);
  mLabel->setPosition(size.center());
  for (const auto& [ownState, background] : mBackgrounds) {
    // The comparison is with the background after fallback, so the normal one stays visible in a
    // state that has none.
    background->setVisible(background == getBackground(state));
    background->setContentSize(size);
    background->setPosition(size.center());
  }
}

}  // namespace engine

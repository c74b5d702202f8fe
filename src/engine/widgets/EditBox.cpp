/*
 * Edits one line of UTF-8 text that the keyboard sends while the box has its focus. beginEditing()
 * takes the focus and starts the caret; typed text then passes through accepts() character by
 * character into mText, while text still being composed is kept apart in mComposition.
 * needsLayout() rebuilds the label and caret from these. Every way of ending an edit on a living
 * box goes through dropFocus(), and finishEditing() adds the calls to the delegate.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>
#include <limits>

#include <utf8cpp/utf8.h>

#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kFontSize = 22;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kPlaceholderOpacity = 110;
constexpr std::string_view kBullet = "•";

// The bytes after the first in a UTF-8 character have the form 10xxxxxx. In "é", C3 A9, only A9
// matches.
bool continuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

// Counts code points by leaving out continuation bytes: "é" is 2 - 1 = 1. A combining mark counts
// separately.
int countCharacters(std::string_view text) {
  return static_cast<int>(text.size() - std::count_if(text.begin(), text.end(), continuesCharacter));
}

std::string bullets(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kBullet;
  return text;
}

/// One whole UTF-8 character that is no control character (DEL and the C1 controls included).
bool isTypable(std::string_view character) {
  // Validity is checked first because utf8::next() throws on malformed input.
  if (character.empty() || !utf8::is_valid(character.begin(), character.end())) return false;
  auto next = character.begin();
  const char32_t code = utf8::next(next, character.end());
  return next == character.end() && code >= U' ' && (code < U'\x7f' || code > U'\x9f');
}

Keyboard& keyboard() { return Director::get().getKeyboard(); }

/// Ends the editing before anything else hears of a touch outside the box, so that a button sees the finished text.
class OutsideTouchWatcher : public Layer {
 public:
  explicit OutsideTouchWatcher(EditBox& box) : mBox(box) {
    // The lowest possible priority value puts it ahead of the other touch layers.
    setTouchPriority(std::numeric_limits<int>::min());
    setTouchEnabled(true);
  }

  bool onTouchBegan(const Touch& touch) override {
    if (!mBox.containsWorldPoint(touch.location)) mBox.endEditing();
    // Not claiming the touch lets it go on to whatever lies under the finger.
    return false;
  }

 private:
  EditBox& mBox;
};

}  // namespace

EditBox::EditBox(Size size, const std::string& background)
    : mLabel(make<Label>("", kFontSize)),
      mCaret(make<ColorLayer>(color::kWhite, kOpaque, Size(kCaretWidth, size.height * 0.6f))) {
  setContentSize(size);
  if (!background.empty()) {
    auto* slice = make<NineSlice>(background, size);
    slice->setPosition(size.center());
    addChild(slice);
  }
  // The window clips the text to the box less its padding on both sides, so positions inside it
  // start at the padding: a box 200 wide shows 180 of text.
  auto* window = make<ClipNode>(Size(size.width - 2 * kPadding, size.height));
  window->setAnchorPoint(anchor::kBottomLeft);
  window->setPosition(kPadding, 0);
  window->addChild(mLabel);
  window->addChild(mCaret);
  addChild(window);
  addChild(make<OutsideTouchWatcher>(*this));
  mLabel->setAnchorPoint(anchor::kLeft);
  addHandler(ControlEvent::TouchUpInside, [this] { beginEditing(); });
  needsLayout();
}

EditBox::~EditBox() {
  // Only gives back the focus, without layout or delegate calls. mEditing is cleared first, so an
  // onFocusLost() arriving during setFocus() does nothing.
  if (std::exchange(mEditing, false) && keyboard().getFocus() == this) keyboard().setFocus(nullptr);
}

// Applies neither the limits nor the input mode, which bind only what the player types.
void EditBox::setText(const std::string& text) {
  mText = text;
  needsLayout();
}

void EditBox::setPlaceholder(const std::string& text) {
  mPlaceholder = text;
  needsLayout();
}

void EditBox::setInputFlag(InputFlag flag) {
  mFlag = flag;
  needsLayout();
}

void EditBox::setFontSize(float size) {
  mLabel->setFontSize(size);
  needsLayout();
}

void EditBox::setFontColor(Color color) {
  mFontColor = color;
  needsLayout();
}

void EditBox::needsLayout() {
  const std::string typed = mText + mComposition;
  const bool showsPlaceholder = typed.empty() && !mEditing;
  const bool isSecret = mFlag == InputFlag::Password;
  // The placeholder is tested first, so it stays readable in a password box. Text in composition
  // is masked too.
  mLabel->setString(showsPlaceholder ? mPlaceholder : isSecret ? bullets(countCharacters(typed)) : typed);
  mLabel->setColor(mFontColor);
  mLabel->setOpacity(showsPlaceholder ? kPlaceholderOpacity : kOpaque);

  // While the player types, the end of a long text stays in view.
  const Size size = getContentSize();
  const float width = mLabel->getContentSize().width;
  // In a box 200 wide, 178 is left for text beside the caret. Text 250 wide starts at -72, which
  // puts the caret at 178, just inside the window's right edge; text 100 wide stays at 0.
  const float left = mEditing ? std::min(0.0f, size.width - 2 * kPadding - kCaretWidth - width) : 0;
  mLabel->setPosition(left, size.height / 2);
  mCaret->setPosition(left + width, (size.height - mCaret->getContentSize().height) / 2);
  mCaret->setColor(mFontColor);
  // Each layout while editing shows the caret again, even if blink() had just hidden it.
  mCaret->setVisible(mEditing);
}

void EditBox::beginEditing() {
  if (mEditing || !isRunning()) return;
  keyboard().setFocus(this);
  mEditing = true;
  schedule(&EditBox::blink, kBlinkSeconds);
  needsLayout();
  // Told last, so the delegate finds isEditing() true and may end the editing again at once.
  if (mDelegate) mDelegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() { finishEditing(true); }

void EditBox::onExit() {
  dropFocus();  // silently: the delegate may be on its way out too
  Control::onExit();
}

// Returns whether there was an edit to end. The exchange makes a nested or repeated call return
// false, so the delegate hears of each end once.
bool EditBox::dropFocus() {
  if (!std::exchange(mEditing, false)) return false;
  // Another input may hold the focus by now, and it must keep it.
  if (keyboard().getFocus() == this) keyboard().setFocus(nullptr);
  // Unfinished composition is discarded and never reaches mText.
  mComposition.clear();
  unschedule(&EditBox::blink);
  needsLayout();
  return true;
}

void EditBox::finishEditing(bool confirmed) {
  if (!dropFocus()) return;
  if (mDelegate) mDelegate->editBoxEditingDidEnd(this);
  // The delegate is tested again because it may have been reset in the call before.
  if (mDelegate && confirmed) mDelegate->editBoxReturn(this);
}

void EditBox::blink() {
  mCaret->setVisible(!mCaret->isVisible());
  // A box that was hidden or parked off the screen must not keep the keys from the game.
  if (!isVisibleInTree() || !getWorldBoundingBox().intersects(Rect({}, winSize()))) finishEditing(false);
}

bool EditBox::accepts(std::string_view character) const {
  const auto isOneOf = [&](std::string_view set) { return set.find(character) != std::string_view::npos; };
  // Has to come first: an empty character would be found in any set.
  if (!isTypable(character)) return false;
  if (mMaxLength > 0 && countCharacters(mText) >= mMaxLength) return false;
  // With a limit of 8 bytes and 7 in use, "é" would make 9 and is refused, while "e" still fits.
  if (mMaxBytes > 0 && mText.size() + character.size() > mMaxBytes) return false;
  switch (mMode) {
    case InputMode::Numeric: return isOneOf("0123456789") || (character == "-" && mText.empty());
    case InputMode::Decimal: return isOneOf("0123456789.-");
    case InputMode::PhoneNumber: return isOneOf("0123456789+-*# ");
    default: return true;
  }
}

// Each character is tested against the text as grown so far, so a long paste is cut rather than
// refused: with a limit of 3 and "ab" present, "cde" adds only "c". The delegate hears of it once.
void EditBox::onTextTyped(std::string_view text) {
  mComposition.clear();
  const size_t oldSize = mText.size();
  while (!text.empty()) {
    size_t length = 1;
    while (length < text.size() && continuesCharacter(text[length])) ++length;
    if (accepts(text.substr(0, length))) mText += text.substr(0, length);
    text.remove_prefix(length);
  }
  // Text only grows here, so an equal size means that nothing was accepted. The layout is still
  // needed to remove the composition.
  mText.size() == oldSize ? needsLayout() : textEdited();
}

void EditBox::onTextComposed(std::string_view text) {
  mComposition = text;
  needsLayout();
}

void EditBox::onEditKey(EditKey key) {
  // Return confirms the edit; a key other than Return and Backspace ends it without
  // editBoxReturn().
  if (key != EditKey::Backspace) return finishEditing(key == EditKey::Return);
  if (mText.empty()) return;
  while (mText.size() > 1 && continuesCharacter(mText.back())) mText.pop_back();
  // Removes the character's first byte after the loop has taken its continuation bytes: "aé", 61
  // C3 A9, loses A9 and then C3.
  mText.pop_back();
  textEdited();
}

void EditBox::textEdited() {
  needsLayout();
  // A copy, as the delegate may set the text.
  if (mDelegate) mDelegate->editBoxTextChanged(this, std::string(mText));
}

}  // namespace engine

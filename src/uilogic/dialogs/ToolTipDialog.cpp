/*
 * Fills the shared dialog layout from the values its setters stored. Entering the scene runs Init,
 * which builds the buttons and writes the texts. Taps and keys both go through a button's
 * activation to onButton, which subclasses may override.
 */
#include "uilogic/dialogs/ToolTipDialog.h"

#include "common/MultiLanguageAdapter.h"

using namespace engine;

namespace {

constexpr float kButtonX = 96;
constexpr int kTextConfirm = 10002;
constexpr int kTextCancel = 10003;

}  // namespace

void ToolTipDialog::setLabel(const std::string& confirmText, const std::string& cancelText) {
  mConfirmText = confirmText;
  mCancelText = cancelText;
}

void ToolTipDialog::onEnter() {
  UILayer::onEnter();
  Init();
}

// With a single button, front and back are the same, so either key presses it. False means that
// nothing was pressed.
bool ToolTipDialog::onDialogKey(engine::EditKey key) {
  const std::vector<Node*> buttons = menu(kRoot, kMenu).getChildren();  // confirm first, as Init adds them
  if (!isVisibleInTree() || buttons.empty()) return false;
  auto* button = dynamic_cast<MenuItem*>(key == engine::EditKey::Return ? buttons.front() : buttons.back());
  if (!button) return false;
  button->activate();
  return true;
}

void ToolTipDialog::Init() {
  // Init runs at each entry, so the old buttons and captions go first, or they would double up.
  menu(kRoot, kMenu).removeAllChildren();
  node(kRoot, kCaptions).removeAllChildren();
  // An empty caption falls back to the local text. A lone button stands at 0, a pair at -96 and
  // 96.
  addButton(mConfirmText.empty() ? localText(kTextConfirm) : mConfirmText, mIsOneBtn ? 0 : -kButtonX, mConfirm);
  if (!mIsOneBtn) addButton(mCancelText.empty() ? localText(kTextCancel) : mCancelText, kButtonX, mCancel);

  Label& body = outline(label(kRoot, kBody));
  body.setString(mContentText);
  body.setColor(mContentColor);
  body.setFontSize(mContentFontSize);
  outline(label(kRoot, kTitle)).setString(mTitleText);
  // A question without a title is asked on the panel alone, not under a blank ribbon.
  node(kRoot, kRibbon).setVisible(!mTitleText.empty());
}

// The button keeps a reference to `callback`, so pass a member that lives as long as the dialog,
// never a temporary.
void ToolTipDialog::addButton(const std::string& caption, float x, DialogCallback& callback) {
  auto* button = make<MenuItem>("Common_RedBtn.png", "Common_RedBtn_Clicked.png", "CommonBtn-Disabled.png",
                                [this, &callback](Node* sender) { onButton(callback, sender); });
  button->setPosition(x, 0);
  menu(kRoot, kMenu).addChild(button);
  outline(addLabel(node(kRoot, kCaptions), caption, kFontSize, {x, 0}));
}

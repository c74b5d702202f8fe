/*
 * Builds a dialog box from a layout, shows it above the game and reports the answer. show() fills
 * the texts before adding the alert to the system node, whose last child counts as the front one.
 * Buttons and keys both end in answer(), which closes the box and then runs the callback.
 */
#include "platform/desktop/Alert.h"

#include <limits>

#include "engine/input/Keyboard.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace desktop {
namespace {

using namespace engine;

// These numbers have to match the tags in DesktopAlert.layout.
enum Tag { kPanel = 1, kTitle = 2, kMessage = 3, kButtons = 4, kOk = 5, kCancel = 6 };

constexpr int kPriority = std::numeric_limits<int>::min();
constexpr float kMessageHeight = 170;
constexpr float kSmallestFont = 12;

}  // namespace

Alert* Alert::show(Content content) {
  LayoutReader reader;
  reader.registerLoader("Alert", [] { return make<Alert>(); });
  auto* alert = dynamic_cast<Alert*>(reader.read("DesktopAlert.layout"));
  if (!alert) return nullptr;
  alert->mContent = std::move(content);
  alert->fill();
  alert->setTouchPriority(kPriority);
  alert->setTouchEnabled(true);

  Director& director = Director::get();
  // Takes the focus from any text field, so that typing does not go on behind the alert.
  director.getKeyboard().setFocus(nullptr);
  director.getSystemNode().addChild(alert);
  return alert;
}

Alert* Alert::front() {
  const std::vector<Node*> open = Director::get().getSystemNode().getChildren();
  return open.empty() ? nullptr : dynamic_cast<Alert*>(open.back());
}

MenuHandler Alert::resolveMenuHandler(const std::string& name) {
  if (name == "onAlertOk") return [this] { answer(true); };
  if (name == "onAlertCancel") return [this] { answer(false); };
  return {};
}

void Alert::fill() {
  const Node* panel = getChildByTag(kPanel);
  if (!panel) return;
  if (auto* title = panel->getChildByTag<Label>(kTitle)) title->setString(mContent.title);
  if (auto* message = panel->getChildByTag<Label>(kMessage)) {
    message->setString(mContent.message);
    // Shrinks by one until the text fits or the font reaches 12; a very long message may still be
    // too high then.
    while (message->getContentSize().height > kMessageHeight && message->getFontSize() > kSmallestFont) {
      message->setFontSize(message->getFontSize() - 1);
    }
  }
  auto* buttons = panel->getChildByTag<Menu>(kButtons);
  if (!buttons) return;
  // The alert itself takes every touch, so its buttons need the same priority.
  buttons->setTouchPriority(kPriority);
  if (mContent.hasCancel) return;
  buttons->removeChildByTag(kCancel);
  // With Cancel gone, OK moves to the middle.
  if (Node* ok = buttons->getChildByTag(kOk)) ok->setPositionX(0);
}

bool Alert::onDialogKey(EditKey key) {
  answer(key == EditKey::Return || !mContent.hasCancel);
  return true;
}

void Alert::answer(bool ok) {
  // Closing first lets onAnswer open another alert without this one still in the list.
  removeFromParent();
  if (mContent.onAnswer) mContent.onAnswer(ok);
}

}  // namespace desktop

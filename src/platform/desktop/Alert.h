#pragma once

#include <functional>
#include <string>

#include "engine/layout/LayoutOwner.h"
#include "engine/scene/Layer.h"

namespace desktop {

/// What stands for the phone's native dialogs: a box above everything else in the window, which takes every touch and
/// works while the game is paused. Main thread only.
class Alert : public engine::Layer, public engine::LayoutOwner {
 public:
  struct Content {
    std::string title;
    std::string message;
    bool hasCancel = false;
    /// Runs after the alert has closed.
    std::function<void(bool ok)> onAnswer = {};
  };

  /// Opens in front of those that are open. Null when its layout is missing.
  static Alert* show(Content content);
  /// The open alert in front; null when there is none.
  static Alert* front();

  const std::string& getTitle() const { return mContent.title; }
  const std::string& getMessage() const { return mContent.message; }
  bool hasCancel() const { return mContent.hasCancel; }

  bool onTouchBegan(const engine::Touch&) override { return true; }
  /// Return is OK, Escape is Cancel, or OK when that is the only button.
  bool onDialogKey(engine::EditKey key) override;
  engine::MenuHandler resolveMenuHandler(const std::string& name) override;

 private:
  void fill();
  void answer(bool ok);

  Content mContent;
};

}  // namespace desktop

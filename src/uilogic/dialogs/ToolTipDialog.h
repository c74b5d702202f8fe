#pragma once

#include <string>

#include "uilogic/DialogCallback.h"
#include "uilogic/UILayer.h"

/// What the common dialog and the alert share: a title, a text and one or two buttons in "CommonToolTip.layout", over a
/// mask. The setters take effect when it enters the scene.
class ToolTipDialog : public UILayer {
 public:
  void setConfconfirmImageDialog(DialogCallback callback) { mConfirm = std::move(callback); }
  void setCancelIamgeDialog(DialogCallback callback) { mCancel = std::move(callback); }
  void setLabel(const std::string& confirmText, const std::string& cancelText);
  void setShowLabel(const std::string& content) { mContentText = content; }
  void setTitleLabel(const std::string& title) { mTitleText = title; }
  void setContentColor(engine::Color color) { mContentColor = color; }
  void setCotentFontsize(float size) { mContentFontSize = size; }
  void setIsOneBtn() { mIsOneBtn = true; }

  void onEnter() override;
  /// Return presses the confirming button, Escape the cancelling one, or the only button.
  bool onDialogKey(engine::EditKey key) override;

 protected:
  enum Tag {
    kRoot = 1200,
    kBody = 1201,
    kWaitingBody = 1202,
    kMenu = 1210,
    kCaptions = 1220,
    kTitle = 1230,
    kRibbon = 1231
  };

  ToolTipDialog() { blockTouchesBehind(); }

  /// Takes its own copy: the call may close the dialog that holds the callback.
  virtual void onButton(DialogCallback callback, Node* sender) {  // NOLINT(performance-unnecessary-value-param)
    callback(sender);
  }

 private:
  static constexpr float kFontSize = 22;

  void Init();
  void addButton(const std::string& caption, float x, DialogCallback& callback);

  DialogCallback mConfirm;
  DialogCallback mCancel;
  std::string mConfirmText;
  std::string mCancelText;
  std::string mTitleText;
  std::string mContentText;
  engine::Color mContentColor = engine::color::kWhite;
  float mContentFontSize = kFontSize;
  bool mIsOneBtn = false;
};

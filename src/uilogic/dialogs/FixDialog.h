#pragma once

#include <deque>
#include <string>

#include "uilogic/dialogs/ToolTipDialog.h"

/// An alert that is drawn in the running scene and closes itself. One shows at a time; of those that wait, the ones
/// with one button come first.
class FixDialog : public ToolTipDialog {
 public:
  /// It never pauses the game, whatever `isPauseApp` says.
  static void createOneButtonAlert(const std::string& title, const std::string& content, bool isPauseApp,
                                   DialogCallback confirm = {});
  static void createTwoButtonAlert(const std::string& title, const std::string& content, DialogCallback confirm,
                                   DialogCallback cancel);

  /// The alerts on screen. The scene must not be replaced while there is one.
  static inline int sFixDialogCount = 0;

  void onEnter() override;
  void onExit() override;

 private:
  struct dialogData {
    std::string title;
    std::string content;
    DialogCallback confirm;
    DialogCallback cancel;
    bool oneButton;
  };

  static void showOrQueue(dialogData alert);
  void onButton(DialogCallback callback, Node* sender) override;

  static std::deque<dialogData> mOneBtnDialogList;
  static std::deque<dialogData> mTwoBtnDialogList;
};

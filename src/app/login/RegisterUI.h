#pragma once

#include <string>

#include "common/ThreadMessage.h"
#include "engine/widgets/EditBox.h"
#include "uilogic/UILayer.h"

/// Creates a game account. It lives in the creation scene.
class RegisterUI : public UILayer, public engine::EditBoxDelegate, public ThreadDelegateProtocol {
 public:
  /// The one in the creation scene; null when there is none.
  static RegisterUI* current();

  RegisterUI();

  void onEnter() override;
  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;
  void recieveThreadMessage(ThreadMessage& message) override;

  /// Off while a registration is under way.
  void setBtnEnable(bool enable);

  /// Leaves the creation scene.
  void onDestory();

 private:
  struct Field {
    std::string text;
    engine::EditBox* box = nullptr;
    engine::Label* hint = nullptr;
    bool isOk = false;  ///< at its last check
  };

  void Init();
  void addField(Field& field, const char* section, int markerTag, int hintTag);
  Field& fieldOf(const engine::EditBox* box);

  // Each check also runs those of the fields above it.
  void accountInputDetection();
  void passwordInputDection();
  void confirmPassworldDection();
  void detectionInPut();
  /// `key` names the hint in the expression table; null says that the text will do.
  static void showHint(Field& field, const char* key);

  void onMenuItemConfirmClicked();
  void onRegistered(const ThreadMessage& answer);
  void onAccountLogin(const ThreadMessage& answer);

  Field mAccount;
  Field mPassword;
  Field mConfirmPassword;
  engine::EditBox* mLastEditedBox = nullptr;
};

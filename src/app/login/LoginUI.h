#pragma once

#include <string>
#include <vector>

#include "common/Server.h"
#include "common/ThreadMessage.h"
#include "engine/widgets/EditBox.h"
#include "uilogic/UILayer.h"

/// The first screen: the chosen server, perhaps an account form, and a button for each way to log in.
class LoginUI : public UILayer, public engine::EditBoxDelegate, public ThreadDelegateProtocol {
 public:
  /// The one in the login scene; null when there is none.
  static LoginUI* current();

  /// Drops the last character when it is the text's only space.
  static std::string deleteStringLastSpace(std::string text);

  /// From the layout that suits the channel.
  static LoginUI* create();

  LoginUI();

  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override { return containsWorldPoint(touch.location); }
  bool bindMember(const std::string& name, engine::Node* node) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void recieveThreadMessage(ThreadMessage& message) override;

  /// Makes `server` the current one and connects to it; false when that fails.
  bool setServer(const Server& server);
  void setServerName(const std::string& name);

  /// Brings the screen back, or parks it.
  void setEditingPostion(bool show);
  /// Off while a login is under way.
  void setBtnEnable(bool enable);

  /// The first half of every login: connects anew and sends the server check. False after a message that says why not.
  bool loginConnect();
  /// Asks the web for the platform's notice and, where the game's functions say so, the settings' links; every way
  /// into the game does, a new account's included.
  static void askWebNotices();

  /// Leaves the login scene.
  void onDestroy();

  /// A login is under way: its answer comes to this screen.
  bool isWaiting() const;
  /// What the player has typed, for a screen that takes this one's place.
  void keepTyped(const LoginUI& other);

 private:
  void Init();
  void skipLogin();
  void addAccountForm();
  engine::EditBox* addBox(const char* section, int markerTag, const std::string& text);
  void addVersionLabels();
  void requestServer();
  /// After a lookup that found no web service, as after a lost link to a server that restarts.
  void retryServerLookup();
  void setTouristsLoginImageIsShow();
  bool isEditBoxNull() const;

  void onMenuItemConfirmClicked();
  void onMenuItemRegisterClicked();
  void onMenuItemServerSelectionClicked();
  void onMenuItemTouristsLoginClicked();

  void loginGameByTouristsAccount();
  void startReqTouristsAccountAndPassword();
  void startLoginGameByTouristsAccount();

  void onDefaultServer(const ThreadMessage& answer);
  void onServerInfo(const ThreadMessage& answer);
  void onAccountLogin(const ThreadMessage& answer);
  void onTouristAccount(const ThreadMessage& answer);

  std::string mAccount;
  std::string mPassword;
  Server mServer;
  bool mUseAccountForm = false;
  bool mKeepsTyped = false;  ///< the account form shows what was typed, not what was saved
  engine::EditBox* mAccountBox = nullptr;
  engine::EditBox* mPasswordBox = nullptr;
  std::vector<engine::MenuItem*> mButtons;
};

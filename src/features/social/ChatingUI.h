#pragma once

#include <string>

#include "engine/widgets/EditBox.h"
#include "features/social/ChatData.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class ChattingTableView;
class PrivateChatTableView;
class GxCustomControlButton;

/// The chat screen: a table of bubbles for each channel, the line to type in with its send button, the private
/// partners' list, a panel of actions on another player, and a button that copies a line. ChatDataMgr holds the lines;
/// while the screen is open it hears of each one that comes or goes. Main thread only.
class ChatingUI : public UILayer, public engine::EditBoxDelegate {
 public:
  ChatingUI();
  ~ChatingUI() override;
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  // For the store and the chat handlers

  /// A line was stored.
  void addChatData(int channel, int roleId);
  /// Lines were trimmed.
  void deletChatData(int channel, int roleId);
  int getChatChannel() const { return mCurChannel; }
  void setPrivateIconIsShow(bool show);
  void setGuildIconIsShow();
  /// The server has taken the private line that was sent last.
  void addPrivateChat(int roleId, ChatContentType type, const std::string& voiceId, int time);
  /// The server has taken the system line that was sent last: it shows in the system channel, as the player's own.
  void addSentSystemLine();
  /// Empties the line typed in.
  void clearInput();
  /// The world channel's cool-down, `elapsed` seconds after the last line.
  void setCountdownLabelShowState(int elapsed);
  /// A voice clip has arrived, or could not be had.
  void reqVoiceDataCallback(int result, int channel, const std::string& voiceId, int roleId);

  // For the HUDs, the dialogs and the tables

  /// Opens the private channel with that player.
  void chatWithNearFriend(int roleId, const std::string& name, int level, int headId);
  /// While a confirmation dialog is up.
  void hideChatingUI();
  void setEditShow(bool show);
  /// A bubble's head was pressed.
  void tableCellHeadClickedCallback(const chatingContent* line);
  void setSnapSaveCopyContent(const std::string& text) { mCopyText = text; }
  /// Shows the copy button above that point of the screen.
  void showCopyButton(engine::Point place);
  void changeTableViewCellHeight(int index, int width, int height, int channel);
  void setPrivateTableViewShow(int roleId, const std::string& name);
  void setPrivateNameIsShow();
  void setPrivateTableTouchIsEnable(bool on);
  /// Hides the action panel and the copy button: a table has scrolled.
  void hideTipsPostion();

  // Sending typed text (ChatingUISending.cpp)

  /// Whether the text is one of the commands that the client answers itself.
  static bool showClientLocalCmd(const std::string& text);
  /// Marks each emoji run with the colour that keeps it as it is.
  static std::string handlerEmoji(const std::string& text);
  /// Stars the sensitive words.
  static void checkAndChangeStr(std::string& text);

  int mPrivateRoleId = 0;
  std::string mPrivateRoleName;

  /// The channel chosen last; the next screen opens on the world channel.
  static inline int mChanel = kChannelWorld;
  static inline int mMessageInputMode = 0;  ///< 0 the keyboard, 1 the voice
  /// What the player typed and did not send, for the next opening.
  static inline std::string mRecordEditBoxContent;
  /// The name of the partner, whose replies a robot friend signs.
  static inline std::string mRobotName;
  static inline bool mHasNewMessage = false;
  static inline bool mHasGuildMessage = false;
  static inline bool mIsLongTouch = false;
  static inline bool mIsPlayEffect = false;

 private:
  events::Listening mHeard;
  enum InputMode { kKeyboard = 0, kVoice = 1 };

  void onLoaded() override;
  void buildActionPanel();
  void buildEditBox();
  void buildCopyButton();
  void applyInputMode();
  void switchInputMode(InputMode mode);
  ChattingTableView* tableOf(int channel) const;
  void showOnly(ChattingTableView* table);

  void channelChoose(int channel);
  void channelItemChoose(int channel, int roleId, const std::string& name, bool takePartner);
  void choosePartner(int roleId, const std::string& name);

  void onMenuItemCloseClicked();
  void onChatingWorldItemClicked();
  void onChatingArmygroupItemClicked();
  void onChatingGuildItemClicked();
  void onChatingPrivatechatItemClicked();
  void onShowPrivateLIstItemClicked();
  void onShowPrivateItemClicked();
  void onChatingSendtClicked();
  void onMenuItemKeyboardClicked();
  void onMenuItemPhoneticClicked();
  void onTableViewTouchBeganCallback();
  void onAddFriendClicked();
  void onPrivateChatClicked();
  void onDuelClicked();
  void onViewDetailsClicked();
  void onCopyClicked();

  void sendWorld();
  void sendGuild();
  void sendSystem();
  void sendPrivate();
  void answerAsRobot(const std::string& text);

  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;
  void editBoxReturn(engine::EditBox* box) override;

  std::string mInputText;
  int mTipsRoleId = 0;
  std::string mTipsRoleName;
  bool mIsTipsFriend = false;
  bool mIsPrivateChannel = false;
  bool mIsGuildChannel = false;
  engine::EditBox* mEditBox = nullptr;
  int mCurChannel = kChannelWorld;
  ChattingTableView* mWorldTable = nullptr;
  ChattingTableView* mPrivateTable = nullptr;
  ChattingTableView* mGuildTable = nullptr;
  ChattingTableView* mSystemTable = nullptr;
  PrivateChatTableView* mPrivateListView = nullptr;
  engine::Point mEditBoxPos;
  bool mIsMenuListShow = false;
  std::string mLastPrivateText;
  std::string mLastSystemText;
  std::string mCopyText;
  GxCustomControlButton* mCopyButton = nullptr;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "features/social/ChatData.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class ChattingTableView;
class PrivateChatTableView;
class GxCustomControlButton;
class ChatTableViewCell;

/// What the chat keeps of the hero who plays, beyond its screen; ChatingUI::forgetTheLastHero puts it back as it stands
/// here when another hero comes in.
struct ChatKeptForTheHero {
  /// The name of the partner, whose replies a robot friend signs.
  std::string robotName;
  /// A private or a guild line came while the screen was closed or showed another channel.
  bool hasNewMessage = false;
  bool hasGuildMessage = false;
};

/// What the chat keeps for the program's run, as it stands when the program starts.
struct ChatKeptForTheRun {
  enum InputMode { kKeyboard = 0, kVoice = 1 };
  /// The channel chosen last. It is not the hero's: no hero comes in while the chat is open, and the chat puts it
  /// back to the world channel as it closes.
  int channel = kChannelWorld;
  int messageInputMode = kKeyboard;
  /// What the player typed and did not send, for the next opening.
  std::string recordEditBoxContent;
  bool isLongTouch = false;
  /// The sound effects are paused for a recording or a clip.
  bool isPlayEffect = false;
};

/// The chat screen: a table of bubbles for each channel, the line to type in with its send button, the private
/// partners' list, a panel of actions on another player, and a button that copies a line. ChatDataMgr holds the lines;
/// while the screen is open it hears of each one that comes or goes. Main thread only.
class ChatingUI : public UILayer, public engine::EditBoxDelegate {
 public:
  ChatingUI();
  ~ChatingUI() override;
  void onEnter() override;
  /// Escape puts away the menu of a line's head, with its copy button, before the chat.
  bool closePopUp() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  // For the store and the chat handlers, which tell the open screen by the folder's events (ChatEvents.h)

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

  // Voice lines (ChatingUIVoice.cpp). The phone's reports come here while the screen is open.

  /// The phone has written the clip of a recording: it is recognised, or dropped when it was too short or cancelled.
  void voiceRecoderOverCallback(const std::string& path, const std::string& voiceId, int roleId, int channel);
  /// The phone has recognised a clip, whose line holds the text already. `code` 0 is success.
  void speechRecognizerCallback(int code, const std::string& text, const std::string& voiceId, int roleId, int channel);
  void startPlayingCallback(const std::string& voiceId, int roleId, int channel);
  void playStopCallback(const std::string& voiceId, int roleId, int channel);
  /// Sends the player's own voice line with its clip, or refuses it with a tip as a typed line would be.
  static void sendVoiceMessage(const std::string& voiceId, const std::string& text, int voiceTime, int roleId,
                               int channel);
  /// The whole file; empty when it cannot be read.
  static std::vector<std::uint8_t> readFileData(const std::string& path);
  /// The words of a recogniser's result in JSON; empty when it does not parse.
  static std::string parseSpeechRecognizerResult(const std::string& text);
  /// Plays again the music and sounds that a recording or a clip paused.
  static void resumeVoicePausedSounds();
  /// Forgets what the chat kept of the hero who played last: the marks of his unread private and guild lines and his
  /// partner. The input mode stays for the program's run, as the unsent line does until the login or a
  /// switch of heroes clears it.
  static void forgetTheLastHero();
  /// Puts back what the chat keeps for the program's run (channel, input mode, unsent line, partner, marks) as it
  /// stands when the program starts.
  static void restoreDefaults();

  int mPrivateRoleId = 0;
  std::string mPrivateRoleName;

  static inline ChatKeptForTheHero mKeptForTheHero;
  static inline ChatKeptForTheRun mKeptForTheRun;
  // The names by which the chat's code reads and writes what it keeps.
  static inline int& mChanel = mKeptForTheRun.channel;
  static inline int& mMessageInputMode = mKeptForTheRun.messageInputMode;
  static inline std::string& mRecordEditBoxContent = mKeptForTheRun.recordEditBoxContent;
  static inline std::string& mRobotName = mKeptForTheHero.robotName;
  static inline bool& mHasNewMessage = mKeptForTheHero.hasNewMessage;
  static inline bool& mHasGuildMessage = mKeptForTheHero.hasGuildMessage;
  static inline bool& mIsLongTouch = mKeptForTheRun.isLongTouch;
  static inline bool& mIsPlayEffect = mKeptForTheRun.isPlayEffect;

 private:
  events::Listening mHeard;
  /// The town HUD's chat button, while the open panel lies over its middle.
  engine::Weak<engine::Node> mCoveredChatButton;
  using InputMode = ChatKeptForTheRun::InputMode;
  using enum ChatKeptForTheRun::InputMode;

  void onLoaded() override;
  /// Shows the HUD's tickers again, and its chat button where the panel hid it: the panel closes or goes aside.
  void giveBackWhatThePanelCovers();
  /// Hears the chat's handlers until the screen leaves the stage (ChatingUIHeard.cpp).
  void hearHandlers();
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

  void initMenuItemVoiceBtn();
  void onVoiceBtnTouchDownClicked();
  void onVoiceBtnTouchDragInsideClicked();
  void onVoiceBtnTouchDragOutsideClicked();
  void onVoiceBtnTouchDragEnterClicked();
  void onVoiceBtnTouchDragExitClicked();
  void onVoiceBtnTouchUpInsideClicked();
  void onVoiceBtnTouchUpOutsideClicked();
  void onVoiceBtnTouchCancelClicked();
  void onTouchVoiceCustomButtonLongClicked(GxCustomControlButton* button);
  /// A recording let go of too soon is dropped; one let go of outside the button is cancelled; else it is kept.
  void letGoOfVoiceButton(bool outside);
  /// Whether a recording may begin on this channel; tells the player why not.
  bool isSendVoiceMessage();
  void startRecognizer(float unused);
  /// Ends the recording and plays again what it paused.
  void stopRecording();
  /// Ends a recording that runs too long.
  void update(float seconds) override;
  std::int64_t recordedMs() const;
  /// Shows the player's own voice line at once, before its text is known.
  void addVoiceChatItemToUI(ChatContentType type, const std::string& voiceId);
  /// Drops the line of a recording that is not sent.
  void voiceCannelSend(int index, const std::string& voiceId, int roleId, int channel);
  /// The bubble of that line, if it is in view.
  ChatTableViewCell* voiceCellAt(int channel, int index) const;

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

  GxCustomControlButton* mVoiceButton = nullptr;
  std::int64_t mRecordStartTime = 0;  ///< milliseconds
  bool mIsKeepVoice = true;           ///< a recording that ends is sent, unless it was cancelled
  std::string mRecordFileId;          ///< the clip of the recording under way
  bool mCanSendVoice = true;
  bool mIsTooShort = false;
  bool mIsVoicePending = false;  ///< recording, and its line is not shown yet
};

/// Hides the town HUD's chat button where `panel`, a box in the window, lies over its middle, which would take its
/// taps; gives the button it hid, or null.
engine::Node* hideTownChatButtonUnder(const engine::Rect& panel);
/// Hides the battle HUD's chat button, which the chat's mask covers outside a town, and gives it; null for none.
engine::Node* hideBattleChatButtonUnderTheMask();

#pragma once

#include <string>

#include "engine/widgets/TableView.h"
#include "features/social/ChatData.h"

class GxCustomControlButton;

/// One row of a chat table: the time, the sender's head with a level badge, the name, and a bubble with the text or a
/// voice bar. The player's own lines stand on the right in green, all others on the left, and the system's with the
/// elder's head. A tap on a voice bubble plays it, a long press offers the text for copying, and the head opens the
/// chat screen's actions on that player.
class ChatTableViewCell : public engine::TableViewCell {
 public:
  enum Tag {
    kTime = 10000,
    kHeadFrame = 10001,
    kName = 10002,
    kBubble = 10003,
    kContent = 100031,
    kLoading = 1000311,
    kPlaying = 1000312,
    kVoiceIcon = 1000313,
  };

  /// `line` is ChatDataMgr's, and must outlive the row: the table redraws its rows after every change of the list.
  void initWithChatContent(chatingContent* line, engine::Size viewSize, float height, float width);
  void createChatContentView(chatingContent* line, engine::Size viewSize, float height, float width);
  void createSendMsgCell(chatingContent* line, engine::Size viewSize, float height, float width);
  void createReceiveMsgCell(chatingContent* line, engine::Size viewSize, float height, float width);
  void removeCellAllChild();

  /// Plays the line's clip, or fetches it first. A result other than 0 means the fetch failed.
  void playVoice(int result, const std::string& voiceId, int roleId, int channel);
  /// The mark of a clip that is on its way: being fetched, or being recognised.
  void showLoading();
  /// The phone has recognised the player's own clip: the line shows the text, which goes out with the clip.
  void speechRecognizerCallback(int code, const std::string& text, const std::string& voiceId, int roleId, int channel);
  void sendMessage(const std::string& text, int voiceTime, int roleId, int channel);
  void startPlayingCallback(const std::string& voiceId, int roleId, int channel);
  void playStopCallback(const std::string& voiceId, int roleId, int channel);
  const chatingContent* content() const { return mContent; }

  using engine::TableViewCell::draw;  // the node's own, beside the cell's drawing of one side below

 private:
  struct Side;
  void draw(const Side& side, float height, float width);
  void addVoiceBar(const Side& side, GxCustomControlButton& bubble, engine::Node& layer, float width);

  void onTouchDownClicked();
  void onTouchUpInsideClicked();
  void onTouchCustomButtonLongClicked(GxCustomControlButton* button);
  void onMenuItemHeadClicked();
  /// Shows or hides a mark of the voice bar, if the bubble has one.
  void markVoice(int tag, bool visible);

  chatingContent* mContent = nullptr;
  int mTouchDownTime = 0;  // milliseconds
};

/// Replaces every `from` by `to`, going on after each `to` that it put in.
std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to);

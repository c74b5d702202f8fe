#pragma once

#include <map>
#include <string>

#include "uilogic/UILayer.h"
#include "uilogic/hud/DialogState.h"

/// A conversation over a fight: the speaker's lines and the player's first replies in turn, a tap for each.
class BattleDialog : public UILayer {
 public:
  BattleDialog();

  /// `speakerId` is an NPC, or else a monster.
  void setConversation(int speakerId, int dialogId, DialogState end);
  void onEnter() override;

 private:
  void onLoaded() override;
  void setContent();
  void showDialog();
  void showLine(bool player, const std::string& name, const std::string& portrait, const std::string& text);
  void setPersonPostion(bool player);
  void finish();

  int mSpeakerId = 0;
  int mDialogId = 0;  // 0: the conversation is over
  int mFirstLine = 0;
  DialogState mEnd = DialogState::Nothing;
  std::string mSpeakerName;
  std::string mSpeakerImage;
  std::map<int, std::string> mReplies;  // those that wait for the player's turn
  float mTextWidth = 0;                 // the width that the layout gives a line
};

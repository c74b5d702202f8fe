#pragma once

#include <cstdint>
#include <string>

/// The channels of the chat. Any other number shares the system channel's list.
enum chatChannel : int { kChannelWorld = 1, kChannelPrivate = 3, kChannelGuild = 4, kChannelSystem = 5 };

enum ChatContentType : int { kChatText = 0, kChatVoice = 1 };

/// The sender of the system's lines.
inline constexpr int kSystemSpeaker = 10000;
/// A head template or server that no line has set.
inline constexpr int kUnset = -1;

/// One line of the chat, as ChatDataMgr keeps it and the chat screen draws it.
struct chatingContent {
  std::string showName;  ///< the speaker as the ticker names it
  int roleId = 0;        ///< the sender; in the private channel the partner
  std::string content;   ///< may hold colour mark-up
  std::string roleName;
  int isMine = 0;        ///< a private line that the player sent
  int titleId = 0;       ///< the sender's honour, in the world channel
  int targetRoleId = 0;  ///< the partner, in the private channel
  int voiceTime = 0;     ///< milliseconds
  int contentType = kChatText;
  std::string uuid;  ///< names a voice line's file
  int isOther = 0;   ///< 0 for the player's own line, 1 for another's or the system's
  std::int64_t voiceId = 0;
  int headId = kUnset;    ///< the sender's role template; kUnset for the system
  int serverId = kUnset;  ///< a voice line's recognition state, or a canvasser's server
  int time = 0;           ///< seconds
  bool isShowTime = false;
  int level = 0;
  int channel = 0;
  bool isElection = false;  ///< a canvassing line of the election
};

/// One line of the chat ticker on the HUDs.
struct charting {
  int channel = 0;
  std::string content;
  std::string name;    ///< "[name]:", empty for the system
  std::string prefix;  ///< made by the ticker
  int titleId = 0;
  int voiceTime = 0;
  int contentType = kChatText;
};

/// A partner of the private channel.
struct ShowPrivateChatInfor {
  int roleId = 0;
  int headId = 0;
  int level = 0;
  std::string roleName;
  bool isNew = false;  ///< holds lines that the player has not seen
};

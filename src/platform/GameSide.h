#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Server.h"
#include "common/ThreadMessage.h"

class INetPacket;

/// What channels are told about the main character.
struct RoleFacts {
  struct Friend {
    int roleId = 0;
    int intimacy = 0;
  };

  int id = 0;  ///< the server's
  std::string name;
  int level = 0;
  int sceneId = 0;
  int createTime = 0;
  int job = 0;
  int sex = 0;
  int battleForce = 0;
  int vipLevel = 0;
  int guildId = 0;
  std::string guildName;
  int guildPosition = 0;
  /// Nothing while the character has no friends manager.
  std::optional<std::vector<Friend>> friends;
};

/// All that the Java bridge and the channels see of the game and do to it, so that each can be tried without one.
/// The game installs its own at start; until then, and without a game, a stand-in does nothing and knows of no
/// character. Main thread only.
class GameSide {
 public:
  virtual ~GameSide() = default;

  /// For the game, as it starts. `real` must outlive every call.
  static void install(GameSide& real);
  /// Puts another in the place of the real game; null brings that back.
  static void replace(GameSide* replacement);

  /// The current game server.
  virtual Server& server() = 0;
  /// Nothing while no character is in play.
  virtual std::optional<RoleFacts> role() = 0;

  virtual bool isConnected() = 0;
  /// Returns when the attempt is over. A failure shows its own alert.
  virtual void connect() = 0;
  virtual void disconnect() = 0;
  virtual void send(INetPacket& request) = 0;

  virtual bool isInLoginScene() = 0;
  virtual bool hasLoginScreen() = 0;
  // These two do nothing without a login screen.
  virtual void enableLoginButtons(bool enable) = 0;
  virtual void closeLoginScreen() = 0;

  /// Has the next login scene open on the login screen, and not on the list of characters.
  virtual void forgetRoleSwitch() = 0;
  virtual void backToLoginScene() = 0;
  /// `screen` is the register screen that asked.
  virtual void enableRegisterButtons(ThreadDelegateProtocol& screen, bool enable) = 0;

  /// The background music, while the player has it on.
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  /// The answer to the latest of the game's own dialogs that the phone showed.
  virtual void answerGameDialog(bool confirmed) = 0;
  /// The download of a new package, on the loading screen: again when the app comes back, and its progress.
  virtual void resumePackageDownload() = 0;
  virtual void showPackageDownload(int percent, std::int64_t bytesPerSecond) = 0;
};

GameSide& gameSide();

/// Where the real game learns the main character's friends: set by the feature that keeps them.
using FriendsOfRole = std::function<std::optional<std::vector<RoleFacts::Friend>>()>;
void setFriendsOfRole(FriendsOfRole friends);
/// What the feature tells of them, for the game's own GameSide; nothing without it.
std::optional<std::vector<RoleFacts::Friend>> friendsForTheGame();

/// Where the text of a recognised voice line goes (its voice id, the text, the channel, the kind): set by the feature
/// that keeps the chat. Until then such a text is dropped.
using RecognizedSpeech = std::function<void(const std::string&, const std::string&, int, int)>;
void setRecognizedSpeech(RecognizedSpeech take);
void tellRecognizedSpeech(const std::string& voiceId, const std::string& text, int channel, int kind);

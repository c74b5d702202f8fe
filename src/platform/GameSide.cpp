/*
 * Chooses which GameSide the callers of gameSide() reach, and keeps two hooks that features set.
 * The hooks are empty until then, so each is tested before it is called.
 */
#include "platform/GameSide.h"

#include "tcp/Tcp.h"

namespace {

// Held in a function, so that it is constructed on first use, even by a setter that runs during
// static initialisation.
FriendsOfRole& friendsOfRole() {
  static FriendsOfRole friends;
  return friends;
}

RecognizedSpeech& recognizedSpeech() {
  static RecognizedSpeech take;
  return take;
}

/// What the bridge sees before the game starts, and in programs without one.
class NoGame : public GameSide {
 public:
  Server& server() override { return mServer; }
  std::optional<RoleFacts> role() override { return std::nullopt; }
  bool isConnected() override { return false; }
  void connect() override {}
  void disconnect() override {}
  // Requests still go out through Tcp here, unlike the other actions, which do nothing.
  void send(INetPacket& request) override { Tcp::send(request); }
  bool isInLoginScene() override { return false; }
  bool hasLoginScreen() override { return false; }
  void enableLoginButtons(bool) override {}
  void closeLoginScreen() override {}
  void forgetRoleSwitch() override {}
  void backToLoginScene() override {}
  void enableRegisterButtons(ThreadDelegateProtocol&, bool) override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void answerGameDialog(bool) override {}
  void resumePackageDownload() override {}
  void showPackageDownload(int, std::int64_t) override {}

 private:
  // Lives as long as the one static NoGame, so what a caller writes through server() is there on
  // the next call.
  Server mServer;
};

GameSide* real = nullptr;
GameSide* standIn = nullptr;

}  // namespace

void GameSide::install(GameSide& game) { real = &game; }

void GameSide::replace(GameSide* replacement) { standIn = replacement; }

GameSide& gameSide() {
  static NoGame none;
  // The replacement wins over the installed game, which stays in `real` and returns after
  // replace(nullptr).
  if (standIn) return *standIn;
  return real ? *real : none;
}

std::optional<std::vector<RoleFacts::Friend>> friendsForTheGame() {
  return friendsOfRole() ? friendsOfRole()() : std::nullopt;
}

void setFriendsOfRole(FriendsOfRole friends) { friendsOfRole() = std::move(friends); }

void setRecognizedSpeech(RecognizedSpeech take) { recognizedSpeech() = std::move(take); }

void tellRecognizedSpeech(const std::string& voiceId, const std::string& text, int channel, int kind) {
  if (recognizedSpeech()) recognizedSpeech()(voiceId, text, channel, kind);
}

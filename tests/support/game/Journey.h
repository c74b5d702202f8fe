#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Java.h"
#include "support/Finders.h"
#include "support/Folders.h"
#include "support/Stage.h"
#include "support/game/TestServer.h"

class AppDelegate;

namespace test {

class FrameStep;

/// The fixture of the whole-client tests: the real client, on the test clock and with pinned chance, against a practice
/// server of its own. Before each frame it waits for the server and for the client's worker threads, so a journey runs
/// the same frames on any machine.
///
///     using test::Journey;
///
///     TEST_F(Journey, MailIsCollected) {
///       enterTown();
///       tapHandler("onMailClicked");
///       waitForText("Welcome");
///       EXPECT_THAT(server().received<req_get_mail_list>(), SizeIs(2));
///     }
///
/// A wait that runs out ends the test, and says what was on the screen.
class Journey : public testing::Test {
 public:
  static constexpr const char* kAccount = "tester";
  static constexpr const char* kPassword = "secret1";
  /// The wall time at the start: Monday, 5 January 2026, noon UTC.
  static constexpr std::time_t kStartTime = 1767614400;

  struct Hero {
    std::string name = "Robin";
    int templateId = 1;  ///< the boy warrior
    int level = 1;
  };

  Journey();
  ~Journey() override;

  TestServer& server() { return *mServer; }
  Stage& stage() { return *mStage; }
  engine::Scene& scene() { return mStage->scene(); }

  // Before a launch.

  /// Shadows a file of the built content.
  void overrideFile(const std::string& name, const std::string& bytes);
  /// Shadows a table with this text, which is enciphered for the client.
  void overrideTable(const std::string& name, const std::string& text);
  /// Changes, or adds, one value of a table.
  void overrideValue(const std::string& table, const std::string& section, const std::string& key,
                     const std::string& value);

  /// The distribution channel that the next launch is built for.
  void setChannel(const std::string& tag) { mChannel = tag; }

  /// The size of the next launch's window, in pixels.
  void setWindowSize(engine::Size size) { mWindowSize = size; }

  /// From the next launch on, the app's Java part answers with what `answer` gives, on the caller's thread, and as on
  /// a desktop where it gives nothing.
  using JavaAnswer = std::function<std::optional<java::Value>(const java::Call&)>;
  void answerJava(JavaAnswer answer) { mJavaAnswer = std::move(answer); }

  /// For a second client, in a process of its own: the next launch plays against the server of another test at that
  /// web port, and this test's own server stays idle. Frames then keep step with the first client's (see FrameStep),
  /// not with the server's answers, so waits must be for conditions that the other side brings about.
  void useServerAt(int webPort);

  // The life of the client. Its data folder outlasts a quit; so do the rows of the tables, which are static.

  /// Starts the client, which then shows its logo.
  void launch();
  void quit();
  /// Quits a running client, launches, and waits until the login screen has its server.
  void launchToLogin();
  AppDelegate& application() { return *mApplication; }
  const TempDir& dataFolder() const { return mDataFolder; }

  // The road to the town, as a player takes it.

  /// From the login screen to the creation screen.
  void registerAccount(const std::string& account = kAccount, const std::string& password = kPassword);
  /// Fills in the login screen and confirms. It does not wait for the outcome.
  void submitLogin(const std::string& account = kAccount, const std::string& password = kPassword);
  /// From the login screen to the selection screen, or for an account without characters to the creation screen.
  void logIn(const std::string& account = kAccount, const std::string& password = kPassword);
  /// From the creation screen into the game, where the opening fight begins. Professions count from 1 to 7.
  void createCharacter(const std::string& name, int profession = 1);
  /// From the selection screen into the town, with the selected character.
  void startGame();

  /// Puts a character of kAccount on the server, and the account too if need be. `prepare` may change what is saved.
  /// The server needs the tables for that, so before the first launch it is put off until the client has read them.
  void addCharacter(const Hero& hero, const std::function<void(practice::Character&)>& prepare = {});
  /// The short way: launches, logs in and starts the game, first adding a default Hero if the test has added none.
  /// Returns when the town is loaded and the answers to the start-up requests are handled. It relaunches a running
  /// client, so a second call shows what the server kept.
  void enterTown();
  /// Another player comes into the town where the hero stands, as the server tells the client.
  void playerArrives(int roleId, const std::string& name, int templateId, int level = 10);

  // Waiting. Seconds are the game's.

  void waitUntil(const std::function<bool()>& condition, const std::string& what, float maxSeconds = 20);
  /// Until a label on screen contains `text`.
  void waitForText(const std::string& text, float maxSeconds = 20);
  /// Until every message that the server has sent is handled, for as long as each 20 s leave fewer waiting.
  void waitForAnswers();
  /// Until the loading overlay is gone and the game is in a town.
  void waitForTown(float maxSeconds = 20);
  /// Starts the pinned sequence of chance again, so that a game of chance that follows plays the same whatever
  /// number of frames the waits before it took.
  void reseed();

  // Acting and looking.

  void tapHandler(const std::string& handler, int tag = engine::kNoTag) { test::tapHandler(*mStage, handler, tag); }
  void tapText(const std::string& text) { test::tapText(*mStage, text); }
  /// The texts on screen, those of overlays and alerts included.
  std::vector<std::string> texts();
  /// Whether one of them contains `text`.
  bool shows(const std::string& text);

  /// Waits for an alert of the platform, answers it, and returns its message.
  std::string answerAlert(bool confirm = true);

 private:
  void beforeFrame(float seconds);
  /// Ends the test, saying what it waited for in vain and what the screen shows.
  [[noreturn]] void failToSee(const std::string& what);
  void useContent();
  void addWaitingCharacters();
  void fillIn(engine::Node* screen, const std::vector<std::string>& texts);

  TempDir mDataFolder;
  TempDir mOverrides;
  TempDir mServerSettings;
  std::unique_ptr<TestServer> mServer;
  std::unique_ptr<Stage> mStage;
  std::unique_ptr<AppDelegate> mApplication;
  std::unique_ptr<FrameStep> mStep;  ///< in a second client, with the first
  std::string mChannel = "raw";
  JavaAnswer mJavaAnswer;
  engine::Size mWindowSize{1136, 640};
  std::vector<std::function<void()>> mWaitingCharacters;
  bool mHasTables = false;
  bool mHasOuterServer = false;
};

/// Taps the control whose handler is `handler` (and whose tag is `tag`), then waits for the server's answers to it.
inline void press(Journey& journey, const std::string& handler, int tag = engine::kNoTag) {
  journey.tapHandler(handler, tag);
  journey.waitForAnswers();
}

}  // namespace test

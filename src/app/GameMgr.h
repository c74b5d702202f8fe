#pragma once

#include <string>

#include "common/Server.h"
#include "engine/base/Ref.h"

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {
class Director;
class Scene;
}  // namespace engine

class Creation;
class Game;
class LoadingLayer;
class LoginLayer;
class ThreadMessageHander;
struct obj_role;

enum class LoadingType {
  StartUp = 4,  ///< a scene of its own, which ends in the login scene
  SceneSwitch = 5,
  MainRole = 9,
};

/// The id of the character that is being played, or entered.
inline int mainRoleID = 0;

/// The application's controller: the start-up, the changes between the logo, loading, login, creation and game scenes,
/// and the connection to the game server. Main thread only, but for loadConfigFiles.
///
/// The scenes and layers below belong to the director; each turns null when its scene has been released.
class GameMgr {
 public:
  GameMgr() = delete;

  /// Reads the settings and starts the logo scene.
  static void go(engine::Director& director);
  /// Ends the game, the connection and the web requests. After Director::reset(), go() may be called again.
  static void shutDown();

  /// Lets downloaded files shadow the shipped ones.
  static void setDownloadPathFirst();
  static void firstLoadMultiLanguagePlist();
  /// On the loading thread: reads the tables, and posts the progress to the receiver of that id.
  static void loadConfigFiles(int receiverId);

  // These four build a scene and do not switch to it.
  static engine::Scene* createStarGame();
  static engine::Scene* createLogin();
  static engine::Scene* createCreation();
  static engine::Scene* createGame();

  static bool isRunning(const engine::Scene* scene);

  /// These two are dropped, not deferred, while a FixDialog is open.
  static void replaceScene(engine::Scene* scene);
  static void showLoadingScene(LoadingType type);
  static void endLoadingScene(LoadingType type);

  /// Tears the game down, if there is one. The connection stays as it is.
  static void backToLoginScene();
  static void clearGameData();

  // The window's shape.

  /// A window of another shape shows a picture of `design` points, laid out anew as at launch: at once on the login
  /// screen and in a town, where nothing is lost by it, and otherwise as the next scene begins. Until then the picture
  /// keeps its proportions between bars.
  static void relayout(engine::Size design);
  /// Gives the director the size that waits, if one does; says whether one did.
  static bool takePendingLayout();

  // The loading overlay, which lies above every scene.

  /// Does nothing while one is shown. With a `total` of 0 the bar has ten steps, and a scene switch shares out the
  /// rest.
  static void BeginLoading(const std::string& text, LoadingType type, int total = 0);
  static void LoadingProgressUp(const std::string& text);
  static void EndLoading();

  // The game server.

  /// Connects to mCurServer. False after an alert that says why not.
  static bool connectServer();
  static void closeSocket();
  static bool getIsConnent() { return mIsConnent; }
  /// Shows the alert whose button leads back to the login.
  static void serverBreakConnect();

  static void showbrowser(const std::string& url);
  static std::string getDeviceId() { return {}; }

  static inline engine::Director* mDirector = nullptr;
  static inline ThreadMessageHander* mThreadHandler = nullptr;

  static inline Server mCurServer;
  static inline std::string mCurRunUUID;  ///< identifies this run in usage events
  static inline bool mIsConnent = false;
  static inline bool mIsSuperIP = false;  ///< this client may enter servers that are not open

  static inline engine::Weak<Game> mGame;
  static inline engine::Weak<engine::Scene> mGameScene;
  static inline engine::Weak<LoginLayer> mLoginLayer;
  static inline engine::Weak<engine::Scene> mLoginScene;
  static inline engine::Weak<Creation> mCreation;
  static inline engine::Weak<engine::Scene> mCreationScene;
  static inline engine::Weak<engine::Scene> mLoadingScene;
  static inline engine::Weak<LoadingLayer> mLoadingLayer;  ///< the overlay
  static inline bool mIsLoading = false;                   ///< the overlay is shown

  static obj_role mRoleData;  ///< the character that is being played, as the role list has it
  static inline int mRoleSize = 0;
  static inline int mCreateRoleTime = 0;
  static inline bool mIsNewbie = false;  ///< the character was just created, and has not been selected yet

  static inline bool mHasNewVersion = true;  ///< update packages may have replaced files in this run
  static inline bool mIsReume2Foregroud = false;
  static inline std::optional<engine::Size> mPendingLayout;  ///< a picture size that waits for the next scene

 private:
  static void tearDownGame();
};

#pragma once

// What the game asks of the app's Java part. A call whose Java method is missing does nothing and answers false or the
// empty text. Main thread only, unless a function says otherwise.

#include <string>

/// The application package: its updates, its sub-channel and its reports.
class Gxeng2dxDownload {
 public:
  static Gxeng2dxDownload* sharedGxeng2dxDownload();

  /// Whether the version service at `url` knows of a newer package.
  static bool requestIsUpdate(const std::string& url);
  /// Downloads and installs it; the progress comes back through the native nativeDownloadPercent.
  static void downloadFile(int kind);
  static std::string getSubChannel();
  /// Hands over a crash report for upload. Any thread.
  static void sendExceptionLogFile(const std::string& path);
  /// Tags the analytics with the current server and the main character.
  static void setUmengTag();
};

// Dialogs.

/// A box with one button that nobody waits for.
void showMessageBox(const std::string& message, const std::string& title);

/// How many buttons a dialog of the game shows on the phone, as the Java side numbers it.
enum PlatformDialogStyle { kOneButtonDialog = 0, kTwoButtonDialog = 2 };

/// `type` is a PlatformDialogStyle; the tap comes back to the game (GameSide::answerGameDialog). The platform words
/// the buttons itself.
void showPlatformDialog(const std::string& title, const std::string& message, const std::string& ok,
                        const std::string& cancel, int type);
/// Shows nothing for a null message.
void showAndroidDialogJNI(const char* title, const char* message, int type);

/// A tap on either button resumes the game if `resume` is not 0, and calls the function that FunctionRegister holds
/// under `callbackId`.
void createSingleButtonAlert(const std::string& title, const std::string& message, int resume, int callbackId);
void createDoubleButtonAlert(const std::string& title, const std::string& message, int resume, int callbackId);

// The device.

/// The directory for the game's log file, with a final "/".
std::string getLogPath();
void openBrowser(const std::string& url);
void forceInstall(const std::string& packagePath);
std::string generateUUID();
void copyText(const std::string& text);

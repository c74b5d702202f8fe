/*
 * Runs the desktop platform against a stage without a window system's help from the test: alerts
 * are answered by tapping their buttons, and frames advance by stepping. The fixture points the
 * file functions at the built content and a temporary folder, then starts the platform, so each
 * test begins with its own writable path. The tests cover how alerts stack, pause and answer, what
 * is said in place of phone features, and how work reaches the main thread. The crash handler is
 * tested apart from the fixture, in a process that is meant to die.
 */
#include "platform/desktop/Desktop.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AlertDialog.h"
#include "engine/base/MainThread.h"
#include "engine/files/FileUtils.h"
#include "platform/AndroidPlatFormManage.h"
#include "platform/CrashHandler.h"
#include "platform/FunctionRegister.h"
#include "platform/JavaHelpers.h"
#include "platform/Voice.h"
#include "platform/WeixinShare.h"
#include "platform/desktop/Alert.h"
#include "support/Finders.h"
#include "support/Folders.h"
#include "support/Stage.h"

namespace {

using desktop::Alert;
using testing::HasSubstr;

class Desktop : public testing::Test {
 protected:
  Desktop() {
    engine::FileUtils::setResourceRoot((test::buildDir() / "content").string());
    engine::FileUtils::setWritablePath(folder.path().string());
    desktop::start();
  }

  /// Dismisses the alert in front and gives its message.
  std::string dismiss() {
    // Without this check a missing alert would be dereferenced; the text also lets a test state
    // that none is left. The message is copied before the tap, which takes the alert away.
    if (!Alert::front()) return "no alert";
    const std::string message = Alert::front()->getMessage();
    test::tapText(stage, "OK");
    return message;
  }

  test::TempDir folder;
  test::Stage stage;
};

struct Counter : engine::Layer {
  // The count is at least 1 after the increment, so the result is true and the layer claims the
  // touch.
  bool onTouchBegan(const engine::Touch&) override { return ++touches; }
  void count(engine::Ref*) { ++calls; }
  int touches = 0;
  int calls = 0;
};

TEST_F(Desktop, AnAlertTakesEveryTouchAndIsAnsweredWhileTheGameIsPaused) {
  auto* behind = stage.add<Counter>();
  // The layer asks for touches with an extreme priority, so a count of 0 shows that the alert
  // still comes before it.
  behind->setTouchPriority(-100000);
  behind->setTouchEnabled(true);
  std::string answer;
  AlertDialog::createOneButtonAlert("Old", "Replaced by the next", false);
  AlertDialog::createTwoButtonAlert(
      "Leave the dungeon?", "What you have found so far stays in your bag. 登录出错，请重试！", [&] { answer = "yes"; },
      [&] { answer = "no"; }, true);
  ASSERT_TRUE(stage.director().isPaused());
  stage.savePng("desktop_alert.png");

  stage.tap({10, 10});
  test::tapText(stage, "Cancel");
  EXPECT_EQ(behind->touches, 0);
  EXPECT_EQ(answer, "no");
  // The first alert was replaced and not covered, so one tap leaves none in front.
  EXPECT_EQ(Alert::front(), nullptr);
  EXPECT_FALSE(stage.director().isPaused());
}

TEST_F(Desktop, AnAlertResumesTheGameAndCallsTheFirstFunctionOfItsId) {
  auto* first = stage.add<Counter>();
  auto* second = stage.add<Counter>();
  // The register stores pointers to members of Ref, so the cast is needed; such a pointer may only
  // be called on an object that really is a Counter.
  const auto count = static_cast<void (engine::Ref::*)(engine::Ref*)>(&Counter::count);
  FunctionRegister::instance().registerFunction(5, {first, count});
  FunctionRegister::instance().registerFunction(5, {second, count});
  stage.director().pause();
  createSingleButtonAlert("Title", "one", 1, 5);
  createDoubleButtonAlert("Title", "two", 0, 6);
  // These alerts stack, and the newest is answered first. The game stays paused after "two",
  // created with 0, and resumes after "one", created with 1.
  EXPECT_EQ(dismiss(), "two");
  EXPECT_TRUE(stage.director().isPaused());
  EXPECT_EQ(dismiss(), "one");
  EXPECT_FALSE(stage.director().isPaused());
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(second->calls, 0);
}

TEST_F(Desktop, WhatNeedsAPhoneSaysSo) {
  platformManager().pay(6);
  EXPECT_THAT(dismiss(), HasSubstr("Payment is not available"));
  startRecordingWriteFile("a", "b", "c", 1, 2);
  stopRecording();
  EXPECT_THAT(dismiss(), HasSubstr("Voice chat is not available"));
  weixinshare::WeixinShare::sendTextWeixin("hello", true);
  EXPECT_THAT(dismiss(), HasSubstr("Sharing is not available"));
  openBrowser("file:///etc/passwd");
  EXPECT_THAT(dismiss(), HasSubstr("Could not open"));
  // Each of the four features raised a single alert, so none may be left over.
  EXPECT_EQ(dismiss(), "no alert");

  EXPECT_FALSE(Gxeng2dxDownload::requestIsUpdate("http://example.invalid/"));
  EXPECT_NE(generateUUID(), generateUUID());
  EXPECT_EQ(getLogPath(), engine::FileUtils::writablePath());
}

TEST_F(Desktop, OtherThreadsReachTheMainThreadEvenWhileItIsPaused) {
  stage.step();
  stage.director().pause();
  std::thread::id ranOn;
  std::thread([&] { engine::MainThread::run([&] { ranOn = std::this_thread::get_id(); }); }).join();
  // The thread has been joined, yet the function has not run: it was queued, not called on that
  // thread. The next step runs it despite the pause.
  EXPECT_EQ(ranOn, std::thread::id());
  stage.step();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(CrashHandlerDeathTest, WritesAReportHandsItOverAndStillDies) {
  const test::TempDir folder;
  const auto crash = [&] {
    CrashHandler::install((folder.path() / "crashes").string(), [](const char* path, bool written) {
      std::fprintf(stderr, "%s %s\n", written ? "written" : "lost", path);
      return written;
    });
    std::raise(SIGABRT);
  };
  // The crash happens in a child process, so the handler and the signal do not touch the test's
  // own. The pattern is matched against what the child printed to stderr, and the exit must still
  // come from SIGABRT, which is the signal 6 looked for in the report.
  EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "written .*/crashes/crash-.*txt");
  const std::filesystem::path report = *std::filesystem::directory_iterator(folder.path() / "crashes");
  EXPECT_THAT(folder.read("crashes/" + report.filename().string()),
              testing::AllOf(HasSubstr("signal 6"), HasSubstr("platform_tests")));
}

}  // namespace

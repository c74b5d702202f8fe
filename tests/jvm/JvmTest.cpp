// The JNI bridge and the natives in a real VM, which checks every use of JNI and loads the game as the app would.

#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/MainThread.h"
#include "platform/CrashHandler.h"
#include "platform/Trace.h"
#include "platform/jni/Jni.h"
#include "support/Await.h"
#include "support/Folders.h"
#include "support/LogLines.h"

// The VM frees little of what it allocates.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kApp = "probe/App";

// Reads what the last call left on the Java side. Reading does not clear it, so checkMissingThings
// still finds "hello Bo" from the step before.
std::string heard() { return java::read(kApp, "heard"); }

void startVm() {
  std::string classPath = "-Djava.class.path=" + (test::buildDir() / "jvm_classes.jar").string();
  std::string check = "-Xcheck:jni";
  // Without it the VM keeps its counters in a folder of its own in /tmp, whatever TMPDIR says, and leaves the folder.
  std::string noCounters = "-XX:-UsePerfData";
  // The options point into the three strings above, which must live until the VM has been created.
  JavaVMOption options[] = {{classPath.data(), nullptr}, {check.data(), nullptr}, {noCounters.data(), nullptr}};
  JavaVMInitArgs arguments{JNI_VERSION_1_6, std::ssize(options), options, JNI_FALSE};
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

  const jclass app = env->FindClass(kApp);
  ASSERT_NE(app, nullptr);
  Dl_info game{};
  // dladdr gives the path of the binary that holds jni::useVm, so Java is handed that very file.
  // canonical makes the path absolute.
  dladdr(reinterpret_cast<void*>(&jni::useVm), &game);
  const jmethodID load = env->GetStaticMethodID(app, "load", "(Ljava/lang/String;)V");
  env->CallStaticVoidMethod(app, load, env->NewStringUTF(std::filesystem::canonical(game.dli_fname).c_str()));
  ASSERT_FALSE(env->ExceptionCheck());
}

void checkCallsToJava() {
  // The length is given because the text holds a zero byte: 3 + 4 + 1 + 1 = 9 bytes. Java must
  // count 4 characters, although UTF-16 needs 5 units, two of them for the emoji.
  const std::string text("金😀\0z", 9);
  java::call(kApp, "mix", {true, -7, 0.5f, text});
  EXPECT_EQ(heard(), "true -7 0.5 4 " + text);
  // E9 87 are the first two of the three bytes of 金 (E9 87 91). Together they become one U+FFFD,
  // hence the count of 2.
  java::call("probe.App", "mix", {false, 0, 0.f, "a\xE9\x87"});
  EXPECT_EQ(heard(), "false 0 0.0 2 a\uFFFD") << "a dotted class name, and a character that is cut off";
  EXPECT_TRUE(java::ask(kApp, "isEmpty", {""}));
  EXPECT_EQ(java::read(kApp, "nothing"), "");
  EXPECT_EQ(java::read(kApp, "halfAPair"), "a\uFFFD");

  java::call(kApp, "pay", {java::Object{"probe/App$PayInfo", {{"price", "6"}}}});
  EXPECT_EQ(heard(), "price 6");
  java::invoke({.className = kApp, .method = "greet", .arguments = {"Ann"}, .receiver = "getInstance"});
  EXPECT_EQ(heard(), "hello Ann");
  // The VM does not know a thread started here until it is attached, and no return to Java frees
  // the local references made on it.
  std::thread([] {
    java::invoke({.className = kApp, .method = "greet", .arguments = {"Bo"}, .receiver = java::Call::kNewObject});
    for (int i = 0; i < 1000; ++i) heard();  // a leaked reference would make the VM warn
  }).join();
  EXPECT_EQ(heard(), "hello Bo");
}

// Needs checkCallsToJava to have run: the failed calls must leave its "hello Bo" in place.
void checkMissingThings() {
  const test::LogLines log;
  EXPECT_FALSE(java::ask("probe/Missing", "isEmpty", {""}));
  // The signature follows the C++ argument, so a 1 looks for isEmpty(I)Z, which the log must name.
  EXPECT_FALSE(java::ask(kApp, "isEmpty", {1}));
  EXPECT_FALSE(java::ask(kApp, "fail"));
  java::call(kApp, "pay", {java::Object{"probe/App$PayInfo", {{"cost", "7"}}}});
  java::invoke({.className = kApp, .method = "greet", .arguments = {"Cy"}, .receiver = "getNothing"});
  EXPECT_EQ(heard(), "hello Bo");
  EXPECT_THAT(log.text(), HasSubstr("probe/App.isEmpty(I)Z"));
}

void checkCallsFromJava() {
  const test::LogLines log;
  test::TracedGame game;
  engine::MainThread::runQueued();
  java::call(kApp, "logIn");
  EXPECT_EQ(game.take(), "connect 0/204[s3cret😀,12,]");
  // The log may name the keys of a login but not show their values.
  EXPECT_THAT(log.text(), testing::AllOf(HasSubstr("key:uid"), Not(HasSubstr("s3cret"))));

  java::call(kApp, "useLibrary");
  EXPECT_EQ(game.take(), "0/250[channel_shop,data,android,a.b,sub]");
  EXPECT_EQ(heard(), "42");

  java::call(kApp, "logOutOnAnotherThread");
  EXPECT_EQ(game.take(), "") << "the game is only touched on its own thread";
  engine::MainThread::runQueued();
  EXPECT_EQ(game.take(), "leave");

  java::call(kApp, "readRoleOnAnotherThread");
  // The answer comes from this thread's queue, so each try runs the queue first and then looks
  // whether the "42" left by useLibrary has been replaced.
  EXPECT_TRUE(test::eventually([] { return engine::MainThread::runQueued(), heard() != "42"; }));
  EXPECT_EQ(heard(), "RoleObj[id=42, serverId=7, name=Ann, serverName=Oak, level=5, createTime=0]");
}

/// The VM turns a segmentation fault into a NullPointerException.
void checkThatJavaFaultsAreNoCrash() {
  const test::TempDir reports;
  // Installed after the VM has started, so the handler comes before the VM's own and has to let
  // the VM deal with faults in Java code.
  CrashHandler::install(reports.path().string(), dumpCallback);
  EXPECT_TRUE(java::ask(kApp, "survivesNull"));
  EXPECT_TRUE(std::filesystem::is_empty(reports.path()));
}

// One test, since a process can start a VM only once.
TEST(Jvm, CallsGoBothWaysWithoutAWarning) {
  // An ASSERT in startVm leaves only that function; this wrapper ends the test too, before
  // anything uses a VM that is not there.
  ASSERT_NO_FATAL_FAILURE(startVm());
  testing::internal::CaptureStdout();
  checkCallsToJava();
  checkMissingThings();
  checkCallsFromJava();
  checkThatJavaFaultsAreNoCrash();
  // This ends the capture as well, so the text can be printed again if something failed.
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_THAT(output, Not(HasSubstr("WARNING")));
  if (HasFailure()) std::puts(output.c_str());
}

}  // namespace

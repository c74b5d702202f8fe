/*
 * Turns typed C++ calls into calls of static Java methods by class and method name. The order and
 * types of the values in braces form the Java signature, so a change to either looks for a
 * different method. Such a call is skipped without an error to the caller.
 */
#include "platform/JavaHelpers.h"

#include "platform/GameSide.h"
#include "platform/Java.h"

using java::kHelperClass;
using java::kInterfaceHelperClass;

Gxeng2dxDownload* Gxeng2dxDownload::sharedGxeng2dxDownload() {
  static Gxeng2dxDownload download;
  return &download;
}

bool Gxeng2dxDownload::requestIsUpdate(const std::string& url) {
  return java::ask(kHelperClass, "requestIsUpdate", {url});
}

void Gxeng2dxDownload::downloadFile(int kind) { java::call(kHelperClass, "downloadFile", {kind}); }

std::string Gxeng2dxDownload::getSubChannel() { return java::read(kHelperClass, "getSubChannel"); }

void Gxeng2dxDownload::sendExceptionLogFile(const std::string& path) {
  java::call(kHelperClass, "sendExceptionLogFile", {path});
}

void Gxeng2dxDownload::setUmengTag() {
  const std::optional<RoleFacts> role = gameSide().role();
  // Without a character there is no id to tag with, so an earlier tag is left as it is.
  if (!role) return;
  // Both ids go as text: server 5 and role 12 are sent as "5" and "12", under a signature with two
  // strings.
  java::call(kHelperClass, "setUmengTag", {std::to_string(gameSide().server().id), std::to_string(role->id)});
}

void showMessageBox(const std::string& message, const std::string& title) {
  // The Java method takes the title first, the reverse of this function. Both are strings, so a
  // mix-up would still compile.
  java::call(kHelperClass, "showDialog", {title, message});
}

void showPlatformDialog(const std::string& title, const std::string& message, const std::string& /*ok*/,
                        const std::string& /*cancel*/, int type) {
  showAndroidDialogJNI(title.c_str(), message.c_str(), type);
}

void showAndroidDialogJNI(const char* title, const char* message, int type) {
  // A null title becomes the empty text, because a std::string can't be made from a null pointer.
  if (message) java::call(kHelperClass, "showGxeng2dxTouchDialog", {title ? title : "", message, type});
}

void createSingleButtonAlert(const std::string& title, const std::string& message, int resume, int callbackId) {
  java::call(kInterfaceHelperClass, "createSingleButtonAlert", {title, message, resume, callbackId});
}

void createDoubleButtonAlert(const std::string& title, const std::string& message, int resume, int callbackId) {
  // The Java name says "Two" where this one says "Double"; the method is found by the Java name.
  java::call(kInterfaceHelperClass, "createTwoButtonAlert", {title, message, resume, callbackId});
}

std::string getLogPath() { return java::read(kInterfaceHelperClass, "getLogPath"); }

void openBrowser(const std::string& url) { java::call(kInterfaceHelperClass, "openBrowser", {url}); }

void forceInstall(const std::string& packagePath) { java::call(kInterfaceHelperClass, "forceInstall", {packagePath}); }

std::string generateUUID() { return java::read(kHelperClass, "generateUUID"); }

void copyText(const std::string& text) { java::call(kHelperClass, "copyText", {text}); }

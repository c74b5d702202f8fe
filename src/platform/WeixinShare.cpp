/*
 * Passes each share request straight to the Java class for WeChat, with the arguments in the order
 * given. Nothing is checked or kept here, and the share calls return no outcome.
 */
#include "platform/WeixinShare.h"

#include "common/Log.h"
#include "platform/Java.h"

namespace weixinshare {

using java::kWeixinShareClass;

void WeixinShare::sendTextWeixin(const std::string& text, bool flag) {
  java::call(kWeixinShareClass, "sendToWX", {text, flag});
}

void WeixinShare::sendImageWeixin(const std::string& path, int number, bool flag) {
  java::call(kWeixinShareClass, "sendImageToWX", {path, number, flag});
}

void WeixinShare::sendUrlWeixin(const std::string& first, const std::string& second, const std::string& third,
                                bool flag) {
  java::call(kWeixinShareClass, "sendUrlToWX", {first, second, third, flag});
}

std::string WeixinShare::getSDCardDirectory() { return java::read(kWeixinShareClass, "getSDCardDir"); }

bool WeixinShare::wxSdkVersion() {
  Log::debug("**********wxSdkVersion*********");
  // Despite the name, the answer is a yes or no from the Java side, not a version number.
  return java::ask(kWeixinShareClass, "wxSdkVersion");
}

}  // namespace weixinshare

/*
 * Turns the answers of two web requests, handed over as thread messages, into static data that
 * screens read: one notice text and a map of links. Both receivers drop a message of another type
 * or with a nonzero value, and a body that fails to parse leaves the stored data as it was.
 */
#include "features/merchant/WebNotices.h"

#include <cstdlib>

#include "common/Json.h"
#include "common/Log.h"

namespace {

constexpr int kSuccess = 0;

/// The body as JSON; false, with a line in the log, when it is not.
bool parse(const ThreadMessage& message, Json::Value& root) {
  if (qzJsonSafeParse(message.text, root)) return true;
  Log::error("HttpUtils getPlatformNotice can't parse result json:{}", message.text);
  return false;
}

// Accepts a number sent as text or as a number: "12" and 12 both give 12. A missing member or text
// without leading digits gives 0.
int numberIn(const Json::Value& value) {
  return value.isString() ? std::atoi(value.asCString()) : value.isNumeric() ? value.asInt() : 0;
}

}  // namespace

void PlatformNoticeDelegate::recieveThreadMessage(ThreadMessage& message) {
  if (message.type != ThreadMessageType::PlatformNotice || message.value != kSuccess) return;
  Json::Value root;
  if (!parse(message, root)) return;
  const Json::Value& notice = root["msg"];
  // A msg that is no object, or content that is no text, empties the kept notice.
  const Json::Value& content = notice.isObject() ? notice["content"] : Json::Value();
  setPlatformNotice(content.isString() ? content.asString() : std::string());
}

void JumpWebsiteDelegate::recieveThreadMessage(ThreadMessage& message) {
  if (message.type != ThreadMessageType::JumpWebsite || message.value != kSuccess) return;
  Json::Value root;
  if (!parse(message, root) || !root.isObject() || !root["data"].isArray()) return;
  for (const Json::Value& link : root["data"]) {
    if (!link.isObject()) continue;
    const Json::Value& url = link["url"];
    JumpWebsiteDatas[numberIn(link["id"])] = {numberIn(link["view"]) != 0, url.isString() ? url.asString() : ""};
  }
}

bool JumpWebsiteDelegate::shows(int id) {
  const auto link = JumpWebsiteDatas.find(id);
  return link != JumpWebsiteDatas.end() && link->second.view;
}

// The mailbox, which starts with a welcome.

#include "practice_server/features/Mail.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

#include "common/Clock.h"
#include "common/Rewards.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Mail.h"

namespace practice {
namespace {

/// Newest first.
Json::Value& mailsOf(Character& character) { return character.saved["mail"]["inbox"]; }

// The pointer leads into the saved inbox, so what is written through it lasts. Don't keep it
// across addMail or a removal, which shift the letters.
Json::Value* findMail(Session& session, const std::string& id) {
  for (Json::Value& mail : mailsOf(session.character())) {
    if (mail["id"].asString() == id) return &mail;
  }
  return nullptr;
}

std::string today() {
  const std::time_t now = Clock::now();
  std::tm date{};
  char text[16];
  // Day and short month in local time, such as "05 Mar"; strftime's count becomes the string's
  // length.
  return {text, std::strftime(text, sizeof text, "%d %b", localtime_r(&now, &date))};
}

// The attachment flag follows the stored text, so it drops once giveAttachment has blanked it.
obj_mail rowOf(const Json::Value& mail) {
  obj_mail row;
  row.mailId = mail["id"].asString();
  row.title = mail["title"].asString();
  row.sender = mail["sender"].asString();
  row.isRead = mail["read"].asBool();
  row.sendTime = mail["date"].asString();
  row.hasAttachment = !mail["attachment"].asString().empty();
  return row;
}

void listMails(Session& session, const req_get_mail_list& request) {
  const Json::Value& mails = mailsOf(session.character());
  ack_get_mail_list answer;
  answer.firstRow = request.firstRow;
  // Rows count from 1, and a lower firstRow is read as 1. With 25 letters, firstRow 21 and count
  // 10 give indexes 20 to 24; a firstRow past the end gives an empty list.
  for (Json::ArrayIndex index = std::max(request.firstRow, 1) - 1;
       index < mails.size() && std::ssize(answer.mails) < request.count; ++index) {
    answer.mails.push_back(rowOf(mails[index]));
  }
  session.send(answer);
}

// Reading marks the letter and shows its attachment, but gives nothing: that waits for
// takeAttachment.
void readMail(Session& session, const req_get_mail& request) {
  Json::Value* mail = findMail(session, request.mailId);
  ack_get_mail answer;
  answer.mailId = request.mailId;
  answer.errorCode = mail ? 0 : ErrorCode::MailGone;
  if (mail) {
    (*mail)["read"] = true;
    answer.body = (*mail)["body"].asString();
    answer.attachment = (*mail)["attachment"].asString();
  }
  session.send(answer);
}

void deleteMail(Session& session, const req_delete_mail& request) {
  Json::Value& mails = mailsOf(session.character());
  ack_delete_mail answer;
  answer.mailId = request.mailId;
  answer.errorCode = ErrorCode::MailGone;
  // Ids are unique, so the search stops at the first match. An attachment not yet taken goes with
  // the letter.
  for (Json::ArrayIndex index = 0; index < mails.size(); ++index) {
    if (mails[index]["id"].asString() != request.mailId) continue;
    Json::Value removed;
    mails.removeIndex(index, &removed);
    answer.errorCode = 0;
    break;
  }
  session.send(answer);
}

/// Gives what the mail holds, whatever the request says it does. The result is an error code.
int giveAttachment(Session& session, const std::string& id) {
  Json::Value* mail = findMail(session, id);
  if (!mail) return ErrorCode::MailGone;
  const std::string reward = (*mail)["attachment"].asString();
  if (reward.empty()) return ErrorCode::NothingToCollect;
  // The attachment is blanked only after the reward was given: a refusal leaves the letter as it
  // was for another try, and a second request after success gets NothingToCollect.
  if (!giveReward(session, reward)) return ErrorCode::BagFull;
  (*mail)["attachment"] = "";
  (*mail)["read"] = true;
  return 0;
}

void takeAttachment(Session& session, const req_get_attach& request) {
  ack_get_attach answer;
  answer.mailId = request.mailId;
  answer.errorCode = giveAttachment(session, request.mailId);
  session.send(answer);
}

// Runs at creation with a character but no session, hence addMail and not sendMail: the letter
// waits in the inbox without a notice.
void welcome(Character& character) {
  addMail(character,
          {.sender = "The Mayor",
           .title = "Welcome to town",
           .body = "We are glad that you came. The roads are not safe these days, so take these for a start.",
           .attachment = "item 101*3;gold 500*1;rmb 20*1"});
}

const Feature feature([](Routes& routes) {
  routes.on(listMails);
  routes.on(readMail);
  routes.on(deleteMail);
  routes.on(takeAttachment);
  routes.onCreate.push_back(welcome);
});

}  // namespace

void addMail(Character& character, const Letter& letter) {
  // The counter is saved apart from the inbox and only goes up, so a deleted letter's id is not
  // used again. A new character has none yet, which reads as 0, so the first letter gets "1".
  Json::Value& lastId = character.saved["mail"]["lastId"];
  lastId = lastId.asInt() + 1;
  Json::Value mail;
  mail["id"] = lastId.asString();
  mail["sender"] = letter.sender;
  mail["title"] = letter.title;
  mail["body"] = letter.body;
  mail["attachment"] = letter.attachment;
  mail["date"] = today();
  // Inserting at the front keeps the inbox newest first, which sendMail relies on when it takes
  // row 0 as the letter just added.
  mailsOf(character).insert(0, mail);
}

void sendMail(Session& session, const Letter& letter) {
  addMail(session.character(), letter);
  notify_new_mail notice;
  notice.mail = rowOf(mailsOf(session.character())[0]);
  session.send(notice);
}

void giveOrMail(Session& session, const std::string& award, Letter letter) {
  // An award that was given ends it here, with no letter. Otherwise the whole award text replaces
  // whatever attachment the letter came with.
  if (award.empty() || giveReward(session, award)) return;
  letter.attachment = award;
  sendMail(session, letter);
  session.send(notify_bagfull_and_send_mail{});
}

void giveOrMail(Session& session, const std::vector<ItemGroup>& items, Letter letter) {
  std::vector<ItemGroup> given;
  // Stacks with a count of 0 or less are dropped before the text is made: counts 2, 0 and -1 leave
  // only the first.
  std::copy_if(items.begin(), items.end(), std::back_inserter(given),
               [](const ItemGroup& item) { return item.count > 0; });
  giveOrMail(session, items2String(given), std::move(letter));
}

}  // namespace practice

/*
 * Turns the server's mail answers into a list of rows and one opened content, and publishes events
 * from which the open mailbox redraws itself. Answers come in through the small functions at the
 * top, which pass their fields to the current manager. Sending a request changes nothing here;
 * rows and content wait for the answer. The list view also writes its selection and read marks
 * straight into the rows.
 */
#include "features/mail/MailMgr.h"

#include <algorithm>

#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "features/mail/MailEvents.h"
#include "features/mail/MailUI.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Mail.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

enum TextId { kTextNotOpened = 68924, kTextNotDeleted = 68925 };

void hander_ack_get_mail_list(const ack_get_mail_list& answer) {
  MailMgr::mCurrent->ackMailDatas(answer.firstRow, answer.mails);
}

void hander_ack_get_mail(const ack_get_mail& answer) {
  MailMgr::mCurrent->ackMailInfo(answer.errorCode, answer.mailId, answer.body, answer.attachment);
}

void hander_ack_delete_mail(const ack_delete_mail& answer) {
  MailMgr::mCurrent->ackDeleteMail(answer.errorCode, answer.mailId);
}

void hander_ack_get_attach(const ack_get_attach& answer) {
  MailMgr::mCurrent->ackGetMailAttach(answer.errorCode, answer.mailId);
}

void hander_notify_new_mail(const notify_new_mail& notice) { MailMgr::mCurrent->notifyNewMail(notice.mail); }

const GamePacketHandlers<hander_ack_get_mail_list, hander_ack_get_mail, hander_ack_delete_mail, hander_ack_get_attach,
                         hander_notify_new_mail>
    handlers;

}  // namespace

void MailMgr::reqMailDatas(int /*mailType*/, int first, int count) {
  req_get_mail_list request;
  request.firstRow = first;
  request.count = count;
  Tcp::send(request);
}

void MailMgr::ackMailDatas(int first, const std::vector<obj_mail>& mails) {
  // With 10 rows held, a page is taken only if it starts at row 11, so an answer that comes twice
  // adds no duplicates.
  if (first == getDataSize() + 1 && first <= kLastPageStart) {
    for (const obj_mail& mail : mails) {
      mMails.push_back({mail.mailId, mail.title, mail.sender, mail.isRead, mail.sendTime, mail.hasAttachment});
    }
  }
  // Sent for an empty or dropped page too: the first answer, even without rows, lets the screen
  // build its table or show the empty box.
  events::publish(MailRowsAdded{});
  if (IsExistUnReadMail()) RedDots::refresh("mail");
}

void MailMgr::reqMailInfo(const std::string& mailId, const std::string& title) {
  req_get_mail request;
  request.mailId = mailId;
  request.title = title;
  Tcp::send(request);
}

void MailMgr::ackMailInfo(int result, const std::string& mailId, const std::string& body,
                          const std::string& attachText) {
  if (tipIfError(result, {}, kTextNotOpened)) return;
  mContent = {mailId, body, attachText};
  if (mIsMailSelected) events::publish(MailContentCame{});
}

void MailMgr::reqDeleteMail(const std::string& mailId) {
  req_delete_mail request;
  request.mailId = mailId;
  Tcp::send(request);
}

void MailMgr::ackDeleteMail(int result, const std::string& mailId) {
  if (tipIfError(result, {}, kTextNotDeleted)) return;
  // The row may have gone already, for instance when the list was cleared before the answer came.
  // It is erased before the event, because the listener reloads the table from the rows.
  if (const int index = getMailDataIndex(mailId); index != kNoRow) mMails.erase(mMails.begin() + index);
  events::publish(MailDeleted{});
}

void MailMgr::reqGetMailAttach(const std::string& mailId, const std::string& attachText, const std::string& title) {
  req_get_attach request;
  request.mailId = mailId;
  request.attachment = attachText;
  request.title = title;
  Tcp::send(request);
}

void MailMgr::ackGetMailAttach(int result, const std::string& mailId) {
  if (result != 0) return World::showError(result);
  if (!isMailUIOpen()) return;
  // The marks change before the event: the listener redraws the row from them, and a run that
  // takes all attachments would otherwise pick this same mail again.
  if (MailData* mail = findMail(mailId)) {
    mail->isRead = 1;
    mail->hasAttach = 0;
  }
  events::publish(MailAttachTaken{mailId});
}

void MailMgr::notifyNewMail(const obj_mail&) {
  mHasNewMail = true;
  RedDots::refresh("mail");
}

bool MailMgr::IsExistUnReadMail() const {
  return std::any_of(mMails.begin(), mMails.end(), [](const MailData& mail) { return !mail.isRead || mail.hasAttach; });
}

MailData* MailMgr::getMailDataByIndex(int index) {
  return index >= 0 && index < getDataSize() ? &mMails[index] : nullptr;
}

int MailMgr::getMailDataIndex(const std::string& mailId) const {
  for (int index = 0; index < getDataSize(); ++index) {
    if (mMails[index].mailId == mailId) return index;
  }
  return kNoRow;
}

void MailMgr::clearMailData() {
  // Sent while the rows still exist, so that the screen can take its table down and unmark the
  // selection before the data goes.
  events::publish(MailsCleared{});
  mMails.clear();
}

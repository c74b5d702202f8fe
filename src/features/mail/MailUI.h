#pragma once

#include <string>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
class MailTableView;
struct MailData;

/// One cell of a mail's attachment.
struct MailItemInfor {
  std::string icon;
  int count = 0;
};

/// Whether the mailbox is open.
bool isMailUIOpen();

/// The mailbox: the list on the left, the selected mail on the right. The mails and all requests are MailMgr's.
class MailUI : public UILayer {
 public:
  MailUI();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { snapAttachments(); }
  void onTouchCancelled(const engine::Touch&) override { snapAttachments(); }

  // For the manager

  MailTableView& list() const { return *mList; }
  /// The content of the selected mail has arrived.
  void showMailInfo();
  /// That mail's attachment was taken.
  void deleteMailAttach(const std::string& mailId);
  void deleteAllData();

  // For the list

  /// What is known of a mail before its content arrives.
  void showHeading(const MailData& mail);
  void clearMail();
  void showEmptyBox(bool isEmpty);
  /// Asks first while the mail holds an attachment.
  void deleteSelectedMail();

 private:
  void onLoaded() override;
  MailData* selectedMail() const;
  void showBody(const std::string& text);
  void showAttachments(const std::string& attachText);
  void snapAttachments();
  /// Marks each page of the prizes, where there is more than one, and the page in view.
  void showAttachmentPages();
  void getAttachByMailId();

  void onMenuItemGetAttachClicked();
  void onMenuItemGetAllAttachClicked();
  void onMenuItemDeleteClicked();
  void onMenuItemOK();
  void onMenuItemCancel();

  MailTableView* mList = nullptr;
  engine::Label* mSender = nullptr;
  engine::Label* mTitle = nullptr;
  engine::Label* mBody = nullptr;
  engine::ScrollView* mBodyView = nullptr;
  engine::ScrollView* mAttachView = nullptr;
  engine::Node* mTakeButton = nullptr;
  int mAttachPages = 0;
  int mAttachPage = 0;  ///< from 0, the page of prizes in view
  engine::Node* mPageDots = nullptr;
  bool mIsTakingAll = false;
  events::Listening mHeard;
};

/*
 * Shows the mail window: the list, the chosen mail's heading and body, and its prizes in pages of
 * three. Buttons become requests to the manager, and the manager's events then update the view
 * from its rows and content. Entering empties the rows and fetches the first page anew, and
 * leaving empties them again, so a visit does not start from old rows. Taking all attachments is a
 * chain in which each answer starts the next request.
 */
#include "features/mail/MailUI.h"

#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/role/RewardTables.h"
#include "config/system/MoneyCfg.h"
#include "engine/widgets/ScrollView.h"
#include "features/mail/Mail.h"
#include "features/mail/MailEvents.h"
#include "features/mail/MailMgr.h"
#include "features/mail/MailTableView.h"
#include "hooks/RedDots.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag { kWindow = 1000, kListPlace = 1001, kEmptyBox = 1222 };
enum TextId { kTextOk = 10002, kTextCancel = 10003, kTextDeleteTitle = 10603, kTextDeleteQuestion = 10604 };

/// Just behind the scroll views, so that the screen sees the end of their drags.
constexpr int kTouchPriority = 1;

constexpr int kCellsPerPage = 3;
constexpr float kCellWidth = 82;
constexpr float kCellGap = 9.5f;
// The width is three cells and the four gaps around them: 3 * 82 + 4 * 9.5 = 284. A change to the
// cells' number, width or gap must keep this sum, or the pages drift from the cells.
constexpr Size kPageSize{284, 94};
constexpr float kCountFontSize = 20;
constexpr float kCountInset = 3;  ///< between a count and its icon's right edge
/// The marks of the prizes' pages, in the room between the strip and the buttons below it.
constexpr float kDotSpacing = 18;
constexpr float kDotScale = 0.7f;
constexpr float kDotsBelowTheStrip = 8;
constexpr const char* kDot = "Page-Unselected.png";
constexpr const char* kCurrentDot = "Page-Selected.png";

MailMgr& mailbox() { return *MailMgr::mCurrent; }

/// The items first, then the currencies.
std::vector<MailItemInfor> attachmentsOf(const std::string& attachText) {
  std::vector<ItemGroup> items;
  std::vector<RewardData> currencies;
  rewardsCmds2ItemArray(StrSpilt(attachText, ";"), items, currencies);

  std::vector<MailItemInfor> cells;
  for (const ItemGroup& item : items) cells.push_back({CItemButton::iconOf(item.itemId), item.count});
  for (const RewardData& money : currencies) cells.push_back({moneyResCfg::getIconByName(money.kind), money.amount});
  return cells;
}

Point centreOfCell(int index) {
  const int page = index / kCellsPerPage;
  // Each page adds one gap of its own, because it begins and ends with one. Index 3, the first
  // cell of page 1, gets 3 * 91.5 + 2 * 9.5 = 293.5, which is 9.5 past that page's start at 284.
  const float left = index * (kCellWidth + kCellGap) + (page + 1) * kCellGap;
  return {left + kCellWidth / 2, kPageSize.height / 2};
}

}  // namespace

ZORQ_SCREEN(MailUI, .layout = "Mail.layout", .depth = 160, .mode = ScreenMode::Full);

void showMailUI() { uiMgr().show<MailUI>(); }

bool isMailUIOpen() { return uiMgr().find<MailUI>() != nullptr; }

Node* mailItemNode(const std::string& iconFile, int count) {
  auto* item = make<Node>();
  const Size size = addSprite(*item, iconFile).getContentSize();
  if (count > 1) {
    // Its right edge keeps inside the icon's, however many figures the count has.
    outline(addLabel(*item, UIMgr::setShowNum(count), kCountFontSize,
                     {0.5f * size.width - kCountInset, -0.3f * size.height}, engine::color::kWhite, {1, 0.5f}));
  }
  return item;
}

MailUI::MailUI() {
  bind("lblSender", mSender);
  bind("lblTitle", mTitle);
  bind("lblBody", mBody);
  bind("bodyView", mBodyView);
  bind("attachView", mAttachView);
  bind("nodeAttach", mTakeButton);
  on("onMenuItemCloseClicked", [this] { close(); });
  on("onMenuItemDeleteClicked", &MailUI::onMenuItemDeleteClicked);
  on("onMenuItemGetAttachClicked", &MailUI::onMenuItemGetAttachClicked);
  on("onMenuItemGetAllAttachClicked", &MailUI::onMenuItemGetAllAttachClicked);
  takeAllTouches(kTouchPriority);
  mHeard.on<MailRowsAdded>([this](const MailRowsAdded&) { list().addDatas(); });
  mHeard.on<MailContentCame>([this](const MailContentCame&) { showMailInfo(); });
  mHeard.on<MailDeleted>([this](const MailDeleted&) { list().isMailNull(); });
  mHeard.on<MailAttachTaken>([this](const MailAttachTaken& taken) { deleteMailAttach(taken.mailId); });
  mHeard.on<MailsCleared>([this](const MailsCleared&) { deleteAllData(); });
}

void MailUI::onLoaded() {
  // The list must exist before the screen is entered, because the clearing done there comes back
  // through an event to deleteAllData, which uses it.
  mList = make<MailTableView>(this);
  node(kWindow, kListPlace).addChild(mList);
}

void MailUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  // The manager accepts a page from row 1 only while it holds no rows, so rows fetched earlier
  // must go before the request.
  mailbox().clearMailData();
  mailbox().reqMailDatas(MailMgr::kInbox, 1, MailMgr::kPageSize);
}

// Here and not in the close button, because another full screen closes this one too.
void MailUI::onExit() {
  // The screen can close after the game's manager has gone; then there is nothing left to reset.
  if (MailMgr::mCurrent) {
    mailbox().mHasNewMail = false;
    // The red dot is worked out from the rows, so it is refreshed before they are cleared;
    // afterwards no unread mail would be found.
    RedDots::refresh("mail");
    mailbox().clearMailData();
  }
  uiMgr().moveTownHud({});
  UILayer::onExit();
}

void MailUI::deleteAllData() { mList->deletAllData(); }

// Looked up by id on each use, because a row's address does not survive an erased or added row.
// Null when the selected mail is no longer held.
MailData* MailUI::selectedMail() const { return mailbox().findMail(mList->getMailId()); }

void MailUI::showEmptyBox(bool isEmpty) { node(kEmptyBox).setVisible(isEmpty); }

void MailUI::showHeading(const MailData& mail) {
  mSender->setString(mail.sender);
  mTitle->setString(mail.title);
  mTakeButton->setVisible(mail.hasAttach);
}

void MailUI::clearMail() {
  // A default row has empty texts and no attachment, so this also hides the take button.
  showHeading({});
  showBody("");
  showAttachments("");
}

void MailUI::showMailInfo() {
  const MailContent& content = mailbox().getMailContentAttach();
  if (content.mailId != mList->getMailId()) return;  // the player has moved on to another mail
  showBody(content.body);
  showAttachments(content.attachText);
}

void MailUI::showBody(const std::string& text) {
  mBody->setString(text);
  mBody->setPosition({});
  // The container takes the size of the text just set, so a long body can be scrolled and a short
  // one leaves no room from the mail before.
  mBodyView->setContainerSize(mBody->getContentSize());
  mBodyView->scrollToStart();
}

void MailUI::showAttachments(const std::string& attachText) {
  const std::vector<MailItemInfor> cells = attachmentsOf(attachText);
  const int count = static_cast<int>(cells.size());
  // Rounds up: 3 prizes give 1 page, 4 give 2, and none give 0, which leaves the strip without
  // frames.
  mAttachPages = (count + kCellsPerPage - 1) / kCellsPerPage;

  Node& strip = *mAttachView->getContainer();
  strip.removeAllChildren();
  // Frames fill whole pages: 4 prizes draw 6 frames, the last two without an icon.
  for (int index = 0; index < mAttachPages * kCellsPerPage; ++index) {
    Sprite& frame = addSprite(strip, "BagGrid.png", centreOfCell(index));
    // Scales the frame to the cell's width, whatever the size of its picture.
    frame.setScale(kCellWidth / frame.getContentSize().width);
    if (index >= count) continue;
    Node* item = mailItemNode(cells[index].icon, cells[index].count);
    item->setPosition(centreOfCell(index));
    strip.addChild(item);
  }
  mAttachView->setContainerSize({kPageSize.width * mAttachPages, kPageSize.height});
  mAttachView->scrollToStart();
  // Taken after the scroll to the start, so the offset recorded is that of the first page.
  mAttachView->setRestOffset(mAttachView->getContentOffset());
  // Reset before the dots are drawn, since they light the page this names.
  mAttachPage = 0;
  showAttachmentPages();
}

void MailUI::showAttachmentPages() {
  if (mPageDots) mPageDots->removeFromParent();
  // The old dots have been removed, and the return below may leave none, so the pointer must not
  // keep naming them.
  mPageDots = nullptr;
  Node* holder = mAttachView->getParent();
  // Three prizes show at a time: where more follow, a mark for each page says so, the one in view lit.
  if (!holder || mAttachPages < 2) return;
  const Rect strip = mAttachView->getWorldBoundingBox();
  // The dots hang on the view's parent and not in the strip, so they stay in place while the
  // prizes scroll. The strip's place is known in world coordinates and is converted to the
  // parent's.
  mPageDots = &addNode(
      *holder, holder->convertToLocal({strip.minX() + strip.size.width / 2, strip.minY() - kDotsBelowTheStrip}));
  // Centres the row of dots on the strip: 2 pages put them at -9 and 9, 3 pages at -18, 0 and 18.
  const float first = -kDotSpacing * static_cast<float>(mAttachPages - 1) / 2;
  for (int page = 0; page < mAttachPages; ++page) {
    addSprite(*mPageDots, page == mAttachPage ? kCurrentDot : kDot, {first + kDotSpacing * static_cast<float>(page), 0})
        .setScale(kDotScale);
  }
}

void MailUI::snapAttachments() {
  const int before = mAttachPage;
  // The snap writes the page it settles on into mAttachPage; the dots are built again only if that
  // differs from the page before.
  PageSnap::adjustScrollView(mAttachView, mAttachPages, &mAttachPage);
  if (mAttachPage != before) showAttachmentPages();
}

void MailUI::onMenuItemGetAttachClicked() {
  const MailData* mail = selectedMail();
  if (!mail) return;
  // Taking a single mail ends a run of taking all: the next success no longer asks for another.
  mIsTakingAll = false;
  // Until this mail's content has arrived, the manager still holds that of the mail before.
  const MailContent& content = mailbox().getMailContentAttach();
  mailbox().reqGetMailAttach(mail->mailId, content.mailId == mail->mailId ? content.attachText : "", mail->title);
}

void MailUI::onMenuItemGetAllAttachClicked() {
  mIsTakingAll = true;
  getAttachByMailId();
}

// One request at a time: each success leads here again, and a refusal ends the run.
void MailUI::getAttachByMailId() {
  for (const MailData& mail : mailbox().mMails) {
    // The manager clears a row's attachment mark before it reports success, so each call finds the
    // next mail, and the run ends when no row is marked. Only rows already fetched take part.
    if (mail.hasAttach) return mailbox().reqGetMailAttach(mail.mailId, "", mail.title);
  }
}

void MailUI::deleteMailAttach(const std::string& mailId) {
  // During a run the mail taken is often not the one on view, whose prizes and button must then
  // stay.
  if (mailId == mList->getMailId()) {
    showAttachments("");
    mTakeButton->setVisible(false);
  }
  // If the row has gone meanwhile, the index is kNoRow and nothing is redrawn.
  mList->changeMailLogoStatus(mailbox().getMailDataIndex(mailId));
  if (mIsTakingAll) getAttachByMailId();
}

void MailUI::onMenuItemDeleteClicked() {
  for (const MailData& mail : mailbox().mMails) {
    // Unread mails and those with prizes are kept. Each mail gets a request of its own, and its
    // row stays until the server confirms.
    if (mail.isRead && !mail.hasAttach) mailbox().reqDeleteMail(mail.mailId);
  }
}

void MailUI::deleteSelectedMail() {
  const MailData* mail = selectedMail();
  if (!mail) return;
  // Without an attachment nothing can be lost, so the mail is deleted without a question.
  if (!mail->hasAttach) return mailbox().reqDeleteMail(mail->mailId);
  uiMgr().showCommonDialog(localText(kTextDeleteTitle), localText(kTextDeleteQuestion), {this, &MailUI::onMenuItemOK},
                           {this, &MailUI::onMenuItemCancel}, localText(kTextOk), localText(kTextCancel));
}

void MailUI::onMenuItemOK() {
  uiMgr().closeCommonDialog();
  // The selection is looked up again, because it may have changed or gone while the question was
  // open.
  if (const MailData* mail = selectedMail()) mailbox().reqDeleteMail(mail->mailId);
}

void MailUI::onMenuItemCancel() { uiMgr().closeCommonDialog(); }

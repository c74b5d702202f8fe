/*
 * Fills and drives the friend invitation page: the grid of awards with their states, the item tip,
 * the selected award and the switch to the code entry panel. Awards come from the configuration
 * table, progress from invites(). createFriendInvite() builds the grid and refreshFriendInvite()
 * later rewrites its states; both walk the table in the same order and skip the player's own
 * award, so an index means the same row in both. mSelectedInviteKey ties the chosen award to the
 * get button.
 */
#include "features/welfare/LoginAwardUI.h"

#include "common/MultiLanguageAdapter.h"
#include "config/RowStore.h"
#include "config/event/InviteCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/welfare/LoginAwardUIDetail.h"
#include "platform/JavaHelpers.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;
using namespace login_award_ui;

namespace {

constexpr int kInviteItemTagFactor = 100;
constexpr int kInviteItemPriority = -128;
constexpr float kInviteTipShift = 300;  // a tip that would leave the window on the left stands this far right
constexpr int kTwoPartDescType = 3;     // items whose description is "a*b" tell only b
constexpr int kOwnAwardType = 1;

const Color kYellow{255, 255, 0};
const Color kWhite{255, 255, 255};

}  // namespace

// The friends invited

void LoginAwardUI::createFriendInvite() {
  const tagActivityInviteCfg* table = ActivityInviteCfgMgr::getcfg();
  if (!table) return;
  int index = 0;
  for (const auto& [key, reward] : table->awardItems) {
    // Skipped without advancing index, so the remaining awards fill the slots without a gap.
    if (valueAt(table->awardTypes, key) == kOwnAwardType) continue;
    Node* slot = find<Node>(kInvitePage, kInviteMain, kInviteGrid, kInviteGrid + 1 + index);
    // The layout limits the grid: at the first award without a slot the building stops.
    if (!slot) break;
    int place = 0;
    for (const Piece& piece : piecesOf(reward)) {
      // Pieces of one award stand 64 apart from the slot's own position, so the third, with place
      // 2, is 128 to the right.
      Node& holder = addNode(node(kInvitePage, kInviteMain, kInviteGrid), slot->getPosition() + Point{place * 64.f, 0});
      if (piece.itemId != 0) {
        // An item says what it is while it is pressed.
        CItemButton* button = CItemButton::create("BagGrid.png", "0", kUiFont, 20);
        // The tag carries the item id to the press handler, which divides by the same factor: 1234
        // is stored as 123400 and read back as 1234.
        button->setTag(piece.itemId * kInviteItemTagFactor);
        button->setTouchPriority(kInviteItemPriority);
        button->addHandler(
            ControlEvent::TouchDown,
            [this, &holder](Node* sender, ControlEvent) {
              showInviteCodeTip(holder.getPosition(), sender->getTag() / kInviteItemTagFactor);
            },
            "onInviteAwardTouchDown");
        // Releasing outside and cancelling are handled as well, otherwise the tip would stay open
        // after the finger slid off.
        button->addHandler(
            ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
            [this](Node*, ControlEvent) { park(node(kInvitePage, kInviteTip)); }, "onInviteAwardTouchUp");
        button->setDepth(2);
        holder.addChild(button);
      } else {
        addSprite(holder, "BagGrid.png").setDepth(1);
      }
      addSprite(holder, piece.icon).setDepth(2);
      if (piece.count > 1) outline(addLabel(holder, UIMgr::setShowNum(piece.count), 18, {18, -27})).setDepth(3);
      ++place;
    }
    Label& state = label(kInvitePage, kInviteMain, kInviteStates + index);
    // The order matters: "taken" is not asked for, it is what remains when no friends are needed
    // and the award is not takeable.
    if (invites().leftPlayer(key) > 0) {
      state.setString(localText(kTextFriendsNeeded, invites().leftPlayer(key)));
      state.setColor(kRed);
    } else if (invites().isTakeable(key)) {
      state.setString(localText(kTextTakeable));
      state.setColor(kWhite);
    } else {
      state.setString(localText(kTextTaken));
      state.setColor(kGrey);
    }
    // The tag is the award's key, which onMenuItemInviteAwardSelClicked() reads back.
    menuItem(kInvitePage, kInviteMain, kInviteSelects, kInviteSelects + 1 + index).setTag(key);
    ++index;
  }
  label(kInvitePage, kInviteMain, kInviteOwnCode).setString(invites().mOwnCode);
  if (mCodeEditBox) mCodeEditBox->setText(mFriendCode);
  mSelectedInviteKey = 0;
}

void LoginAwardUI::showInviteCodeTip(Point at, int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  // With a window 960 wide the left edge is at -480. A press at x = -200 gives -500, so the tip
  // moves to 100; at x = -100 it gives -400 and the tip stays.
  const bool offTheLeft = at.x - kInviteTipShift < -World::getWidth() * 0.5f;
  Node& tip = node(kInvitePage, kInviteTip);
  tip.setPosition(offTheLeft ? Point{at.x + kInviteTipShift, at.y} : at);
  label(kInvitePage, kInviteTip, kInviteTipName).setString(item->ReadStr("name"));
  std::string desc = item->shownDesc();
  if (item->ReadInt("type") == kTwoPartDescType) {
    // Everything up to the first line break is cut off; a description without one is shown whole.
    if (const std::size_t line = desc.find('\n'); line != std::string::npos) desc = desc.substr(line + 1);
  }
  label(kInvitePage, kInviteTip, kInviteTipDesc).setString(desc);
}

void LoginAwardUI::onMenuItemFriendInviteCodeClicked() {
  if (GameFunctionCfg::functionData.FriendInvitation == FunctionType::FriendInvitationClose) return;
  changeAwardTap(kInviteTab);
  invites().reqInviteCodeState();
}

void LoginAwardUI::showFriendInviteCodeUI() {
  Node& main = node(kInvitePage, kInviteMain);
  if (mCodeEditBox) {
    mCodeEditBox->setText(mFriendCode);
    // The edit box is moved separately from the panels: it is at its anchor only while the main
    // panel is hidden, that is, while a code is being entered.
    mCodeEditBox->setPosition(main.isVisible() ? kAway : mEditBoxAnchor);
  }
  node(kInvitePage).setPosition(centre());
  menuItem(kInvitePage, kInviteMain, kInviteGetMenu, kInviteGet).setEnabled(invites().isTakeable(mSelectedInviteKey));
}

void LoginAwardUI::hideFirendInviteCodeUI() {
  // The one edit box also serves the activation code, so that text is put back when this page is
  // left, and the friend's code is reset.
  if (mCodeEditBox) mCodeEditBox->setText(mActivationCode);
  mFriendCode = " ";
  node(kInvitePage).setPosition(kFarAway);
}

void LoginAwardUI::refreshFriendInvite() {
  const tagActivityInviteCfg* table = ActivityInviteCfgMgr::getcfg();
  if (!table) return;
  int ownKey = 0;
  int index = 0;
  for (const auto& [key, reward] : table->awardItems) {
    if (valueAt(table->awardTypes, key) == kOwnAwardType) {
      ownKey = key;
      // As in createFriendInvite(), index stays put here; the own award has labels of its own, set
      // after the loop.
      continue;
    }
    if (auto* state = find<Label>(kInvitePage, kInviteMain, kInviteStates + index)) {
      if (invites().leftPlayer(key) > 0) {
        state->setString(localText(kTextFriendsStillNeeded, invites().leftPlayer(key)));
        state->setColor(kRed);
      } else if (invites().isTakeable(key)) {
        state->setString(localText(kTextTakeable));
        state->setColor(kYellow);
      } else {
        state->setString(localText(kTextTaken));
        state->setColor(kGrey);
      }
    }
    // Advances even when the label was not found, to stay in step with the table.
    ++index;
  }
  Label& own = label(kInvitePage, kInviteMain, kInviteOwnLabel);
  Label& caption = label(kInvitePage, kInviteMain, kInviteOwnCaption);
  if (invites().isTakeable(ownKey)) {
    own.setString("(" + localText(kTextTakeable) + ")");
    own.setColor(kYellow);
    caption.setColor(kYellow);
  } else if (const obj_invite_code_num* pair = invites().pairOf(ownKey)) {
    // Not takeable but with a count means that the award was taken; a count of 0 shows nothing
    // yet. Without a pair both labels keep their last text and colour.
    if (pair->count != 0) {
      own.setString("(" + localText(kTextTaken) + ")");
      own.setColor(kGrey);
      caption.setColor(kGrey);
    } else {
      own.setString(" ");
      caption.setColor(kWhite);
    }
  }
  menuItem(kInvitePage, kInviteMain, kInviteGetMenu, kInviteGet).setEnabled(invites().isTakeable(ownKey));
  // A refresh moves the selection back to the own award, whatever was chosen before, and the get
  // button above is set to match it.
  mSelectedInviteKey = ownKey;
  label(kInvitePage, kInviteMain, kInviteOwnCode).setString(invites().mOwnCode);
}

void LoginAwardUI::onMenuItemInviteAwardSelClicked(MenuItem* sender) {
  if (!sender) return;
  mSelectedInviteKey = sender->getTag();
  node(kInvitePage, kInviteMain, kInviteMarker).setPosition(sender->getPosition());
  // The button must follow each new selection, since its state belongs to the award chosen before.
  menuItem(kInvitePage, kInviteMain, kInviteGetMenu, kInviteGet).setEnabled(invites().isTakeable(mSelectedInviteKey));
}

void LoginAwardUI::onMenuItemInputInviteCodeClicked() {
  if (mCodeEditBox) mCodeEditBox->setPosition(mEditBoxAnchor);
  Node& main = node(kInvitePage, kInviteMain);
  // The panel is both hidden and moved aside, keeping its height; exchangeFriendInvite() undoes
  // both for the main panel and does the same to the input panel.
  main.setVisible(false);
  main.setPosition({5000, main.getPosition().y});
  Node& input = node(kInvitePage, kInviteInput);
  input.setVisible(true);
  input.setPosition({0, input.getPosition().y});
}

void LoginAwardUI::exchangeFriendInvite() {
  Node& main = node(kInvitePage, kInviteMain);
  main.setVisible(true);
  main.setPosition({0, main.getPosition().y});
  Node& input = node(kInvitePage, kInviteInput);
  input.setVisible(false);
  input.setPosition({5000, input.getPosition().y});
  if (mCodeEditBox) mCodeEditBox->setPosition(kAway);
}

void LoginAwardUI::onMenuItemCopyClicked() {
  if (auto* code = find<Label>(kInvitePage, kInviteMain, kInviteOwnCode)) {
    copyText(code->getString());
    successTip(kTextCopied);
  }
}

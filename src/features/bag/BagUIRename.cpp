// The rename card: the name is checked here, then by the server, then confirmed.

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Utf8.h"
#include "common/WordMatchManager.h"
#include "config/system/WordStockCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/BagUI.h"
#include "protocol/messages/Growth.h"
#include "protocol/records/Role.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Takes a new name for the role or the guild through two dialogs and two requests. What the player
// types lands in mNewName, which the checks, both requests, the confirmation card and refreshName
// all read. mRenameType picks the texts and the target throughout, so it must be set before the
// first dialog opens. The window beneath is shut off when the dialog opens and comes back with
// hideChangeNameGxNode, which also clears the name.
enum Tag {
  kPanel = 9000,
  kDialog = 9100,
  kTitle = 9101,
  kBoxPlace = 9102,
  kTipPlace = 9103,
  kDialogMenu = 9104,
  kConfirm = 9200,
  kConfirmTitle = 9201,
  kConfirmName = 9202,
  kBackdrop = 9300,
  kShade = 9400,
  kTabBar = 1200,
  kTabMenu = 1210,
};
enum RenameType { kRole = 1, kGuild = 2 };
enum TextId { kTextNameRefused = 66058, kTextAreYouSureRole = 66059, kTextAreYouSureGuild = 66060 };
// Lengths are counted in UTF-8 bytes, and this bound itself is refused: one three-byte character
// is too short, four Latin letters pass.
constexpr int kMinBytes = 3;
// This bound is still accepted: six three-byte characters make exactly 18.
constexpr int kMaxBytes = 18;
constexpr int kTextEmoji = 10434;

Point centre() { return {World::getWidth() / 2, World::getHeight() / 2}; }

// Gives 0 for any other type, which callers take as "no text".
int textOf(int type, int forRole, int forGuild) { return type == kRole ? forRole : type == kGuild ? forGuild : 0; }

}  // namespace

// The current tab stays disabled even when input returns, since a disabled tab is how the open one
// is marked.
void BagUI::setRenameInput(bool enabled) {
  mScrollView->setTouchEnabled(enabled);
  for (MenuItem* tab : mTabItems) {
    if (tab) tab->setEnabled(enabled && tab != mTabItems[mCurrentTab]);
  }
  if (auto* god = find<MenuItem>(1700, 1710, 17101, 171010, 1710101)) god->setEnabled(enabled);
}

void BagUI::showRenameDialog() {
  setRenameInput(false);
  node(kPanel).setPosition({});
  for (const int tag : {kBackdrop, kShade, kDialog}) node(kPanel, tag).setPosition(centre());
  if (const int text = textOf(mRenameType, 66062, 66063)) label(kPanel, kDialog, kTitle).setString(localText(text));
  // The edit box does not move with the dialog, so it is placed by hand, and after the dialog,
  // whose position decides the world position of the marker. The stored name is put back for a
  // player returning from the confirmation.
  if (mNameEditBox) {
    mNameEditBox->setPosition(node(kPanel, kDialog, kBoxPlace).getWorldPosition());
    setEditNameValue(mNewName);
  }
}

void BagUI::setEditNameValue(const std::string& name) {
  if (mNameEditBox) mNameEditBox->setText(name);
}

void BagUI::hideRenameDialog() { park(node(kPanel, kDialog)); }

// The dialog's buttons stay dead while the box is being edited.
void BagUI::editBoxEditingDidBegin(EditBox*) { menu(kPanel, kDialog, kDialogMenu).setEnabled(false); }
void BagUI::editBoxEditingDidEnd(EditBox*) { menu(kPanel, kDialog, kDialogMenu).setEnabled(true); }

void BagUI::editBoxTextChanged(EditBox*, const std::string& text) {
  // A single space that ends the name is dropped; one inside it stays, and the checks refuse it.
  const size_t space = text.find(' ');
  // In "Ann " the first space is at 3 and 3 + 1 equals the size of 4, so "Ann" is kept. In "An n "
  // the first space is at 2, so the text is kept whole.
  mNewName = space != std::string::npos && space + 1 == text.size() ? text.substr(0, space) : text;
}

// A forbidden word counts anywhere inside the name, not just as the whole of it.
bool BagUI::accountInputDetection() const {
  return std::ranges::none_of(sForbitWords,
                              [this](const std::string& word) { return mNewName.find(word) != std::string::npos; });
}

bool BagUI::detectionInputStr() const {
  const Point tipPlace = node(kPanel, kDialog, kTipPlace).getWorldPosition();
  // The checks do not stop at the first failure, so a name that breaks two rules brings up two
  // tips.
  bool passes = true;
  const auto refuse = [&](int text) {
    uiMgr().showPromptTips(text ? localText(text) : std::string(), false, tipPlace);
    passes = false;
  };
  std::vector<MatchResult> found;
  if (mNewName.size() <= kMinBytes) refuse(textOf(mRenameType, 10431, 66093));
  if (mNewName.size() > kMaxBytes) refuse(textOf(mRenameType, 10432, 66094));
  if (WordMatchManager::match(mNewName, found) || !accountInputDetection() || ReservedNameMgr::find(mNewName) ||
      playertext::hidesCharacters(mNewName)) {
    refuse(textOf(mRenameType, 10433, 66095));
  }
  if (Utils::isUtf8StringContainEmoji(mNewName)) refuse(kTextEmoji);
  return passes;
}

// Asks the server about the name without changing anything yet; the bag index goes out with the
// final request.
void BagUI::onRenameMenuItemClick() {
  if (!detectionInputStr()) return;
  req_pre_redirect_name request;
  request.renameType = mRenameType;
  request.name = mNewName;
  Tcp::send(request);
}

void BagUI::showMakeSureDailog() {
  if (mNameEditBox) {
    // The box is placed apart from the dialogs and would otherwise stay over the confirmation
    // card.
    mNameEditBox->setText("");
    mNameEditBox->setPosition(kParkingPlace);
  }
  node(kPanel, kConfirm).setPosition(centre());
  if (const int text = textOf(mRenameType, kTextAreYouSureRole, kTextAreYouSureGuild)) {
    label(kPanel, kConfirm, kConfirmTitle).setString(localText(text));
  }
  label(kPanel, kConfirm, kConfirmName).setString(mNewName);
}

void BagUI::hideMakeSureDialog() { park(node(kPanel, kConfirm)); }

void BagUI::onMenuItemConfirmClicked() {
  req_redirect_name request;
  request.bagIndex = mSelectedGrid;
  request.renameType = mRenameType;
  request.name = mNewName;
  Tcp::send(request);
}

void BagUI::onMenuItemReanameCancelClicked() {
  hideMakeSureDialog();
  showRenameDialog();
}

// The dialog keeps the refused name in the box, so the player can edit it instead of typing it
// anew.
void BagUI::showNameHasEixsit(int) {
  if (mNameEditBox) {
    mNameEditBox->setPosition(node(kPanel, kDialog, kBoxPlace).getWorldPosition());
    setEditNameValue(mNewName);
  }
  uiMgr().showPromptTips(localText(kTextNameRefused), false, node(kPanel, kDialog, kTipPlace).getWorldPosition());
}

// Must run before hideChangeNameGxNode, which empties mNewName. A role's name is held in two
// places, and both are updated here.
void BagUI::refreshName() {
  if (mRenameType == kRole) {
    World::mMainRole->setName(mNewName);
    coreSide().setRoleName(mNewName);
  } else if (mRenameType == kGuild) {
    World::mMainRole->mGuildName = mNewName;
  }
}

void BagUI::hideChangeNameGxNode() {
  setRenameInput(true);
  for (const int tag : {kShade, kBackdrop, kDialog, kConfirm}) park(node(kPanel, tag));
  park(node(kPanel));
  mNewName.clear();
  if (mNameEditBox) {
    mNameEditBox->setText("");
    mNameEditBox->setPosition(kParkingPlace);
  }
}

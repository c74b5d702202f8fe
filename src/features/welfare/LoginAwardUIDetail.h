#pragma once

// What the files of the award centre share: the layout's tags, the texts' rows, and the helpers that more than one
// of its pages use.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "features/welfare/FriendInviteCodeMgr.h"
#include "features/welfare/RoleAwardMgr.h"
#include "graph/Kit.h"

namespace login_award_ui {

enum Tag {
  kTabs = 1100,
  kTabMenu = 1110,
  kLoginTabButton = 1111,
  kPhoneDecoration = 111,
  kLevelDecoration = 1120,
  kLoginPage = 1200,
  kVipSlot = 1280,
  kVipMenu = 1281,
  kVipButton = 1282,
  kVipLabel = 1283,
  kVipAnchor = 1287,
  kDescHolder = 1290,
  kDescPanel = 1000,
  kDescBackground = 1001,
  kDescName = 1002,
  kDescText = 1003,
  kDayPicture = 4,  ///< a day's picture, its slot plus this; a tap on it names the award
  kDayAwardName = 6,
  kRolePage = 1300,
  kRoleTitle = 1301,
  kRoleCounter = 1302,
  kRoleMenu = 1330,
  kRoleTakeAll = 1332,
  kRoleCaption = 1407,
  kCodePage = 1600,
  kCodeWords = 1610,  ///< what the page is for, over the field
  kCodeAnchor = 1620,
  kCodeRedeem = 1630,
  kCodeRedeemMenu = 1631,
  kLevelPage = 1900,
  kInvitePage = 2000,
  kInviteMain = 2100,
  kInviteOwnCode = 2101,
  kInviteGrid = 2110,
  kInviteOwnLabel = 2120,
  kInviteStates = 2121,
  kInviteSelects = 2130,
  kInviteGetMenu = 2140,
  kInviteGet = 2141,
  kInviteMarker = 2150,
  kInviteTip = 10005,
  kInviteTipName = 1001,
  kInviteTipDesc = 1002,
  kInviteInput = 2200,
  kInviteOwnCaption = 2200,
  kRoleTip = 2100,
  kPhonePage = 2200,
  kRoleContent = 666,
  kRoleSelection = 10000,
  kItemNode = 7000,
  kItemButton = 6000,
  kItemMask = 11000,
  kItemLabel = 12000,
};

enum TextId {
  kTextTaken = 12201,
  kTextTakeable = 12202,
  kTextNoVip = 12203,
  kTextEnterCode = 12204,
  kTextNeedVip = 68006,
  kTextPageTitle = 68007,
  kTextCurrencyAmount = 68038,
  kTextAllTaken = 10706,
  kTextTakeAll = 11755,
  kTextFriendsNeeded = 66353,
  kTextFriendsStillNeeded = 66600,
  kTextCopied = 66901,
  kTextVipTooLow = 40016,
  kTextDayTaken = 72411,
  kTextComesTomorrow = 72412,
  kTextDayToCome = 72413,
  kTextVipTaken = 72414,
  kTextVipAwardTaken = 72415,
};

inline constexpr engine::Point kAway{3000, 3000};
inline constexpr engine::Point kFarAway{5000, 5000};
/// The town's HUD stays drawn under the centre, and its menus take touches at the dialogs' priority and just after
/// it; the centre takes each touch that its own controls leave at that priority, drawn in front of the HUD, so that
/// nothing under it is reached. The role award pages come first and let every touch go on, so that they scroll under
/// a finger that came down on an award, and the centre still sees the end of their drags.
inline constexpr int kTouchPriority = kModalPriority;
inline constexpr int kRolePagesPriority = kModalPriority - 1;

inline const engine::Color kRed{255, 0, 0};
inline const engine::Color kGrey{166, 166, 166};

inline RoleAwardMgr& roleAwards() { return *RoleAwardMgr::mCurrent; }
inline FriendInviteCodeMgr& invites() { return *FriendInviteCodeMgr::mCurrent; }

/// The middle of the window, where the centre's pages stand.
engine::Point centre();

/// The reward's pieces as icons and amounts: its items first, then its currencies.
struct Piece {
  std::string icon;
  int count = 0;
  int itemId = 0;  ///< 0 for a currency
};
std::vector<Piece> piecesOf(const std::string& reward);

}  // namespace login_award_ui

#pragma once

/// The nodes of "FightingUI.layout". An indented name is a child of the group above it.
namespace fighting_ui {

/// Whether the timers take their places for the Chinese texts.
bool isChineseLayout();

// clang-format off
enum Tag {
  kPlayer = 1100,
    kPlayerBar = 1101, kPlayerHp = 1102, kPlayerLevel = 1103, kPlayerName = 1104, kPlayerPortrait = 1105,
    kPlayerFrame = 1106, kLeaveFrame = 1109, kAngerBar = 1120, kFullAnger = 1122, kAutoMenu = 1130, kAutoButton = 1131,
    kAutoLabel = 1140, kPlayerBack = 1150, kPlayerDeath = 1155,
    kOneKeyPass = 1132, kDeveloperFrame = 1159,  // the test tool's, in the auto button's menu
  kTarget = 1200,
    kTargetBar = 1201, kTargetHp = 1202, kTargetLevel = 1203, kTargetName = 1204, kTargetPortrait = 1205,
  kScene = 1300,
    kSceneName = 1301,
  kAnger = 1400,
    kAngerHint = 1401, kAngerMenu = 1402, kAngerButton = 1403,
  kPet = 1500,
    kPetBar = 1501, kPetGrade = 1502, kPetIcon = 1503, kPetDeath = 1505, kPetLevel = 1506, kPetName = 1507,
    kPetHp = 1508,
  kPartner = 1600,
    kPartnerBar = 1601, kPartnerPortrait = 1603, kPartnerDeath = 1605, kPartnerLevel = 1606, kPartnerName = 1607,
  kBoard = 1700,  // the rank button and the modes' info
    kBoardMenu = 1702, kBoardButton = 1702, kBoardArrow = 1703, kBoardRankButton = 1704, kInfo = 1710,
  kLimit = 1900,
    kLimitMenu = 1902, kLimitButton = 1902, kLimitArrow = 1903,
  kTreasureChat = 3000,
  kSummon = 30001,  // the daily PvP copy's
    kSummonMenu = 100, kSummonButton = 1, kSummonWords = 2,
  kKingsWar = 534000,
    kKingsWarText = 534001,
  kTimerHolder = 100,  // in the mode timer
    kTimerText = 100,
  kState = 1800,
    kStateText = 1150,
  kPing = 2000,
  kNetworkState = 2001,
  kPetAuto = 4000,
    kPetAutoMenu = 4001, kPetAutoButton = 4002, kPetAutoLabel = 4003,
  kChat = 11000,
    kChatMenu = 1200, kChatButton = 1201, kChatView = 12160,
  kLeave = 159630,
    kLeaveMenu = 1107, kLeaveButton = 1108,
};
// clang-format on

}  // namespace fighting_ui

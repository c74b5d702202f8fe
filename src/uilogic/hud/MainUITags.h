#pragma once

/// The tags of MainUI.layout that more than one source of MainUI needs. Indentation shows the nesting.
namespace townhud {

// clang-format off
enum Tag {
  kPathPanel = 1400,
    kPathMenu = 1410,
      kPathButton = 1411,
  kColumnMenu = 1700,
  kRowMenu = 1800,
  kGridMenu = 1900,
  kSideMenu = 2000,
    kSkillIcon = 2001,
    kEquipmentIcon = 2002,
    kMailButton = 2003,
    kCardButton = 2012,
  kDailyMenu = 2100,
  kHelperMenu = 22223,
  kMitreMenu = 59000,
  kSocialPanel = 3000,
    kChatView = 12160,
};
// clang-format on

/// The rings of highlighted icons stand at this depth in the HUD, over its icons.
constexpr int kRingDepth = 164;
/// The social panel's depth in the HUD while it is put away: over the icons, and under their rings.
constexpr int kSocialPanelDepth = 2;

/// An icon of the sliding lists takes this long for each place that it stands from the expand button.
constexpr float kSlideSecondsPerPlace = 0.05f;

}  // namespace townhud

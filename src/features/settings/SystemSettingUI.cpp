/*
 * Shows the saved settings as marks and lets each click change them. The constructor ties the
 * layout's handler names to methods and small lambdas, and onEnter then draws the first state
 * through InitControl. The music, effects and hide-roles handlers share one path: read the saved
 * value, invert it, save it and call showMarks, which reads Settings again. Saving must therefore
 * come before showMarks, or the mark would still show the old state.
 */
#include "features/settings/SystemSettingUI.h"

#include "common/Settings.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/SeparateValues.h"
#include "core/AudioManager.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/OtherRoleMgr.h"
#include "features/merchant/Merchant.h"
#include "features/settings/Settings.h"
#include "features/social/Social.h"
#include "platform/AndroidPlatFormManage.h"
#include "platform/JavaHelpers.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

ZORQ_SCREEN(SystemSettingUI, .layout = "SystemSetting.layout", .depth = 205, .mode = ScreenMode::Full);

namespace {

enum Tag {
  kPanel = 1100,
  kMusicMark = 1101,
  kHideRolesMark = 1102,
  kEffectsMark = 1103,
  kMenu = 1110,
  kForum = 1115,
  kLinkMenu = 1120,
};

struct WebLink {
  int id;
  int item;
  int decoration;
};
constexpr WebLink kWebLinks[] = {{1, 1121, 1130}, {2, 1122, 1131}};

}  // namespace

SystemSettingUI::SystemSettingUI() {
  on("onMenuItemCloseClicked", &SystemSettingUI::onMenuItemCloseClicked);
  on("onMenuItemMusicClicked", &SystemSettingUI::onMenuItemMusicClicked);
  on("onMenuItemVolumeClicked", &SystemSettingUI::onMenuItemVolumeClicked);
  on("onMenuItemHideRoleClicked", &SystemSettingUI::onMenuItemHideRoleClicked);
  on("onMenuItemSwitchRolesClicked", &SystemSettingUI::onMenuItemSwitchRolesClicked);
  on("onMenuItemLogBackInClicked", &SystemSettingUI::onMenuItemLogBackInClicked);
  // The address is read at the click, not when the handler is bound, so a value set after
  // construction is still used.
  on("onMenubbsClicked", [] { openBrowser(SeparateValues::sOfficalBBSUrl); });
  on("onMenuCustomMenuClicked", [] { platformManager().comingBBS(); });
  on("onMenuUserCenterClicked", [] { platformManager().comingUserCenter(); });
  blockTouchesBehind();
}

void SystemSettingUI::onEnter() {
  UILayer::onEnter();
  InitControl();
  platformManager().setPlatformBtnVisuable(this);
}

void SystemSettingUI::InitControl() {
  showMarks();
  // A game without a forum offers no button to one.
  menuItem(kPanel, kMenu, kForum).setVisible(!SeparateValues::sOfficalBBSUrl.empty());
  // Under any other state the link items and their decorations keep what the layout gave them.
  if (GameFunctionCfg::functionData.BBSUsingState == FunctionType::ServerControl) setEfunCenterImageState();
}

// The third mark means "hidden", so it is the inverse of its setting: when other roles are shown,
// the mark is not.
void SystemSettingUI::showMarks() {
  node(kPanel, kMusicMark).setVisible(Settings::getIsPlayBackgroundMusic());
  node(kPanel, kEffectsMark).setVisible(Settings::getIsPlaySoundEffect());
  node(kPanel, kHideRolesMark).setVisible(!Settings::getIsShowOtherRole());
}

// Each link has two parts in different places, the menu item and a decoration directly under the
// panel, so both must follow the same answer.
void SystemSettingUI::setEfunCenterImageState() {
  for (const WebLink& link : kWebLinks) {
    const bool shown = JumpWebsiteDelegate::shows(link.id);
    engine::MenuItem& item = menuItem(kPanel, kLinkMenu, link.item);
    item.setVisible(shown);
    item.setEnabled(shown);
    node(kPanel, link.decoration).setVisible(shown);
  }
}

void SystemSettingUI::onMenuItemCloseClicked() {
  close(true);
  uiMgr().moveTownHud({});
}

// With music saved as on, `playing` becomes false: the audio flag is cleared, the music stops,
// false is saved and the mark disappears. The next click takes the other branch and starts the
// track at mBackgroundMusicIndex.
void SystemSettingUI::onMenuItemMusicClicked() {
  const bool playing = !Settings::getIsPlayBackgroundMusic();
  AudioManager::mIsPlayBackgroundMusic = playing;
  if (playing) {
    AudioManager::playAudio(AudioManager::mBackgroundMusicIndex);
  } else {
    AudioManager::stopBackgroundMusic();
  }
  Settings::saveIsPlayBackgroundMusic(playing);
  showMarks();
}

void SystemSettingUI::onMenuItemVolumeClicked() {
  AudioManager::mIsPlayEffectMusic = !Settings::getIsPlaySoundEffect();
  Settings::saveIsPlaySoundEffect(AudioManager::mIsPlayEffectMusic);
  showMarks();
}

// `shown` is the new state, so the role manager gets true when the other roles are to appear
// again.
void SystemSettingUI::onMenuItemHideRoleClicked() {
  const bool shown = !Settings::getIsShowOtherRole();
  Settings::saveIsShowOtherRole(shown);
  showMarks();
  World::mOtherRoleMgr->changeShowOtherRoleObj(shown);
  platformManager().changeOtherRoleObj();
}

// Asks the server for a logout and marks the switch in the UI manager; this handler does not close
// the screen itself. Logging back in, below, goes through the platform's logout instead and sends
// no request here.
void SystemSettingUI::onMenuItemSwitchRolesClicked() {
  forgetChatDraft();
  Tcp::send(req_logout());
  uiMgr().mIsSwitchingRole = true;
}

void SystemSettingUI::onMenuItemLogBackInClicked() {
  coreSide().setRoleSize(0);
  World::setAutoBatStateIsMark(false);
  platformManager().logout();
}

void showSystemSettingUI() { uiMgr().show<SystemSettingUI>(); }

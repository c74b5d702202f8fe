/*
 * Shows a pulsing tip on the town HUD while applications wait unseen. A notice reaches recv, which
 * goes through MainUI::guildApplyTips to refresh; that reads the shared flag
 * MainUI::mHasGuildApplyMessage and the character's position. Opening or closing the tip clears
 * the flag, so it must be set again before the tip can return. The two MainUI methods at the end
 * find the tip by its tag.
 */
#include "features/guild/GuildApplyTip.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/guild/GuildBasicCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/UiMessage.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/social/Social.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace engine;

namespace {

enum TextId { kTextNewApplications = 11850 };
constexpr Point kPlace{230, -160};  // from the HUD's left edge and its upper edge, under the hero's panel
constexpr float kFontSize = 18;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;

// Without a role, or with a guild id of 0, the answer is false, whatever the position says.
bool mayAnswer() {
  const int position = World::mMainRole ? World::mMainRole->mGuildPos : kGuildPositionNotset;
  return World::mMainRole && World::mMainRole->mGuildID != 0 &&
         (position == kGuildMaster || position == kGuildViceMaster);
}

GuildApplyTip* tipOf(const MainUI& hud) { return hud.getChildByTag<GuildApplyTip>(GuildApplyTip::kTag); }

}  // namespace

GuildApplyTip::GuildApplyTip() {
  setTag(kTag);
  auto* open = make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png");
  open->setHandler({this, &GuildApplyTip::onOpenClicked}, "onMenuItemGuildApplyTipsClicked");
  auto* close = make<MenuItem>("ui_close.png");
  close->setHandler(
      [] {
        if (MainUI* hud = MainUI::current()) hud->onMenuItemGuildApplyTipsClose();
      },
      "onMenuItemGuildApplyTipsClose");
  close->setScale(0.6f);
  close->setPosition({85, 25});
  addChild(make<Menu>(open, close));
  outline(addLabel(*this, localText(kTextNewApplications), kFontSize)).setMaxWidth(140);
  // Hidden until refresh decides, since the flag may not be set when the HUD is built.
  setVisible(false);
}

void GuildApplyTip::recv(int event, int, Point, int) {
  if (event != UiMessage::GuildApplication) return;
  if (MainUI* hud = MainUI::current()) hud->guildApplyTips();
}

void GuildApplyTip::refresh() {
  const bool shown = MainUI::mHasGuildApplyMessage && mayAnswer();
  // The action count guards against stacking: refresh runs on every notice, and a second pulse
  // would fight the first over the scale. One pulse grows to 1.3 and back in 0.4 seconds.
  if (shown && getActionCount() == 0) {
    runAction(act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)})));
  } else if (!shown) {
    stopPulse();
  }
  setVisible(shown);
  if (MainUI* hud = MainUI::current()) {
    // The height is read anew at each refresh: a HUD 640 high puts the tip at y = 480.
    setPosition({kPlace.x, hud->getContentSize().height + kPlace.y});
  }
}

void GuildApplyTip::stopPulse() {
  stopAllActions();
  // Stopping can catch the pulse halfway, so the scale is put back to 1.
  setScale(1);
}

void GuildApplyTip::onOpenClicked() {
  if (!isVisible() || !GuildApplyMgr::mCurrent) return;
  // The applications are seen: the tip stays until their list closes, and comes back with the next one.
  MainUI::mHasGuildApplyMessage = false;
  stopPulse();
  GuildApplyMgr::mOpenedFromTip = true;
  GuildApplyMgr& applicants = *GuildApplyMgr::mCurrent;
  // The request starts after the rows already held. Nothing is opened here; mOpenedFromTip, set
  // before the request, tells the panel how to enter once it opens.
  applicants.reqGuildApplyData(applicants.getApplySize(), GuildApplyMgr::kPageSize);
}

void MainUI::guildApplyTips() {
  // A waiting application takes precedence over the friends' tip, which is hidden first.
  if (mHasGuildApplyMessage) hideSocialFriendTips();
  if (GuildApplyTip* tip = tipOf(*this)) tip->refresh();
}

void MainUI::onMenuItemGuildApplyTipsClose() {
  mHasGuildApplyMessage = false;
  if (GuildApplyTip* tip = tipOf(*this)) {
    tip->stopPulse();
    tip->setVisible(false);
  }
}

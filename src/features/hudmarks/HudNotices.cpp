// The server's notices that wait on the town HUD behind an icon of their own: the boss that someone else woke, and
// the invitations to a duel or a team copy.

#include "features/hudmarks/HudNotices.h"

#include "common/Utils.h"
#include "config/world/MonsterCfg.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/arena/Arena.h"
#include "features/teamcopy/TeamCopy.h"
#include "features/wakeboss/WakeBoss.h"
#include "graph/Kit.h"
#include "hooks/RedDots.h"
#include "uilogic/hud/HudPopUps.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"

using namespace townhud;

namespace {

enum Tag {
  kTeamInvitation = 9200,
  kTeamInvitationPlace = 9201,
  kDuelInvitation = 9300,
  kDuelInvitationPlace = 9301,
  kWakeBossIcon = 10000,
  kWakeBossPanel = 988000,
  kWakeBossLabels = 1000,
  kWaker = 1,
  kBossName = 2,
  kBossTitle = 3,
  kWokenWords = 4,
};

/// A closed panel waits this far to the right, at its height.
constexpr float kClosedX = 50000;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;
/// The notice's name among the HUD's pop-ups.
constexpr const char* kWakeBossPopUp = "wakeBoss";

/// The words before the boss's name and the name make one line, centred as a whole, as the lines above it are, and
/// parted by one space of the words' type, as one text would be.
void centreLine(engine::Label& words, engine::Label& name) {
  const auto widthOf = [&words](const char* text) {
    return engine::Label(text, words.getFontName(), words.getFontSize()).getContentSize().width;
  };
  const float gap = widthOf("x x") - widthOf("xx");
  const float wordsWidth = words.getBoundingBox().size.width;
  const float left = -(wordsWidth + gap + name.getBoundingBox().size.width) / 2;
  words.setPositionX(left + wordsWidth);  // anchored at its right
  name.setPositionX(left + wordsWidth + gap);
}

/// An invitation's icon stands in its place, pulsing, while it waits, and is parked otherwise.
void showInvitation(MainUI& hud, int iconTag, int placeTag, bool shown) {
  engine::Node* icon = hud.getChildByTag(iconTag);
  const engine::Node* place = hud.getChildByTag(placeTag);
  if (!icon || !place) return;
  icon->stopAllActions();
  icon->setScale(1);
  icon->setPosition(shown ? place->getPosition() : kParkingPlace);
  if (shown) {
    icon->runAction(engine::act::forever(engine::act::sequence(
        {engine::act::scaleTo(kPulseSeconds, kPulseScale), engine::act::scaleTo(kPulseSeconds, 1)})));
  }
}

}  // namespace

void MainUI::showWakeBossNtyIcon(bool show) {
  engine::MenuItem& icon = menuItem(kSideMenu, kWakeBossIcon);
  icon.setVisible(show);
  icon.setEnabled(show);
}

void MainUI::showWakeBossNtyUI() {
  if (const WakeBossMgr* boss = WakeBossMgr::mCurrent) {
    const TagAccess labels = under(node(kWakeBossPanel, kWakeBossLabels));
    labels.label(kWaker).setString(Utils::makeStr("[%s] %s", boss->Waker.serverName, boss->Waker.name));
    if (const MonsterCfgDef* monster = MonsterCfg::getCfg(MonsterCfg::getAnyMonsterID(boss->BossGroupId))) {
      labels.label(kBossName).setString(monster->name);
      labels.label(kBossTitle).setString(monster->name);
      centreLine(labels.label(kWokenWords), labels.label(kBossName));
    }
  }
  hudpopups::holdTouches(node(kWakeBossPanel));
  node(kWakeBossPanel).setPosition(screenCenter());
}

void MainUI::hideWakeBossNtyUI() {
  node(kWakeBossPanel).setPositionX(kClosedX);
  hudpopups::closed(kWakeBossPopUp);
}

/// One invitation at a time: a team copy's comes before the duels.
void MainUI::showBeInvitedIcon() {
  const SyncTeamCopyMgr* teams = SyncTeamCopyMgr::mCurrent;
  const SynArenaMgr* duels = SynArenaMgr::mCurrent;
  const bool teamWaits = teams && teams->hasInvitation();
  showInvitation(*this, kTeamInvitation, kTeamInvitationPlace, teamWaits);
  showInvitation(*this, kDuelInvitation, kDuelInvitationPlace, !teamWaits && duels && duels->isStillApply());
}

void MainUI::clearBeInvitedRecord() {
  if (SyncTeamCopyMgr* teams = SyncTeamCopyMgr::mCurrent) teams->clearInvitation();
  if (SynArenaMgr* duels = SynArenaMgr::mCurrent) duels->clearAllApply();
}

namespace hudnotices {

void openWakeBossNotice() {
  // The notice is read, and its icon goes, once it opens: while it waits behind another pop-up, both stay.
  hudpopups::open(kWakeBossPopUp, [] {
    MainUI* hud = MainUI::current();
    if (!hud) return;
    if (WakeBossMgr* boss = WakeBossMgr::mCurrent) {
      boss->NoticePending = false;
      RedDots::refresh("wakeBoss");
    }
    hud->showWakeBossNtyIcon(false);
    hud->showWakeBossNtyUI();
  });
}

void challengeWakeBoss() {
  if (MainUI* hud = MainUI::current()) hud->hideWakeBossNtyUI();
  if (WakeBossMgr* boss = WakeBossMgr::mCurrent) boss->reqWakeBossJoinActivity();
}

void closeWakeBossNotice() {
  if (MainUI* hud = MainUI::current()) hud->hideWakeBossNtyUI();
}

void showWaitingNotices(MainUI& hud) {
  hud.showWakeBossNtyIcon(WakeBossMgr::mCurrent && WakeBossMgr::mCurrent->NoticePending);
  hud.showBeInvitedIcon();
}

}  // namespace hudnotices

// The town HUD's marks, guidances and notices, played: a notice of the server that waits behind its icon, a red dot
// that slides with the HUD's lists, a quest's step that points at the button it needs, a refusal that loses nothing,
// and odd data.

#include "app/game/Game.h"
#include "common/Clock.h"
#include "config/world/MonsterCfg.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/wakeboss/WakeBossMgr.h"
#include "protocol/messages/WakeBoss.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kBossGroup = 1004;
constexpr int kBossHall = 506952;

MainUI& hud() { return *MainUI::current(); }

/// The HUD's icon of that handler is there to be tapped.
bool iconShown(const std::string& handler) {
  MainUI* town = MainUI::current();
  const auto* icon = town ? dynamic_cast<engine::MenuItem*>(test::findByHandler(*town, handler)) : nullptr;
  return icon && test::isOnScreen(*icon) && icon->isEnabled();
}

bool wakeNoticeOpen() {
  const engine::Node* panel = test::findByTags(hud(), {988000});
  return panel && test::isOnScreen(*panel);
}

/// The practice world's clock reaches the next hour, at which a hero of another server wakes the player's boss.
void reachTheNextHour(Journey& journey) {
  constexpr std::time_t kHour = 60 * 60;
  Clock::set((Clock::now() / kHour + 1) * kHour - 1);
  journey.stage().run(2);
  journey.waitForAnswers();
}

std::string bossName() {
  const MonsterCfgDef* monster = MonsterCfg::getCfg(MonsterCfg::getAnyMonsterID(kBossGroup));
  return monster ? monster->name : "";
}

void pushWake(Journey& journey, const std::string& name, const std::string& server) {
  notify_wake_boss_boss_waked notice;
  notice.waker.roleId = 9999;
  notice.waker.name = name;
  notice.waker.serverName = server;
  notice.bossGroupId = kBossGroup;
  notice.secondsToRefresh = 600;
  journey.server().push(notice);
  journey.waitUntil([] { return iconShown("onMenuItemWakeBossNtyClicked"); }, "the woken boss's icon");
}

}  // namespace

// A boss woken on another server waits behind its icon; the panel says who woke which boss, in names of any script
// and with % signs as they are. Closing it leaves nothing pending; a challenge that comes too late is refused with its
// reason and leaves the hero in town; and on the hour, when a hero of another server wakes the player's boss, the
// challenge takes the hero into the boss's hall.
TEST_F(Journey, HudMarksWokenBossWaitsBehindItsIconAndLeadsToTheFight) {
  addCharacter({.level = 15});
  enterTown();
  EXPECT_FALSE(iconShown("onMenuItemWakeBossNtyClicked")) << "nobody woke the boss yet";

  pushWake(*this, "张%s伟", "百%d服");
  EXPECT_FALSE(wakeNoticeOpen()) << "the panel waits for the icon";
  tapHandler("onMenuItemWakeBossNtyClicked");
  EXPECT_TRUE(wakeNoticeOpen());
  EXPECT_TRUE(shows("[百%d服] 张%s伟"));
  EXPECT_FALSE(iconShown("onMenuItemWakeBossNtyClicked")) << "the notice is read";
  EXPECT_FALSE(Game::mWakeBossMgr->NoticePending);
  tapHandler("onMenuItemWakeBossNtyCloseClicked");
  EXPECT_FALSE(wakeNoticeOpen());

  // The practice boss sleeps: this wake was over before the challenge.
  pushWake(*this, "Ysolde", "Frost Reach");
  tapHandler("onMenuItemWakeBossNtyClicked");
  tapText("Challenge");
  waitForAnswers();
  EXPECT_TRUE(shows("The boss has already fallen.")) << "the refusal says why";
  EXPECT_FALSE(wakeNoticeOpen());
  ASSERT_NE(MainUI::current(), nullptr) << "the hero stays in town";
  EXPECT_THAT(server().received<req_wake_boss_enter_copy>(), SizeIs(1));

  reachTheNextHour(*this);
  waitUntil([] { return iconShown("onMenuItemWakeBossNtyClicked"); }, "the icon of the hour's wake");
  stage().savePng("hud_marks/wake-icon.png");
  tapHandler("onMenuItemWakeBossNtyClicked");
  EXPECT_TRUE(shows("[Ember Vale] Brann"));
  EXPECT_TRUE(shows("has woken"));
  ASSERT_FALSE(bossName().empty());
  EXPECT_TRUE(shows(bossName()));
  stage().savePng("hud_marks/wake-notice.png");
  tapText("Challenge");
  waitUntil([] { return Game::mMainRole->getSceneID() == kBossHall; }, "the boss's hall", 30);
}

#include "support/game/Levels.h"

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "protocol/messages/Property.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

namespace test {

void putAwayAnnouncements(Journey& journey) {
  for (int tries = 0; tries < 5 && uiMgr().find("NewConfirmDialog"); ++tries) {
    const engine::Node* hint = findByTags(*uiMgr().find("NewConfirmDialog"), {1200, 1220});
    journey.waitUntil([hint] { return hint->getOpacity() > 0; }, "the announcement to take a tap");
    journey.tapHandler("onMenuItemTouchLayer");
    journey.waitUntil([] { return !uiMgr().find("NewConfirmDialog"); }, "the announcement to go");
  }
}

void reachLevel(Journey& journey, int level) {
  journey.server().withSession([level](practice::Session& session) { session.character().level = level; });
  notify_lvl_up reached;
  reached.level = level;
  journey.server().push(reached);
  journey.waitUntil([level] { return Game::mMainRole->getLvl() == level; }, "the level");
  journey.stage().run(1);
  putAwayAnnouncements(journey);
}

}  // namespace test

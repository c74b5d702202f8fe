/*
 * Test helpers that bring a hero to a wanted level by driving the client through a Journey and,
 * where the level comes from the server, changing the practice server's state first. Each change
 * on the server is followed by a wait until Game::mMainRole shows it, since the client learns of
 * it only by message. The two ways to gain a level in town both finish in putAwayAnnouncements, so
 * that what follows finds no announcement in its way.
 */
#include "support/game/Levels.h"

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "core/role/MainRole.h"
#include "practice_server/Session.h"
#include "practice_server/Store.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/HeroLevel.h"
#include "protocol/messages/Property.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace test {

// Both ranges include their ends: a lastSide of 3503 adds 3501, 3502 and 3503, and one below 3501
// adds no side quest. Ids are appended without a look at those already saved, so a second call
// lists them twice.
void finishTheQuestsUpTo(practice::Character& character, int lastSide) {
  Json::Value& finished = character.saved["quests"]["finished"];
  for (int quest = 101; quest <= 125; ++quest) finished.append(quest);  // the main line, past the forge
  for (int quest = 3501; quest <= lastSide; ++quest) finished.append(quest);
}

void playIntoTownAHeroMadeAt(Journey& journey, int level) {
  {
    // The starting level must be set before createCharacter; the lock is released with this block,
    // before the journey starts waiting on the server.
    const auto held = journey.server().server().lock();
    practice::startNewHeroesAt(journey.server().server(), level);
  }
  journey.launchToLogin();
  journey.registerAccount();
  journey.createCharacter("Wilma");
  journey.waitUntil([] { return !uiMgr().isOpen("NewBie"); }, "the end of the opening lines");
  journey.waitUntil([] { return uiMgr().isOpen("BattleDialog"); }, "the guide's first words");
  while (uiMgr().isOpen("BattleDialog")) journey.tapHandler("onMenuItemDialogClicked");
  journey.waitForText("How to fight");
  journey.tapHandler("onMenuItemCloseClicked");
  fightUntil(journey, [] { return !GameMgr::mIsNewbie; });
  journey.waitForTown(30);
  journey.waitForAnswers();
  journey.waitUntil([level] { return Game::mMainRole->getLvl() == level; }, "the level that the hero was made at");
}

void putAwayAnnouncements(Journey& journey) {
  // A level may announce a few things, one after another; a bound keeps a broken chain from holding the journey.
  constexpr int kMostAnnouncements = 5;
  // When the tries run out the function simply returns, without failing the test.
  for (int tries = 0; tries < kMostAnnouncements; ++tries) {
    // A guidance that the level starts may close an announcement while it fades in.
    const engine::Weak<engine::Node> announcement = uiMgr().find("NewConfirmDialog");
    if (!announcement) return;
    const engine::Weak<engine::Node> hint = findByTags(*announcement, {1200, 1220});
    journey.waitUntil([&hint] { return !hint || hint->getOpacity() > 0; }, "the announcement to take a tap");
    if (!announcement) continue;
    journey.tapHandler("onMenuItemTouchLayer");
    // The next announcement has the same name, so a different node under it also counts as this
    // one gone.
    journey.waitUntil(
        [&announcement] { return !announcement || uiMgr().find("NewConfirmDialog") != announcement.get(); },
        "the announcement to go");
  }
}

void reachLevel(Journey& journey, int level) {
  // The saved level changes before the notice goes out, so server and client agree once it is
  // handled. Experience is left as it was.
  journey.server().withSession([level](practice::Session& session) { session.character().level = level; });
  notify_lvl_up reached;
  reached.level = level;
  journey.server().push(reached);
  journey.waitUntil([level] { return Game::mMainRole->getLvl() == level; }, "the level");
  // Gives the announcements time to open: putAwayAnnouncements returns at once if it finds none.
  journey.stage().run(1);
  putAwayAnnouncements(journey);
}

void riseALevel(Journey& journey) {
  journey.server().withSession([](practice::Session& session) {
    const practice::Character& hero = session.character();
    // Gives just what is missing: with 100 in the level's row and 30 already earned, 70.
    practice::giveExp(session, RoleCfg::getCfg(RoleType2Job(hero.roleType), hero.level)->getExp() - hero.exp);
  });
  const int level = Game::mMainRole->getLvl() + 1;
  journey.waitUntil([level] { return Game::mMainRole->getLvl() == level; }, "the next level");
  journey.stage().run(1);
  putAwayAnnouncements(journey);
}

void leaveThePetsLesson(Journey& journey) {
  journey.waitForText("Put a pet in a cheering place.");
  journey.stage().run(1);  // the pets' icon has slid out from under the expand button
  tapWhatTheGuidanceNames(journey, *MainUI::current(), "the pets");
  journey.waitUntil([] { return uiMgr().isOpen("PetMonsterUI"); }, "the pets");
  journey.stage().pressEditKey(engine::EditKey::Escape);
  journey.waitUntil([] { return !uiMgr().isOpen("PetMonsterUI"); }, "the town, at Escape");
}

}  // namespace test

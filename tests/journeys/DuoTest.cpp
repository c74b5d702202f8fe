// Two clients in one synchronised scene: this test's, and a second one in a process of its own, which is this test
// program run again for the hidden test below. The second client writes down what it sees, for the first to compare.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/game/Game.h"
#include "config/world/MonsterCfg.h"
#include "core/object/Monster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "practice_server/features/Characters.h"
#include "practice_server/features/Sync.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Sync.h"
#include "support/game/Journey.h"
#include "support/game/SecondClient.h"
#include "support/game/TextFit.h"
#include "tcp/NetProxy.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/battle/FightingUI.h"

using test::Journey;
using testing::IsEmpty;

namespace {

constexpr int kKeep = 505001;  // a synchronised team copy
constexpr int kGoblin = 1003;
constexpr const char* kPartnerAccount = "partner";
constexpr const char* kPartnerPassword = "secret2";
constexpr const char* kPortVariable = "ZORQ_DUO_WEB_PORT";
constexpr const char* kViewVariable = "ZORQ_DUO_VIEW";
constexpr engine::Point kMySpot{760, 110};
constexpr engine::Point kPartnerSpot{760, 190};
/// A wait for what the other client does, in the game's time of both clients, which keep step.
constexpr float kLongWait = 600;
constexpr float kNear = 1.5f;

MainRole& hero() { return *Game::mMainRole; }
SyncFightingMgr& sync() { return *Game::mSyncFightingMgr; }

bool isFighting() {
  return Game::mMainRole && !Game::mIsSwitchingScene && hero().getSceneID() == kKeep &&
         hero().getCtrlMode() == ObjCtrlMode::Own && Game::getState() == GameState::Playing;
}

bool standsAt(engine::Point spot) {
  return hero().getPosition().distanceTo(spot) < kNear && hero().getState() == ObjState::Idle;
}

void press(test::Stage& stage, engine::Key key) {
  stage.keyDown(key);
  stage.step();
  stage.keyUp(key);
}

/// What one client sees of a fighter.
struct Seen {
  engine::Point position;
  std::int64_t hp = 0;
};

/// What the second client sees, by sync id; its own character is under "self".
struct View {
  std::map<int, Seen> fighters;
  Seen self;
  int selfSyncId = 0;
  std::map<int, int> castsSeen;  ///< how often each other player was seen to start a skill
};

/// Counts the other players' skills as the second client sees them start.
class CastWatch {
 public:
  void look() {
    for (const auto& [syncId, role] : sync().getRoles()) {
      const bool casting = role && role->getState() == ObjState::Skill;
      if (casting && !std::exchange(mCasting[syncId], true)) ++mCasts[syncId];
      if (!casting) mCasting[syncId] = false;
    }
  }
  const std::map<int, int>& casts() const { return mCasts; }

 private:
  std::map<int, bool> mCasting;
  std::map<int, int> mCasts;
};

void writeView(const std::filesystem::path& file, const CastWatch& watch) {
  std::ostringstream text;
  for (const auto& [syncId, count] : watch.casts()) text << "cast " << syncId << " 0 0 " << count << '\n';
  text << "self " << hero().getSyncID() << ' ' << hero().getPositionX() << ' ' << hero().getPositionY() << ' '
       << hero().getHp() << '\n';
  for (const auto& [syncId, role] : sync().getRoles()) {
    if (role)
      text << "fighter " << syncId << ' ' << role->getPositionX() << ' ' << role->getPositionY() << ' ' << role->getHp()
           << '\n';
  }
  for (const auto& [syncId, monster] : sync().getMonsters()) {
    if (monster)
      text << "fighter " << syncId << ' ' << monster->getPositionX() << ' ' << monster->getPositionY() << ' '
           << monster->getHp() << '\n';
  }
  // Renamed into place, so that the reader never meets half a view.
  const std::filesystem::path part = file.string() + ".part";
  std::ofstream(part) << text.str();
  std::filesystem::rename(part, file);
}

View readView(const std::filesystem::path& file) {
  View view;
  std::ifstream in(file);
  std::string kind;
  int syncId = 0;
  Seen seen;
  while (in >> kind >> syncId >> seen.position.x >> seen.position.y >> seen.hp) {
    if (kind == "self") {
      view.self = seen;
      view.selfSyncId = syncId;
    } else if (kind == "cast") {
      view.castsSeen[syncId] = static_cast<int>(seen.hp);
    } else {
      view.fighters[syncId] = seen;
    }
  }
  return view;
}

bool agrees(const Seen& seen, const LivingObject& object) {
  return seen.position.distanceTo(object.getPosition()) < kNear && seen.hp == object.getHp();
}

/// Where a fighter stands and what it has left, as one client sees it, for a failure's message.
std::string told(const Seen& seen) {
  std::ostringstream text;
  text << "at (" << seen.position.x << ", " << seen.position.y << ") with " << seen.hp << " hp";
  return text.str();
}

std::string told(const LivingObject& object) { return told(Seen{object.getPosition(), object.getHp()}); }

std::string told(const View& view, int syncId) {
  const auto seen = view.fighters.find(syncId);
  return seen == view.fighters.end() ? "not there" : told(seen->second);
}

/// The nearest monster that the server still holds, or null.
Monster* nearestMonster() {
  Monster* nearest = nullptr;
  for (const auto& [syncId, monster] : sync().getMonsters()) {
    if (!monster || monster->isDead()) continue;
    if (!nearest || hero().getPosition().distanceTo(monster->getPosition()) <
                        hero().getPosition().distanceTo(nearest->getPosition()))
      nearest = monster;
  }
  return nearest;
}

/// One move of a player at the keys: walk up level with the nearest monster, turn to it, or strike.
void fightOn(Journey& journey) {
  test::Stage& stage = journey.stage();
  const Monster* monster = nearestMonster();
  if (!monster || Game::getState() != GameState::Playing) return stage.step(4);
  const engine::Point gap = monster->getPosition() - hero().getPosition();
  if (std::abs(gap.y) > 30) return press(stage, gap.y > 0 ? engine::kKeyUp : engine::kKeyDown);
  if (std::abs(gap.x) > 160 || hero().isFaceLeft() != (gap.x < 0))
    return press(stage, gap.x > 0 ? engine::kKeyRight : engine::kKeyLeft);
  press(stage, engine::kKeyAction);
  stage.step(6);
}

TEST_F(Journey, DuoAgreeOnPositionsAndHpAndOneFightsOnWhenTheOtherIsKilled) {
  addCharacter({.name = "Robin"});
  enterTown();
  {
    const auto held = server().server().lock();
    server().addAccount(kPartnerAccount, kPartnerPassword);
    addNewCharacter(server().server(), kPartnerAccount, "Marian", 4);
    server().server().store().save();
  }
  test::TempDir folder;
  const std::filesystem::path viewFile = folder.path() / "view.txt";
  test::SecondClient partner(
      server(), "Journey.DISABLED_DuoSecondClient",
      {{kPortVariable, std::to_string(server().server().webPort())}, {kViewVariable, viewFile.string()}});
  const auto waitForPartner = [&](const std::function<bool()>& condition, const std::string& what,
                                  const std::function<std::string()>& seen = {}) {
    partner.waitUntil(*this, condition, what, kLongWait, seen);
  };
  waitForPartner([&] { return server().received<req_enter_city>().size() >= 2; }, "the second client in town");

  {
    const auto held = server().server().lock();
    ASSERT_EQ(server().server().players().size(), 2u);
    ASSERT_NE(practice::startSyncScene(server().server(), server().server().players(), kKeep), 0);
  }
  waitForPartner([] { return isFighting() && sync().getRoles().size() == 1 && sync().getMonsters().size() == 2; },
                 "the fight with the partner and two monsters");
  EXPECT_EQ(server().received<req_get_scene_objects>().size(), 2u);
  EXPECT_TRUE(Tcp::mIsProcessMultiPackets) << "every queued message is handled in each frame of the fight";
  std::vector<int> monsterIds;
  for (const auto& [syncId, monster] : sync().getMonsters()) monsterIds.push_back(syncId);
  // The map's monsters are only models loaded beforehand: the server's two are all that fight.
  const int goblinModel = MonsterCfg::getCfg(kGoblin)->resID;
  EXPECT_TRUE(sync().hasPreloadedModel(goblinModel));
  EXPECT_EQ(hero().getScene()->getObjsByType(ObjType::Monster).size(), 2u);
  const int partnerSyncId = sync().getRoles().begin()->first;
  const engine::Weak<Role> partnerRole = sync().getRoles().begin()->second;
  ASSERT_TRUE(partnerRole);
  EXPECT_EQ(partnerRole->getName(), "Marian");
  EXPECT_TRUE(partnerRole->mIsTeammate);

  // Where each stands, and with how many hit points, is the same on both screens.
  hero().walkTo(kMySpot, 0, "run");
  waitUntil([] { return standsAt(kMySpot); }, "the hero at its place");
  EXPECT_FALSE(sync().isNetworkStuck()) << "the server echoed the walk";
  waitForPartner(
      [&] {
        const View view = readView(viewFile);
        const auto mine = view.fighters.find(hero().getSyncID());
        return view.selfSyncId == partnerSyncId && mine != view.fighters.end() && agrees(mine->second, hero()) &&
               partnerRole && agrees(view.self, *partnerRole);
      },
      "both clients to agree on where the two stand",
      [&] {
        const View view = readView(viewFile);
        return "the hero " + told(hero()) + " here and " + told(view, hero().getSyncID()) + " there; the partner " +
               (partnerRole ? told(*partnerRole) : "gone") + " here and " + told(view.self) + " there (sync id " +
               std::to_string(view.selfSyncId) + ")";
      });
  stage().savePng("sync/duo.png");
  // The partner's name and the hero's, read with the HUD over them as it keeps them.
  EXPECT_THAT(test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true}), IsEmpty());

  // The partner strikes the goblin; both clients and the server agree on what it has left.
  Monster* goblin = nearestMonster();
  ASSERT_TRUE(goblin);
  const int goblinSyncId = goblin->getSyncID();
  const auto serverHp = [&] {
    const auto held = server().server().lock();
    return practice::syncFighterHp(server().server(), goblinSyncId);
  };
  waitForPartner(
      [&] {
        const View view = readView(viewFile);
        const auto seen = view.fighters.find(goblinSyncId);
        return goblin->getHp() < goblin->getMaxHp() && seen != view.fighters.end() && agrees(seen->second, *goblin) &&
               serverHp() == goblin->getHp();
      },
      "both clients to agree on the goblin's wounds",
      [&] {
        return "the goblin " + told(*goblin) + " here, " + told(readView(viewFile), goblinSyncId) +
               " to the partner and with " + std::to_string(serverHp()) + " hp at the server";
      });
  EXPECT_GT(goblin->getHp(), 0);

  // The hero casts its first skill, which the partner sees.
  for (int press = 0; press < 100 && server().received<req_sync_skill>().empty(); ++press) {
    test::Stage& stage = this->stage();
    ::press(stage, engine::kKeyButton1);
    stage.step(10);
  }
  ASSERT_FALSE(server().received<req_sync_skill>().empty()) << "the hero cast nothing";
  waitForPartner([&] { return readView(viewFile).castsSeen[hero().getSyncID()] > 0; }, "the partner to see the cast");
  ASSERT_FALSE(partner.hasEnded()) << "killed below in mid-fight, not ended by itself";

  // The partner's program dies in mid-fight; the server tells of its leaving, and the hero fights on alone.
  partner.kill();
  waitUntil([] { return sync().getRoles().empty(); }, "the partner to leave the scene", kLongWait);
  EXPECT_TRUE(shows("Marian has left the fight."));
  EXPECT_TRUE(!partnerRole || !hero().getScene()->isContainObj(partnerRole));
  for (int move = 0; move < 3000 && !sync().isCurMonsterClear(); ++move) fightOn(*this);
  ASSERT_TRUE(sync().isCurMonsterClear()) << "the hero stood still at " << hero().getPositionX();
  waitForAnswers();
  for (const int syncId : monsterIds) {
    const auto held = server().server().lock();
    EXPECT_EQ(practice::syncFighterHp(server().server(), syncId), -1) << "the server still holds monster " << syncId;
  }
  EXPECT_GT(server().received<req_sync_attack>().size(), 10u);
  EXPECT_FALSE(server().received<req_sync_motion>().empty());
  EXPECT_FALSE(server().received<req_ping>().empty());
  EXPECT_EQ(server().received<req_sync_scene_ready>().size(), 2u) << "each client, at the end of its count-down";

  sync().syncFightingGiveUp();
  waitForTown();
  EXPECT_EQ(hero().getCtrlMode(), ObjCtrlMode::Local);
  EXPECT_FALSE(Tcp::mIsProcessMultiPackets) << "one message a frame again";
  EXPECT_EQ(hero().getSyncID(), 0);
  EXPECT_TRUE(sync().getMonsters().empty());
  EXPECT_FALSE(sync().hasPreloadedModel(goblinModel));
}

// The second client: it joins the fight, takes its place, and strikes the goblin until it is down to six tenths.
// It tells what it sees until the first test ends it.
TEST_F(Journey, DISABLED_DuoSecondClient) {
  const char* port = std::getenv(kPortVariable);
  const char* viewFile = std::getenv(kViewVariable);
  ASSERT_TRUE(port && viewFile) << "only the duo starts this";
  useServerAt(std::stoi(port));
  launchToLogin();
  logIn(kPartnerAccount, kPartnerPassword);
  startGame();
  waitUntil(isFighting, "the synchronised fight", kLongWait);
  hero().walkTo(kPartnerSpot, 0, "run");
  waitUntil([] { return standsAt(kPartnerSpot); }, "the partner at its place");

  CastWatch watch;
  for (int frame = 0; Tcp::mNetProxy.isConnected(); ++frame) {
    watch.look();
    if (frame % 4 == 0) writeView(viewFile, watch);
    const Monster* goblin = nearestMonster();
    const bool strikes = goblin && goblin->getHp() * 10 > goblin->getMaxHp() * 6;
    if (strikes && frame % 12 == 0 && Game::getState() == GameState::Playing) {
      press(stage(), engine::kKeyAction);
    } else {
      stage().step();
    }
  }
}

}  // namespace

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Clock.h"
#include "common/Hashes.h"
#include "config/Cfgable.h"
#include "config/TableFiles.h"
#include "config/event/AnswerActivityCfg.h"
#include "config/event/LotteryNewCfg.h"
#include "config/event/TwistEggCfg.h"
#include "config/event/WishingWellCfg.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/pve/DungeonCfg.h"
#include "config/pve/FamousCfg.h"
#include "config/pve/VientianeTowerCfg.h"
#include "config/pve/WakeBossCfg.h"
#include "config/pve/WorldBossCfg.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/pvp/ElectionCfg.h"
#include "config/pvp/PvpCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/WingsCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/ClientSettings.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/Store.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/BlowReach.h"
#include "practice_server/features/BossFight.h"
#include "practice_server/features/Characters.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/HeroLevel.h"
#include "practice_server/features/Pets.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/SceneFloors.h"
#include "practice_server/features/Sync.h"
#include "protocol/messages/Account.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Alliance.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/CatcherGift.h"
#include "protocol/messages/Charge.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/DailyPvp.h"
#include "protocol/messages/DragonTrial.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Election.h"
#include "protocol/messages/FamesHall.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/KingsWar.h"
#include "protocol/messages/Lottery.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/MysticalCopy.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Quest.h"
#include "protocol/messages/Quiz.h"
#include "protocol/messages/RealPvp.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Sync.h"
#include "protocol/messages/TeamCopy.h"
#include "protocol/messages/VientianeTower.h"
#include "protocol/messages/WakeBoss.h"
#include "protocol/messages/Wing.h"
#include "protocol/messages/WorldBoss.h"
#include "support/game/Hours.h"
#include "support/game/TestServer.h"
#include "tcp/Registry.h"
#include "tcp/SafeQueue.h"
#include "tcp/Tcp.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Talks to the server through the client's transport, without the game.
class PracticeServer : public testing::Test {
 protected:
  void SetUp() override {
    test::loadSampleTables();
    connect();
  }
  void TearDown() override { Tcp::close(); }

  void connect() { ASSERT_TRUE(Tcp::create("127.0.0.1", mServer.server().gamePort())); }

  /// The answer of the wanted kind, if one came.
  template <typename Answer>
  std::optional<Answer> ask(INetPacket&& request) {
    std::optional<Answer> answer;
    regit_create(Answer::kKey, creator<Answer>::create);
    Tcp::send(request);
    mServer.settle();
    for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
      if (message->key() == Answer::kKey) answer = static_cast<Answer&>(*message);
    }
    return answer;
  }

  int logIn(const std::string& account, const std::string& password) {
    req_login request;
    request.account = account;
    request.passwordDigest = md5(password);
    return ask<ack_login>(std::move(request)).value().errorCode;
  }

  ack_createrole create(const std::string& name) {
    req_createrole request;
    request.templateId = 1;
    request.name = name;
    return ask<ack_createrole>(std::move(request)).value();
  }

  int select(int roleId) {
    req_select_role request;
    request.roleId = roleId;
    return ask<ack_select_role>(std::move(request)).value().errorCode;
  }

  /// Logs in as Pia, a new hero of the Brawl Pit's highest row, on a Monday in the pit's hours.
  void playInThePitsHours();

  /// Logs in as a new hero whose friends are `friends`.
  void playWithFriends(std::initializer_list<int> friends) {
    mServer.addAccount("anna", "secret1");
    ASSERT_EQ(logIn("anna", "secret1"), 0);
    ASSERT_EQ(select(create("Rowena").roleId), 0);
    mServer.withSession([friends](practice::Session& session) {
      for (const int id : friends) session.character().saved["social"]["friends"].append(id);
    });
  }

  /// The scenes and dungeons of these rows in place of the sample's, beside the sample's other tables.
  static void useDungeons(const std::string& scenes, const std::string& dungeons) {
    {
      const test::TableFiles files;
      SceneCfg::load(files.write("scene.ini", scenes));
      DungeonCfg::load(files.write("dungeon.ini", dungeons));
    }
    test::useSampleTables();
  }

  /// A friend dungeon of three floors from 506111, each but the last with a portal, and a pet dungeon of two from
  /// 506121, the pet dungeon's from `petLevel`, each run for `energy`.
  static void useThreeFloorsAndTwo(int energy, int petLevel) {
    useDungeons(
        "[1]\nsceneId=506111\nsceneType=8\nhasPortal=1\ncopy_gold=5\n"
        "[2]\nsceneId=506112\nsceneType=8\nhasPortal=1\n"
        "[3]\nsceneId=506113\nsceneType=8\ncopy_gold=250\n"
        "[4]\nsceneId=506121\nsceneType=12\nhasPortal=1\n"
        "[5]\nsceneId=506122\nsceneType=12\ncopy_gold=900\n",
        fmt::format("[Firend_dungeons]\ndungeon_list=2\n[pet_dungeons]\ndungeon_list=3\n"
                    "[2]\ndungeonid=2\nfloor=3\nfirstmap=506111\nminlvl=1\nenergy_consumption={0}\n"
                    "[3]\ndungeonid=3\nfloor=2\nfirstmap=506121\nminlvl={1}\nenergy_consumption={0}\n",
                    energy, petLevel));
  }

  /// The answer to a dungeon's report that `sceneId` ended with `result`, in the kind of dungeon that Answer is of.
  template <typename Answer, typename Request>
  Answer reportFloor(int result, int sceneId) {
    Request request;
    request.result = result;
    request.sceneId = sceneId;
    return ask<Answer>(std::move(request)).value();
  }

  test::TestServer mServer;
};

TEST_F(PracticeServer, CharactersBelongToTheirAccountAndSurviveARestart) {
  mServer.addAccount("anna", "secret1");
  mServer.addAccount("bert", "secret2");
  EXPECT_FALSE(ask<ack_getroles>(req_getroles())) << "nobody is logged in";
  EXPECT_EQ(logIn("carl", "secret1"), 2);
  EXPECT_EQ(logIn("anna", "secret2"), 3);
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  const int roleId = create("Rowena").roleId;

  Tcp::close();
  mServer.restart();
  connect();
  ASSERT_EQ(logIn("bert", "secret2"), 0);
  EXPECT_NE(create("Rowena").errorCode, 0);
  EXPECT_NE(select(roleId), 0);
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  EXPECT_EQ(select(roleId), 0);
}

template <typename Request>
Request questRequest(int questId) {
  Request request;
  request.quest_id = questId;
  return request;
}

TEST_F(PracticeServer, QuestsAreTakenHandedInAndRememberedAtTheNextLogin) {
  mServer.addAccount("anna", "secret1");
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  const int roleId = create("Rowena").roleId;
  ASSERT_EQ(select(roleId), 0);
  const auto accept = [&](int id) { return ask<ack_recvQuest>(questRequest<req_recvQuest>(id)).value(); };
  const auto handIn = [&](int id) { return ask<ack_finishQuest>(questRequest<req_finishQuest>(id)).value(); };
  const auto giveUp = [&](int id) { return ask<ack_giveupQuest>(questRequest<req_giveupQuest>(id)).value(); };

  EXPECT_NE(accept(102).errorCode, 0) << "its first quest is not done";
  const ack_recvQuest accepted = accept(101);
  EXPECT_EQ(accepted.questId, 101);
  EXPECT_EQ(accepted.errorCode, 0);
  EXPECT_NE(accept(101).errorCode, 0) << "under way already";
  req_dialog talk;
  talk.npcId = 2002;
  talk.count = 13;
  Tcp::send(talk);
  mServer.settle();

  Tcp::close();
  mServer.restart();
  connect();
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  ASSERT_EQ(select(roleId), 0);
  ack_getQuests book = ask<ack_getQuests>(req_getQuests()).value();
  ASSERT_EQ(book.quests.size(), 1U);
  EXPECT_EQ(book.quests[0].questId, 101);
  EXPECT_THAT(book.quests[0].progress, testing::ElementsAre(13));

  const ack_finishQuest handedIn = handIn(101);
  EXPECT_EQ(handedIn.questId, 101);
  EXPECT_EQ(handedIn.errorCode, 0);
  EXPECT_NE(handIn(101).errorCode, 0) << "paid once";
  EXPECT_EQ(accept(102).errorCode, 0);
  EXPECT_EQ(giveUp(102).errorCode, 0);
  EXPECT_NE(giveUp(102).errorCode, 0);
  book = ask<ack_getQuests>(req_getQuests()).value();
  EXPECT_TRUE(book.quests.empty());
  EXPECT_THAT(book.finishedQuestIds, testing::ElementsAre(101));

  // A won run takes on the quest that waits for it, as the client does without asking.
  req_enter_general_copy entry;
  entry.sceneId = 503001;
  ASSERT_EQ(ask<ack_enter_general_copy>(std::move(entry)).value().errorCode, 0);
  req_finishcopy run;
  run.sceneId = 503001;
  run.stars = 3;
  run.outcome = 2;
  ASSERT_TRUE(ask<ack_finishcopy>(std::move(run)));
  book = ask<ack_getQuests>(req_getQuests()).value();
  ASSERT_EQ(book.quests.size(), 1U);
  EXPECT_EQ(book.quests[0].questId, 102);
  EXPECT_THAT(book.quests[0].progress, testing::ElementsAre(1));
  EXPECT_EQ(handIn(102).errorCode, 0);
}

// The client takes on a quest on offer by itself when the player does what it waits for. A won wave of the hall is
// kept for the next login; a quest on offer whose step this server never sees is handed in all the same, also once the
// hero has passed the level that bounds its offer; one whose first quest is not done is not.
TEST_F(PracticeServer, QuestsTakenOnByTheClientAreHandedIn) {
  constexpr int kHeroesOfOld = 3501;  // a wave of the hall
  constexpr int kAKeenerEdge = 3502;  // a piece strengthened, after the hall's quest
  constexpr int kStars = 3503;        // after the strengthening's
  {
    const auto held = mServer.server().lock();
    practice::startNewHeroesAt(mServer.server(), 12);  // the hall's chain is of his level, and not behind him
  }
  mServer.addAccount("anna", "secret1");
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  ASSERT_EQ(select(create("Rowena").roleId), 0);
  // The main quest of level 12 that opens the chain, done.
  mServer.withSession([](practice::Session& session) { session.character().saved["quests"]["finished"].append(119); });
  const auto handIn = [&](int id) { return ask<ack_finishQuest>(questRequest<req_finishQuest>(id)).value(); };

  req_fameshall_beginBattle begin;
  begin.wave = 1;
  begin.sceneId = 501224;
  ASSERT_EQ(ask<ack_fameshall_beginbattle>(std::move(begin)).value().errorCode, 0);
  req_finish_famesHall won;
  won.outcome = 2;
  won.sceneId = 501224;
  won.wave = 1;
  ASSERT_TRUE(ask<ack_finish_famesHall>(std::move(won)));
  const ack_getQuests book = ask<ack_getQuests>(req_getQuests()).value();
  const auto underWay = std::find_if(book.quests.begin(), book.quests.end(),
                                     [](const obj_questProgress& quest) { return quest.questId == kHeroesOfOld; });
  ASSERT_NE(underWay, book.quests.end()) << "the hall's quest, taken on by the wave won";
  EXPECT_THAT(underWay->progress, testing::ElementsAre(1));

  EXPECT_EQ(handIn(kHeroesOfOld).errorCode, 0);
  EXPECT_NE(handIn(kStars).errorCode, 0) << "its first quest is not done";
  mServer.withSession([](practice::Session& session) { session.character().level = 31; });  // past its offer's 30
  EXPECT_EQ(handIn(kAKeenerEdge).errorCode, 0);
  EXPECT_NE(handIn(kAKeenerEdge).errorCode, 0) << "paid once";
}

// The Sealed Woods' copies ask their level, then what their rows cost: Slime Rush a Woods Pass and no energy, the
// Moonlit Wolf Hunt 5 energy. Only an entry takes the cost, and a hero already in a copy is not let in again.
TEST_F(PracticeServer, ALimitedCopyIsEnteredAtItsLevelForWhatItsRowCosts) {
  constexpr int kSlimeRush = 506601;
  constexpr int kWolfHunt = 506602;
  constexpr int kSealedWoods = 51;
  constexpr int kWoodsPass = 907;
  mServer.addAccount("anna", "secret1");
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  ASSERT_EQ(select(create("Rowena").roleId), 0);
  const auto enter = [&](int copy) {
    req_enter_tlk_copy request;
    request.sceneId = copy;
    request.activityId = kSealedWoods;
    return ask<ack_enter_tlk_copy>(std::move(request)).value().errorCode;
  };
  const auto set = [&](int level, int energy, bool pass) {
    mServer.withSession([&](practice::Session& session) {
      session.character().level = level;
      session.character().energy = energy;
      practice::takeItems(session, {{kWoodsPass, 1}});
      if (pass) {
        ASSERT_TRUE(practice::giveItems(session, {{kWoodsPass, 1}}));
      }
    });
  };
  const auto energyAndPass = [&] {
    std::pair<int, bool> held;
    mServer.withSession([&](practice::Session& session) {
      held = {session.character().energy, practice::takeItems(session, {{kWoodsPass, 1}})};
      if (held.second) practice::giveItems(session, {{kWoodsPass, 1}});
    });
    return held;
  };
  constexpr int kLevelTooLow = 91;
  constexpr int kNoEnergy = 16;
  constexpr int kNoPass = 130;
  constexpr int kNotOpen = 95;

  set(4, 50, true);
  EXPECT_EQ(enter(kSlimeRush), kLevelTooLow) << "with the pass";
  set(5, 50, false);
  EXPECT_EQ(enter(kSlimeRush), kNoPass);
  EXPECT_EQ(energyAndPass(), std::make_pair(50, false));
  set(5, 0, true);
  EXPECT_EQ(enter(kSlimeRush), 0) << "the pass alone opens it";
  EXPECT_EQ(energyAndPass(), std::make_pair(0, false));
  EXPECT_EQ(enter(kSlimeRush), kNotOpen) << "a second entry while the first runs";
  req_leave_tlk_copy leave;
  leave.leaveType = 0;
  ASSERT_EQ(ask<ack_leave_tlk_copy>(std::move(leave)).value().errorCode, 0);

  set(40, 4, true);
  EXPECT_EQ(enter(kWolfHunt), kNoEnergy);
  EXPECT_EQ(energyAndPass(), std::make_pair(4, true));
  set(40, 50, false);
  EXPECT_EQ(enter(kWolfHunt), 0);
  EXPECT_EQ(energyAndPass(), std::make_pair(45, false));
}

TEST_F(PracticeServer, ASynchronisedSceneLetsAPlayerStrikeOnlyAsItself) {
  mServer.addAccount("anna", "secret1");
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  ASSERT_EQ(select(create("Rowena").roleId), 0);
  {
    const auto held = mServer.server().lock();
    ASSERT_NE(practice::startSyncScene(mServer.server(), mServer.server().players(), 505001), 0);
  }
  const ack_get_scene_objects snapshot = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
  ASSERT_EQ(snapshot.roles.size(), 1u);
  ASSERT_EQ(snapshot.npcs.size(), 2u);
  const obj_pos_info self = snapshot.rolePositions[0];
  const obj_pos_info goblin = snapshot.npcPositions[0];

  req_sync_attack blow;
  blow.syncId = goblin.syncId;  // another's fighter
  blow.x = static_cast<int>(goblin.x) - 100;
  blow.y = static_cast<int>(goblin.y);
  blow.facing = 6;
  blow.comboStep = 1;
  EXPECT_FALSE(ask<notify_sync_damage>(req_sync_attack(blow)));
  blow.syncId = self.syncId;
  const notify_sync_damage damage = ask<notify_sync_damage>(req_sync_attack(blow)).value();
  ASSERT_EQ(damage.hits.size(), 1u);
  EXPECT_EQ(damage.hits[0].targetSyncId, goblin.syncId);
  EXPECT_EQ(damage.hits[0].hp, snapshot.npcs[0].maxHp - snapshot.npcs[0].maxHp / 10);
  blow.facing = 3;  // its back to the goblin
  EXPECT_FALSE(ask<notify_sync_damage>(req_sync_attack(blow)));

  // The ogre chief is a boss: felled, it takes the goblin down with it, as the clients see it.
  const obj_pos_info ogre = snapshot.npcPositions[1];
  blow.x = static_cast<int>(ogre.x) + 100;
  int ogreHp = snapshot.npcs[1].hp;
  for (int blows = 0; blows < 20 && ogreHp > 0; ++blows) {
    const notify_sync_damage hits = ask<notify_sync_damage>(req_sync_attack(blow)).value();
    ASSERT_EQ(hits.hits.size(), 1u) << "only the ogre is in reach";
    ogreHp = hits.hits[0].hp;
  }
  EXPECT_EQ(ogreHp, 0);
  {
    const auto held = mServer.server().lock();
    EXPECT_EQ(practice::syncFighterHp(mServer.server(), ogre.syncId), -1);
    EXPECT_EQ(practice::syncFighterHp(mServer.server(), goblin.syncId), -1);
  }

  EXPECT_EQ(ask<ack_leave_world_scene>(req_leave_world_scene()).value().errorCode, 0);
  EXPECT_NE(ask<ack_leave_world_scene>(req_leave_world_scene()).value().errorCode, 0);
}

TEST_F(PracticeServer, ADungeonRunGoesOnThroughItsFloorsAndPaysForTheLastOneCleared) {
  mServer.addAccount("anna", "secret1");
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  ASSERT_EQ(select(create("Rowena").roleId), 0);
  useDungeons(
      "[1]\nsceneId=506101\nsceneType=4\nhasPortal=1\ncopy_gold=5\n"
      "[2]\nsceneId=506102\nsceneType=4\ncopy_gold=250\ncopy_exp=120\n"
      "[3]\nsceneId=506111\nsceneType=4\ncopy_gold=900\n",
      "[Normal_Dungeons]\ndungeon_list=1;2\n"
      "[1]\ndungeonid=1\nfloor=2\nfirstmap=506101\nminlvl=1\nenergy_consumption=0\n"
      "[2]\ndungeonid=2\nfloor=1\nfirstmap=506111\nminlvl=1\nenergy_consumption=0\n");
  const auto report = [&](int result, int sceneId) {
    return reportFloor<ack_finish_dungecopy, req_finish_dungecopy>(result, sceneId);
  };
  req_begin_normal_dunge begin;
  begin.sceneId = 506101;
  ASSERT_EQ(ask<ack_begin_normal_dunge>(std::move(begin)).value().errorCode, 0);

  EXPECT_EQ(report(0, 506101).errorCode, 0) << "the first floor's areas, its portal opening";
  EXPECT_NE(report(2, 506111).errorCode, 0) << "a floor of another dungeon";
  EXPECT_NE(report(2, 506103).errorCode, 0) << "a floor that the scenes do not list";
  const ack_finish_dungecopy last = report(2, 506102);
  ASSERT_EQ(last.errorCode, 0) << "the second floor, reached through the portal";
  ASSERT_EQ(last.awards.size(), 1U);
  EXPECT_EQ(last.awards[0].firstNumber, 2) << "its second floor, counted from its first map";
  EXPECT_EQ(last.awards[0].gold, 250);
  EXPECT_EQ(last.awards[0].exp, 120);
  EXPECT_NE(report(2, 506102).errorCode, 0) << "the run is over";

  // The record keeps the floors cleared: on another day they are swept, each for its award, and not twice.
  const auto sweep = [&] {
    req_dungcopy_sweeping request;
    request.dungeonId = 1;
    return ask<ack_dungcopy_sweeping>(std::move(request)).value();
  };
  EXPECT_NE(sweep().errorCode, 0) << "every floor is cleared today";
  const std::vector<obj_dungeonstate> states = ask<ack_get_dungeon_state>(req_get_dungeon_state()).value().states;
  ASSERT_EQ(states.size(), 1U) << "the dungeon that the hero has been in";
  EXPECT_EQ(states[0].level, -1);
  EXPECT_EQ(states[0].progress, 2);
  struct ClockBack {
    ~ClockBack() { Clock::reset(); }
  } clockBack;
  Clock::set(Clock::now() + std::time_t{24} * 60 * 60);  // the next day
  const ack_dungcopy_sweeping swept = sweep();
  ASSERT_EQ(swept.errorCode, 0);
  ASSERT_EQ(swept.awards.size(), 2U);
  EXPECT_EQ(swept.awards[0].gold, 5);
  EXPECT_EQ(swept.awards[1].firstNumber, 2);
  EXPECT_EQ(swept.awards[1].gold, 250);
  EXPECT_NE(sweep().errorCode, 0) << "every floor is swept today";
}

// A run is reported a floor at a time: from the floor it stands on, or from the next once that floor was reported
// cleared with its portal open, as the client walks down. A report that skips a floor is refused and pays nothing, or
// a lying client would be paid a last floor that it never came down to.
TEST_F(PracticeServer, AFriendOrPetDungeonIsReportedAFloorAtATime) {
  constexpr int kAda = 900001;
  playWithFriends({kAda});
  useThreeFloorsAndTwo(0, 1);
  req_begin_friend_dunge begin;
  begin.sceneId = 506111;
  begin.partnerId = kAda;
  ASSERT_EQ(ask<ack_begin_friend_dunge>(std::move(begin)).value().errorCode, 0);
  const auto friendFloor = [&](int result, int sceneId) {
    return reportFloor<ack_finish_friend_dunge, req_finish_friend_dunge>(result, sceneId);
  };
  EXPECT_NE(friendFloor(2, 506113).errorCode, 0) << "the last floor, from the first";
  EXPECT_NE(friendFloor(0, 506112).errorCode, 0) << "the second floor, with the first not cleared";
  ASSERT_EQ(friendFloor(0, 506111).errorCode, 0);
  EXPECT_NE(friendFloor(2, 506113).errorCode, 0) << "the last floor, past the second";
  ASSERT_EQ(friendFloor(0, 506112).errorCode, 0) << "down through the first floor's portal";
  const ack_finish_friend_dunge last = friendFloor(2, 506113);
  ASSERT_EQ(last.errorCode, 0);
  ASSERT_EQ(last.awards.size(), 1U);
  EXPECT_EQ(last.awards[0].gold, 250);

  req_begin_pet_dunge pet;
  pet.sceneId = 506121;
  pet.partnerId = kAda;
  ASSERT_EQ(ask<ack_begin_pet_dunge>(std::move(pet)).value().errorCode, 0);
  const auto petFloor = [&](int result, int sceneId) {
    return reportFloor<ack_finish_pet_dunge, req_finish_pet_dunge>(result, sceneId).errorCode;
  };
  EXPECT_NE(petFloor(2, 506122), 0) << "the pet dungeon's last floor, with its first not cleared";
  ASSERT_EQ(petFloor(0, 506121), 0);
  EXPECT_EQ(petFloor(2, 506122), 0);
}

// A normal dungeon's run begins where the day's record stands: at its first floor, at the floor that a run left
// half-way reached, and nowhere once every floor is cleared. A begin anywhere else is refused, spends no energy and
// leaves no record.
TEST_F(PracticeServer, ANormalDungeonBegunAnywhereButTheFloorItsRecordHoldsIsRefused) {
  mServer.addAccount("anna", "secret1");
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  ASSERT_EQ(select(create("Rowena").roleId), 0);
  useDungeons(
      "[1]\nsceneId=506101\nsceneType=4\nhasPortal=1\n"
      "[2]\nsceneId=506102\nsceneType=4\nhasPortal=1\n"
      "[3]\nsceneId=506103\nsceneType=4\ncopy_gold=900\n",
      "[Normal_Dungeons]\ndungeon_list=1\n"
      "[1]\ndungeonid=1\nfloor=3\nfirstmap=506101\nminlvl=1\nenergy_consumption=10\n");
  const auto begin = [&](int sceneId) {
    req_begin_normal_dunge request;
    request.sceneId = sceneId;
    return ask<ack_begin_normal_dunge>(std::move(request)).value().errorCode;
  };
  const auto report = [&](int result, int sceneId) {
    return reportFloor<ack_finish_dungecopy, req_finish_dungecopy>(result, sceneId).errorCode;
  };
  const auto energy = [&] {
    int left = 0;
    mServer.withSession([&](practice::Session& session) { left = session.character().energy; });
    return left;
  };
  constexpr int kGaveUp = 3;
  const int full = energy();
  ASSERT_GE(full, 30);
  for (const int floor : {506103, 506102}) EXPECT_NE(begin(floor), 0) << "a new run asked for at " << floor;
  EXPECT_EQ(energy(), full);
  EXPECT_TRUE(ask<ack_get_dungeon_state>(req_get_dungeon_state()).value().states.empty()) << "no record made";

  ASSERT_EQ(begin(506101), 0);
  EXPECT_NE(report(2, 506101), 0) << "the first floor, which is not the last, claimed as the last cleared";
  EXPECT_NE(report(2, 506103), 0) << "the last floor, from the first";
  EXPECT_NE(report(0, 506102), 0) << "the second floor, with the first not cleared";
  ASSERT_EQ(report(0, 506101), 0);
  ASSERT_EQ(report(kGaveUp, 506102), 0);
  for (const int floor : {506103, 506101}) EXPECT_NE(begin(floor), 0) << "gone on with at " << floor;
  EXPECT_EQ(energy(), full - 10);
  ASSERT_EQ(begin(506102), 0) << "gone on with where the record stands";
  ASSERT_EQ(report(0, 506102), 0);
  // The last floor opens no way down: reported cleared as an area, as our client never does, it keeps the record.
  ASSERT_EQ(report(0, 506103), 0);
  ASSERT_EQ(report(kGaveUp, 506103), 0);
  ASSERT_EQ(begin(506103), 0) << "gone on with at the last floor, where the record stands";
  ASSERT_EQ(report(2, 506103), 0);
  for (const int floor : {506101, 506103}) EXPECT_NE(begin(floor), 0) << "every floor cleared, at " << floor;
}

// A friend or pet dungeon's run is reported from its own floors, as the server holds it: a floor of another dungeon,
// or one before where the run stands, is refused and pays nothing; the record that ends it counts its floors from 1.
TEST_F(PracticeServer, AFriendOrPetDungeonRunIsPaidOnlyForAFloorOfItsOwn) {
  constexpr int kAda = 900001;
  playWithFriends({kAda});
  useDungeons(
      "[1]\nsceneId=506111\nsceneType=8\nhasPortal=1\ncopy_gold=5\n"
      "[2]\nsceneId=506112\nsceneType=8\ncopy_gold=250\n"
      "[3]\nsceneId=506121\nsceneType=12\ncopy_gold=900\n"
      "[4]\nsceneId=506131\nsceneType=8\ncopy_gold=9000\n",
      "[Firend_dungeons]\ndungeon_list=2;4\n[pet_dungeons]\ndungeon_list=3\n"
      "[2]\ndungeonid=2\nfloor=2\nfirstmap=506111\nminlvl=1\nenergy_consumption=0\n"
      "[4]\ndungeonid=4\nfloor=1\nfirstmap=506131\nminlvl=1\nenergy_consumption=0\n"
      "[3]\ndungeonid=3\nfloor=1\nfirstmap=506121\nminlvl=1\nenergy_consumption=0\n");
  const auto friendFloor = [&](int result, int sceneId) {
    return reportFloor<ack_finish_friend_dunge, req_finish_friend_dunge>(result, sceneId);
  };
  const auto beginFriend = [&](int sceneId) {
    req_begin_friend_dunge begin;
    begin.sceneId = sceneId;
    begin.partnerId = kAda;
    return ask<ack_begin_friend_dunge>(std::move(begin)).value().errorCode;
  };
  ASSERT_EQ(beginFriend(506111), 0);
  ASSERT_EQ(friendFloor(0, 506111).errorCode, 0) << "the first floor cleared, its portal open";
  EXPECT_EQ(friendFloor(0, 506112).errorCode, 0) << "the second floor, reached through the portal";
  for (const int elsewhere : {506131, 506121, 506111, 506113}) {
    EXPECT_NE(friendFloor(2, elsewhere).errorCode, 0) << elsewhere << " is no floor of the run from where it stands";
  }
  const ack_finish_friend_dunge last = friendFloor(2, 506112);
  ASSERT_EQ(last.errorCode, 0);
  ASSERT_EQ(last.awards.size(), 1U);
  EXPECT_EQ(last.awards[0].firstNumber, 2) << "the dungeon's second floor";
  EXPECT_EQ(last.awards[0].gold, 250);
  // Done for the day: neither begun nor paid again, and no run of the day is spent on asking, until the day turns.
  for (const int floor : {506111, 506112}) EXPECT_NE(beginFriend(floor), 0) << "a dungeon finished today, at " << floor;
  EXPECT_NE(friendFloor(2, 506112).errorCode, 0) << "a finished dungeon's last floor again";
  EXPECT_EQ(ask<ack_getfrienddunge_data>(req_getfrienddunge_data()).value().timesLeft, 2);
  struct ClockBack {
    ~ClockBack() { Clock::reset(); }
  } clockBack;
  Clock::set(Clock::now() + std::time_t{24} * 60 * 60);
  mServer.settle();  // the day turns on the server's tick, before the next request is heard
  EXPECT_EQ(beginFriend(506111), 0) << "the next day";

  req_begin_pet_dunge pet;
  pet.sceneId = 506121;
  pet.partnerId = kAda;
  ASSERT_EQ(ask<ack_begin_pet_dunge>(std::move(pet)).value().errorCode, 0);
  const auto petFloor = [&](int result, int sceneId) {
    return reportFloor<ack_finish_pet_dunge, req_finish_pet_dunge>(result, sceneId);
  };
  EXPECT_NE(petFloor(1, 506111).errorCode, 0) << "a friend dungeon's floor";
  const ack_finish_pet_dunge given = petFloor(1, 506121);
  ASSERT_EQ(given.errorCode, 0);
  ASSERT_EQ(given.awards.size(), 1U);
  EXPECT_EQ(given.awards[0].firstNumber, 1) << "the pet dungeon's first floor";
  EXPECT_EQ(given.awards[0].gold, 0);
}

// A run begins at its dungeon's first floor, and one left half-way goes on at the floor that it reached: a begin
// anywhere else is refused and spends nothing, or a lying client would be paid a last floor that it never came down to,
// or take its record back. A pet dungeon asks the hero's level, as its card does.
TEST_F(PracticeServer, AFriendOrPetDungeonBegunAnywhereButTheFloorItStandsOnIsRefused) {
  constexpr int kAda = 900001;
  playWithFriends({kAda});
  useThreeFloorsAndTwo(10, 2);
  const auto energy = [&] {
    int left = 0;
    mServer.withSession([&](practice::Session& session) { left = session.character().energy; });
    return left;
  };
  const auto begin = [&](int sceneId) {
    req_begin_friend_dunge request;
    request.sceneId = sceneId;
    request.partnerId = kAda;
    return ask<ack_begin_friend_dunge>(std::move(request)).value().errorCode;
  };
  const auto runsLeft = [&] { return ask<ack_getfrienddunge_data>(req_getfrienddunge_data()).value().timesLeft; };
  const auto record = [&] {
    const ack_getfrienddunge_data data = ask<ack_getfrienddunge_data>(req_getfrienddunge_data()).value();
    return data.records.size() == 1 ? data.records[0].record : 0;
  };
  const auto friendFloor = [&](int result, int sceneId) {
    return reportFloor<ack_finish_friend_dunge, req_finish_friend_dunge>(result, sceneId).errorCode;
  };
  constexpr int kGaveUp = 3;
  const int full = energy();
  ASSERT_GE(full, 20);
  for (const int floor : {506113, 506112}) EXPECT_NE(begin(floor), 0) << "a new run asked for at " << floor;
  EXPECT_EQ(runsLeft(), 3) << "no run spent on a refused begin";
  EXPECT_EQ(energy(), full);
  EXPECT_NE(friendFloor(2, 506113), 0) << "the last floor, with no run under way";

  ASSERT_EQ(begin(506111), 0);
  ASSERT_EQ(friendFloor(0, 506111), 0);
  ASSERT_EQ(friendFloor(kGaveUp, 506112), 0);
  ASSERT_EQ(record(), 506112);
  for (const int floor : {506113, 506111}) EXPECT_NE(begin(floor), 0) << "gone on with at " << floor;
  EXPECT_EQ(record(), 506112) << "the record as it was";
  ASSERT_EQ(begin(506112), 0) << "gone on with where it was left";
  EXPECT_EQ(runsLeft(), 2);

  const auto beginPet = [&](int sceneId) {
    req_begin_pet_dunge pet;
    pet.sceneId = sceneId;
    pet.partnerId = kAda;
    return ask<ack_begin_pet_dunge>(std::move(pet)).value().errorCode;
  };
  EXPECT_EQ(beginPet(506121), 91) << "below the pet dungeon's level";
  mServer.withSession([](practice::Session& session) { session.character().level = 2; });
  EXPECT_NE(beginPet(506122), 0) << "a pet dungeon asked for at its last floor";
  EXPECT_TRUE(ask<ack_getpetdunge_data>(req_getpetdunge_data()).value().foughtPartnerIds.empty())
      << "the friend not spent on it";
  EXPECT_EQ(beginPet(506121), 0);
}

// The tables say which floor is the last and which leads on: a floor reported cleared as the last that is not is
// refused and pays nothing, and the record moves on only through a floor's portal. A run begun before the day turned
// leaves no record in the new day, whose first run costs its energy and a run as ever.
TEST_F(PracticeServer, AFriendDungeonsLastFloorAndRecordFollowItsTablesAndItsDay) {
  constexpr int kAda = 900001;
  constexpr int kPip = 900003;
  playWithFriends({kAda, kPip});
  mServer.withSession([](practice::Session& session) { session.character().energy = 100; });
  useDungeons(
      "[1]\nsceneId=506111\nsceneType=8\nhasPortal=1\ncopy_gold=5\n"
      "[2]\nsceneId=506112\nsceneType=8\n"
      "[3]\nsceneId=506113\nsceneType=8\ncopy_gold=250\n",
      "[Firend_dungeons]\ndungeon_list=2\n"
      "[2]\ndungeonid=2\nfloor=3\nfirstmap=506111\nminlvl=1\nenergy_consumption=10\n");
  const auto begin = [&](int partnerId) {
    req_begin_friend_dunge request;
    request.sceneId = 506111;
    request.partnerId = partnerId;
    return ask<ack_begin_friend_dunge>(std::move(request)).value().errorCode;
  };
  const auto floorEnds = [&](int result, int sceneId) {
    return reportFloor<ack_finish_friend_dunge, req_finish_friend_dunge>(result, sceneId);
  };
  const auto data = [&] { return ask<ack_getfrienddunge_data>(req_getfrienddunge_data()).value(); };
  ASSERT_EQ(begin(kAda), 0);
  for (const int floor : {506111, 506112}) {
    const ack_finish_friend_dunge passed = floorEnds(2, floor);
    EXPECT_NE(passed.errorCode, 0) << floor << " reported as the dungeon's last";
    EXPECT_TRUE(passed.awards.empty());
  }
  ASSERT_EQ(floorEnds(0, 506111).errorCode, 0) << "the run went on as it stood";
  ASSERT_EQ(floorEnds(0, 506112).errorCode, 0);
  ASSERT_EQ(data().records.size(), 1U);
  EXPECT_EQ(data().records[0].record, 506112) << "a floor with no portal leads nowhere";

  struct ClockBack {
    ~ClockBack() { Clock::reset(); }
  } clockBack;
  Clock::set(Clock::now() + std::time_t{24} * 60 * 60);
  mServer.settle();
  ASSERT_EQ(floorEnds(3, 506112).errorCode, 0) << "given up after the day turned";
  EXPECT_TRUE(data().records.empty()) << "yesterday's run in today's records";
  int energy = 0;
  mServer.withSession([&](practice::Session& session) { energy = session.character().energy; });
  ASSERT_EQ(begin(kPip), 0);
  mServer.withSession([&](practice::Session& session) {
    EXPECT_EQ(session.character().energy, energy - 10) << "today's first run costs its energy";
  });
  EXPECT_EQ(data().timesLeft, 2) << "and a run";
}

// A friend or pet dungeon costs its energy as it begins, and is refused without it; a friend dungeon left half-way is
// gone on with, for no more energy, from the floor that it reached, not the one where it began: past a floor cleared
// with a way on, or where it was given up further down. The pet dungeon's last floor cleared pays its gold and the
// drops that its card names.
TEST_F(PracticeServer, AFriendDungeonLeftHalfWayKeepsTheFloorReachedAndAPetDungeonWonPaysItsDrops) {
  constexpr int kAda = 900001;
  constexpr int kPip = 900003;
  playWithFriends({kAda, kPip});
  useDungeons(
      "[1]\nsceneId=506111\nsceneType=8\nhasPortal=1\n"
      "[2]\nsceneId=506112\nsceneType=8\nhasPortal=1\n"
      "[3]\nsceneId=506113\nsceneType=8\ncopy_gold=250\n"
      "[4]\nsceneId=506121\nsceneType=12\ncopy_gold=200\ncopy_exp=100\nfall_item=101;103\n",
      "[Firend_dungeons]\ndungeon_list=2\n[pet_dungeons]\ndungeon_list=3\n"
      "[2]\ndungeonid=2\nfloor=3\nfirstmap=506111\nminlvl=1\nenergy_consumption=10\n"
      "[3]\ndungeonid=3\nfloor=1\nfirstmap=506121\nminlvl=1\nenergy_consumption=10\n");
  const auto friendFloor = [&](int result, int sceneId) {
    return reportFloor<ack_finish_friend_dunge, req_finish_friend_dunge>(result, sceneId).errorCode;
  };
  const auto energy = [&](std::optional<int> set = {}) {
    int left = 0;
    mServer.withSession([&](practice::Session& session) {
      if (set) session.character().energy = *set;
      left = session.character().energy;
    });
    return left;
  };
  const auto begin = [&](int sceneId, int partnerId) {
    req_begin_friend_dunge request;
    request.sceneId = sceneId;
    request.partnerId = partnerId;
    return ask<ack_begin_friend_dunge>(std::move(request)).value().errorCode;
  };
  const auto record = [&] {
    const ack_getfrienddunge_data data = ask<ack_getfrienddunge_data>(req_getfrienddunge_data()).value();
    return data.records.size() == 1 ? data.records[0].record : 0;
  };
  constexpr int kGaveUp = 3;
  energy(9);
  EXPECT_NE(begin(506111, kAda), 0) << "too little energy";
  EXPECT_EQ(ask<ack_getfrienddunge_data>(req_getfrienddunge_data()).value().timesLeft, 3) << "and no run spent";
  energy(50);
  ASSERT_EQ(begin(506111, kAda), 0);
  EXPECT_EQ(energy(), 40);
  ASSERT_EQ(friendFloor(0, 506111), 0);
  EXPECT_EQ(record(), 506112) << "the first floor cleared: its portal leads on to the second";
  ASSERT_EQ(friendFloor(kGaveUp, 506112), 0);
  EXPECT_EQ(record(), 506112) << "given up on the second floor";
  ASSERT_EQ(begin(506112, kAda), 0) << "gone on with where it was left";
  EXPECT_EQ(energy(), 40);
  ASSERT_EQ(friendFloor(0, 506112), 0);
  ASSERT_EQ(friendFloor(kGaveUp, 506113), 0);
  EXPECT_EQ(record(), 506113) << "given up on the third";

  const auto beginPet = [&] {
    req_begin_pet_dunge pet;
    pet.sceneId = 506121;
    pet.partnerId = kPip;
    return ask<ack_begin_pet_dunge>(std::move(pet)).value().errorCode;
  };
  energy(9);
  EXPECT_NE(beginPet(), 0) << "a pet dungeon with too little energy";
  energy(40);
  ASSERT_EQ(beginPet(), 0) << "Pip, who did not go down with the refused run";
  EXPECT_EQ(energy(), 30);
  const ack_finish_pet_dunge paid = reportFloor<ack_finish_pet_dunge, req_finish_pet_dunge>(2, 506121);
  ASSERT_EQ(paid.errorCode, 0);
  ASSERT_EQ(paid.awards.size(), 1U);
  EXPECT_EQ(paid.awards[0].gold, 200);
  EXPECT_EQ(paid.awards[0].exp, 100);
  EXPECT_EQ(paid.awards[0].awardText, "item 101*1;item 103*1") << "one of each drop";
  mServer.withSession([](practice::Session& session) {
    int shards = 0;
    for (const Json::Value& stack : session.character().saved["bag"]) {
      if (stack[0].asInt() == 103) shards += stack[1].asInt();
    }
    EXPECT_EQ(shards, 1) << "the Ember Shard in the bag";
  });
}

TEST(PracticeQuests, CountARunForAQuestOfAnyCopyOnlyWhenTheClientDoes) {
  const test::TableFiles files;
  SceneCfg::load(files.write("scene.ini", "[1]\nsceneId=503001\nsceneType=2\n"));
  files.write("quests.ini",
              "[1]\nquestId=1\ntype=2\nminLvl=1\nmaxLvl=9\nconditions=finishcopy -1*2\n"
              "[2]\nquestId=2\ntype=2\nminLvl=1\nmaxLvl=9\nconditions=finishcopy 503001*1\n");
  practice::Character hero;
  Json::Value& book = hero.saved["quests"];
  book["doing"]["1"].append(0);
  book["finished"].append(2);

  practice::recordQuestRun(hero, 503001, 3, 0);
  EXPECT_EQ(book["doing"]["1"][0].asInt(), 0) << "no quest names the copy, so the client's check lets nothing count";

  book["finished"].clear();
  practice::recordQuestRun(hero, 503001, 3, 0);
  EXPECT_EQ(book["doing"]["2"][0].asInt(), 1) << "taken on, as the client does";
  EXPECT_EQ(book["doing"]["1"][0].asInt(), 1) << "then the run counts for the quest of any copy too";
}

TEST(PracticeQuests, CountASweepAsTheClientDoesForARunButNotForItsStars) {
  const test::TableFiles files;
  SceneCfg::load(files.write("scene.ini", "[1]\nsceneId=503001\nsceneType=2\n"));
  files.write("quests.ini",
              "[1]\nquestId=1\ntype=2\nminLvl=1\nmaxLvl=9\nconditions=copystar 503001*3\n"
              "[2]\nquestId=2\ntype=2\nminLvl=1\nmaxLvl=9\nconditions=finishcopy 503001*2\n");
  practice::Character hero;
  Json::Value& book = hero.saved["quests"];
  book["doing"]["1"].append(0);
  book["doing"]["2"].append(0);

  practice::recordQuestSweep(hero, 503001);
  EXPECT_EQ(book["doing"]["1"][0].asInt(), 0) << "a sweep rates no stars";
  EXPECT_EQ(book["doing"]["2"][0].asInt(), 1);
  practice::recordQuestRun(hero, 503001, 3, 0);
  EXPECT_EQ(book["doing"]["1"][0].asInt(), 3) << "a run won with three stars";
  EXPECT_EQ(book["doing"]["2"][0].asInt(), 2);
}

TEST(PracticeStore, KeepsNoPasswordDigestAndNeverOverwritesADamagedFile) {
  const test::TempDir folder;
  practice::Store store(folder.path() / "state.json");
  store.addAccount("anna", md5("secret1"));
  store.save();
  EXPECT_THAT(folder.read("state.json"), AllOf(HasSubstr("anna"), Not(HasSubstr(md5("secret1")))));

  EXPECT_THROW(practice::Store(folder.write("state.json", "{\"accounts\":[")), std::runtime_error);
  for (const char* form : {"3", "0", "\"2\""}) {
    SCOPED_TRACE(form);
    const std::string file = std::string(R"({"format": )") + form + R"(, "characters": [{"id": 10001}]})";
    EXPECT_THROW(practice::Store(folder.write("state.json", file)), std::runtime_error) << "a form it does not know";
    EXPECT_EQ(folder.read("state.json"), file);
  }
}

// Each server rewrites the whole file after every request: two on one file would each drop what the other saved.
TEST(PracticeStore, IsHeldByOneServerAtATime) {
  const test::TempDir folder;
  const std::string path = folder.path() / "state.json";
  {
    const practice::StoreHold first(path);
    EXPECT_THROW(practice::StoreHold{path}, std::runtime_error) << "a second server on the same world";
    const practice::StoreHold other(folder.path() / "other.json");
  }
  EXPECT_NO_THROW(practice::StoreHold{path}) << "the world is free again once its server has gone";
}

// A file of the first form: the warrior's anger skill was his 4 and Shield Bash his 7, the mage's anger skill her 4.
// The third and fourth heroes, warriors too, were saved in the present numbering by a server that named no form: the
// fourth has learned Shield Bash, his 4, which the client put on the fourth button. The fifth, a warrior of the first
// form, has not learned Shield Bash yet.
constexpr const char* kFirstFormFile = R"({"lastCharacterId": 10005, "characters": [
  {"id": 10001, "name": "Brand", "roleType": 1, "level": 12,
   "saved": {"skills": {"101": 101004, "102": 102001, "103": 103002, "104": 104003, "107": 107002},
             "skillButtons": [101, 102, 103, 107]}},
  {"id": 10002, "name": "Ysolde", "roleType": 5, "level": 9,
   "saved": {"skills": {"201": 201003, "202": 202001, "204": 204002}, "skillButtons": [201, 202, 0, 0]}},
  {"id": 10003, "name": "Tam", "roleType": 4, "level": 3,
   "saved": {"skills": {"101": 101001, "107": 107001}, "skillButtons": [101, 0, 0, 0]}},
  {"id": 10004, "name": "Cai", "roleType": 1, "level": 6,
   "saved": {"skills": {"101": 101002, "102": 102001, "103": 103001, "104": 104002, "107": 107001},
             "skillButtons": [101, 102, 103, 104]}},
  {"id": 10005, "name": "Orm", "roleType": 4, "level": 5,
   "saved": {"skills": {"101": 101002, "104": 104001}, "skillButtons": [101, 0, 0, 0]}}]})";

TEST(PracticeStore, AFileOfTheFirstFormHasItsSkillsRenumberedOnceAsTheServerStarts) {
  test::loadSampleTables();
  const test::TempDir folder;
  const std::string file = folder.write("state.json", kFirstFormFile);
  const auto skillsOf = [](practice::PracticeServer& server, int id) {
    const Json::Value& saved = server.store().findCharacter(id)->saved;
    std::map<std::string, int> skills;
    for (const std::string& key : saved["skills"].getMemberNames()) skills[key] = saved["skills"][key].asInt();
    std::vector<int> buttons;
    for (const Json::Value& button : saved["skillButtons"]) buttons.push_back(button.asInt());
    return std::pair{skills, buttons};
  };
  using Skills = std::pair<std::map<std::string, int>, std::vector<int>>;
  const Skills warrior{{{"101", 101004}, {"102", 102001}, {"103", 103002}, {"104", 104002}, {"107", 107003}},
                       {101, 102, 103, 104}};
  const Skills mage{{{"201", 201003}, {"202", 202001}, {"206", 206002}}, {201, 202, 0, 0}};
  const Skills newWarrior{{{"101", 101001}, {"107", 107001}}, {101, 0, 0, 0}};
  const Skills newShieldBasher{{{"101", 101002}, {"102", 102001}, {"103", 103001}, {"104", 104002}, {"107", 107001}},
                               {101, 102, 103, 104}};
  const Skills oldWarrior{{{"101", 101002}, {"107", 107001}}, {101, 0, 0, 0}};
  for (const char* start : {"first start", "second start"}) {
    SCOPED_TRACE(start);
    practice::PracticeServer server(file);
    EXPECT_EQ(skillsOf(server, 10001), warrior) << "Earthshaker at 7 and Shield Bash at 4, each at its level";
    EXPECT_EQ(skillsOf(server, 10002), mage) << "Blizzard at 6; Frost Lance at 4 left for the client to learn";
    EXPECT_EQ(skillsOf(server, 10003), newWarrior) << "numbered so already";
    EXPECT_EQ(skillsOf(server, 10004), newShieldBasher) << "Shield Bash on a button: numbered so already";
    EXPECT_EQ(skillsOf(server, 10005), oldWarrior) << "Earthshaker at 7, Shield Bash not learned yet";
  }
  EXPECT_THAT(folder.read("state.json"), HasSubstr("\"format\""));
}

TEST(PracticeServerPorts, AServerStartedAgainWithItsSettingsFolderKeepsItsPortsWhereTheyAreFree) {
  test::loadSampleTables();
  const test::TempDir settings;
  EXPECT_EQ(practice::keptPorts(settings.path()).web, 0) << "nothing kept yet";
  settings.write("practice-server-ports.txt", "80 99999\n");
  EXPECT_EQ(practice::keptPorts(settings.path()).game, 0) << "a damaged record";

  practice::Ports first;
  {
    practice::PracticeServer server((settings.path() / "a.json").string());
    first = {server.webPort(), server.gamePort()};
    practice::keepPorts(settings.path(), first);
  }
  const practice::Ports kept = practice::keptPorts(settings.path());
  practice::PracticeServer again((settings.path() / "b.json").string(), kept.web, kept.game);
  EXPECT_EQ(again.webPort(), first.web);
  EXPECT_EQ(again.gamePort(), first.game);

  practice::PracticeServer beside((settings.path() / "c.json").string(), kept.web, kept.game);
  EXPECT_NE(beside.webPort(), first.web) << "taken ports give free ones";
  EXPECT_NE(beside.gamePort(), first.game);
}

}  // namespace

// Two features answering one request met unseen once: the later one took the earlier one's place.
TEST(PracticeRoutes, RefuseASecondRouteForOneRequestButLetATestReplaceIt) {
  const auto ignore = +[](practice::Session&, const req_login&) {};
  practice::Routes routes;
  routes.on(ignore);
  EXPECT_THROW(routes.on(ignore, practice::Sender::Anyone), std::logic_error);
  EXPECT_EQ(routes.byKey.at(req_login::kKey).sender, practice::Sender::Playing);

  routes.replace<req_login>([](practice::Session&, const req_login&) {}, practice::Sender::Anyone);
  EXPECT_EQ(routes.byKey.at(req_login::kKey).sender, practice::Sender::Anyone);
}

TEST(PracticeRoutes, RefuseASecondUseForOneItemType) {
  const auto first = +[](practice::Session&, int) { return true; };
  const auto second = +[](practice::Session&, int) { return false; };
  practice::Routes routes;
  routes.onUseOf(7, first);
  EXPECT_THROW(routes.onUseOf(7, second), std::logic_error);
  EXPECT_EQ(routes.onUse.at(7), first);
}

// Monday, 5 January 2026, 11:00 UTC: an hour before the fixed refresh at noon.
constexpr std::time_t kMondayEleven = 1767610800;
constexpr std::time_t kMinute = 60;

class PracticeWorld : public PracticeServer {
 protected:
  void SetUp() override {
    Clock::set(kMondayEleven);
    PracticeServer::SetUp();
    mServer.addAccount("anna", "secret1");
    ASSERT_EQ(logIn("anna", "secret1"), 0);
    ASSERT_EQ(select(create("Rowena").roleId), 0);
  }
  void TearDown() override {
    PracticeServer::TearDown();
    Clock::reset();
  }

  /// Lets the time pass, and the server see it.
  void wait(std::time_t seconds) {
    Clock::advance(std::chrono::seconds(seconds));
    mServer.settle();
  }

  /// How many of `item` the hero's bag holds, over all its stacks.
  int inBag(int item) {
    int count = 0;
    mServer.withSession([&](practice::Session& session) {
      for (const Json::Value& stack : session.character().saved["bag"])
        count += stack[0].asInt() == item ? stack[1].asInt() : 0;
    });
    return count;
  }

  /// What the client was told of an award.
  struct Told {
    std::string award;             ///< its reward text
    bool byMail = false;           ///< that the bag was full and it went by mail
    std::int64_t goldBesides = 0;  ///< the gold that came beside the award's text, into the purse
  };

  /// What the answer of kind Answer to `request` told: the award by `awardOf`, the gold beside it by `goldOf`, and
  /// whether the client was told that the award went by mail.
  template <typename Answer>
  Told awardTold(INetPacket&& request, const std::function<std::string(const Answer&)>& awardOf,
                 const std::function<std::int64_t(const Answer&)>& goldOf = {}) {
    regit_create(Answer::kKey, creator<Answer>::create);
    regit_create(notify_bagfull_and_send_mail::kKey, creator<notify_bagfull_and_send_mail>::create);
    Tcp::send(request);
    mServer.settle();
    Told told;
    for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
      if (message->key() == notify_bagfull_and_send_mail::kKey) told.byMail = true;
      if (message->key() != Answer::kKey) continue;
      told.award = awardOf(static_cast<Answer&>(*message));
      if (goldOf) told.goldBesides = goldOf(static_cast<Answer&>(*message));
    }
    return told;
  }

  /// A way to an award, which gives what the client was told of it.
  struct AwardKind {
    const char* name;
    std::function<Told()> win;
  };

  /// A hero of level 30 with energy and gold, an empty bag and an empty mailbox.
  static void readyForAnAward(practice::Character& hero) {
    hero.level = 30;
    hero.energy = 100;
    hero.gold = 5000;
    hero.saved["bag"] = Json::arrayValue;
    hero.saved["mail"]["inbox"] = Json::arrayValue;
  }

  /// Wins each kind's award with a full bag, for a hero of level 30 with energy, gold and an empty mailbox, and expects
  /// the award named, the client told, all of it in one letter and none of it given as well: the bag holds its fillers
  /// alone, and the purse gained only the gold that came beside the award.
  void expectEachByMailOnAFullBag(const std::vector<AwardKind>& kinds) {
    constexpr int kFiller = 1021;
    for (const AwardKind& kind : kinds) {
      SCOPED_TRACE(kind.name);
      int goldBefore = 0;
      mServer.withSession([&](practice::Session& session) {
        practice::Character& hero = session.character();
        readyForAnAward(hero);
        practice::fillBag(hero, std::vector<ItemGroup>(60, ItemGroup(kFiller, 1)));
        goldBefore = hero.gold;
      });
      Json::Value bagBefore;
      mServer.withSession([&](practice::Session& session) { bagBefore = session.character().saved["bag"]; });
      const Told told = kind.win();
      EXPECT_FALSE(told.award.empty()) << "the award is named";
      EXPECT_TRUE(told.byMail) << "the client is told that it went by mail";
      mServer.withSession([&](practice::Session& session) {
        const practice::Character& hero = session.character();
        EXPECT_EQ(hero.saved["bag"], bagBefore) << "the bag holds its fillers alone";
        EXPECT_EQ(hero.gold - goldBefore, told.goldBesides) << "gold beside \"" << told.award << "\"";
        const Json::Value& inbox = hero.saved["mail"]["inbox"];
        ASSERT_EQ(inbox.size(), 1U) << "gold " << goldBefore << " -> " << hero.gold << ", award told \"" << told.award
                                    << "\"";
        EXPECT_EQ(inbox[0]["attachment"].asString(), told.award);
      });
    }
  }

  /// Strikes the fight's foe with blows of the most that one of the hero's blows can deal, as `blowOf` makes them,
  /// until Felled, which the last blow brings, comes; what that blow told, as awardTold() gives it.
  template <typename Felled, typename Blow>
  Told strikeUntilItFalls(const std::function<Blow(int)>& blowOf,
                          const std::function<std::string(const Felled&)>& awardOf) {
    regit_create(Felled::kKey, creator<Felled>::create);
    int reach = 0;
    mServer.withSession([&](practice::Session& session) { reach = practice::blowReachOf(session.character()); });
    constexpr int kMostBlows = 10'000;
    for (int blows = 0; blows < kMostBlows; ++blows) {
      Told told = awardTold<Felled>(blowOf(reach), awardOf);
      if (!told.award.empty() || told.byMail) return told;
    }
    ADD_FAILURE() << "it never fell";
    return {};
  }

  /// The finish of the copy `sceneId`, cleared with every star.
  template <typename Finish>
  static Finish clearedWithEveryStar(int sceneId) {
    Finish finish;
    finish.sceneId = sceneId;
    finish.cleared = 1;
    finish.stars = 3;
    return finish;
  }

  std::int64_t gold() {
    std::int64_t gold = 0;
    mServer.withSession([&](practice::Session& session) { gold = session.character().gold; });
    return gold;
  }

  int energy() {
    int energy = 0;
    mServer.withSession([&](practice::Session& session) { energy = session.character().energy; });
    return energy;
  }
  void setEnergy(int energy) {
    mServer.withSession([&](practice::Session& session) { session.character().energy = energy; });
  }

  /// Every kind of won run's award, and every activity's award that is not a run's, each with its way to win it.
  std::vector<AwardKind> runsAwards();
  std::vector<AwardKind> activitiesAwards();

  /// Wins each kind's award with an empty bag, for a hero as expectEachByMailOnAFullBag() makes him, and expects the
  /// award named and given into the bag: no word of a full bag, no letter, and each item of the award in the bag.
  void expectEachInTheBagWithRoom(const std::vector<AwardKind>& kinds);
};

// The sample gives 5 points every 5 minutes and 50 at noon, each up to the 100 of a hero without VIP levels.
TEST_F(PracticeWorld, EnergyComesBackByThePeriodAndAtTheFixedHoursUpToItsLimit) {
  setEnergy(40);
  wait(12 * kMinute);
  EXPECT_EQ(energy(), 50) << "two whole periods";
  setEnergy(0);
  wait(50 * kMinute);
  EXPECT_EQ(energy(), 100) << "ten periods and noon's refresh";
  wait(60 * kMinute);
  EXPECT_EQ(energy(), 100) << "no more by itself";

  // Away for a night, and back in the morning: four o'clock's refresh and the periods, once.
  setEnergy(0);
  Tcp::close();
  Clock::advance(std::chrono::hours(14));
  connect();
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  const auto roles = ask<ack_getroles>(req_getroles()).value().roles;
  ASSERT_EQ(roles.size(), 1U);
  ASSERT_EQ(select(roles.front().roleId), 0);
  const auto record = ask<ack_getrolesave>(req_getrolesave());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->fat, 100);
}

// A new hero's first run costs its energy as it begins, as every run does. Time brings energy back at the periods
// counted from the hero's making, not from the spending, so a run of a few minutes may end with the bar where it began.
TEST_F(PracticeWorld, AFirstRunCostsItsEnergyAtItsStartAndTimeMayBringItBackBeforeTheEnd) {
  constexpr int kWoods = 503001;  // 5 energy
  ASSERT_EQ(energy(), 100);
  wait(3 * kMinute);
  req_enter_general_copy entry;
  entry.sceneId = kWoods;
  ASSERT_EQ(ask<ack_enter_general_copy>(std::move(entry)).value().errorCode, 0);
  EXPECT_EQ(energy(), 95) << "taken as the first run begins";
  wait(kMinute + 30);
  EXPECT_EQ(energy(), 95) << "four and a half minutes after the making";
  wait(kMinute);
  EXPECT_EQ(energy(), 100) << "the period since the making, a minute and a half after the spending";

  req_finishcopy won;
  won.sceneId = kWoods;
  won.stars = 3;
  won.outcome = 2;
  ASSERT_EQ(ask<ack_finishcopy>(std::move(won)).value().result, 1);
  EXPECT_EQ(energy(), 100) << "a win gives no energy";
}

// A hero without VIP levels buys energy twice a day, and never into a full bar (120 at any level of the sample).
TEST_F(PracticeWorld, EnergyIsSoldUpToTheDaysLimitAndNeverIntoAFullBar) {
  setEnergy(120);
  EXPECT_EQ(ask<ack_buy_fat>(req_buy_fat()).value().errorCode, 82) << "full";
  setEnergy(119);
  EXPECT_EQ(ask<ack_buy_fat>(req_buy_fat()).value().errorCode, 0);
  EXPECT_EQ(energy(), 169) << "a purchase may go past the bar";
  setEnergy(0);
  EXPECT_EQ(ask<ack_buy_fat>(req_buy_fat()).value().errorCode, 0);
  EXPECT_EQ(ask<ack_buy_fat>(req_buy_fat()).value().errorCode, 51) << "the day's two are bought";
  EXPECT_EQ(energy(), 50);
  EXPECT_EQ(ask<ack_getrolesave>(req_getrolesave()).value().fatBuyTimes, 2);
}

TEST_F(PracticeWorld, DayStartsThePurchasesAndTheEliteEntriesAgain) {
  setEnergy(0);
  EXPECT_EQ(ask<ack_buy_fat>(req_buy_fat()).value().boughtTimes, 1);
  EXPECT_EQ(ask<ack_buy_fat>(req_buy_fat()).value().boughtTimes, 2);
  mServer.withSession([](practice::Session& session) {
    session.character().saved["eliteRuns"]["day"] = practice::today();
    session.character().saved["eliteRuns"]["count"] = 3;
  });
  EXPECT_EQ(ask<ack_getrolesave>(req_getrolesave()).value().fatBuyTimes, 2);

  Clock::advance(std::chrono::hours(13));  // Tuesday, midnight
  regit_create(notify_syn_elitetimes::kKey, creator<notify_syn_elitetimes>::create);
  const auto day = ask<ack_freshprop_byday>(req_getrolesave());
  ASSERT_TRUE(day) << "the client is told at midnight";
  EXPECT_EQ(day->fatBuyTimes, 0);
  EXPECT_EQ(ask<ack_buy_fat>(req_buy_fat()).value().boughtTimes, 1);
  const auto record = ask<ack_getrolesave>(req_getrolesave()).value();
  EXPECT_EQ(record.fatBuyTimes, 1);
  EXPECT_EQ(record.eliteTimes, 3);
}

// The offers' energy gifts count the energy used over their whole activity and give each chest once in it: neither a
// new day nor a restart of the world moves the activity, starts the count again or gives a chest twice. After its last
// day another begins where it ended, with nothing used or claimed in it.
TEST_F(PracticeWorld, EnergyGiftsCountTheEnergyUsedOverTheirActivityAndGiveEachChestOnce) {
  enum Claim { kClaimed = 0, kNotReached = 1, kClaimedAlready = 2 };
  const auto activity = [this] {
    const auto answer = ask<ack_fat_award_activty>(req_fat_award_activity()).value();
    EXPECT_EQ(answer.activities.size(), 1U);
    return answer.activities.empty() ? obj_fat_award_activity{} : answer.activities.front();
  };
  const auto status = [this] { return ask<ack_consumefat_award_status>(req_consumefat_award_status()).value(); };
  const auto claim = [this](int need) {
    req_consumefat_get_award request;
    request.claimKey = need;
    return ask<ack_consumefat_get_award>(std::move(request)).value().errorCode;
  };
  const auto use = [this](int amount) {
    mServer.withSession([amount](practice::Session& session) { practice::giveEnergy(session, -amount); });
  };
  const auto nextDay = [this] { wait(24 * 60 * kMinute); };

  const obj_fat_award_activity first = activity();
  ASSERT_LT(first.startTime, Clock::now());
  ASSERT_GT(first.endTime, Clock::now() + 29 * 24 * 60 * kMinute) << "an activity of a month";
  use(20);
  EXPECT_EQ(status().total, 20);
  EXPECT_EQ(claim(30), kNotReached);

  nextDay();
  use(15);
  EXPECT_EQ(status().total, 35) << "yesterday's 20 and today's 15";
  EXPECT_EQ(claim(30), kClaimed);
  nextDay();
  EXPECT_EQ(claim(30), kClaimedAlready) << "once in the activity";
  EXPECT_EQ(status().claimedAmounts, std::vector<int>{30});

  Tcp::close();
  mServer.restart();
  connect();
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  ASSERT_EQ(select(ask<ack_getroles>(req_getroles()).value().roles.at(0).roleId), 0);
  const obj_fat_award_activity again = activity();
  EXPECT_EQ(again.startTime, first.startTime) << "the activity stands still";
  EXPECT_EQ(again.endTime, first.endTime);
  const auto kept = status();
  EXPECT_EQ(kept.total, 35);
  EXPECT_EQ(kept.claimedAmounts, std::vector<int>{30});
  EXPECT_EQ(claim(30), kClaimedAlready);

  Clock::set(first.endTime + kMinute);
  mServer.settle();
  const obj_fat_award_activity next = activity();
  EXPECT_EQ(next.startTime, first.endTime);
  EXPECT_GT(next.endTime, next.startTime);
  const auto fresh = status();
  EXPECT_EQ(fresh.total, 0);
  EXPECT_TRUE(fresh.claimedAmounts.empty());
}

// A save of the days when the energy gifts ran by the day keeps today's count and claims, and gives no chest again.
TEST_F(PracticeWorld, EnergyGiftsOfAnOlderSaveKeepTheDaysCountAndClaims) {
  mServer.withSession([](practice::Session& session) {
    Json::Value& saved = session.character().saved;
    saved["energyUsed"][std::to_string(practice::today())] = 40;
    saved["chargeActivities"]["recharged"] = 100;
    saved["chargeActivities"]["energyDay"] = practice::today();
    saved["chargeActivities"]["energyClaimed"].append(30);
  });
  const auto status = ask<ack_consumefat_award_status>(req_consumefat_award_status()).value();
  EXPECT_EQ(status.total, 40);
  EXPECT_EQ(status.claimedAmounts, std::vector<int>{30});
  req_consumefat_get_award request;
  request.claimKey = 30;
  EXPECT_EQ(ask<ack_consumefat_get_award>(std::move(request)).value().errorCode, 2) << "claimed already";
}

/// That day of January 2026 (5 is a Monday) at that hour of the local clock, by which the server opens activities.
std::time_t inJanuary(int day, int hour, int minute) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

void PracticeServer::playInThePitsHours() {
  mServer.addAccount("pia", "secret1");
  ASSERT_EQ(logIn("pia", "secret1"), 0);
  ASSERT_EQ(select(create("Pia").roleId), 0);
  mServer.withSession([](practice::Session& session) { session.character().level = 30; });
  Clock::set(inJanuary(12, 12, 30));
}

// The days and hours that the activities' table shows the player open and close the activities: the gift catcher
// "Saturday and Sunday", the mystical copies "Monday, Wednesday, Friday", the treasure fight "Mon, Wed, Fri, Sat and
// Sun, 21:00" (a time but no window: all day), the world boss "20:00-20:30", the print copy "All day".
TEST_F(PracticeWorld, ActivitiesOpenOnTheDaysAndInTheHoursThatTheirRowsName) {
  enum Activity { kWorldBoss = 2, kPrintCopy = 4, kMysticalCopies = 12, kTreasureFight = 43, kGiftCatcher = 44 };
  struct Moment {
    const char* name;
    std::time_t at;
    std::vector<int> open;
    std::vector<int> closed;
  };
  const Moment moments[] = {
      {"Monday noon", inJanuary(5, 12, 0), {kPrintCopy, kMysticalCopies, kTreasureFight}, {kGiftCatcher, kWorldBoss}},
      {"Tuesday at eight",
       inJanuary(6, 20, 10),
       {kPrintCopy, kWorldBoss},
       {kMysticalCopies, kTreasureFight, kGiftCatcher}},
      {"Friday night", inJanuary(9, 23, 59), {kMysticalCopies, kTreasureFight}, {kGiftCatcher, kWorldBoss}},
      {"Saturday at midnight", inJanuary(10, 0, 0), {kGiftCatcher, kTreasureFight}, {kMysticalCopies}},
      {"Sunday at eight", inJanuary(11, 20, 0), {kGiftCatcher, kWorldBoss}, {kMysticalCopies}},
  };
  for (const Moment& moment : moments) {
    Clock::set(moment.at);
    const ack_get_act_stats list = ask<ack_get_act_stats>(req_get_act_stats()).value();
    std::map<int, int> states;
    for (const obj_actstat& state : list.states) {
      states[state.activityId] = state.state;
    }
    for (const int id : moment.open) EXPECT_EQ(states[id], 1) << moment.name << ": " << id << " open";
    for (const int id : moment.closed) EXPECT_EQ(states[id], 0) << moment.name << ": " << id << " closed";
  }
}

// Whichever way the client comes, by the hub or by a net from the bag, the gift catcher's copy takes nobody on a
// weekday, and the net stays in the bag.
TEST_F(PracticeWorld, GiftCatcherLetsNobodyInOnAWeekday) {
  constexpr int kNet = 906;
  const int copy = CatcherCopyCfg::getAllCatcherCopyCfgDef().front()->sceneid;
  mServer.withSession([](practice::Session& session) {
    session.character().level = 12;
    practice::fillBag(session.character(), {{kNet, 2}});
  });
  const auto enter = [&] {
    req_enter_catcherGift_copy request;
    request.sceneId = copy;
    return ask<ack_enter_catcherGift_copy>(std::move(request)).value().errorCode;
  };
  const auto nets = [this] {
    int count = 0;
    mServer.withSession([&](practice::Session& session) {
      for (const Json::Value& grid : session.character().saved["bag"]) {
        if (grid[0].asInt() == kNet) count += grid[1].asInt();
      }
    });
    return count;
  };
  Clock::set(inJanuary(9, 18, 0));  // a Friday
  EXPECT_EQ(enter(), 95) << "\"That copy is not open.\"";
  EXPECT_EQ(nets(), 2);
  Clock::set(inJanuary(10, 18, 0));  // the Saturday after
  EXPECT_EQ(enter(), 0);
  EXPECT_EQ(nets(), 1);
}

// The server's days turn at its own midnight, here nine hours ahead of UTC, as the days and hours of its activities
// do: the mystical copies' list counts to it, and the day's counts start again there and not at UTC's.
TEST_F(PracticeWorld, ADayTurnsAtTheServersOwnMidnight) {
  const test::InTimeZone tokyo("JST-9");
  regit_create(ack_freshprop_byday::kKey, creator<ack_freshprop_byday>::create);
  Clock::set(inJanuary(5, 23, 30));  // Monday
  EXPECT_FALSE(ask<ack_freshprop_byday>(req_getrolesave())) << "still Monday";
  EXPECT_EQ(ask<ack_get_mystical_copylist>(req_get_mystical_copylist()).value().refreshSeconds, 30 * kMinute);
  wait(60 * kMinute);
  EXPECT_TRUE(ask<ack_freshprop_byday>(req_getrolesave())) << "Tuesday, half past midnight";
  EXPECT_EQ(ask<ack_get_mystical_copylist>(req_get_mystical_copylist()).value().refreshSeconds,
            kMinute * 60 * 23 + kMinute * 30);
}

// The program's --clock and --day-offset start the server at another hour or on another day, as a reader asks: at
// 20:05 of the next day the hero's day has begun again and the world boss's 20:00-20:30 is open. A time or a count of
// days that is none moves nothing.
TEST_F(PracticeWorld, ItsClockStartsAtTheHourAndOnTheDayThatItIsGiven) {
  constexpr int kWorldBoss = 2;
  regit_create(ack_freshprop_byday::kKey, creator<ack_freshprop_byday>::create);
  const auto worldBoss = [&] {
    const ack_get_act_stats list = ask<ack_get_act_stats>(req_get_act_stats()).value();
    for (const obj_actstat& state : list.states) {
      if (state.activityId == kWorldBoss) return state.state;
    }
    return -1;
  };
  Clock::set(inJanuary(5, 11, 0));  // Monday
  const int monday = practice::today();
  for (const auto& [time, days] : std::initializer_list<std::pair<const char*, const char*>>{{"8:05pm", ""},
                                                                                             {"24:00", ""},
                                                                                             {"20:5", ""},
                                                                                             {"-1:30", ""},
                                                                                             {"", "one"},
                                                                                             {"", "1.5"},
                                                                                             {"", "+"},
                                                                                             {"", "+-1"}}) {
    EXPECT_FALSE(practice::moveClock(time, days)) << "'" << time << "', '" << days << "'";
  }
  EXPECT_EQ(Clock::now(), inJanuary(5, 11, 0));
  EXPECT_EQ(worldBoss(), 0);

  ASSERT_TRUE(practice::moveClock("20:05", "1"));
  EXPECT_EQ(Clock::now(), inJanuary(6, 20, 5));
  EXPECT_EQ(practice::today(), monday + 1);
  EXPECT_TRUE(ask<ack_freshprop_byday>(req_getrolesave())) << "the day's counts start again";
  EXPECT_EQ(worldBoss(), 1);

  ASSERT_TRUE(practice::moveClock("", "-1"));
  EXPECT_EQ(Clock::now(), inJanuary(5, 20, 5)) << "the same hour of the day before";
  ASSERT_TRUE(practice::moveClock("9:30", ""));
  EXPECT_EQ(Clock::now(), inJanuary(5, 9, 30)) << "another hour of the same day";
  EXPECT_EQ(worldBoss(), 0);
}

// The mystical copies keep the days of their row whichever way the client comes: on a Tuesday no list of the week is
// open and an entry or a sweep of a copy passed before is refused before it takes any energy; on the Wednesday the
// same are taken, and each run of the sweep is one of the day's entries as the entry is.
TEST_F(PracticeWorld, MysticalCopiesTakeNobodyOnADayThatTheirRowDoesNotName) {
  constexpr int kGlade = 506201;  // the first copy of the first list
  mServer.withSession([](practice::Session& session) {
    session.character().level = 10;
    session.character().saved["mysticalCopies"][std::to_string(kGlade)] = kGlade;
  });
  const auto enter = [&] {
    req_enter_mysticalcopy request;
    request.sceneId = kGlade;
    request.listId = 1;
    return ask<ack_enter_mysticalcopy>(std::move(request)).value().errorCode;
  };
  const auto sweepTwice = [&] {
    req_hang_up request;
    request.sceneId = kGlade;
    request.times = 2;
    return ask<ack_hang_up>(std::move(request)).value().errorCode;
  };
  const auto list = [&] { return ask<ack_get_mystical_copylist>(req_get_mystical_copylist()).value(); };
  Clock::set(inJanuary(6, 12, 0));  // a Tuesday
  EXPECT_EQ(list().normalCopies.size(), 0u);
  const int before = energy();
  EXPECT_EQ(enter(), 95) << "\"That copy is not open.\"";
  EXPECT_EQ(sweepTwice(), 95);
  EXPECT_EQ(energy(), before);
  EXPECT_EQ(list().enterTimes, 0);
  Clock::set(inJanuary(7, 12, 0));  // the Wednesday after
  EXPECT_EQ(list().normalCopies.size(), 1u);
  EXPECT_EQ(sweepTwice(), 0);
  EXPECT_EQ(list().enterTimes, 2);
  EXPECT_EQ(enter(), 0);
  EXPECT_EQ(list().enterTimes, 3);
}

// The pit ends its own fight when its time is up, and no other: a hero who left it for another synchronised fight
// stays in that one, unasked, past the pit's fighting time.
TEST_F(PracticeServer, ThePitsEndLeavesTheFightTakenAfterItAlone) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
  ask<ack_get_scene_objects>(req_get_scene_objects());  // the pit's fight begins
  ASSERT_EQ(ask<ack_leave_world_scene>(req_leave_world_scene()).value().errorCode, 0);

  mServer.withSession([](practice::Session& session) {
    EXPECT_NE(practice::startSyncScene(session.server(), {&session}, 507601), 0) << "the guild's treasure keep";
  });
  ask<ack_ping>(req_sync_scene_ready());  // its fight begins
  const auto fightingTime = DailyPvpCfgMgr::getDailyPvpCfg(30)->maxFightingTime;
  Clock::advance(std::chrono::seconds(static_cast<int>(fightingTime) + 5));
  mServer.settle();
  EXPECT_FALSE(ask<notify_dailyPvp_activity_result>(req_ping())) << "the pit's result, told in another fight";
  mServer.withSession([](practice::Session& session) { EXPECT_TRUE(practice::isInSyncScene(session)); });
  EXPECT_EQ(ask<ack_dailyPvp_room_roleCount>(req_dailyPvp_room_roleCount()).value().roleCount, 0)
      << "nobody in the pit";
}

// The pit's monsters hunt its hero from where they stand, and stop before him on their own side; a monster that has
// him between itself and the floor's end comes round to his other side, so that no run takes it off the floor.
TEST_F(PracticeServer, ThePitsMonstersRunWithinItsFloor) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
  const ack_get_scene_objects pit = ask<ack_get_scene_objects>(req_get_scene_objects()).value();  // the fight begins
  ASSERT_FALSE(pit.rolePositions.empty());
  const int hero = pit.rolePositions.front().syncId;
  const std::vector<engine::Rect> floors = practice::sceneFloors(507001);
  ASSERT_EQ(floors, (std::vector<engine::Rect>{{290, 40, 1230, 220}})) << "the pit's one floor, as its map has it";
  const engine::Rect& floor = floors.front();

  // The hero walks right, a step a second, from the middle of the pit to its right end; the Ogre Chief, who stands
  // to his right, keeps before him there until the end is too near.
  regit_create(notify_sync_motion::kKey, creator<notify_sync_motion>::create);
  int runs = 0;
  for (float x = 1000; x <= floor.maxX(); x += 40) {
    req_sync_stop step;
    step.syncId = hero;
    step.x = x;
    step.y = 150;
    Tcp::send(step);
    Clock::advance(std::chrono::seconds(1));
    mServer.settle();
    for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
      if (message->key() != notify_sync_motion::kKey) continue;
      const auto& run = static_cast<const notify_sync_motion&>(*message);
      ++runs;
      EXPECT_TRUE(floor.contains({run.targetX, run.targetY}))
          << fmt::format("a run to {:.0f}, {:.0f} with the hero at {:.0f}", run.targetX, run.targetY, x);
    }
  }
  EXPECT_GT(runs, 3) << "the monsters hunted him";
}

/// Where the hero stands still while the pit's monsters hunt him.
struct HuntedAt {
  const char* name;
  float x;
  float y;
};

void PrintTo(const HuntedAt& at, std::ostream* out) { *out << at.name; }

class PitHunters : public PracticeServer, public testing::WithParamInterface<HuntedAt> {};

// Monsters that hunt one hero from one side each take a spot of their own before him, where his blows reach them all,
// and none in front of one nearer him nor hiding one of its kind, also where he stands by the floor's edge across and
// some of the spots beside him lie off it.
TEST_P(PitHunters, ThePitsMonstersHuntingOneHeroStandApart) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  mServer.withSession([](practice::Session& session) { session.character().rmb = 1000; });
  ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
  const ack_get_scene_objects pit = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
  // The hero stands where the pit's chief and the one that he wakes both come at him from his right.
  req_sync_stop stand;
  stand.syncId = pit.rolePositions.at(0).syncId;
  stand.x = GetParam().x;
  stand.y = GetParam().y;
  Tcp::send(stand);
  ASSERT_EQ(ask<ack_summon_dailyPvp_monster>(req_summon_dailyPvp_monster()).value().errorCode, 0);
  for (int step = 0; step < 40; ++step) {
    Clock::advance(std::chrono::milliseconds(250));
    mServer.settle();
  }
  const ack_get_scene_objects after = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
  ASSERT_EQ(after.npcPositions.size(), 3U) << "the goblin and two chiefs";
  const engine::Rect floor = practice::sceneFloors(507001).at(0);
  for (std::size_t one = 0; one < after.npcPositions.size(); ++one) {
    const obj_pos_info& a = after.npcPositions[one];
    EXPECT_TRUE(floor.contains({a.x, a.y})) << fmt::format("monster {} at {}, {}", a.syncId, a.x, a.y);
    EXPECT_LE(std::abs(a.y - stand.y), 60) << "within the reach of his blows across";
    EXPECT_LT(std::abs(a.x - stand.x), 220) << fmt::format("monster {} at {}, {}: it came to him", a.syncId, a.x, a.y);
    for (std::size_t other = one + 1; other < after.npcPositions.size(); ++other) {
      const obj_pos_info& b = after.npcPositions[other];
      EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 30)
          << fmt::format("monsters {} and {} on one spot, {}, {} and {}, {}", a.syncId, b.syncId, a.x, a.y, b.x, b.y);
      // Two chiefs are as big as each other: the one farther out stands beyond the other by its body's width (120),
      // as far as his blows reach (to 215 from 119), so that the nearer one's helmet leaves its face.
      if (after.npcs[one].monsterId == after.npcs[other].monsterId) {
        EXPECT_GE(std::abs(a.x - b.x), 95) << fmt::format("monsters {} and {} of one kind at {}, {} and {}, {}",
                                                          a.syncId, b.syncId, a.x, a.y, b.x, b.y);
      }
      // Those lower on the floor are drawn in front: one farther out, as the big chief stands, is not lower than one
      // nearer him, whom it would hide.
      const bool aFarther = std::abs(a.x - stand.x) > std::abs(b.x - stand.x);
      const obj_pos_info& farther = aFarther ? a : b;
      const obj_pos_info& nearer = aFarther ? b : a;
      if (std::abs(std::abs(farther.x - stand.x) - std::abs(nearer.x - stand.x)) < 30) continue;
      EXPECT_GE(farther.y, nearer.y) << fmt::format("monster {} at {}, {} in front of monster {} nearer him at {}, {}",
                                                    farther.syncId, farther.x, farther.y, nearer.syncId, nearer.x,
                                                    nearer.y);
    }
  }
}

// The pit's floor runs from 40 to 260 across: the hero in its middle, and within a spot's width of either edge.
INSTANTIATE_TEST_SUITE_P(PracticeServer, PitHunters,
                         testing::Values(HuntedAt{"InTheMiddle", 600, 150}, HuntedAt{"ByTheEdgeAt40", 600, 45},
                                         HuntedAt{"ByTheEdgeAt260", 600, 255}),
                         [](const testing::TestParamInfo<HuntedAt>& info) { return std::string(info.param.name); });

// A summon wakes its monsters before the hero, on the side he faces, wherever in the pit he stands; where the floor
// ends before that, on his other side, on the floor.
TEST_F(PracticeServer, ASummonWakesItsMonstersBeforeTheHeroOnTheFloor) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  mServer.withSession([](practice::Session& session) {
    session.character().rmb = 1000;
    session.character().saved["vip"]["level"] = 4;  // three summons a day
  });
  regit_create(notify_worldnpc_enter_scene::kKey, creator<notify_worldnpc_enter_scene>::create);
  const engine::Rect floor = practice::sceneFloors(507001).at(0);
  const struct {
    float x;
    float speedX;  // the way he last walked, and so faces
    float wokenX;
  } cases[] = {
      {1100, 100, 1300},                             // right of the pit's own monsters, facing right
      {1100, -100, 900},                             // the same spot, facing left
      {floor.maxX() - 50, 100, floor.maxX() - 250},  // at the right end, facing it
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(fmt::format("the hero at {}, walking {}", given.x, given.speedX));
    mServer.withSession([](practice::Session& session) { session.character().saved["dailypvp"]["coolUntil"] = 0; });
    ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
    const ack_get_scene_objects pit = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
    req_sync_motion walk;
    walk.syncId = pit.rolePositions.at(0).syncId;
    walk.x = given.x - given.speedX / 10;
    walk.y = 150;
    walk.speedX = given.speedX;
    walk.targetX = given.x;
    walk.targetY = 150;
    Tcp::send(walk);
    req_sync_stop stop;
    stop.syncId = walk.syncId;
    stop.x = given.x;
    stop.y = 150;
    Tcp::send(stop);
    Tcp::send(req_summon_dailyPvp_monster());
    const std::optional<notify_worldnpc_enter_scene> woken = ask<notify_worldnpc_enter_scene>(req_ping());
    ASSERT_TRUE(woken) << "the summon woke none";
    ASSERT_EQ(woken->npcPositions.size(), 1U);
    const obj_pos_info& chief = woken->npcPositions.front();
    EXPECT_NEAR(chief.x, given.wokenX, 1) << fmt::format("woken at {}, {}", chief.x, chief.y);
    EXPECT_EQ(chief.y, 150);
    EXPECT_EQ(chief.facing, chief.x < given.x ? 6 : 3) << "facing him";
    ASSERT_EQ(ask<ack_leave_world_scene>(req_leave_world_scene()).value().errorCode, 0);
  }
}

/// When a run that a monster's notice tells of ends, in milliseconds after `at`, when the notice came.
std::int64_t runEndsAt(const notify_sync_motion& run, std::int64_t at) {
  const float speed = std::hypot(run.speedX, run.speedY);
  const float way = std::hypot(run.targetX - run.x, run.targetY - run.y);
  return at + (speed > 0 ? static_cast<std::int64_t>(way / speed * 1000) : 0);
}

// The pit's monsters strike a hero who stands before them at the pace of their rows: a chance every so many of their
// ticks (four of half a second, for a period of 1.5 s), of which they take their share (80 in a hundred), so that
// between two blows of one of them he has time to strike back. The first chance after a monster arrives is one that
// it takes.
TEST_F(PracticeServer, ThePitsMonstersStrikeAStillHeroAtTheirRowsPace) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
  const ack_get_scene_objects pit = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
  ASSERT_FALSE(pit.rolePositions.empty());
  const int hero = pit.rolePositions.front().syncId;
  regit_create(notify_sync_beatk::kKey, creator<notify_sync_beatk>::create);
  regit_create(notify_sync_motion::kKey, creator<notify_sync_motion>::create);
  std::map<int, std::vector<std::int64_t>> blows;  // by the monster, when it struck him, in milliseconds
  std::map<int, std::int64_t> arrived;             // by the monster, when its last run before its first blow ended
  constexpr std::int64_t kStep = 100;
  constexpr std::int64_t kWatched = 60'000;
  for (std::int64_t at = 0; at < kWatched; at += kStep) {
    Clock::advance(std::chrono::milliseconds(kStep));
    mServer.settle();
    for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
      if (message->key() == notify_sync_motion::kKey) {
        const auto& run = static_cast<const notify_sync_motion&>(*message);
        if (!blows.contains(run.syncId)) arrived[run.syncId] = runEndsAt(run, at);
      }
      if (message->key() != notify_sync_beatk::kKey) continue;
      for (const obj_beAttacked& hit : static_cast<const notify_sync_beatk&>(*message).hits) {
        if (hit.targetSyncId == hero) blows[hit.attackerSyncId].push_back(at);
      }
    }
  }
  ASSERT_EQ(blows.size(), 2U) << "the goblin and the chief both struck him";
  for (const auto& [monster, times] : blows) {
    ASSERT_GE(times.size(), 10U) << "monster " << monster;
    ASSERT_TRUE(arrived.contains(monster)) << "monster " << monster << " ran to him";
    EXPECT_LE(times.front() - arrived[monster], 500 + kStep)
        << "monster " << monster << ": it arrived at " << arrived[monster] << " and struck first at " << times.front();
    std::vector<std::int64_t> gaps;
    for (std::size_t blow = 1; blow < times.size(); ++blow) gaps.push_back(times[blow] - times[blow - 1]);
    EXPECT_GE(*std::ranges::min_element(gaps), 2000) << "monster " << monster << ": a blow each chance at most";
    // Of twenty chances from its first blow on, it strikes with sixteen and lets one in five go by.
    const auto withinTwenty =
        std::ranges::count_if(times, [&](std::int64_t at) { return at < times.front() + 40'000; });
    EXPECT_EQ(withinTwenty, 16) << "monster " << monster;
  }
}

// A row whose monster thinks but once an age (a tick past any figure of milliseconds) gives it the longest tick that
// the practice world keeps to, a minute: its first chance, and none for the rest of the minute.
TEST_F(PracticeServer, APitMonsterWhoseRowThinksOnceAnAgeStrikesOnceAMinuteAtMost) {
  struct Kept {
    MonsterCfgDef& row;
    const MonsterCfgDef before;
    ~Kept() { row = before; }
  };
  Kept goblin{MonsterCfg::cfg.edit(1003), MonsterCfg::cfg.edit(1003)};
  Kept chief{MonsterCfg::cfg.edit(1004), MonsterCfg::cfg.edit(1004)};
  goblin.row.setActionperiod(1e30f);
  chief.row.setActionperiod(1e30f);
  playInThePitsHours();
  if (HasFatalFailure()) return;
  ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
  ASSERT_FALSE(ask<ack_get_scene_objects>(req_get_scene_objects()).value().rolePositions.empty());
  regit_create(notify_sync_beatk::kKey, creator<notify_sync_beatk>::create);
  std::map<int, int> blows;  // by the monster
  for (int step = 0; step < 300; ++step) {
    Clock::advance(std::chrono::milliseconds(100));
    mServer.settle();
    for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
      if (message->key() != notify_sync_beatk::kKey) continue;
      for (const obj_beAttacked& hit : static_cast<const notify_sync_beatk&>(*message).hits)
        ++blows[hit.attackerSyncId];
    }
  }
  ASSERT_EQ(blows.size(), 2U) << "the goblin and the chief both came to him and struck";
  for (const auto& [monster, count] : blows) EXPECT_EQ(count, 1) << "monster " << monster << " in 30 s";
}

// A monster that stands before the hero thinks at each of its ticks, whether it struck at its last chance or let it
// go by: when he steps back out of its reach, it sets out after him at its next tick (half a second), or once its
// blow is over, and not only at its next chance.
TEST_F(PracticeServer, ThePitsMonstersFollowAHeroWhoStepsBackAtTheirNextTick) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  regit_create(notify_sync_motion::kKey, creator<notify_sync_motion>::create);
  ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
  const ack_get_scene_objects pit = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
  ASSERT_FALSE(pit.rolePositions.empty());
  req_sync_stop stand;  // left of the pit's goblin and chief, who both come at him from his right
  stand.syncId = pit.rolePositions.front().syncId;
  stand.x = 700;
  stand.y = 150;
  Tcp::send(stand);
  constexpr std::int64_t kStep = 100;
  std::int64_t at = 0;
  std::map<int, std::int64_t> lastRun;  // by the monster, when it last set out
  const auto watch = [&](std::int64_t millis) {
    for (const std::int64_t until = at + millis; at < until;) {
      at += kStep;
      Clock::advance(std::chrono::milliseconds(kStep));
      mServer.settle();
      for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
        if (message->key() == notify_sync_motion::kKey) {
          lastRun[static_cast<const notify_sync_motion&>(*message).syncId] = at;
        }
      }
    }
  };
  ASSERT_EQ(pit.npcPositions.size(), 2U) << "the goblin and the chief";
  for (const obj_pos_info& monster : pit.npcPositions) lastRun[monster.syncId] = 0;
  watch(15'000);  // they come to him, and strike
  // Steps back, at moments that fall anywhere between the monsters' chances.
  for (int step = 0; step < 6; ++step) {
    stand.x -= 60;
    Tcp::send(stand);
    const std::int64_t stepped = at;
    watch(3'300);
    for (const auto& [monster, setOut] : lastRun) {
      EXPECT_GT(setOut, stepped) << "monster " << monster << " never followed him";
      if (setOut > stepped) {
        EXPECT_LE(setOut - stepped, 700 + kStep) << fmt::format("monster {}: step {} at {}, it set out {} ms later",
                                                                monster, step, stepped, setOut - stepped);
      }
    }
  }
}

// A summon wakes its monsters only where the pit has room for them within its row's most at a time: in the pit that
// the hero stands in, or in the one that he enters next, with its own monsters and those that wait for him there.
TEST_F(PracticeServer, ASummonIsRefusedWhileThePitHasNoRoomForItsMonsters) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  mServer.withSession([](practice::Session& session) {
    session.character().rmb = 1000;
    session.character().saved["vip"]["level"] = 4;  // three summons a day
  });
  const DailyPvpCfgDef& row = *DailyPvpCfgMgr::getDailyPvpCfg(30);
  ASSERT_EQ(row.maxSpecialCount, 2) << "the pit's own special monster and one summon's";
  ASSERT_EQ(row.summonMonsterCount, 1);
  const auto summon = [&] { return ask<ack_summon_dailyPvp_monster>(req_summon_dailyPvp_monster()).value(); };
  const auto diamonds = [&] {
    int rmb = 0;
    mServer.withSession([&](practice::Session& session) { rmb = session.character().rmb; });
    return rmb;
  };

  EXPECT_EQ(summon().errorCode, 0) << "in town: it waits for the hero";
  int before = diamonds();
  ack_summon_dailyPvp_monster refused = summon();
  EXPECT_EQ(refused.errorCode, 630) << "one waits already";
  EXPECT_EQ(refused.summonsToday, 1);
  EXPECT_EQ(diamonds(), before) << "a refusal costs nothing";

  ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
  const ack_get_scene_objects pit = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
  EXPECT_EQ(pit.npcs.size(), 3U) << "the pit's goblin and chief, and the woken chief";
  before = diamonds();
  refused = summon();
  EXPECT_EQ(refused.errorCode, 630) << "in the pit, with two chiefs standing";
  EXPECT_EQ(refused.summonsToday, 1);
  EXPECT_EQ(diamonds(), before);
  EXPECT_EQ(ask<ack_get_scene_objects>(req_get_scene_objects()).value().npcs.size(), 3U);
}

// The pit's own monsters come back where the pit first placed them, each its kind's refresh time after it fell (the
// goblin 15 s, the chief 60 s), so that a hero can make the day's kills in one visit; a monster that a summon woke
// does not, and the pit never holds more than the row's most of a kind.
TEST_F(PracticeServer, ThePitsOwnMonstersComeBackAfterTheirKindsRefreshTime) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  regit_create(notify_worldnpc_enter_scene::kKey, creator<notify_worldnpc_enter_scene>::create);
  const DailyPvpCfgDef& row = *DailyPvpCfgMgr::getDailyPvpCfg(30);
  ASSERT_EQ(row.commonRefreshTime, 15);
  ASSERT_EQ(row.SpecialRefreshTime, 60);
  ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
  const ack_get_scene_objects pit = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
  ASSERT_EQ(pit.npcs.size(), 2U) << "the pit's goblin and chief";
  const int hero = pit.rolePositions.at(0).syncId;
  const auto standing = [&] {
    std::map<int, int> counts;
    const ack_get_scene_objects now = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
    for (const obj_worldnpc_info& npc : now.npcs) ++counts[npc.monsterId];
    return counts;
  };
  const auto where = [&](int monsterId) {
    const ack_get_scene_objects now = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
    for (std::size_t index = 0; index < now.npcs.size(); ++index) {
      if (now.npcs[index].monsterId == monsterId) return std::optional(now.npcPositions.at(index));
    }
    return std::optional<obj_pos_info>();
  };
  // Blows from his left until the monster falls: the goblin stands alone at its end, the chief takes it down with him.
  const auto fell = [&](int monsterId) {
    for (int blows = 0; blows < 40; ++blows) {
      const std::optional<obj_pos_info> monster = where(monsterId);
      if (!monster) return;
      req_sync_attack blow;
      blow.syncId = hero;
      blow.x = static_cast<int>(monster->x) - 100;
      blow.y = static_cast<int>(monster->y);
      blow.facing = 6;
      blow.comboStep = 1;
      ask<notify_sync_damage>(std::move(blow));
    }
    ADD_FAILURE() << "monster " << monsterId << " still stands";
  };
  const auto after = [&](int seconds) {
    Clock::advance(std::chrono::seconds(seconds));
    mServer.settle();
  };

  fell(row.commonMonsterID);
  EXPECT_EQ(ask<ack_dailyPvp_role_infor>(req_dailyPvp_role_infor()).value().commonKills, 1);
  after(14);
  EXPECT_EQ(standing()[row.commonMonsterID], 0) << "14 s after the goblin fell";
  after(2);
  const std::optional<notify_worldnpc_enter_scene> back = ask<notify_worldnpc_enter_scene>(req_ping());
  ASSERT_TRUE(back) << "no goblin came back 16 s after the first fell";
  ASSERT_EQ(back->npcs.size(), 1U);
  EXPECT_EQ(back->npcs.front().monsterId, row.commonMonsterID);
  EXPECT_EQ(back->npcPositions.front().x, pit.npcPositions.at(0).x) << "where the pit placed the first";
  EXPECT_EQ(standing()[row.commonMonsterID], 1);

  fell(row.commonMonsterID);
  after(16);
  fell(row.specialMonsterID);  // and the goblin that came back with him
  EXPECT_EQ(ask<ack_dailyPvp_role_infor>(req_dailyPvp_role_infor()).value().commonKills, 3) << "the day's most";
  after(16);
  EXPECT_EQ(standing(), (std::map<int, int>{{row.commonMonsterID, 1}})) << "the goblin back, the chief not yet";
  after(45);
  EXPECT_EQ(standing(), (std::map<int, int>{{row.commonMonsterID, 1}, {row.specialMonsterID, 1}}))
      << "the chief back a minute after he fell, one goblin for the one that fell with him";

  // A woken chief who falls leaves no one to come back: felled with the pit's own, only that one comes back.
  mServer.withSession([](practice::Session& session) { session.character().rmb = 1000; });
  fell(row.commonMonsterID);
  ASSERT_EQ(ask<ack_summon_dailyPvp_monster>(req_summon_dailyPvp_monster()).value().errorCode, 0);
  EXPECT_EQ(standing()[row.specialMonsterID], 2);
  fell(row.specialMonsterID);
  EXPECT_EQ(standing(), (std::map<int, int>{})) << "a chief takes every other down with him";
  after(61);
  EXPECT_EQ(standing(), (std::map<int, int>{{row.commonMonsterID, 1}, {row.specialMonsterID, 1}}))
      << "both chiefs fell: only the pit's own comes back";
}

// A spot that no client on the floor can give, for the hero's own seat: the server keeps him on the floor or leaves
// him where he was, and the monsters that hunt him stay on it with finite figures.
TEST_F(PracticeServer, ThePitsMonstersStayOnItsFloorWhateverSpotAClientGives) {
  playInThePitsHours();
  if (HasFatalFailure()) return;
  regit_create(notify_sync_motion::kKey, creator<notify_sync_motion>::create);
  regit_create(notify_sync_stop::kKey, creator<notify_sync_stop>::create);
  const engine::Rect floor = practice::sceneFloors(507001).at(0);
  const auto onTheFloor = [&](float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && floor.contains({x, y});
  };
  for (const float odd : {3e38f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(fmt::format("x = {}", odd));
    Clock::set(inJanuary(12, 12, 30));  // a Monday, in the pit's hours
    mServer.withSession([](practice::Session& session) { session.character().saved["dailypvp"]["coolUntil"] = 0; });
    ASSERT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
    const ack_get_scene_objects pit = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
    req_sync_motion motion;
    motion.syncId = pit.rolePositions.at(0).syncId;
    motion.x = odd;
    motion.y = 200;
    motion.targetX = odd;
    motion.targetY = 200;
    Tcp::send(motion);
    int told = 0;
    for (int step = 0; step < 20; ++step) {
      Clock::advance(std::chrono::milliseconds(250));
      mServer.settle();
      for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
        if (message->key() == notify_sync_motion::kKey) {
          const auto& run = static_cast<const notify_sync_motion&>(*message);
          ++told;
          EXPECT_TRUE(onTheFloor(run.x, run.y) && onTheFloor(run.targetX, run.targetY) && std::isfinite(run.speedX) &&
                      std::isfinite(run.speedY))
              << fmt::format("{} runs from {}, {} to {}, {} at {}, {}", run.syncId, run.x, run.y, run.targetX,
                             run.targetY, run.speedX, run.speedY);
        } else if (message->key() == notify_sync_stop::kKey) {
          const auto& stop = static_cast<const notify_sync_stop&>(*message);
          EXPECT_TRUE(onTheFloor(stop.x, stop.y)) << fmt::format("{} stops at {}, {}", stop.syncId, stop.x, stop.y);
        }
      }
    }
    EXPECT_GT(told, 0) << "the monsters hunted him";
    const ack_get_scene_objects after = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
    ASSERT_FALSE(after.npcPositions.empty());
    for (const obj_pos_info& position : after.rolePositions) {
      EXPECT_TRUE(onTheFloor(position.x, position.y)) << fmt::format("the hero at {}, {}", position.x, position.y);
    }
    for (const obj_pos_info& position : after.npcPositions) {
      EXPECT_TRUE(onTheFloor(position.x, position.y))
          << fmt::format("monster {} at {}, {}", position.syncId, position.x, position.y);
    }
    ASSERT_EQ(ask<ack_leave_world_scene>(req_leave_world_scene()).value().errorCode, 0);
  }
}

TEST_F(PracticeServer, HeroesStartAtTheChosenLevelWithTheirCopiesOpenAndAStockedBag) {
  {
    const auto held = mServer.server().lock();
    practice::startNewHeroesAt(mServer.server(), 12);
  }
  mServer.addAccount("anna", "secret1");
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  req_select_role selection;
  selection.roleId = create("Rowena").roleId;
  const std::optional<notify_lvl_up> told = ask<notify_lvl_up>(std::move(selection));
  ASSERT_TRUE(told) << "the client takes a hero that it has just made for one of the first level";
  EXPECT_EQ(told->level, 12);
  const ack_getrolesave record = ask<ack_getrolesave>(req_getrolesave()).value();
  EXPECT_EQ(record.lastFinishCopy, 503015) << "Broken Bridge, the last copy below level 12";
  // With the battle points of a played hero: a new hero's 10 and a win of each copy up to Broken Bridge.
  EXPECT_EQ(record.battlePoint, 10 + 20 + 3 * 40 + 2 * 50 + 60 + 70 + 2 * 80 + 2 * 90 + 100 + 110 + 120);
  // Barrow of Kings, of his level, is open after it and not won: its quest asks him to win it, and a sweep waits.
  const auto sweep = [&](int copyId) {
    req_hang_up request;
    request.sceneId = copyId;
    request.times = 1;
    return ask<ack_hang_up>(std::move(request)).value().errorCode;
  };
  EXPECT_EQ(sweep(503016), 63) << "\"Pass the copy before you sweep it.\"";
  EXPECT_EQ(sweep(503015), 0);
  mServer.withSession([](practice::Session& session) {
    const practice::Character& hero = session.character();
    EXPECT_EQ(hero.level, 12);
    EXPECT_GE(hero.saved["bag"].size(), 30U);
    EXPECT_GE(hero.gold, 100'000);
    // The main line is done below the level: it goes on at Barrow of Kings, of level 12.
    std::vector<int> finished;
    for (const Json::Value& id : hero.saved["quests"]["finished"]) finished.push_back(id.asInt());
    // So are the side quests below it, First Bout of level 6; Heroes of Old, of level 12, is on offer.
    EXPECT_EQ(finished.size(), 19U);
    EXPECT_EQ(finished.front(), 101);
    EXPECT_EQ(finished[17], 118) << "Broken Bridge, of level 11";
    EXPECT_EQ(finished.back(), 3505) << "First Bout";
    // Without their chest, which comes with the level when played, the wing screens would open on locked wings only.
    ASSERT_NE(WingsInforCfg::mFirstWing, nullptr);
    const Json::Value& bag = hero.saved["bag"];
    EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [](const Json::Value& grid) {
      const ItemCfgDef* item = ItemCfg::getCfg(grid[0].asInt());
      return item && item->ReadInt("type") == 26 && item->ReadInt("wingid") == WingsInforCfg::mFirstWing->wingid;
    })) << "the first wings' chest";
    // Nor could the gift catcher be entered without the net that a quest of the first hours hands over.
    const std::vector<const CatcherCopyCfgDef*> catchers = CatcherCopyCfg::getAllCatcherCopyCfgDef();
    ASSERT_FALSE(catchers.empty());
    ASSERT_FALSE(catchers.front()->enterCostItems.empty());
    const int net = catchers.front()->enterCostItems.back().id;
    EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [net](const Json::Value& grid) { return grid[0].asInt() == net; }))
        << "the first catcher's net";
  });
}

// A won run's award on a full bag is never lost, whatever kind of run it was, nor the award of waking the boss: the
// items and the gold that come with them go whole into one letter, the client is told so, and the award is named on
// the victory panel as ever.
std::vector<PracticeWorld::AwardKind> PracticeWorld::runsAwards() {
  static constexpr auto withPet = [](practice::Character& hero) {
    Json::Value pet;
    pet["id"] = 1;
    hero.saved["pets"]["list"].append(pet);
  };
  // Most of the runs' answers carry the award's text in their award, and the gold given beside it.
  static constexpr auto awardTextOf = [](const auto& answer) { return answer.award.awardText; };
  static constexpr auto awardGoldOf = [](const auto& answer) { return std::int64_t{answer.award.gold}; };
  return {
      {"torture copy",
       [&] {
         const int copy = ask<ack_random_torturecopy>(req_random_torturecopy()).value().sceneId;
         req_enter_torturecopy enter;
         enter.sceneId = copy;
         EXPECT_EQ(ask<ack_enter_torturecopy>(std::move(enter)).value().errorCode, 0);
         req_finish_torturecopy finish;
         finish.sceneId = copy;
         finish.won = 1;
         return awardTold<ack_finish_torturecopy>(std::move(finish), [](const auto& a) { return a.awardText; });
       }},
      {"pet trial",
       [&] {
         mServer.withSession([&](practice::Session& session) { withPet(session.character()); });
         req_enter_petelite_copy enter;
         enter.sceneId = 506961;
         enter.petIds = {1};
         EXPECT_EQ(ask<ack_enter_petelite_copy>(std::move(enter)).value().errorCode, 0);
         return awardTold<ack_finish_petelite_copy>(clearedWithEveryStar<req_finish_petelite_copy>(506961), awardTextOf,
                                                    awardGoldOf);
       }},
      {"pet adventure",
       [&] {
         req_begin_petAdventure enter;
         enter.sceneId = 506001;
         EXPECT_EQ(ask<ack_begin_petAdventure>(std::move(enter)).value().errorCode, 0);
         return awardTold<notify_flopcard>(clearedWithEveryStar<req_finish_petAdventure>(506001), awardTextOf,
                                           awardGoldOf);
       }},
      {"mystical copy",
       [&] {
         req_enter_mysticalcopy enter;
         enter.listId = 1;
         enter.sceneId = 506201;
         EXPECT_EQ(ask<ack_enter_mysticalcopy>(std::move(enter)).value().errorCode, 0);
         req_pass_mysticalcopy pass;
         pass.passed = 1;
         pass.sceneId = 506201;
         Tcp::send(pass);
         mServer.settle();
         req_leave_mysticalcopy leave;
         leave.sceneId = 506201;
         return awardTold<ack_leave_mysticalcopy>(
             std::move(leave),
             [](const auto& a) {
               std::string all;
               for (const std::string& award : a.awardTexts) all += (all.empty() ? "" : ";") + award;
               return all;
             },
             awardGoldOf);
       }},
      {"kings war level",
       [&] {
         const std::int64_t beforeEntry = gold();
         req_kingswar_begin_battle enter;
         enter.warId = 1;
         enter.levelListId = 1;
         EXPECT_EQ(ask<ack_kingswar_begin_battle>(std::move(enter)).value().errorCode, 0);
         const std::int64_t entry = beforeEntry - gold();  // a level's entry costs gold
         req_kingswar_battle_result result;
         result.won = 1;
         Told told = awardTold<ack_kingswar_battle_result>(std::move(result), awardTextOf, awardGoldOf);
         told.goldBesides -= entry;
         return told;
       }},
      {"dragon trial",
       [&] {
         req_enter_dragon_train enter;
         enter.sceneId = 506501;
         EXPECT_EQ(ask<ack_enter_dragon_train>(std::move(enter)).value().errorCode, 0);
         req_dragon_train_leave_scene leave;
         leave.finished = 1;
         leave.damage = 5000;
         return awardTold<ack_dragon_train_leave_scene>(std::move(leave), awardTextOf, awardGoldOf);
       }},
      {"team run",
       [&] {
         ask<ack_sync_teamcopy_creatable_sceneModList>(req_sync_teamcopy_creatable_sceneModList());  // the lobby's list
         {
           const auto held = mServer.server().lock();
           EXPECT_NE(practice::startSyncScene(mServer.server(), mServer.server().players(), 505001), 0);
         }
         const ack_get_scene_objects snapshot = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
         // The ogre chief is the room's boss: felled, he takes the goblin with him, and the room is won.
         req_sync_attack blow;
         blow.syncId = snapshot.rolePositions.at(0).syncId;
         blow.x = static_cast<int>(snapshot.npcPositions.at(1).x) + 100;
         blow.y = static_cast<int>(snapshot.npcPositions.at(1).y);
         blow.facing = 3;
         blow.comboStep = 1;
         Told told;
         for (int blows = 0; blows < 20 && told.award.empty(); ++blows) {
           const Told now = awardTold<notify_sync_teamcopy_award>(req_sync_attack(blow), awardTextOf, awardGoldOf);
           told = {now.award, told.byMail || now.byMail, told.goldBesides + now.goldBesides};
         }
         return told;
       }},
      {"hall of fame's wave",
       [&] {
         req_fameshall_beginBattle begin;
         begin.wave = 1;
         begin.sceneId = 501224;
         EXPECT_EQ(ask<ack_fameshall_beginbattle>(std::move(begin)).value().errorCode, 0);
         req_finish_famesHall won;
         won.outcome = 2;
         won.sceneId = 501224;
         won.wave = 1;
         // The victory panel names the award of the wave's row.
         return awardTold<ack_finish_famesHall>(std::move(won), [](const auto& a) {
           const FamousDungeCfgDef* row = a.waveIds.empty() ? nullptr : FamousCfg::getFamousDungeCfg(a.waveIds.back());
           return row ? row->award : std::string();
         });
       }},
      {"waking boss's award",
       [&] {
         mServer.withSession([](practice::Session& session) { session.character().rmb = 1000; });
         return awardTold<ack_wake_boss_wake_boss>(req_wake_boss_wake_boss(), [](const auto& a) {
           std::string all;
           for (const obj_wake_award& item : a.awards)
             all += fmt::format("{}{} {}*{}", all.empty() ? "" : ";", item.kind, item.itemId, item.count);
           return all;
         });
       }},
      // Last, as it puts its own scenes in place of the sample's.
      {"dungeon floor",
       [&] {
         useDungeons("[1]\nsceneId=506101\nsceneType=4\ncopy_gold=250\nfall_item=103;104\n",
                     "[Normal_Dungeons]\ndungeon_list=1\n"
                     "[1]\ndungeonid=1\nfloor=1\nfirstmap=506101\nminlvl=1\nenergy_consumption=0\n");
         req_begin_normal_dunge begin;
         begin.sceneId = 506101;
         EXPECT_EQ(ask<ack_begin_normal_dunge>(std::move(begin)).value().errorCode, 0);
         req_finish_dungecopy finish;
         finish.result = 2;
         finish.sceneId = 506101;
         return awardTold<ack_finish_dungecopy>(
             std::move(finish),
             [](const auto& a) { return a.awards.empty() ? std::string() : a.awards.front().awardText; },
             [](const auto& a) { return a.awards.empty() ? std::int64_t{0} : std::int64_t{a.awards.front().gold}; });
       }},
  };
}

TEST_F(PracticeWorld, AWonRunsAwardOnAFullBagComesByMailForEveryKindOfRun) { expectEachByMailOnAFullBag(runsAwards()); }

// The awards that are not a run's are never lost on a full bag either: the quiz's prize, the world boss's item for the
// hero's damage rank, the woken boss's award for its kill, a worship's award, the daily duels' award for a monster
// that the hero woke, an arena win's ore, the tower's award for the floors of a climb, the alliance's red gift, a
// vote's award, a wish's prize and the gift catcher's cards, free and bought, each come whole in one letter, and the
// client is told so.
std::vector<PracticeWorld::AwardKind> PracticeWorld::activitiesAwards() {
  const auto namesOf = [](const auto& cards) {
    std::string text;
    for (const auto& card : cards)
      text += fmt::format("{}item {}*{}", text.empty() ? "" : ";", card.itemId, card.count);
    return text;
  };
  // Into the gift catcher on a Saturday with its net, the bag left as it was.
  const auto intoTheCatcher = [this](int sceneId) {
    const DataItemDef net = CatcherGiftCfgMgr::getCatcherCopyCfg(sceneId)->enterCostItems.back();
    Json::Value bag;
    mServer.withSession([&](practice::Session& session) {
      practice::Character& hero = session.character();
      hero.rmb = 1000;
      bag = hero.saved["bag"];
      practice::fillBag(hero, {ItemGroup(net.id, net.count)});
    });
    Clock::set(inJanuary(10, 18, 0));
    req_enter_catcherGift_copy enter;
    enter.sceneId = sceneId;
    EXPECT_EQ(ask<ack_enter_catcherGift_copy>(std::move(enter)).value().errorCode, 0);
    mServer.withSession([&](practice::Session& session) { session.character().saved["bag"] = bag; });
  };
  return {
      {"quiz",
       [&] {
         int question = ask<ack_answerinfo_get>(req_answerinfo_get()).value().questionId;
         for (int left = AnswerActivityCfg::_max_questions_count; left > 1; --left) {
           req_answer_select right;
           right.choice = AnswerActivityCfg::getAnswer(question);
           question = ask<ack_answer_select>(std::move(right)).value().questionId;
         }
         req_answer_select last;
         last.choice = AnswerActivityCfg::getAnswer(question);
         // The result panel names the prizes of the score's band.
         return awardTold<notify_answer_over>(
             std::move(last), [](const auto& over) { return AnswerActivityCfg::getScoreRewards(over.score); });
       }},
      {"world boss's rank item",
       [&] {
         Clock::set(inJanuary(6, 20, 1));  // in the boss's hours
         EXPECT_EQ(ask<ack_enter_boss_scene>(req_enter_boss_scene()).value().errorCode, 0);
         wait(6);  // until the boss comes out
         // The hero alone strikes at once, so his damage ranks first, whose item the boss table names; the kill's gold
         // comes beside it.
         constexpr int kKillGold = 1000;
         Told told = strikeUntilItFalls<notify_dead_boss, req_attack>(
             [](int reach) {
               req_attack blow;
               blow.damage = reach;
               return blow;
             },
             [](const notify_dead_boss&) {
               const int* item = WorldBossCfg::itemaward.find(1);
               return item ? fmt::format("item {}*1", *item) : std::string();
             });
         told.goldBesides = kKillGold;
         return told;
       }},
      {"woken boss's kill",
       [&] {
         mServer.withSession([](practice::Session& session) {
           session.character().rmb = 1000;
           session.character().saved["wakeBoss"]["wakes"] = 0;
         });
         wait(601);  // until a boss that a practice hero woke has gone back to sleep
         EXPECT_EQ(ask<ack_wake_boss_wake_boss>(req_wake_boss_wake_boss()).value().errorCode, 0);
         EXPECT_TRUE(ask<ack_wake_boss_enter_copy>(req_wake_boss_enter_copy()));
         // The wake's own award went by its own letter; the kill's is looked for.
         mServer.withSession(
             [](practice::Session& session) { session.character().saved["mail"]["inbox"] = Json::arrayValue; });
         // The award table's row for the hero's damage rank, each count times the multiple of his first wake.
         return strikeUntilItFalls<notify_wake_boss_boss_killed, req_wake_boss_attack>(
             [](int reach) {
               req_wake_boss_attack blow;
               blow.damage = reach;
               return blow;
             },
             [](const notify_wake_boss_boss_killed& killed) {
               const int rank = killed.self.damageRank;
               const WakeBossCfgDef* row = WakeBossCfg::getWakeBossCfgDefByAtkRank(rank);
               return row ? practice::rewardTextOf(row->awards, WakeBossCfg::getMultipleByRank(rank, 1))
                          : std::string();
             });
       }},
      {"worship",
       [&] {
         Clock::set(inJanuary(10, 23, 0));  // Saturday night, in the worship window
         req_worship worship;
         worship.kind = "common";
         worship.roleId = 1;
         // The tip names the awards of the worship table's last row.
         return awardTold<ack_worship>(std::move(worship), [](const ack_worship& answer) {
           std::string awards;
           for (const auto& [key, row] : CrossServiceWarWorshipCfg::worshipcfg) awards = row.awards;
           return answer.errorCode == 0 ? awards : std::string();
         });
       }},
      {"daily duels' woken monster",
       [&] {
         Clock::set(inJanuary(12, 12, 30));  // the Monday after, in the pit's hours
         mServer.withSession([](practice::Session& session) { session.character().rmb = 1000; });
         EXPECT_EQ(ask<ack_enter_dailyPvp_copy>(req_enter_dailyPvp_copy()).value().errorCode, 0);
         const ack_get_scene_objects before = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
         EXPECT_EQ(ask<ack_summon_dailyPvp_monster>(req_summon_dailyPvp_monster()).value().errorCode, 0);
         const ack_get_scene_objects after = ask<ack_get_scene_objects>(req_get_scene_objects()).value();
         EXPECT_GT(after.npcPositions.size(), before.npcPositions.size()) << "the monsters woken";
         if (after.npcPositions.size() <= before.npcPositions.size()) return Told{};
         // Its summoner's award, as the pit's row of his level names it.
         const std::string award = practice::rewardTextOf(DailyPvpCfgMgr::getDailyPvpCfg(30)->summonAward);
         const obj_pos_info woken = after.npcPositions.back();
         req_sync_attack blow;
         blow.syncId = after.rolePositions.at(0).syncId;
         blow.x = static_cast<int>(woken.x) + 100;
         blow.y = static_cast<int>(woken.y);
         blow.facing = 3;
         blow.comboStep = 1;
         // The pit tells of each kill; a full bag's notice of the summoner's award comes with it.
         Told told;
         for (int blows = 0; blows < 40 && told.award.empty(); ++blows) {
           told =
               awardTold<notify_sync_dailyPvp_kill_monster>(req_sync_attack(blow), [&](const auto&) { return award; });
         }
         // A blow may fell more than one of the woken, and each pays its own award in a letter of its own.
         mServer.withSession([](practice::Session& session) {
           Json::Value& inbox = session.character().saved["mail"]["inbox"];
           if (inbox.size() > 1) inbox.resize(1);
         });
         return told;
       }},
      {"arena win",
       [&] {
         const ack_getPvpRank ladder = ask<ack_getPvpRank>(req_getPvpRank()).value();
         if (ladder.opponents.empty()) {
           ADD_FAILURE() << "no one to challenge";
           return Told{};
         }
         req_begin_pvp challenge;
         challenge.roleId = ladder.opponents.front().roleId;
         EXPECT_EQ(ask<ack_begin_pvp>(std::move(challenge)).value().errorCode, 0);
         req_PvpResult won;
         won.roleId = ladder.opponents.front().roleId;
         won.won = 1;
         // The win's ore is its award's item; its gold and arena points come beside it.
         Told told = awardTold<ack_PvpResult>(std::move(won), [](const ack_PvpResult& answer) {
           const std::size_t item = answer.awardText.find("item ");
           return item == std::string::npos ? std::string() : answer.awardText.substr(item);
         });
         told.goldBesides = PvpCfg::getResultAward(true)->gold;
         return told;
       }},
      {"tower's floors",
       [=, this] {
         req_enter_vientianeTower_copy enter;
         enter.difficulty = VientianeTowerCfg::getAllVientianeTowerCfgDef().front()->difficulty;
         EXPECT_EQ(ask<ack_enter_vientianeTower_copy>(std::move(enter)).value().errorCode, 0);
         req_enter_vientianeTower_result result;
         result.cleared = 1;
         result.leaving = 1;
         return awardTold<ack_enter_vientianeTower_result>(
             std::move(result), [&](const ack_enter_vientianeTower_result& answer) { return namesOf(answer.awards); });
       }},
      {"alliance's red gift",
       [=, this] {
         req_alliance_get_red_gift open;
         open.giftId = 7;
         return awardTold<ack_alliance_get_red_gift>(
             std::move(open), [&](const ack_alliance_get_red_gift& answer) { return namesOf(answer.items); });
       }},
      {"vote's award",
       [=, this] {
         Clock::set(inJanuary(7, 12, 0));  // a Wednesday, in the election's days
         // Two tickets where the bag is full, one where it is empty: a vote of one leaves the bag as it was.
         const int ticket = ElectionDataMgr::getTempTicketid();
         mServer.withSession([&](practice::Session& session) {
           Json::Value& bag = session.character().saved["bag"];
           if (bag.empty()) {
             practice::fillBag(session.character(), {ItemGroup(ticket, 1)});
           } else {
             bag[bag.size() - 1][0] = ticket;
             bag[bag.size() - 1][1] = 2;
           }
         });
         req_cross_server_election_vote vote;
         vote.candidate.roleId = 920003;
         vote.candidate.voteServerId = 5;
         vote.votes = 1;
         int answers = 0;
         Told told = awardTold<ack_cross_server_election_vote>(
             std::move(vote), [&](const ack_cross_server_election_vote& answer) {
               ++answers;
               return answer.errorCode == 0 ? namesOf(answer.awards) : std::string();
             });
         EXPECT_EQ(answers, 1) << "one vote, one answer";
         mServer.withSession([&](practice::Session& session) {
           Json::Value& bag = session.character().saved["bag"];
           if (bag.size() == 60 && bag[59][0].asInt() == ticket) bag[59] = Json::Value(bag[58]);
         });
         return told;
       }},
      {"wishing well's wish",
       [this] {
         mServer.withSession([](practice::Session& session) { session.character().rmb = 1000; });
         // The prize of the wish's row, for the hero's level.
         return awardTold<ack_wishing_well_wish_once>(
             req_wishing_well_wish_once(), [](const ack_wishing_well_wish_once& answer) {
               for (const WishingWellLvlItemCfgDef* prize : WishingWellCfg::getItemsByLvl(30)) {
                 if (answer.errorCode == 0 && prize->uniqueid == answer.award.award_id)
                   return fmt::format("item {}*{}", prize->id, answer.award.count);
               }
               return std::string();
             });
       }},
      {"wishing well's ten wishes, given together",
       [this] {
         mServer.withSession([](practice::Session& session) { session.character().rmb = 1000; });
         return awardTold<ack_wishing_well_wish_n>(
             req_wishing_well_wish_n(), [](const ack_wishing_well_wish_n& answer) {
               std::string prizes;
               for (const obj_wishing_well_award& award : answer.awards) {
                 for (const WishingWellLvlItemCfgDef* prize : WishingWellCfg::getItemsByLvl(30)) {
                   if (prize->uniqueid == award.award_id)
                     prizes += fmt::format("{}item {}*{}", prizes.empty() ? "" : ";", prize->id, award.count);
                 }
               }
               return answer.errorCode == 0 && answer.awards.size() == 10 ? prizes : std::string();
             });
       }},
      {"lucky wheel's ten draws, given together",
       [this] {
         mServer.withSession([](practice::Session& session) {
           session.character().rmb = 100'000;
           session.character().saved["vip"]["level"] = 5;  // free and paid draws enough for ten
         });
         return awardTold<ack_n_lottery>(req_n_lottery(), [](const ack_n_lottery& answer) {
           // A wheel's prize is known by its item; the count is its row's.
           std::map<int, int> counts;
           for (int wheel = 1; wheel <= 10; ++wheel) {
             for (const lotteryNewCfgDef* row : lotteryNewCfg::getLotteryNewGroupData(wheel))
               counts.try_emplace(row->itemid, row->itemnum);
           }
           std::string prizes;
           for (const int prize : answer.prizes)
             prizes += fmt::format("{}item {}*{}", prizes.empty() ? "" : ";", prize, counts[prize]);
           return answer.errorCode == 0 && answer.draws == 10 ? prizes : std::string();
         });
       }},
      {"batch of twist eggs, given together",
       [this] {
         constexpr int kMachine = 3;  // paid in diamonds, open at every hour
         mServer.withSession([](practice::Session& session) { session.character().rmb = 100'000; });
         const TwistEggCommonDef& machine = *TwistEggCfgMgr::getTwistEgg(kMachine, static_cast<int>(Clock::now()));
         req_twistegg_eventwist batch;
         batch.egg_id = kMachine;
         return awardTold<ack_twistegg_eventwist>(std::move(batch), [&](const ack_twistegg_eventwist& answer) {
           // The eggs' goods, then the machine's own reward for each egg of the batch.
           std::string prizes;
           for (const obj_twistegg_result& result : answer.results)
             prizes += fmt::format("item {}*{};", result.item_id, result.count);
           prizes += fmt::format("item {}*{}", machine.rewardItem, machine.rewardItemNum * machine.evenTwistNum);
           return answer.errorCode == 0 && std::ssize(answer.results) == machine.evenTwistNum ? prizes : std::string();
         });
       }},
      {"gift catcher's free cards",
       [=, this] {
         intoTheCatcher(CatcherCopyCfg::getAllCatcherCopyCfgDef().front()->sceneid);
         req_leave_catcherGift_copy leave;
         leave.leaveType = 1;
         leave.gifts.push_back({1, 1000});
         return awardTold<ack_leave_catcherGift_copy>(
             std::move(leave), [&](const ack_leave_catcherGift_copy& answer) { return namesOf(answer.cards); });
       }},
      {"gift catcher's bought card, in the settlement of the row before",
       [=, this] {
         const std::int64_t diamonds = [&] {
           std::int64_t rmb = 0;
           mServer.withSession([&](practice::Session& session) { rmb = session.character().rmb; });
           return rmb;
         }();
         Told told = awardTold<ack_catcherGift_topkick_award>(
             req_catcherGift_topkick_award(), [&](const ack_catcherGift_topkick_award& answer) {
               return answer.errorCode == 0 ? namesOf(std::vector{answer.award}) : std::string();
             });
         mServer.withSession(
             [&](practice::Session& session) { EXPECT_LT(session.character().rmb, diamonds) << "the card is paid"; });
         return told;
       }},
  };
}

TEST_F(PracticeWorld, AnActivitysAwardOnAFullBagComesByMailForEveryKind) {
  expectEachByMailOnAFullBag(activitiesAwards());
}

void PracticeWorld::expectEachInTheBagWithRoom(const std::vector<AwardKind>& kinds) {
  for (const AwardKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    mServer.withSession([&](practice::Session& session) { readyForAnAward(session.character()); });
    const Told told = kind.win();
    EXPECT_FALSE(told.award.empty()) << "the award is named";
    EXPECT_FALSE(told.byMail) << "the client is told of a full bag";
    std::map<int, int> items;
    std::istringstream parts(told.award);
    for (std::string piece; std::getline(parts, piece, ';');) {
      int id = 0;
      int count = 0;
      if (std::sscanf(piece.c_str(), "item %d*%d", &id, &count) == 2) items[id] += count;
    }
    // A blow in the daily duels' pit may fell more than one of the woken, and each pays its award.
    for (const auto& [id, count] : items)
      EXPECT_GE(inBag(id), count) << "item " << id << " of \"" << told.award << "\"";
    mServer.withSession([&](practice::Session& session) {
      EXPECT_EQ(session.character().saved["mail"]["inbox"].size(), 0U) << "a letter as well";
    });
  }
}

// An award that the bag has room for comes into it alone, for every kind of run and activity whose award a full bag
// sends by mail: none of it goes by mail as well.
TEST_F(PracticeWorld, AWonRunsAwardThatTheBagHasRoomForComesIntoItAlone) { expectEachInTheBagWithRoom(runsAwards()); }

TEST_F(PracticeWorld, AnActivitysAwardThatTheBagHasRoomForComesIntoItAlone) {
  expectEachInTheBagWithRoom(activitiesAwards());
}

// What a hero is handed once, as he crosses its level, is not lost on a full bag: the first wings' chest and the
// election's tickets come by mail.
TEST_F(PracticeWorld, WhatALevelHandsComesByMailOnAFullBag) {
  constexpr int kWoods = 503001;  // 100 experience a win
  struct Hook {
    const char* name;
    int level;
    std::function<bool(const ItemCfgDef&)> isIt;
  };
  const Hook hooks[] = {
      {"the first wings' chest", WingsInforCfg::mFirstWing->open_lvl,
       [](const ItemCfgDef& item) { return item.ReadInt("wingid") == WingsInforCfg::mFirstWing->wingid; }},
      {"the election's tickets", 16,
       [](const ItemCfgDef& item) { return item.id == ElectionDataMgr::getTempTicketid(); }},
  };
  for (const bool full : {true, false}) {
    for (const Hook& hook : hooks) {
      SCOPED_TRACE(fmt::format("{}, {}", hook.name, full ? "a full bag" : "room in the bag"));
      mServer.withSession([&](practice::Session& session) {
        practice::Character& hero = session.character();
        readyForAnAward(hero);
        hero.level = hook.level - 1;
        hero.exp = RoleCfg::getCfg(RoleType2Job(hero.roleType), hook.level - 1)->getExp() - 1;
        if (full) practice::fillBag(hero, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
      });
      req_enter_general_copy entry;
      entry.sceneId = kWoods;
      ASSERT_EQ(ask<ack_enter_general_copy>(std::move(entry)).value().errorCode, 0);
      req_finishcopy won;
      won.sceneId = kWoods;
      won.stars = 3;
      won.outcome = 2;
      ASSERT_EQ(ask<ack_finishcopy>(std::move(won)).value().result, 1);
      mServer.withSession([&](practice::Session& session) {
        const practice::Character& hero = session.character();
        ASSERT_EQ(hero.level, hook.level) << "the win crossed the level";
        int held = 0;
        for (const Json::Value& stack : hero.saved["bag"]) {
          const ItemCfgDef* item = ItemCfg::getCfg(stack[0].asInt());
          if (item && hook.isIt(*item)) held += stack[1].asInt();
        }
        int mailed = 0;
        std::string letters;
        for (const Json::Value& letter : hero.saved["mail"]["inbox"]) {
          letters += letter["attachment"].asString() + " | ";
          std::istringstream parts(letter["attachment"].asString());
          for (std::string piece; std::getline(parts, piece, ';');) {
            int id = 0;
            int count = 0;
            const ItemCfgDef* item =
                std::sscanf(piece.c_str(), "item %d*%d", &id, &count) == 2 ? ItemCfg::getCfg(id) : nullptr;
            if (item && hook.isIt(*item)) mailed += count;
          }
        }
        EXPECT_GT(full ? mailed : held, 0) << "letters: " << letters;
        EXPECT_EQ(full ? held : mailed, 0) << "letters: " << letters;
      });
    }
  }
}

// A hostile smelting count is worth no more than the bag holds: the cheer level rises by what the held material pays.
TEST_F(PracticeWorld, ACheerSmeltingCountsNoMoreThanTheBagHolds) {
  const int material = WingsCheerCfg::getCheerMaterialIdByLvl(1);
  const int first = WingsCheerCfg::getCheerMaterialCountByLvl(1);
  for (const int count : {std::numeric_limits<int>::max(), first + 1}) {
    SCOPED_TRACE(count);
    mServer.withSession([&](practice::Session& session) {
      practice::Character& hero = session.character();
      readyForAnAward(hero);
      hero.saved["wings"]["cheerLevel"] = 0;
      hero.saved["wings"]["cheerExp"] = first - 1;  // kept towards the first level by an earlier world
      practice::fillBag(hero, {ItemGroup(material, 1)});
    });
    req_wings_guard_smelting smelt;
    smelt.count = count;
    EXPECT_EQ(ask<ack_wings_guard_smelting>(std::move(smelt)).value().guardLvl, 1);
    EXPECT_EQ(inBag(material), 0);
  }
}

// A hostile count that a client sends is refused, or held to what it may be, before anything is multiplied or added by
// it: the check build's server would end on the overflow.
TEST_F(PracticeWorld, AHostileCountIsRefusedBeforeItIsReckonedWith) {
  mServer.withSession([](practice::Session& session) {
    practice::Character& hero = session.character();
    readyForAnAward(hero);
    hero.rmb = 1000;
    practice::fillBag(hero, {ItemGroup(101, 5)});
    hero.saved["wornData"][0] = R"({"star":2})";
  });
  req_composeItem compose;
  compose.recipeId = 10;  // five ore make a dust
  compose.count = 858'993'460;
  EXPECT_NE(ask<ack_composeItem>(std::move(compose)).value().errorCode, 0) << "a composition";
  EXPECT_EQ(inBag(101), 5);

  req_upgEquip stars;
  stars.mode = 1;
  stars.levels = std::numeric_limits<int>::max();
  EXPECT_NE(ask<ack_upgEquip>(std::move(stars)).value().errorCode, 0) << "the stars of a piece";

  req_realpvp_buyAwardTimes one;
  one.count = 1;
  ASSERT_EQ(ask<ack_realpvp_buyAwardTimes>(std::move(one)).value().errorCode, 0);
  req_realpvp_buyAwardTimes more;
  more.count = std::numeric_limits<int>::max();
  const ack_realpvp_buyAwardTimes bought = ask<ack_realpvp_buyAwardTimes>(std::move(more)).value();
  EXPECT_NE(bought.errorCode, 0) << "the real-time arena's award times";
  EXPECT_EQ(bought.boughtTimes, 1);
}

// The daily duels' award of the day's kills, claimed on a full bag, is refused for the full bag, not as "no award", and
// nothing of it is taken.
TEST_F(PracticeWorld, TheDailyDuelsClaimOnAFullBagIsRefusedForTheBag) {
  regit_create(ack_get_dailyPvp_award::kKey, creator<ack_get_dailyPvp_award>::create);
  mServer.withSession([](practice::Session& session) {
    practice::Character& hero = session.character();
    hero.level = 30;
    hero.saved["bag"] = Json::arrayValue;
    practice::fillBag(hero, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
    (void)session.character().saved["dailypvp"];
  });
  // A first ask makes the day's record; then the hero has killed ten common monsters today.
  (void)ask<ack_get_dailyPvp_award>(req_get_dailyPvp_award());
  mServer.withSession([](practice::Session& session) {
    Json::Value& saved = session.character().saved["dailypvp"];
    saved["common"] = 10;
    saved["special"] = 2;
    saved["taken"] = 0;
  });
  const ack_get_dailyPvp_award answer = ask<ack_get_dailyPvp_award>(req_get_dailyPvp_award()).value();
  EXPECT_EQ(answer.errorCode, 17) << "17 is the full bag's error; 628 is \"There is no award to claim yet.\"";
  // With room, the same claim is paid: the refusal above was the bag's.
  mServer.withSession([](practice::Session& session) { session.character().saved["bag"] = Json::arrayValue; });
  EXPECT_EQ(ask<ack_get_dailyPvp_award>(req_get_dailyPvp_award()).value().errorCode, 0);
}

// A pet copy's list of loot may name one of its chance drops too, which then falls by its share and not on every run,
// as a copy's does: a first run of a pet adventure whose cards give a Woods Pass one run in four brings its Iron Ore
// alone.
TEST_F(PracticeWorld, APetCopysChanceDropFallsByItsShareThoughItsLootNamesIt) {
  constexpr int kAdventure = 503007;  // the cards of Thornbriar Gate: its Woods Pass, one run in four
  {
    const test::TableFiles files;
    SceneCfg::load(
        files.write("scene.ini", "[1]\nsceneId=503007\nsceneType=35\nminLv=1\nmaxLv=150\nfall_item=907;101\n"));
  }
  test::useSampleTables();
  req_begin_petAdventure enter;
  enter.sceneId = kAdventure;
  EXPECT_EQ(ask<ack_begin_petAdventure>(std::move(enter)).value().errorCode, 0);
  const std::optional<notify_flopcard> won =
      ask<notify_flopcard>(clearedWithEveryStar<req_finish_petAdventure>(kAdventure));
  SceneCfg::load(Cfgable::getFullFilePath("scene.ini"));
  ASSERT_TRUE(won);
  EXPECT_EQ(won->award.awardText, "item 101*1");
}

// An award's star points join the hero's, which the saved record then gives the client.
TEST_F(PracticeWorld, AnAwardOfStarPointsAddsThemToTheHeros) {
  const int before = ask<ack_getrolesave>(req_getrolesave()).value().constellVal;
  mServer.withSession(
      [](practice::Session& session) { EXPECT_TRUE(practice::giveReward(session, "consval 30*1;gold 5*1")); });
  EXPECT_EQ(ask<ack_getrolesave>(req_getrolesave()).value().constellVal, before + 30);
}

// An award's battle points join the hero's, and the client is told the new total.
TEST_F(PracticeWorld, AnAwardOfBattlePointsAddsThemToTheHerosAndTellsTheClient) {
  regit_create(notify_syn_batpoint::kKey, creator<notify_syn_batpoint>::create);
  const int before = ask<ack_getrolesave>(req_getrolesave()).value().battlePoint;
  mServer.withSession(
      [](practice::Session& session) { EXPECT_TRUE(practice::giveReward(session, "batpoint 40*1;gold 5*1")); });
  mServer.settle();
  std::vector<int> told;
  for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
    if (message->key() == notify_syn_batpoint::kKey)
      told.push_back(static_cast<notify_syn_batpoint&>(*message).battlePoint);
  }
  EXPECT_THAT(told, testing::ElementsAre(before + 40));
  EXPECT_EQ(ask<ack_getrolesave>(req_getrolesave()).value().battlePoint, before + 40);
}

// A run's drops that the bag has no room for go by mail, and the client is told so: Thornbriar Gate's Woods Pass, which
// falls on every fourth run, comes on the fourth of a full bag too, in a letter, and not again before the eighth.
TEST_F(PracticeWorld, ARunsDropsForAFullBagComeByMail) {
  constexpr int kGate = 503007;
  constexpr int kPass = 907;
  constexpr int kFiller = 1021;
  mServer.withSession([&](practice::Session& session) {
    practice::Character& hero = session.character();
    hero.level = 10;
    hero.energy = 100;
    hero.saved["lastCopy"] = kGate;
    hero.saved["bag"] = Json::arrayValue;
    practice::fillBag(hero, std::vector<ItemGroup>(60, ItemGroup(kFiller, 1)));
    hero.saved["mail"]["inbox"] = Json::arrayValue;
  });
  regit_create(notify_bagfull_and_send_mail::kKey, creator<notify_bagfull_and_send_mail>::create);
  regit_create(ack_hang_up::kKey, creator<ack_hang_up>::create);
  const auto sweep = [&] {
    req_hang_up request;
    request.sceneId = kGate;
    request.times = 1;
    Tcp::send(request);
    mServer.settle();
    struct Told {
      std::string award;
      bool byMail = false;
    } told;
    for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
      if (message->key() == notify_bagfull_and_send_mail::kKey) told.byMail = true;
      if (message->key() == ack_hang_up::kKey) {
        const auto& answer = static_cast<ack_hang_up&>(*message);
        EXPECT_EQ(answer.errorCode, 0);
        if (!answer.awards.empty()) told.award = answer.awards.front().awardText;
      }
    }
    return told;
  };
  const std::string pass = fmt::format("item {}*1", kPass);
  for (int run = 1; run <= 3; ++run) {
    const auto told = sweep();
    EXPECT_TRUE(told.byMail) << "the gate's own drops of run " << run;
    EXPECT_THAT(told.award, Not(HasSubstr(pass)));
  }
  const auto fourth = sweep();
  EXPECT_TRUE(fourth.byMail);
  EXPECT_THAT(fourth.award, HasSubstr(pass)) << "the run's award names the pass";
  EXPECT_EQ(inBag(kPass), 0);
  std::string letter;
  mServer.withSession([&](practice::Session& session) {
    const Json::Value& inbox = session.character().saved["mail"]["inbox"];
    ASSERT_EQ(inbox.size(), 4U) << "a letter for each run";
    EXPECT_EQ(inbox[0]["attachment"].asString(), fourth.award);
    letter = inbox[0]["id"].asString();
    session.character().saved["bag"].resize(50);  // room again
  });
  req_get_attach take;
  take.mailId = letter;
  EXPECT_EQ(ask<ack_get_attach>(std::move(take)).value().errorCode, 0);
  EXPECT_EQ(inBag(kPass), 1);
  for (int run = 5; run <= 7; ++run) sweep();
  EXPECT_EQ(inBag(kPass), 1) << "the pass of a full bag's run counts as fallen";
  sweep();
  EXPECT_EQ(inBag(kPass), 2);
}

// A reported blow counts for no more than one blow of the hero can deal: his attack raised by his job's attack bonuses,
// at the top of the spread, with his strongest skill and a critical's factor. A level-10 warrior of 85 attack, without
// pets or gear: War Cry at its third level (+30 %), Cleave at its fourth (240 %), a critical's 1.5: 85 x 1.3 x 1.05 x
// 2.4 x 1.5 = 417.69, so 418. A report of a billion counts 418 and fells neither boss; an honest blow counts whole.
TEST_F(PracticeWorld, ABossCountsAReportedBlowForNoMoreThanOneBlowOfTheHeroCanDeal) {
  static constexpr std::int64_t kReach = 418;
  mServer.withSession([](practice::Session& session) {
    practice::Character& hero = session.character();
    hero.level = 10;
    hero.rmb = 1000;
    practice::removeAllPets(hero);
    hero.saved["worn"] = Json::arrayValue;
    EXPECT_EQ(practice::blowReachOf(hero), kReach);
  });
  Clock::set(inJanuary(6, 20, 1));  // a Tuesday, in the world boss's hours
  mServer.settle();
  req_enter_boss_scene enter;
  ASSERT_EQ(ask<ack_enter_boss_scene>(std::move(enter)).value().errorCode, 0);
  wait(6);  // the boss comes out
  struct Blow {
    std::int64_t reported;
    std::int64_t counted;
    bool bySkill;  // reported as a skill's hit, else as a plain attack
  };
  std::int64_t own = 0;
  for (const Blow blow : {Blow{1'000'000'000, kReach, false}, Blow{1'000'000'000, kReach, true},
                          Blow{kReach, kReach, true}, Blow{17, 17, false}, Blow{-5, 0, true}}) {
    SCOPED_TRACE(blow.reported);
    if (blow.bySkill) {
      req_skill_hurt report;
      report.damage = static_cast<int>(blow.reported);
      Tcp::send(report);
    } else {
      req_attack report;
      report.damage = static_cast<int>(blow.reported);
      Tcp::send(report);
    }
    mServer.settle();
    own += blow.counted;
    mServer.withSession([&](practice::Session& session) {
      EXPECT_EQ(session.state<practice::BossFight>().own, own);
      EXPECT_FALSE(session.state<practice::BossFight>().over);
    });
  }
  ask<ack_leave_boss_scene>(req_leave_boss_scene());

  mServer.withSession([](practice::Session& session) { session.character().level = 15; });
  ASSERT_EQ(ask<ack_wake_boss_wake_boss>(req_wake_boss_wake_boss()).value().errorCode, 0);
  const std::int64_t life = ask<ack_wake_boss_enter_copy>(req_wake_boss_enter_copy()).value().bossHp;
  req_wake_boss_attack blow;
  blow.damage = 1'000'000'000;
  const std::optional<syn_wake_boss_hp_and_rank> after = ask<syn_wake_boss_hp_and_rank>(std::move(blow));
  ASSERT_TRUE(after);
  EXPECT_GT(after->bossHp, 0) << "the waking boss fell to one report";
  mServer.withSession([&](practice::Session& session) {
    EXPECT_EQ(after->self.damage, practice::blowReachOf(session.character()));
    EXPECT_LT(after->self.damage, life);
  });
}

// A team copy won beside Pip is swept as it is played: once, beside a friend who has not fought beside the hero today,
// who then counts as fought; every other sweep is refused and costs nothing.
TEST_F(PracticeWorld, ATeamCopyIsSweptOnlyBesideAFriendWhoHasNotFoughtToday) {
  constexpr int kCamp = 506941;
  constexpr int kPip = 900001;
  constexpr int kAda = 900002;
  constexpr int kWren = 900003;
  constexpr int kStranger = 123456;
  mServer.withSession([](practice::Session& session) {
    practice::Character& hero = session.character();
    hero.level = 16;
    hero.energy = 100;
    Json::Value& list = hero.saved["social"]["friends"] = Json::Value(Json::arrayValue);
    for (const int id : {kPip, kAda, kWren}) list.append(id);
  });
  req_beginTeamCopy begin;
  begin.sceneId = kCamp;
  begin.partnerId = kPip;
  ASSERT_EQ(ask<ack_beginTeamCopy>(std::move(begin)).value().errorCode, 0);
  req_finishcopy finish;
  finish.sceneId = kCamp;
  finish.stars = 3;
  finish.outcome = 2;
  ASSERT_EQ(ask<ack_finishcopy>(std::move(finish)).value().result, 1);
  const auto sweep = [&](int partner, int times = 1) {
    req_hang_up request;
    request.sceneId = kCamp;
    request.friendId = partner;
    request.times = times;
    return ask<ack_hang_up>(std::move(request)).value().errorCode;
  };
  const struct {
    const char* what;
    int partner;
    int times;
    int refusal;
  } kRefused[] = {
      {"Pip, who fought beside the hero today", kPip, 1, 44},
      {"no friend of the hero", kStranger, 1, 1},
      {"no friend at all", 0, 1, 1},
      {"Ada for two runs at once", kAda, 2, -1},
  };
  const int before = energy();
  for (const auto& refused : kRefused)
    EXPECT_EQ(sweep(refused.partner, refused.times), refused.refusal) << refused.what;
  EXPECT_EQ(energy(), before) << "a refused sweep costs nothing";
  EXPECT_EQ(sweep(kAda), 0);
  EXPECT_EQ(sweep(kAda), 44) << "Ada has fought beside the hero now";
  EXPECT_EQ(sweep(kWren), 0) << "each friend once";
  const ack_getTeamCopyData data = ask<ack_getTeamCopyData>(req_getTeamCopyData()).value();
  EXPECT_THAT(data.foughtPartnerIds, testing::UnorderedElementsAre(kPip, kAda, kWren));
  req_beginTeamCopy again;
  again.sceneId = kCamp;
  again.partnerId = kAda;
  EXPECT_NE(ask<ack_beginTeamCopy>(std::move(again)).value().errorCode, 0) << "Ada, swept beside, does not fight again";
}

// A run's report counts up to the hero's hardest blow at 20 blows a second for the seconds that the run lasted by the
// server's clock, two more for the link's delay, and never more than the copy's minute; more is cut, not refused.
TEST_F(PracticeWorld, ADragonRunCountsNoMoreDamageThanTheHerosBlowsCouldDealInItsTime) {
  std::int64_t reach = 0;
  mServer.withSession([&](practice::Session& session) {
    session.character().level = 20;
    reach = practice::blowReachOf(session.character());
    Json::Value& bought = session.character().saved["dragonTrial"]["bought"];
    bought["day"] = practice::today();
    bought["count"] = 1;  // a fourth run
  });
  const auto run = [&](int damage, std::time_t lasted) {
    req_enter_dragon_train enter;
    enter.sceneId = 506501;
    EXPECT_EQ(ask<ack_enter_dragon_train>(std::move(enter)).value().errorCode, 0);
    wait(lasted);
    req_dragon_train_leave_scene leave;
    leave.finished = 1;
    leave.damage = damage;
    return ask<ack_dragon_train_leave_scene>(std::move(leave)).value().resultNumber;
  };
  constexpr int kHonest = 4321;
  EXPECT_EQ(run(kHonest, 0), kHonest) << "a run left at once";
  std::int64_t total = kHonest;
  for (const auto& [lasted, counted] : {std::pair{0, 2}, std::pair{30, 32}, std::pair{90, 60}}) {
    const int hostile = run(std::numeric_limits<int>::max(), lasted);
    EXPECT_EQ(hostile, reach * 20 * counted) << "a run of " << lasted << " s (reach " << reach << ")";
    total += hostile;
  }
  const ack_dragon_progressaward_state states =
      ask<ack_dragon_progressaward_state>(req_dragon_progressaward_state()).value();
  EXPECT_EQ(states.damage, total) << "the total of the runs";
}

TEST_F(PracticeWorld, AWokenBossNamesWhoeverFelledItAsTheLastBlowNotWhoDealtTheMost) {
  int hero = 0;
  mServer.withSession([&](practice::Session& session) {
    session.character().level = 30;
    session.character().rmb = 1000;
    hero = session.character().id;
  });
  ASSERT_EQ(ask<ack_wake_boss_wake_boss>(req_wake_boss_wake_boss()).value().errorCode, 0);
  ASSERT_EQ(ask<ack_wake_boss_enter_copy>(req_wake_boss_enter_copy()).value().errorCode, 0);
  // The practice heroes strike while the hero waits, and leave the boss a sliver of its life.
  wait(20);
  req_wake_boss_attack graze;
  graze.damage = 1;
  const std::optional<syn_wake_boss_hp_and_rank> left = ask<syn_wake_boss_hp_and_rank>(std::move(graze));
  ASSERT_TRUE(left);
  ASSERT_GT(left->bossHp, 1);
  req_wake_boss_attack blow;
  blow.damage = static_cast<int>(left->bossHp);
  const std::optional<notify_wake_boss_boss_killed> killed = ask<notify_wake_boss_boss_killed>(std::move(blow));
  ASSERT_TRUE(killed);
  ASSERT_FALSE(killed->ranking.empty());
  EXPECT_NE(killed->ranking.front().roleId, hero) << "a practice hero dealt the most";
  EXPECT_EQ(killed->killer.roleId, hero);
  EXPECT_EQ(killed->self.roleId, hero);
}

// A blow beyond what the boss has left counts only for what was left: the ranking's damage adds up to its life, and
// its hit points end at none. The wake pays the award that the table gives the hero's level, and says what it was.
TEST_F(PracticeWorld, AWokenBossTakesNoMoreDamageThanItsLifeAndPaysTheWakeAwardOfTheLevel) {
  mServer.withSession([](practice::Session& session) {
    session.character().level = 30;
    session.character().rmb = 1000;
  });
  const std::optional<ack_wake_boss_wake_boss> woken = ask<ack_wake_boss_wake_boss>(req_wake_boss_wake_boss());
  ASSERT_TRUE(woken);
  ASSERT_EQ(woken->errorCode, 0);
  const WakeBossWakeAwardCfgDef* award = WakeBossWakeAwardCfg::getWakeBossWakeAwardCfgDefBy_lvl(30);
  ASSERT_NE(award, nullptr);
  ASSERT_FALSE(award->awards.empty());
  std::vector<DataItemDef> told;
  for (const obj_wake_award& item : woken->awards) told.push_back({item.kind, item.itemId, item.count});
  EXPECT_EQ(told, award->awards);

  const std::optional<ack_wake_boss_enter_copy> entered = ask<ack_wake_boss_enter_copy>(req_wake_boss_enter_copy());
  ASSERT_TRUE(entered);
  const std::int64_t life = entered->bossHp;
  wait(20);  // the practice heroes strike first, and leave it less than one blow of the hero's
  req_wake_boss_attack blow;
  blow.damage = static_cast<int>(life) * 2;
  regit_create(syn_wake_boss_hp_and_rank::kKey, creator<syn_wake_boss_hp_and_rank>::create);
  regit_create(notify_wake_boss_boss_killed::kKey, creator<notify_wake_boss_boss_killed>::create);
  Tcp::send(blow);
  mServer.settle();
  std::optional<std::int64_t> lastHp;
  std::optional<notify_wake_boss_boss_killed> killed;
  for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
    if (message->key() == syn_wake_boss_hp_and_rank::kKey)
      lastHp = static_cast<syn_wake_boss_hp_and_rank&>(*message).bossHp;
    if (message->key() == notify_wake_boss_boss_killed::kKey)
      killed = static_cast<notify_wake_boss_boss_killed&>(*message);
  }
  ASSERT_TRUE(killed);
  std::int64_t total = 0;
  for (const obj_wake_boss_role& row : killed->ranking) total += row.damage;
  EXPECT_EQ(total, life);
  EXPECT_EQ(lastHp, 0) << "the last hit points before the kill";
}

// The kill pays the row of the award table that the boss screen shows for the hero's damage rank, each count times the
// multiple that the hero's wake count gives it: Ember Shards and Iron Ore, 5 and 10 for the first place, 3 and 6 for
// the second to the fifth, and twice as many from the fifth wake on.
TEST_F(PracticeWorld, AFallenWokenBossPaysTheAwardOfTheHerosDamageRankTimesItsWakeMultiple) {
  constexpr int kEmberShard = 103;
  constexpr int kIronOre = 101;
  struct Case {
    const char* what;
    int wakesBefore;
    std::time_t helpersAlone;  // seconds in which only the practice heroes strike
    int rank;
    int shards;
    int ore;
  };
  for (const Case& run :
       {Case{"first place, first wake", 0, 0, 1, 5, 10}, Case{"third place, first wake", 0, 20, 3, 3, 6},
        Case{"first place, fifth wake", 4, 0, 1, 10, 20}}) {
    SCOPED_TRACE(run.what);
    mServer.withSession([&](practice::Session& session) {
      session.character().level = 30;
      session.character().rmb = 1000;
      session.character().saved["wakeBoss"]["wakes"] = run.wakesBefore;
    });
    wait(61);  // the last wake's cool-down
    ASSERT_EQ(ask<ack_wake_boss_wake_boss>(req_wake_boss_wake_boss()).value().errorCode, 0);
    const std::optional<ack_wake_boss_enter_copy> entered = ask<ack_wake_boss_enter_copy>(req_wake_boss_enter_copy());
    ASSERT_TRUE(entered);
    std::int64_t left = entered->bossHp;
    if (run.helpersAlone > 0) {
      wait(run.helpersAlone);
      req_wake_boss_attack graze;
      graze.damage = 1;
      const std::optional<syn_wake_boss_hp_and_rank> after = ask<syn_wake_boss_hp_and_rank>(std::move(graze));
      ASSERT_TRUE(after);
      left = after->bossHp;
    }
    // The hero's blows, each of no more than one of his blows can deal, until the last fells the boss.
    std::int64_t reach = 0;
    mServer.withSession([&](practice::Session& session) { reach = practice::blowReachOf(session.character()); });
    for (; left > reach; left -= reach) {
      req_wake_boss_attack blow;
      blow.damage = static_cast<int>(reach);
      ASSERT_TRUE(ask<syn_wake_boss_hp_and_rank>(std::move(blow)));
    }
    const int shards = inBag(kEmberShard);
    const int ore = inBag(kIronOre);
    req_wake_boss_attack blow;
    blow.damage = static_cast<int>(left);
    const std::optional<notify_wake_boss_boss_killed> killed = ask<notify_wake_boss_boss_killed>(std::move(blow));
    ASSERT_TRUE(killed);
    EXPECT_EQ(killed->self.damageRank, run.rank);
    EXPECT_EQ(inBag(kEmberShard) - shards, run.shards);
    EXPECT_EQ(inBag(kIronOre) - ore, run.ore);
  }
}

// A stage of the fashions is collected for the fashion that the hero may wear and its gift package; one that has no
// fashion for him gives him nothing and stays under way, as it was, where it does not count as collected.
TEST_F(PracticeWorld, AFashionStageWithNoFashionForTheHeroGivesNothingAndStaysUnderWay) {
  constexpr int kBladeStage = 10;  // the Ember Blade, which anyone may wear, and a gold pouch
  constexpr int kBlade = 3011;
  constexpr int kGoldPouch = 108;
  struct Case {
    const char* what;
    int roleType;
    int errorCode;
    std::vector<int> received;
  };
  for (const Case& hero :
       {Case{"a hero of no template, whom nothing fits", 99, 302, {}}, Case{"a warrior", 1, 0, {kBlade, kGoldPouch}}}) {
    SCOPED_TRACE(hero.what);
    mServer.withSession([&](practice::Session& session) {
      practice::Character& character = session.character();
      character.roleType = hero.roleType;
      Json::Value& counts = character.saved["fashionCollect"]["progress"][std::to_string(kBladeStage)];
      counts[0] = 2;  // every material at its count
      counts[1] = 1;
    });
    const int pouches = inBag(kGoldPouch);
    req_collectFashion request;
    request.entryId = kBladeStage;
    const ack_collectFashion answer = ask<ack_collectFashion>(std::move(request)).value();
    EXPECT_EQ(answer.errorCode, hero.errorCode);
    std::vector<int> received;
    for (const auto& item : answer.items) received.push_back(item.itemId);
    EXPECT_EQ(received, hero.received);
    const bool collected = hero.errorCode == 0;
    EXPECT_EQ(inBag(kGoldPouch) - pouches, collected ? 1 : 0);
    mServer.withSession([&](practice::Session& session) {
      const Json::Value& saved = session.character().saved["fashionCollect"];
      EXPECT_EQ(saved["progress"].isMember(std::to_string(kBladeStage)), !collected) << "under way";
      bool finished = false;
      for (const Json::Value& id : saved["finished"]) finished = finished || id.asInt() == kBladeStage;
      EXPECT_EQ(finished, collected);
    });
  }
}

// A guild's line comes back to its sender as the guild's line, and its history gives the kept lines a page at a time,
// the newest first, the oldest going once three pages are full; a hero of no guild reaches nobody and keeps nothing.
TEST_F(PracticeWorld, AGuildsLinesReachItsMemberAndItsHistoryKeepsThreePagesOfThem) {
  const auto say = [&](const std::string& text) {
    regit_create(notify_guild_chat::kKey, creator<notify_guild_chat>::create);
    req_guild_chat request;
    request.text = text;
    Tcp::send(request);
    mServer.settle();
    std::vector<notify_guild_chat> heard;
    for (std::unique_ptr<INetPacket> message; Tcp::mQueue.pop(message);) {
      if (message->key() == notify_guild_chat::kKey) heard.push_back(static_cast<notify_guild_chat&>(*message));
    }
    return heard;
  };
  const auto page = [&](int start) {
    req_past_guild_chat request;
    request.start = start;
    request.count = 20;
    const ack_past_guild_chat answer = ask<ack_past_guild_chat>(std::move(request)).value();
    std::vector<std::string> texts;
    for (const obj_guild_chat& line : answer.messages) texts.push_back(line.text);
    return texts;
  };

  EXPECT_TRUE(say("Anyone?").empty()) << "no guild";
  EXPECT_TRUE(page(0).empty());

  int heroId = 0;
  mServer.withSession([&](practice::Session& session) {
    session.character().gold = 1000000;
    heroId = session.character().id;
  });
  req_create_guild founding;
  founding.name = "Oakhand";
  ASSERT_EQ(ask<ack_create_guild>(std::move(founding)).value().errorCode, 0);
  const std::vector<notify_guild_chat> heard = say("To the gate!");
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].senderId, heroId);
  EXPECT_EQ(heard[0].senderName, "Rowena");
  EXPECT_EQ(heard[0].senderTemplateId, 1);
  EXPECT_EQ(heard[0].senderLevel, 1);
  EXPECT_EQ(heard[0].text, "To the gate!");
  EXPECT_EQ(heard[0].sendTime, static_cast<int>(Clock::now()));
  EXPECT_EQ(page(0), std::vector<std::string>{"To the gate!"});

  for (int line = 1; line <= 64; ++line) ASSERT_EQ(say("line " + std::to_string(line)).size(), 1U);
  // 65 said, 60 kept: "line 64" down to "line 5".
  Tcp::close();
  connect();
  ASSERT_EQ(logIn("anna", "secret1"), 0);
  ASSERT_EQ(select(heroId), 0);
  const std::vector<std::string> newest = page(0);
  ASSERT_EQ(newest.size(), 20U);
  EXPECT_EQ(newest.front(), "line 64");
  EXPECT_EQ(newest.back(), "line 45");
  EXPECT_EQ(page(20).front(), "line 44");
  const std::vector<std::string> oldest = page(40);
  ASSERT_EQ(oldest.size(), 20U);
  EXPECT_EQ(oldest.back(), "line 5");
  EXPECT_TRUE(page(60).empty());

  ASSERT_EQ(ask<ack_guild_leave>(req_guild_leave()).value().errorCode, 0);
  EXPECT_TRUE(say("Still here?").empty()) << "left the guild";
  EXPECT_TRUE(page(0).empty());
}

// A copy's card recommends the force that its fight asks: about that of a hero of the copy's level as he is made, the
// least of the jobs. Each of them wins the ogres' hollow on auto battle from his whole health and no more, with little
// over a third of it left at worst, so a card of a third of his force told a hero that its chief was easy; and each
// wins every later copy and print copy of his level, so a card above his force sent him away from a fight he wins.
TEST_F(PracticeServer, ACopysCardRecommendsTheForceOfAHeroMadeAtItsLevel) {
  std::vector<int> copies;
  SceneCfg::findSceneForType(SceneType::NormalCopy, copies);
  SceneCfg::findSceneForType(SceneType::EliteCopy, copies);
  SceneCfg::findSceneForType(SceneType::BlueprintCopy, copies);
  ASSERT_GT(copies.size(), 40u);
  const auto held = mServer.server().lock();
  std::vector<practice::Character*> heroes;
  for (const int roleType : {1, 2, 3, 7}) {
    heroes.push_back(&practice::addNewCharacter(mServer.server(), "anna", fmt::format("Hero{}", roleType), roleType));
  }
  for (const int id : copies) {
    const SceneCfgDef& copy = *SceneCfg::getCfg(id);
    int least = std::numeric_limits<int>::max();
    for (practice::Character* hero : heroes) {
      hero->level = copy.getMinLevel();
      least = std::min(least, practice::battleForceOf(*hero));
    }
    EXPECT_GE(copy.fightPoint, least * 9 / 10) << copy.name << ", whose heroes have " << least << " at the least";
    EXPECT_LE(copy.fightPoint, least) << copy.name << ", whose heroes have " << least << " at the least";
  }
}

#include <gmock/gmock.h>

#include "common/Hashes.h"
#include "config/TableFiles.h"
#include "practice_server/features/Sync.h"
#include "protocol/messages/Account.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Sync.h"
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

  EXPECT_EQ(ask<ack_leave_world_scene>(req_leave_world_scene()).value().errorCode, 0);
  EXPECT_NE(ask<ack_leave_world_scene>(req_leave_world_scene()).value().errorCode, 0);
}

TEST(PracticeStore, KeepsNoPasswordDigestAndNeverOverwritesADamagedFile) {
  const test::TempDir folder;
  practice::Store store(folder.path() / "state.json");
  store.addAccount("anna", md5("secret1"));
  store.save();
  EXPECT_THAT(folder.read("state.json"), AllOf(HasSubstr("anna"), Not(HasSubstr(md5("secret1")))));

  EXPECT_THROW(practice::Store(folder.write("state.json", "{\"accounts\":[")), std::runtime_error);
}

}  // namespace

/*
 * Checks the tables of the game world: scenes, portals, monsters, state rules, resources, effect
 * ids and starting characters. The first tests load small files with awkward entries and pin down
 * defaults, order and the handling of repeats. The SampleWorld tests load the sample's tables and
 * follow the references between them, from monsters, portals and newbies to skills, resources and
 * scenes. Tables are static and some loaders add to them, so tests clear those they need empty.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>
#include <string>

#include "config/TableFiles.h"
#include "config/world/AudioCfg.h"
#include "config/world/AutoBattleCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/NewbieCfg.h"
#include "config/world/NpcCfg.h"
#include "config/world/PortalCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "config/world/SeparateResIDs.h"
#include "config/world/SkillCfg.h"
#include "config/world/StateMutexCfg.h"

namespace {

using testing::ElementsAre;

class WorldTables : public testing::Test {
 protected:
  const test::TableFiles mFiles;
};

TEST_F(WorldTables, ScenesReadTheirListsAndNames) {
  mFiles.write("sceneMultiLanguage.ini", "[12]\ndesc=Harbour\n");
  SceneCfg::load(mFiles.write(
      "scene.ini",
      "[10]\nsceneId=1001\nname=Replaced\n"
      "[9]\nsceneId=1001\nsceneType=1\nname_id=12\nhasPortal=2\ntownInfo=77*1*2\nmusic=5,,6\nresetcost=10; 20;30\n"
      "[x]\nsceneId=1002\n"));
  const SceneCfgDef& scene = *SceneCfg::getCfg(1001);
  // Two sections describe scene 1001. As text "10" sorts before "9", so [9] is read last and
  // replaces the other; its name comes from entry 12 of the companion.
  EXPECT_EQ(SceneCfg::SceneToString(1001), "1001_主城_Harbour");
  // The flag is written as 2, which does not count as set.
  EXPECT_FALSE(scene.hasPortal);
  EXPECT_EQ(scene.townSceneID, 77);
  // The second item, " 20", starts with a space and is read as 0. An index beyond the list or
  // below 0 takes the last item.
  for (const auto& [index, cost] : {std::pair{0, 10}, {1, 0}, {3, 30}, {-1, 30}})
    EXPECT_EQ(scene.getResetCost(index), cost);
  std::set<int> played;
  // The empty item between the commas is a choice of its own and gives 0. With 200 draws from
  // three choices, missing one of them is practically impossible.
  for (int draw = 0; draw < 200; ++draw) played.insert(scene.getMusicID());
  EXPECT_THAT(played, ElementsAre(0, 5, 6));

  // Without a list of costs the reset is priced at the largest int instead of being free.
  EXPECT_EQ(SceneCfg::getCfg(1002)->getResetCost(0), INT_MAX);
  EXPECT_EQ(SceneCfg::getCfg(1002)->getMusicID(), 0);
}

TEST_F(WorldTables, ScenesWithoutDropsTakeThemFromTheFlopCards) {
  SceneCfg::sFlopCardItems = [](int cardId) { return std::vector<std::string>{"9", std::to_string(cardId)}; };
  SceneCfg::load(mFiles.write(
      "scene.ini", "[a]\nsceneId=1\nsceneType=3\n[b]\nsceneId=2\nsceneType=2\n[c]\nsceneId=3\nfall_item=7\n"));
  // A scene of type 3 gathers the cards 11 to 15. The fixed item 9 appears once although every
  // card has it, and it comes last because items sort as text.
  EXPECT_EQ(SceneCfg::getCfg(1)->fallItem, "11;12;13;14;15;9;");
  // A scene of type 2 asks for one card, whose id is that of the scene.
  EXPECT_EQ(SceneCfg::getCfg(2)->fallItem, "2;9;");
  // A list given in the file is kept as written, without a semicolon at its end.
  EXPECT_EQ(SceneCfg::getCfg(3)->fallItem, "7");
}

TEST_F(WorldTables, TheOpenCopyIsFoundAlongThePrerequisitesEvenInACircle) {
  SceneCfg::load(mFiles.write("scene.ini",
                              "[1]\nsceneId=1\n[2]\nsceneId=2\npre_copy=1\n[3]\nsceneId=3\npre_copy=2\n"
                              "[8]\nsceneId=8\npre_copy=9\n[9]\nsceneId=9\npre_copy=8\n"));
  // The copies form the chain 1, 2, 3. Asked for copy 3, the walk goes back to the one that
  // follows the copy reached: after 1 it is 2.
  for (const int reached : {0, 1, 2}) EXPECT_EQ(SceneCfg::checkCopyOpen(3, reached), reached + 1);
  EXPECT_EQ(SceneCfg::checkCopyOpen(44, 0), 44);
  // Scenes 8 and 9 require each other. The walk has to stop by itself, and the scene asked for
  // comes back, as it does for the unknown 44.
  EXPECT_EQ(SceneCfg::checkCopyOpen(9, 0), 9);
}

TEST_F(WorldTables, PortalsAreFoundByAscendingId) {
  PortalCfg::load(
      mFiles.write("portal.ini",
                   "[a]\nportalID=7\nsceneID=1\ntargetID=3001;0;abc; 3002;\n"
                   "[b]\nportalID=6\nsceneID=1\ntargetID=3002\n[c]\nportalID=5\nsceneID=2\ntargetID=3001\n"));
  // The 0, the word and the empty end of the list are dropped, while the space before 3002 does no
  // harm.
  EXPECT_THAT(PortalCfg::getCfg(7)->targetIDs, ElementsAre(3001, 3002));
  // Portals 6 and 7 both lead from scene 1 to 3002, and the lower id is taken although its section
  // comes second.
  EXPECT_EQ(PortalCfg::findPortalForSceneID(1, 3002), 6);
  EXPECT_EQ(PortalCfg::findPortalForSceneID(1, 3001), 7);
  EXPECT_EQ(PortalCfg::findPortalForSceneID(2, 3002), 0);
  std::vector<int> portals{1};
  PortalCfg::findPortalsForSceneID(1, &portals);
  // The ids are added behind what the list already holds.
  EXPECT_THAT(portals, ElementsAre(1, 6, 7));
}

TEST_F(WorldTables, MonstersJoinTheirTemplates) {
  MonsterCfg::load(
      mFiles.write("monster_property.ini",
                   "[100]\ntplt_id=7\ncri=12.7\nis_armor=2\n[99]\ntplt_id=7\n[5]\ntplt_id=8\n[6]\ntplt_id=77\n"),
      mFiles.write("monster_tplt.ini",
                   "[7]\nmonster_head=a.png\nfollow_probality=30.9\natk_rect_origin_point=3.5,-4\nskill=1001:50:9;1002:"
                   ";1003:30\n"
                   "[8]\nmonster_head=b.png\ninvisible=1\natk_rect_origin_point=1,2,3\n"));
  const MonsterCfgDef& monster = *MonsterCfg::getCfg(100);
  // Fractions are cut off, not rounded: 12.7 becomes 12, and the 30.9 below becomes 30.
  EXPECT_EQ(monster.getCri(), 12);
  EXPECT_FALSE(monster.isArmor);
  EXPECT_EQ(monster.getFollowProbality(), 30);
  EXPECT_EQ(monster.getAtkRectOrigY(), -4);
  ASSERT_EQ(monster.skills.size(), 1u);  // a malformed entry ends the list
  // Skill ids of monsters are widened too: 1001 splits into 10 and 1 and becomes 10001.
  EXPECT_EQ(monster.skills[0].getSkillid(), 10001);
  EXPECT_EQ(monster.skills[0].getRol(), 50);
  // An origin needs exactly two numbers; this template has three, so both coordinates stay 0.
  EXPECT_EQ(MonsterCfg::getCfg(5)->getAtkRectOrigX(), 0);

  // Its template 77 does not exist, so the monster is left out altogether.
  EXPECT_EQ(MonsterCfg::getCfg(6), nullptr);
  EXPECT_EQ(MonsterCfg::getAnyMonsterID(77), 0);
  EXPECT_EQ(MonsterCfg::getAnyMonsterID(7), 99);  // "99" sorts after "100"
  // Monsters 100 and 99 share a template and each adds its icon. Monster 5 is invisible and adds
  // none.
  EXPECT_THAT(MonsterCfg::getAllMonsterHeadIcon(), ElementsAre("a.png", "a.png"));
}

TEST_F(WorldTables, AStateAllowsWhatItsSectionDoesNotForbidAndNothingWithoutOne) {
  StateMutexCfg::sObjStateMutexTable.clear();
  // Forbidding takes a 0: skill=false forbids nothing. State names respect case, so Idle is not
  // recognised and its section counts for None.
  StateMutexCfg::load(
      mFiles.write("state_mutex.ini", "[a]\nstate=hitted\ncast=0\nskill=false\n[b]\nstate=Idle\nnone=0\n"));
  for (int to = 0; to <= 7; ++to) {
    const auto next = static_cast<ObjState>(to);
    EXPECT_EQ(StateMutexCfg::allows(ObjState::Hitted, next), next != ObjState::Cast) << to;
    EXPECT_EQ(StateMutexCfg::allows(ObjState::None, next), next != ObjState::None) << to;
    // Idle is thereby left without a section, which forbids every change.
    EXPECT_FALSE(StateMutexCfg::allows(ObjState::Idle, next)) << to;
  }
}

TEST_F(WorldTables, AReplacedPreloadResourceStaysIntactForItsHolders) {
  // Clearing first makes sure that resource 6 cannot be there from another test.
  ResCfg::sAllRes.clear();
  PreloadResCfg::load(mFiles.write("preloadResource.ini",
                                   "[common]\nnum=1\nloadingEffect=5\n[1]\nresID=5\npath=early\n[2]\nresID=6\n"));
  const ResCfg* held = ResCfg::getCfg(PreloadResCfg::LoadingEffectResId);
  // num=1 limits the reading to section 1, so section 2 is passed over.
  EXPECT_EQ(ResCfg::getCfg(6), nullptr);

  ResCfg::load(mFiles.write("resources.ini", "[a]\nresID=5\npath=late\nanimationName=run,\nbbWidth=7.9\n"));
  // The pointer was taken before the second load. The row under id 5 is replaced, but the old one
  // has to stay alive and unchanged for those who hold it.
  EXPECT_EQ(held->path, "early");
  EXPECT_EQ(held->getAnimationName(), "");
  const ResCfg& res = *ResCfg::getCfg(5);
  // The text up to the comma is the name.
  EXPECT_EQ(res.getAnimationName(), "run");
  // The width 7.9 is cut to 7; the other three columns are absent and show their defaults.
  EXPECT_EQ(std::tuple(res.bbWidth, res.orient, res.scaleX, res.attackLightID), std::tuple(7, 1, 1, -1));
}

TEST_F(WorldTables, TheLastSectionOfEffectIdsDecidesWhileTheListsGrow) {
  const std::string ids =
      mFiles.write("ids.ini", "[a]\nbattle_ko=300\nqua_animation_3=40\ncounts_10=8\n[b]\nwaiting_circle=7\n");
  SeparateResIDs::load(ids);
  SeparateResIDs::load(ids);  // a second reading starts the lists afresh
  // Section [a] sets 300, but [b] is read later without this key and puts the value back to 0.
  EXPECT_EQ(SeparateResIDs::sBattleKO, 0);
  // One key, waiting_circle, feeds both of these ids.
  EXPECT_EQ(SeparateResIDs::sWritingNetWork, 7);
  EXPECT_EQ(SeparateResIDs::sVoiceReqLoading, 7);
  // Each section adds five entries, and one that is absent takes its own number: [a] gives 1, 2,
  // 40, 4, 5 and [b] gives 1 to 5.
  EXPECT_THAT(SeparateResIDs::sQualityEffect, ElementsAre(1, 2, 40, 4, 5, 1, 2, 3, 4, 5));
  // The keys count from 1 and the list from 0, so counts_10 is found at index 9.
  EXPECT_EQ(SeparateResIDs::sWaveCounts.at(9), 8);
}

TEST_F(WorldTables, TheNewbiePetIsTheFirstRowAboveOneHundred) {
  NewbieCfg::cfg.clear();
  NewbieCfg::load(mFiles.write("newbie.ini", "[a]\nid=100\nskills=10101;4001004\n"));
  // A short skill id is widened, 10101 to 101001, while a long one stays as it is.
  EXPECT_THAT(NewbieCfg::getCfg(100)->skills, ElementsAre(101001, 4001004));
  // Row 100 itself does not qualify as a pet; the id has to be greater.
  EXPECT_EQ(NewbieCfg::getNewbiePetCfg(), nullptr);
  NewbieCfg::load(mFiles.write("newbie.ini", "[a]\nid=105\n[b]\nid=103\n"));
  // The first row is the one with the lowest id, not the one written first.
  EXPECT_EQ(NewbieCfg::getNewbiePetCfg()->id, 103);
}

TEST_F(WorldTables, TheFirstAutoBattleRowOfASceneTypeStays) {
  autoBattleCfg::autoBattleDatas.clear();
  autoBattleCfg::load(mFiles.write("autofight.ini", "[3]\nneed_rolelvl=1\n[03]\nneed_rolelvl=30\n"));
  // Both sections mean scene type 3. As text "03" sorts first and is kept, so the limit is 30
  // although [3] stands first in the file.
  EXPECT_EQ(autoBattleCfg::getOpenBattleVipLvl(SceneType::EliteCopy)->need_rolelvl, 30);
  EXPECT_EQ(autoBattleCfg::getOpenBattleVipLvl(SceneType::Town), nullptr);
}

// Checks that a skill exists and that its effects are known and refer to existing resources and
// sounds, where an id of 0 means that there is none. A failed ASSERT leaves just this function, so
// the caller goes on with its next skill.
void expectPlayableSkill(int id) {
  const SkillCfgDef* skill = SkillCfg::getCfg(id);
  ASSERT_TRUE(skill) << "skill " << id;
  for (const SkillEffectVal& effect : skill->Effects) {
    EXPECT_NE(effect.Affect, SkillAffect::None) << effect.EffectName;
    EXPECT_TRUE(effect.getEffectResId() == 0 || ResCfg::getCfg(effect.getEffectResId())) << effect.EffectName;
    EXPECT_TRUE(effect.getAudioID() == 0 || AudioCfg::getCfg(effect.getAudioID())) << effect.EffectName;
  }
}

TEST(SampleWorld, RowsReferToRowsThatExist) {
  // Only the sample's rows: those of the small tables that other tests of the process read would stay beside them.
  MonsterCfg::cfg.clear();
  NpcCfg::cfg.clear();
  PortalCfg::cfg.clear();
  NewbieCfg::cfg.clear();
  test::loadSampleTables();
  // With an empty table the loop below would pass without checking a single row.
  ASSERT_FALSE(MonsterCfg::cfg.empty());
  for (const auto& [id, monster] : MonsterCfg::cfg) {
    EXPECT_TRUE(ResCfg::getCfg(monster.resID)) << "monster " << id;
    for (const MonsterSkills& skill : monster.skills) expectPlayableSkill(skill.getSkillid());
  }
  for (const auto& [id, npc] : NpcCfg::cfg) {
    EXPECT_TRUE(ResCfg::getCfg(npc.resId) && SceneCfg::getCfg(npc.scene)) << "NPC " << id;
  }
  for (const auto& [id, portal] : PortalCfg::cfg) {
    for (const int target : portal.targetIDs) EXPECT_TRUE(SceneCfg::getCfg(target)) << "portal " << id;
  }
  // The jobs 0 to 3 each need a starting row and a scene. ASSERT is used because the row is read
  // right after.
  for (int job = 0; job < 4; ++job) {
    const NewbieCfgDef* newbie = NewbieCfg::getCfg(job);
    ASSERT_TRUE(newbie && SceneCfg::getCfg(newbie->newbieSceneID)) << "job " << job;
    for (const int skill : newbie->skills) expectPlayableSkill(skill);
  }
}

// Two NPCs of two names are two people: neither wears the other's figure or shows the other's portrait. One person
// may stand in two scenes, as the Elder does in the opening fight and in town.
TEST(SampleWorld, EveryNpcHasAFigureAndAPortraitOfItsOwn) {
  NpcCfg::cfg.clear();
  test::loadSampleTables();
  // With fewer than two NPCs there is nothing to compare.
  ASSERT_GE(NpcCfg::cfg.size(), 2U);
  std::map<std::string, std::string> figures;  // whose each figure and portrait is
  std::map<std::string, std::string> portraits;
  for (const auto& [id, npc] : NpcCfg::cfg) {
    const ResCfg* look = ResCfg::getCfg(npc.resId);
    ASSERT_TRUE(look) << "NPC " << id;
    // try_emplace keeps the first name stored for a path and returns it on later calls too. A
    // second NPC with the same path passes if it has that name and fails otherwise. The key is the
    // path, so two resource ids that share a picture count as one figure.
    const std::string& figure = figures.try_emplace(look->path, npc.name).first->second;
    EXPECT_EQ(figure, npc.name) << npc.name << " wears the figure of " << figure << ", " << look->path;
    const std::string& portrait = portraits.try_emplace(npc.npcHalf, npc.name).first->second;
    EXPECT_EQ(portrait, npc.name) << npc.name << " shows the portrait of " << portrait;
  }
}

// The copies of the town's gate, in the order the chooser lists them, are the main line: none pays less experience than
// the one before it, so that the next copy is always worth the way to it.
TEST(SampleWorld, EachCopyOfTheMainLinePaysNoLessExperienceThanTheOneBefore) {
  PortalCfg::cfg.clear();
  test::loadSampleTables();
  int lines = 0;
  for (const auto& [id, portal] : PortalCfg::cfg) {
    if (portal.isToCopy != 1) continue;
    ++lines;
    // Starts empty for each portal, so the first copy of a line is not compared with the last one
    // of another portal.
    const SceneCfgDef* before = nullptr;
    for (const int target : portal.targetIDs) {
      const SceneCfgDef* copy = SceneCfg::getCfg(target);
      ASSERT_TRUE(copy) << "portal " << id << ", copy " << target;
      if (before) {
        EXPECT_GE(copy->copyExp, before->copyExp) << copy->name << " after " << before->name << ", portal " << id;
      }
      before = copy;
    }
  }
  // Without a matching portal the loop would compare nothing and the test would pass unnoticed.
  EXPECT_GT(lines, 0) << "no portal opens the chooser of copies";
}

const test::Lookups probe([](int a, int b) {
  SceneCfg::checkCopyOpen(a, b);
  SceneCfg::SceneToString(a);
  SceneCfg::findSceneForIndex(a);
  if (const SceneCfgDef* scene = SceneCfg::getCfg(a)) {
    scene->getMusicID();
    scene->getResetCost(b);
  }
  if (const ResCfg* res = ResCfg::getCfg(a)) res->getAnimationName();
  PortalCfg::findPortalForSceneID(a, b);
  MonsterCfg::getAnyMonsterID(a);
  NewbieCfg::getNewbiePetCfg();
  StateMutexCfg::allows(static_cast<ObjState>(a), static_cast<ObjState>(b));
});

}  // namespace

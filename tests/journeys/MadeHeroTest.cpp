// A hero made at a level, to try the later levels at once, meets the lessons of that level as a played hero does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/guide/Guide.h"
#include "features/quest/RoleQuestMgr.h"
#include "protocol/messages/Skill.h"
#include "support/Finders.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

namespace {

using test::Journey;
using testing::Contains;
using testing::SizeIs;

constexpr const char* kTooFewPoints = "You need more battle points for the next level.";

// Made at 4, he holds what the copies below it gave, as one who won them does: the level's lesson on the anger skill
// raises it, and nothing says that the points fall short.
TEST_F(Journey, MadeHeroAtLevelFourRaisesHisAngerSkillByTheLevelsLesson) {
  test::playIntoTownAHeroMadeAt(*this, 4);
  test::putAwayAnnouncements(*this);
  const std::size_t studied = server().received<req_study_skill>().size();
  test::followTips(*this, {"Raise your anger skill here.", "This is your anger skill.", "Upgrade it now!"},
                   "made_hero/anger-lesson");
  if (HasFatalFailure()) return;
  waitForAnswers();
  EXPECT_FALSE(shows(kTooFewPoints));
  ASSERT_THAT(server().received<req_study_skill>(), SizeIs(studied + 1));
  EXPECT_THAT(Game::mMainRole->mSkillList, Contains(server().received<req_study_skill>().back().skillId))
      << "the server raised it";
  EXPECT_FALSE(NewGuildMgr::mCurrent->mAngerSkillGuide);
}

// Made at 14, the side chain of the hall, the strengthening and the stars is behind him, as it is behind one who
// played there, and "Practice Makes Perfect", of his level, is next: its lesson points him at the skills as he comes
// into town, and the raise that it asks for is the quest's.
TEST_F(Journey, MadeHeroAtLevelFourteenPlaysTheLessonOfTheSideQuestOfHisLevel) {
  constexpr int kPracticeMakesPerfect = 3504;
  test::playIntoTownAHeroMadeAt(*this, 14);
  test::putAwayAnnouncements(*this);
  const std::size_t studied = server().received<req_study_skill>().size();
  test::followTips(*this, {"Raise a skill here."}, "made_hero/raise-a-skill");
  if (HasFatalFailure()) return;
  waitUntil([] { return uiMgr().isOpen("SkillLearningUI"); }, "the skills");
  waitForText("Tap here to raise the skill.");
  engine::Node* area = test::findByTags(*uiMgr().find("SkillLearningUI"), {1300});
  engine::Node* upgrade = area ? test::findByType<CItemButton>(*area) : nullptr;
  ASSERT_NE(upgrade, nullptr) << "Upgrade";
  stage().tap(upgrade->getWorldBoundingBox().center());
  waitForAnswers();
  EXPECT_FALSE(shows(kTooFewPoints));
  EXPECT_THAT(server().received<req_study_skill>(), SizeIs(studied + 1)) << "the skill raised";
  waitUntil([] { return Game::mMainRole->mRoleQuestMgr->isCanSubmit(kPracticeMakesPerfect); },
            "the quest done by the raise");
}

}  // namespace

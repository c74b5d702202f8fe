#include "hooks/Events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "hooks/GameEvents.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Events, EachListenerOfTheTypeHearsInTheOrderSubscribedUntilItsSubscriptionGoes) {
  std::vector<std::string> heard;
  auto first =
      events::subscribe<LevelReached>([&](const LevelReached& e) { heard.push_back("a" + std::to_string(e.level)); });
  std::optional<events::Subscription> second =
      events::subscribe<LevelReached>([&](const LevelReached& e) { heard.push_back("b" + std::to_string(e.level)); });
  const auto other = events::subscribe<CopyWon>([&](const CopyWon&) { heard.push_back("copy"); });

  events::publish(LevelReached{7});
  second.reset();
  events::publish(LevelReached{8});
  EXPECT_THAT(heard, ElementsAre("a7", "b7", "a8"));

  // A moved subscription still holds, and the one moved from ends nothing.
  events::Subscription moved = std::move(first);
  first.cancel();
  events::publish(LevelReached{9});
  moved.cancel();
  events::publish(LevelReached{10});
  EXPECT_THAT(heard, ElementsAre("a7", "b7", "a8", "a9"));
}

// A screen hears while it is on the stage: after clear(), or once it is gone, nothing reaches it.
TEST(Events, AListeningHearsEachOfItsEventsUntilClearedOrGone) {
  std::vector<std::string> heard;
  {
    events::Listening screen;
    screen.on<LevelReached>([&](const LevelReached& e) { heard.push_back("level " + std::to_string(e.level)); });
    screen.onAny<CopyWon, DungeonEntered>([&] { heard.emplace_back("any"); });
    events::publish(LevelReached{3});
    events::publish(CopyWon{});
    events::publish(DungeonEntered{});
    screen.clear();
    events::publish(LevelReached{4});
    screen.on<LevelReached>([&](const LevelReached& e) { heard.push_back("again " + std::to_string(e.level)); });
    events::publish(LevelReached{5});
  }
  events::publish(LevelReached{6});
  EXPECT_THAT(heard, ElementsAre("level 3", "any", "any", "again 5"));
}

TEST(Events, AListenerMayEndAnotherOrSubscribeAnewWhileAnEventIsTold) {
  std::vector<std::string> heard;
  std::optional<events::Subscription> later;
  std::vector<events::Subscription> added;
  const auto first = events::subscribe<SkillLearned>([&](const SkillLearned&) {
    heard.emplace_back("first");
    later.reset();  // not called for this event any more
    added.push_back(events::subscribe<SkillLearned>([&](const SkillLearned&) { heard.emplace_back("added"); }));
  });
  later = events::subscribe<SkillLearned>([&](const SkillLearned&) { heard.emplace_back("later"); });

  events::publish(SkillLearned{101, false});
  EXPECT_THAT(heard, ElementsAre("first"));
  heard.clear();
  added.clear();
  events::publish(SkillLearned{102, false});
  EXPECT_THAT(heard, ElementsAre("first"));
}

TEST(Events, AnEventWithNoListenerGoesNowhere) {
  std::vector<int> heard;
  {
    const auto gone = events::subscribe<ItemGained>([&](const ItemGained& e) { heard.push_back(e.itemId); });
  }
  events::publish(ItemGained{5, 1});
  EXPECT_THAT(heard, IsEmpty());
}

// The running game's subscriptions live in a static that may be made before the registry is first used, and so be
// destroyed after it, as the process ends.
TEST(Events, ASubscriptionHeldByAStaticEndsAfterTheOtherStaticsAreGone) {
  EXPECT_EXIT(
      {
        static std::optional<events::Subscription> held;
        held = events::subscribe<MonsterKilled>([](const MonsterKilled&) {});
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

// The declarations of the game's features, and its handlers of messages, taken together.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hooks/Feature.h"
#include "tcp/Registry.h"

namespace {

using testing::IsEmpty;

TEST(Features, NoTwoFeaturesAnswerOneButtonOrLightOneDot) { EXPECT_THAT(Feature::clashes(), IsEmpty()); }

TEST(Features, NoMessageOfTheGameHasASecondHandler) { EXPECT_THAT(handlerClashes(), IsEmpty()); }

}  // namespace

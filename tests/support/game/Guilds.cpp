/*
 * Drives the guild screens by their buttons' handlers, and waits for the screens and the client's
 * guild managers to show each result before the next step. Both helpers end with the hall open and
 * the answers handled, so the second can follow the first.
 */
#include "support/game/Guilds.h"

#include "engine/widgets/EditBox.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildMember.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildUI.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

namespace test {

void foundGuild(Journey& journey, const std::string& name) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  press(journey, "onMenuItemGuildClicked");
  journey.waitUntil([] { return uiMgr().find<GuildList>() != nullptr; }, "the directory");
  journey.waitForAnswers();
  press(journey, "onMenuItemCreateClicked");
  // A failed assertion returns from this helper only, while a wait in vain throws and ends the
  // test.
  ASSERT_TRUE(uiMgr().find<GuildCreate>());
  typeInto(journey.stage(), findByType<engine::EditBox>(*uiMgr().find<GuildCreate>()), name);
  journey.waitForAnswers();
  press(journey, "onMenuItemCreateClick");
  // The nonzero id keeps the wait going while the hall is up without its guild's record.
  journey.waitUntil([] { return uiMgr().find<GuildUI>() != nullptr && GuildRoomMgr::mCurrent->mData.guildId != 0; },
                    "the hall");
  journey.waitForAnswers();
}

void acceptApplicants(Journey& journey, int count) {
  press(journey, "onMenuItemMemberClick");
  journey.waitUntil([] { return uiMgr().find<GuildMember>() != nullptr; }, "the members");
  journey.waitForAnswers();
  press(journey, "onMenuItemHandleClick");
  journey.waitUntil([=] { return GuildApplyMgr::mCurrent->getApplySize() >= count; }, "the applicants");
  journey.waitForAnswers();
  // The count before the first tap is the base: with 3 members and a count of 2, the loop waits
  // for 4, then 5.
  const int members = GuildMemberMgr::mCurrent->getMemberSize();
  for (int accepted = 1; accepted <= count; ++accepted) {
    press(journey, "agreeGuild", 3005);
    journey.waitUntil([=] { return GuildMemberMgr::mCurrent->getMemberSize() == members + accepted; }, "a new member");
  }
  engine::Node* applicants = uiMgr().find("GuildApply");
  ASSERT_TRUE(applicants);
  // Searched within the applicants' screen, so that no other screen's close button is tapped.
  journey.stage().tap(*findByHandler(*applicants, "onMenuItemCloseClicked"));
  press(journey, "onMenuItemGobackClick");
  journey.waitUntil([] { return uiMgr().find<GuildUI>() != nullptr; }, "the hall");
  journey.waitForAnswers();
}

}  // namespace test

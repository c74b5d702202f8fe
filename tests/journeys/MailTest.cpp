// The mailbox: reading, attachments, deleting and paging.

#include "practice_server/features/Mail.h"

#include "app/game/Game.h"
#include "common/Random.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "features/mail/MailMgr.h"
#include "features/mail/MailUI.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Mail.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using test::Journey;

namespace {

// Works through the mailbox from the town's screen, and compares what the client shows with the
// gold and the requests on the practice server. A letter is listed first, its text is fetched when
// it opens, and its attachments are taken by a request of their own; deleting comes last. Requests
// are counted because a second tap must not ask again. The welcome letter is there from the start,
// so the tests count it along with the letters they add.
constexpr const char* kWelcome = "Welcome to town";
/// Chance that has ten pink eggs give four kinds of prize: a ticket, ore, shards and the Bonus's moon dust.
constexpr std::uint32_t kTenOfFourKinds = 1;

// Needs the town's main screen, whose mail icon carries this mark.
bool iconIsLit() { return test::findByTags(*MainUI::current(), {2000, 2003, 9})->isVisible(); }

// Waits for the server's answers after the tap, so that the checks that follow see its outcome.
void choose(Journey& journey, const std::string& text) {
  journey.tapText(text);
  journey.waitForAnswers();
}

// Reads the server's own count, not the one the client shows, so a test can tell that the gold was
// really credited.
std::int64_t goldOnServer(Journey& journey) {
  std::int64_t gold = 0;
  journey.server().withSession([&](practice::Session& session) { gold = session.character().gold; });
  return gold;
}

TEST_F(Journey, MailAttachmentIsTakenOnce) {
  enterTown();
  const std::int64_t gold = goldOnServer(*this);
  EXPECT_TRUE(iconIsLit());
  press(*this, "onMenuItemMailClicked");
  choose(*this, kWelcome);
  EXPECT_TRUE(shows("We are glad"));
  EXPECT_THAT(texts(), IsSupersetOf({"3", "500", "20"}));
  stage().savePng("mail.png");

  press(*this, "onMenuItemGetAttachClicked");
  EXPECT_THAT(texts(), Not(Contains(AnyOf("Take", "500"))));
  // Nothing is left to take, so this tap must send no second request.
  press(*this, "onMenuItemGetAllAttachClicked");
  EXPECT_THAT(server().received<req_get_attach>(), SizeIs(1));
  EXPECT_EQ(goldOnServer(*this), gold + 500);

  press(*this, "onMenuItemCloseClicked");
  EXPECT_FALSE(iconIsLit());
  press(*this, "onMenuItemMailClicked");
  // The letter is read and emptied, so it goes without a question.
  press(*this, "onMenuItemDeleteClicked");
  EXPECT_TRUE(shows("You have no mail."));
}

TEST_F(Journey, MailLosesNothingWhenTheServerRefuses) {
  enterTown();
  // Must be in place before the tap. Error 17 is shown as the full bag, and the attachments have
  // to stay on offer.
  server().intercept<req_get_attach>(
      [](practice::Session& session, const req_get_attach&) { session.answer<ack_get_attach>(17); });
  press(*this, "onMenuItemMailClicked");
  choose(*this, kWelcome);
  press(*this, "onMenuItemGetAllAttachClicked");
  EXPECT_TRUE(shows("Your bag is too full"));
  EXPECT_THAT(server().received<req_get_attach>(), SizeIs(1));
  EXPECT_THAT(texts(), IsSupersetOf({"Take", "500"}));

  // This button passes over the letter, which still holds its attachments. Deleting the letter
  // itself asks first, and Cancel sends nothing.
  press(*this, "onMenuItemDeleteClicked");
  choose(*this, "Delete");
  choose(*this, "Cancel");
  EXPECT_THAT(server().received<req_delete_mail>(), IsEmpty());

  choose(*this, "Delete");
  choose(*this, "OK");
  EXPECT_TRUE(shows("You have no mail."));
  EXPECT_THAT(texts(), Not(Contains("Take")));
}

TEST_F(Journey, MailPagesThroughALongListAndTakesAll) {
  addCharacter({}, [](practice::Character& character) {
    // 24 notes and the welcome make 25 letters. Only numbers 10 and 20 carry an attachment, 7 gold
    // each.
    for (int number = 2; number <= 25; ++number) {
      practice::addMail(character, {"Clerk", "Note " + std::to_string(number), "", number % 10 ? "" : "gold 7*1"});
    }
  });
  enterTown();
  const std::int64_t gold = goldOnServer(*this);
  press(*this, "onMenuItemMailClicked");
  // The welcome is the oldest letter and stands at the end. The limit of 20 drags keeps the loop
  // from running on if it never appears.
  for (int drag = 0; drag < 20 && !shows(kWelcome); ++drag) stage().drag({300, 140}, {300, 480});
  waitForAnswers();
  EXPECT_TRUE(shows(kWelcome));

  std::vector<int> firstRows;
  for (const req_get_mail_list& request : server().received<req_get_mail_list>()) firstRows.push_back(request.firstRow);
  // The list comes in pages of ten rows, each asked for once while scrolling: from rows 1, 11 and
  // 21.
  EXPECT_THAT(firstRows, ElementsAre(1, 1, 11, 21));  // the first is the login's

  // A page that the client already holds. It must replace those rows, not add to them: 25 letters
  // stay 25, not 35.
  ack_get_mail_list repeated;
  repeated.firstRow = 11;
  repeated.mails.resize(10);
  server().push(repeated);
  waitForAnswers();
  EXPECT_EQ(MailMgr::mCurrent->getDataSize(), 25);

  tapHandler("onMenuItemGetAllAttachClicked");
  // The welcome's 500 and twice 7 from the notes make 514.
  waitUntil([&] { return goldOnServer(*this) == gold + 514; }, "three attachments");
  waitForAnswers();
  press(*this, "onMenuItemDeleteClicked");
  // Only the three emptied letters go; the 22 notes that were never opened stay.
  EXPECT_EQ(MailMgr::mCurrent->getDataSize(), 22);
}

TEST_F(Journey, MailThatIsNewOpensItselfAsItWasWritten) {
  // Percent signs, a line break and Chinese text must come through unchanged, so no part of a
  // letter may be used as a format string.
  const practice::Letter letter{"%n村长", "100%s 欢迎", "%s%d%n 50%% 你好，勇士！\nSecond line %", ""};
  enterTown();
  server().withSession([&](practice::Session& session) { practice::sendMail(session, letter); });
  waitForAnswers();
  press(*this, "onMenuItemMailClicked");
  waitForText("Second line");
  EXPECT_THAT(texts(), IsSupersetOf({letter.sender, letter.title, letter.body}));

  stage().tap({300, 465});  // the first row again
  EXPECT_FALSE(shows("Second line"));
  // Opening and closing the letter took one request for its text.
  EXPECT_THAT(server().received<req_get_mail>(), SizeIs(1));
}

/// The marks of the letter's pages of prizes that show, in turn: true for the one lit.
std::vector<bool> prizePages() {
  std::vector<bool> pages;
  for (engine::Node* node : test::allNodes(*uiMgr().find<MailUI>())) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    // Marks outside the visible screen do not count.
    if (!sprite || !test::isOnScreen(*node)) continue;
    if (sprite->getImageName() == "Page-Selected.png") pages.push_back(true);
    if (sprite->getImageName() == "Page-Unselected.png") pages.push_back(false);
  }
  return pages;
}

// Ten eggs drawn on a full bag come by mail, in one letter of four prizes, the Bonus the last. Three show at a time:
// the marks under them say that a second page follows, and light it once a drag has brought it in. The Bonus once
// waited on a page that nothing told of.
TEST_F(Journey, MailLetterOfMorePrizesThanTheStripShowsMarksItsPages) {
  addCharacter({.name = "Robin", .level = 20}, [](practice::Character& character) {
    character.rmb = 500;
    // Sixty items fill the bag, which sends the prizes to the mailbox.
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  enterTown();
  // Must come before the draw, or the number of kinds, and with it the number of pages, would
  // vary.
  Random::pin(kTenOfFourKinds);
  press(*this, "onMenuItementertainmentClicked");
  choose(*this, "Capsules");
  press(*this, "onMenuItemType3Clicked");  // the pink egg
  stage().run(1.5f);
  press(*this, "onMenuItemTenTwistEggClicked");
  waitUntil(
      [] {
        // The screen or its buttons may not be there yet, so both are checked before use; the
        // buttons show once the eggs have been presented.
        engine::Node* eggs = uiMgr().find("TwistEggUI");
        engine::Node* buttons = eggs ? test::findByTags(*eggs, {3000, 3200, 2000}) : nullptr;
        return buttons && buttons->isVisible();
      },
      "the ten eggs' buttons", 60);
  press(*this, "onMenuItemTenCloseClicked");
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemMailClicked");
  choose(*this, "Your prize");
  waitForText("Take");
  stage().run(0.5f);
  stage().savePng("mail-prize-pages.png");
  // Four prizes at three to a page make two pages, the first one lit.
  EXPECT_THAT(prizePages(), ElementsAre(true, false)) << "the second page of prizes told of";

  engine::Rect box;  // the strip of prizes, the one view of a row's height
  for (engine::Node* node : test::allNodes(*uiMgr().find<MailUI>())) {
    if (dynamic_cast<engine::ScrollView*>(node) && node->getWorldBoundingBox().size.height < 100)
      box = node->getWorldBoundingBox();
  }
  const engine::Point middle{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
  // A drag to the left brings in the second page.
  stage().drag(middle, middle - engine::Point{150, 0});
  stage().run(1);
  stage().savePng("mail-prize-pages-second.png");
  EXPECT_THAT(prizePages(), ElementsAre(false, true)) << "the second page lit once in view";
  EXPECT_TRUE(shows("10")) << "the Bonus";
}

}  // namespace

// The free awards: the seven login days, the role award pages of the first days, gift codes, the friends invited,
// and the queen's blessing of energy at fixed hours.

#include <algorithm>
#include <ctime>
#include <string>

#include "common/Clock.h"
#include "config/event/DailyScheduleCfg.h"
#include "config/event/InviteCfg.h"
#include "config/event/QueenBlessCfg.h"
#include "config/event/TypeNames.h"
#include "config/role/RoleAwardCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/Welfare.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Charge.h"
#include "protocol/messages/Quest.h"

namespace practice {
namespace {

// One JSON object in the character's save holds the state of every award here. The accessors
// return references into it, so assigning through them changes the save. A missing entry reads as
// 0 or as an empty list, so a new character needs no set-up. Daily limits are kept as the day they
// were last used and compared with today(), so nothing has to run at midnight.
Json::Value& welfareOf(Character& character) { return character.saved["welfare"]; }

// The login days: one award a day, for seven days.

/// What the seven days give, one item each.
constexpr int kLoginAwards[] = {101, 103, 105, 107, 108, 111, 2001};
// Must match the number of entries in kLoginAwards, because the count of days taken is used as an
// index into that array once it is known to be below this.
constexpr int kLoginDays = 7;

enum LoginError { kTakenToday = 301, kAllTaken = 302, kNoVip = 303 };

int vipLevelOf(Character& character) { return character.saved["vip"]["level"].asInt(); }

bool vipTakenToday(Character& character) { return welfareOf(character)["vipTakenOn"].asInt() == today(); }

// True for good once the seventh award is taken, and before that only on the day of the latest
// one.
bool loginTakenToday(Character& character) {
  const Json::Value& saved = welfareOf(character);
  return saved["loginDays"].asInt() >= kLoginDays || saved["loginTakenOn"].asInt() == today();
}

void sendLoginState(Session& session) {
  Character& character = session.character();
  ack_loginawardstate answer;
  answer.login_days = welfareOf(character)["loginDays"].asInt();
  answer.login_taken = loginTakenToday(character) ? 1 : 0;
  answer.vip_available = vipLevelOf(character) > 0 && !vipTakenToday(character) ? 1 : 0;
  answer.award_ids.assign(std::begin(kLoginAwards), std::end(kLoginAwards));
  session.send(answer);
}

void loginState(Session& session, const req_loginawardstate&) { sendLoginState(session); }

void takeLoginAward(Session& session, const req_loginaward&) {
  Json::Value& saved = welfareOf(session.character());
  // The number of awards taken is also the index of the next. With 2 taken, the next is
  // kLoginAwards[2], so the reward text is "item 105*1". Missed days skip no award, as only a
  // successful take raises the count.
  const int days = saved["loginDays"].asInt();
  ack_loginaward answer;
  if (days >= kLoginDays) {
    answer.errorCode = kAllTaken;
  } else if (saved["loginTakenOn"].asInt() == today()) {
    answer.errorCode = kTakenToday;
  } else if (!giveReward(session, "item " + std::to_string(kLoginAwards[days]) + "*1")) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    // Reached only when giveReward succeeded in the condition above. A refused reward leaves both
    // values alone, and the player can try again the same day.
    saved["loginDays"] = days + 1;
    saved["loginTakenOn"] = today();
  }
  session.send(answer);
}

/// A VIP's own award of the day: the gift package of the VIP level.
void takeVipAward(Session& session, const req_vipaward&) {
  Character& character = session.character();
  // The row may be null, so the test below checks it before reading giftpackage, and a level of 0
  // is refused whatever the table holds.
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(vipLevelOf(character));
  ack_vipaward answer;
  if (vipLevelOf(character) <= 0 || !row || row->giftpackage <= 0) {
    answer.errorCode = kNoVip;
  } else if (vipTakenToday(character)) {
    answer.errorCode = kTakenToday;
  } else if (!giveReward(session, "item " + std::to_string(row->giftpackage) + "*1")) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    welfareOf(character)["vipTakenOn"] = today();
  }
  session.send(answer);
}

// The role award pages: a page opens on the day of play that it names.

enum RoleAwardError { kRoleBagFull = 19, kRoleNotYet = 361, kRoleTakenAlready = 362 };

/// The days on which the character has played, counting the first.
int daysPlayed(Character& character) {
  // Reading the count also keeps it: the first call on a new day adds one, later calls that day
  // add nothing. Days without play are not counted, so someone who plays on Monday and Thursday
  // has 2. The onEnter hook calls this to count a day even if no award page is opened.
  Json::Value& saved = welfareOf(character);
  if (saved["lastPlayedOn"].asInt() != today()) {
    saved["lastPlayedOn"] = today();
    saved["daysPlayed"] = saved["daysPlayed"].asInt() + 1;
  }
  return saved["daysPlayed"].asInt();
}

// Taken items are remembered by item id alone, without their page, so an id used on two pages
// would count as taken on both.
bool roleAwardTaken(Character& character, int itemId) {
  for (const Json::Value& id : welfareOf(character)["roleAwardsTaken"]) {
    if (id.asInt() == itemId) return true;
  }
  return false;
}

// A page stays open after its day: page.days is a minimum, so a page for day 3 can still be taken
// from on day 5.
bool roleAwardTakeable(Character& character, const RoleAwardCfgDef& page, const RoleAwardItemDef& item) {
  return page.days <= daysPlayed(character) && item.vipLv <= vipLevelOf(character) &&
         !roleAwardTaken(character, item.id);
}

void appendId(std::string& list, int id) {
  if (!list.empty()) list += ",";
  list += std::to_string(id);
}

void roleAwardState(Session& session, const req_role_award_state&) {
  Character& character = session.character();
  ack_role_award_state answer;
  for (const RoleAwardCfgDef* page : RoleAwardCfgMgr::getRoleAwardCfgDefs()) {
    for (const RoleAwardItemDef& item : page->getRoleAwardItems()) {
      if (roleAwardTaken(character, item.id)) appendId(answer.taken_ids, item.id);
      if (!roleAwardTakeable(character, *page, item)) continue;
      appendId(answer.takeable_ids, item.id);
      // Stays at the first page, in table order, that has something to take; 0 means that no page
      // has.
      if (answer.current_page_id == 0) answer.current_page_id = page->pageId;
    }
  }
  session.send(answer);
}

void takeRoleAward(Session& session, const req_role_award& request) {
  Character& character = session.character();
  const RoleAwardCfgDef* page = RoleAwardCfgMgr::getRoleAwardCfgDefByid(request.award_page_id);
  std::vector<const RoleAwardItemDef*> takeable;
  if (page) {
    // Gathers everything on the page that can be taken now, since one request takes it all. Items
    // that need a higher VIP level are left out and not marked, so they can be taken later.
    for (const RoleAwardItemDef& item : page->getRoleAwardItems()) {
      if (roleAwardTakeable(character, *page, item)) takeable.push_back(&item);
    }
  }
  ack_role_award answer;
  if (!page || page->days > daysPlayed(character)) {
    answer.errorCode = kRoleNotYet;
  } else if (takeable.empty()) {
    answer.errorCode = kRoleTakenAlready;
  } else {
    std::string reward;
    // Joins the awards with semicolons into one reward text, so giveReward is called once for the
    // page and its one result decides whether the items are marked as taken.
    for (const RoleAwardItemDef* item : takeable) reward += (reward.empty() ? "" : ";") + item->award;
    if (!giveReward(session, reward)) {
      answer.errorCode = kRoleBagFull;
    } else {
      for (const RoleAwardItemDef* item : takeable) welfareOf(character)["roleAwardsTaken"].append(item->id);
    }
  }
  session.send(answer);
}

// Gift codes, each good once for a character.

enum CodeError { kNoSuchCode = 1, kCodeUsed = 2, kCodeBagFull = 6 };

struct GiftCode {
  const char* code;
  const char* reward;
};
constexpr GiftCode kGiftCodes[] = {{"WELCOME2026", "gold 1000*1;item 101*2"}, {"ZORQFRIENDS", "rmb 20*1"}};

void redeemCode(Session& session, const req_activation& request) {
  Json::Value& used = welfareOf(session.character())["codesUsed"];
  // The code must match exactly, including upper and lower case. Without a match the result is the
  // end of the array, which must not be dereferenced; the first branch below catches that.
  const auto* gift = std::ranges::find_if(kGiftCodes, [&](const GiftCode& code) { return request.code == code.code; });
  ack_activation answer;
  if (gift == std::end(kGiftCodes)) {
    answer.errorCode = kNoSuchCode;
  } else if (std::ranges::any_of(used, [&](const Json::Value& code) { return code.asString() == gift->code; })) {
    answer.errorCode = kCodeUsed;
  } else if (!giveReward(session, gift->reward)) {
    answer.errorCode = kCodeBagFull;
  } else {
    // Noted only after the reward was given, so a full bag does not use up the code. The first
    // append turns the missing entry into an array.
    used.append(gift->code);
  }
  session.send(answer);
}

// The friends invited: a character's code is its id; one that enters another's code counts for its inviter.

enum InviteError { kInviteRefused = 1, kNoSuchInviter = 2, kOwnCode = 3, kEnteredAlready = 4 };
enum AwardType { kJoiningAward = 1 };

// Character 42 has the code "Z42". enterInviteCode takes this apart again, so the two must change
// together.
std::string codeOf(const Character& character) { return "Z" + std::to_string(character.id); }

// Finds the key of the award for having entered a code, as opposed to those for bringing friends.
// 0 means that the table is absent or has no such award.
int joiningAwardKey() {
  const tagActivityInviteCfg* table = ActivityInviteCfgMgr::getcfg();
  if (!table) return 0;
  for (const auto& [key, type] : table->awardTypes) {
    if (type == kJoiningAward) return key;
  }
  return 0;
}

// Nothing is stored with the inviter. The count comes from a pass over all characters in the
// store, looking for those whose invitedBy names this one, so it can't drift from what they
// entered. Each call costs a full pass.
int friendsBrought(Session& session, const Character& inviter) {
  int count = 0;
  for (const auto& [id, character] : session.server().store().characters) {
    if (character.saved["welfare"]["invitedBy"].asInt() == inviter.id) ++count;
  }
  return count;
}

bool inviteAwardTaken(Character& character, int key) {
  for (const Json::Value& taken : welfareOf(character)["inviteAwardsTaken"]) {
    if (taken.asInt() == key) return true;
  }
  return false;
}

bool inviteAwardTakeable(Session& session, int key) {
  Character& character = session.character();
  const tagActivityInviteCfg* table = ActivityInviteCfgMgr::getcfg();
  if (!table || !table->awardItems.contains(key) || inviteAwardTaken(character, key)) return false;
  // The joining award asks only whether this character has entered a code; the others depend on
  // how many friends came.
  if (key == joiningAwardKey()) return welfareOf(character)["invitedBy"].asInt() != 0;
  // The last four digits of the key are the number of friends needed: a key of 20005 would need 5.
  return friendsBrought(session, character) >= key % 10000;
}

void sendInviteStatus(Session& session) {
  Character& character = session.character();
  ack_invite_status answer;
  answer.own_code = codeOf(character);
  if (const tagActivityInviteCfg* table = ActivityInviteCfgMgr::getcfg()) {
    for (const auto& [key, reward] : table->awardItems) {
      obj_invite_code_num pair;
      pair.award_key = key;
      // For the joining award this is 1 once taken, else 0; for the others it is the number of
      // friends brought, which is the same for each of them.
      pair.count =
          key == joiningAwardKey() ? (inviteAwardTaken(character, key) ? 1 : 0) : friendsBrought(session, character);
      answer.progress.push_back(pair);
      if (inviteAwardTakeable(session, key)) answer.takeable_keys.push_back(key);
    }
  }
  session.send(answer);
}

void inviteStatus(Session& session, const req_invite_status&) { sendInviteStatus(session); }

void enterInviteCode(Session& session, const req_invite_input_code& request) {
  Character& character = session.character();
  ack_invite_input_code answer;
  Character* inviter = nullptr;
  // The length test ensures that something follows the letter before the rest is read as a number.
  // In any other case inviter stays null and the code is refused below.
  if (request.code.size() > 1 && request.code[0] == 'Z') {
    inviter = session.server().store().findCharacter(std::atoi(request.code.c_str() + 1));
  }
  // A character can name an inviter once; after that every code gets this answer. The own code is
  // tested before the lookup result, because the lookup would find the character itself.
  if (welfareOf(character)["invitedBy"].asInt() != 0) {
    answer.errorCode = kEnteredAlready;
  } else if (request.code == codeOf(character)) {
    answer.errorCode = kOwnCode;
  } else if (!inviter) {
    answer.errorCode = kNoSuchInviter;
  } else {
    // This is all it takes to credit the inviter, as friendsBrought counts these entries when
    // asked.
    welfareOf(character)["invitedBy"] = inviter->id;
  }
  session.send(answer);
}

void takeInviteAward(Session& session, const req_invite_get_award& request) {
  ack_invite_get_award answer;
  const tagActivityInviteCfg* table = ActivityInviteCfgMgr::getcfg();
  // Passing this test also proves that the table exists and holds the key, which the
  // table->awardItems.at call in the next branch relies on.
  if (!inviteAwardTakeable(session, request.award_key)) {
    answer.errorCode = kInviteRefused;
  } else if (!giveReward(session, table->awardItems.at(request.award_key))) {
    answer.errorCode = kInviteRefused;
  } else {
    welfareOf(session.character())["inviteAwardsTaken"].append(request.award_key);
  }
  session.send(answer);
}

enum BlessingError { kNoBlessingNow = 1, kCollectedAlready = 2 };

// The daily schedule: what the character did today, for points, and the boxes that the points open.

enum ScheduleError { kNoSuchBox = 1, kTooFewPoints = 2, kBoxTaken = 3, kBoxBagFull = 4 };

// The first access on a new day throws away the old points, boxes and counts, so all access must
// go through here. "done" is not created with the rest; it appears when the first activity is
// counted, and until then lists no members.
Json::Value& scheduleOf(Character& character) {
  Json::Value& saved = welfareOf(character)["schedule"];
  if (saved["day"].asInt() != today()) {
    saved = Json::objectValue;
    saved["day"] = today();
    saved["points"] = 0;
    saved["taken"] = Json::arrayValue;
  }
  return saved;
}

/// Monday 1 to Sunday 7, as the client counts them.
int weekday() {
  const std::time_t now = Clock::now();
  std::tm date{};
  localtime_r(&now, &date);
  // tm_wday counts from Sunday as 0, so only Sunday needs changing. The day is that of the
  // server's local time zone.
  return date.tm_wday == 0 ? 7 : date.tm_wday;
}

// Row ids start at 1 and may have gaps. The type is not looked up by id but by turning each row's
// name into a type; the first match wins, and null means that the type is not on the schedule.
const DailyScheduleCfgDef* scheduleRowOf(int type) {
  for (int id = 1; id <= DailyScheduleCfg::getDailySheduleCfgListSize(); ++id) {
    const DailyScheduleCfgDef* row = DailyScheduleCfg::getCfg(id);
    if (row && getDailyScheduleTypeByName(row->name) == type) return row;
  }
  return nullptr;
}

void sendScheduleList(Session& session) {
  Json::Value& saved = scheduleOf(session.character());
  ack_daily_schedule_list answer;
  answer.point = saved["points"].asInt();
  for (const Json::Value& id : saved["taken"]) answer.taken_award_ids.push_back(id.asInt());
  // The members are schedule types written as decimal text, because JSON keys are strings; atoi
  // turns them back into numbers.
  for (const std::string& type : saved["done"].getMemberNames()) {
    obj_dailyschedule_info info;
    info.schedule_type = std::atoi(type.c_str());
    info.done_times = saved["done"][type].asInt();
    answer.schedule_infos.push_back(info);
  }
  session.send(answer);
}

void scheduleList(Session& session, const req_daily_schedule_list&) { sendScheduleList(session); }

void takeScheduleBox(Session& session, const req_get_daily_schedule_award& request) {
  Character& character = session.character();
  Json::Value& saved = scheduleOf(character);
  const DailyScheduleAwardCfgDef* box = DailyScheduleCfg::getAwardCfg(request.award_id);
  ack_get_daily_schedule_award answer;
  answer.award_id = request.award_id;
  // Compares the index of the boxes, not their ids. Rows for different level ranges can share an
  // index, so a player who takes a box and then rises into the next range can't open the same box
  // again that day.
  const bool taken = box && std::ranges::any_of(saved["taken"], [&](const Json::Value& id) {
                       const DailyScheduleAwardCfgDef* other = DailyScheduleCfg::getAwardCfg(id.asInt());
                       return other && other->index == box->index;
                     });
  // Both ends of the level range are included. A box outside the player's range gets the same
  // answer as one that doesn't exist.
  if (!box || character.level < box->lvlMin || character.level > box->lvlMax) {
    answer.errorCode = kNoSuchBox;
  } else if (saved["points"].asInt() < box->point) {
    answer.errorCode = kTooFewPoints;
  } else if (taken) {
    answer.errorCode = kBoxTaken;
  } else if (!giveReward(session, box->award)) {
    answer.errorCode = kBoxBagFull;
  } else {
    saved["taken"].append(box->id);
    answer.award_text = box->award;
  }
  session.send(answer);
}

// The reset of the day's daily quests, for a price that rises with each reset of the day.

enum ResetError { kNoResetsLeft = 1, kResetTooDear = 2 };
enum CostType { kPaidInRmb = 1, kPaidInGold = 2 };

// Returns a reference to today's count, set to 0 on the first access of a new day, so the price
// starts over with it.
Json::Value& resetsOf(Character& character) {
  Json::Value& saved = welfareOf(character)["dailyQuestResets"];
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    saved["count"] = 0;
  }
  return saved["count"];
}

void resetDailyQuests(Session& session, const req_refresh_daily_quest&) {
  Character& character = session.character();
  Json::Value& resets = resetsOf(character);
  const int used = resets.asInt();
  int costType = 0;
  // The number of resets already used picks the price, and the call fills in costType with the
  // currency. The first reset of the day is priced with 0.
  const int cost = BuyCfg::getCost(BuyType::DailyQuestReset, used, costType);
  ack_refresh_daily_quest answer;
  answer.refreshTimes = used;
  // The player's level sets how many resets a day allows. The price must also be tested against
  // kNotForSale here, before it is compared with what the player owns.
  if (used >= BuyCfg::getLvlTimes(BuyType::DailyQuestReset, character.level) || cost == BuyCfg::kNotForSale) {
    answer.errorCode = kNoResetsLeft;
  } else if ((costType == kPaidInRmb && character.rmb < cost) || (costType == kPaidInGold && character.gold < cost)) {
    answer.errorCode = kResetTooDear;
  } else {
    // Paying is giving a negative amount. At most one of these two lines applies, as costType
    // holds one value.
    if (costType == kPaidInRmb) giveRmb(session, -cost);
    if (costType == kPaidInGold) giveGold(session, -cost);
    resets = used + 1;
    answer.refreshTimes = used + 1;
    character.saved["quests"]["daily"] = 0;
  }
  session.send(answer);
  // Comes after the answer, so the client hears that the reset worked before any new quest is
  // offered. The daily entry was set to 0 above, ahead of this offer.
  if (answer.errorCode == 0) offerDailyQuest(session);
}

// The queen's blessing

/// Today's collected periods, forgotten when a new day begins.
Json::Value& blessingsOf(Character& character) {
  Json::Value& saved = character.saved["welfare"]["blessing"];
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    saved["collected"] = Json::arrayValue;
  }
  return saved["collected"];
}

bool isCollected(const Json::Value& collected, int period) {
  return std::ranges::any_of(collected, [&](const Json::Value& id) { return id.asInt() == period; });
}

/// The period of now, if it has not been collected today.
const QueenBlessTimeItem* waitingBlessing(Character& character) {
  const QueenBlessTimeItem* period = QueenBlessCfg::isDuringTime(Clock::now());
  if (!period || isCollected(blessingsOf(character), period->id)) return nullptr;
  return period;
}

// Only the first amount listed for a period is used; a period with none gives 0.
int energyOf(const QueenBlessTimeItem& period) { return period.award_fats.empty() ? 0 : period.award_fats.front(); }

void sendBlessingStatus(Session& session) {
  ack_daily_get_fat_status answer;
  const QueenBlessTimeItem* waiting = waitingBlessing(session.character());
  answer.status = waiting ? 1 : 0;
  answer.fat = waiting ? energyOf(*waiting) : 0;
  for (const Json::Value& id : blessingsOf(session.character())) {
    // Puts a semicolon between ids but not before the first: periods 1 and 2 become "1;2".
    if (!answer.collectedPeriods.empty()) answer.collectedPeriods += ";";
    answer.collectedPeriods += id.asString();
  }
  session.send(answer);
}

void blessingStatus(Session& session, const req_daily_get_fat_status&) { sendBlessingStatus(session); }

void collectBlessing(Session& session, const req_daily_get_fat&) {
  Character& character = session.character();
  const QueenBlessTimeItem* period = QueenBlessCfg::isDuringTime(Clock::now());
  if (!period) return session.answer<ack_daily_get_fat>(kNoBlessingNow);
  if (isCollected(blessingsOf(character), period->id)) return session.answer<ack_daily_get_fat>(kCollectedAlready);
  // The period is noted before the energy is given, and a second request in the same period stops
  // at the test above.
  blessingsOf(character).append(period->id);
  giveEnergy(session, energyOf(*period));
  session.answer<ack_daily_get_fat>();
}

const Feature feature([](Routes& routes) {
  routes.on(loginState);
  routes.on(takeLoginAward);
  routes.on(takeVipAward);
  routes.on(roleAwardState);
  routes.on(takeRoleAward);
  routes.on(redeemCode);
  routes.on(inviteStatus);
  routes.on(enterInviteCode);
  routes.on(takeInviteAward);
  routes.onEnter.push_back([](Session& session) { daysPlayed(session.character()); });
  routes.on(resetDailyQuests);
  routes.on(scheduleList);
  routes.on(takeScheduleBox);
  routes.on(blessingStatus);
  routes.on(collectBlessing);
});

}  // namespace

void countScheduleActivity(Session& session, int scheduleType) {
  const DailyScheduleCfgDef* row = scheduleRowOf(scheduleType);
  // Types that are not on the schedule stop here, before anything is written to the save.
  if (!row) return;
  Json::Value& saved = scheduleOf(session.character());
  Json::Value& done = saved["done"][std::to_string(scheduleType)];
  done = done.asInt() + 1;
  // The count goes on rising past the row's limit, but without points or a notice. With a progress
  // of 2, the first two times give points and the third only makes the count 3.
  if (done.asInt() > row->progress) return;  // only the counted times give points
  // The points depend on the weekday, so the same activity can be worth more on one day than on
  // another.
  saved["points"] = saved["points"].asInt() + row->getPoint(weekday());
  notify_daily_schedule_point notice;
  notice.point = saved["points"].asInt();
  notice.schedule_type = scheduleType;
  session.send(notice);
}

int dailyQuestResets(Character& character) { return resetsOf(character).asInt(); }

// Going through scheduleOf first stamps the record with today, so the points set here are not
// wiped by the next access. The client is not told.
void setTodaysSchedulePoints(Character& character, int points) { scheduleOf(character)["points"] = points; }

}  // namespace practice

// Friends and chat. A few bots live here: Pip, the robot friend that every character starts with; Ada, a friend who
// is away; Wren, who stands in every town, takes any friend request and answers what is said to her; and Fen, who
// asks each newcomer to be friends. What lasts, the friends and the private lines, is kept in the character's save;
// the guild's lines are kept with the guild in it.

#include <algorithm>
#include <optional>
#include <utility>

#include "common/Clock.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Guilds.h"
#include "practice_server/features/Social.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friend.h"
#include "protocol/messages/Scene.h"

namespace practice {
namespace {

// Answers friend and chat requests by reading and changing the JSON under "social" in a
// character's save, then sending packets to the sessions concerned. A request names the other side
// by id; describe turns that id, bot or character, into one record that the friend handlers, the
// private chat and befriendCloser work from. Friendship between two characters is written into
// both saves, and so is a private line, since each side reads only its own. Static objects at the
// end register the handlers and place a resident in town, while botPlayer, rivalBot and
// befriendCloser serve other features.
enum Error { kRefused = 1, kOffline = 45 };

/// Records of private chat kept for each character, the newest last.
constexpr Json::ArrayIndex kKeptLines = 60;
/// A guild's lines kept for its history, the newest last: the three pages that the client asks for after its login.
constexpr Json::ArrayIndex kKeptGuildLines = 60;
// The place reported for a bot; a character's record gives its own sceneId instead.
constexpr int kTownId = 501101;

// One row of the bot table, filled by position, so the order of the fields must match the
// initialisers below. The numbers for online and robot are sent as they are in friend records, and
// playerOf turns them into bools.
struct Bot {
  int id;
  const char* name;
  int templateId;
  int level;
  int online;
  int robot;
  const char* reply;  ///< what it says back to a private line
  int battleForce;
  int intimacy;
};

constexpr Bot kPip{900001, "Pip", 7, 10, 1, 1, "", 1850, 12};
constexpr Bot kAda{900002, "Ada", 4, 12, 0, 0, "", 2640, 30};
constexpr Bot kWren{900003, "Wren", 5, 9, 1, 0, "Hello! The gate is quiet today.", 2210, 5};
constexpr Bot kFen{900004, "Fen", 3, 8, 1, 0, "Thanks for the note.", 1400, 0};
constexpr Bot kBots[] = {kPip, kAda, kWren, kFen};

/// A clip in the container that the phones record, short and silent.
const std::vector<std::uint8_t> kClip{'S', 'p', 'e', 'e', 'x', ' ', ' ', ' ', 1, 2, 0, 0, 0, 0, 0, 0};
// The one clip id for which fetchVoice hands out data. It is also where nextClip starts counting,
// so a player's clip gets 7002 or higher and can't be taken for this one.
constexpr std::int64_t kWrenClip = 7001;
constexpr int kWrenClipMs = 2300;

// Points into the constant table, so the result stays valid for the whole run. Null means that the
// id is no bot's, which is how the handlers tell bots from characters.
const Bot* findBot(int id) {
  const auto found = std::find_if(std::begin(kBots), std::end(kBots), [id](const Bot& bot) { return bot.id == id; });
  return found == std::end(kBots) ? nullptr : found;
}

// Indexing a Json value that isn't constant creates a missing member as null, so even a look
// through this adds "social" to the save. The reference leads into the save itself: what is
// written through it is kept there.
Json::Value& socialOf(Character& character) { return character.saved["social"]; }
Json::Value& friendIdsOf(Character& character) { return socialOf(character)["friends"]; }

// A character without a list yet has a null here, which loops zero times and gives false.
bool isFriend(Character& character, int id) {
  for (const Json::Value& each : friendIdsOf(character)) {
    if (each.asInt() == id) return true;
  }
  return false;
}

// Keeps each id in the list at most once, so adding a friend twice changes nothing. The first
// append turns the null member into an array.
void addFriendId(Character& character, int id) {
  if (!isFriend(character, id)) friendIdsOf(character).append(id);
}

// Stops at the first match: addFriendId lets no id in twice, and the indices after the removed one
// have shifted. An id that isn't in the list changes nothing.
void removeFriendId(Character& character, int id) {
  Json::Value& ids = friendIdsOf(character);
  for (Json::ArrayIndex index = 0; index < ids.size(); ++index) {
    if (ids[index].asInt() != id) continue;
    Json::Value removed;
    ids.removeIndex(index, &removed);
    return;
  }
}

// The session in which a character is being played, or null when nobody plays it now. Compare the
// store's findCharacter, which the handlers use to reach a character without needing its session.
Session* playing(Session& session, int characterId) {
  for (Session* player : session.server().players()) {
    if (player->character().id == characterId) return player;
  }
  return nullptr;
}

obj_friendRoleinfo recordOf(const Bot& bot) {
  obj_friendRoleinfo record;
  record.roleId = bot.id;
  record.name = bot.name;
  record.level = bot.level;
  record.templateId = bot.templateId;
  record.online = bot.online;
  record.cityState = kTownId;
  record.robot = bot.robot;
  record.battleForce = bot.battleForce;
  record.intimacy = bot.intimacy;
  return record;
}

// Whether the character is online is worked out from the live sessions at each call, not stored.
// The intimacy isn't set here, as it depends on who is asking; describe adds it.
obj_friendRoleinfo recordOf(Session& session, const Character& character) {
  obj_friendRoleinfo record;
  record.roleId = character.id;
  record.name = character.name;
  record.level = character.level;
  record.templateId = character.roleType;
  record.online = playing(session, character.id) ? 1 : 0;
  record.cityState = character.sceneId;
  return record;
}

/// The intimacy with each friend since a run won beside him, by his id; one without it has the intimacy he starts with.
Json::Value& intimacyOf(Character& character) { return socialOf(character)["intimacy"]; }

/// Null for an id that is neither a bot nor a character.
std::optional<obj_friendRoleinfo> describe(Session& session, int id) {
  // Bots are looked up first, so a bot's id wins over a character with the same one.
  std::optional<obj_friendRoleinfo> record;
  if (const Bot* bot = findBot(id))
    record = recordOf(*bot);
  else if (const Character* other = session.server().store().findCharacter(id))
    record = recordOf(session, *other);
  // Read as a constant, so that looking leaves no empty member in the save.
  const Json::Value& saved = session.character().saved;
  // A constant lookup gives null for a missing member, so the whole chain is fine on a save
  // without "social". The null fails isInt, and the record keeps its starting value. Wren starts
  // at 5; once 7 is saved for her, 7 is reported. The intimacy is the one held by the session's
  // own character, whoever is described.
  const Json::Value& grown = saved["social"]["intimacy"][std::to_string(id)];
  if (record && grown.isInt()) record->intimacy = grown.asInt();
  return record;
}

obj_roleinfo townRecordOf(const Bot& bot) {
  obj_roleinfo info;
  info.roleId = bot.id;
  info.roleName = bot.name;
  info.roleLvl = bot.level;
  info.tpltId = bot.templateId;
  info.cityState = kTownId;
  return info;
}

int now() { return static_cast<int>(Clock::now()); }

// Friends

void listFriends(Session& session, const req_getfriendlist&) {
  ack_getfriendlist answer;
  // An id that no longer belongs to a bot or character is left out of the answer but stays in the
  // save.
  for (const Json::Value& id : friendIdsOf(session.character())) {
    if (auto record = describe(session, id.asInt())) answer.friends.push_back(*record);
  }
  session.send(answer);
}

void addFriend(Session& session, const req_addfriend& request) {
  Character& character = session.character();
  const auto record = describe(session, request.roleId);
  ack_addfriend answer;
  answer.roleId = request.roleId;
  // The refusals come first and short-circuit, so the record is read only when there is one. Ada
  // is offline, so asking her gives 45; but while she is already in the list, as she is for a new
  // character, the answer is 1.
  answer.errorCode = !record || request.roleId == character.id || isFriend(character, request.roleId) ? kRefused
                     : record->online == 0                                                            ? kOffline
                                                                                                      : 0;
  session.send(answer);
  if (answer.errorCode != 0) return;

  // A bot has no save, so only the player's list changes. The acknowledgement has gone out before
  // the notice that the bot agreed.
  if (findBot(request.roleId)) {  // bots agree at once
    addFriendId(character, request.roleId);
    notify_agreefriend agreed;
    agreed.agreed = 1;
    agreed.role = *record;
    session.send(agreed);
  } else if (Session* other = playing(session, request.roleId)) {
    // Neither friend list changes here: that waits for the other player's consent, which comes in
    // through agreeFriend.
    socialOf(other->character())["askedBy"].append(character.id);
    notify_addfriend asked;
    asked.role = recordOf(session, character);
    other->send(asked);
  }
}

// Reached through rememberFenAnswer, which is the registered handler. It finishes what addFriend
// or askAsFen began.
void agreeFriend(Session& session, const req_agreefriend& request) {
  Character& character = session.character();
  const auto record = describe(session, request.roleId);
  ack_agreefriend answer;
  answer.agreed = request.agreed;
  answer.errorCode = record ? 0 : kRefused;
  if (record) answer.role = *record;
  session.send(answer);
  if (!record) return;
  if (request.agreed == 1) addFriendId(character, request.roleId);

  // Null for a bot, which needs no second entry and no notice. The store is asked rather than the
  // sessions, so an asker who has stopped playing still gets the friend in his list; only the
  // notice needs a live session.
  Character* asker = session.server().store().findCharacter(request.roleId);
  if (!asker) return;
  if (request.agreed == 1) addFriendId(*asker, character.id);
  if (Session* other = playing(session, request.roleId)) {
    notify_agreefriend told;
    // A refusal is passed on as well: the asker hears of it, though neither list has changed.
    told.agreed = request.agreed;
    told.role = recordOf(session, character);
    other->send(told);
  }
}

// Ends the friendship on both sides, whether or not the other one is playing. Only the ids go: the
// intimacy saved for the friend stays and shows again if the two become friends anew.
void deleteFriend(Session& session, const req_del_friend& request) {
  Character& character = session.character();
  ack_del_friend answer;
  answer.roleId = request.roleId;
  answer.errorCode = isFriend(character, request.roleId) ? 0 : kRefused;
  session.send(answer);
  if (answer.errorCode != 0) return;
  removeFriendId(character, request.roleId);
  if (Character* other = session.server().store().findCharacter(request.roleId)) {
    removeFriendId(*other, character.id);
    if (Session* them = playing(session, request.roleId)) {
      notify_del_friend told;
      told.roleId = character.id;
      them->send(told);
    }
  }
}

void searchRole(Session& session, const req_queryrole& request) {
  ack_queryrole answer;
  answer.name = request.name;
  // Names must match exactly. A bot and a character of the same name would both be listed, and no
  // match sends an empty list.
  for (const Bot& bot : kBots) {
    if (request.name == bot.name) answer.roles.push_back(townRecordOf(bot));
  }
  if (const Character* found = session.server().store().findCharacter(request.name)) {
    obj_roleinfo info;
    info.roleId = found->id;
    info.roleName = found->name;
    info.roleLvl = found->level;
    info.tpltId = found->roleType;
    info.cityState = found->sceneId;
    answer.roles.push_back(info);
  }
  session.send(answer);
}

// Chat

/// Appends `line` to `lines`, the newest last, and lets the oldest go past `most`.
void keepNewest(Json::Value& lines, Json::Value line, Json::ArrayIndex most) {
  lines.append(std::move(line));
  // With 60 lines kept, the 61st makes the one at index 0 go. As a loop, it also trims a saved
  // list that is longer than the limit by more than one.
  while (lines.size() > most) {
    Json::Value dropped;
    lines.removeIndex(0, &dropped);
  }
}

// Keeps only the ids of the two sides; privateHistory looks up names, templates and levels afresh,
// so old lines show them as they are now. One list of 60 serves all of a character's partners
// together.
void keepPrivateLine(Character& character, const obj_private_chat& line) {
  Json::Value kept;
  kept["time"] = line.sendTime;
  kept["text"] = line.text;
  kept["from"] = line.senderId;
  kept["to"] = line.receiverId;
  keepNewest(socialOf(character)["private"], std::move(kept), kKeptLines);
}

// Used both for a new line and for one read back from the save. A side that describe doesn't know
// keeps its id, and its name, template and level are left unset.
obj_private_chat privateLine(Session& session, int from, int to, const std::string& text, int time) {
  obj_private_chat line;
  line.sendTime = time;
  line.text = text;
  line.senderId = from;
  line.receiverId = to;
  if (auto sender = describe(session, from)) {
    line.senderName = sender->name;
    line.senderTemplateId = sender->templateId;
    line.senderLevel = sender->level;
  }
  if (auto receiver = describe(session, to)) {
    line.receiverName = receiver->name;
    line.receiverTemplateId = receiver->templateId;
    line.receiverLevel = receiver->level;
  }
  return line;
}

// Carries the sender's half only: whoever gets the notice is the receiver.
notify_privatechat noticeOf(const obj_private_chat& line) {
  notify_privatechat notice;
  notice.senderId = line.senderId;
  notice.senderTemplateId = line.senderTemplateId;
  notice.senderLevel = line.senderLevel;
  notice.senderName = line.senderName;
  notice.text = line.text;
  notice.sendTime = line.sendTime;
  return notice;
}

void chatPrivately(Session& session, const req_privatechat& request) {
  Character& character = session.character();
  const auto partner = describe(session, request.receiverId);
  ack_private_chat answer;
  answer.receiverId = request.receiverId;
  answer.text = request.text;
  answer.kind = request.kind;
  // For kind 0 the voice name repeats the text; any other kind gets back the name it came with.
  answer.voiceName = request.kind == 0 ? request.text : request.voiceName;
  // Read once, so that the acknowledgement, the kept line and a bot's reply all carry the same
  // time.
  answer.sendTime = now();
  // An unknown receiver, one who is away and the player himself all give 45, and then nothing is
  // kept or passed on.
  answer.errorCode = partner && partner->online == 1 && request.receiverId != character.id ? 0 : kOffline;
  session.send(answer);
  if (answer.errorCode != 0) return;

  const obj_private_chat sent = privateLine(session, character.id, request.receiverId, request.text, answer.sendTime);
  keepPrivateLine(character, sent);
  // The second test looks at the reply's first character, so a bot with an empty reply keeps
  // silent.
  if (const Bot* bot = findBot(request.receiverId); bot && *bot->reply) {
    const obj_private_chat reply = privateLine(session, bot->id, character.id, bot->reply, answer.sendTime);
    // Both lines go into the player's save, since the bot has none. The reply is kept after the
    // line it answers, so a history read from the newest shows it first.
    keepPrivateLine(character, reply);
    session.send(noticeOf(reply));
  } else if (Session* other = playing(session, request.receiverId)) {
    // The receiver gets a copy in his own save, because privateHistory reads only the asker's.
    keepPrivateLine(other->character(), sent);
    other->send(noticeOf(sent));
  }
}

void privateHistory(Session& session, const req_private_chat_history& request) {
  // Without any chat this is null with size 0. The size is made signed before the subtraction
  // below, so the index starts at -1 and the loop is skipped instead of wrapping round.
  const Json::Value& lines = socialOf(session.character())["private"];
  ack_private_chat_history answer;
  answer.start = request.start;
  // The newest first, as the client reads a page from its end.
  for (int index = static_cast<int>(lines.size()) - 1 - std::max(request.start, 0);
       index >= 0 && std::ssize(answer.messages) < request.count; --index) {
    const Json::Value& line = lines[static_cast<Json::ArrayIndex>(index)];
    obj_private_chat record =
        privateLine(session, line["from"].asInt(), line["to"].asInt(), line["text"].asString(), line["time"].asInt());
    // The history names only the other side: an empty sender is the player.
    (record.senderId == session.character().id ? record.senderName : record.receiverName).clear();
    answer.messages.push_back(record);
  }
  // The 1 marks the last page. With 45 lines, start 20 and count 20, the loop takes indices 24
  // down to 5, and 40 of 45 gives 0. From start 40 it takes 4 down to 0, and 45 of 45 gives 1.
  answer.errorCode = request.start + std::ssize(answer.messages) >= static_cast<int>(lines.size()) ? 1 : 0;
  session.send(answer);
}

notify_worldchat worldLine(int senderId, const std::string& name, int templateId, int level, const std::string& text) {
  notify_worldchat notice;
  notice.senderId = senderId;
  notice.senderName = name;
  notice.senderTemplateId = templateId;
  notice.senderLevel = level;
  notice.text = text;
  notice.sendTime = now();
  return notice;
}

/// The id of a clip that a player sent, which nobody can fetch: the sender has it already.
std::int64_t nextClip() {
  // Counts for as long as the process runs and is shared by the world and guild channels. Nothing
  // saves it, so it begins again at 7002 after a restart.
  static std::int64_t clips = kWrenClip;
  return ++clips;
}

void chatToWorld(Session& session, const req_worldchat& request) {
  const Character& character = session.character();
  session.send(ack_worldchat());
  notify_worldchat notice = worldLine(character.id, character.name, character.roleType, character.level, request.text);
  if (request.kind == 1) {  // a voice line: the others see a clip, which the sender has already
    notice.kind = 1;
    notice.voiceId = nextClip();
    notice.voiceMs = request.voiceMs;
  }
  // The sender is among the players, so he sees his line through the same notice as everyone else.
  // World lines are kept in no save.
  for (Session* player : session.server().players()) player->send(notice);

  // Wren answers in her own voice.
  notify_worldchat voice = worldLine(kWren.id, kWren.name, kWren.templateId, kWren.level, "See you at the gate!");
  voice.kind = 1;
  voice.voiceId = kWrenClip;
  voice.voiceMs = kWrenClipMs;
  // Goes to the sender alone, after his own line; the other players don't see the answer.
  session.send(voice);
}

void chatToSystem(Session& session, const req_system_chat&) { session.send(ack_system_chat()); }

// The guild's channel. A line goes to every member who is playing, the sender among them, and into the history of
// each one's guild. There is no answer of its own: a line from one who belongs to no guild reaches nobody.

void keepGuildLine(Character& member, const notify_guild_chat& line) {
  Json::Value kept;
  kept["time"] = line.sendTime;
  kept["text"] = line.text;
  kept["from"] = line.senderId;
  kept["name"] = line.senderName;
  kept["template"] = line.senderTemplateId;
  kept["level"] = line.senderLevel;
  kept["kind"] = line.kind;
  // The cast picks Json's 64-bit constructor; without it the call could be ambiguous where
  // std::int64_t is a different type from Json's.
  kept["voiceId"] = static_cast<Json::Int64>(line.voiceId);
  kept["voiceMs"] = line.voiceMs;
  // Unlike a private line, a guild line is kept with the sender's name, template and level, so the
  // history shows them as they were when it was sent.
  keepNewest(guildOf(member)["chat"], std::move(kept), kKeptGuildLines);
}

void chatToGuild(Session& session, const req_guild_chat& request) {
  Character& character = session.character();
  if (!inGuild(character)) return;
  const int guildId = guildOf(character)["id"].asInt();
  notify_guild_chat line;
  line.senderId = character.id;
  line.senderTemplateId = character.roleType;
  line.senderName = character.name;
  line.senderLevel = character.level;
  line.text = request.text;
  line.sendTime = now();
  if (request.kind == 1) {
    line.kind = 1;
    line.voiceId = nextClip();
    line.voiceMs = request.voiceMs;
  }
  // Goes over the live sessions, so a member who is away gets neither the notice nor a kept line.
  // Membership is tested before the ids are compared.
  for (Session* player : session.server().players()) {
    Character& member = player->character();
    if (!inGuild(member) || guildOf(member)["id"].asInt() != guildId) continue;
    keepGuildLine(member, line);
    player->send(line);
  }
}

void guildHistory(Session& session, const req_past_guild_chat& request) {
  Character& character = session.character();
  ack_past_guild_chat answer;
  // Without a guild the shared null value takes the list's place: its size is 0, so the loop is
  // skipped and an empty answer still goes out.
  const Json::Value& lines = inGuild(character) ? guildOf(character)["chat"] : Json::Value::nullSingleton();
  // The newest first, as a page of the private history is; the client sorts what it is given by time.
  for (int index = static_cast<int>(lines.size()) - 1 - std::max(request.start, 0);
       index >= 0 && std::ssize(answer.messages) < request.count; --index) {
    const Json::Value& kept = lines[static_cast<Json::ArrayIndex>(index)];
    // Filled in place through the reference, which holds only until the next emplace_back may move
    // the messages.
    obj_guild_chat& record = answer.messages.emplace_back();
    record.sendTime = kept["time"].asInt();
    record.text = kept["text"].asString();
    record.senderId = kept["from"].asInt();
    record.senderName = kept["name"].asString();
    record.senderTemplateId = kept["template"].asInt();
    record.senderLevel = kept["level"].asInt();
    record.kind = kept["kind"].asInt();
    record.voiceId = kept["voiceId"].asInt64();
    record.voiceMs = kept["voiceMs"].asInt();
  }
  session.send(answer);
}

void fetchVoice(Session& session, const req_get_voice_chat_data& request) {
  ack_get_voice_chat_data answer;
  answer.voiceId = request.voiceId;
  answer.channel = request.channel;
  answer.voiceName = request.voiceName;
  answer.senderId = request.senderId;
  // The ids handed out by nextClip are refused here, as no sound is kept for them. The other
  // fields are echoed, so the answer names the clip that was asked for.
  answer.errorCode = request.voiceId == kWrenClip ? 0 : kRefused;
  if (answer.errorCode == 0) answer.voiceData = kClip;
  session.send(answer);
}

// Runs when a character is created and writes the ids directly, past the checks of addFriend,
// which would turn Ada down for being offline.
void startFriends(Character& character) {
  addFriendId(character, kPip.id);
  addFriendId(character, kAda.id);
}

/// Fen asks each character once, until it answers.
void askAsFen(Session& session) {
  Character& character = session.character();
  // Runs each time a character enters, so Fen asks again until one of the two holds. The friend
  // test covers a player who added Fen himself and so never answered the request.
  if (isFriend(character, kFen.id) || socialOf(character)["fenAnswered"].asBool()) return;
  notify_addfriend asked;
  asked.role = recordOf(kFen);
  session.send(asked);
}

void rememberFenAnswer(Session& session, const req_agreefriend& request) {
  // Set for a yes and a no alike, so that a refusal also ends the asking.
  if (request.roleId == kFen.id) socialOf(session.character())["fenAnswered"] = true;
  agreeFriend(session, request);
}

// The value is only a vehicle: initialising it registers the resident once, while the program
// starts up.
const bool kWrenStands = [] {
  addResidents([](Session&) { return std::vector{townRecordOf(kWren)}; });
  return true;
}();

const Feature feature([](Routes& routes) {
  routes.on(listFriends);
  routes.on(addFriend);
  routes.on(rememberFenAnswer);
  routes.on(deleteFriend);
  routes.on(searchRole);
  routes.on(chatPrivately);
  routes.on(privateHistory);
  routes.on(chatToWorld);
  routes.on(chatToSystem);
  routes.on(chatToGuild);
  routes.on(guildHistory);
  routes.on(fetchVoice);
  routes.onCreate.push_back(startFriends);
  routes.onEnter.push_back(askAsFen);
});

}  // namespace

namespace {

// The comparisons are needed: an int that isn't a constant can't become a bool within braces
// without one.
BotPlayer playerOf(const Bot& bot) {
  return {bot.id, bot.name, bot.templateId, bot.level, bot.online != 0, bot.robot != 0};
}

}  // namespace

std::optional<BotPlayer> botPlayer(int id) {
  const Bot* bot = findBot(id);
  if (!bot) return std::nullopt;
  return playerOf(*bot);
}

BotPlayer rivalBot() { return playerOf(kFen); }

void befriendCloser(Session& session, int friendId) {
  constexpr int kCloserAWin = 2;
  Character& character = session.character();
  const std::optional<obj_friendRoleinfo> record = describe(session, friendId);
  if (!record || !isFriend(character, friendId)) return;
  const RoleCfgDef* level = RoleCfg::getCfg(RoleType2Job(character.roleType), character.level);
  // Without a row for this role and level the limit equals the raised value, so nothing caps the
  // gain.
  const int most = level ? level->getMaxfriendly() : record->intimacy + kCloserAWin;
  notify_edit_intimacy notice;
  notice.roleId = friendId;
  // Never lowers the value. With a limit of 30, an intimacy of 20 becomes 22 and 29 becomes 30;
  // one of 40 stays at 40, because the outer max outweighs the limit.
  notice.intimacy = std::max(record->intimacy, std::min(record->intimacy + kCloserAWin, most));
  // Stores the total, not the gain: describe reads it in place of the bot's starting value, and
  // the next win adds to it. Only this character's side changes.
  intimacyOf(character)[std::to_string(friendId)] = notice.intimacy;
  session.send(notice);
}

}  // namespace practice

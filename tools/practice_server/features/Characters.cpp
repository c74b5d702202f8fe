// The character list: naming, creation, deletion, selection and the saved record.

#include "practice_server/features/Characters.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "common/Clock.h"
#include "config/role/RoleTpltCfg.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/HeroLevel.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

// Serves an account's characters from listing to entering the world, with each request handler
// sending its own reply. Character ids sent by a client pass through ownCharacter, so a request
// reaches only characters of the session's account. Deletion has two steps: deleteCharacter sets a
// time in deleteAt, and the entry goes when a later listing finds that time past. Creation and
// selection both call markPlayed, whose saved counter decides the order of the list.
constexpr int kMaxCharacters = 6;
// Compared with std::string::size(), so it counts bytes: a UTF-8 name of three-byte characters can
// hold six of them.
constexpr std::size_t kMaxNameBytes = 18;
constexpr int kFirstTown = 501101;
constexpr std::time_t kDeletionDelay = std::time_t{3} * 24 * 60 * 60;

/// The character `id` if it belongs to the session's account.
Character* ownCharacter(Session& session, int id) {
  // An unknown id and another account's character both give null, so callers refuse them alike.
  Character* character = session.server().store().findCharacter(id);
  return character && character->account == session.account ? character : nullptr;
}

// The session now playing the character, or null. Deletion refuses when there is one; selection
// makes it leave.
Session* playerOf(PracticeServer& server, int characterId) {
  for (Session* player : server.players()) {
    if (player->character().id == characterId) return player;
  }
  return nullptr;
}

/// When the character was last created or entered, in the account's own count of those; 0 for never (a save from
/// before the count).
int playedTurn(const Character& character) { return character.saved["characters"]["played"].asInt(); }

/// The character is now the account's last played.
void markPlayed(const Store& store, Character& character) {
  // One above the highest turn of the account: turns 0, 3 and 5 give 6. Characters waiting for
  // deletion count too.
  int turn = 0;
  for (const auto& [id, other] : store.characters) {
    if (other.account == character.account) turn = std::max(turn, playedTurn(other));
  }
  character.saved["characters"]["played"] = turn + 1;
}

void listCharacters(Session& session, const req_getroles&) {
  const std::time_t now = Clock::now();
  auto& characters = session.server().store().characters;
  // Erases due characters of every account, and does so before pointers into the store are
  // gathered below. The same `now` gives the time left, so a marked character that stays has at
  // least one second to go.
  std::erase_if(characters,
                [now](const auto& entry) { return entry.second.deleteAt != 0 && entry.second.deleteAt <= now; });

  // The list stands in descending order of its key: the character created or played last first.
  std::vector<const Character*> owned;
  for (const auto& [id, character] : characters) {
    if (character.account == session.account) owned.push_back(&character);
  }
  // Ascending, so the last played ends with the highest key: turns 4, 0 and 7 get the keys 2, 1
  // and 3. The id settles ties between characters that have no turn yet.
  std::ranges::sort(owned, {},
                    [](const Character* character) { return std::pair(playedTurn(*character), character->id); });
  ack_getroles answer;
  for (std::size_t place = 0; place < owned.size(); ++place) {
    const Character& character = *owned[place];
    obj_role& role = answer.roles.emplace_back();
    role.roleId = character.id;
    role.listKey = static_cast<int>(place) + 1;
    role.templateId = character.roleType;
    role.level = character.level;
    role.name = character.name;
    role.sceneId = character.sceneId;
    // Seconds left, with 0 for a character not marked. The doubled braces are fmt's escapes: right
    // after a deletion the text is {"deletetime":259200}.
    role.extraJson = fmt::format(R"({{"deletetime":{}}})", character.deleteAt != 0 ? character.deleteAt - now : 0);
  }
  session.send(answer);
}

void proposeName(Session& session, const req_randname& request) {
  static constexpr const char* kStems[] = {"Ald", "Bren", "Cael", "Dor", "Elw", "Fen",
                                           "Gal", "Hal",  "Isen", "Kor", "Lys", "Mor"};
  static constexpr const char* kEndings[2][4] = {{"ia", "wyn", "elle", "ara"}, {"ric", "an", "mund", "ick"}};

  // Not the client's random source, which a test may share and has seeded.
  std::random_device random;
  ack_randname answer;
  // The longest stem and ending make 8 bytes, which leaves ten digits below kMaxNameBytes for
  // names already in use. The name is not reserved, so createCharacter checks it again.
  answer.name = fmt::format("{}{}", kStems[random() % std::size(kStems)], kEndings[request.sex != 0][random() % 4]);
  while (session.server().store().findCharacter(answer.name)) answer.name += std::to_string(random() % 10);
  session.send(answer);
}

void createCharacter(Session& session, const req_createrole& request) {
  Store& store = session.server().store();
  // A character waiting for deletion still fills one of the six places until a listing erases it.
  const auto owned = std::count_if(store.characters.begin(), store.characters.end(),
                                   [&](const auto& entry) { return entry.second.account == session.account; });
  const bool isNameFree =
      !request.name.empty() && request.name.size() <= kMaxNameBytes && !store.findCharacter(request.name);
  // All checks stand before addNewCharacter, which would store whatever it is given.
  if (!isNameFree || owned >= kMaxCharacters || !RoleTpltCfg::getCfg(request.templateId)) {
    return session.answer<ack_createrole>(ErrorCode::Refused);
  }

  ack_createrole answer;
  answer.roleId = addNewCharacter(session.server(), session.account, request.name, request.templateId).id;
  session.send(answer);
}

void deleteCharacter(Session& session, const req_delete_role& request) {
  Character* character = ownCharacter(session, request.roleId);
  if (!character || playerOf(session.server(), character->id))
    return session.answer<ack_delete_role>(ErrorCode::Refused);
  // Asking again for a character already marked starts the three days anew.
  character->deleteAt = Clock::now() + kDeletionDelay;
  session.answer<ack_delete_role>();
}

void restoreCharacter(Session& session, const req_restore_role& request) {
  Character* character = ownCharacter(session, request.roleId);
  // Restoring a character that was not marked changes nothing and still succeeds.
  if (character) character->deleteAt = 0;
  session.answer<ack_restore_role>(character ? 0 : ErrorCode::Refused);
}

void selectCharacter(Session& session, const req_select_role& request) {
  Character* character = ownCharacter(session, request.roleId);
  // A marked character must be restored before it can be entered.
  if (!character || character->deleteAt != 0) return session.answer<ack_select_role>(ErrorCode::Refused);

  // The other session gets its message while still connected, and leaves the character before this
  // one enters it. A session that selects its own current character again is not thrown out.
  if (Session* earlier = playerOf(session.server(), character->id); earlier && earlier != &session) {
    notify_disconnect_tip tip;
    tip.text = "This character has logged in elsewhere.";
    earlier->send(tip);
    earlier->leave();
    earlier->disconnect();
  }

  markPlayed(session.server().store(), *character);

  ack_select_role answer;
  answer.roleId = character->id;
  session.send(answer);
  session.enter(*character);
}

void sendSavedRecord(Session& session, const req_getrolesave&) {
  const Character& character = session.character();
  ack_getrolesave record;
  record.exp = character.exp;
  record.fat = character.energy;
  record.gold = character.gold;
  record.rmb = character.rmb;
  // Features add their own fields before the record is sent; the VIP fields come from addToRecord
  // in the charge feature.
  for (const auto& hook : session.server().routes().onSavedRecord) hook(character, record);
  session.send(record);
}

/// The account stays logged in, so that the player can choose another character.
void logOut(Session& session, const req_logout&) {
  session.leave();
  session.answer<ack_logout>();
}

const Feature kCharacters([](Routes& routes) {
  routes.on(listCharacters, Sender::LoggedIn);
  routes.on(proposeName, Sender::Anyone);
  routes.on(createCharacter, Sender::LoggedIn);
  routes.on(deleteCharacter, Sender::LoggedIn);
  routes.on(restoreCharacter, Sender::LoggedIn);
  routes.on(selectCharacter, Sender::LoggedIn);
  routes.on(logOut, Sender::LoggedIn);
  routes.on(sendSavedRecord);
});

}  // namespace

Character& addNewCharacter(PracticeServer& server, const std::string& account, const std::string& name, int roleType) {
  Character& character = server.store().addCharacter({
      .account = account,
      .name = name,
      .roleType = roleType,
      .sceneId = kFirstTown,
      .gold = 500,
      .rmb = 100,
      .energy = 100,
  });
  for (const auto& hook : server.routes().onCreate) hook(character);
  // Puts the new character last in ascending turn, so it gets the highest list key.
  markPlayed(server.store(), character);
  prepareNewHero(server, character);
  return character;
}

}  // namespace practice

// Wings: the owned wings with their stars, dyes and cheer slots, the worn one, the cheer level, refining by stages and
// parts, and the baptism of each wing. What lasts is saved["wings"].

#include <algorithm>

#include "config/role/ItemCfg.h"
#include "config/role/WingBaptizeCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "practice_server/features/Wings.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Wing.h"

namespace practice {
namespace {

// A refining part moves from closed to ready to opened. partOf picks the starting state, and
// partUp opens a ready part for gold, then raises it with stones and readies the part named after
// it. No code here moves a part backwards.
enum PartState { kClosed = 0, kReady = 1, kOpened = 2 };
constexpr int kWingItemType = 26;  ///< an item that holds the wings of its "wingid"
constexpr int kUsed = 1;           ///< the use notice's flag for an item used up

// The three accessors return references into the save, so a write through them changes what lasts.
// Reading a missing member this way creates it as null, which reads as 0 or as an empty list.
Json::Value& wingsOf(Character& character) { return character.saved["wings"]; }
Json::Value& ownedOf(Character& character) { return wingsOf(character)["owned"]; }
Json::Value& refiningOf(Character& character) { return wingsOf(character)["refining"]; }

// Owning is just the presence of the id as a text key under "owned", whatever value sits there.
bool owns(Character& character, int wingId) { return ownedOf(character).isMember(std::to_string(wingId)); }
// Call this for an owned wing or to grant one: looking up an id that is missing adds its key, and
// owns() would then say yes. This is why the handlers test owns() first.
Json::Value& wingOf(Character& character, int wingId) { return ownedOf(character)[std::to_string(wingId)]; }

/// A wing's power: what its stars give, as one figure.
int powerOf(int wingId, int star) {
  // With attack 50, defence 30 and health 400 from the stars, the figure is 100 + 60 + 40 = 200.
  // Wings without a row count as 0.
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(wingId);
  return row ? row->getAddAtkByLvl(star) * 2 + row->getAddDefByLvl(star) * 2 + row->getAddHpByLvl(star) / 10 : 0;
}

// Builds the client's record of one wing from the save. The wing must be owned, since wingOf would
// add it otherwise. The worn flag comes from the single "worn" id, so at most one wing carries it.
obj_wing_info recordOf(Character& character, int wingId) {
  const Json::Value& wing = wingOf(character, wingId);
  const int star = wing["star"].asInt();
  return {wingId,
          0,
          star,
          wingsOf(character)["worn"].asInt() == wingId ? 1 : 0,
          wing["slot"].asInt(),
          0,
          wing["dye"].asInt(),
          powerOf(wingId, star)};
}

/// Whether the attempt succeeds: sure at 100 %, else every other try at the same step, which keeps the server's
/// answers foreseeable.
bool succeeds(Json::Value& tries, int percent) {
  // A sure step leaves the counter alone, so it does not shift the rhythm of later steps.
  if (percent >= 100) return true;
  // The counter starts at 0: the first try reads 0, fails and stores 1; the second reads 1,
  // succeeds and sets it back to 0. The next step thus begins with a failing try again unless it
  // is sure.
  const bool success = tries.asInt() % 2 == 1;
  tries = tries.asInt() + 1;
  if (success) tries = 0;
  return success;
}

void list(Session& session, const req_wings_get_data&) {
  Character& character = session.character();
  ack_wings_get_data answer;
  answer.guardLvl = wingsOf(character)["cheerLevel"].asInt();
  // The member names are the wing ids as text, turned back into numbers here. A character without
  // wings has none and gets an empty list, still with the cheer level.
  for (const std::string& key : ownedOf(character).getMemberNames())
    answer.wings.push_back(recordOf(character, std::stoi(key)));
  session.send(answer);
}

// Tries to raise a wing by one star. The material is paid before the outcome is known, and a
// failed try hands back the part of it that the star table names, if any.
void starUp(Session& session, const req_wings_starup& request) {
  Character& character = session.character();
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(request.wingId);
  ack_wings_starup answer;
  // Refused without a wing record, because building one for a wing not owned would add it to the
  // save.
  if (!row || !owns(character, request.wingId)) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  Json::Value& wing = wingOf(character, request.wingId);
  const int next = wing["star"].asInt() + 1;
  // The star limit is tested before takeItems, so a wing at its top star loses no material. Both
  // the count and the chance are read for the star aimed at, not the present one.
  if (next > row->max_star_lvl ||
      !takeItems(session, {{row->star_up_material, WingsUpStarCfg::getNeedMateriaCountlByLvl(next)}})) {
    answer.errorCode = ErrorCode::Refused;
    answer.wing = recordOf(character, request.wingId);
    return session.send(answer);
  }
  // The tries are kept on the wing itself, so failures on one wing do not bring another closer to
  // success.
  answer.success = succeeds(wing["tries"], WingsUpStarCfg::getProbabilityByLvl(next)) ? 1 : 0;
  if (answer.success == 1) {
    wing["star"] = next;
  } else if (const int back = WingsUpStarCfg::getFailureRestitutionCount(next); back > 0) {
    giveOrMail(session, {ItemGroup(row->star_up_material, back)},
               {.sender = "The Wing Smith",
                .title = "Your material back",
                .body = "Your bag had no room for the material of a failed star, so we sent it on to you here."});
  }
  answer.wing = recordOf(character, request.wingId);
  session.send(answer);
}

/// The smelted items raise as many levels as they pay for in full; what no level uses stays in the bag, as the wings
/// screen shows nothing of a level begun. What an earlier world kept towards the next level still counts.
void smelt(Session& session, const req_wings_guard_smelting& request) {
  Character& character = session.character();
  Json::Value& wings = wingsOf(character);
  int level = wings["cheerLevel"].asInt();
  // The material of the next level. An id of 0 means that nothing can be smelted: the clamp below
  // then allows 0 items, and the level stays.
  const int itemId = WingsCheerCfg::getCheerMaterialIdByLvl(level + 1);
  ack_wings_guard_smelting answer;
  const int kept = wings["cheerExp"].asInt();
  // No more than the bag holds can be smelted, whatever count is asked.
  int stored = kept + std::clamp(request.count, 0, itemId == 0 ? 0 : heldOf(character, itemId));
  // Counts what the raised levels cost in full; the rest of stored is neither taken nor saved.
  // With 5 kept, 8 offered and costs of 10 and 12, stored is 13, one level is raised, used is 10
  // and 3 are left over.
  int used = 0;
  while (level < WingsCheerCfg::getMaxWingsCheerCount() &&
         stored >= WingsCheerCfg::getCheerMaterialCountByLvl(level + 1)) {
    stored -= WingsCheerCfg::getCheerMaterialCountByLvl(level + 1);
    used += WingsCheerCfg::getCheerMaterialCountByLvl(level + 1);
    ++level;
  }
  // What was kept pays first and the bag pays the rest: with 10 used and 5 kept, 5 items are
  // taken.
  const int taken = std::max(0, used - kept);
  // The level is saved only once the items are really gone from the bag.
  if (itemId != 0 && taken > 0 && takeItems(session, {{itemId, taken}})) {
    wings["cheerLevel"] = level;
    wings["cheerExp"] = std::max(0, kept - used);
  } else {
    // The loop has raised the local level already, so it is read again from the save; the client
    // is then told the level that still holds.
    level = wings["cheerLevel"].asInt();
  }
  answer.guardLvl = level;
  session.send(answer);
}

/// A chest of wings gives its wings; wings that the character owns already are broken down into what the wing row
/// names instead.
bool openChest(Session& session, int itemId) {
  // Returns false when the item names no known wings or the broken-down parts could not be given;
  // in both cases no notice has been sent.
  Character& character = session.character();
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  const WingsInforDef* row = item ? WingsInforCfg::getWingsInfor(item->ReadInt("wingid")) : nullptr;
  if (!row) return false;
  if (owns(character, row->wingid)) {
    std::vector<ItemGroup> parts;
    for (const ItemCell& cell : row->decompose) parts.emplace_back(cell.itemId, cell.count);
    if (!giveItems(session, parts)) return false;
  } else {
    // Writing the star creates the wing's entry, and that is what makes it owned. It has to come
    // before recordOf, which reads the entry.
    wingOf(character, row->wingid)["star"] = 0;
    notify_wings_get_new_wing got;
    got.wing = recordOf(character, row->wingid);
    session.send(got);
  }
  notify_wings_use_result used;
  used.itemId = itemId;
  used.flag = kUsed;
  session.send(used);
  return true;
}

/// The first wings open at their level: the hero who reaches it is handed their chest.
void giveFirstChest(Session& session, int from, int to) {
  const WingsInforDef* first = WingsInforCfg::mFirstWing;
  // Only the level-up that crosses the opening level counts. With an opening level of 30, going
  // from 29 to 31 gives the chest, while going from 30 to 31 does not.
  if (!first || from >= first->open_lvl || to < first->open_lvl) return;
  for (const int itemId : ItemCfg::getItemsByType(kWingItemType)) {
    // The chest is found by the wings it holds, and the return below stops at the first match, so
    // two items for the same wings still give one chest.
    if (ItemCfg::getCfg(itemId)->ReadInt("wingid") == first->wingid) {
      giveOrMail(session, {ItemGroup(itemId, 1)},
                 {.sender = "The Wing Smith",
                  .title = "Your first wings",
                  .body = "Your bag had no room for the chest of your first wings, so we sent it on to you here."});
      return;
    }
  }
}

// Puts an owned wing into a cheer slot. The cheer level is also the number of usable slots: at
// level 3, slots 1 to 3 are accepted, and at level 0 none is.
void cheer(Session& session, const req_wings_guard_setwing& request) {
  Character& character = session.character();
  ack_wings_guard_setwing answer;
  answer.slot = request.slot;
  answer.wingId = request.wingId;
  if (!owns(character, request.wingId) || request.slot < 1 || request.slot > wingsOf(character)["cheerLevel"].asInt()) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  // A slot holds one wing, so whichever wing sits there is cleared before the new one is set. A
  // wing stores a single slot number, so moving it also frees its former slot.
  for (Json::Value& wing : ownedOf(character)) {
    if (wing["slot"].asInt() == request.slot) wing["slot"] = 0;
  }
  wingOf(character, request.wingId)["slot"] = request.slot;
  session.send(answer);
}

void uncheer(Session& session, const req_wings_guard_removewing& request) {
  ack_wings_guard_removewing answer;
  answer.slot = request.slot;
  // Starts as refused and is cleared once a wing in the slot is found, so a slot that no wing
  // holds is answered with the error.
  answer.errorCode = ErrorCode::Refused;
  for (Json::Value& wing : ownedOf(session.character())) {
    if (wing["slot"].asInt() != request.slot) continue;
    wing["slot"] = 0;
    answer.errorCode = 0;
  }
  session.send(answer);
}

/// Wings that the character lacks are not put on, and get no answer: the client waits for one that never comes.
void wear(Session& session, const req_wings_equip& request) {
  Character& character = session.character();
  if (!owns(character, request.wingId)) return;
  // Overwriting the one worn id takes off the former wing as well; no separate step is needed.
  wingsOf(character)["worn"] = request.wingId;
  ack_wings_equip answer;
  answer.wingId = request.wingId;
  session.send(answer);
}

void takeOff(Session& session, const req_wings_unequip&) {
  Json::Value& worn = wingsOf(session.character())["worn"];
  ack_wings_unequip answer;
  // The id is copied into the answer before worn is zeroed, since worn refers to the saved value
  // itself. With nothing worn the answer carries 0.
  answer.wingId = worn.asInt();
  worn = 0;
  session.send(answer);
}

// Dyes an owned wing for the material of the chosen dye. Dye 0 brings back the plain look: it
// needs no dye entry and costs nothing.
void dye(Session& session, const req_wings_dyeing& request) {
  Character& character = session.character();
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(request.wingId);
  ack_wings_dyeing answer;
  answer.wingId = request.wingId;
  answer.dyeId = request.dyeId;
  const DyeinInfor* entry = row ? row->getDyeinResID(request.dyeId) : nullptr;
  const bool restores = request.dyeId == 0;
  // The order matters: the entry is read for its cost only after it is known to exist, and
  // takeItems comes last, so a request refused for another reason costs nothing.
  if (!row || !owns(character, request.wingId) || (!restores && !entry) ||
      (!restores && !takeItems(session, {{entry->materialId, entry->materialCount}}))) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  wingOf(character, request.wingId)["dye"] = request.dyeId;
  session.send(answer);
}

// Refining

int stageOf(Character& character) { return std::max(refiningOf(character)["stage"].asInt(), 1); }

/// The parts of the current stage: the first stands ready to open until the character has touched it.
Json::Value& partOf(Character& character, int partId) {
  // Parts are keyed by part id alone, and those of finished stages stay in the save.
  Json::Value& part = refiningOf(character)["parts"][std::to_string(partId)];
  // A part's entry is made on first sight, even by a mere info request. Whether it is the first
  // part is judged only now, against the present stage; an entry that exists is returned as it
  // stands.
  if (part.isNull()) {
    const WingsStageDef* stage = WingsStageCfg::getWingsStageDef(stageOf(character));
    const bool first = stage && !stage->sequence.empty() && stage->sequence.front() == partId;
    part["status"] = first ? kReady : kClosed;
    part["level"] = 0;
  }
  return part;
}

void addTo(obj_battle_prop& total, const BattleProp& add) {
  total.hp += static_cast<int>(add.getMaxHp());
  total.attack += add.getAtk();
  total.defence += add.getDef();
  total.hit += add.getHit();
  total.dodge += add.getDodge();
  total.crit += add.getCri();
  total.critResist += add.getBeatCri();
  total.critDamage += add.getCriHurt();
  total.tenacity += add.getTenacity();
  total.holyDamage += add.getHolyHurt();
  total.holyDefence += add.getHolyDef();
}

// Sums what refining gives so far: the stage bonus of each finished stage, then the parts of the
// current one. At stage 3 that is the bonuses of stages 1 and 2 plus the parts of stage 3.
void refiningInfo(Session& session, const req_wingsRefinement_info&) {
  Character& character = session.character();
  ack_wingsRefinement_info answer;
  answer.stage = stageOf(character);
  for (int stage = 1; stage < answer.stage; ++stage) {
    if (const WingsStageDef* row = WingsStageCfg::getWingsStageDef(stage)) addTo(answer.props, row->propAdd);
  }
  if (const WingsStageDef* stage = WingsStageCfg::getWingsStageDef(answer.stage)) {
    for (const int partId : stage->sequence) {
      const Json::Value& part = partOf(character, partId);
      answer.parts.push_back({partId, part["status"].asInt(), part["level"].asInt()});
      const WingsPartDef* row = wingsPartCfg::getWingsPartDef(partId);
      const int level = part["level"].asInt();
      // Level 1 reads entry 0. Just one entry is added per part, as it stands for all levels up to
      // that one. A part still at level 0 adds nothing.
      if (row && level > 0 && level <= std::ssize(row->accumulatedPropAdds))
        addTo(answer.props, row->accumulatedPropAdds[level - 1]);
    }
  }
  // The same weights as in powerOf, so the two figures can be compared.
  answer.power = answer.props.attack * 2 + answer.props.defence * 2 + answer.props.hp / 10;
  session.send(answer);
}

/// Tells the client how many stones for refining the character holds: as asked, and whenever the count changes.
void tellStones(Session& session) {
  ack_wingsRefinement_materials answer;
  answer.count = wingsOf(session.character())["refiningStones"].asInt();
  session.send(answer);
}

void refiningMaterials(Session& session, const req_wingsRefinement_materials&) { tellStones(session); }

// Opens a ready part for gold or tries to raise an opened one with stones. Whichever way it goes,
// a part that has reached the needed level readies its successor.
void partUp(Session& session, const req_wingsRefinement_partLvlUp& request) {
  Character& character = session.character();
  const WingsPartDef* row = wingsPartCfg::getWingsPartDef(request.partId);
  const WingsStageDef* stage = WingsStageCfg::getWingsStageDef(stageOf(character));
  ack_wingsRefinement_partLvlUp answer;
  // Only parts in the current stage's sequence can be worked on; those of finished or later stages
  // are refused before partOf could create an entry for them.
  if (!row || !stage ||
      std::find(stage->sequence.begin(), stage->sequence.end(), row->wingsPartid) == stage->sequence.end()) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  Json::Value& part = partOf(character, request.partId);
  Json::Value& stones = wingsOf(character)["refiningStones"];
  const int level = part["level"].asInt();
  if (part["status"].asInt() == kReady) {
    // Opening costs gold alone, cannot fail once the gold is there, and sets the part to level 1.
    // A row without a price opens for free.
    const std::int64_t gold = row->startPartGold.empty() ? 0 : row->startPartGold.front();
    if (character.gold < gold) {
      answer.errorCode = ErrorCode::Refused;
      return session.send(answer);
    }
    giveGold(session, -gold);
    part["status"] = kOpened;
    part["level"] = 1;
    answer.success = 1;
  } else if (part["status"].asInt() == kOpened && level < row->maxLvl && level < std::ssize(row->lvlUpMaterials) &&
             stones.asInt() >= row->lvlUpMaterials[level]) {
    // The tables are indexed by the present level: going from level 1 to 2 reads entry 1. The
    // amulet counts only if asked for and if the table wants at least one at this level.
    const bool protectedTry = request.useAmulet == 1 && level < std::ssize(row->amulet) && row->amulet[level] > 0;
    // The stones were checked in the condition above and are spent only below, so a lack of
    // amulets refuses the try with the stones untouched.
    if (protectedTry && !takeItems(session, {{wingsPartCfg::getAmuletId(), row->amulet[level]}})) {
      answer.errorCode = ErrorCode::Refused;
      return session.send(answer);
    }
    // The stones are spent on failure too; a failed try leaves the level as it was.
    stones = stones.asInt() - row->lvlUpMaterials[level];
    // A level beyond the end of the chance table succeeds for sure.
    const int percent = level < std::ssize(row->successPro) ? row->successPro[level] : 100;
    answer.success = succeeds(part["tries"], percent) ? 1 : 0;
    answer.secondFlag = protectedTry ? 1 : 0;
    if (answer.success == 1) part["level"] = level + 1;
  } else {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  if (part["level"].asInt() >= row->nextPartLvl && row->nextPartid != 0) {
    // This may add an entry beside part; JsonCpp keeps object members in a map, so the reference
    // part stays valid.
    Json::Value& next = partOf(character, row->nextPartid);
    // Only a closed part is changed, so running this again after later tries does not throw an
    // opened successor back to ready.
    if (next["status"].asInt() == kClosed) next["status"] = kReady;
  }
  session.send(answer);
  tellStones(session);
}

// Moves to the next stage once each part of the current one is at its top level, for gold and
// stones. The new stage's parts get their entries when partOf is next asked for them.
void stageUp(Session& session, const req_wingsRefinement_stageLvlUp&) {
  Character& character = session.character();
  const int current = stageOf(character);
  const WingsStageDef* stage = WingsStageCfg::getWingsStageDef(current);
  Json::Value& stones = wingsOf(character)["refiningStones"];
  // False when the stage has no row, which is why the test below can read the stage's costs after
  // it. A part without a row also blocks the step.
  const bool allTop = stage && std::all_of(stage->sequence.begin(), stage->sequence.end(), [&](int partId) {
                        const WingsPartDef* row = wingsPartCfg::getWingsPartDef(partId);
                        return row && partOf(character, partId)["level"].asInt() >= row->maxLvl;
                      });
  if (!allTop || current >= WingsStageCfg::maxStageLvl || character.gold < stage->needGold ||
      stones.asInt() < stage->needMaterials) {
    return session.answer<ack_wingsRefinement_stageLvlUp>(ErrorCode::Refused);
  }
  giveGold(session, -stage->needGold);
  stones = stones.asInt() - stage->needMaterials;
  refiningOf(character)["stage"] = current + 1;
  session.answer<ack_wingsRefinement_stageLvlUp>();
  tellStones(session);
}

// Baptism

Json::Value& baptismOf(Character& character, int wingId) { return wingOf(character, wingId)["baptism"]; }

// Turns saved lines into the client's slots in their saved order. A missing or empty list gives no
// slots.
std::vector<obj_wing_baptizeSlot> slotsOf(const Json::Value& lines) {
  std::vector<obj_wing_baptizeSlot> slots;
  for (const Json::Value& line : lines) slots.push_back({line["name"].asString(), line["value"].asFloat()});
  return slots;
}

void sendBaptism(Session& session, int wingId) {
  Character& character = session.character();
  ack_wingBaptizeInfo answer;
  answer.wingId = wingId;
  // Wings not owned are answered with the id alone. The return must come before baptismOf, which
  // would create the wing.
  if (!owns(character, wingId)) return session.send(answer);
  Json::Value& baptism = baptismOf(character, wingId);
  // The first look at a wing fills its current lines with blanks and saves them, so the client
  // gets a full set of lines before any baptism.
  if (baptism["current"].isNull()) {
    for (int line = 0; line < WingBaptizeCommonCfg::maxAttributeItems; ++line) {
      Json::Value empty;
      empty["name"] = "";
      empty["value"] = 0.0;
      baptism["current"].append(empty);
    }
  }
  answer.hasPending = baptism["pending"].empty() ? 0 : 1;
  for (const Json::Value& lock : baptism["locks"]) answer.lockFlags.push_back(lock.asInt());
  while (std::ssize(answer.lockFlags) < WingBaptizeCommonCfg::maxAttributeItems) answer.lockFlags.push_back(0);
  // The counts lie beside the wings and not inside one, so baptisms of a type add up over all the
  // character's wings.
  for (const std::string& type : wingsOf(character)["baptismCounts"].getMemberNames())
    answer.counts.push_back({std::stoi(type), wingsOf(character)["baptismCounts"][type].asInt()});
  answer.currentSlots = slotsOf(baptism["current"]);
  answer.pendingSlots = slotsOf(baptism["pending"]);
  session.send(answer);
}

void baptismInfo(Session& session, const req_wingBaptizeInfo& request) { sendBaptism(session, request.wingId); }

/// The lock flags are 1 for a locked line, as the client builds them.
void baptize(Session& session, const req_wingBaptize& request) {
  // Rolls new lines for a wing and sets them aside as pending. The current lines stay in force
  // until keepBaptism swaps them in or dropBaptism throws the roll away.
  Character& character = session.character();
  const WingBaptizeCfgDef* kind = WingBaptizeCfg::getWingBaptizeCfgDef(request.baptizeType);
  ack_wingBaptize answer;
  if (!kind || !owns(character, request.wingId) ||
      wingOf(character, request.wingId)["star"].asInt() < WingBaptizeCommonCfg::needWingStars) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  Json::Value& counts = wingsOf(character)["baptismCounts"][std::to_string(request.baptizeType)];
  // The discount follows how many baptisms of this type were done before. With discounts of 0.5
  // and 0.8, the first costs half, the second 80 % and the third the full price.
  double factor = 1.0;
  if (kind->discountTimes >= 1 && counts.asInt() < std::ssize(kind->discounts))
    factor = kind->discounts[counts.asInt()];
  // The cast drops fractions: 999 gold at 0.5 costs 499.
  const auto gold = static_cast<std::int64_t>(kind->needGold * factor);
  const auto rmb = static_cast<int>(kind->needRmb * factor);
  const int locked = static_cast<int>(std::count(request.lockFlags.begin(), request.lockFlags.end(), 1));
  // Each locked line costs the same number of lock items: two locked lines at 3 per line take 6.
  const int locks = locked * WingBaptizeCommonCfg::consumeLocksPerItem;
  // Gold and rmb are checked before the lock items are taken, so a character short of either keeps
  // the locks. Nothing is charged until all three are settled.
  if (character.gold < gold || character.rmb < rmb ||
      (locks > 0 && !takeItems(session, {{WingBaptizeCommonCfg::lockId, locks}}))) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  if (gold > 0) giveGold(session, -gold);
  if (rmb > 0) giveRmb(session, -rmb);
  counts = counts.asInt() + 1;
  Json::Value& baptism = baptismOf(character, request.wingId);
  const std::vector<std::string> names = WingBaptizeCfg::randAttributeItems(request.baptizeType);
  Json::Value pending(Json::arrayValue);
  // The locks are saved anew with each baptism, so sendBaptism shows the client the choice made
  // last.
  baptism["locks"] = Json::Value(Json::arrayValue);
  for (int line = 0; line < WingBaptizeCommonCfg::maxAttributeItems; ++line) {
    const bool keep = line < std::ssize(request.lockFlags) && request.lockFlags[line] == 1;
    baptism["locks"].append(keep ? 1 : 0);
    Json::Value rolled;
    if (keep) {
      // A locked line is copied from the current lines into the same position, so its name and
      // value carry over when the roll is kept.
      rolled = baptism["current"][line];
    } else {
      // A line for which the table rolled no name falls back to this one; a name without a range
      // in the row gets the value 0.
      const std::string name = line < std::ssize(names) ? names[line] : "atk";
      rolled["name"] = name;
      const auto range = kind->attriRange.find(name);
      rolled["value"] = range != kind->attriRange.end() ? WingBaptizeCommonCfg::calAttributeValue(range->second) : 0.0;
    }
    pending.append(rolled);
  }
  // Replaces an earlier roll that was neither kept nor dropped.
  baptism["pending"] = pending;
  session.send(answer);
  sendBaptism(session, request.wingId);
}

void keepBaptism(Session& session, const req_wingBaptize_replace& request) {
  Character& character = session.character();
  ack_wingBaptize_replace answer;
  // Ownership is tested first, so baptismOf is not reached for a wing that is missing. A wing with
  // no roll waiting is refused, which also keeps its current lines from being wiped.
  if (!owns(character, request.wingId) || baptismOf(character, request.wingId)["pending"].empty()) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  Json::Value& baptism = baptismOf(character, request.wingId);
  baptism["current"] = baptism["pending"];
  // Emptied after the copy, so the same roll cannot be kept twice and the client sees nothing
  // pending.
  baptism["pending"] = Json::Value(Json::arrayValue);
  answer.wing = recordOf(character, request.wingId);
  session.send(answer);
  sendBaptism(session, request.wingId);
}

void dropBaptism(Session& session, const req_wingBaptize_giveUp& request) {
  Character& character = session.character();
  if (!owns(character, request.wingId)) return session.answer<ack_wingBaptize_giveUp>(ErrorCode::Refused);
  // Dropping succeeds even with nothing pending; the list is simply empty afterwards.
  baptismOf(character, request.wingId)["pending"] = Json::Value(Json::arrayValue);
  session.answer<ack_wingBaptize_giveUp>();
  sendBaptism(session, request.wingId);
}

// The handlers are local to this file, so this list is what makes them reachable: a new handler
// does nothing until it is added here. openChest is tied to the use of wing items and
// giveFirstChest to level-ups.
const Feature kWings([](Routes& routes) {
  routes.on(list);
  routes.on(starUp);
  routes.on(smelt);
  routes.on(cheer);
  routes.on(uncheer);
  routes.on(wear);
  routes.on(takeOff);
  routes.on(dye);
  routes.on(refiningInfo);
  routes.on(refiningMaterials);
  routes.on(partUp);
  routes.on(stageUp);
  routes.on(baptismInfo);
  routes.on(baptize);
  routes.on(keepBaptism);
  routes.on(dropBaptism);
  routes.onUseOf(kWingItemType, openChest);
  routes.onLevelUp.push_back(giveFirstChest);
});

}  // namespace

// Refining stones are a number in the save, not items in the bag, so they need no bag room. The
// client is told the new total at once.
void giveWingMaterial(Session& session, int count) {
  Json::Value& stones = wingsOf(session.character())["refiningStones"];
  stones = stones.asInt() + count;
  tellStones(session);
}

}  // namespace practice

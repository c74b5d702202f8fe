// The pets' album, the totems and pet equipment. Kept in saved["petgear"]: the album's records by pet, the totems'
// progress, the pet bag, the refined iron and what each pet wears.

#include "practice_server/features/PetGear.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <json/reader.h>
#include <json/writer.h>

#include "config/pet/IllustrationsCfg.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetEquipCfg.h"
#include "config/pet/PetEvolutionCfg.h"
#include "config/pet/TotemCfg.h"
#include "config/role/ItemCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Pets.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Growth.h"
#include "protocol/messages/Pet.h"

namespace practice {
namespace {

// Answers requests about the pet album, totems, pet equipment and evolution, working straight on
// the character's saved JSON and the config tables. The bag and each pet's worn pieces are arrays
// of fixed size in which an object without an item is a free place, so a piece moves by swapping
// two places. Handlers change the saved state first and then send notices built from it, so the
// order of the two matters. Worn pieces count in battle through wornGearOf, and a handler that
// changes them calls tellPetProperties after its answer.
enum Error { kRefused = 1, kEvolutionRefused = 230 };
enum TotemError { kTotemNoMaterials = 1, kTotemAtTop = 2, kTotemUnknown = 4 };
enum EquipError { kEquipCannot = 482, kEquipAtTop = 483, kEquipNoIron = 485 };
constexpr int kPetEquipType = 30;
constexpr int kBagGrids = 32;  // two pages of sixteen
constexpr int kSlots = 6;
constexpr int kQualities = 3;
constexpr int kStartingIron = 3000;
/// What a new character finds in its pet bag: one piece of each part, and a second collar to break down.
constexpr int kStarterPieces[] = {4101, 4102, 4103, 4104, 4105, 4106, 4111};

Json::Value& gearOf(Character& character) { return character.saved["petgear"]; }

// The album

Json::Value& albumEntry(Character& character, int id) {
  Json::Value& entry = gearOf(character)["album"][std::to_string(id)];
  if (entry.isNull()) {
    for (int index = 0; index < kQualities; ++index) entry["collected"].append(0);
    // There is one state more than there are qualities: index 3 stands for the full set. A state
    // is 0 until earned, 1 while its reward waits and 2 once claimed.
    for (int index = 0; index <= kQualities; ++index) entry["states"].append(0);
  }
  return entry;
}

/// Marks the pet's album quality as had, and its reward as waiting. True when that is new.
bool collect(Character& character, int templateId) {
  const PetCfgDef* pet = PetCfg::getCfg(templateId);
  // A pet without a template row or an album row is passed over, so no entry is made that the
  // album could not show.
  if (!pet || !IllustrationsCfg::getIllustrationsDef(pet->collectID)) return false;
  const int quality = std::clamp(pet->collectqua, 0, kQualities - 1);
  Json::Value& entry = albumEntry(character, pet->collectID);
  // Leaving here on a repeat keeps a claimed state of 2 from going back to 1, which would let the
  // reward be claimed again.
  if (entry["collected"][quality].asInt() != 0) return false;
  entry["collected"][quality] = 1;
  entry["states"][quality] = 1;
  bool all = true;
  for (int index = 0; index < kQualities; ++index) all = all && entry["collected"][index].asInt() != 0;
  // This is reached only when a quality is new, so the full set's state is set once, by the
  // quality that completes it.
  if (all) entry["states"][kQualities] = 1;
  return true;
}

void collectStarterPets(Character& character) {
  for (const Json::Value& pet : character.saved["pets"]["list"]) collect(character, pet["template"].asInt());
}

void listAlbum(Session& session, const req_illustrations_list& request) {
  Character& character = session.character();
  if (!gearOf(character).isMember("album")) collectStarterPets(character);
  ack_illustrations_list answer;
  // The keys are entry ids written as text, hence the stoi below. An album that is still null has
  // no names, and the answer goes out empty.
  for (const std::string& key : gearOf(character)["album"].getMemberNames()) {
    const int id = std::stoi(key);
    const IllustrationsDef* row = IllustrationsCfg::getIllustrationsDef(id);
    // The page asked for is matched with the row's type; entries whose row is gone from the config
    // are left out too.
    if (!row || static_cast<int>(row->type) != request.page) continue;
    const Json::Value& entry = albumEntry(character, id);
    obj_illustrationsInfo info;
    info.entryId = id;
    info.collected0 = entry["collected"][0].asInt();
    info.collected1 = entry["collected"][1].asInt();
    info.collected2 = entry["collected"][2].asInt();
    info.rewardState0 = entry["states"][0].asInt();
    info.rewardState1 = entry["states"][1].asInt();
    info.rewardState2 = entry["states"][2].asInt();
    info.fullSetRewardState = entry["states"][3].asInt();
    answer.entries.push_back(info);
  }
  session.send(answer);
}

void claimAlbumReward(Session& session, const req_illustrations_reward& request) {
  ack_illustrations_reward answer;
  answer.entryId = request.entryId;
  answer.rewardIndex = request.rewardIndex;
  answer.errorCode = kRefused;
  const IllustrationsDef* row = IllustrationsCfg::getIllustrationsDef(request.entryId);
  Json::Value& album = gearOf(session.character())["album"];
  const std::string key = std::to_string(request.entryId);
  // The membership check comes before the indexing below, which would otherwise create an entry
  // for whatever id was sent. Index 3 is allowed, as it is the full set's.
  if (row && album.isMember(key) && request.rewardIndex >= 0 && request.rewardIndex <= kQualities) {
    Json::Value& state = album[key]["states"][request.rewardIndex];
    const auto index = static_cast<std::size_t>(request.rewardIndex);
    // An index past the end of rewards takes rewards4: with three rewards listed, 0 to 2 come from
    // the list and 3 from rewards4.
    const std::string reward = index < row->rewards.size() ? row->rewards[index] : row->rewards4;
    // The reward is given inside the condition, and the state moves to 2 only after that succeeds.
    // When it fails the state stays 1, so the player can claim again later.
    if (state.asInt() == 1 && !giveReward(session, reward)) {
      answer.errorCode = ErrorCode::BagFull;
    } else if (state.asInt() == 1) {
      state = 2;
      answer.errorCode = 0;
    }
  }
  session.send(answer);
}

// Totems

int progressOf(Character& character, int totemId) {
  // A totem with no offering yet reads as null, which asInt turns into 0.
  return gearOf(character)["totems"][std::to_string(totemId)].asInt();
}

obj_totem_info totemOf(Character& character, int totemId) {
  obj_totem_info info;
  info.totemId = totemId;
  info.progress = progressOf(character, totemId);
  return info;
}

void listTotems(Session& session, const req_totem_group&) {
  ack_totem_group answer;
  // The list runs over the configured totems and not the saved ones, so a totem never offered to
  // is listed too, with progress 0.
  for (const auto& [id, totem] : SysTotemCfgMgr::sCfg.mTotemInfos)
    answer.totems.push_back(totemOf(session.character(), id));
  session.send(answer);
}

void offerToTotem(Session& session, const req_totem_immolation& request) {
  Character& character = session.character();
  ack_totem_immolation answer;
  answer.totem = totemOf(character, request.totemId);
  // The materials are those of the next step: at progress 4 the row for 5 is looked up. A null row
  // means that there is no further step.
  const SysTotemLvl* next = SysTotemCfgMgr::sCfg.getInfoLvl(request.totemId, answer.totem.progress + 1);
  std::vector<ItemGroup> materials;
  if (next) {
    for (const auto& [item, count] : next->mMaterials) materials.emplace_back(item, count);
  }
  // The order counts: an unknown totem is told apart before one at its top, and takeItems comes
  // last because it takes the materials away.
  if (!SysTotemCfgMgr::sCfg.getInfo(request.totemId)) {
    answer.errorCode = kTotemUnknown;
  } else if (!next) {
    answer.errorCode = kTotemAtTop;
  } else if (!takeItems(session, materials)) {
    answer.errorCode = kTotemNoMaterials;
  } else {
    gearOf(character)["totems"][std::to_string(request.totemId)] = answer.totem.progress + 1;
    // Read again so that the answer carries the raised progress; in the refused cases it keeps the
    // one read at the start.
    answer.totem = totemOf(character, request.totemId);
  }
  session.send(answer);
}

// Pet equipment

Json::Value& bagOf(Character& character) {
  // The bag is padded on every access, so callers may index any grid below kBagGrids, and a
  // shorter saved bag grows to the full size.
  Json::Value& bag = gearOf(character)["bag"];
  while (bag.size() < kBagGrids) bag.append(Json::Value(Json::objectValue));
  return bag;
}

Json::Value& wornOf(Character& character, int petId) {
  // This creates an entry for any id passed in, so handlers make sure with petOf that the
  // character has the pet before they come here.
  Json::Value& worn = gearOf(character)["worn"][std::to_string(petId)];
  while (worn.size() < kSlots) worn.append(Json::Value(Json::objectValue));
  return worn;
}

Json::Value* petOf(Character& character, int petId) {
  // The pointer returned leads into the saved list itself, so it must not be used after pets are
  // added or removed.
  for (Json::Value& pet : character.saved["pets"]["list"]) {
    if (pet["id"].asInt() == petId) return &pet;
  }
  return nullptr;
}

int levelOf(const Json::Value& piece) {
  Json::Value data;
  Json::Reader().parse(piece["text"].asString(), data);
  // Text that gives no object counts as level 0. The check also matters because JsonCpp does not
  // allow a lookup by name in a value such as a number or an array.
  return data.isObject() ? data["intensifylvl"].asInt() : 0;
}

void setLevel(Json::Value& piece, int level) {
  // The text is built anew and replaces the old one whole, so any further key kept in it would be
  // lost here.
  Json::Value data(Json::objectValue);
  data["intensifylvl"] = level;
  piece["text"] = Json::FastWriter().write(data);
}

// A free place has no item member; it reads as null, hence 0, and is no piece.
bool isPiece(const Json::Value& grid) { return grid["item"].asInt() > 0; }

void giveStarterGear(Character& character) {
  // Pieces are written from grid 0 up without looking for free ones, and the iron is set and not
  // added to, so this suits only a bag that has just been made.
  Json::Value& bag = bagOf(character);
  int index = 0;
  for (const int item : kStarterPieces) {
    bag[index]["item"] = item;
    bag[index]["count"] = 1;
    setLevel(bag[index], 0);
    ++index;
  }
  gearOf(character)["iron"] = kStartingIron;
}

obj_bagItem bagItemOf(const Json::Value& grid, int index) {
  obj_bagItem item;
  item.gridIndex = index;
  item.itemId = grid["item"].asInt();
  item.count = grid["count"].asInt();
  item.flag = 1;
  item.instanceData = grid["text"].asString();
  return item;
}

void tellGrid(Session& session, int index) {
  // The notice is built from what the grid holds now, so call this after the change. An emptied
  // grid goes out with kind 0 and item 0.
  const Json::Value& grid = bagOf(session.character())[index];
  obj_addordelItem change;
  change.changeKind = isPiece(grid) ? 1 : 0;
  change.gridIndex = index;
  change.itemId = grid["item"].asInt();
  change.count = grid["count"].asInt();
  change.flag = 1;
  change.instanceData = grid["text"].asString();
  notify_petBag notice;
  notice.changes.push_back(change);
  session.send(notice);
}

void tellSlot(Session& session, int petId, int slot) {
  // As with tellGrid, the slot is read as it stands, so the swap or the new level must already be
  // in place.
  const Json::Value& piece = wornOf(session.character(), petId)[slot];
  obj_updateEquip change;
  change.changeKind = isPiece(piece) ? 1 : 0;
  change.equipIndex = slot;
  change.itemId = piece["item"].asInt();
  change.flag = 1;
  change.instanceData = piece["text"].asString();
  notify_petEquip notice;
  notice.petId = petId;
  notice.changes.push_back(change);
  session.send(notice);
}

void tellIron(Session& session) {
  // The message that answers askIron is also sent unasked after iron was spent or gained.
  ack_petEquip_refinedIron answer;
  answer.count = gearOf(session.character())["iron"].asInt();
  session.send(answer);
}

void sendBag(Session& session) {
  Character& character = session.character();
  ack_petBag answer;
  answer.gridCount = kBagGrids;
  Json::Value& bag = bagOf(character);
  for (int index = 0; index < kBagGrids; ++index) {
    // Free grids are left out, so each piece carries its own index, and the client gets the size
    // from gridCount.
    if (isPiece(bag[index])) answer.items.push_back(bagItemOf(bag[index], index));
  }
  session.send(answer);
}

void startGear(Character& character) {
  // The bag member itself marks the starter gear as given: a bag emptied later is still a member
  // and is not filled again.
  if (!gearOf(character).isMember("bag")) giveStarterGear(character);
}

void askIron(Session& session, const req_petEquip_refinedIron&) {
  // Iron and bag may be asked for in either order, so both handlers start the gear; the second
  // call finds the bag and does nothing.
  startGear(session.character());
  tellIron(session);
}

void askBag(Session& session, const req_petBag&) {
  startGear(session.character());
  sendBag(session);
}

void askWorn(Session& session, const req_petEquip& request) {
  ack_petEquip answer;
  answer.petId = request.petId;
  // For a pet that the character does not have, the answer names the pet and lists no pieces, and
  // no worn entry is made.
  if (petOf(session.character(), request.petId)) {
    const Json::Value& worn = wornOf(session.character(), request.petId);
    for (int slot = 0; slot < kSlots; ++slot) {
      if (!isPiece(worn[slot])) continue;
      obj_equipItem piece;
      piece.equipIndex = slot;
      piece.itemId = worn[slot]["item"].asInt();
      piece.flag = 1;
      piece.instanceData = worn[slot]["text"].asString();
      answer.equips.push_back(piece);
    }
  }
  session.send(answer);
}

void putOn(Session& session, const req_petEquip_load& request) {
  Character& character = session.character();
  ack_petEquip_load answer;
  answer.errorCode = kRefused;
  const Json::Value* pet = petOf(character, request.petId);
  Json::Value& bag = bagOf(character);
  // The range is checked before the grid is indexed, because JsonCpp would add an element at an
  // index beyond the end.
  if (pet && request.bagIndex >= 0 && request.bagIndex < kBagGrids && isPiece(bag[request.bagIndex])) {
    const ItemCfgDef* row = ItemCfg::getCfg(bag[request.bagIndex]["item"].asInt());
    const int part = row && row->ReadInt("type") == kPetEquipType ? row->ReadInt("part") : 0;
    const PetEquipPartDef* partRow = PetEquipPartCfg::getPetEquipPartDefByPartIndex(part);
    if (partRow && (*pet)["stage"].asInt() >= partRow->needPetStar) {
      // Parts count from 1 and slots from 0: part 3 goes to slot 2. The part table must therefore
      // keep to 1 to kSlots. Adding a worn entry here leaves the bag reference valid, since
      // JsonCpp keeps members in a map.
      Json::Value& slot = wornOf(character, request.petId)[part - 1];
      // A piece already worn lands in the grid that the new one leaves, so changing gear works
      // even with a full bag.
      std::swap(slot, bag[request.bagIndex]);
      tellGrid(session, request.bagIndex);
      tellSlot(session, request.petId, part - 1);
      answer.errorCode = 0;
    }
  }
  session.send(answer);
  if (answer.errorCode == 0) tellPetProperties(session, request.petId);
}

void takeOff(Session& session, const req_petEquip_unload& request) {
  Character& character = session.character();
  ack_petEquip_unload answer;
  answer.errorCode = kRefused;
  if (petOf(character, request.petId) && request.equipIndex >= 0 && request.equipIndex < kSlots) {
    Json::Value& slot = wornOf(character, request.petId)[request.equipIndex];
    Json::Value& bag = bagOf(character);
    // The first free grid from the front is taken.
    const auto free = std::find_if(bag.begin(), bag.end(), [](const Json::Value& grid) { return !isPiece(grid); });
    // An empty slot is refused before the bag's room is looked at, so a full bag is reported only
    // when there is a piece to take off.
    if (!isPiece(slot)) {
      answer.errorCode = kRefused;
    } else if (free == bag.end()) {
      answer.errorCode = ErrorCode::BagFull;
    } else {
      const auto index = static_cast<int>(free - bag.begin());
      std::swap(slot, bag[index]);
      tellGrid(session, index);
      tellSlot(session, request.petId, request.equipIndex);
      answer.errorCode = 0;
    }
  }
  session.send(answer);
  if (answer.errorCode == 0) tellPetProperties(session, request.petId);
}

void sortBag(Session& session, const req_petBag_sort&) {
  Json::Value& bag = bagOf(session.character());
  // Pieces are copied out first because the loop below overwrites the grids they came from.
  std::vector<Json::Value> pieces;
  for (const Json::Value& grid : bag) {
    if (isPiece(grid)) pieces.push_back(grid);
  }
  // Pieces of the same item keep their order, whatever their levels. Items 4103, 4101 and 4111 end
  // up as 4101, 4103 and 4111 in grids 0 to 2, with free grids after them.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Json::Value& one, const Json::Value& other) {
    return one["item"].asInt() < other["item"].asInt();
  });
  for (int index = 0; index < kBagGrids; ++index) {
    bag[index] = index < std::ssize(pieces) ? pieces[index] : Json::Value(Json::objectValue);
  }
  sendBag(session);
  session.send(ack_petBag_sort());
}

/// The piece that a strengthening names: one that a pet wears, or one in the bag (pet 0).
Json::Value* pieceAt(Character& character, int petId, int index) {
  if (petId != 0) {
    // The same index means a slot from 0 to 5 for a pet and a grid from 0 to 31 for the bag. The
    // place found may be free, so the caller still has to ask isPiece.
    if (!petOf(character, petId) || index < 0 || index >= kSlots) return nullptr;
    return &wornOf(character, petId)[index];
  }
  if (index < 0 || index >= kBagGrids) return nullptr;
  return &bagOf(character)[index];
}

void strengthen(Session& session, const req_petEquip_intensify& request) {
  Character& character = session.character();
  ack_petEquip_intensify answer;
  Json::Value* piece = pieceAt(character, request.petId, request.index);
  const ItemCfgDef* row = piece && isPiece(*piece) ? ItemCfg::getCfg((*piece)["item"].asInt()) : nullptr;
  const PetEquipQuaDef* quality = row ? PetEquipQuaCfg::getPetEquipQuaDefByQua(row->ReadInt("qua")) : nullptr;
  // A null quality stands for every earlier failure as well: a bad index, a free place, an unknown
  // item or a quality without a row.
  if (!quality) {
    answer.errorCode = kEquipCannot;
    session.send(answer);
    return;
  }
  Json::Value& iron = gearOf(character)["iron"];
  int level = levelOf(*piece);
  int done = 0;
  // This code stands if not one step can be made because the level is at its limit or has no next
  // row.
  answer.errorCode = kEquipAtTop;
  // The client's times are held to 1 to 10, and each turn pays for one level from the row of the
  // level being reached.
  for (int time = 0; time < std::clamp(request.times, 1, 10) && level < quality->intensifyMaxLvl; ++time) {
    const PetEquipIntensifyDef* next = PetEquipIntensifyCfg::getPetEquipIntensifyDefByLvl(level + 1);
    if (!next) break;
    if (iron.asInt() < next->consumeRefinedIron) {
      answer.errorCode = kEquipNoIron;
      break;
    }
    iron = iron.asInt() - next->consumeRefinedIron;
    ++level;
    ++done;
  }
  if (done > 0) {
    setLevel(*piece, level);
    // One step is enough for success. At level 4 with 10 times asked and iron for two steps, the
    // piece reaches 6, the third turn sets kEquipNoIron, and this puts it back to 0.
    answer.errorCode = 0;
    if (request.petId != 0) {
      tellSlot(session, request.petId, request.index);
    } else {
      tellGrid(session, request.index);
    }
    tellIron(session);
  }
  session.send(answer);
  // A piece in the bag adds nothing to a pet, so properties are sent only for a worn one.
  if (done > 0 && request.petId != 0) tellPetProperties(session, request.petId);
}

/// What breaking the piece gives: its own worth, and what its level adds.
int ironOf(const Json::Value& piece) {
  const ItemCfgDef* row = ItemCfg::getCfg(piece["item"].asInt());
  const PetEquipIntensifyDef* level = PetEquipIntensifyCfg::getPetEquipIntensifyDefByLvl(levelOf(piece));
  // The level's share comes from the one row of the present level, not from a sum over the levels
  // below. An item worth 40 at a level worth 25 gives 65; a missing row adds 0.
  return (row ? row->ReadInt("decomposeRefinedIron") : 0) + (level ? level->decomposeRefinedIron : 0);
}

void breakDown(Session& session, int index) {
  Character& character = session.character();
  Json::Value& grid = bagOf(character)[index];
  Json::Value& iron = gearOf(character)["iron"];
  // The iron is reckoned before the grid is cleared, as ironOf reads the piece from it. Callers
  // check the index and the piece beforehand, and send the new total themselves.
  iron = iron.asInt() + ironOf(grid);
  grid = Json::Value(Json::objectValue);
  tellGrid(session, index);
}

void decompose(Session& session, const req_petEquip_decompose& request) {
  ack_petEquip_decompose answer;
  answer.errorCode = kRefused;
  if (request.bagIndex >= 0 && request.bagIndex < kBagGrids && isPiece(bagOf(session.character())[request.bagIndex])) {
    breakDown(session, request.bagIndex);
    tellIron(session);
    answer.errorCode = 0;
  }
  session.send(answer);
}

void decomposeByQuality(Session& session, const req_petBag_decomposeEquipByQuas& request) {
  ack_petBag_decomposeEquipByQuas answer;
  // The refusal stands unless at least one piece is broken down below.
  answer.errorCode = kRefused;
  Json::Value& bag = bagOf(session.character());
  for (int index = 0; index < kBagGrids; ++index) {
    const ItemCfgDef* row = isPiece(bag[index]) ? ItemCfg::getCfg(bag[index]["item"].asInt()) : nullptr;
    if (!row || row->ReadInt("type") != kPetEquipType) continue;
    if (std::find(request.qualities.begin(), request.qualities.end(), row->ReadInt("qua")) == request.qualities.end()) {
      continue;
    }
    breakDown(session, index);
    answer.errorCode = 0;
  }
  // The total is sent once after the loop, however many pieces went.
  if (answer.errorCode == 0) tellIron(session);
  session.send(answer);
}

// Evolution

int kindOf(const Json::Value& pet) {
  const PetCfgDef* row = PetCfg::getCfg(pet["template"].asInt());
  // Template and quality are packed into one number: 1203 with quality 4 gives 12034. This stays
  // unambiguous while qualities are single digits. An unknown template gives 0.
  return row ? row->getMonsterTpltID() * 10 + row->getQua() : 0;
}

/// Tells the album of a quality of pet that the character has not had before.
void tellAlbum(Session& session, int templateId) {
  if (!collect(session.character(), templateId)) return;
  // The row needs no null check, since collect returns true only when it found the same row.
  const PetCfgDef* row = PetCfg::getCfg(templateId);
  notify_illustrations_reward notice;
  notice.entryId = row->collectID;
  // The clamp must match the one in collect, so that the notice names the quality that was marked.
  notice.quality = std::clamp(row->collectqua, 0, kQualities - 1);
  session.send(notice);
}

// Both pets go and the new one comes before the answer, which names it.
void evolve(Session& session, const req_petevolution_begin_evolution& request) {
  Character& character = session.character();
  ack_petevolution_begin_evolution answer;
  answer.errorCode = kEvolutionRefused;
  const Json::Value* pet = petOf(character, request.petId);
  const Json::Value* partner = petOf(character, request.materialPetId);
  // The ids must differ, or one pet would serve as both materials.
  if (pet && partner && request.petId != request.materialPetId) {
    const auto [own, other] =
        PetEvolutionCfgMgr::getMaterials(request.targetTemplateId, kindOf(*pet), kindOf(*partner));
    if (own && other && (*pet)["level"].asInt() >= own->lvl && (*partner)["level"].asInt() >= other->lvl) {
      // Growth is copied before the removals, after which the pointers into the pet list may no
      // longer hold. The new pet takes it from the first pet; the partner's is not carried over.
      const int growth = (*pet)["growth"].asInt();
      removePet(character, request.petId);
      removePet(character, request.materialPetId);
      notify_delete_pet gone;
      gone.petIds = {request.petId, request.materialPetId};
      session.send(gone);
      answer.petId = addPet(character, request.targetTemplateId, growth);
      tellNewPet(session, answer.petId);
      tellAlbum(session, request.targetTemplateId);
      answer.errorCode = 0;
    }
  }
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(listAlbum);
  routes.on(claimAlbumReward);
  routes.on(listTotems);
  routes.on(offerToTotem);
  routes.on(askIron);
  routes.on(askBag);
  routes.on(askWorn);
  routes.on(putOn);
  routes.on(takeOff);
  routes.on(sortBag);
  routes.on(strengthen);
  routes.on(decompose);
  routes.on(decomposeByQuality);
  routes.on(evolve);
});

/// The highest of the steps, listed from the lowest, that `reached` has come to; 0 below the first.
int stepReached(const std::vector<int>& steps, int reached) {
  // With steps 2, 3 and 5 and 4 reached, the result is 3.
  int step = 0;
  for (const int each : steps) {
    if (each <= reached) step = std::max(step, each);
  }
  return step;
}

}  // namespace

BattleProp wornGearOf(const Character& character, int petId) {
  BattleProp gear;
  // Access through the const character creates nothing: a pet without worn gear reads as null, the
  // loop does not run and the empty properties are returned.
  const Json::Value& worn = character.saved["petgear"]["worn"][std::to_string(petId)];
  int pieces = 0;
  // Starting from the largest int lets the first piece set both minimums. They are used only for a
  // whole set, so this starting value does not reach the tables.
  int lowestQuality = std::numeric_limits<int>::max();
  int lowestLevel = std::numeric_limits<int>::max();
  for (const Json::Value& piece : worn) {
    const ItemCfgDef* row = isPiece(piece) ? ItemCfg::getCfg(piece["item"].asInt()) : nullptr;
    if (!row || row->ReadInt("type") != kPetEquipType) continue;
    ++pieces;
    lowestQuality = std::min(lowestQuality, row->ReadInt("qua"));
    lowestLevel = std::min(lowestLevel, levelOf(piece));
    const PetEquipIntensifyDef* level = PetEquipIntensifyCfg::getPetEquipIntensifyDefByLvl(levelOf(piece));
    // A level without a row, which may be the case for 0, strengthens by nothing.
    const int percent = level ? level->effPercent : 0;
    // The screen reads hit, dodge and critical rate as decimals and shows them in tenths, and strengthens the figure
    // that it shows, reckoned as the screen reckons it.
    const auto raised = [&](const char* key, int tenths) {
      // A hit of 2.3 is taken as 23 tenths. At 15 percent the bonus is 3.45; adding 0.9 and
      // cutting gives 4, so the result is 27, which the caller divides back to 2.7.
      const int shown = tenths == 1 ? row->ReadInt(key) : static_cast<int>(std::lround(row->ReadFloat(key) * tenths));
      if (shown <= 0) return 0;
      const float bonus = static_cast<float>(shown) * (static_cast<float>(percent) / 100.0f);
      // The cut after adding 0.9 rounds most fractions up but drops small ones: 3.45 becomes 4,
      // while 3.05 becomes 3. Other types or another rounding could part from the figure on the
      // screen.
      return shown + static_cast<int>(static_cast<double>(bonus) + 0.9);
    };
    gear.setAtk(gear.getAtk() + raised("atk", 1));
    gear.setDef(gear.getDef() + raised("def", 1));
    gear.setMaxHp(gear.getMaxHp() + raised("hp", 1));
    gear.setHit(gear.getHit() + static_cast<float>(raised("hit", 10)) / 10);
    gear.setDodge(gear.getDodge() + static_cast<float>(raised("dodge", 10)) / 10);
    gear.setCri(gear.getCri() + static_cast<float>(raised("cri", 10)) / 10);
    gear.setBeatCri(gear.getBeatCri() + raised("beatCri", 1));
    gear.setCriHurt(gear.getCriHurt() + raised("criHurt", 1));
    gear.setTenacity(gear.getTenacity() + raised("tenacity", 1));
    gear.setHolyHurt(gear.getHolyHurt() + raised("holyHurt", 1));
    gear.setHolyDef(gear.getHolyDef() + raised("holyDef", 1));
  }
  // A whole set adds the highest step of each of its ladders that it has reached: of its lowest quality, and of its
  // lowest strengthening.
  if (pieces == kSlots) {
    // The weakest piece decides: five pieces of quality 3 and one of 2 are looked up as 2.
    const int quality = stepReached(PetEquipQuaCfg::getPetEquipQuaVec(), lowestQuality);
    if (const PetEquipQuaDef* step = PetEquipQuaCfg::getPetEquipQuaDefByQua(quality)) gear += step->prop;
    const int level = stepReached(PetEquipIntensifyResonanceCfg::getPetEquipIntensifyResonanceDeepVec(), lowestLevel);
    // Below the first step the lookup is made with 0, and without a row for it the set adds
    // nothing. Levels of 10 with a single 7, on steps 5 and 10, give the step for 5.
    if (const auto* step = PetEquipIntensifyResonanceCfg::getPetEquipIntensifyResonanceDefByLvl(level)) {
      gear += step->prop;
    }
  }
  return gear;
}

}  // namespace practice

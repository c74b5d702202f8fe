/*
 * Turns the server's broadcast notices into coloured text and passes it to the announcement, the
 * system channel and the tickers. The handler takes the text of kind 0 as it comes; for another
 * kind it finds a formatter in a table. The formatter reads the details by key, fetches names and
 * colours from the config where it needs them, and sets them between the pieces of the kind's
 * template. When a config row is missing it returns an empty text, and the handler drops the
 * notice. A new kind needs a formatter, a table entry and a template, all under one number.
 */
#include "features/broadcast/Broadcast.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/String.h"
#include "common/StringTokenizer.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/SeparateValues.h"
#include "config/system/TipsCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "features/social/Social.h"
#include "protocol/messages/Chat.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kTextSystemPrefix = 40403;
constexpr int kSystemSpeaker = 10000;
constexpr const char* kNameColor = "0,255,255";
constexpr const char* kValueColor = "235,97,0";
constexpr std::string_view kLabel = Utils::sLabelSplitStr;
constexpr std::string_view kColor = Utils::sContentColorSplitStr;

/// The pieces of a text between the separators; an empty piece after the last one is not a piece.
std::vector<std::string> piecesOf(const std::string& text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (const String& piece : String(text).split(separator)) pieces.push_back(piece.str());
  // The size check keeps the single empty piece of an empty text.
  if (pieces.size() > 1 && pieces.back().empty()) pieces.pop_back();
  return pieces;
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

/// The details of a notice: key, colour separator, value, items apart by the label separator. A later item takes
/// the place of an earlier one of its key; an item without the separator has an empty value.
class Details {
 public:
  // Each item is cut at its first colour separator, so a value may contain further ones. Written
  // with the template's marks, "petmod=12&rolename=Ann" gives petmod the value 12 and rolename the
  // value Ann.
  explicit Details(const std::string& text) {
    for (const String& item : String(text).split(kLabel)) {
      const std::string& whole = item.str();
      const std::size_t at = whole.find(kColor);
      if (at == std::string::npos) {
        mValues[whole] = {};
      } else {
        mValues[whole.substr(0, at)] = whole.substr(at + kColor.size());
      }
    }
  }

  // A missing key and an empty value read alike, as empty text.
  std::string text(const std::string& key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? std::string() : found->second;
  }
  /// What a player wrote, as text.
  std::string name(const std::string& key) const {
    return playertext::asText(text(key), playertext::kMostNameCharacters);
  }
  // A missing or non-numeric value gives 0, which formatters look up like any other id.
  int number(const std::string& key) const { return std::atoi(text(key).c_str()); }

 private:
  std::map<std::string, std::string> mValues;
};

/// The kind's template, cut at each "*"; a piece that it lacks is empty.
class Template {
 public:
  // The marks are replaced before the cut at "*", so just the end of the whole template can lose
  // one; a mark right before a "*" stays.
  explicit Template(int kind) {
    for (const String& piece : String(replaceSplit(sysTipCfg::getSysDesc(kind))).split("*")) {
      mPieces.push_back(piece.str());
    }
  }
  const std::string& operator[](std::size_t index) const {
    // Static, because the reference returned must outlive the call.
    static const std::string kNone;
    return index < mPieces.size() ? mPieces[index] : kNone;
  }

 private:
  std::vector<std::string> mPieces;
};

// Builds a finished label, closed by its own separator; with the template's marks, the name Ann
// becomes "Ann=0,255,255&". What follows a segment can therefore be appended directly, while a
// template piece in front of one needs kLS to close it.
std::string segment(const std::string& text, const std::string& colour) {
  return text + std::string(kColor) + colour + std::string(kLabel);
}
std::string nameSegment(const std::string& name) { return segment(name, kNameColor); }
std::string valueSegment(const std::string& value) { return segment(value, kValueColor); }
std::string qualitySegment(const std::string& text, int quality) {
  return segment(text, UIMgr::getColorString(quality));
}

// A std::string copy of kLabel, so that the formatters can join it to strings with +.
const std::string kLS(kLabel);

/// p0, the player, p1, the pet in its quality's colour, p2: the kinds that name a pet by its template.
std::string playerAndPet(int kind, const Details& details, const char* petKey) {
  const PetCfgDef* pet = PetCfg::getCfg(details.number(petKey));
  if (!pet) return {};
  const Template pieces(kind);
  return pieces[0] + kLS + nameSegment(details.name("rolename")) + pieces[1] + kLS +
         qualitySegment(pet->name, pet->getQua()) + pieces[2];
}

std::string petMatchResult(int kind, const std::string& text) {
  const Details details(text);
  const PetCfgDef* pet = PetCfg::getCfg(details.number("wpetmod"));
  if (!pet) return {};
  const Template pieces(kind);
  // The owner's name gets neither a colour nor a separator of its own, so it runs on into
  // pieces[1], and kLS closes after both.
  return pieces[0] + kLS + details.name("wowner") + pieces[1] + kLS + qualitySegment(pet->name, pet->getQua()) +
         pieces[2];
}

std::string itemText(int itemId, const char* key) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr(key) : std::string();
}

using Formatter = std::string (*)(const std::string&);

/// The formatter of each kind, filled once before the game runs.
struct BroadcastCbMapInitTemp {
  // Each number here must match the one with which the formatter opens its Template, since the two
  // are written separately. Kind 0 has no entry.
  BroadcastCbMapInitTemp() {
    table = {{1, broadcastGetPet},
             {2, broadcastPromoteEquip},
             {3, broadcastDungeon},
             {4, broadcastPvpRank},
             {5, broadcastPetStar},
             {6, broadcastGetStone},
             {7, broadcastVipLvl},
             {8, broadcastPetMatchResultQuarter},
             {9, broadcastPetMatchResultHalf},
             {10, broadcastPetMatchResultFinal},
             {11, broadcastPetMatchDiscerningEyes}};
  }
  std::map<int, Formatter> table;
};

const BroadcastCbMapInitTemp kFormatters;

void hander_notify_broadcast(const notify_broadcast& notice) {
  const engine::Node* scene = coreSide().gameScene();
  // A notice that arrives while another scene is running is dropped, not kept for later.
  if (!scene || scene != engine::Director::get().getRunningScene()) return;
  const std::string text = notice.kind == 0 ? notice.text : broadcastText(notice.kind, notice.text);
  // For a built text, empty means an unknown kind or a missing row. Kind 0 goes on even with an
  // empty text.
  if (notice.kind != 0 && text.empty()) return;
  uiMgr().showSystemAnnouncement(text);
  // Tested after the announcement, so a non-zero value still announces and leaves out the channel
  // and the tickers.
  if (notice.announceOnly != 0) return;
  chatingContent line;
  line.showName = localText(kTextSystemPrefix);
  line.roleName = " ";
  line.content = text;
  line.roleId = kSystemSpeaker;
  line.isOther = 1;
  line.time = notice.sendTime;
  line.channel = kChannelSystem;
  // The channel's line needs a chat manager; the call after it gets the text either way.
  if (ChatDataMgr::mCurrent) {
    ChatDataMgr::mCurrent->addChatByType(kChannelSystem, line, false, 0);
  }
  addChartContent({.channel = kChannelSystem, .content = text});
}

// Must stay below kFormatters: static objects of one source file are built in order of definition,
// so the table is filled before this object exists.
const GamePacketHandlers<hander_notify_broadcast> handlers;

}  // namespace

std::string replaceSplit(const std::string& text) {
  // Handles "&" first and then "=" over the whole result, each pass dropping one mark at the very
  // end: "a=b&c&" becomes a, b and c with the real separators between them and none after c.
  return joined(piecesOf(joined(piecesOf(text, "&"), kLabel), "="), kColor);
}

std::string broadcastText(int kind, const std::string& details) {
  const auto found = kFormatters.table.find(kind);
  return found == kFormatters.table.end() ? std::string() : found->second(details);
}

std::string broadcastGetPet(const std::string& text) { return playerAndPet(1, Details(text), "petmod"); }

std::string broadcastPromoteEquip(const std::string& text) {
  const Details details(text);
  const int itemId = details.number("equipid");
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return {};
  const Template pieces(2);
  return pieces[0] + kLS + nameSegment(details.name("rolename")) + pieces[1] + kLS +
         qualitySegment(item->ReadStr("name"), ItemCfg::readInt(itemId, "qua", 0)) + pieces[2];
}

std::string broadcastDungeon(const std::string& text) {
  const Details details(text);
  const SceneCfgDef* scene = SceneCfg::getCfg(details.number("dungeonid"));
  if (!scene) return {};
  const Template pieces(3);
  return pieces[0] + kLS + nameSegment(details.name("rolename")) + pieces[1] + kLS + valueSegment(scene->name) +
         pieces[2];
}

std::string broadcastPvpRank(const std::string& text) {
  const Details details(text);
  // No config row is involved, so this text is never empty. Its template needs one "*", for two
  // pieces.
  const Template pieces(4);
  return pieces[0] + kLS + nameSegment(details.name("rolename")) + pieces[1];
}

std::string broadcastPetStar(const std::string& text) {
  const Details details(text);
  const PetCfgDef* pet = PetCfg::getCfg(details.number("petmod"));
  if (!pet) return {};
  // Four pieces, so three "*" in the template: for the player, the pet and the stars. The stars
  // pass through number, so "05" is told as 5 and a missing value as 0.
  const Template pieces(5);
  return pieces[0] + kLS + nameSegment(details.name("rolename")) + pieces[1] + kLS +
         qualitySegment(pet->name, pet->getQua()) + pieces[2] + kLS +
         valueSegment(std::to_string(details.number("petstar"))) + pieces[3];
}

std::string broadcastGetStone(const std::string& text) {
  const Details details(text);
  const int itemId = details.number("stoneid");
  // Tested here because itemText gives an empty name for a missing row, and the notice would then
  // be told without one.
  if (!ItemCfg::getCfg(itemId)) return {};
  const Template pieces(6);
  return pieces[0] + kLS + nameSegment(details.name("rolename")) + pieces[1] + kLS +
         valueSegment(itemText(itemId, "name")) + pieces[2];
}

std::string broadcastVipLvl(const std::string& text) {
  const Details details(text);
  const Template pieces(7);
  // A lvl of 3 reads "VIP3", or "贵族3" in the government version.
  const std::string rank =
      (SeparateValues::isGovernmentVersion() ? "贵族" : "VIP") + std::to_string(details.number("lvl"));
  return pieces[0] + kLS + nameSegment(details.name("rolename")) + pieces[1] + kLS + valueSegment(rank) + pieces[2];
}

std::string broadcastPetMatchResultQuarter(const std::string& text) { return petMatchResult(8, text); }
std::string broadcastPetMatchResultHalf(const std::string& text) { return petMatchResult(9, text); }
std::string broadcastPetMatchResultFinal(const std::string& text) { return petMatchResult(10, text); }

std::string broadcastPetMatchDiscerningEyes(const std::string& text) {
  const Details details(text);
  // The winning pet only decides whether anything is told.
  if (!PetCfg::getCfg(details.number("wpetmod"))) return {};
  std::string names;
  // Empty names are passed over. The mark between names comes after a segment's closing separator,
  // so it opens the next name's label and takes that label's colour:
  // "Ann=0,255,255&、Bob=0,255,255&、Cy=0,255,255&" in the template's marks.
  for (const char* key : {"name1", "name2", "name3"}) {
    const std::string name = details.name(key);
    if (name.empty()) continue;
    names += nameSegment(name);
    if (std::string_view(key) != "name3") names += "、";
  }
  const Template pieces(11);
  return pieces[0] + kLS + names + pieces[1] + kLS + details.name("wowner") + pieces[2];
}

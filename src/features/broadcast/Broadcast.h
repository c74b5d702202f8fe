#pragma once

#include <string>

// The server's broadcasts of players' deeds; the rest of the game may name all of this header. A notice carries a
// finished text, or a kind and its details, from which the client builds the text with the kind's template and its
// own tables: a pet, a piece of equipment, a copy, a stone and their colours. The text runs as a system announcement
// and, unless the notice says otherwise, joins the system channel and the HUDs' tickers. Main thread only.

/// The template's marks for the label and the colour separators, "&" and "=", turned into those separators; one that
/// ends the text goes.
std::string replaceSplit(const std::string& text);

/// The text of a broadcast of that kind, built from its details; empty when the kind has no formatter, or when a row
/// that it names is missing (nothing is then announced). Kind 0 is not built: its text is the notice's own.
std::string broadcastText(int kind, const std::string& details);

// The formatters, by kind.
std::string broadcastGetPet(const std::string& details);
std::string broadcastPromoteEquip(const std::string& details);
std::string broadcastDungeon(const std::string& details);
std::string broadcastPvpRank(const std::string& details);
std::string broadcastPetStar(const std::string& details);
std::string broadcastGetStone(const std::string& details);
std::string broadcastVipLvl(const std::string& details);
std::string broadcastPetMatchResultQuarter(const std::string& details);
std::string broadcastPetMatchResultHalf(const std::string& details);
std::string broadcastPetMatchResultFinal(const std::string& details);
std::string broadcastPetMatchDiscerningEyes(const std::string& details);

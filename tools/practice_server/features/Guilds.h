#pragma once

#include <json/value.h>

namespace practice {

class Session;
struct Character;

// The character's own guild, as its save keeps it, for the guild's activities.

/// Empty, or with an id of 0, while the character belongs to no guild.
Json::Value& guildOf(Character& character);
bool inGuild(Character& character);
/// The guild's counts of today, which start again each day.
Json::Value& todays(Character& character);
/// From its wealth and construction; 1 at least.
int levelOf(Json::Value& guild);
/// Adds to the character's contribution and feats, and to its line among the members.
void addContribution(Character& character, int contribution, int feats);

void sendGuildInfo(Session& session);
void sendDetail(Session& session);
void sendContribution(Session& session);

}  // namespace practice

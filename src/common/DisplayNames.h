#pragma once

// Short fixed texts for numbers of the game. They are not localised.

#include <string>

namespace Utils {

std::string JobToString(int job);
std::string EquipPartToString(int part);

/// The band of 1000 that holds a battle force, as "2000~~3000".
std::string SwordToString(int value);

/// The band that holds an arena rank, as "50~100".
std::string PvpRankToString(int rank);

}  // namespace Utils

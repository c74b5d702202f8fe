#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "common/Rewards.h"

// The reward functions of "common/Rewards.h" that need the item, money and text tables.

const RewardCatalog& rewardCatalog();

/// Reads the items and every currency of the money resource table.
void rewardsCmds2ItemArray(const std::vector<std::string>& commands, std::vector<ItemGroup>& items,
                           std::vector<RewardData>& currencies);

void parsedAwards2GetItemArray(const std::string& text, std::vector<MailItemInfoParse>& rows);

void reward2MailFormat(const RewardStruct& totals, const std::vector<ItemGroup>& items, std::vector<std::string>* texts,
                       std::vector<std::string>* commands, bool amountFirst);

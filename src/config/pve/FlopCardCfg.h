#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

/// The cards that a copy's winner turns over, and the drops that may come on top. Rewards are reward texts.
struct flopcard {
  /// The commands of a card, then the texts of those drops; all count from 1. Empty for a card that does not exist.
  std::vector<std::string> getAwards(int card, const std::vector<int>& dropHits) const;

  int id = 0;
  std::string name;
  int cardnum = 0;
  int chooseNum = 1;
  std::vector<int> weights;
  std::vector<std::string> rewards;
  int dropnum = 0;
  std::vector<std::string> drops;
  std::vector<float> dropprops;
  std::set<std::string> itemIds;  ///< of all rewards and drops
};

/// "flopcard.ini". Reach it through Singleton<flopcardMgr>.
class flopcardMgr {
 public:
  void LoadFile(const std::string& path);
  const flopcard* Find(int id) const;

  /// Draws the cards and rolls the drops, whose chances `bonus` raises by that share. Returns the whole reward text.
  /// `chosen` receives the last card's number, and `dropHits` and `dropText` the drops that came.
  std::string RandomCard(int id, int& chosen, std::vector<int>& dropHits, std::string& dropText, float bonus) const;

 private:
  std::map<int, flopcard> mCards;
};

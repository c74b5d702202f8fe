#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

// Two tables read "money.ini". Both are keyed by the word by which reward texts name a currency, such as "gold".

struct moneyRes {
  int id = 0;
  int type = 0;
  std::string name;
  std::string icon;  ///< without ".png"
  std::string moneytype;
};

/// The currencies with their localised names and icons. The first row of a word wins.
class moneyResCfg {
 public:
  static void load(const std::string& path);

  /// Ordered by word.
  static std::vector<const moneyRes*> getAllMoneys();
  static const moneyRes* getMoneyRes(const std::string& word);
  /// Empty for an unknown word, like getIconByName.
  static std::string getMoneyName(const std::string& word);
  static std::string getIconByName(const std::string& word);

  static inline RowStore<moneyRes, std::string> mMoneyResMap;
};

struct MoneyCfgDef {
  int id = 0;
  int type = 0;
  std::string name;
  std::string moneytype;
};

/// The currencies with their names as the file itself gives them. The last row of a word wins.
class MoneyCfg {
 public:
  static void load(const std::string& path);

  /// Empty for an unknown word.
  static std::string getName(const std::string& word);

  static inline RowStore<MoneyCfgDef, std::string> sMoneyNames;
};

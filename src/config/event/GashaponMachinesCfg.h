#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

/// One quality of capsule.
struct GashaponMachinesQuaItem {
  int qua = 0;  ///< from 1
  int only_sell = 0;
  int refresh_time = 0;
  int can_everyday_free_get = 0;
  int everyday_free_times = 0;
  int sell_price = 0;
  int buy_limit = 0;
  std::vector<int> viplvl_buy_limit;  ///< by VIP level, from 0
  int is_have_special_offers = 0;
  std::array<int, 2> special_offers{};
  std::string icon;
  std::string desc;      ///< ';' breaks lines
  bool isValid = false;  ///< false for a quality that the table lacks
};

struct GashaponMachinesAwardItem {
  int item_id = 0;
  int item_count = 0;
  std::vector<int> props;  ///< one for each position that getTimeNumIndex can give
};

/// The capsule-toy machine. While it is closed the table is empty.
class GashaponMachinesCfg {
 public:
  /// By quality, then by the highest level of a range.
  using Awards = std::map<int, std::map<int, std::vector<GashaponMachinesAwardItem>>>;

  static void load(const std::string& mainPath, const std::string& awardPath);

  static bool isOpen() { return mIsOpen; }
  static int getQuaCount() { return mQuaCount; }
  static const std::map<int, GashaponMachinesQuaItem>& getQuaItems() { return mQuaItems; }
  static const Awards& getQuaAwardItems() { return mAwardItems; }

  static GashaponMachinesQuaItem getGashaponMachinesQuaItem(int quality);
  static std::vector<GashaponMachinesAwardItem> getGashaponMachinesAwardItemByLvl(int quality, int level);
  static int getViplvlBuyTimesLimit(int quality, int vipLevel);

  /// The position of the last threshold below `draws`, else 0.
  static int getTimeNumIndex(int draws);

 private:
  static void loadAwards(const std::string& path);

  static inline bool mIsOpen = false;
  static inline int mQuaCount = 0;
  static inline std::vector<int> mTimeNumProp;
  static inline std::map<int, GashaponMachinesQuaItem> mQuaItems;
  static inline Awards mAwardItems;
};

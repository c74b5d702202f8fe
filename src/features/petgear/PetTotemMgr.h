#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"

struct ack_totem_group;
struct ack_totem_immolation;

/// What the server keeps of one totem.
struct TotemData {
  int level = 0;   ///< the progress value: ten steps to a colour tier
  int second = 0;  ///< a second number of the record; nothing reads it
};

/// The player's pet totems by totem id, and what their progress values mean. The server sends them after the login
/// and each time the totem screen opens; an offering raises one of them. Main thread.
class PetTotemMgr {
 public:
  /// The pet totems of the game under way; null while there is none.
  static inline PetTotemMgr* mCurrent = nullptr;

  void reqTotemArrayData();
  /// Sends nothing while an offering is unanswered.
  void reqTotemOfferUp(int totemIndex);

  void ackTotemArrayData(const ack_totem_group& answer);
  void ackTotemOfferUp(const ack_totem_immolation& answer);

  void setTotemData(int totemIndex, const TotemData& data);
  std::optional<TotemData> getTotemDataByIdx(int totemIndex) const;
  /// Replaces what `out` holds with each totem's level value, by ascending id.
  void getTotemLvlDatas(std::map<int, int>& out) const;

  /// The colour tier: the value divided by ten, rounded up.
  static int getRealLv(int value);
  /// 1 to 10 within the tier; 0 for the value 0.
  static int getStep(int value);
  static float getStepPercent(int step);
  /// The tier's colour name from text 66274; empty for a tier outside it.
  static std::string getTxtOfColor(int tier);
  static engine::Color getRGB(int tier);
  /// One "%s +%d\n" line for each bonus that is not zero; hit, dodge and critical are shown times ten.
  static std::vector<std::string> getTxtOfDesc(int atk, int def, int maxHp, float dodge, float hit, float cri);

 private:
  std::map<int, TotemData> mTotems;
};

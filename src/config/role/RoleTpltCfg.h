#pragma once

#include <string>
#include <vector>
#include "config/RowStore.h"

#include "config/Property.h"
#include "config/role/ObjJob.h"

/// "role_tplt.ini": one playable character type, a job with a sex. Its id is the role type.
class RoleTpltCfg {
 public:
  static void load(const std::string& path);

  /// Null for an unknown role type.
  static const RoleTpltCfg* getCfg(int id);

  /// An unknown word is a warrior, or a boy.
  static ObjJob stringToObjJob(const std::string& word);
  static ObjSex stringToObjSex(const std::string& word);
  static std::string objJobToString(ObjJob job);

  int id = 0;
  std::string name;
  std::string headimage;  ///< A sprite frame.
  std::string halfimage;  ///< An image file.
  std::string job_name;
  std::string textimage;  ///< The caption on the character choice card, a sprite frame.
  std::string character;  ///< The picture on that card.
  ObjSex sex = ObjSex::Boy;
  ObjJob job = ObjJob::Warrior;
  int res_id = 0;
  int create_role_resid = 0;  ///< The model on the creation screen; 0 stands for `res_id`.

  std::vector<float> attack_delay_times;  ///< By attack step, in seconds.
  std::vector<float> attack_animation_times;
  float last_attack_add_rate = 0;
  int attack_move = 0;
  float attack_move_time = 0;
  int last_attack_hit_back = 0;
  float last_attack_hit_back_time = 0;

  std::vector<int> attack_audios;  ///< By attack step; of the next three lists one is picked at random.
  std::vector<int> hitted_audios;
  std::vector<int> attack_scream_audios;
  std::vector<int> hitted_scream_audios;
  int walk_audio = 0;
  int dead_audio = 0;
  int ko_scream_audio = 0;

  std::vector<int> skill_list;  ///< In the long id form.
  ZORQ_PROPERTY(int, MaxAnger)

  static RowStore<RoleTpltCfg> sAllRoleTplts;
};

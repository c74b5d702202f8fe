#pragma once

#include <map>
#include <string>
#include <vector>

/// A step of the guidance: a feature, when it opens, and how the player is led to it.
struct Newguidance {
  enum Prompt : int { kDialog = 1, kArrow = 2 };
  enum Direction : int { kRight = 1, kBelow = 2, kLeft = 3 };
  enum Depth : int { kRoot = 1, kChild = 2 };

  int level = 0;      ///< at which the feature opens
  std::string type;   ///< the feature's name; "person" marks a prompt to put equipment on
  std::string image;  ///< its icon
  std::string content;
  std::string sub_content;
  int prompt = 0;
  int direction = 0;       ///< the side of the icon on which the arrow stands
  int taskID = 0;          ///< the quest that opens the step; 0: its level does
  std::string parentType;  ///< the step whose screen holds this one
  int guidenLevel = 0;     ///< a Depth
  int activityID = 0;      ///< the tag of the entry in the parent's screen
  int isCompel = 0;        ///< 1: the player must follow it
  int copyId = 0;
  int isSpread = 0;           ///< 1: the icon lies in the town's folding menu
  bool arrowPending = false;  ///< set by getArrowsPrompt, cleared by the screen that shows this step's arrow
};

/// "newguidance.ini", which doubles as the table of the levels at which features open.
/// Queries answer in the order of the rows' keys. Rows are handed out mutable for their `arrowPending`.
class NewguidanceCfg {
 public:
  using Steps = std::vector<Newguidance*>;

  static void load(const std::string& path);

  static Newguidance* getCfg(int key);
  static Newguidance* getCfgByName(const std::string& name);
  /// 0 for a feature without a row.
  static int getLevelByName(const std::string& name);
  static Newguidance* getCfgByTypeAndImg(const std::string& type, const std::string& image);
  /// The first ancestor that is a root; null when the chain breaks or runs in a circle.
  static Newguidance* getParentGuidance(const Newguidance* step);
  static Steps getCfgByParentType(const std::string& parentType);

  // The rest leave out the equipment prompts.

  /// The steps that a quest opens.
  static Steps getNewDateFromTask();
  /// The steps that reaching `level` opens.
  static Steps getNewguidanceData(int level);
  /// The steps of `level`, whatever opens them.
  static Steps getAllNewguildanceData(int level);
  /// The steps that `level` announces with a dialog.
  static Steps getSystemPrompt(int level);
  /// The roots that get an arrow at `level`, for themselves or for a child, which is marked as pending.
  static Steps getArrowsPrompt(int level);
  /// The children with a forced arrow at `level`.
  static Steps getChildArrowsPrompt(int level);
  /// The steps under `parentType` whose arrow is pending.
  static Steps getNewguidanceData(int level, int depth, const std::string& parentType);
  static Newguidance* getNewguidanceDataByTag(int level, int depth, const std::string& parentType, int tag);

  static inline std::map<int, Newguidance> cfg;
};

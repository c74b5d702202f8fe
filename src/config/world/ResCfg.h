#pragma once

#include <map>
#include <string>
#include <vector>

/// A display resource: the file of a look or effect, and how to place it. The class also holds the whole table,
/// which "preloadResource.ini" starts and "resources.ini" completes.
class ResCfg {
 public:
  enum Type : int { kKeyFrames = 1, kBones = 2 };
  enum ScaleType : int { kScaleNodes = 0, kScaleSkeleton = 1 };

  static void load(const std::string& path);

  /// Not constant: a display node that misses the row's files points `path` at the fallback skeleton.
  static ResCfg* getCfg(int resID);

  /// The animation to play: one of the row's at random, empty when it names none.
  std::string getAnimationName() const;

  /// Rows live until the process ends, also those that a later one replaces: display nodes keep pointing at them.
  static inline std::map<int, ResCfg*> sAllRes;

  int resID = 0;
  std::string name;
  int type = 0;
  bool needPreload = false;   ///< the skeleton is parsed during start-up
  bool needAsynload = false;  ///< the skeleton is parsed on the skeleton thread
  int orient = 0;             ///< above 0: the art faces right
  std::string path;           ///< a layout file, or the stem of a skeleton's ".xml", ".png" and ".plist"
  std::string plist;
  std::vector<std::string> animationNames;
  float anchorOffsetX = 0;
  float anchorOffsetY = 0;
  int scaleType = kScaleNodes;
  float scaleX = 0;
  float scaleY = 0;  ///< both axes under kScaleSkeleton
  float bbWidth = 0;
  float bbHeight = 0;
  int realHeight = 0;     ///< the visible height above the origin
  int attackLightID = 0;  ///< 0 or below: none
};

/// "preloadResource.ini": the resources that the logo and loading screens show before the tables are read.
class PreloadResCfg {
 public:
  static void load(const std::string& path);

  static inline int VdovAnuLogoResoures = 0;  ///< the animated logo
  static inline int LoadingEffectResId = 0;
  static inline int TwLoadingEffectResId_1 = 0;  ///< the two effects of the loading screen's other view
  static inline int TwLoadingEffectResId_2 = 0;
};

#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sprites/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. Removing one never harms a node that shows it. Main thread only.
///
/// A sheet is a property list. Its "frames" map each name to "frame" ("{{x,y},{w,h}}") and, if they are needed,
/// "rotated", "offset" ("{x,y}") and "sourceSize" ("{w,h}"). Its image is "textureFileName" of its "metadata", beside
/// the sheet, or else the PNG file of the sheet's name.
class FrameCache {
 public:
  static FrameCache& get();

  /// Loads a sheet, unless it is loaded; `imageFile` overrides the sheet's own. A frame whose name is taken replaces
  /// the earlier one. A missing or corrupt sheet is a fault, and gives false.
  bool addSheet(const std::string& file, const std::string& imageFile = {});
  bool hasSheet(const std::string& file) const { return mSheets.contains(file); }
  void removeSheet(const std::string& file);

  void add(const std::string& name, SpriteFrame* frame);
  /// Null when no loaded sheet has it, which is no fault.
  SpriteFrame* find(const std::string& name) const;
  void remove(const std::string& name);

  /// Drops the frames that nothing else holds. Their sheets can then be added again.
  void removeUnused();
  void removeAll();

 private:
  void forgetIncompleteSheets();

  std::unordered_map<std::string, Handle<SpriteFrame>> mFrames;
  std::unordered_map<std::string, std::vector<std::string>> mSheets;  // the names of each sheet's frames
};

}  // namespace engine

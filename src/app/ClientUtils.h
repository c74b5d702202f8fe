#pragma once

#include <string>

#include "engine/base/Color.h"

namespace engine {
class Label;
class Node;
class RenderTexture;
}  // namespace engine

/// Odds and ends of the shell. Main thread only, unless a function says otherwise.
class ClientUtils {
 public:
  ClientUtils() = delete;

  /// Where update packages are unpacked, without a final "/". It is made when it is missing. Any thread.
  static std::string getDownloadPath();
  /// Empties a directory that is named with a final "/". Without one, removes a file or an empty directory.
  static void deleteDirectoryFiles(const std::string& path);
  /// Empties the download directory.
  static void deleteStoragePathFiles();

  /// Whether a skeleton file has its listed digest. If not, an alert says so and pauses the game.
  static bool verifyConfigFileMd5(const std::string& file);

  /// Asks the platform, which may take a while. Any thread.
  static std::string checkDeviceNetType();
  /// Asks on a thread of its own, and keeps the answer for deviceNetType(). Each call asks afresh, and forgets the
  /// answer before until the new one is there.
  static void syncCheckNetType();
  /// "wifi" and the like; "unknown" until the answer is there. Any thread.
  static std::string deviceNetType();
  /// Whether the thread has answered, whatever it said. Any thread.
  static bool hasDeviceNetType();

  /// Depth first. Tags are taken to rise towards the leaves: it does not look below a child with a larger tag.
  static engine::Node* findTreeChildByTag(const engine::Node* node, int tag);

  /// A picture of the label's outline as it is now, placed for the caller to add behind the label. For an outline that
  /// follows the label, see outline() in uilogic/Kit.h.
  static engine::RenderTexture* createStroke(engine::Label* label, float size = 1,
                                             engine::Color color = engine::color::kBlack);
};

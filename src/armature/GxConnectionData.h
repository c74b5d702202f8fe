#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "armature/SkeletonRecords.h"
#include "common/ThreadMessage.h"

class TiXmlDocument;

/// One skeleton in memory; the static half is the store of them all. Main thread only.
///
/// Everything that shows a file shares its data. A character who changes clothes plays from a copy, which is kept under
/// a role id other than 0. An armature keeps its data alive, so clearing the store never harms one that is on screen.
///
/// What a file decoded to stays for the process, as fonts and tables do: the figures of a scene come back at the next
/// change of scene, and a file whose bytes and placement are those of before is then copied rather than parsed and
/// decoded again. The copies share their key frames (GxFrameNodeList), so the records cost little beside the sheets,
/// which go with the data. The file is still read and verified at each load.
class GxConnectionData final : public ThreadDelegateProtocol, public std::enable_shared_from_this<GxConnectionData> {
 public:
  using Registry = std::map<std::string, std::shared_ptr<GxConnectionData>>;

  explicit GxConnectionData(std::string name, bool async = false, GxSkeletonPlacement placement = {});

  // Shared data

  /// Counts one more user of the file, and loads it for the first. A file that is missing, corrupt or fails its
  /// checksum is reported, and stays registered and empty.
  static void addSkeletonData(const std::string& fileName, bool async = false, float ox = 0, float oy = 0, float sx = 1,
                              float sy = 1);
  /// Counts one user less. What was loaded asynchronously goes with its last user, the rest when it is cleared.
  static void removeSkeletonData(const std::string& name, int roleId = 0);
  /// Drops the data with its sheet and texture.
  static void clearSkeletonData(const std::string& name);
  static void clearUnuseSkeletonData();

  /// The copy of `roleId`, whatever the name; for 0 the shared data. Null when absent.
  static GxConnectionData* getConnectData(const std::string& name, int roleId = 0);
  static const Registry& getAllConnectionData() { return sAllSkeletonData; }
  /// The first armature that has the movement, or an empty text. `loaded` tells whether the skeleton is there at all.
  static std::string findArmatureFromAnimation(const std::string& skeleton, const std::string& movement, int roleId,
                                               bool* loaded = nullptr);

  /// Decides whether a file may be loaded, and tells the player when not. Without one, a file whose digest differs from
  /// that of the checksum table is a fault.
  static void setFileVerifier(std::function<bool(const std::string& fileName)> verifier);

  // Role copies

  /// False while the shared data is absent or still loading.
  static bool addRoleSkeletonData(int roleId, const std::string& name);
  static GxConnectionData* getRoleSkeletonData(int roleId);
  /// Counts one user less of the copy and of the shared data.
  static void removeRoleSkeletonData(int roleId, const std::string& name);
  /// Counts one user less of the copy alone.
  static void releaseRoleCopy(int roleId);

  // Parsed documents

  /// Parses a file ahead of its first use, which then checks no checksum.
  static void addSkeletonXmlData(const std::string& fileName);
  /// Reads the file now and parses it on a thread of its own. False when no parse was started.
  static bool addSkeletonXmlDataAsyn(const std::string& fileName, const ThreadDelegateProtocol* receiver);
  static void removeSkeletonXmlData(const std::string& fileName);

  // One skeleton

  void addData(const std::string& fileName, bool async);
  void recieveThreadMessage(ThreadMessage& message) override;

  const std::string& getName() const { return mName; }
  int getUseCount() const { return mUseCount; }
  bool isLoading() const { return mLoading; }

  /// Each is null when absent.
  const GxBoneList* getArmatureData(const std::string& name) const;
  GxArmatureAniData* getAnimationData(const std::string& name);
  const GxTextureData* getTextureData(const std::string& name) const;
  const GxBoneList* getChangeClothTextures(const std::string& part) const;

  GxSkeleton& getSkeleton() { return mSkeleton; }
  /// For each body part that is dressed from another skeleton, its image there.
  std::map<std::string, GxTextureData>& getFashionTextures() { return mFashionTextures; }

 private:
  void decodeAllSkeletonData(const std::string& fileName);
  /// Takes the records that the file's bytes decoded to before, with this placement. False when there are none.
  bool takeDecoded(const std::string& fileName, std::size_t digest);

  static Registry sAllSkeletonData;
  static std::map<int, std::shared_ptr<GxConnectionData>> sAllRoleSkeletonData;

  std::string mName;
  bool mAsync;
  GxSkeletonPlacement mPlacement;
  int mUseCount = 0;
  bool mLoading = false;
  GxSkeleton mSkeleton;
  std::map<std::string, GxTextureData> mFashionTextures;
};

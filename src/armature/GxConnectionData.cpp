/*
 * Loads skeletons by file name and shares them by use count. The shared store is keyed by the file
 * name without its extension, the parsed documents and decoded records by the full file name. A
 * load uses the first of these that it finds: a waiting document, records decoded earlier from the
 * same bytes, or a fresh parse. An asynchronous load parses on another thread and ends in
 * recieveThreadMessage; until then mLoading keeps the data from being searched or copied for a
 * role. Role copies have a store and counts of their own.
 */
#include "armature/GxConnectionData.h"

#include <string_view>
#include <thread>

#include "armature/SkeletonDecoder.h"
#include "common/Hashes.h"
#include "common/Log.h"
#include "common/LogFile.h"
#include "config/world/Md5VerifyCfg.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/TextureCache.h"

GxConnectionData::Registry GxConnectionData::sAllSkeletonData;
std::map<int, std::shared_ptr<GxConnectionData>> GxConnectionData::sAllRoleSkeletonData;

namespace {

/// A document parsed ahead of its first use or in the background, with the digest of its bytes.
struct Parsed {
  std::shared_ptr<TiXmlDocument> document;
  std::size_t digest = 0;
};
// Documents waiting to be decoded. decodeAllSkeletonData takes the entry out, so one parse serves
// one decode.
std::map<std::string, Parsed> xmlDocs;

/// What each file decoded to, by its name.
struct Decoded {
  std::size_t digest = 0;
  GxSkeletonPlacement placement;
  GxSkeleton skeleton;
};
// Holds the latest result for a file. Loads that alternate between two placements replace each
// other's records, so each of them parses anew.
std::map<std::string, Decoded> decodedFiles;

// std::hash promises equal results for equal input only within one run of the program, so this
// digest must not be saved.
std::size_t digestOf(const std::string& bytes) { return std::hash<std::string_view>{}(bytes); }

std::function<bool(const std::string&)> fileVerifier;

// An installed verifier replaces the checksum table altogether, and its refusal raises no fault
// here.
bool isGenuine(const std::string& fileName) {
  if (fileVerifier) return fileVerifier(fileName);
  if (md5file(fileName) == Md5VerifyCfg::getCfgFileMd5(fileName)) return true;
  engine::reportFault("skeleton {} fails its checksum", fileName);
  return false;
}

std::optional<std::string> readSkeletonFile(const std::string& fileName) {
  std::optional<std::string> bytes = engine::FileUtils::read(fileName);
  if (!bytes) engine::reportFault("skeleton {} cannot be read", fileName);
  return bytes;
}

/// Parses on a thread of its own, and hands the document to the receiver on the main thread.
void parseInBackground(int receiverId, const std::string& fileName, std::string bytes) {
  // The thread owns the bytes and knows the receiver by its id alone, so it neither keeps the
  // receiver alive nor touches it.
  std::thread(
      [receiverId, fileName](const std::string& bytes) {
        ThreadMessageHander::instance().sendThreadMessage(
            receiverId, {.type = ThreadMessageType::SkeletonParsed,
                         .text = fileName,
                         .object = std::make_shared<Parsed>(Parsed{parseSkeletonXml(bytes), digestOf(bytes)})});
      },
      std::move(bytes))
      .detach();
}

template <typename Map>
auto* entryOf(Map& map, const typename Map::key_type& key) {
  // The pointer leads into the map, not to a copy, so it must not be used after the entry is
  // erased.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

GxConnectionData::GxConnectionData(std::string name, bool async, GxSkeletonPlacement placement)
    : mName(std::move(name)), mAsync(async), mPlacement(placement) {}

// Shared data

void GxConnectionData::addSkeletonData(const std::string& fileName, bool async, float ox, float oy, float sx,
                                       float sy) {
  // Only the last extension is cut: "ui/hero.xml" is stored as "ui/hero", to which
  // clearSkeletonData adds ".xml" again.
  const std::string name = fileName.substr(0, fileName.rfind('.'));
  // The first user's async flag and placement decide; later callers share the data as it was
  // loaded, until it is cleared.
  if (!sAllSkeletonData.contains(name)) {
    auto data = std::make_shared<GxConnectionData>(name, async, GxSkeletonPlacement{{ox, oy}, {sx, sy}});
    data->addData(fileName, async);
    sAllSkeletonData[name] = std::move(data);
  }
  // The count rises after a failed load too, so a caller can pair add and remove without asking
  // whether the file was good.
  ++sAllSkeletonData[name]->mUseCount;
}

void GxConnectionData::removeSkeletonData(const std::string& name, int roleId) {
  if (roleId != 0) return removeRoleSkeletonData(roleId, name);
  GxConnectionData* data = getConnectData(name);
  // The decrement stands before the mAsync test so that synchronous data is counted down as well.
  // At 0 it waits for clearUnuseSkeletonData.
  if (data && --data->mUseCount <= 0 && data->mAsync) clearSkeletonData(name);
}

void GxConnectionData::clearSkeletonData(const std::string& name) {
  engine::FrameCache::get().removeSheet(name + ".plist");
  engine::TextureCache::get().remove(name + ".png");
  removeSkeletonXmlData(name + ".xml");
  sAllSkeletonData.erase(std::string(name));  // `name` may be the data's own
}

void GxConnectionData::clearUnuseSkeletonData() {
  // The names are gathered first, because clearing erases from the very map that the loop walks.
  std::vector<std::string> unused;
  for (const auto& [name, data] : sAllSkeletonData) {
    if (data->mUseCount <= 0) unused.push_back(name);
  }
  for (const std::string& name : unused) clearSkeletonData(name);
}

GxConnectionData* GxConnectionData::getConnectData(const std::string& name, int roleId) {
  if (roleId != 0) return getRoleSkeletonData(roleId);
  const auto* data = entryOf(sAllSkeletonData, name);
  return data ? data->get() : nullptr;
}

std::string GxConnectionData::findArmatureFromAnimation(const std::string& skeleton, const std::string& movement,
                                                        int roleId, bool* loaded) {
  GxConnectionData* data = getConnectData(skeleton, roleId);
  // Data that is still loading counts as absent, so `loaded` reports false until its message has
  // come.
  if (data && data->mLoading) data = nullptr;
  if (loaded) *loaded = data != nullptr;
  if (!data) {
    Log::debug("尚未加载骨骼数据：{}", skeleton);
    return {};
  }
  for (const auto& [armature, bones] : data->mSkeleton.armatures) {
    GxArmatureAniData* animation = data->getAnimationData(armature);
    if (animation && animation->getAnimation(movement)) return armature;
  }
  return {};
}

void GxConnectionData::setFileVerifier(std::function<bool(const std::string&)> verifier) {
  fileVerifier = std::move(verifier);
}

// Role copies

bool GxConnectionData::addRoleSkeletonData(int roleId, const std::string& name) {
  const GxConnectionData* shared = getConnectData(name);
  if (!shared) return false;
  // A role that has a copy keeps it whatever `name` says, and only its count rises.
  if (!sAllRoleSkeletonData.contains(roleId)) {
    // A copy taken now would stay empty, since the parsed document is sent to the shared data
    // alone.
    if (shared->mLoading) return false;
    auto copy = std::make_shared<GxConnectionData>(name, shared->mAsync, shared->mPlacement);
    copy->mSkeleton = shared->mSkeleton;
    sAllRoleSkeletonData[roleId] = std::move(copy);
  }
  ++sAllRoleSkeletonData[roleId]->mUseCount;
  return true;
}

GxConnectionData* GxConnectionData::getRoleSkeletonData(int roleId) {
  const auto* copy = entryOf(sAllRoleSkeletonData, roleId);
  return copy ? copy->get() : nullptr;
}

void GxConnectionData::removeRoleSkeletonData(int roleId, const std::string& name) {
  // Without a copy the shared count is left alone, so a removal repeated after the copy has gone
  // takes away nobody else's use.
  if (!getRoleSkeletonData(roleId)) return;
  releaseRoleCopy(roleId);
  GxConnectionData* shared = getConnectData(name);
  // addRoleSkeletonData does not raise the shared count, so this uses up a count made by
  // addSkeletonData. At 0 the data goes even if it was loaded synchronously.
  if (shared && --shared->mUseCount < 1) clearSkeletonData(name);
}

void GxConnectionData::releaseRoleCopy(int roleId) {
  GxConnectionData* copy = getRoleSkeletonData(roleId);
  if (copy && --copy->mUseCount < 1) sAllRoleSkeletonData.erase(roleId);
}

// Parsed documents

void GxConnectionData::addSkeletonXmlData(const std::string& fileName) {
  if (xmlDocs.contains(fileName)) return;
  // An unreadable file leaves no entry, so a later load tries to read it again.
  if (const auto bytes = readSkeletonFile(fileName)) xmlDocs[fileName] = {parseSkeletonXml(*bytes), digestOf(*bytes)};
}

bool GxConnectionData::addSkeletonXmlDataAsyn(const std::string& fileName, const ThreadDelegateProtocol* receiver) {
  if (!receiver || xmlDocs.contains(fileName)) return false;
  ZORQ_DEBUG("path:%s", engine::FileUtils::fullPath(fileName));
  std::optional<std::string> bytes = readSkeletonFile(fileName);
  if (!bytes) return false;
  parseInBackground(receiver->delegateId(), fileName, std::move(*bytes));
  return true;
}

void GxConnectionData::removeSkeletonXmlData(const std::string& fileName) { xmlDocs.erase(fileName); }

// One skeleton

void GxConnectionData::addData(const std::string& fileName, bool async) {
  // A waiting document is decoded at once, even for an asynchronous load, and mLoading then stays
  // false.
  if (!xmlDocs.contains(fileName)) {
    if (!isGenuine(fileName)) return;
    std::optional<std::string> bytes = readSkeletonFile(fileName);
    if (!bytes) return;
    if (async) {
      // What was decoded before is there at once, but shows only when the next message comes, as a parse's would.
      mLoading = true;
      if (takeDecoded(fileName, digestOf(*bytes))) {
        ThreadMessageHander::instance().sendThreadMessage(
            this, {.type = ThreadMessageType::SkeletonParsed, .text = fileName, .object = nullptr});
      } else {
        parseInBackground(delegateId(), fileName, std::move(*bytes));
      }
      return;
    }
    const std::size_t digest = digestOf(*bytes);
    if (takeDecoded(fileName, digest)) return;
    // The document goes through xmlDocs because decodeAllSkeletonData takes it from there.
    xmlDocs[fileName] = {parseSkeletonXml(*bytes), digest};
  }
  decodeAllSkeletonData(fileName);
}

void GxConnectionData::recieveThreadMessage(ThreadMessage& message) {
  if (message.type != ThreadMessageType::SkeletonParsed) return;
  // No object means that addData has already taken the records, and only the loading mark is left
  // to clear.
  if (message.object) {
    xmlDocs[message.text] = std::move(*std::static_pointer_cast<Parsed>(message.object));
    decodeAllSkeletonData(message.text);
  }
  // Cleared after a failed decode too, or the data would seem to be loading for good.
  mLoading = false;
}

void GxConnectionData::decodeAllSkeletonData(const std::string& fileName) {
  // Extracting the entry, rather than finding it, frees the document on return whether or not the
  // decoding succeeds.
  const auto held = xmlDocs.extract(fileName);
  if (!held) return;
  const Parsed& parsed = held.mapped();
  std::optional<GxSkeleton> skeleton = decodeSkeleton(*parsed.document, mPlacement, fileName);
  // On failure nothing is remembered in decodedFiles for these bytes, so the next load parses them
  // again.
  if (!skeleton) return;
  mSkeleton = std::move(*skeleton);
  decodedFiles.insert_or_assign(fileName, Decoded{parsed.digest, mPlacement, mSkeleton});
}

bool GxConnectionData::takeDecoded(const std::string& fileName, std::size_t digest) {
  const Decoded* decoded = entryOf(decodedFiles, fileName);
  // The placement is an input to the decoding, so equal bytes alone do not make the records fit.
  if (!decoded || decoded->digest != digest || decoded->placement != mPlacement) return false;
  mSkeleton = decoded->skeleton;
  return true;
}

const GxBoneList* GxConnectionData::getArmatureData(const std::string& name) const {
  return entryOf(mSkeleton.armatures, name);
}

GxArmatureAniData* GxConnectionData::getAnimationData(const std::string& name) {
  return entryOf(mSkeleton.animations, name);
}

const GxTextureData* GxConnectionData::getTextureData(const std::string& name) const {
  return entryOf(mSkeleton.textures, name);
}

const GxBoneList* GxConnectionData::getChangeClothTextures(const std::string& part) const {
  return entryOf(mSkeleton.cloths, part);
}

/*
 * Loads sprite sheets into one table of frames by name, and notes for each sheet the names that it
 * brought. The two tables are kept in step: a sheet counts as loaded only while all its names are
 * still in the frame table, whichever sheet's frames they now stand for. Once one is gone the
 * sheet is forgotten, so that addSheet() reads it again instead of returning early.
 */
#include "engine/sprites/FrameCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Diagnostics.h"
#include "engine/base/Numbers.h"
#include "engine/files/PropertyList.h"
#include "engine/sprites/TextureCache.h"

namespace engine {
namespace {

// For "ui/a.plist", a texture name "b.png" gives "ui/b.png", and no name gives "ui/a.png".
std::string imageOf(const Value& sheet, std::filesystem::path file) {
  const std::string name = sheet["metadata"]["textureFileName"].asString();
  return name.empty() ? file.replace_extension(".png") : file.replace_filename(name);
}

SpriteFrame* readFrame(const Value& entry, Texture& texture) {
  const auto box = numbersIn(entry["frame"].asString());
  const auto offset = numbersIn(entry["offset"].asString());
  const auto source = numbersIn(entry["sourceSize"].asString());
  const Rect rect(box[0], box[1], box[2], box[3]);
  const Size size(source[0], source[1]);
  return make<SpriteFrame>(texture, rect, entry["rotated"].asBool(), Point(offset[0], offset[1]),
                           size.isEmpty() ? rect.size : size);
}

}  // namespace

FrameCache& FrameCache::get() {
  static auto* cache = new FrameCache;  // never destroyed, like the director
  return *cache;
}

bool FrameCache::addSheet(const std::string& file, const std::string& imageFile) {
  if (hasSheet(file)) return true;
  const Value sheet = PropertyList::load(file);
  if (sheet.isNull()) return false;
  if (sheet["frames"].type() != Value::Type::Map) {
    reportFault("the sprite sheet \"{}\" has no frames", file);
    return false;
  }
  Texture* texture = TextureCache::get().load(imageFile.empty() ? imageOf(sheet, file) : imageFile);
  if (!texture) return false;

  // Entered only after the sheet and its texture have loaded, so a failed call leaves hasSheet()
  // false and can be repeated.
  std::vector<std::string>& names = mSheets[file];
  for (const auto& [name, entry] : sheet["frames"].asMap()) {
    add(name, readFrame(entry, *texture));
    names.push_back(name);
  }
  return true;
}

void FrameCache::removeSheet(const std::string& file) {
  // Taking the entry out of the map keeps its names alive for the loop below.
  const auto sheet = mSheets.extract(file);
  if (!sheet) return;
  for (const std::string& name : sheet.mapped()) mFrames.erase(name);
  // Another sheet that listed one of these names has lost that frame too, and must become loadable
  // again.
  forgetIncompleteSheets();
}

void FrameCache::add(const std::string& name, SpriteFrame* frame) {
  if (!frame) return;
  frame->setName(name);
  mFrames[name] = frame;
}

SpriteFrame* FrameCache::find(const std::string& name) const {
  const auto found = mFrames.find(name);
  return found == mFrames.end() ? nullptr : found->second.get();
}

void FrameCache::remove(const std::string& name) {
  mFrames.erase(name);
  forgetIncompleteSheets();
}

void FrameCache::removeUnused() {
  // A count of one is the cache's own handle.
  std::erase_if(mFrames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
  forgetIncompleteSheets();
}

void FrameCache::removeAll() {
  mFrames.clear();
  mSheets.clear();
}

// One missing name is enough. The sheet's other frames stay in the table until they are removed or
// a reload replaces them.
void FrameCache::forgetIncompleteSheets() {
  const auto isGone = [this](const std::string& name) { return !mFrames.contains(name); };
  std::erase_if(mSheets,
                [&](const auto& sheet) { return std::any_of(sheet.second.begin(), sheet.second.end(), isGone); });
}

}  // namespace engine

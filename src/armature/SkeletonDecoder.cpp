/*
 * Turns the XML of a skeleton file into the records that playback reads. decodeSkeleton walks the
 * sections in a fixed order, images first, because each bone of an armature looks its image up to
 * learn its anchor. Small readers fetch the attributes and fill in fallbacks, and a value that
 * cannot be accepted goes to refuse, whose exception unwinds to decodeSkeleton and ends as a
 * reported fault. On the way y is flipped and the placement's origin and scale are worked in.
 */
#include "armature/SkeletonDecoder.h"

#include <cmath>
#include <stdexcept>

#include <tinyxml.h>

#include "armature/ChangeClothUtils.h"
#include "engine/base/Color.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/XmlText.h"

namespace {

/// No sound number comes near it, and below it no sum or product of the playback overflows.
constexpr double kLargestNumber = 30'000;

[[noreturn]] void refuse(const TiXmlElement& element, const std::string& why) {
  throw std::runtime_error(fmt::format("line {}: <{}> {}", element.Row(), element.Value(), why));
}

// A null parent gives an empty list, so a file that lacks a section decodes with that part empty.
std::vector<const TiXmlElement*> children(const TiXmlElement* parent, const char* name) {
  std::vector<const TiXmlElement*> found;
  if (!parent) return found;
  for (auto* child = parent->FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
    found.push_back(child);
  }
  return found;
}

std::string text(const TiXmlElement& element, const char* attribute) {
  const char* value = element.Attribute(attribute);
  return value ? value : "";
}

/// What is no number reads as the fallback: exporters write "NaN" for a setting that is not in use.
float number(const TiXmlElement& element, const char* attribute, float fallback = 0) {
  double value = 0;
  // NaN must be caught before the range check, which it would pass, as no comparison with NaN is
  // true. Infinity does fail that check and is refused.
  if (element.QueryDoubleAttribute(attribute, &value) != TIXML_SUCCESS || std::isnan(value)) return fallback;
  if (std::abs(value) > kLargestNumber) refuse(element, fmt::format("has \"{}\" out of range", attribute));
  return static_cast<float>(value);
}

// Fractions are cut off, so 2.9 gives 2. The sign is tested before the cast, so -0.5 is refused
// instead of becoming 0.
int frameCount(const TiXmlElement& element, const char* attribute, int fallback = 0) {
  const float count = number(element, attribute, static_cast<float>(fallback));
  if (count < 0) refuse(element, fmt::format("has a negative \"{}\"", attribute));
  return static_cast<int>(count);
}

std::string trimmed(const std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  // For "  run " the first is 2 and the last 4, so 3 characters are kept. A blank name is caught
  // beforehand, because substr throws when it starts at npos.
  return first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void decodeTextures(const TiXmlElement* section, GxSkeleton& skeleton) {
  for (const TiXmlElement* element : children(section, "SubTexture")) {
    const std::string name = text(*element, "name");
    skeleton.textures[name] = {.name = name,
                               .pivot = {number(*element, "pX"), number(*element, "pY")},
                               .size = {number(*element, "width"), number(*element, "height")}};
  }
}

// Places become offsets from the origin, with y turned upwards: origin (100, 200) and a bone at
// (130, 150) give (30, 50).
_GxArmatureData decodeBone(const TiXmlElement& element, engine::Point origin, const GxSkeleton& skeleton) {
  const std::string image = text(element, "bi");
  const auto texture = skeleton.textures.find(image);
  if (texture == skeleton.textures.end()) refuse(element, fmt::format("shows the unknown image \"{}\"", image));
  return {.name = text(element, "name"),
          .parentName = text(element, "parent"),
          .imageName = image,
          .x = number(element, "x") - origin.x,
          .y = origin.y - number(element, "y"),
          .z = number(element, "z"),
          .skewX = number(element, "kX"),
          .skewY = -number(element, "kY"),
          .anchor = texture->second.anchor()};
}

void decodeArmatures(const TiXmlElement* section, engine::Point origin, GxSkeleton& skeleton) {
  for (const TiXmlElement* element : children(section, "armature")) {
    GxBoneList bones;
    for (const TiXmlElement* bone : children(element, "b")) bones.push_back(decodeBone(*bone, origin, skeleton));

    const std::string name = text(*element, "name");
    // Leading separators mark a cloth list: with two of them before "hat", start is 2 and the list
    // is filed under "hat". An empty name, or one of separators alone, gives npos.
    const std::size_t start = name.find_first_not_of(ChangeClothUtils::sChangeClothSeparator);
    if (start == std::string::npos) refuse(*element, "has no name");
    if (start == 0) {
      skeleton.armatures[name] = std::move(bones);
    } else {
      // The first cloth list of a name stays, while a repeated armature replaces the earlier one.
      skeleton.cloths.try_emplace(name.substr(start), std::move(bones));
    }
  }
}

GxFrameNode decodeFrame(const TiXmlElement& element, engine::Point scale) {
  const auto scaled = [&](const char* attribute, float factor) {
    // Without the attribute the result is plain 1 and the factor is not applied. With a factor of
    // 0.5, a written 1 gives 0.5.
    return element.Attribute(attribute) ? number(element, attribute, 1) * factor : 1;
  };
  GxFrameNode frame;
  frame.imageName = text(element, "img");
  frame.rotation = number(element, "rotation");
  frame.x = number(element, "x");
  frame.y = -number(element, "y");
  frame.z = number(element, "z");
  frame.scaleX = scaled("cX", scale.x);
  frame.scaleY = scaled("cY", scale.y);
  frame.skewX = number(element, "kX");
  frame.skewY = -number(element, "kY");
  // The file gives a share of full opacity, and a frame without one is opaque.
  frame.alpha = number(element, "alpha", 1) * engine::kOpaque;
  frame.duration = frameCount(element, "dr", 1);
  frame.visible = number(element, "hide") == 0;
  return frame;
}

GxFrameNodeList decodeFrameList(const TiXmlElement& element, engine::Point scale) {
  GxFrameNodeList list;
  list.scale = number(element, "sc", 1);
  list.delay = number(element, "dl");
  for (const TiXmlElement* frame : children(&element, "f")) {
    list.addFrame(decodeFrame(*frame, scale));
    // Checked after each frame, so the sum cannot overflow: it is at most 30000 before a frame
    // that adds at most 30000 more. A total of exactly 30000 passes.
    if (list.totalFrames > kLargestNumber) refuse(element, "lasts too long");
  }
  return list;
}

GxBoneAniData decodeMovement(const TiXmlElement& element, engine::Point scale) {
  GxBoneAniData movement;
  movement.duration = frameCount(element, "dr");
  movement.durationTo = frameCount(element, "to");
  movement.durationTween = frameCount(element, "drTW");
  movement.loop = number(element, "lp") != 0;
  movement.tweenEasing = number(element, "twE");
  for (const TiXmlElement* bone : children(&element, "b")) {
    // The first list of a bone stays. A repeated one is still decoded, so a bad value in it still
    // refuses the file.
    movement.bones.try_emplace(text(*bone, "name"), decodeFrameList(*bone, scale));
  }
  return movement;
}

void decodeAnimations(const TiXmlElement* section, engine::Point scale, GxSkeleton& skeleton) {
  for (const TiXmlElement* element : children(section, "animation")) {
    const auto [entry, isNew] = skeleton.animations.try_emplace(text(*element, "name"));
    if (!isNew) return;
    GxArmatureAniData& animation = entry->second;
    for (const TiXmlElement* movement : children(element, "mov")) {
      const std::string name = trimmed(text(*movement, "name"));
      // Must come before the assignment below, which creates the entry and would make every name
      // look known. A repeated movement is thus listed once, at its first place, with its last
      // content.
      if (!animation.getAnimation(name)) animation.names.push_back(name);
      animation.movements[name] = decodeMovement(*movement, scale);
    }
  }
}

}  // namespace

std::shared_ptr<TiXmlDocument> parseSkeletonXml(const std::string& bytes) {
  auto document = std::make_shared<TiXmlDocument>();
  engine::parseXmlText(*document, bytes);
  return document;
}

std::optional<GxSkeleton> decodeSkeleton(const TiXmlDocument& document, const GxSkeletonPlacement& placement,
                                         const std::string& fileName) {
  const TiXmlElement* root = document.RootElement();
  if (document.Error() || !root) {
    engine::reportFault("skeleton {} is corrupt: line {}: {}", fileName, document.ErrorRow(),
                        document.Error() ? document.ErrorDesc() : "no root element");
    return std::nullopt;
  }
  // The skeleton lives inside the block, so a refusal at any depth drops all that was decoded
  // before it.
  try {
    GxSkeleton skeleton;
    decodeTextures(root->FirstChildElement("TextureAtlas"), skeleton);
    decodeArmatures(root->FirstChildElement("armatures"), placement.origin, skeleton);
    decodeAnimations(root->FirstChildElement("animations"), placement.scale, skeleton);
    return skeleton;
  } catch (const std::runtime_error& error) {
    engine::reportFault("skeleton {} is corrupt: {}", fileName, error.what());
    return std::nullopt;
  }
}

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rapidxml {
template <class Ch>
class xml_node;
}

using XmlElement = rapidxml::xml_node<char>;

/// The XML of quests and NPCs. Malformed XML is logged and reported by the result; nothing throws. Main thread.
class XmlParser {
 public:
  XmlParser() = delete;

  /// Hands the root element to `task->fillTaskFromXml`, which must copy what it needs. False when there is none.
  template <typename Task>
  static bool parseTask(Task* task, std::string xmlText) {  // NOLINT(performance-unnecessary-value-param): moved on
    return withRoot(std::move(xmlText), "task", [task](XmlElement& root) { task->fillTaskFromXml(&root); });
  }

  /// Parses the file `name` into the cache of documents, replacing the one of that name.
  static bool loadXml(const std::string& name);
  static void unLoadXml(const std::string& name);

  /// The root element of a cached document; null when there is none.
  static const XmlElement* loadedRoot(const std::string& name);

  /// The scene that npcName.xml gives for an NPC; -1 when it names none.
  static int parseNpcInSceneID(int npcId);

  /// Skills, maps, paths, copies and scenes have no XML form: these leave their target as it is and report so.
  static bool parseSkill(const void* /*skill*/) { return false; }
  static bool parseMapData(const void* /*map*/, const std::string& /*name*/) { return false; }
  static bool parsePath(const void* /*map*/, const std::string& /*name*/) { return false; }
  static bool parseCopySelect(const void* /*copies*/) { return false; }
  static bool parseSceneList(const void* /*scenes*/) { return false; }

 private:
  class Document;

  static bool withRoot(std::string xmlText, const std::string& name, const std::function<void(XmlElement&)>& use);

  static std::map<std::string, std::unique_ptr<Document>> xmlDocs;
  static std::map<std::string, std::string> mTexts;
};

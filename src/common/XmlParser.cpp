/*
 * Parses XML either into a cache by file name or for the length of one callback. Both ways go
 * through Document::parse, which turns a parse error into a log line and a null pointer. The cache
 * has two maps: xmlDocs holds the parsed trees, and mTexts the unparsed texts, which stay after a
 * document is unloaded.
 */
#include "common/XmlParser.h"

#include <rapidxml/rapidxml.hpp>

#include "common/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Value.h"

namespace {

// A missing attribute reads as 0, just like one that says 0.
int numberOf(const XmlElement& element, const char* name) {
  const auto* attribute = element.first_attribute(name);
  return attribute ? engine::Value(attribute->value()).asInt() : 0;
}

}  // namespace

/// A document with its text, into which the parser writes and its nodes point.
class XmlParser::Document {
 public:
  /// Null when `text` is malformed.
  static std::unique_ptr<Document> parse(std::string text, const std::string& name) {
    auto document = std::make_unique<Document>();
    // The text must be in its final place before parsing, because the nodes point into its buffer;
    // moving the string afterwards could leave them dangling.
    document->mText = std::move(text);
    try {
      document->mTree.parse<rapidxml::parse_default>(document->mText.data());
      return document;
    } catch (const rapidxml::parse_error& error) {
      Log::error("{}: malformed XML at byte {}: {}", name, error.where<char>() - document->mText.data(), error.what());
      return nullptr;
    }
  }

  // Null when the document has no element, as with an empty text.
  XmlElement* root() const {
    XmlElement* node = mTree.first_node();
    while (node && node->type() != rapidxml::node_element) node = node->next_sibling();
    return node;
  }

 private:
  std::string mText;
  rapidxml::xml_document<> mTree;
};

std::map<std::string, std::unique_ptr<XmlParser::Document>> XmlParser::xmlDocs;
std::map<std::string, std::string> XmlParser::mTexts;

bool XmlParser::loadXml(const std::string& name) {
  // A cached document is dropped and parsed again from the text kept in mTexts, without reading
  // the file. After unLoadXml or a failed parse there is no such entry, and the file is read anew.
  // Either way, roots handed out earlier for this name become invalid.
  if (xmlDocs.erase(name) == 0) {
    std::optional<std::string> text = engine::FileUtils::read(name);
    if (!text) {
      Log::info("Not find file:{}", name);
      return false;
    }
    mTexts[name] = std::move(*text);
  }
  // Passes a copy, since parsing alters its text and mTexts must stay usable for the next load.
  std::unique_ptr<Document> document = Document::parse(mTexts[name], name);
  if (!document) return false;
  xmlDocs[name] = std::move(document);
  return true;
}

void XmlParser::unLoadXml(const std::string& name) { xmlDocs.erase(name); }

const XmlElement* XmlParser::loadedRoot(const std::string& name) {
  const auto document = xmlDocs.find(name);
  return document == xmlDocs.end() ? nullptr : document->second->root();
}

int XmlParser::parseNpcInSceneID(int npcId) {
  constexpr const char* kFile = "npcName.xml";
  int scene = -1;
  // Reads and parses the file on every call, past the cache. A missing file becomes an empty text,
  // which has no root, so the callback does not run and -1 remains.
  withRoot(engine::FileUtils::read(kFile).value_or(""), kFile, [&](const XmlElement& root) {
    const XmlElement* npc = root.first_node("npc");
    while (npc && numberOf(*npc, "id") != npcId) npc = npc->next_sibling("npc");
    if (npc) scene = numberOf(*npc, "scene");
  });
  return scene;
}

// The document dies on return, so `use` must not keep the element or pointers into it.
bool XmlParser::withRoot(std::string xmlText, const std::string& name, const std::function<void(XmlElement&)>& use) {
  const std::unique_ptr<Document> document = Document::parse(std::move(xmlText), name);
  if (!document || !document->root()) return false;
  use(*document->root());
  return true;
}

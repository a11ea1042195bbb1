/*
 * Builds XML documents as trees of shared node data and writes them out. Each factory method
 * stamps its node with the owning document data, which lets CGkXMLNode::AppendChild reject nodes
 * of another document. Every name passes CheckedName before any node holds it. Entities live in
 * the document data, not in the tree: DeclareEntity stores their text, CreateEntityReference
 * admits only declared or predefined names, and Serialize declares just those the element
 * references before writing the element recursively.
 */
#include "formula/CGkXMLDocument.h"

#include <algorithm>
#include <set>

#include "formula/CGkXMLException.h"
#include "formula/CGkXMLSyntax.h"
#include "formula/CGkXMLTree.h"

namespace {

using Kind = CGkXMLNodeData::Kind;

// Every node records the document data as its owner, so comparing owners tells whether a node
// belongs to another document when it is appended.
std::shared_ptr<CGkXMLNodeData> NewNode(const std::shared_ptr<CGkXMLDocumentData>& document, Kind kind) {
  auto node = std::make_shared<CGkXMLNodeData>(kind);
  node->owner = document;
  return node;
}

// A name as UTF-8, or throws.
std::string CheckedName(std::string_view cp932, bool entity) {
  // Names are decoded as CP932 with no face, and entity names may also not hold a colon.
  std::optional<std::string> name = CGkXMLSyntax::NameFromCp932(cp932, entity);
  if (!name) throw CGkXMLException(CGkXMLException::Kind::kInvalidName, "not an XML name");
  return std::move(*name);
}

// Collects, depth first, each entity name the subtree references; the set drops duplicates, so an
// entity referenced twice is declared once.
void CollectReferences(const CGkXMLNodeData& node, std::set<std::string>& names) {
  if (node.kind == Kind::kEntityReference) names.insert(node.name);
  for (const auto& child : node.children) CollectReferences(*child, names);
}

// Node texts are stored as plain UTF-8 and escaped only here, when they are written.
void Write(const CGkXMLNodeData& node, std::string& out) {
  switch (node.kind) {
    case Kind::kText:
      out += CGkXMLSyntax::EscapeText(node.text);
      return;
    case Kind::kEntityReference:
      out += '&' + node.name + ';';
      return;
    case Kind::kDocument:
    case Kind::kElement:
      break;
  }
  out += '<' + node.name;
  for (const auto& [name, value] : node.attributes) out += ' ' + name + "=\"" + CGkXMLSyntax::EscapeAttribute(value) + '"';
  // An element without children is written self-closed: an empty mi becomes <mi/>, while one
  // holding the text x becomes <mi>x</mi>.
  if (node.children.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  for (const auto& child : node.children) Write(*child, out);
  out += "</" + node.name + '>';
}

}  // namespace

CGkXMLDocument CGkXMLDocument::New() {
  auto data = std::make_shared<CGkXMLDocumentData>();
  data->node = NewNode(data, Kind::kDocument);
  return CGkXMLDocument(std::move(data));
}

CGkXMLDocumentData& CGkXMLDocument::Data() const {
  if (data_ == nullptr) throw CGkXMLException(CGkXMLException::Kind::kEmptyHandle, "the handle holds no document");
  return *data_;
}

CGkXMLNode CGkXMLDocument::GetRoot() const { return CGkXMLNode(Data().node); }

CGkXMLElement CGkXMLDocument::CreateElement(std::string_view name) const {
  // Called only for its throw, so an empty handle fails here before data_ is used.
  Data();
  auto node = NewNode(data_, Kind::kElement);
  node->name = CheckedName(name, false);
  return CGkXMLElement(std::move(node));
}

CGkXMLText CGkXMLDocument::CreateTextNode(std::string_view bytes, std::string_view face) const {
  Data();
  auto node = NewNode(data_, Kind::kText);
  node->text = CGkXMLSyntax::ToText(bytes, face);
  return CGkXMLText(std::move(node));
}

CGkXMLEntityReference CGkXMLDocument::CreateEntityReference(std::string_view name) const {
  const CGkXMLDocumentData& data = Data();
  std::string checked = CheckedName(name, true);
  // A name is accepted when DeclareEntity has stored it or when PredefinedEntityText answers
  // non-empty for it; any other name throws here, so no written reference is left undeclared.
  const bool declared = std::any_of(data.entities.begin(), data.entities.end(),
                                    [&](const auto& e) { return e.first == checked; });
  if (!declared && CGkXMLSyntax::PredefinedEntityText(checked).empty()) {
    throw CGkXMLException(CGkXMLException::Kind::kUndeclaredEntity, "the entity " + checked + " is not declared");
  }
  auto node = NewNode(data_, Kind::kEntityReference);
  node->name = std::move(checked);
  return CGkXMLEntityReference(std::move(node));
}

void CGkXMLDocument::DeclareEntity(std::string_view name, std::string_view bytes, std::string_view face) {
  CGkXMLDocumentData& data = Data();
  std::string checked = CheckedName(name, true);
  std::string text = CGkXMLSyntax::ToText(bytes, face);
  const std::string_view predefined = CGkXMLSyntax::PredefinedEntityText(checked);
  // A predefined name may be redeclared only with its own character: declaring amp as & passes,
  // and any other text throws.
  if (!predefined.empty() && text != predefined) {
    throw CGkXMLException(CGkXMLException::Kind::kInvalidEntityText, "the entity " + checked + " stands for " +
                                                                         std::string(predefined) + " only");
  }
  CGkXMLSetValue(data.entities, std::move(checked), std::move(text));
}

std::string CGkXMLDocument::Serialize() const {
  const CGkXMLDocumentData& data = Data();
  // CheckPlace lets the document node hold at most one element, so its first child is the element.
  if (data.node->children.empty()) {
    throw CGkXMLException(CGkXMLException::Kind::kNoRootElement, "the document has no element");
  }
  const CGkXMLNodeData& element = *data.node->children.front();
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  std::set<std::string> referenced;
  CollectReferences(element, referenced);
  std::string declarations;
  // Declarations follow the stored order of the entities and leave out unreferenced ones; when
  // none remain, no DOCTYPE is written at all.
  for (const auto& [name, text] : data.entities) {
    if (referenced.count(name) != 0) declarations += "<!ENTITY " + name + " \"" + CGkXMLSyntax::EscapeEntityValue(text) + "\">\n";
  }
  if (!declarations.empty()) out += "<!DOCTYPE " + element.name + " [\n" + declarations + "]>\n";
  Write(element, out);
  out += '\n';
  return out;
}

/*
 * Gives the node handles their checked tree operations on shared node data. AppendChild runs every
 * rule in CheckPlace before touching the tree, then unlinks the node from its old parent and links
 * it under the new one. Children are held strongly, and parents only through a link that is
 * reached with lock(). The typed handle constructors go through IfKind, so a handle of the wrong
 * kind comes out empty instead of failing.
 */
#include "formula/CGkXMLNode.h"

#include <algorithm>

#include "formula/CGkXMLException.h"
#include "formula/CGkXMLSyntax.h"
#include "formula/CGkXMLTree.h"

namespace {

using Kind = CGkXMLNodeData::Kind;

// Answers null for the wrong kind, so a CGkXMLElement made from a text node is an empty handle,
// and its operations throw.
std::shared_ptr<CGkXMLNodeData> IfKind(const std::shared_ptr<CGkXMLNodeData>& node, Kind kind) {
  return node != nullptr && node->kind == kind ? node : nullptr;
}

bool SameOwner(const CGkXMLNodeData& a, const CGkXMLNodeData& b) {
  // owner_before compares control blocks, so two nodes share a document exactly when neither
  // orders before the other.
  return !a.owner.owner_before(b.owner) && !b.owner.owner_before(a.owner);
}

// Throws unless child may become a child of parent.
void CheckPlace(const CGkXMLNodeData& parent, const CGkXMLNodeData& child) {
  if (!SameOwner(parent, child)) {
    throw CGkXMLException(CGkXMLException::Kind::kWrongDocument, "the node belongs to another document");
  }
  if (child.kind == Kind::kDocument || parent.kind == Kind::kText || parent.kind == Kind::kEntityReference) {
    throw CGkXMLException(CGkXMLException::Kind::kHierarchy, "that node cannot have this child");
  }
  if (parent.kind == Kind::kDocument) {
    // Any child other than child itself counts, so appending the document's one element again
    // passes, while a second element throws.
    const bool hasElement = std::any_of(parent.children.begin(), parent.children.end(),
                                        [&](const auto& c) { return c.get() != &child; });
    if (child.kind != Kind::kElement || hasElement) {
      throw CGkXMLException(CGkXMLException::Kind::kHierarchy, "a document holds exactly one element");
    }
  }
  // Walks up from parent through its ancestors; meeting child means child would end up inside
  // itself, as when a node is appended to its own descendant.
  for (const CGkXMLNodeData* at = &parent; at != nullptr; at = at->parent.lock().get()) {
    if (at == &child) throw CGkXMLException(CGkXMLException::Kind::kHierarchy, "a node cannot contain itself");
  }
}

void Detach(const std::shared_ptr<CGkXMLNodeData>& child) {
  const std::shared_ptr<CGkXMLNodeData> parent = child->parent.lock();
  // A node that is not yet in a tree has nothing to leave.
  if (parent == nullptr) return;
  auto& siblings = parent->children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), child));
  child->parent.reset();
}

}  // namespace

CGkXMLNodeData& CGkXMLNode::Data() const {
  if (node_ == nullptr) throw CGkXMLException(CGkXMLException::Kind::kEmptyHandle, "the handle holds no node");
  return *node_;
}

CGkXMLNode CGkXMLNode::AppendChild(const CGkXMLNode& node) {
  CGkXMLNodeData& parent = Data();
  const std::shared_ptr<CGkXMLNodeData> child = node.node_;
  // The check comes first, so a throw leaves the node where it was.
  CheckPlace(parent, node.Data());
  Detach(child);
  parent.children.push_back(child);
  child->parent = node_;
  return CGkXMLNode(child);
}

CGkXMLElement::CGkXMLElement(const CGkXMLNode& node) : CGkXMLNode(IfKind(Shared(node), Kind::kElement)) {}

void CGkXMLElement::SetAttribute(std::string_view name, std::string_view value) {
  CGkXMLNodeData& element = Data();
  std::optional<std::string> checked = CGkXMLSyntax::NameFromCp932(name);
  if (!checked) throw CGkXMLException(CGkXMLException::Kind::kInvalidName, "not an attribute name");
  CGkXMLSetValue(element.attributes, std::move(*checked), CGkXMLSyntax::ToText(value));
}

CGkXMLText::CGkXMLText(const CGkXMLNode& node) : CGkXMLNode(IfKind(Shared(node), Kind::kText)) {}

CGkXMLEntityReference::CGkXMLEntityReference(const CGkXMLNode& node)
    : CGkXMLNode(IfKind(Shared(node), Kind::kEntityReference)) {}

#pragma once
// Handles to the nodes of an XML document (CGkXMLDocument makes them).
// Handles are values that count references: a copy shares its node, and a
// node lives as long as a handle or its parent holds it. A handle may be
// empty; any operation on an empty handle throws CGkXMLException. Names and
// texts are given as CP932 bytes.

#include <memory>
#include <string_view>

struct CGkXMLNodeData;
class CGkXMLDocument;

class CGkXMLNode {
 public:
  /// An empty handle.
  CGkXMLNode() = default;
  virtual ~CGkXMLNode() = default;
  CGkXMLNode(const CGkXMLNode&) = default;
  CGkXMLNode& operator=(const CGkXMLNode&) = default;

  /// True when the handle holds no node.
  bool IsEmpty() const { return node_ == nullptr; }
  /// True when both handles hold the same node.
  bool IsSameNode(const CGkXMLNode& other) const { return node_ == other.node_; }

  /// Appends node as this node's last child, taking it from where it was,
  /// and answers a handle of it. Throws when node belongs to another
  /// document, would contain this node, or cannot go here: text and entity
  /// references have no children, and a document holds one element.
  CGkXMLNode AppendChild(const CGkXMLNode& node);

 protected:
  explicit CGkXMLNode(std::shared_ptr<CGkXMLNodeData> node) : node_(std::move(node)) {}
  /// The node, or throws when the handle is empty.
  CGkXMLNodeData& Data() const;
  static const std::shared_ptr<CGkXMLNodeData>& Shared(const CGkXMLNode& node) { return node.node_; }

 private:
  friend class CGkXMLDocument;
  std::shared_ptr<CGkXMLNodeData> node_;
};

class CGkXMLElement : public CGkXMLNode {
 public:
  CGkXMLElement() = default;
  /// The element node holds; empty when it holds something else.
  explicit CGkXMLElement(const CGkXMLNode& node);

  /// Sets an attribute: a new name goes after those already set, a name set
  /// before keeps its place and takes the new value. Throws for a name that
  /// is not an XML name.
  void SetAttribute(std::string_view name, std::string_view value);

 private:
  friend class CGkXMLDocument;
  explicit CGkXMLElement(std::shared_ptr<CGkXMLNodeData> node) : CGkXMLNode(std::move(node)) {}
};

class CGkXMLText : public CGkXMLNode {
 public:
  CGkXMLText() = default;
  /// The text node holds; empty when it holds something else.
  explicit CGkXMLText(const CGkXMLNode& node);

 private:
  friend class CGkXMLDocument;
  explicit CGkXMLText(std::shared_ptr<CGkXMLNodeData> node) : CGkXMLNode(std::move(node)) {}
};

class CGkXMLEntityReference : public CGkXMLNode {
 public:
  CGkXMLEntityReference() = default;
  /// The entity reference node holds; empty when it holds something else.
  explicit CGkXMLEntityReference(const CGkXMLNode& node);

 private:
  friend class CGkXMLDocument;
  explicit CGkXMLEntityReference(std::shared_ptr<CGkXMLNodeData> node) : CGkXMLNode(std::move(node)) {}
};

#pragma once
// The nodes behind the XML handles: a small tree of our own, so attributes
// keep their order and the written bytes depend on nothing but the tree.
// Names and texts are held as UTF-8, already checked.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct CGkXMLDocumentData;

/// Names with values, in the order the names first came.
using CGkXMLNamedValues = std::vector<std::pair<std::string, std::string>>;

/// Sets the value of name: a new name goes last, a known one keeps its place.
inline void CGkXMLSetValue(CGkXMLNamedValues& values, std::string name, std::string value) {
  const auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
  if (it != values.end()) {
    it->second = std::move(value);
  } else {
    values.emplace_back(std::move(name), std::move(value));
  }
}

struct CGkXMLNodeData {
  enum class Kind { kDocument, kElement, kText, kEntityReference };

  explicit CGkXMLNodeData(Kind k) : kind(k) {}

  Kind kind;
  std::string name;  // an element's or entity's name
  std::string text;  // a text node's characters
  /// An element's attributes, in the order they were first set.
  CGkXMLNamedValues attributes;
  std::vector<std::shared_ptr<CGkXMLNodeData>> children;
  std::weak_ptr<CGkXMLNodeData> parent;
  std::weak_ptr<CGkXMLDocumentData> owner;  // the document that made the node
};

struct CGkXMLDocumentData {
  std::shared_ptr<CGkXMLNodeData> node;  // the document node, parent of the one element
  /// Declared entities, name and replacement text, in declaration order.
  CGkXMLNamedValues entities;
};

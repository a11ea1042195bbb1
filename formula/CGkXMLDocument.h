#pragma once
// An XML document the formula export builds: it makes the nodes, declares
// the entities references may name, and writes itself as UTF-8. A document
// handle counts references like the node handles; an empty one throws
// CGkXMLException from every operation. Names and texts are given as CP932
// bytes; a character's text is given with its face, since what the bytes
// stand for depends on it (GkFaceEncoding).
//
// Nothing ill-formed is ever built or written: names are checked when they
// are given, references only name declared entities (or XML's own five),
// and characters XML forbids are written as U+FFFD.

#include <memory>
#include <string>
#include <string_view>

#include "formula/CGkXMLNode.h"

struct CGkXMLDocumentData;

class CGkXMLDocument {
 public:
  /// An empty handle.
  CGkXMLDocument() = default;
  virtual ~CGkXMLDocument() = default;
  CGkXMLDocument(const CGkXMLDocument&) = default;
  CGkXMLDocument& operator=(const CGkXMLDocument&) = default;

  /// A new document without nodes or entities.
  static CGkXMLDocument New();
  bool IsEmpty() const { return data_ == nullptr; }

  /// The document's own node, to which its one element is appended.
  CGkXMLNode GetRoot() const;
  /// A new element named name, not yet in the tree.
  CGkXMLElement CreateElement(std::string_view name) const;
  /// A new text node of the characters bytes show in face (CP932 when the
  /// face is empty).
  CGkXMLText CreateTextNode(std::string_view bytes, std::string_view face = {}) const;
  /// A new reference to a declared entity, or to one of XML's own (lt, gt,
  /// amp, apos, quot).
  CGkXMLEntityReference CreateEntityReference(std::string_view name) const;
  /// Declares an entity whose text is what bytes show in face; declaring a
  /// name again replaces its text. XML's own entities may be declared only
  /// with their own character.
  void DeclareEntity(std::string_view name, std::string_view bytes, std::string_view face = {});

  /// The document as UTF-8: the XML declaration, a document type declaring
  /// every entity the tree references (none when it references none), and
  /// the element. Throws when the document has no element.
  std::string Serialize() const;

 private:
  explicit CGkXMLDocument(std::shared_ptr<CGkXMLDocumentData> data) : data_(std::move(data)) {}
  CGkXMLDocumentData& Data() const;

  std::shared_ptr<CGkXMLDocumentData> data_;
};

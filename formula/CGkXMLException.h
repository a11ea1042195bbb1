#pragma once
// What the XML handles throw instead of building or writing XML that is not
// well formed, or when they are used without a node.

#include <stdexcept>
#include <string>

class CGkXMLException : public std::runtime_error {
 public:
  enum class Kind {
    kEmptyHandle,        // an operation on a handle that holds no node or document
    kInvalidName,        // a name that is not an XML name
    kUndeclaredEntity,   // a reference to an entity the document does not declare
    kInvalidEntityText,  // one of XML's own entities declared with another text
    kHierarchy,          // a child where XML allows none, or a node inside itself
    kWrongDocument,      // a node of another document
    kNoRootElement,      // a document without its element
  };

  CGkXMLException(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind GetKind() const { return kind_; }

 private:
  Kind kind_;
};

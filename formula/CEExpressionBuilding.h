#pragma once
// Typeset formulas as expression trees: what the elements' BuildExpression
// share, and the compile sequence a plotted formula goes through, from its
// elements to a normalised and validated tree.

#include <memory>
#include <string_view>

class CEContainer;
class CEPart;
class CMExContainer;
class CMExExpression;
class CMExTop;

/// Builds the children of from into target, in order; when one fails, the
/// nodes they appended go and the answer is false.
bool CEBuildChildren(const CEContainer& from, CMExContainer& target);

/// A new expression holding the nodes of box; null when there is no box
/// or it fails.
std::unique_ptr<CMExExpression> CEBuildBox(const CEContainer* box);

/// Empties top, builds formula's nodes into it, normalises them
/// (resolving the equals sign of an equation) and validates the tree for
/// letters: two letters for the equation kinds ("xy"), one for a function
/// ("x", "t"; " " where no variable is permitted), none for a constant.
/// False for a formula that cannot be plotted: the caller tells the user
/// "式に誤りがあります。". A failed tree is left empty, never to be
/// evaluated.
bool CompileExpression(const CEPart& formula, CMExTop& top, bool equation, std::string_view letters);

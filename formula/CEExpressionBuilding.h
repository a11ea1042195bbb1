#pragma once
// Typeset formulas as expression trees: what the elements' BuildExpression
// share, and the compile sequence a plotted formula goes through, from its
// elements to a normalised and validated tree.

#include <initializer_list>
#include <memory>
#include <string_view>

class CEContainer;
class CEPart;
class CMExContainer;
class CMExExpression;
class CMExPart;
class CMExTop;

/// Builds the children of from into target, in order; when one fails, the
/// nodes they appended go and the answer is false.
bool CEBuildChildren(const CEContainer& from, CMExContainer& target);

/// A new expression holding the nodes of box (the caller owns it); null
/// when there is no box or it fails.
CMExExpression* CEBuildBox(const CEContainer* box);

/// Appends node holding the operands, in order, to target; when an
/// operand is null (it failed), node and the operands go and the answer
/// is false. Takes node and the operands.
bool CEAppendNode(CMExContainer& target, CMExContainer* node, std::initializer_list<CMExPart*> operands);

/// Appends node holding the nodes of from's children to target; when
/// they fail, node goes and the answer is false. Takes node.
bool CEAppendNodeOfChildren(CMExContainer& target, CMExContainer* node, const CEContainer& from);

/// Empties top, builds formula's nodes into it, normalises them
/// (resolving the equals sign of an equation) and validates the tree for
/// letters: two letters for the equation kinds ("xy"), one for a function
/// ("x", "t"; " " where no variable is permitted), none for a constant.
/// False for a formula that cannot be plotted: the caller tells the user
/// "式に誤りがあります。". A failed tree is left empty, never to be
/// evaluated.
bool CompileExpression(const CEPart& formula, CMExTop& top, bool equation, std::string_view letters);

/*
 * Turns formula elements into expression nodes all or nothing: a failing step leaves no nodes of
 * its own behind, and CompileExpression chains building, normalising and the variable check on a
 * CMExTop.
 */
#include "formula/CEExpressionBuilding.h"

#include "expression/CMExNodes.h"
#include "formula/CEContainer.h"

bool CEBuildChildren(const CEContainer& from, CMExContainer& target) {
  // The count before building marks where this call's nodes start, so a failure deletes tail nodes
  // only until that count is back and keeps what target held before.
  const std::size_t before = target.GetCount();
  for (const CEPart* child = from.GetFirstChild(); child != nullptr; child = child->GetNext()) {
    if (child->BuildExpression(target)) continue;
    while (target.GetCount() > before) target.GetTail()->Delete();
    return false;
  }
  return true;
}

CMExExpression* CEBuildBox(const CEContainer* box) {
  auto expression = std::make_unique<CMExExpression>();
  if (box == nullptr || !box->BuildExpression(*expression)) return nullptr;
  return expression.release();
}

bool CEAppendNode(CMExContainer& target, CMExContainer* node, std::initializer_list<CMExPart*> operands) {
  // Owning node at once means that every non-null operand, which the loop still adds after a null
  // one, goes with node when the answer is false.
  std::unique_ptr<CMExContainer> owned(node);
  bool complete = true;
  for (CMExPart* operand : operands) {
    if (operand == nullptr) {
      complete = false;
    } else {
      owned->AddTail(operand);
    }
  }
  if (!complete) return false;
  target.AddTail(owned.release());
  return true;
}

bool CEAppendNodeOfChildren(CMExContainer& target, CMExContainer* node, const CEContainer& from) {
  std::unique_ptr<CMExContainer> owned(node);
  if (!CEBuildChildren(from, *owned)) return false;
  target.AddTail(owned.release());
  return true;
}

bool CompileExpression(const CEPart& formula, CMExTop& top, bool equation, std::string_view letters) {
  top.DeleteChildren();
  bool valid = formula.BuildExpression(top) && top.Normalize(equation);
  if (valid) {
    // With two or more letters only the first two are checked; with one letter, that letter alone
    // is allowed.
    valid = letters.size() >= 2 ? top.UsesOnlyVariables(letters[0], letters[1])
                                : top.UsesOnlyVariable(letters.empty() ? 0 : letters[0]);
  }
  if (!valid) top.DeleteChildren();
  return valid;
}

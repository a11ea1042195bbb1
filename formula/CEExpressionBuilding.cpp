#include "formula/CEExpressionBuilding.h"

#include "expression/CMExNodes.h"
#include "formula/CEContainer.h"

bool CEBuildChildren(const CEContainer& from, CMExContainer& target) {
  const std::size_t before = target.GetCount();
  for (const CEPart* child = from.GetFirstChild(); child != nullptr; child = child->GetNext()) {
    if (child->BuildExpression(target)) continue;
    while (target.GetCount() > before) target.GetTail()->Delete();
    return false;
  }
  return true;
}

std::unique_ptr<CMExExpression> CEBuildBox(const CEContainer* box) {
  auto expression = std::make_unique<CMExExpression>();
  if (box == nullptr || !box->BuildExpression(*expression)) return nullptr;
  return expression;
}

bool CompileExpression(const CEPart& formula, CMExTop& top, bool equation, std::string_view letters) {
  top.DeleteChildren();
  bool valid = formula.BuildExpression(top) && top.Normalize(equation);
  if (valid) {
    valid = letters.size() >= 2 ? top.UsesOnlyVariables(letters[0], letters[1])
                                : top.UsesOnlyVariable(letters.empty() ? 0 : letters[0]);
  }
  if (!valid) top.DeleteChildren();
  return valid;
}

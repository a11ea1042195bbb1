#pragma once
// How a formula makes its content construct. The constructs that can be a
// formula's whole content (a matrix, a table, a system of equations, column
// arithmetic …) register how each is made, once, with the formula classes;
// CENumericalFormula's Create operations ask for them by kind.

class CEContainer;
class CEPartContainer;

/// The content constructs a formula can be made with.
enum class CEContentKind {
  kNumericalFormula,
  kMatrix,
  kTable,
  kPluralFormula,
  kLongMultiplication,
  kLongDivision,
  kLongAddition,
  kLongSubtraction,
  kLongCordMultiplication,
  kCount
};

/// What the content is made from; each kind reads what it needs.
struct CEContentRequest {
  int size = 0;  // tenths of a point
  int columns = 0;
  int rows = 0;
  int style = 0;
  const CEContainer* source = nullptr;  // what the rows are taken from
};

/// Makes a construct of one kind; null when it cannot be made from the
/// request. The caller owns it.
using CEContentMaker = CEPartContainer* (*)(const CEContentRequest& request);

/// Registers (or, with null, removes) how a kind is made.
void CERegisterContentMaker(CEContentKind kind, CEContentMaker maker);
/// A new construct of the kind; null when no maker is registered or it
/// cannot be made.
CEPartContainer* CEMakeContent(CEContentKind kind, const CEContentRequest& request);

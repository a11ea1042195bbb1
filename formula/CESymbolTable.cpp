#include "formula/CESymbolTable.h"

#include <algorithm>
#include <array>

#include "formula/CEFaces.h"

namespace {

// kNone fills a face column that a row does not have; MadeStyle tests the italic column for this
// with empty().
constexpr std::string_view kNone{};
// Short aliases for the CEFaces names keep each table row on one line.
constexpr std::string_view R = CEFaces::kRoman;
constexpr std::string_view RI = CEFaces::kRomanItalic;
constexpr std::string_view RB = CEFaces::kRomanBold;
constexpr std::string_view K1 = CEFaces::kKigou1;
constexpr std::string_view K2 = CEFaces::kKigou2;
constexpr std::string_view PM = CEFaces::kPMincho;
constexpr std::string_view PG = CEFaces::kPGothic;

// id, code, glyph, face, italic face, bold face, italic by default, name.
// Glyphs and faces of symbols are this program's choice except where
// documents fix them (digits, +, -, =, <=, the three arrows, the degree
// sign, pi and the parallelogram); Greek letters sit at bytes of 0x80 and
// above so no Greek row shares a byte with an ASCII letter, and nothing sits
// at 0xB7 of the italic face, which older documents used for what is now
// 0xC4 (converted on loading).
constexpr std::array<CESymbolRow, 190> kRows{{
    {1, 0, 0, R, RI, RB, 0, {}},
    {2, 1, 0, K2, kNone, kNone, 0, {}},
    {3, 2, 0, PM, kNone, kNone, 0, {}},
    {1001, 3, 0, PG, kNone, kNone, 0, {}},
    {4, 150, '0', R, kNone, RB, 0, "m0"},
    {5, 151, '1', R, kNone, RB, 0, "m1"},
    {6, 152, '2', R, kNone, RB, 0, "m2"},
    {7, 153, '3', R, kNone, RB, 0, "m3"},
    {8, 154, '4', R, kNone, RB, 0, "m4"},
    {9, 155, '5', R, kNone, RB, 0, "m5"},
    {10, 156, '6', R, kNone, RB, 0, "m6"},
    {11, 157, '7', R, kNone, RB, 0, "m7"},
    {12, 158, '8', R, kNone, RB, 0, "m8"},
    {13, 159, '9', R, kNone, RB, 0, "m9"},
    {14, 160, '.', R, kNone, RB, 0, "mPeriod"},
    {15, 180, 'O', K2, kNone, kNone, 0, "mPlus"},
    {16, 181, 'P', K2, kNone, kNone, 0, "mMinus"},
    {17, 182, 'A', K2, kNone, kNone, 0, "mMul"},
    {18, 183, 'B', K2, kNone, kNone, 0, "mDiv"},
    {19, 100, 0xBC, RI, RI, kNone, 1, "mSymbolPi"},
    {20, 101, '!', R, kNone, RB, 0, "mExclamation"},
    {21, 102, 0xBD, R, kNone, RB, 0, "mSymbolSigma"},
    {22, 103, 0xBE, RI, RI, kNone, 1, "mSymbolEpsilon"},
    {23, 104, 'F', K2, kNone, kNone, 0, "mInfinity"},
    {24, 105, 0xBF, R, kNone, RB, 0, "mGram"},
    {25, 106, 0xB8, R, kNone, RB, 0, "mDegree"},
    {26, 107, 'x', R, RI, kNone, 1, {}},
    {27, 108, 'e', R, RI, kNone, 1, {}},
    {28, 200, 0xC8, R, RI, kNone, 1, "mAlpha"},
    {29, 201, 0xC9, R, RI, kNone, 1, "mBeta"},
    {30, 202, 0xCA, R, RI, kNone, 1, "mGamma"},
    {31, 203, 0xCB, R, RI, kNone, 1, "mDelta"},
    {32, 204, 0xCC, R, RI, kNone, 1, "mEpsilon"},
    {33, 205, 0xCD, R, RI, kNone, 1, "mZeta"},
    {34, 206, 0xCE, R, RI, kNone, 1, "mEta"},
    {35, 207, 0xCF, R, RI, kNone, 1, "mTheta"},
    {36, 208, 0xD0, R, RI, kNone, 1, "mIota"},
    {37, 209, 0xD1, R, RI, kNone, 1, "mKappa"},
    {38, 210, 0xD2, R, RI, kNone, 1, "mLamda"},
    {39, 211, 0xD3, R, RI, kNone, 1, "mMu"},
    {40, 212, 0xD4, R, RI, kNone, 1, "mNu"},
    {41, 213, 0xD5, R, RI, kNone, 1, "mXi"},
    {42, 214, 0xD6, R, RI, kNone, 1, "mOmicron"},
    {43, 215, 0xD7, R, RI, kNone, 1, "mPi"},
    {44, 216, 0xD8, R, RI, kNone, 1, "mRho"},
    {45, 217, 0xD9, R, RI, kNone, 1, "mSigma"},
    {46, 218, 0xDA, R, RI, kNone, 1, "mTau"},
    {47, 219, 0xDB, R, RI, kNone, 1, "mUpsilon"},
    {48, 220, 0xDC, R, RI, kNone, 1, "mPhi"},
    {49, 221, 0xDD, R, RI, kNone, 1, "mChi"},
    {50, 222, 0xDE, R, RI, kNone, 1, "mPsi"},
    {51, 223, 0xDF, R, RI, kNone, 1, "mOmega"},
    {52, 300, 0xE0, R, RI, kNone, 1, "malpha"},
    {53, 301, 0xE1, R, RI, kNone, 1, "mbeta"},
    {54, 302, 0xE2, R, RI, kNone, 1, "mgamma"},
    {55, 303, 0xE3, R, RI, kNone, 1, "mdelta"},
    {56, 304, 0xE4, R, RI, kNone, 1, "mepsilon"},
    {57, 305, 0xE5, R, RI, kNone, 1, "mzeta"},
    {58, 306, 0xE6, R, RI, kNone, 1, "meta"},
    {59, 307, 0xE7, R, RI, kNone, 1, "mtheta"},
    {60, 308, 0xE8, R, RI, kNone, 1, "miota"},
    {61, 309, 0xE9, R, RI, kNone, 1, "mkappa"},
    {62, 310, 0xEA, R, RI, kNone, 1, "mlamda"},
    {63, 311, 0xEB, R, RI, kNone, 1, "mmu"},
    {64, 312, 0xEC, R, RI, kNone, 1, "mnu"},
    {65, 313, 0xED, R, RI, kNone, 1, "mxi"},
    {66, 314, 0xEE, R, RI, kNone, 1, "momicron"},
    {67, 315, 0xEF, R, RI, kNone, 1, "mpi"},
    {68, 316, 0xF0, R, RI, kNone, 1, "mrho"},
    {69, 317, 0xF1, R, RI, kNone, 1, "msigma"},
    {70, 318, 0xF2, R, RI, kNone, 1, "mtau"},
    {71, 319, 0xF3, R, RI, kNone, 1, "mupsilon"},
    {72, 320, 0xF4, R, RI, kNone, 1, "mphi"},
    {73, 321, 0xF5, R, RI, kNone, 1, "mchi"},
    {74, 322, 0xF6, R, RI, kNone, 1, "mpsi"},
    {75, 323, 0xF7, R, RI, kNone, 1, "momega"},
    {76, 400, 'A', R, RI, kNone, 1, "mA"},
    {77, 401, 'B', R, RI, kNone, 1, "mB"},
    {78, 402, 'C', R, RI, kNone, 1, "mC"},
    {79, 403, 'D', R, RI, kNone, 1, "mD"},
    {80, 404, 'E', R, RI, kNone, 1, "mE"},
    {81, 405, 'F', R, RI, kNone, 1, "mF"},
    {82, 406, 'G', R, RI, kNone, 1, "mG"},
    {83, 407, 'H', R, RI, kNone, 1, "mH"},
    {84, 408, 'I', R, RI, kNone, 1, "mI"},
    {85, 409, 'J', R, RI, kNone, 1, "mJ"},
    {86, 410, 'K', R, RI, kNone, 1, "mK"},
    {87, 411, 'L', R, RI, kNone, 1, "mL"},
    {88, 412, 'M', R, RI, kNone, 1, "mM"},
    {89, 413, 'N', R, RI, kNone, 1, "mN"},
    {90, 414, 'O', R, RI, kNone, 1, "mO"},
    {91, 415, 'P', R, RI, kNone, 1, "mP"},
    {92, 416, 'Q', R, RI, kNone, 1, "mQ"},
    {93, 417, 'R', R, RI, kNone, 1, "mR"},
    {94, 418, 'S', R, RI, kNone, 1, "mS"},
    {95, 419, 'T', R, RI, kNone, 1, "mT"},
    {96, 420, 'U', R, RI, kNone, 1, "mU"},
    {97, 421, 'V', R, RI, kNone, 1, "mV"},
    {98, 422, 'W', R, RI, kNone, 1, "mW"},
    {99, 423, 'X', R, RI, kNone, 1, "mX"},
    {100, 424, 'Y', R, RI, kNone, 1, "mY"},
    {101, 425, 'Z', R, RI, kNone, 1, "mZ"},
    {102, 500, 'a', R, RI, kNone, 1, "ma"},
    {103, 501, 'b', R, RI, kNone, 1, "mb"},
    {104, 502, 'c', R, RI, kNone, 1, "mc"},
    {105, 503, 'd', R, RI, kNone, 1, "md"},
    {106, 504, 'e', R, RI, kNone, 1, "me"},
    {107, 505, 'f', R, RI, kNone, 1, "mf"},
    {108, 506, 'g', R, RI, kNone, 1, "mg"},
    {109, 507, 'h', R, RI, kNone, 1, "mh"},
    {110, 508, 'i', R, RI, kNone, 1, "mi"},
    {111, 509, 'j', R, RI, kNone, 1, "mj"},
    {112, 510, 'k', R, RI, kNone, 1, "mk"},
    {113, 511, 'l', R, RI, kNone, 1, "ml"},
    {114, 512, 'm', R, RI, kNone, 1, "mm"},
    {115, 513, 'n', R, RI, kNone, 1, "mn"},
    {116, 514, 'o', R, RI, kNone, 1, "mo"},
    {117, 515, 'p', R, RI, kNone, 1, "mp"},
    {118, 516, 'q', R, RI, kNone, 1, "mq"},
    {119, 517, 'r', R, RI, kNone, 1, "mr"},
    {120, 518, 's', R, RI, kNone, 1, "ms"},
    {121, 519, 't', R, RI, kNone, 1, "mt"},
    {122, 520, 'u', R, RI, kNone, 1, "mu"},
    {123, 521, 'v', R, RI, kNone, 1, "mv"},
    {124, 522, 'w', R, RI, kNone, 1, "mw"},
    {125, 523, 'x', R, RI, kNone, 1, "mx"},
    {126, 524, 'y', R, RI, kNone, 1, "my"},
    {127, 525, 'z', R, RI, kNone, 1, "mz"},
    {128, 800, 'a', K1, kNone, kNone, 0, "mUnion"},
    {129, 801, 'b', K1, kNone, kNone, 0, "mIntersection"},
    {130, 802, 'c', K1, kNone, kNone, 0, "mSubset"},
    {131, 803, 'd', K1, kNone, kNone, 0, "mSuperset"},
    {132, 804, 'e', K1, kNone, kNone, 0, "mSubsetEqual"},
    {133, 805, 'f', K1, kNone, kNone, 0, "mSupersetEqual"},
    {134, 806, 'g', K1, kNone, kNone, 0, "mElement"},
    {135, 807, 'h', K1, kNone, kNone, 0, "mNotElement2"},
    {136, 808, 'i', K1, kNone, kNone, 0, "mNotReverseElement2"},
    {137, 809, 'j', K1, kNone, kNone, 0, "mNotElement"},
    {138, 810, 'k', K1, kNone, kNone, 0, "mNotReverseElement"},
    {139, 811, 'l', K1, kNone, kNone, 0, "mEmptyset"},
    {140, 812, 'm', K1, kNone, kNone, 0, "mDoubleRightArrow"},
    {141, 813, 'n', K1, kNone, kNone, 0, "mDoubleLeftArrow"},
    {142, 814, 'o', K1, kNone, kNone, 0, "mDoubleLeftRightArrow"},
    {143, 815, 'p', K1, kNone, kNone, 0, "mDivides"},
    {144, 900, '+', K2, kNone, kNone, 0, "mPlus2"},
    {145, 901, '-', K2, kNone, kNone, 0, "mMinus2"},
    {146, 902, 'C', K2, kNone, kNone, 0, "mMul2"},
    {147, 903, 'D', K2, kNone, kNone, 0, "mMiddleDot"},
    {148, 904, 'E', K2, kNone, kNone, 0, "mDiv2"},
    {149, 905, 'Q', K2, kNone, kNone, 0, "mPlusMinus"},
    {150, 906, 'R', K2, kNone, kNone, 0, "mMinusPlus"},
    {151, 907, 'x', K2, kNone, kNone, 0, "mEqual"},
    {152, 908, 'S', K2, kNone, kNone, 0, "mNotEqual1"},
    {153, 909, 'U', K2, kNone, kNone, 0, "mNotEqual2"},
    {154, 910, 'V', K2, kNone, kNone, 0, "mDotEqual"},
    {155, 911, '<', K2, kNone, kNone, 0, "lt"},
    {156, 912, '>', K2, kNone, kNone, 0, "gt"},
    {157, 913, 'T', K2, kNone, kNone, 0, "mLessEqual"},
    {158, 914, 'W', K2, kNone, kNone, 0, "mGreaterEqual"},
    {159, 1007, '\'', K2, kNone, kNone, 0, "mAccent"},
    {160, 1008, '"', K2, kNone, kNone, 0, "mDoubleAccent"},
    {161, 1100, 'a', K2, kNone, kNone, 0, "mAngle"},
    {162, 1101, 'b', K2, kNone, kNone, 0, "mTriangle"},
    {163, 1102, 'c', K2, kNone, kNone, 0, "mVertical"},
    {164, 1103, 'd', K2, kNone, kNone, 0, "mDoubleBackSlash"},
    {165, 1104, 'e', K2, kNone, kNone, 0, "mIdentical"},
    {166, 1105, 'f', K2, kNone, kNone, 0, "mTherefore"},
    {167, 1106, 'g', K2, kNone, kNone, 0, "mReversedTilde"},
    {168, 1107, '!', K2, kNone, kNone, 0, "mRightArrow"},
    {168, 1108, '%', K2, kNone, kNone, 0, "mNorthEastArrow"},
    {168, 1109, '&', K2, kNone, kNone, 0, "mSouthEastArrow"},
    {169, 1110, 0xC0, RI, RI, kNone, 1, {}},
    {170, 1111, 0xC1, RI, RI, kNone, 1, {}},
    {171, 1112, 0xC2, RI, RI, kNone, 1, {}},
    {172, 1113, 0xC3, RI, RI, kNone, 1, {}},
    {173, 1114, 'h', K2, kNone, kNone, 0, "mNotParallel"},
    {174, 1115, 'i', K2, kNone, kNone, 0, "mCompositeFunction"},
    {175, 1116, 'j', K2, kNone, kNone, 0, "mRoundNorthEastArrow"},
    {176, 1117, 'k', K2, kNone, kNone, 0, "mRoundSouthEastArrow"},
    {177, 1118, 'l', K2, kNone, kNone, 0, "mRoundNorthEastArrow2"},
    {178, 1119, 'm', K2, kNone, kNone, 0, "mRoundSouthEastArrow2"},
    {179, 1121, 0xC4, RI, RI, kNone, 1, {}},
    {180, 1218, '{', R, kNone, kNone, 0, "mLeftCurlyBracket"},
    {181, 1219, '}', R, kNone, kNone, 0, "mRightCurlyBracket"},
    {182, 1221, '_', R, kNone, kNone, 0, "mLowLine"},
    {183, 1222, 0xA5, R, kNone, kNone, 0, "mYenSign"},
    {184, 1801, ':', R, kNone, kNone, 0, {}},
    {185, 1802, 'Y', K2, kNone, kNone, 0, {}},
    {186, 818, 'q', K1, kNone, kNone, 0, "mReverseElement"},
    {1002, 1120, 0xAE, K2, kNone, kNone, 0, "mParallelogram"},
}};

}  // namespace

namespace CESymbolTable {

// Holds the fixed symbol table and answers lookups over it. Each row gives a symbol's id, code,
// glyph byte, face, optional italic and bold faces, an italic-by-default flag and, for most rows,
// an entity name. FindByCode and FindById return the first row that matches, and FindByIdAndGlyph
// chooses among rows that share an id by their glyph. LatinCharacter tells whether a row, with the
// bytes typed for it, stands for an ASCII letter, digit or period. MadeStyle derives a face and
// two values from the row's italic flag and italic face. This function returns a view of the whole
// table in declaration order; CEDeclareSymbolEntities walks it to declare entities.
std::span<const CESymbolRow> Rows() { return kRows; }

// This is the row with id 1 and code 0, the only row that names a roman, an italic and a bold
// face.
const CESymbolRow& First() { return kRows.front(); }

// A linear scan that returns the first row with that code, or null when there is none.
const CESymbolRow* FindByCode(int code) {
  const auto it = std::find_if(kRows.begin(), kRows.end(), [code](const CESymbolRow& r) { return r.code == code; });
  return it == kRows.end() ? nullptr : &*it;
}

// Ids can repeat (three rows use id 168, with codes 1107 to 1109), so this returns the earliest of
// them, or null.
const CESymbolRow* FindById(int id) {
  const auto it = std::find_if(kRows.begin(), kRows.end(), [id](const CESymbolRow& r) { return r.id == id; });
  return it == kRows.end() ? nullptr : &*it;
}

// Among the rows with id, returns the one whose glyph equals glyph; when none matches, the first
// row with that id; with no such row, null. For example, id 168 with the glyph of the code 1108
// row returns that row, and id 168 with a glyph no row has returns the code 1107 row.
const CESymbolRow* FindByIdAndGlyph(int id, std::uint8_t glyph) {
  const CESymbolRow* first = nullptr;
  for (const CESymbolRow& row : kRows) {
    if (row.id != id) continue;
    // A glyph match wins even over a row seen earlier, so the scan goes on past the first row with
    // the id.
    if (row.glyph == glyph) return &row;
    if (first == nullptr) first = &row;
  }
  return first;
}

// The first range that contains row.code decides the result, and the ranges do not overlap. For
// typed ranges the character is the typed byte; for the others it is the row's own glyph. For
// example, code 2 with byte1 'x' and byte2 0 gives 'x', but a nonzero byte2 gives 0. Code 107
// gives its glyph 'x', and code 400 gives 'A'.
char LatinCharacter(const CESymbolRow& row, std::uint8_t byte1, std::uint8_t byte2) {
  struct Range {
    int first, last;
    bool typed;
  };
  // Code ranges of rows whose character can be Latin. typed marks the rows (codes 0, 2 and 3)
  // whose character is typed rather than fixed by the table.
  static constexpr Range kLatinRows[] = {
      {0, 0, true}, {2, 3, true}, {107, 108, false}, {150, 160, false}, {400, 425, false}, {500, 525, false},
  };
  for (const Range& range : kLatinRows) {
    if (row.code < range.first || row.code > range.last) continue;
    // A typed character counts only when it is one byte, with byte2 equal to 0. A two-byte
    // character becomes 0 here and so is never Latin.
    const std::uint8_t shown = range.typed ? (byte2 == 0 ? byte1 : 0) : row.glyph;
    // Only ASCII letters, digits and the period qualify; any other byte yields 0.
    const bool latin = (shown >= 'A' && shown <= 'Z') || (shown >= 'a' && shown <= 'z') ||
                       (shown >= '0' && shown <= '9') || shown == '.';
    return latin ? static_cast<char>(shown) : 0;
  }
  // A code outside every range, such as 1, 100 or 800, is never Latin, whatever the bytes.
  return 0;
}

// Three cases. A row not italic by default gives its own face with both values 0. A row italic by
// default without an italic face gives its own face with the last value 1. A row with an italic
// face gives that face with both values 0. For example, the mAlpha row gives RI, and a digit row
// gives R.
CESymbolStyle MadeStyle(const CESymbolRow& row) {
  if (row.italicByDefault == 0) return {row.face, 0, 0};
  if (row.italicFace.empty()) return {row.face, 0, 1};
  return {row.italicFace, 0, 0};
}

}  // namespace CESymbolTable

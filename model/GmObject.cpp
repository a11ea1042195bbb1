/*
 * Implements what every page object shares: each transform multiplies a new matrix onto the
 * current placement, then Update recomputes the bounds, keeps the previous and new bounds for the
 * views, and tells the page database, which passes the change on to listeners and paint fills.
 */
#include "model/GmObject.h"

#include "model/GmModelManager.h"
#include "platform/GkArchive.h"
#include "support/GkMath.h"

const GkClassInfo GmObject::kClassInfo{"GmObject", 0, nullptr, nullptr};

void GmObject::GetUpdateRects(GkRect& previous, GkRect& last) const {
  previous = previousBounds_;
  last = lastBounds_;
}

// Loading reads into locals and assigns only after every field was read, so an archive that throws
// partway leaves the object unchanged.
void GmObject::Serialize(GkArchive& ar) {
  if (ar.IsStoring()) {
    for (double v : matrix_.m) ar << v;
    ar.WriteRect(lastBounds_);
    ar << transformed_;
  } else {
    GkMatrix m;
    for (double& v : m.m) ar >> v;
    const GkRect last = ar.ReadRect();
    std::int32_t transformed = 0;
    ar >> transformed;
    matrix_ = m;
    lastBounds_ = last;
    transformed_ = transformed;
  }
}

void GmObject::SetHighlight(int state) {
  highlight_ = state;
  if (state == 0) highlightPoint_ = {};
  // The cosmetic bracket lets listeners ask IsCosmeticChange while hearing this Update and treat
  // it as a change of look only.
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  page.BeginCosmeticChange();
  Update();
  page.EndCosmeticChange();
}

void GmObject::Move(int dx, int dy) {
  // Unlike Scale and Rotate, moving leaves the transformed flag as it was.
  matrix_ = GkMath::MultiplyMatrix(matrix_, GkMath::SetTranslateMatrix(static_cast<float>(dx), static_cast<float>(dy)));
  Update();
}

void GmObject::Scale(int cx, int cy, float sx, float sy) {
  const float fx = static_cast<float>(cx);
  const float fy = static_cast<float>(cy);
  // The centre goes to the origin, is scaled there and goes back, so (cx, cy) stays put: with cx
  // 10 and sx 2, x 15 ends at 20.
  GkMatrix m = GkMath::MultiplyMatrix(matrix_, GkMath::SetTranslateMatrix(-fx, -fy));
  m = GkMath::MultiplyMatrix(m, GkMath::SetScaleMatrix(sx, sy));
  matrix_ = GkMath::MultiplyMatrix(m, GkMath::SetTranslateMatrix(fx, fy));
  transformed_ = 1;
  Update();
}

void GmObject::Rotate(int cx, int cy, float angle) {
  const float fx = static_cast<float>(cx);
  const float fy = static_cast<float>(cy);
  GkMatrix m = GkMath::MultiplyMatrix(matrix_, GkMath::SetTranslateMatrix(-fx, -fy));
  m = GkMath::MultiplyMatrix(m, GkMath::SetRotateMatrix(angle));
  matrix_ = GkMath::MultiplyMatrix(m, GkMath::SetTranslateMatrix(fx, fy));
  transformed_ = 1;
  Update();
}

void GmObject::Reflect(const GkPoint*, const GkPoint*) { transformed_ = 1; }

void GmObject::Update() {
  RecalcBounds();
  // While ObjectChanged runs, previous holds the bounds of the last announcement and last the new
  // ones; previous is then zeroed, so GetUpdateRects outside an Update gives only the current
  // area.
  previousBounds_ = lastBounds_;
  lastBounds_ = bounds_;
  GmModelManager::GetInstance().GetDatabase().ObjectChanged(this);
  previousBounds_ = GkRect{};
}

void GmObject::Transform(const GkMatrix& m) { matrix_ = GkMath::MultiplyMatrix(matrix_, m); }

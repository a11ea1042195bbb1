/*
 * Owns four formula objects through raw pointers: a layout frame, a page line, a container line
 * and a root question container whose first child is the content. SetTextPosition builds them
 * anew, RelinkContent ties them together, InitializeContent lets a class fill the content, and
 * LayoutContent lays it out at position_ and centres the placement on it. After reading, the same
 * relink and layout run, but InitializeContent does not, so read content is kept. Move, Render and
 * RecalcBounds work from the laid-out content's rectangle.
 */
#include "figures/GmBaseString.h"

#include <memory>

#include "figures/GmFigurePoints.h"
#include "formula/CEContainer.h"
#include "formula/CEContainerLine.h"
#include "formula/CEFontMetrics.h"
#include "formula/CELine.h"
#include "formula/CENumericalFormula.h"
#include "formula/CEPartContainer.h"
#include "formula/CEReadSession.h"
#include "formula/CESpecialCharacters.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

const GkClassInfo GmBaseString::kClassInfo{"GmBaseString", 100, &GmFigure::kClassInfo, nullptr};

namespace {

/// Takes a record read for the figure: owned by the figure from now on.
/// Damaged data (null, owned elsewhere) throws.
template <typename T>
void Claim(CEReadSession& session, T* record, std::unique_ptr<T>& owner) {
  // A null record, or one the session will not hand over, throws kBadValue; the unique_ptr takes
  // the record only after both checks pass.
  if (record == nullptr || !session.Claim(record)) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a text's content is missing or owned twice");
  }
  owner.reset(record);
}

}  // namespace

GmBaseString::GmBaseString(int frameParameter, int rootParameter)
    : frameParameter_(frameParameter), rootParameter_(rootParameter) {}

GmBaseString::~GmBaseString() { DeleteContent(); }

// The pointers are nulled after deleting, so a later call, such as the destructor after a read,
// deletes nothing twice.
void GmBaseString::DeleteContent() {
  delete root_;
  delete containerLine_;
  delete line_;
  delete frame_;
  root_ = nullptr;
  containerLine_ = nullptr;
  line_ = nullptr;
  frame_ = nullptr;
}

CEPartContainer* GmBaseString::GetContent() const {
  // Null without a root, or when the root's first child is not a CEPartContainer.
  return root_ == nullptr ? nullptr : dynamic_cast<CEPartContainer*>(root_->GetFirstChild());
}

CENumericalFormula* GmBaseString::GetFormula() const { return dynamic_cast<CENumericalFormula*>(GetContent()); }

void GmBaseString::SetTextPosition(GkPoint position) {
  // Any old content is freed before the new objects are built.
  DeleteContent();
  position_ = position;
  frame_ = new CELayoutFrame;
  line_ = new CELine;
  containerLine_ = new CEContainerLine;
  root_ = new CEQuestionContainer;
  root_->AppendEndMarker(nullptr);
  auto* row = new CEHorizontalContainer;
  row->AppendEndMarker(nullptr);
  root_->AppendChild(row);
  // Relinking comes first so the container line points at the new row before InitializeContent
  // fills it.
  RelinkContent();
  InitializeContent();
  LayoutContent();
  Update();
}

void GmBaseString::ReplaceContent(CEPartContainer* element) {
  if (root_ == nullptr || element == nullptr) return;
  // The end marker is never deleted: when it is the first child, nothing is removed and the
  // element goes before it.
  if (CEPart* old = root_->GetFirstChild(); old != nullptr && old != root_->GetEndMarker()) {
    delete root_->RemoveChild(old);
  }
  root_->InsertBefore(root_->GetFirstChild(), element);
  // The container line is pointed at the new first element, since it would otherwise keep the
  // removed one.
  containerLine_->SetFirstElement(element);
}

void GmBaseString::RelinkContent() {
  frame_->SetPaperKind(frameParameter_);
  line_->SetFrame(frame_);
  line_->SetOrigin(position_);
  containerLine_->SetPageLine(line_);
  containerLine_->SetContainer(root_);
  containerLine_->SetFirstElement(root_->GetFirstChild());
  root_->SetMode(rootParameter_);
}

void GmBaseString::LayoutContent() {
  CEPartContainer* content = GetContent();
  if (content == nullptr) return;
  // The origin is reset on each layout so the content always starts at position_.
  content->SetOrigin(position_);
  content->Layout(CEFontMetrics::Current());
  CentrePlacement();
}

void GmBaseString::CentrePlacement() {
  // Without content, the placement is left as it is.
  if (const CEPartContainer* content = GetContent()) SetMatrix(TranslationTo(content->GetRect().CenterPoint()));
}

void GmBaseString::ContentChanged() {
  CentrePlacement();
  Update();
}

void GmBaseString::Move(int dx, int dy) {
  // The placement, position_, the line origin and the content all move by the same (dx, dy), so
  // they stay in step.
  Transform(GkMath::SetTranslateMatrix(static_cast<float>(dx), static_cast<float>(dy)));
  position_ = AddPoints(position_, {dx, dy});
  if (line_ != nullptr) line_->SetOrigin(position_);
  if (CEPartContainer* content = GetContent()) content->OffsetAll({dx, dy});
  Update();
}

void GmBaseString::RecalcBounds() {
  // Without content, the bounds are left as they are.
  if (const CEPartContainer* content = GetContent()) Bounds() = content->GetRect();
}

void GmBaseString::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  CEPartContainer* content = GetContent();
  if (surface == nullptr || content == nullptr) return;
  GkSurfaceStateGuard restore(*surface);
  if (mode == kRenderScreen || mode == kRenderExport) {
    surface->SetBkTransparent(true);
    surface->SetTextColor(root_->GetInkColor());
    // A picture is paper: what only the screen shows stays out.
    const bool printing = surface->IsPrinting();
    if (mode == kRenderExport) surface->SetPrinting(true);
    content->DrawPart(*surface);
    // The surface's earlier printing flag is restored after an export draw.
    surface->SetPrinting(printing);
    return;
  }
  GkRect r = GetBounds();
  // Previews draw the box shifted by the preview's offset.
  r.OffsetRect(preview.dx, preview.dy);
  const GkPoint corners[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  // A white fill makes the whole box, not only its edges, hit the text.
  if (mode == kRenderHitTest) surface->SelectBrush(GkBrush::Solid(GkRgb(255, 255, 255)));
  surface->Polygon(corners, 4);
}

void GmBaseString::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  // Seeded from position_ so that storing writes the current position.
  std::int32_t x = position_.x, y = position_.y;
  if (ar.IsStoring()) {
    ar << x << y;
    ar.WriteObject(frame_);
    ar.WriteObject(line_);
    ar.WriteObject(containerLine_);
    ar.WriteObject(root_);
    return;
  }
  ar >> x >> y;
  std::unique_ptr<CELayoutFrame> frame;
  std::unique_ptr<CELine> line;
  std::unique_ptr<CEContainerLine> containerLine;
  std::unique_ptr<CEQuestionContainer> root;
  {
    CEReadSession session(ar);
    auto* readFrame = static_cast<CELayoutFrame*>(ar.ReadObject(&CELayoutFrame::kClassInfo));
    auto* readLine = static_cast<CELine*>(ar.ReadObject(&CELine::kClassInfo));
    auto* readContainerLine = static_cast<CEContainerLine*>(ar.ReadObject(&CEContainerLine::kClassInfo));
    auto* readRoot = static_cast<CEQuestionContainer*>(ar.ReadObject(&CEQuestionContainer::kClassInfo));
    // Claimed only once all four are read: until then the session deletes
    // whatever a failed read left.
    Claim(session, readFrame, frame);
    Claim(session, readLine, line);
    Claim(session, readContainerLine, containerLine);
    Claim(session, readRoot, root);
    // Reached only when all four records are claimed; a throw before this leaves the cleanup to
    // the session.
    session.Finish();
  }
  // root is not null here because Claim throws on null.
  if (dynamic_cast<CEPartContainer*>(root->GetFirstChild()) == nullptr) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a text without content");
  }
  // The old content is deleted only after the new content passed every check, so a failed read
  // leaves the figure intact.
  DeleteContent();
  position_ = {x, y};
  frame_ = frame.release();
  line_ = line.release();
  containerLine_ = containerLine.release();
  root_ = root.release();
  RelinkContent();
  LayoutContent();
}

GmObject* GmBaseString::CloneFigure(GmObject* /*source*/) {
  // The copy goes through a stored record, so it holds the same content objects, read anew; the
  // source argument is unused.
  return GmModelManager::GetInstance().GetFactory().CloneBySerialization(this);
}

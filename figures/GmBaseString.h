#pragma once
// The figure that holds typeset text: a tree of formula elements that lays
// itself out and draws itself, anchored at a page position (the top-left
// corner of its content). The figure owns four content objects: a layout
// frame, a page line on it, a container line and the root container (a
// question container, whose first element is the content). The formula
// tools edit the content in place; the figure gives it a place, bounds,
// persistence and the drawing modes. Typeset text is neither scaled nor
// turned.

#include "model/GmFigure.h"
#include "platform/GkGeometry.h"

class CEContainerLine;
class CELayoutFrame;
class CELine;
class CENumericalFormula;
class CEPartContainer;
class CEQuestionContainer;

class GmBaseString : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  ~GmBaseString() override;
  GmBaseString(const GmBaseString&) = delete;
  GmBaseString& operator=(const GmBaseString&) = delete;

  /// Makes the content anew at a page point (InitializeContent readies
  /// it), lays it out, centres the placement on its bounds and updates.
  void SetTextPosition(GkPoint position);
  GkPoint GetPosition() const { return position_; }
  /// The root container; null before SetTextPosition or a read.
  CEQuestionContainer* GetRootContainer() const { return root_; }
  /// The content (the root's first element) when it is laid out as a unit;
  /// null otherwise.
  CEPartContainer* GetContent() const;
  /// The content when it is a formula; null otherwise.
  CENumericalFormula* GetFormula() const;
  /// Lays the content out at the position with the installed font
  /// metrics and centres the placement on it (after every edit).
  void LayoutContent();
  /// After the content changed and was laid out (an edit): centres the
  /// placement on it and updates.
  void ContentChanged();

  /// The placement and the content move together.
  void Move(int dx, int dy) override;
  /// The content's cell on the page; nothing without content.
  void RecalcBounds() override;
  /// Modes 1 and 8 draw the content on a transparent background (for
  /// export as on paper); modes 2 to 7 the bounds moved by the preview, as
  /// a polygon (filled in hit tests, so the whole box picks the text).
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// The figure part, the position as two raw integers, then the layout
  /// frame, page line, container line and root container as objects.
  /// Reading is all or nothing: the four must be new records of their
  /// classes that nobody else owns, and the root must hold a content laid
  /// out as a unit; then they are linked again and laid out.
  void Serialize(GkArchive& ar) override;
  /// A copy through the record.
  GmObject* CloneFigure(GmObject* source) override;

  bool CanScale() override { return false; }
  bool CanRotate() override { return false; }
  bool CanHighlight() override { return false; }
  void Scale(int, int, float, float) override {}
  void Rotate(int, int, float) override {}

 protected:
  /// frameParameter goes to the layout frame (its paper kind),
  /// rootParameter to the root container (its question mode).
  GmBaseString(int frameParameter, int rootParameter);

  /// Readies new content; the base keeps a plain row.
  virtual void InitializeContent() {}
  /// After reading: ties the content objects together again and passes
  /// the layout parameters.
  virtual void RelinkContent();
  /// Replaces the content by element (owned from now on).
  void ReplaceContent(CEPartContainer* element);

 private:
  void DeleteContent();
  void CentrePlacement();

  int frameParameter_;
  int rootParameter_;
  GkPoint position_;
  CELayoutFrame* frame_ = nullptr;
  CELine* line_ = nullptr;
  CEContainerLine* containerLine_ = nullptr;
  CEQuestionContainer* root_ = nullptr;
};

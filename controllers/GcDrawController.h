#pragma once
// The base of every drawing tool. While active it holds a prototype: an
// unplaced figure of the kind it draws, selected so that the property
// palette edits what the next figure will look like. When the user's
// input is complete the tool gives the prototype its geometry and commits
// it (one undoable step), and a fresh prototype takes its place; the tool
// stays active for the next figure.
//
// Rubber bands are drawn with the dotted grey feedback pen in XOR. The
// base remembers whether the tool's feedback is on screen: a tool hides it
// before it changes what DrawFeedback draws and shows it again after, and
// a repaint draws it again only while it is shown, so it always erases
// cleanly (also across scrolling and paints between events).
//
// A derived tool describes itself (Tool), draws its rubber band
// (DrawFeedback), forgets a figure under way (ForgetInput) and answers the
// mouse events it uses; Activate and Deactivate of the base do the rest.

#include <memory>

#include "controllers/GcDrawControllerAttribute.h"
#include "controllers/GcDrawGuidanceAttribute.h"
#include "controllers/GcGeneralController.h"
#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"
#include "views/GvGuidanceStepDlgEventReceiver.h"
#include "views/GvMouseEventReceiver.h"
#include "views/GvViewEventReceiver.h"

class GkSurface;
class GmObject;

class GcDrawController : public GcGeneralController,
                         public GvViewEventReceiver,
                         public GvMouseEventReceiver,
                         public GcDrawControllerAttribute,
                         public GcDrawGuidanceAttribute,
                         public GvGuidanceStepDlgEventReceiver {
 public:
  /// What a drawing tool is.
  struct Tool {
    UINT command;       // its own command, also its status-bar prompt
    int guidanceText;   // the string resource of its step texts
    int stepCount;      // how many guidance steps it has
    int prototypeKind;  // the figure kind it draws
    bool offersFixStart = false;
    bool offersFixLength = false;
  };

  /// The settings tools made from now on start with; the settings page
  /// sets them together with the active tool's.
  static void SetDefaultFixStart(bool on) { defaultFixStart_ = on; }
  static void SetDefaultFixLength(bool on) { defaultFixLength_ = on; }

  /// A prototype still held (the tool was never deactivated) goes with it.
  ~GcDrawController() override;

  /// Offers the tool commands, starts at step 1, joins the view, mouse and
  /// guidance-step listeners, and makes and selects a prototype.
  void Activate() override;
  /// Empties the selection, discards the prototype, hides the feedback,
  /// leaves the listeners, then selects the topmost figure of the page
  /// (the one just drawn, when there is one).
  void Deactivate() override;

  /// Hides the feedback, forgets the figure under way and returns to step
  /// 1 with no figure half drawn.
  void Reset() override;
  /// Undo is offered between figures only: at step 1 (or 0) with no
  /// figure half drawn, when the page has something to undo.
  bool CanUndo() override;
  bool Undo() override;
  bool CanRedo() override;
  bool Redo() override;

  // The settings the tool offers (Tool); each is kept whether offered or not.
  bool CanFixStart() override { return tool_.offersFixStart; }
  void SetFixStart(bool on) override { fixStart_ = on; }
  bool GetFixStart() override { return fixStart_; }
  bool CanFixLength() override { return tool_.offersFixLength; }
  void SetFixLength(bool on) override { fixLength_ = on; }
  bool GetFixLength() override { return fixLength_; }

  /// Drawing tools show the cross over the page.
  void UpdateCursor(int x, int y) override;
  void OnSetCursor(const GkPoint* pagePoint, GkSurface* surface) override;

  /// A repaint drew the page under the feedback: draws it again there if
  /// it is shown.
  void OnDrawFeedback(GkSurface* surface) override;
  /// The view loses the focus: the feedback is hidden; what the user has
  /// entered is kept, and the next pointer move shows it again.
  void OnEraseFeedback(GkSurface* surface) override;

  /// Reset, then back to the selection tool.
  void OnCancelDrawing() override;
  void OnRestartSteps() override { Reset(); }

  /// The figure the next commit puts on the page; null while inactive or
  /// when the factory makes no figure of the tool's kind.
  GmObject* GetPrototype() const { return prototype_; }

 protected:
  explicit GcDrawController(const Tool& tool);

  /// Draws the rubber band of the current state on a surface set up with
  /// the feedback pen in XOR; drawing it twice erases it.
  virtual void DrawFeedback(GkSurface& surface) = 0;
  /// Forgets the points of the figure under way.
  virtual void ForgetInput() = 0;
  /// Gives a new prototype what the tool needs before it is selected.
  virtual void PreparePrototype(GmObject& /*prototype*/) {}

  /// Shows or hides the feedback on surface (null: a fresh surface of the
  /// active view); nothing happens when it already is so.
  void ShowFeedback(GkSurface* surface);
  void HideFeedback(GkSurface* surface);

  /// The prototype as the figure class the tool draws, or null.
  template <typename Figure>
  Figure* PrototypeAs() const {
    return dynamic_cast<Figure*>(prototype_);
  }
  /// Puts the prototype, once given its geometry, on the page with undo
  /// recording, then makes and selects a fresh one; false without one.
  bool CommitPrototype();

  /// One step of a drag: hides the feedback, scrolls the view when the
  /// pointer has left it (AutoScroll), sets point to value and shows the
  /// feedback again (on a fresh surface when the view scrolled).
  void MoveDraggedPoint(GkPoint pointer, GkPoint& point, GkPoint value, GkSurface* surface);

  /// p, or with Shift in flags p turned about anchor to the nearest of the
  /// eight 45-degree directions at the same distance.
  static GkPoint ConstrainDirection(GkPoint anchor, GkPoint p, UINT flags);

  void SetDrawing(bool drawing) { GcDrawGuidanceAttribute::SetDrawing(drawing, this); }

 private:
  /// Draws the feedback with the feedback pen, putting the surface back.
  void DrawFeedbackOn(GkSurface& surface);
  void MakePrototype();

  static inline bool defaultFixStart_ = false;
  static inline bool defaultFixLength_ = false;

  Tool tool_;
  bool fixStart_;
  bool fixLength_;
  GmObject* prototype_ = nullptr;  // owned until committed or discarded
  bool feedbackShown_ = false;
};

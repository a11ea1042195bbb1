#pragma once
// The small view inside the function-graph dialog, without its window: a
// page of 21000 x 5000 units at 100% that shows one object and nothing
// else. It hears the model, and tells the view listeners about itself,
// only while it has the focus. Before the toolkit turns a key into
// characters the view takes the editing keys itself, and Delete first
// goes to the tools as the delete command.

#include "views/GvPageView.h"

class GmObject;

class GvChildView : public GvPageView {
 public:
  static constexpr GkSize kChildPageSize{21000, 5000};

  GvChildView();
  ~GvChildView() override;

  /// The object shown (not owned; null shows the white page only).
  void SetObject(GmObject* object);
  GmObject* GetObject() const { return object_; }
  bool IsChildView() const override { return true; }

  /// The view gains or loses the focus.
  void FocusIn();
  void FocusOut();
  /// A key-down before translation: delivered to the key listeners; true
  /// when it is one of the editing keys (Delete, Backspace, Tab, Return,
  /// the page, line-end and arrow keys, Insert) that make no characters.
  bool PreTranslateKeyDown(UINT code, UINT repeat, UINT flags);

 protected:
  void PaintPage(GkSurface& surface, std::optional<GkRect> pageArea) override;

 private:
  GmObject* object_ = nullptr;
  bool hearing_ = false;
};

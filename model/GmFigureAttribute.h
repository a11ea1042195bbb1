#pragma once
// The five drawing attributes of a figure (fill colour, line style, line
// width, line colour, fill pattern), and the defaults new figures of a
// class start with. The defaults are class-wide: a class with defaults of
// its own (text) overrides the default accessors.

#include "platform/GkTypes.h"

/// One class's set of defaults.
struct GmFigureDefaults {
  COLORREF fillColor = GK_COLOR_NONE;
  int lineStyle = 1;
  int lineWidth = 25;  // 0.25 mm
  COLORREF lineColor = 0;
  int fillPattern = 0;
};

class GmFigureAttribute {
 public:
  virtual ~GmFigureAttribute() = default;

  virtual void SetDefaultFillColor(COLORREF c) { FigureDefaults().fillColor = c; }
  virtual COLORREF GetDefaultFillColor() { return FigureDefaults().fillColor; }
  virtual void SetDefaultLineStyle(int style) { FigureDefaults().lineStyle = style; }
  virtual int GetDefaultLineStyle() { return FigureDefaults().lineStyle; }
  virtual void SetDefaultLineWidth(int width) { FigureDefaults().lineWidth = width; }
  virtual int GetDefaultLineWidth() { return FigureDefaults().lineWidth; }
  virtual void SetDefaultLineColor(COLORREF c) { FigureDefaults().lineColor = c; }
  virtual int GetDefaultFillPattern() { return FigureDefaults().fillPattern; }
  virtual void SetDefaultFillPattern(int pattern) { FigureDefaults().fillPattern = pattern; }
  virtual COLORREF GetDefaultLineColor() { return FigureDefaults().lineColor; }

  virtual BOOL HasFillColor() = 0;
  virtual BOOL SetFillColor(COLORREF c) = 0;
  virtual BOOL GetFillColor(COLORREF* out) = 0;
  /// Whether the fill list offers "no fill".
  virtual BOOL AllowsNoFill() { return HasFillColor(); }
  virtual BOOL HasLineStyle() = 0;
  virtual BOOL SetLineStyle(int style) = 0;
  virtual BOOL GetLineStyle(int* out) = 0;
  virtual BOOL HasLineWidth() = 0;
  virtual BOOL SetLineWidth(int width) = 0;
  virtual BOOL GetLineWidth(int* out) = 0;
  virtual BOOL HasLineColor() = 0;
  virtual BOOL SetLineColor(COLORREF c) = 0;
  virtual BOOL GetLineColor(COLORREF* out) = 0;
  /// Whether the five attributes are stored in files and edited on the
  /// figure property page.
  virtual BOOL HasFigureAttributes() = 0;
  virtual BOOL HasFillPattern() { return HasFillColor(); }
  virtual BOOL SetFillPattern(int bitmapId) = 0;
  virtual BOOL GetFillPattern(int* out) = 0;

  /// The defaults of figures in general (not of a class with its own).
  static GmFigureDefaults& FigureDefaults();
};

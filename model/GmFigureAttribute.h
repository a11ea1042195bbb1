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

  virtual bool HasFillColor() = 0;
  virtual bool SetFillColor(COLORREF c) = 0;
  virtual bool GetFillColor(COLORREF* out) = 0;
  /// Whether the fill list offers "no fill".
  virtual bool AllowsNoFill() { return HasFillColor(); }
  virtual bool HasLineStyle() = 0;
  virtual bool SetLineStyle(int style) = 0;
  virtual bool GetLineStyle(int* out) = 0;
  virtual bool HasLineWidth() = 0;
  virtual bool SetLineWidth(int width) = 0;
  virtual bool GetLineWidth(int* out) = 0;
  virtual bool HasLineColor() = 0;
  virtual bool SetLineColor(COLORREF c) = 0;
  virtual bool GetLineColor(COLORREF* out) = 0;
  /// Whether the five attributes are stored in files and edited on the
  /// figure property page.
  virtual bool HasFigureAttributes() = 0;
  virtual bool HasFillPattern() { return HasFillColor(); }
  virtual bool SetFillPattern(int bitmapId) = 0;
  virtual bool GetFillPattern(int* out) = 0;

  /// The defaults of figures in general (not of a class with its own).
  static GmFigureDefaults& FigureDefaults();
};

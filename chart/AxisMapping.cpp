// The axis scale: pixel span, the mappings between values and pixels both ways, the value
// distance of a pixel distance, the zoom window setters, zooming and panning.

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "chart/ChartPanel.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vx {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
const double Ln11 = std::log(11.0);

// A rounded pixel (a whole number, an infinity or NaN) as an int, saturating; NaN, which
// only windows at the ends of the doubles produce, becomes Fallback.
int ToPixel(double P, double Fallback) {
  if (std::isnan(P)) P = Fallback;
  if (P <= INT_MIN) return INT_MIN;
  if (P >= INT_MAX) return INT_MAX;
  return static_cast<int>(P);
}

double Mirror(double P, double S, double E) {
  return S + E - P;
}

// The position of V in Lo..Hi as a fraction; 0 where the quotient has no value (an
// infinite window).
double Fraction(double V, double Lo, double Hi) {
  const double T = (V - Lo) / (Hi - Lo);
  return std::isnan(T) ? 0.0 : T;
}

// ln(10 t + 1) / ln 11, which is the logarithmic spread for every base; -infinity where
// the logarithm has no value.
double LogFraction(double T) {
  const double X = 10 * T + 1;
  return X > 0 ? std::log(X) / Ln11 : -Infinity;
}

// The nearest whole number, halves to even. Below 2^51 adding and taking away 1.5 * 2^52
// rounds in the current (nearest-even) mode without a library call; larger numbers, the
// infinities and NaN go to nearbyint.
double RoundEven(double X) {
  constexpr double Magic = 6755399441055744.0; // 1.5 * 2^52
  if (std::fabs(X) < 2251799813685248.0)       // 2^51
    return (X + Magic) - Magic;
  return std::nearbyint(X);
}

// Round(A + F * (B - A)): the pixel at fraction F of A..B. An empty span keeps A (an
// infinite F would give NaN there).
double PixelAt(double A, double B, double F) {
  if (A == B) return A;
  return RoundEven(A + F * (B - A));
}

// (11^q - 1) / 10, the inverse of LogFraction.
double Spread(double Q) {
  return (std::pow(11.0, Q) - 1) / 10;
}

} // namespace

TAxisSpan AxisSpan(const TRect& R, bool Horizontal, int StartPosition, int EndPosition) {
  const std::int64_t O = Horizontal ? R.Left : R.Top;
  const double Extent = static_cast<double>(Horizontal ? std::int64_t{R.Right} - R.Left
                                                       : std::int64_t{R.Bottom} - R.Top);
  return {static_cast<double>(O) + std::nearbyint(Extent * StartPosition / 100),
          static_cast<double>(O) + std::nearbyint(Extent * EndPosition / 100)};
}

TAxisMapping AxisMappingOf(bool Logarithmic, TVXLogarithmicType Type) {
  if (!Logarithmic) return amLinear;
  switch (Type) {
  case ltCompressLeft:
    return amCompressLeft;
  case ltFishEye:
    return amFishEye;
  default:
    return amCompressRight;
  }
}

int TAxisScaleMap::ValueToPixel(double Value) const {
  double Fallback = S;
  const double P = RawPixel(std::isnan(Value) ? Lo : Value, Fallback);
  return ToPixel(P, Fallback);
}

double TAxisScaleMap::PixelOf(double Value) const {
  if (std::isnan(Value)) return Value;
  double Fallback = S;
  const double P = RawPixel(Value, Fallback);
  return std::isnan(P) ? Fallback : P;
}

double TAxisScaleMap::RawPixel(double V, double& Fallback) const {
  switch (Mapping) {
  case amLinear: {
    double T = Hi != Lo ? (V - Lo) / (Hi - Lo) : V - Lo;
    if (std::isnan(T)) T = 0;
    double P = PixelAt(S, E, T);
    if (Vertical) P = Mirror(P, S, E); // larger values lie upward
    if (Inverted) P = Mirror(P, S, E);
    Fallback = S;
    return P;
  }
  case amCompressRight:
  case amCompressLeft: {
    if (Lo == Hi) {
      Fallback = E;
      return E;
    }
    const bool Left = Mapping == amCompressLeft;
    double W = V;
    if (Left) {
      W = Hi - V + Lo;
      if (W < Lo) W = Lo;
    }
    // Below lo - (hi - lo) / 10 the logarithm has no value: such values lie beyond the
    // low end, as far as the int range reaches.
    double P = PixelAt(S, E, LogFraction(Fraction(W, Lo, Hi)));
    if (Left) P = Mirror(P, S, E);
    if (Vertical) P = Mirror(P, S, E);
    if (Inverted) P = Mirror(P, S, E);
    Fallback = S;
    return P;
  }
  case amFishEye: {
    // The span splits along the axis at M. The values above the middle of the window go
    // to the half where the linear mapping puts Hi (the high pixels on a horizontal axis,
    // the top on a vertical one, the other half when inverted), spread from M outward.
    const double M = S + std::trunc((E - S) / 2);
    const double Mid = Lo + (Hi - Lo) / 2;
    const bool UpperHigh = Vertical == Inverted;
    const bool Upper = V > Mid;
    if (Lo == Hi) {
      Fallback = M;
      return Upper == UpperHigh ? E : M;
    }
    double P;
    if (Upper) {
      const double F = LogFraction(Fraction(V, Mid, Hi));
      P = UpperHigh ? PixelAt(M, E, F) : Mirror(PixelAt(S, M, F), S, M);
    } else {
      double W = Mid - V + Lo;
      if (W < Lo) W = Lo;
      const double F = LogFraction(Fraction(W, Lo, Mid));
      P = UpperHigh ? Mirror(PixelAt(S, M, F), S, M) : PixelAt(M, E, F);
    }
    Fallback = M;
    return P;
  }
  }
  Fallback = S;
  return S;
}

double TAxisScaleMap::PixelToValue(int Pixel) const {
  if (E == S) return Lo; // no span, no values in between
  double P = Pixel;
  double V;
  switch (Mapping) {
  case amLinear:
    if (Inverted) P = Mirror(P, S, E);
    if (P < S)
      V = Lo;
    else if (P > E)
      V = Hi;
    else
      V = Lo + (P - S) / (E - S) * (Hi - Lo);
    if (Vertical) V = Hi - (V - Lo);
    break;
  case amCompressRight:
  case amCompressLeft: {
    const bool Left = Mapping == amCompressLeft;
    if (Left) P = Mirror(P, S, E);
    if (Vertical) P = Mirror(P, S, E);
    if (Inverted) P = Mirror(P, S, E);
    if (P < S)
      V = Lo;
    else if (P > E)
      V = Hi;
    else
      V = Lo + Spread((P - S) / (E - S)) * (Hi - Lo);
    if (Left) V = Hi - (V - Lo);
    break;
  }
  case amFishEye: {
    const double M = S + std::trunc((E - S) / 2);
    const double Mid = Lo + (Hi - Lo) / 2;
    const bool UpperHigh = Vertical == Inverted;
    bool Upper;
    double Q;
    if (P > M) { // the high half
      Upper = UpperHigh;
      Q = P > E ? 1 : (P - M) / (E - M);
    } else {
      Upper = !UpperHigh;
      Q = P < S ? 1 : (M == S ? 0 : (M - P) / (M - S));
    }
    if (Q >= 1)
      V = Upper ? Hi : Lo;
    else
      V = Upper ? Mid + Spread(Q) * (Hi - Mid) : Mid - Spread(Q) * (Mid - Lo);
    break;
  }
  default:
    V = Lo;
  }
  return std::isnan(V) ? Lo : V;
}

double TAxisScaleMap::PixelsToDelta(double Pixels) const {
  if (E == S) return 0;
  const double D = Pixels / (E - S) * (Hi - Lo);
  return std::isnan(D) ? 0.0 : D;
}

// ---------------------------------------------------------------- the axis

TAxisScaleMap TVXChartAxis::ScaleMap(const TRect& R, bool FullRange) const {
  TSpanCache& C = FSpanCache;
  const bool Horizontal = IsHorizontal();
  if (!(C.R == R && C.Start == FStartPosition && C.End == FEndPosition &&
        C.Horizontal == Horizontal)) {
    C.R = R;
    C.Start = FStartPosition;
    C.End = FEndPosition;
    C.Horizontal = Horizontal;
    C.Span = AxisSpan(R, Horizontal, FStartPosition, FEndPosition);
  }
  const TAxisSpan Span = C.Span;
  TAxisScaleMap Map;
  Map.S = Span.S;
  Map.E = Span.E;
  Map.Lo = FullRange ? FMinimum : FZoomMinimum;
  Map.Hi = FullRange ? FMaximum : FZoomMaximum;
  Map.Vertical = !IsHorizontal();
  Map.Inverted = FOptions.Contains(axInverted);
  Map.Mapping = AxisMappingOf(FOptions.Contains(axLogarithmic), FLogarithmicType);
  return Map;
}

int TVXChartAxis::ValueToPixel(const TRect& R, double Value) const {
  return ScaleMap(R).ValueToPixel(Value);
}

double TVXChartAxis::PixelToValue(int Pixel, const TRect& R, bool FullRange) const {
  return ScaleMap(R, FullRange).PixelToValue(Pixel);
}

double TVXChartAxis::ChartPixelToValue(int Pixel, bool FullRange) const {
  const TRect R = FPanel ? FPanel->ChartRect() : Rect(0, 0, 100, 100);
  return PixelToValue(Pixel, R, FullRange);
}

double TVXChartAxis::PixelsToDelta(int Pixels, const TRect& R) const {
  // Also on logarithmic axes: a drag moves the window by its share of the span.
  return ScaleMap(R).PixelsToDelta(Pixels);
}

// ---------------------------------------------------------------- zoom window

// Each setter calls the other at most once (FZoomCrossing): with an inverted range the
// two would otherwise hand the value back and forth forever.

namespace {

// Sets the crossing flag for a scope; clears it unless a handler destroyed the axis.
struct TCrossing {
  bool& Flag;
  TLifeGuard Alive;
  TCrossing(bool& F, TLifeWatch& Watch) : Flag(F), Alive(Watch) { Flag = true; }
  ~TCrossing() {
    if (Alive) Flag = false;
  }
  TCrossing(const TCrossing&) = delete;
  TCrossing& operator=(const TCrossing&) = delete;
};

} // namespace

void TVXChartAxis::SetZoomMinimum(double Value) {
  if (std::isnan(Value)) return;
  if (Value == FZoomMinimum) {
    UpdateIsZoomed();
    return;
  }
  FZoomMinimum = Value < FMinimum ? FMinimum : Value;
  if (FZoomMinimum > FZoomMaximum && !FZoomCrossing) {
    TCrossing Crossing(FZoomCrossing, LifeWatch());
    SetZoomMaximum(Value);
    if (!Crossing.Alive) return;
  }
  UpdateIsZoomed();
  DoChange();
}

void TVXChartAxis::SetZoomMaximum(double Value) {
  if (std::isnan(Value)) return;
  if (Value == FZoomMaximum) {
    UpdateIsZoomed();
    return;
  }
  FZoomMaximum = Value > FMaximum ? FMaximum : Value;
  if (FZoomMinimum > FZoomMaximum && !FZoomCrossing) {
    TCrossing Crossing(FZoomCrossing, LifeWatch());
    SetZoomMinimum(Value);
    if (!Crossing.Alive) return;
  }
  UpdateIsZoomed();
  DoChange();
}

// ---------------------------------------------------------------- zoom and pan

// Each operation notifies through the setter it calls and once more at its end; a handler
// reached by the first may destroy the axis (with its panel) or a chart.

void TVXChartAxis::ZoomToRect(const TRect& R) {
  const double A = ChartPixelToValue(IsHorizontal() ? R.Right : R.Top, false);
  const double B = ChartPixelToValue(IsHorizontal() ? R.Left : R.Bottom, false);
  if (std::isnan(A) || std::isnan(B)) return;
  TLifeGuard Alive(LifeWatch());
  FZoomMaximum = std::max(A, B);
  SetZoomMinimum(std::min(A, B));
  if (Alive) DoChange();
}

void TVXChartAxis::ZoomToValueRect(const TVXRealRect& R) {
  const double A = IsHorizontal() ? R.Left : R.Top;
  const double B = IsHorizontal() ? R.Right : R.Bottom;
  if (std::isnan(A) || std::isnan(B)) return;
  TLifeGuard Alive(LifeWatch());
  FZoomMaximum = std::max(A, B);
  SetZoomMinimum(std::min(A, B));
  if (Alive) DoChange();
}

void TVXChartAxis::Unzoom() {
  TLifeGuard Alive(LifeWatch());
  FZoomMaximum = FMaximum;
  SetZoomMinimum(FMinimum);
  if (Alive) DoChange();
}

void TVXChartAxis::Pan(double Delta) {
  if (std::isnan(Delta)) return;
  double D = Delta;
  if (FZoomMinimum + D < FMinimum)
    D = FMinimum - FZoomMinimum;
  else if (FZoomMaximum + D > FMaximum)
    D = FMaximum - FZoomMaximum;
  const double A = FZoomMinimum;
  const double B = FZoomMaximum;
  TLifeGuard Alive(LifeWatch());
  SetZoomMinimum(A + D);
  if (!Alive) return;
  SetZoomMaximum(B + D);
  if (Alive) DoChange();
}

void TVXChartAxis::PanPixels(int Pixels) {
  const TRect R = FPanel ? FPanel->ChartRect() : Rect(0, 0, 100, 100);
  Pan(PixelsToDelta(Pixels, R));
}

} // namespace vx

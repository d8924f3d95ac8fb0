// The line family: properties, segment points, preview values and the drawing of lines,
// areas, stair steps and curves, segment by segment or reduced per pixel column.

#include "charts/LineChart.h"

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "graphics/Clipping.h"
#include "graphics/Spline.h"
#include "platform/core/Canvas.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

// ---------------------------------------------------------------- properties

void TVXCustomLineChart::InitDefaults() {
  TVXChart::InitDefaults();
  Pen().SetWidth(2);
  SetOptions(Options() - coAllowSingleValue);
  Values().SetSortByDimension(0);
  Values().SetSorted(true);
}

std::unique_ptr<TVXChartValues> TVXCustomLineChart::CreateValues() {
  return std::make_unique<TVX2DChartValues>(this);
}

std::unique_ptr<TPen> TVXCustomLineChart::CreatePen() {
  return std::make_unique<TVXLineChartPen>();
}

void TVXCustomLineChart::SetLineStyle(TLineChartStyle Value) {
  if (SetField(FLineStyle, Value)) Changed();
}

void TVXCustomLineChart::SetEnabled(TBasicCharts Value) {
  if (SetField(FEnabled, Value)) Changed();
}

void TVXCustomLineChart::SetOptions(TChartOptions Value) {
  TVXChart::SetOptions(Value - coAllowSingleValue);
}

void TVXCustomLineChart::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXCustomLineChart*>(Source)) {
    FLineStyle = Src->FLineStyle;
    FEnabled = Src->FEnabled;
  }
  // A chart of another kind may bring coAllowSingleValue: one bracket, one notification.
  TUpdateGuard Guard(*this);
  TVXChart::Assign(Source);
  SetOptions(Options());
}

void TVXCustomLineChart::CreatePreviewValues() {
  if (ComponentState().Contains(csLoading)) return;
  // The end of the bracket reaches application handlers, which may destroy the chart.
  TLifeGuard Alive(LifeWatch());
  TVX2DChartValues& V = Values();
  {
    TUpdateGuard Guard(V);
    V.AddXY("Research", -1, 5, 13);
    V.AddXY("Purchases", -1, 15, 75);
    V.AddXY("Manufacturing", -1, 100, 200);
    V.AddXY("Marketing", -1, 300, 100);
    V.AddXY("Development", -1, 400, 500);
  }
  if (Alive) SetPreview(true);
}

void TVXCustomLineChart::GetSegmentPoints(TPoint Prev, TPoint Cur, TPoints& Points,
                                          const TRect& Rect) {
  Points.clear();
  const bool Area = FEnabled.Contains(bcArea);
  if (Area) Points.push_back({Prev.X, Rect.Bottom});
  Points.push_back(Prev);
  if (FLineStyle == lsStairStep) Points.push_back({Cur.X, Prev.Y});
  if (FLineStyle == lsStairStepInverted) Points.push_back({Prev.X, Cur.Y});
  Points.push_back(Cur);
  if (Area) Points.push_back({Cur.X, Rect.Bottom});
}

bool TVXCustomLineChart::LabelsOnLines() const {
  return Options().Contains(coLabelEachPoint);
}

TColor TVXCustomLineChart::SegmentColor(const TVXChartValue& Value, bool Area) const {
  if (Value.Selected()) return SelectionColor();
  if (Options().Contains(coColorEachPoint)) return Value.Color();
  return Area ? Brush().Color() : Pen().Color();
}

TColor TVXLineChart::GetColor() const {
  return Pen().Color();
}

void TVXLineChart::SetColor(TColor Value) {
  if (Pen().Color() != Value) Pen().SetColor(Value);
}

void TVXLineChart::InitDefaults() {
  TVXCustomLineChart::InitDefaults();
  SetEnabled({bcLine});
}

void TVXAreaChart::InitDefaults() {
  TVXCustomLineChart::InitDefaults();
  SetEnabled({bcArea});
}

// ---------------------------------------------------------------- drawing

namespace {

// Pixels are kept within this distance of 0 (beyond a logarithmic window's low end they
// are infinite), far outside every plot, so clipping never meets an infinity. Slopes stay
// true for every finite pixel below it.
constexpr double FarPixel = 1e250;

double Tame(double P) {
  return std::clamp(P, -FarPixel, FarPixel);
}

} // namespace

struct TVXCustomLineChart::TPlot {
  TRect Rect;
  TAxisScaleMap H;
  TAxisScaleMap V;
  double Offset = 0;
  /// The plot grown by a few pixels (more than half the pen): what is cut off beyond it is
  /// never painted into the plot.
  TVXRealRect Box;
  bool Area = false;
  TLineChartStyle Style = lsStraight;
  int LabelUp = 0;
  std::vector<TVXRealPoint> Scratch;
  TPoints Ends; // the kept segments of a wide pen, in pairs

  /// The point of a value; false for a gap (X or Y plus offset NaN or infinite).
  bool Map(const TVXChartValue& Value, TVXRealPoint& P) const {
    const double X = Value.Numbers(0);
    const double Y = Value.Numbers(1) + Offset;
    if (!std::isfinite(X) || !std::isfinite(Y)) return false;
    P = {Tame(H.PixelOf(X)), Tame(V.PixelOf(Y))};
    return true;
  }
  bool Inside(const TVXRealPoint& P) const { return InBox(P, Box); }
};

void TVXCustomLineChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVX2DChartValues& V = Values();
  TVXChartAxis* HAxis = HorizAxisObject();
  TVXChartAxis* VAxis = VertAxisObject();
  if (V.Count() < 2 || !HAxis || !VAxis) return;
  // The range may be stale (changes while hidden or in a bracket are not announced).
  UpdateVisibleRange(HAxis);
  const int First = std::max(FirstVisible(), 0);
  const int Last = std::min(LastVisible(), V.Count() - 1);
  if (FirstVisible() < 0 || First > Last) return;
  TVXChart::Draw(Canvas, Rect);

  TPlot Plot;
  Plot.Rect = Rect;
  Plot.H = HAxis->ScaleMap(Rect);
  Plot.V = VAxis->ScaleMap(Rect);
  Plot.Offset = GetVerticalOffset();
  const double Grow = std::min(Pen().Width(), 1 << 16) + 4.0;
  Plot.Box = {Rect.Left - Grow, Rect.Top - Grow, Rect.Right + Grow, Rect.Bottom + Grow};
  Plot.Area = FEnabled.Contains(bcArea);
  Plot.Style = FLineStyle;
  Plot.LabelUp = Canvas.TextHeight("W");

  const bool Line = !Plot.Area && FEnabled.Contains(bcLine);
  if (FEnabled.Contains(bcLine) &&
      (FLineStyle == lsCurveInterpolation || FLineStyle == lsCurveApproximation)) {
    DrawCurve(Canvas, Plot, First, Last);
    return;
  }
  const bool Dense = Last - First + 1 > 64;
  if ((Line || Plot.Area) && FReducedDrawing && Dense && !LabelsOnLines()) {
    if (!DrawReducedFast(Canvas, Plot, First, Last)) DrawReducedRuns(Canvas, Plot, First, Last);
    TVXRealPoint P;
    if (Plot.Map(*V.Items(Last), P)) Canvas.MoveTo(RoundPoint(P).X, RoundPoint(P).Y);
    return;
  }
  DrawSegments(Canvas, Plot, First, Last);
}

namespace {

void DrawValuePoints(TCanvas& Canvas, std::span<const TVXRealPoint> Points, bool Closed,
                     const TVXRealRect& Box) {
  const bool Inside = std::all_of(Points.begin(), Points.end(),
                                  [&Box](const TVXRealPoint& P) { return InBox(P, Box); });
  if (Closed) {
    std::vector<TVXRealPoint> Cut;
    if (!Inside) {
      Cut = ClipPolygon(Points, Box);
      if (Cut.size() < 3) return;
      Points = Cut;
    }
    TPoints Pixels;
    Pixels.reserve(Points.size());
    for (const TVXRealPoint& P : Points)
      Pixels.push_back(RoundPoint(P));
    Canvas.Polygon(Pixels);
    return;
  }
  if (Inside) {
    TPoints Pixels;
    Pixels.reserve(Points.size());
    for (const TVXRealPoint& P : Points)
      Pixels.push_back(RoundPoint(P));
    Canvas.Polyline(Pixels);
    return;
  }
  for (const TPoints& Part : ClipPolyline(Points, Box))
    Canvas.Polyline(Part);
}

// Where the canvas pen may be moved to: the point, kept inside the int range.
void MoveToPoint(TCanvas& Canvas, const TVXRealPoint& P) {
  const TPoint Q = RoundPoint(P);
  Canvas.MoveTo(Q.X, Q.Y);
}

// A label anchor well inside the int range (a label of a point far away is not drawn).
bool LabelPlace(const TVXRealPoint& P) {
  constexpr double Reach = 1 << 30;
  return std::fabs(P.X) < Reach && std::fabs(P.Y) < Reach;
}

} // namespace

void TVXCustomLineChart::DrawSegments(TCanvas& Canvas, TPlot& Plot, int First, int Last) {
  TVX2DChartValues& V = Values();
  const bool Line = !Plot.Area && FEnabled.Contains(bcLine);
  if (!Line && !Plot.Area) return;
  const bool Labels = LabelsOnLines();
  TVXRealPoint P;
  bool PValid = Plot.Map(*V.Items(First), P);
  if (PValid) {
    MoveToPoint(Canvas, P);
    // The first value is labelled like every other.
    if (Labels && LabelPlace(P))
      DrawValueLabel(Canvas, *V.Items(First), int(P.X), int(P.Y) - Plot.LabelUp);
  }
  TPoints Pixels;
  for (int I = First + 1; I <= Last && I < V.Count(); ++I) {
    TVXChartValue& Value = *V.Items(I);
    TVXRealPoint Q;
    const bool QValid = Plot.Map(Value, Q);
    if (PValid && QValid) {
      const TColor Color = SegmentColor(Value, Plot.Area);
      if (Plot.Area)
        Canvas.Brush().SetColor(Color);
      else
        Canvas.Pen().SetColor(Color);
      if (Value.Visible()) {
        if (Plot.Inside(P) && Plot.Inside(Q)) {
          GetSegmentPoints(RoundPoint(P), RoundPoint(Q), Pixels, Plot.Rect);
          if (Plot.Area)
            Canvas.Polygon(Pixels);
          else
            Canvas.Polyline(Pixels);
        } else {
          // Far away: the segment is cut in doubles and keeps its slope.
          std::vector<TVXRealPoint>& Pts = Plot.Scratch;
          Pts.clear();
          const double Bottom = Plot.Rect.Bottom;
          if (Plot.Area) Pts.push_back({P.X, Bottom});
          Pts.push_back(P);
          if (FLineStyle == lsStairStep) Pts.push_back({Q.X, P.Y});
          if (FLineStyle == lsStairStepInverted) Pts.push_back({P.X, Q.Y});
          Pts.push_back(Q);
          if (Plot.Area) Pts.push_back({Q.X, Bottom});
          DrawValuePoints(Canvas, Pts, Plot.Area, Plot.Box);
        }
      }
    }
    if (QValid) {
      if (Labels && LabelPlace(Q)) DrawValueLabel(Canvas, Value, int(Q.X), int(Q.Y) - Plot.LabelUp);
      MoveToPoint(Canvas, Q);
    }
    P = Q;
    PValid = QValid;
  }
}

// A run: consecutive segments of one colour into visible values. Per pixel column it keeps
// the first, lowest, highest and last point in index order, and every point of the column
// it is in when it ends (a line leaves out its end pixel, so a reduced column could lose
// the pixel where the path came back to its end).
struct TVXCustomLineChart::TRun {
  TColor Color = clBlack;
  bool Open = false;
  double Column = 0;
  std::vector<TVXRealPoint> Kept;
  std::vector<TVXRealPoint> ColumnPoints;

  void Add(const TVXRealPoint& P) {
    if (!ColumnPoints.empty() && P.X != Column) CloseColumn();
    if (ColumnPoints.empty()) Column = P.X;
    ColumnPoints.push_back(P);
  }
  void CloseColumn() {
    const std::size_t N = ColumnPoints.size();
    if (N <= 4) {
      Kept.insert(Kept.end(), ColumnPoints.begin(), ColumnPoints.end());
    } else {
      std::size_t Lo = 0, Hi = 0;
      for (std::size_t I = 1; I < N; ++I) {
        if (ColumnPoints[I].Y < ColumnPoints[Lo].Y) Lo = I;
        if (ColumnPoints[I].Y > ColumnPoints[Hi].Y) Hi = I;
      }
      KeepInOrder(0, Lo, Hi, N - 1);
    }
    ColumnPoints.clear();
  }
  void KeepInOrder(std::size_t A, std::size_t B, std::size_t C, std::size_t D) {
    if (B > C) std::swap(B, C);
    Kept.push_back(ColumnPoints[A]);
    if (B != A) Kept.push_back(ColumnPoints[B]);
    if (C != B && C != A) Kept.push_back(ColumnPoints[C]);
    if (D != C && D != B && D != A) Kept.push_back(ColumnPoints[D]);
  }
};

// ---------------------------------------------------------------- curves

void TVXCustomLineChart::DrawCurve(TCanvas& Canvas, TPlot& Plot, int First, int Last) {
  TVX2DChartValues& V = Values();
  int Start = First, End = Last;
  if (End - Start < 2) {
    Start = std::max(0, First - 1);
    End = std::min(V.Count() - 1, Last + 1);
  }
  const bool Approximate = FLineStyle == lsCurveApproximation;
  const bool Colored = !Approximate && Options().Contains(coColorEachPoint);
  const bool Labels = LabelsOnLines();
  {
    TVXRealPoint P0;
    if (Plot.Map(*V.Items(Start), P0)) MoveToPoint(Canvas, P0);
  }
  // A gap splits the values into curves of their own.
  std::vector<TVXRealPoint> K;
  std::vector<int> Index;
  const auto Flush = [&] {
    if (K.size() >= 2) {
      const TSplineSamples U = CalcSplineSamples(K, Approximate, 1, &Plot.Box);
      const auto Near = [](const TVXRealPoint& P) { return LabelPlace(P); };
      if (!Colored && FReducedDrawing && Canvas.Pen().Width() == 1 && U.Points.size() > 256 &&
          std::all_of(U.Points.begin(), U.Points.end(), Near)) {
        // A dense curve in a one-pixel pen is one run: its pixels are those of its samples
        // rounded and reduced per column (where the run is cut at the grown plot, the cut
        // lies outside the plot).
        TRun Run;
        Run.Open = true;
        Run.Color = Canvas.Pen().Color();
        for (const TVXRealPoint& P : U.Points) {
          const TPoint Q = RoundPoint(P);
          Run.Add({double(Q.X), double(Q.Y)});
        }
        FlushRun(Canvas, Plot, Run);
      } else if (!Colored) {
        DrawValuePoints(Canvas, U.Points, false, Plot.Box);
      } else {
        // Piece k leads into point k, in the colour of its value.
        for (std::size_t Kk = 1; Kk < K.size(); ++Kk) {
          const TVXChartValue& Value = *V.Items(Index[Kk]);
          Canvas.Pen().SetColor(Value.Selected() ? SelectionColor() : Value.Color());
          if (!Value.Visible()) continue;
          const std::size_t From = Kk == 1 ? 0 : U.SpanEnds[Kk - 2];
          const std::size_t To = U.SpanEnds[Kk - 1];
          DrawValuePoints(Canvas, std::span(U.Points).subspan(From, To - From + 1), false,
                          Plot.Box);
        }
      }
    }
    if (Labels) {
      for (std::size_t Kk = 0; Kk < K.size(); ++Kk) {
        if (Index[Kk] < First || Index[Kk] > Last || !LabelPlace(K[Kk])) continue;
        DrawValueLabel(Canvas, *V.Items(Index[Kk]), int(K[Kk].X), int(K[Kk].Y) - Plot.LabelUp);
      }
    }
    K.clear();
    Index.clear();
  };
  for (int I = Start; I <= End; ++I) {
    TVXRealPoint P;
    if (!Plot.Map(*V.Items(I), P)) {
      Flush();
      continue;
    }
    K.push_back(P);
    Index.push_back(I);
  }
  Flush();
}

// ---------------------------------------------------------------- reduced drawing

void TVXCustomLineChart::FlushRun(TCanvas& Canvas, TPlot& Plot, TRun& Run) {
  if (!Run.Open) return;
  // The last column keeps all its points.
  Run.Kept.insert(Run.Kept.end(), Run.ColumnPoints.begin(), Run.ColumnPoints.end());
  Run.ColumnPoints.clear();
  Run.Open = false;
  std::vector<TVXRealPoint>& Pts = Run.Kept;
  const bool Stairs = Plot.Style == lsStairStep || Plot.Style == lsStairStepInverted;
  if (Plot.Area)
    Canvas.Brush().SetColor(Run.Color);
  else
    Canvas.Pen().SetColor(Run.Color);
  if (Pts.size() >= 2 && !Plot.Area && !Stairs && Canvas.Pen().Width() > 1) {
    // Wide pens end and join segments round; a joined polyline is rasterised a pixel apart
    // from separate segments here and there, so the kept segments are separate lines, in
    // one call where they lie inside the plot (the canvas may draw them at once).
    TPoints& Ends = Plot.Ends;
    Ends.clear();
    for (std::size_t I = 1; I < Pts.size(); ++I) {
      const TVXRealPoint &P = Pts[I - 1], &Q = Pts[I];
      if (InBox(P, Plot.Box) && InBox(Q, Plot.Box)) {
        Ends.push_back(RoundPoint(P));
        Ends.push_back(RoundPoint(Q));
      } else {
        const TVXRealPoint Segment[] = {P, Q};
        DrawValuePoints(Canvas, Segment, false, Plot.Box);
      }
    }
    Canvas.Lines(Ends);
  } else if (Pts.size() >= 2 && (Plot.Area || Canvas.Pen().Width() > 1)) {
    // Areas are one polygon per kept segment; wide stair steps one polyline per step.
    std::vector<TVXRealPoint> Segment;
    const double Bottom = Plot.Rect.Bottom;
    for (std::size_t I = 1; I < Pts.size(); ++I) {
      const TVXRealPoint &P = Pts[I - 1], &Q = Pts[I];
      Segment.clear();
      if (Plot.Area) Segment.push_back({P.X, Bottom});
      Segment.push_back(P);
      if (Stairs)
        Segment.push_back(Plot.Style == lsStairStep ? TVXRealPoint{Q.X, P.Y}
                                                    : TVXRealPoint{P.X, Q.Y});
      Segment.push_back(Q);
      if (Plot.Area) Segment.push_back({Q.X, Bottom});
      DrawValuePoints(Canvas, Segment, Plot.Area, Plot.Box);
    }
  } else if (Pts.size() >= 2) {
    if (Stairs) {
      std::vector<TVXRealPoint>& Steps = Plot.Scratch;
      Steps.clear();
      Steps.reserve(Pts.size() * 2);
      Steps.push_back(Pts[0]);
      for (std::size_t I = 1; I < Pts.size(); ++I) {
        const TVXRealPoint &P = Pts[I - 1], &Q = Pts[I];
        Steps.push_back(Plot.Style == lsStairStep ? TVXRealPoint{Q.X, P.Y}
                                                  : TVXRealPoint{P.X, Q.Y});
        Steps.push_back(Q);
      }
      DrawValuePoints(Canvas, Steps, false, Plot.Box);
    } else {
      DrawValuePoints(Canvas, Pts, false, Plot.Box);
    }
  }
  Pts.clear();
}

void TVXCustomLineChart::DrawReducedRuns(TCanvas& Canvas, TPlot& Plot, int First, int Last) {
  TVX2DChartValues& V = Values();
  TRun Run;
  TVXRealPoint P;
  bool PValid = Plot.Map(*V.Items(First), P);
  for (int I = First + 1; I <= Last; ++I) {
    const TVXChartValue& Value = *V.Items(I);
    TVXRealPoint Q;
    const bool QValid = Plot.Map(Value, Q);
    const bool Drawn = PValid && QValid && Value.Visible();
    if (!Drawn) {
      FlushRun(Canvas, Plot, Run);
    } else {
      const TColor Color = SegmentColor(Value, Plot.Area);
      if (Run.Open && Color != Run.Color) FlushRun(Canvas, Plot, Run);
      if (!Run.Open) {
        Run.Open = true;
        Run.Color = Color;
        Run.Add(P);
      }
      Run.Add(Q);
    }
    P = Q;
    PValid = QValid;
  }
  FlushRun(Canvas, Plot, Run);
  // The pen ends in the chart's own colour only where a segment set it: as drawn above.
}

void TVXCustomLineChart::UpdateSummary() {
  const TVX2DChartValues& V = Values();
  if (FSummaryCount == V.Count() && FSummaryStamp == V.Generation()) return;
  constexpr int B = 64;
  const int N = V.Count();
  FSummary.assign(static_cast<std::size_t>((N + B - 1) / B), TBlock{});
  for (int Start = 0, K = 0; Start < N; Start += B, ++K) {
    TBlock& Block = FSummary[static_cast<std::size_t>(K)];
    Block.Finite = true;
    Block.Min = std::numeric_limits<double>::infinity();
    Block.Max = -Block.Min;
    Block.ArgMin = Block.ArgMax = Start;
    for (int I = Start; I < std::min(N, Start + B); ++I) {
      const TVXChartValue& Value = *V.Items(I);
      const double X = Value.Numbers(0), Y = Value.Numbers(1);
      if (!std::isfinite(X) || !std::isfinite(Y)) Block.Finite = false;
      if (Y < Block.Min) {
        Block.Min = Y;
        Block.ArgMin = I;
      }
      if (Y > Block.Max) {
        Block.Max = Y;
        Block.ArgMax = I;
      }
    }
  }
  FSummaryCount = N;
  FSummaryStamp = V.Generation();
}

// One run over values known to ascend in X, on linear axes: the columns are found by
// galloping and halving, the extremes of Y in the block summary, and only kept points are
// mapped. Values beyond the clip cost only the one neighbour the line needs.
bool TVXCustomLineChart::DrawReducedFast(TCanvas& Canvas, TPlot& Plot, int First, int Last) {
  TVX2DChartValues& V = Values();
  if (Plot.H.Mapping != amLinear || Plot.V.Mapping != amLinear) return false;
  if (Plot.Style != lsStraight && Plot.Style != lsStairStep && Plot.Style != lsStairStepInverted)
    return false;
  if (Options().Contains(coColorEachPoint) || V.SelectedCount() != 0 ||
      V.VisibleCount() != V.Count() || !std::isfinite(Plot.Offset) || !V.AscendsWithoutNaN(0))
    return false;
  constexpr int B = 64;
  const auto XPixel = [&](int I) { return Tame(Plot.H.PixelOf(V.Items(I)->Numbers(0))); };
  // Every value read is checked: a gap (not finite) leaves the drawing to the general
  // reduction, before anything is drawn.
  bool Gap = false;
  const auto Point = [&](int I) {
    const TVXChartValue& Value = *V.Items(I);
    const double X = Value.Numbers(0), Y = Value.Numbers(1) + Plot.Offset;
    if (!std::isfinite(X) || !std::isfinite(Y)) Gap = true;
    return TVXRealPoint{Tame(Plot.H.PixelOf(X)), Tame(Plot.V.PixelOf(Y))};
  };
  // The summary pays where columns hold many values; with a few per column (a live window
  // of ten thousand) reading them is as cheap as rebuilding it after every append.
  const double Columns =
      std::min(std::fabs(XPixel(Last) - XPixel(First)), double(Canvas.ClipRect().Width())) + 1;
  const bool Summary = (Last - First + 1) >= 32 * Columns;
  if (Summary) {
    UpdateSummary();
    for (int K = First / B; K <= Last / B; ++K)
      if (!FSummary[static_cast<std::size_t>(K)].Finite) return false;
  }
  // Columns in index order: the key grows with the index whichever way the axis runs.
  const double Dir = XPixel(Last) < XPixel(First) ? -1 : 1;
  const auto Key = [&](int I) { return Dir * XPixel(I); };
  const TRect Clip = Canvas.ClipRect();
  const double Margin = std::min(Pen().Width(), 1 << 16) + 2.0;
  const double KLo = Dir > 0 ? Clip.Left - Margin : -(Clip.Right + Margin);
  const double KHi = Dir > 0 ? Clip.Right + Margin : -(Clip.Left - Margin);
  // The first index in From..Last + 1 whose key exceeds (Strict) or reaches Bound.
  const auto Search = [&](int From, double Bound, bool Strict) {
    const auto Past = [&](int I) { return Strict ? Key(I) > Bound : Key(I) >= Bound; };
    int Low = From, Step = 1, High = From;
    while (High <= Last && !Past(High)) {
      Low = High + 1;
      High = From + Step;
      Step *= 2;
    }
    High = std::min(High, Last + 1);
    while (Low < High) {
      const int Mid = Low + (High - Low) / 2;
      if (Past(Mid))
        High = Mid;
      else
        Low = Mid + 1;
    }
    return Low;
  };
  // Lowest and highest Y of I..E - 1 through the summary.
  const auto Extremes = [&](int I, int E, int& ArgMin, int& ArgMax) {
    double Min = std::numeric_limits<double>::infinity(), Max = -Min;
    ArgMin = ArgMax = I;
    const auto Take = [&](double Lo, int LoAt, double Hi, int HiAt) {
      if (Lo < Min) {
        Min = Lo;
        ArgMin = LoAt;
      }
      if (Hi > Max) {
        Max = Hi;
        ArgMax = HiAt;
      }
    };
    int J = I;
    while (J < E) {
      if (Summary && J % B == 0 && J + B <= E) {
        const TBlock& Block = FSummary[static_cast<std::size_t>(J / B)];
        Take(Block.Min, Block.ArgMin, Block.Max, Block.ArgMax);
        J += B;
      } else {
        const double Y = V.Items(J)->Numbers(1);
        if (!std::isfinite(Y + Plot.Offset)) Gap = true;
        Take(Y, J, Y, J);
        ++J;
      }
    }
  };

  TRun Run;
  Run.Open = true;
  Run.Color = Plot.Area ? Brush().Color() : Pen().Color();
  std::vector<TVXRealPoint>& Kept = Run.Kept;
  int I = First;
  const int S = Search(First, KLo, false);
  if (S > First) {
    Kept.push_back(Point(S - 1)); // the neighbour left of the clip
    I = S;
  }
  while (I <= Last) {
    const double C = Key(I);
    if (C > KHi) {
      Kept.push_back(Point(I)); // the neighbour right of the clip
      break;
    }
    const int E = Search(I, C, true);
    if (E > Last) {
      for (int J = I; J <= Last; ++J) // the last column keeps all its points
        Kept.push_back(Point(J));
      break;
    }
    int Lo, Hi;
    Extremes(I, E, Lo, Hi);
    if (Lo > Hi) std::swap(Lo, Hi);
    Kept.push_back(Point(I));
    if (Lo != I) Kept.push_back(Point(Lo));
    if (Hi != Lo && Hi != I) Kept.push_back(Point(Hi));
    if (E - 1 != Hi && E - 1 != Lo && E - 1 != I) Kept.push_back(Point(E - 1));
    I = E;
  }
  if (Gap) return false;
  FlushRun(Canvas, Plot, Run);
  return true;
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXLineChartPen, TPen) {
  P.Int("Width", &TVXLineChartPen::Width, &TVXLineChartPen::SetWidth, 2);
}

VX_PUBLISHED(TVXCustomLineChart, TVXChart) {
  // coAllowSingleValue is never kept: a line chart starts with the others.
  P.Set("Options", &TVXCustomLineChart::Options, &TVXCustomLineChart::SetOptions,
        TChartOptions{coColorEachPoint, coShowInLegend, coLabelEachPoint});
  // The two-dimensional collection, so that its own properties are read back.
  P.Collection("Values", [](const TVXCustomLineChart& C) -> const TVX2DChartValues& {
     return C.Values();
   }).Stored([](const TVXCustomLineChart& C) { return !C.Preview(); });
}

VX_PUBLISHED(TVXLineChart, TVXCustomLineChart) {
  P.Enum("LineStyle", &TVXLineChart::LineStyle, &TVXLineChart::SetLineStyle, lsStraight);
}

VX_PUBLISHED(TVXAreaChart, TVXCustomLineChart) {
  P.Enum("LineStyle", &TVXAreaChart::LineStyle, &TVXAreaChart::SetLineStyle, lsStraight);
}

} // namespace vx

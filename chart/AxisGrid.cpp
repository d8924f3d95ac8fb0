// The grid of an axis: its properties, and the pass that draws tick marks and grid lines.

#include "chart/AxisGrid.h"

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "graphics/Geometry.h"
#include "platform/core/Canvas.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vx {

TVXAxisGrid::TVXAxisGrid(TVXChartAxis* AAxis)
    : FAxis(AAxis), FGridPen(std::make_unique<TPen>()), FMinorGridPen(std::make_unique<TPen>()),
      FTicksPen(std::make_unique<TPen>()) {
  FGridPen->SetStyle(psDot);
  FMinorGridPen->SetColor(clInactiveBorder);
  FTicksPen->SetColor(clGray);
  FGridPen->SetOnChange(SubObjectHandler());
  FMinorGridPen->SetOnChange(SubObjectHandler());
  FTicksPen->SetOnChange(SubObjectHandler());
}

TVXAxisGrid::~TVXAxisGrid() {
  LifeWatch().EndAll();
  FGridPen->SetOnChange(nullptr);
  FMinorGridPen->SetOnChange(nullptr);
  FTicksPen->SetOnChange(nullptr);
}

void TVXAxisGrid::SetMinorTickCount(int Value) {
  if (SetField(FMinorTickCount, std::max(Value, 0))) DoChange();
}

void TVXAxisGrid::SetDrawOptions(TAxisDrawGridOptions Value) {
  if (SetField(FDrawOptions, Value)) DoChange();
}

void TVXAxisGrid::SetTickLength(int Value) {
  if (SetField(FTickLength, std::max(Value, 0))) DoChange();
}

void TVXAxisGrid::SetMinorTickLength(int Value) {
  if (SetField(FMinorTickLength, std::max(Value, 0))) DoChange();
}

void TVXAxisGrid::SetInnerLength(int Value) {
  if (SetField(FInnerLength, std::max(Value, 0))) DoChange();
}

void TVXAxisGrid::Assign(const TPersistent* Source) {
  if (const auto* G = dynamic_cast<const TVXAxisGrid*>(Source)) {
    FMinorTickCount = G->FMinorTickCount;
    FDrawOptions = G->FDrawOptions;
    FInnerLength = G->FInnerLength;
    FTickLength = G->FTickLength;
    FMinorTickLength = G->FMinorTickLength;
    // The pens' own notifications are part of the one at the end.
    FGridPen->SetOnChange(nullptr);
    FMinorGridPen->SetOnChange(nullptr);
    FTicksPen->SetOnChange(nullptr);
    FGridPen->Assign(G->FGridPen.get());
    FMinorGridPen->Assign(G->FMinorGridPen.get());
    FTicksPen->Assign(G->FTicksPen.get());
    FGridPen->SetOnChange(SubObjectHandler());
    FMinorGridPen->SetOnChange(SubObjectHandler());
    FTicksPen->SetOnChange(SubObjectHandler());
  }
  // Visible, then one notification.
  TVXChartGraphic::Assign(Source);
}

bool TVXAxisGrid::HasMajorTicks() const {
  return Visible() && (FTickLength > 0 || FInnerLength > 0) &&
         FDrawOptions.Contains(goDrawTickMarks);
}

bool TVXAxisGrid::HasMinorTicks() const {
  return Visible() && FMinorTickLength > 0 && FMinorTickCount > 0 &&
         FDrawOptions.Contains(goDrawTickMarks);
}

void TVXAxisGrid::VisibleChanged() {
  // The notification reaches the axis and through it the application, which may destroy
  // the axis and this grid with it.
  TLifeGuard Alive(LifeWatch());
  TVXChartGraphic::VisibleChanged();
  if (!Alive || !FAxis) return;
  const TAxisOptions Options = FAxis->Options();
  FAxis->SetOptions(Visible() ? Options + axShowGrid : Options - axShowGrid);
}

// ---------------------------------------------------------------- the grid pass

namespace {

// Draws the segments of one pass, selecting each pen only when it changes.
class TGridPainter {
public:
  TGridPainter(TCanvas& Canvas, const TRect& G, TVXChartAxisLocation Location, int TickSpace)
      : FCanvas(Canvas), FG(G), FLocation(Location),
        FVertical(Location == caLeft || Location == caRight) {
    // The points lie on the axis line; Out is the direction away from the plot.
    switch (Location) {
    case caLeft:
      FBase = std::int64_t{G.Left} + TickSpace;
      FOut = -1;
      break;
    case caRight:
      FBase = std::int64_t{G.Right} - TickSpace;
      FOut = 1;
      break;
    case caBottom:
      FBase = std::int64_t{G.Bottom} - TickSpace;
      FOut = 1;
      break;
    case caTop:
      FBase = std::int64_t{G.Top} + TickSpace;
      FOut = -1;
      break;
    }
    // A grid line runs from the axis line into the plot; when the bands have left no plot
    // it would run back across them, and none is drawn.
    switch (Location) {
    case caLeft:
      FGridLines = G.Right > FBase;
      break;
    case caRight:
      FGridLines = G.Left < FBase;
      break;
    case caBottom:
      FGridLines = G.Top < FBase;
      break;
    case caTop:
      FGridLines = G.Bottom > FBase;
      break;
    }
  }

  bool GridLines() const { return FGridLines; }
  // Minor points count only along the axis: on a bottom or right axis without a tick band
  // they lie on G's excluded edge.
  bool InG(std::int64_t P) const {
    return FVertical ? FG.Top <= P && P < FG.Bottom : FG.Left <= P && P < FG.Right;
  }
  // The major tick at pixel P: Length out of the plot, Inner into it.
  void Major(std::int64_t P, int Length, int Inner, const TPen& Pen) {
    Segment(P, FBase + FOut * std::int64_t{Length}, FBase - FOut * std::int64_t{Inner}, Pen);
  }
  // A minor tick: from the outer end to the point on the left and top, from the point
  // outward on the right and bottom (the end point itself is not drawn).
  void Minor(std::int64_t P, int Length, const TPen& Pen) {
    const std::int64_t Outer = FBase + FOut * std::int64_t{Length};
    if (FOut < 0)
      Segment(P, Outer, FBase, Pen);
    else
      Segment(P, FBase, Outer, Pen);
  }
  void GridLine(std::int64_t P, const TPen& Pen) {
    std::int64_t Far = 0;
    switch (FLocation) {
    case caLeft:
      Far = FG.Right;
      break;
    case caRight:
      Far = FG.Left;
      break;
    case caBottom:
      Far = FG.Top;
      break;
    case caTop:
      Far = FG.Bottom;
      break;
    }
    Segment(P, FBase, Far, Pen);
  }

private:
  // A segment across the axis at pixel P along it, from A to B across it.
  void Segment(std::int64_t P, std::int64_t A, std::int64_t B, const TPen& Pen) {
    if (FPen != &Pen) {
      FCanvas.Pen().Assign(&Pen);
      FPen = &Pen;
    }
    const int Along = ClampToInt(P);
    if (FVertical) {
      FCanvas.MoveTo(ClampToInt(A), Along);
      FCanvas.LineTo(ClampToInt(B), Along);
    } else {
      FCanvas.MoveTo(Along, ClampToInt(A));
      FCanvas.LineTo(Along, ClampToInt(B));
    }
  }

  TCanvas& FCanvas;
  TRect FG;
  TVXChartAxisLocation FLocation;
  bool FVertical;
  std::int64_t FBase = 0;
  int FOut = 1;
  bool FGridLines = false;
  const TPen* FPen = nullptr;
};

} // namespace

void TVXAxisGrid::Draw(TCanvas& Canvas, const TRect& G) {
  const TVXChartAxis* A = FAxis;
  if (!A) return;
  const double Lo = A->ZoomMinimum();
  const double Hi = A->ZoomMaximum();
  const double Max = A->Maximum();
  const double Step = FStep;
  // Grid lines do not need tick marks: only an empty option set, no step or no window
  // stop the pass.
  if (Lo == Hi || !(Step > 0) || !std::isfinite(Step) || FDrawOptions.Empty()) return;
  if (!std::isfinite(Hi - Lo) || !std::isfinite(Max)) return;
  const bool MajorTicks = HasMajorTicks();
  const bool MinorTicks = HasMinorTicks();
  const bool MajorGrid = FDrawOptions.Contains(goDrawMajorGrid);
  const bool MinorGrid = FDrawOptions.Contains(goDrawMinorGrid);

  TGridPainter Painter(Canvas, G, A->Location(), FTickSpace);
  const TAxisScaleMap Map = A->ScaleMap(G);

  // The walk begins one or two steps above the window, so that the minor ticks between
  // the window's top and the first major tick inside it are drawn too.
  double T = A->SnapGrid() ? FFirstTick + Step : TickStart(Step, Lo, Hi, Max, false).Start;
  if (Hi < Max) T = std::min(T + Step, Max);

  // At most a few ticks per pixel: on a crowded axis every k-th tick from the top.
  const double Budget = TickBudget(Map);
  const double Stride = TickStride(T, Step, Lo, Budget);
  if (Stride == 0) return;
  const bool Thinned = Stride > Step;
  const std::int64_t Count = FMinorTickCount;
  const bool Minors = (MinorTicks || MinorGrid) && Count > 0 && !Thinned;
  const double MinorStep = Step / (static_cast<double>(Count) + 1);
  std::int64_t MinorEvery = 1;
  if (Minors) {
    const double Majors = std::floor((T - Lo) / Step) + 1;
    const double PerMajor = std::max(1.0, std::floor(Budget / std::max(1.0, Majors)));
    if (static_cast<double>(Count) > PerMajor)
      MinorEvery = static_cast<std::int64_t>(std::ceil(static_cast<double>(Count) / PerMajor));
  }
  const double MinorStride = MinorStep * static_cast<double>(MinorEvery);
  const double Tol = Step * 1e-6;

  // The stride's count is rounded: the loop keeps the bound itself (two more for the
  // steps above the window).
  for (double Walk = T, Visited = 0; Visited < Budget + 2; ++Visited) {
    if (Walk < Lo - Tol) break;
    const double V = SnapTickToWindow(Walk, Step, Lo, Hi);
    if (V <= Hi) {
      const std::int64_t P = Map.ValueToPixel(V);
      if (MajorGrid && Painter.GridLines()) Painter.GridLine(P, *FGridPen);
      if (MajorTicks) Painter.Major(P, FTickLength, FInnerLength, *FTicksPen);
    }
    if (Minors) {
      // Repeated subtraction, as the labels' values come.
      double M = V;
      for (std::int64_t I = MinorEvery; I <= Count; I += MinorEvery) {
        const double Next = M - MinorStride;
        if (!(Next < M)) break;
        M = Next;
        const std::int64_t P = Map.ValueToPixel(M);
        if (!Painter.InG(P)) continue;
        if (MinorGrid && Painter.GridLines()) Painter.GridLine(P, *FMinorGridPen);
        if (MinorTicks) Painter.Minor(P, FMinorTickLength, *FTicksPen);
      }
    }
    const double Next = Walk - Stride;
    if (!(Next < Walk)) break; // no progress near 1e18 with a step of 50
    Walk = Next;
  }
}

// ---------------------------------------------------------------- stored descriptions

VX_PUBLISHED(TVXAxisGrid, TVXChartGraphic) {
  using G = TVXAxisGrid;
  P.Int("MinorTickCount", &G::MinorTickCount, &G::SetMinorTickCount, 3);
  P.Set("DrawOptions", &G::DrawOptions, &G::SetDrawOptions,
        TAxisDrawGridOptions{goDrawMajorGrid, goDrawTickMarks});
  // Whole: each pen differs from a new pen.
  P.Object("GridPen", [](const G& X) -> const TPen& { return X.GridPen(); }).WithDefaults();
  P.Object("MinorGridPen", [](const G& X) -> const TPen& {
     return X.MinorGridPen();
   }).WithDefaults();
  P.Object("TicksPen", [](const G& X) -> const TPen& { return X.TicksPen(); }).WithDefaults();
  P.Int("TickLength", &G::TickLength, &G::SetTickLength, 4);
  P.Int("MinorTickLength", &G::MinorTickLength, &G::SetMinorTickLength, 2);
  P.Int("InnerLength", &G::InnerLength, &G::SetInnerLength, 0);
  P.Bool("Visible", &G::Visible, &G::SetVisible);
}

} // namespace vx

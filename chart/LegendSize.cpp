// The legend's size and its rectangle in the area the panel offers. Sums run in 64 bits
// and are clamped to int: huge fonts, boxes, margins or line counts give a huge or
// inverted rectangle, never an overflow.

#include "chart/Legend.h"
#include "graphics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace vx {

std::int64_t TVXChartLegend::WidestLine(TCanvas& Canvas) {
  // Valid for the same lines measured on the same canvas with the same font; a probe
  // measure tells canvases apart that share an address but not a scale.
  const TFont& F = Canvas.Font();
  const TSize Probe = Canvas.TextExtent("Wg");
  std::string Key = typeid(Canvas).name();
  for (const std::int64_t V :
       {std::int64_t(reinterpret_cast<std::uintptr_t>(&Canvas)), std::int64_t{F.Height()},
        std::int64_t{F.Style().ToBits()}, std::int64_t(F.Pitch()), std::int64_t(F.Charset()),
        std::int64_t{Probe.cx}, std::int64_t{Probe.cy}})
    Key += '\x1f' + std::to_string(V);
  Key += '\x1f' + F.Name();
  const TVXLegendLines& L = *FLines;
  if (FWidthCache.Valid && FWidthCache.Version == L.Version() && FWidthCache.Key == Key)
    return FWidthCache.Widest;
  std::int64_t Widest = 0;
  for (int I = 0; I < L.Count(); ++I)
    Widest = std::max<std::int64_t>(Widest, Canvas.TextWidth(L.Strings(I)));
  FWidthCache = {std::move(Key), L.Version(), Widest, true};
  return Widest;
}

TSize TVXChartLegend::GetLegendSize(TCanvas& Canvas, const TRect& Area, int& ColumnWidth) {
  ColumnWidth = 0;
  TLifeGuard Alive(LifeWatch());
  TVXLegendLines& L = Lines(); // may ask OnGetLegendStrings
  if (!Alive) return {};
  const std::int64_t W = std::int64_t{Area.Right} - Area.Left;
  const std::int64_t N = L.Count();

  // The widest line, capped at a share of the area (ties to even); never below 0, also in
  // an area of no or negative width.
  std::int64_t Column = 0;
  if (N > 0) {
    Column = WidestLine(Canvas);
    const double Cap = std::nearbyint(static_cast<double>(W) * (FMaxWidthPct / 100.0));
    Column = std::max<std::int64_t>(0, std::min(Column, static_cast<std::int64_t>(Cap)));
  }
  ColumnWidth = ClampToInt(Column);

  const std::int64_t H = Canvas.TextHeight("A");
  const std::int64_t S = FShadow->Visible() ? FShadow->Size() : 0;
  const TVXObjectRect& M = *FMargins;
  const std::int64_t Cell = Column + 2 * std::int64_t{FBoxSize}; // at least 8
  std::int64_t Width = 0;
  std::int64_t Rows = 0;
  if (FAlign == laLeft || FAlign == laRight) {
    Width = M.Left() + Cell + M.Right() + S;
    // As tall as the rows painted, like a top or bottom legend.
    Rows = std::min<std::int64_t>(FMaxRows, N);
  } else {
    const std::int64_t Cols = std::max<std::int64_t>(1, W / Cell);
    Width = M.Left() + Cols * Cell + M.Right() + S;
    Rows = std::min<std::int64_t>(FMaxRows, (N + Cols - 1) / Cols);
  }
  const std::int64_t Height = M.Top() + Rows * H + M.Bottom() + S;
  return {ClampToInt(Width), ClampToInt(Height)};
}

TRect TVXChartLegend::GetLegendRect(TCanvas& Canvas, const TRect& Area, int& ColumnWidth) {
  Canvas.Font().Assign(&Font());
  TLifeGuard Alive(LifeWatch());
  const TSize S = GetLegendSize(Canvas, Area, ColumnWidth);
  if (!Alive) return Area;
  const TVXObjectRect& M = *FMargins;
  const std::int64_t Width = std::int64_t{M.Left()} + S.cx + M.Right();
  const std::int64_t Height = std::int64_t{M.Top()} + S.cy + M.Bottom();
  const std::int64_t CX = Area.Left + (std::int64_t{Area.Right} - Area.Left) / 2;
  const std::int64_t Half = S.cx / 2; // toward zero, also for a negative width
  const auto Rect = [](std::int64_t L, std::int64_t T, std::int64_t R, std::int64_t B) {
    return TRect{ClampToInt(L), ClampToInt(T), ClampToInt(R), ClampToInt(B)};
  };
  switch (FAlign) {
  case laLeft:
    return Rect(Area.Left, Area.Top, Area.Left + Width, Area.Top + Height);
  case laRight:
    return Rect(Area.Right - Width, Area.Top, Area.Right, Area.Top + Height);
  case laBottom:
    return Rect(CX - Half, Area.Bottom - Height, CX + Half, Area.Bottom);
  case laTop:
    return Rect(CX - Half, Area.Top, CX + Half, Area.Top + Height);
  }
  return Area;
}

} // namespace vx

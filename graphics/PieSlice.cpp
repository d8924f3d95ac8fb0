#include "graphics/PieSlice.h"

#include "graphics/Geometry.h"
#include "platform/core/Canvas.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace vx {

TPoint PiePoint(TPoint Center, std::int64_t RX, std::int64_t RY, double Angle) {
  // Reduced to one turn first, so that whole multiples of 90 degrees land exactly on the
  // axes whatever the offset.
  const double Radians = std::fmod(Angle, 360.0) * (std::numbers::pi / 180.0);
  return {RoundClamped(Center.X + std::cos(Radians) * static_cast<double>(RX)),
          RoundClamped(Center.Y - std::sin(Radians) * static_cast<double>(RY))};
}

void DrawPieSlice(TCanvas& Canvas, const TRect& Rect, int Offset, double StartAngle,
                  double EndAngle) {
  if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
  if (!std::isfinite(StartAngle) || !std::isfinite(EndAngle)) return;
  if (EndAngle < StartAngle) std::swap(StartAngle, EndAngle);
  const double Sweep = EndAngle - StartAngle;
  const TPoint Center = RectCenter(Rect);
  const std::int64_t RX = (std::int64_t{Rect.Right} - Rect.Left) / 2;
  const std::int64_t RY = (std::int64_t{Rect.Bottom} - Rect.Top) / 2;
  const TPoint Start = PiePoint(Center, RX, RY, Offset + StartAngle);
  // A full turn ends where it starts: the canvas paints the whole ellipse for two equal
  // points (the rounded end of 0..400 degrees would give a 40-degree slice instead).
  const TPoint End = Sweep >= 360 ? Start : PiePoint(Center, RX, RY, Offset + EndAngle);
  if (Start == End && Sweep <= 180) return;
  Canvas.Pie(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, Start.X, Start.Y, End.X, End.Y);
}

} // namespace vx

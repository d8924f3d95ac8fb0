#pragma once
// One slice of a pie: the part of the ellipse inscribed in a rectangle between two angles,
// filled with the canvas brush and outlined with the canvas pen.

#include "platform/core/Types.h"

#include <cstdint>

namespace vx {

class TCanvas;

/// Paints the slice of the ellipse inscribed in Rect from Offset + StartAngle to Offset +
/// EndAngle (degrees, counter-clockwise from 3 o'clock) with TCanvas::Pie, through the
/// points (cx + Round(cos a * rx), cy - Round(sin a * ry)) of both angles, (cx, cy) being
/// the centre of Rect, rx and ry half its width and height (div 2).
///
/// The slice always covers the angles between the two: a backward sweep paints the same
/// wedge as the forward one. A sweep of 360 degrees or more paints the whole ellipse. When
/// the two rounded points coincide, the canvas would paint the whole ellipse: that is kept
/// for a sweep above 180 degrees, while a thinner slice paints nothing. An empty or
/// inverted Rect and angles that are not finite paint nothing (the canvas would sort the
/// corners and paint a mirrored slice). Changes nothing on the canvas but what it draws.
void DrawPieSlice(TCanvas& Canvas, const TRect& Rect, int Offset, double StartAngle,
                  double EndAngle);

/// The point at Angle degrees on the ellipse of radii RX and RY around Center, as the pie
/// rounds it (halves to even, saturating at the int range).
TPoint PiePoint(TPoint Center, std::int64_t RX, std::int64_t RY, double Angle);

} // namespace vx

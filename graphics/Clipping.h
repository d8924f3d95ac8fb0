#pragma once
// Clipping of lines and polygons in value-space doubles (pixel positions before they are
// rounded), so that a segment to a point far outside the 32-bit range keeps its true slope
// where it crosses the visible area.

#include "graphics/Geometry.h"

#include <span>
#include <vector>

namespace vx {

/// Cuts the segment A-B to the closed box (Left <= x <= Right, Top <= y <= Bottom); false
/// when nothing of it lies inside. NaN coordinates give false.
bool ClipSegment(TVXRealPoint& A, TVXRealPoint& B, const TVXRealRect& Box);

/// The polygon cut to the closed box (Sutherland-Hodgman); its edges along the box's sides
/// join the parts. Fewer than three points when nothing is inside.
std::vector<TVXRealPoint> ClipPolygon(std::span<const TVXRealPoint> Points, const TVXRealRect& Box);

/// The parts of a polyline inside the closed box, each rounded to pixels (halves to even);
/// a part of fewer than two pixels is dropped.
std::vector<TPoints> ClipPolyline(std::span<const TVXRealPoint> Points, const TVXRealRect& Box);

/// Whether P lies inside the closed box.
inline bool InBox(const TVXRealPoint& P, const TVXRealRect& Box) {
  return P.X >= Box.Left && P.X <= Box.Right && P.Y >= Box.Top && P.Y <= Box.Bottom;
}

/// P rounded to a pixel, halves to even, saturating at the int range.
inline TPoint RoundPoint(const TVXRealPoint& P) {
  return {RoundClamped(P.X), RoundClamped(P.Y)};
}

} // namespace vx

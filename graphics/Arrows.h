#pragma once
// Arrows between two pixel points (a pen line or a band as shaft, an open, closed or filled
// head at either end, a caption of one or more lines at the middle), chains of arrows along
// a polyline, and the eight connection points of a rectangle. The arrow chart draws one
// arrow per value, the bar chart its arrow bars and the graph chart its links with them.
//
// The routines draw with the canvas pen, brush and font the caller set and leave them as
// they found them. The geometry is computed in doubles and 64-bit integers and handed to
// the canvas as saturated 32-bit coordinates, so any input draws what the arithmetic gives
// without overflowing.

#include "graphics/Geometry.h"
#include "platform/core/Published.h"
#include "platform/core/Set.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <span>
#include <string>

namespace vx {

class TCanvas;

enum TArrowOption : std::uint8_t {
  aoArrowAtStart, ///< a head at the start point
  aoArrowAtEnd,   ///< a head at the end point
  aoFillHead,     ///< heads and a wide shaft are filled polygons (brush inside, pen outline)
  aoClosedHead,   ///< the back side of a head outline is drawn too
  aoDrawCaption   ///< kept for the owner of the options; the routines draw any non-empty caption
};
VX_ENUM_NAMES(TArrowOption, "aoArrowAtStart", "aoArrowAtEnd", "aoFillHead", "aoClosedHead",
              "aoDrawCaption")
/// Bit n stands for ordinal n; every bit value fits one byte.
using TArrowOptions = TSet<TArrowOption>;
static_assert(aoDrawCaption < 8, "the arrow options are kept in one byte");

/// The points of a rectangle a link can attach to, clockwise from the top edge's middle.
enum TConnectionPoint : std::uint8_t {
  cpTop,
  cpTopRight,
  cpRight,
  cpBottomRight,
  cpBottom,
  cpBottomLeft,
  cpLeft,
  cpTopLeft
};
VX_ENUM_NAMES(TConnectionPoint, "cpTop", "cpTopRight", "cpRight", "cpBottomRight", "cpBottom",
              "cpBottomLeft", "cpLeft", "cpTopLeft")

/// Draws an arrow from (X1, Y1) to (X2, Y2) (pixels). In this order: the caption, when not
/// empty, with a clear brush and its lines (split at CR LF only) one text height apart, the
/// first with its top-left at the arrow's middle; the shaft, a pen line from tip to tip for
/// ShaftWidth 1 and otherwise a band ShaftWidth wide from ShaftWidth pixels after the start
/// to HeadSize pixels before the end (a polygon with aoFillHead, else an outline); then the
/// start head and the end head as the options ask, each HeadSize long and twice as wide.
/// Start equal to end draws nothing, the caption included. Zero and negative sizes are
/// drawn as computed (a head collapsed onto its tip or turned the other way).
void DrawArrowLine(TCanvas& Canvas, int X1, int Y1, int X2, int Y2, int HeadSize,
                   const std::string& Caption, TArrowOptions Options, int ShaftWidth);

/// Draws a chain of arrows through Points: a start head only at the first point, an end
/// head only at the last, fill, closing and shaft width on every segment. A point equal to
/// the one before it is left out first (it would make a segment that draws nothing).
/// CaptionIndex, counted on the segments that remain, is the segment that carries Caption;
/// -1 or an index past the last segment takes the middle one (the later of two), and an
/// index below -1 shows no caption. Fewer than two distinct points draw nothing.
void DrawArrowPolyline(TCanvas& Canvas, std::span<const TPoint> Points, int HeadSize,
                       const std::string& Caption, TArrowOptions Options, int ShaftWidth,
                       int CaptionIndex);

/// The pixel point of Rect that Point names: a corner, or the middle of an edge, with the
/// centre (Left + (Right - Left) div 2, Top + (Bottom - Top) div 2). Right and Bottom are
/// used as they stand; empty, inverted and extreme rectangles give what the formula gives.
/// An ordinal outside the enumeration gives the centre.
TPoint GetConnectionPoint(const TRect& Rect, TConnectionPoint Point);

} // namespace vx

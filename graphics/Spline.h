#pragma once
// Open smooth curves through pixel points: a Catmull-Rom interpolation that passes through
// every point, or a uniform cubic B-spline approximation that uses the points as control
// points. The first and last points are doubled, so a curve of n points has n - 1 spans,
// span i running from point i to point i + 1 (interpolation) or near them (approximation).
//
// Each span is sampled about every Step pixels of its chord, with t accumulated by repeated
// addition from 0, and always ends with its sample at t = 1, so the curve reaches its end.
// A span longer than MaxUniformSamples samples (a point 10^12 pixels away) is flattened
// adaptively instead: its samples lie on the curve, and where it passes through Clip the
// chords between them stay within a quarter pixel of it; pieces wholly on one side outside
// Clip keep only their ends. The sum of squares of a chord is taken in 64 bits (or doubles
// beyond), so no length overflows.

#include "graphics/Geometry.h"

#include <span>
#include <vector>

namespace vx {

class TCanvas;

/// Spans with at most this many samples are sampled uniformly; longer ones adaptively.
inline constexpr double MaxUniformSamples = 65536;

/// The samples of a curve before they are rounded to pixels.
struct TSplineSamples {
  std::vector<TVXRealPoint> Points;
  /// SpanEnds[i]: the index in Points of the last sample of span i (its point at t = 1).
  std::vector<std::size_t> SpanEnds;
};

/// The curve through (Approximate: near) Points, in doubles. Fewer than two points give no
/// samples. Clip (may be nullptr) bounds the work of very long spans. ERangeError when Step
/// is not a positive finite number.
TSplineSamples CalcSplineSamples(std::span<const TVXRealPoint> Points, bool Approximate,
                                 double Step, const TVXRealRect* Clip = nullptr);

/// The curve of CalcSplineSamples with every coordinate rounded to the nearest pixel (halves
/// to even, saturating at the int range). Consecutive spans share their joint, which is
/// listed twice.
TPoints CalcSpline(std::span<const TPoint> Points, bool Approximate, double Step);

/// CalcSpline drawn with one Polyline in the canvas pen.
void DrawSpline(TCanvas& Canvas, std::span<const TPoint> Points, bool Approximate, double Step);

} // namespace vx

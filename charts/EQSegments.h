#pragma once
// The segments of one level meter along its value axis. Segment k covers Min + k * Step to
// Min + k * Step + Fill (cut at the level with Partial); its pixels run from a, the pixel
// of its start, to b, the pixel of its end, moved one pixel back toward a where it meets c,
// the pixel of the next segment's start, so neighbours keep a gap of at least one pixel.
// All positions are shifted by the offset D.
//
// The full walk visits every lit segment. The fast walk visits only those that can show:
// it skips the segments before and after the window Lo..Hi along the axis by halving, and
// the runs of segments that start in the same pixel (a segment whose next neighbour starts
// in its own or the adjacent pixel is swallowed by the gap) by a guess from the inverse
// mapping refined by galloping. It costs about the meter's length in pixels, whatever the
// count of segments, and yields exactly the segments of the full walk that touch the window.

#include "chart/AxisScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vx {

struct TEQSegmentWalk {
  TAxisScaleMap Map; ///< the value axis
  double Min = 0;    ///< the bottom of the meter scale
  double Step = 1;   ///< (Max - Min) / Count, positive and finite
  double Fill = 1;   ///< the lit part of a step; nothing is lit when not positive
  double Offset = 0; ///< D
  double Level = 0;  ///< the meter's value, not NaN
  std::int64_t Count = 1;
  bool Partial = false;   ///< cut the level's segment at the level
  bool OnlyLevel = false; ///< only the segment holding the level (eqValue)
  std::int64_t Lo = 0;    ///< the window along the axis: pixels Lo .. Hi - 1
  std::int64_t Hi = 0;

  /// The start of segment K (K = Count is the top of the scale).
  double Start(std::int64_t K) const { return Min + static_cast<double>(K) * Step; }
  std::int64_t Pixel(double Value) const { return Map.ValueToPixel(Value + Offset); }
  std::int64_t StartPixel(std::int64_t K) const { return Pixel(Start(K)); }

  /// The last segment lit: the first whose successor starts above the level, at most
  /// Count - 1 (0 for a level below Min).
  std::int64_t LastLit() const {
    if (!(Level >= Start(1))) return 0;
    const double Guess = std::floor((Level - Min) / Step);
    std::int64_t K = std::isfinite(Guess)
                         ? static_cast<std::int64_t>(std::clamp(Guess, 0.0, double(Count - 1)))
                         : Count - 1;
    while (K > 0 && Start(K) > Level)
      --K;
    while (K < Count - 1 && Start(K + 1) <= Level)
      ++K;
    return K;
  }

  /// Segment K's pixels A (its start) and B (its far end, exclusive of neither: the pixels
  /// between them are painted); false when it paints nothing.
  bool Segment(std::int64_t K, std::int64_t& A, std::int64_t& B) const {
    const double S = Start(K);
    // Never beyond the next start (Fill <= Step, but S + Fill may round past it).
    double E = std::min(S + Fill, Start(K + 1));
    if (Partial && E > Level) E = Level;
    if (!(E > S)) return false;
    A = Pixel(S);
    B = Pixel(E);
    if (B == StartPixel(K + 1) && B != A) B += A < B ? -1 : 1;
    return A != B;
  }

  /// Whether the pixels between A and B meet the window.
  bool Shows(std::int64_t A, std::int64_t B) const {
    return std::max(A, B) > Lo && std::min(A, B) < Hi;
  }

  /// Calls Paint(K, A, B) for every lit segment that paints something, in order.
  template <class F> void Full(F&& Paint) const {
    const std::int64_t Last = LastLit();
    if (OnlyLevel && !(Start(Last + 1) > Level)) return;
    for (std::int64_t K = OnlyLevel ? Last : 0; K <= Last; ++K) {
      std::int64_t A = 0, B = 0;
      if (Segment(K, A, B)) Paint(K, A, B);
    }
  }

  /// The same for the segments that show in the window, skipping the others unvisited.
  template <class F> void Fast(F&& Paint) const {
    const std::int64_t Last = LastLit();
    if (OnlyLevel && !(Start(Last + 1) > Level)) return;
    const std::int64_t First = OnlyLevel ? Last : 0;
    const std::int64_t P0 = StartPixel(First);
    const std::int64_t P1 = StartPixel(Last + 1);
    // Every segment starting in the pixel its successor starts in is swallowed.
    if (P0 == P1) return;
    // Along increasing k the pixels move by Dir; Q is the pixel turned so that it grows.
    const int Dir = P1 > P0 ? 1 : -1;
    auto Q = [&](std::int64_t K) { return Dir * StartPixel(K); };
    const std::int64_t QLo = Dir > 0 ? Lo : -Hi;
    const std::int64_t QHi = Dir > 0 ? Hi : -Lo;
    // The first segment that may reach the window: its successor starts at QLo or beyond
    // (a segment lies between its start and its successor's start).
    std::int64_t K = FirstWhere(First, Last + 1, [&](std::int64_t J) { return Q(J) >= QLo; });
    K = std::max(First, K - 1);
    while (K <= Last) {
      const std::int64_t QK = Q(K);
      if (QK >= QHi) break;
      const std::int64_t Next = Q(K + 1);
      if (Next - QK >= 2) {
        std::int64_t A = 0, B = 0;
        if (Segment(K, A, B) && Shows(A, B)) Paint(K, A, B);
        ++K;
        continue;
      }
      // Segments K .. J - 2 start in the pixel of their successor; J - 1 may reach further.
      const std::int64_t J = NextPixel(K, Last + 1, QK, Dir);
      if (J > Last + 1) break;
      const std::int64_t M = J - 1;
      if (M > K) {
        std::int64_t A = 0, B = 0;
        if (Segment(M, A, B) && Shows(A, B)) Paint(M, A, B);
      } else {
        std::int64_t A = 0, B = 0;
        if (Segment(K, A, B) && Shows(A, B)) Paint(K, A, B);
      }
      K = std::max(J, K + 1);
    }
  }

private:
  /// The smallest J in From .. To with Pred(J) (Pred monotone), To + 1 when none.
  template <class P> static std::int64_t FirstWhere(std::int64_t From, std::int64_t To, P&& Pred) {
    std::int64_t L = From, H = To + 1;
    while (L < H) {
      const std::int64_t M = L + (H - L) / 2;
      if (Pred(M))
        H = M;
      else
        L = M + 1;
    }
    return L;
  }

  /// The first segment after K (up to To) that starts outside K's pixel QK; To + 1 when
  /// none. Guessed from the value at the next pixel, then bracketed by galloping.
  std::int64_t NextPixel(std::int64_t K, std::int64_t To, std::int64_t QK, int Dir) const {
    auto Moved = [&](std::int64_t J) { return Dir * StartPixel(J) != QK; };
    const double Next = Map.PixelToValue(static_cast<int>(
                            std::clamp<std::int64_t>(Dir * (QK + 1), INT32_MIN, INT32_MAX))) -
                        Offset;
    const double Guess = std::ceil((Next - Min) / Step);
    std::int64_t G = std::isfinite(Guess)
                         ? static_cast<std::int64_t>(std::clamp(Guess, double(K + 1), double(To)))
                         : To;
    std::int64_t L = K, H = 0; // Moved(L) is false, Moved(H) true
    if (Moved(G)) {
      H = G;
      for (std::int64_t D = 1; G - D > L; D *= 2) {
        if (!Moved(G - D)) {
          L = G - D;
          break;
        }
        H = G - D;
      }
    } else {
      L = G;
      H = To + 1;
      for (std::int64_t D = 1; G + D <= To; D *= 2) {
        if (Moved(G + D)) {
          H = G + D;
          break;
        }
        L = G + D;
      }
      if (H > To) return Moved(To) ? FirstWhere(L + 1, To, Moved) : To + 1;
    }
    return FirstWhere(L + 1, H, Moved);
  }
};

} // namespace vx

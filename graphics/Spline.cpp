#include "graphics/Spline.h"

#include "platform/core/Canvas.h"
#include "platform/core/Exceptions.h"

#include <cmath>
#include <cstdint>

namespace vx {

namespace {

struct TBasis {
  double B0, B1, B2, B3;
};

TBasis BasisAt(bool Approximate, double T) {
  const double S = 1 - T;
  if (Approximate)
    return {S * S * S / 6, T * T * (T / 2 - 1) + 2.0 / 3, T * (T * S + 1) / 2 + 1.0 / 6,
            T * T * T / 6};
  return {-T * S * S / 2, T * T * (3 * T - 5) / 2 + 1, T * (T * (4 - 3 * T) + 1) / 2,
          -T * T * S / 2};
}

// The chord length of a span. Whole pixel distances below 2^31 are squared and summed in
// 64 bits, exactly as integers; anything else in doubles.
double ChordLength(const TVXRealPoint& A, const TVXRealPoint& B) {
  const double DX = B.X - A.X;
  const double DY = B.Y - A.Y;
  constexpr double Limit = 2147483648.0;
  if (std::fabs(DX) < Limit && std::fabs(DY) < Limit && DX == std::trunc(DX) &&
      DY == std::trunc(DY)) {
    const auto IX = static_cast<std::int64_t>(DX);
    const auto IY = static_cast<std::int64_t>(DY);
    return std::sqrt(static_cast<double>(IX * IX + IY * IY));
  }
  return std::sqrt(DX * DX + DY * DY);
}

// One span between Q1 and Q2 with its outer neighbours Q0 and Q3.
struct TSpan {
  TVXRealPoint Q0, Q1, Q2, Q3;
  bool Approximate;

  TVXRealPoint At(double T) const {
    const TBasis B = BasisAt(Approximate, T);
    return {B.B0 * Q0.X + B.B1 * Q1.X + B.B2 * Q2.X + B.B3 * Q3.X,
            B.B0 * Q0.Y + B.B1 * Q1.Y + B.B2 * Q2.Y + B.B3 * Q3.Y};
  }
};

struct TBezier {
  TVXRealPoint P[4];
};

TVXRealPoint Mid(const TVXRealPoint& A, const TVXRealPoint& B) {
  return {(A.X + B.X) / 2, (A.Y + B.Y) / 2};
}

TBezier BezierOf(const TSpan& S) {
  const auto Comb = [](double A, const TVXRealPoint& P, double B, const TVXRealPoint& Q, double C,
                       const TVXRealPoint& R) {
    return TVXRealPoint{A * P.X + B * Q.X + C * R.X, A * P.Y + B * Q.Y + C * R.Y};
  };
  if (S.Approximate)
    return {{Comb(1.0 / 6, S.Q0, 4.0 / 6, S.Q1, 1.0 / 6, S.Q2),
             Comb(2.0 / 3, S.Q1, 1.0 / 3, S.Q2, 0, S.Q2),
             Comb(1.0 / 3, S.Q1, 2.0 / 3, S.Q2, 0, S.Q2),
             Comb(1.0 / 6, S.Q1, 4.0 / 6, S.Q2, 1.0 / 6, S.Q3)}};
  return {{S.Q1, Comb(1, S.Q1, 1.0 / 6, S.Q2, -1.0 / 6, S.Q0),
           Comb(1, S.Q2, -1.0 / 6, S.Q3, 1.0 / 6, S.Q1), S.Q2}};
}

// De Casteljau at t = 1/2.
void Split(const TBezier& B, TBezier& L, TBezier& R) {
  const TVXRealPoint A = Mid(B.P[0], B.P[1]), M = Mid(B.P[1], B.P[2]), C = Mid(B.P[2], B.P[3]);
  const TVXRealPoint D = Mid(A, M), E = Mid(M, C), F = Mid(D, E);
  L = {{B.P[0], A, D, F}};
  R = {{F, E, C, B.P[3]}};
}

// All four control points beyond one side of Clip: the piece and its chord stay there.
bool OutsideOneSide(const TBezier& B, const TVXRealRect& Clip) {
  const auto All = [&B](auto Pred) {
    return Pred(B.P[0]) && Pred(B.P[1]) && Pred(B.P[2]) && Pred(B.P[3]);
  };
  return All([&](const TVXRealPoint& P) { return P.X < Clip.Left; }) ||
         All([&](const TVXRealPoint& P) { return P.X > Clip.Right; }) ||
         All([&](const TVXRealPoint& P) { return P.Y < Clip.Top; }) ||
         All([&](const TVXRealPoint& P) { return P.Y > Clip.Bottom; });
}

// The inner control points within a quarter pixel of the chord.
bool Flat(const TBezier& B) {
  const double DX = B.P[3].X - B.P[0].X, DY = B.P[3].Y - B.P[0].Y;
  const double L2 = DX * DX + DY * DY;
  constexpr double Tolerance = 0.25;
  for (int I = 1; I <= 2; ++I) {
    const double PX = B.P[I].X - B.P[0].X, PY = B.P[I].Y - B.P[0].Y;
    double D2;
    if (L2 == 0) {
      D2 = PX * PX + PY * PY;
    } else {
      const double Cross = PX * DY - PY * DX;
      D2 = Cross * Cross / L2;
    }
    if (!(D2 <= Tolerance * Tolerance)) return false;
  }
  return true;
}

// Samples of t in (T0, T1] of a span too long for uniform sampling: pieces are halved
// until flat or wholly outside Clip on one side, within a budget of samples and depth.
struct TAdaptive {
  const TSpan& Span;
  const TVXRealRect* Clip;
  std::vector<TVXRealPoint>& Out;
  double Emitted = 0;

  // Once the budget is spent, each pending right half still ends with its sample: at most
  // one per level more.
  void Run(const TBezier& B, double T0, double T1, int Depth) {
    const bool Done = Depth >= 64 || Emitted >= MaxUniformSamples ||
                      (Clip && OutsideOneSide(B, *Clip)) || Flat(B);
    if (Done) {
      Out.push_back(Span.At(T1));
      ++Emitted;
      return;
    }
    TBezier L, R;
    Split(B, L, R);
    const double TM = (T0 + T1) / 2;
    Run(L, T0, TM, Depth + 1);
    Run(R, TM, T1, Depth + 1);
  }
};

} // namespace

TSplineSamples CalcSplineSamples(std::span<const TVXRealPoint> Points, bool Approximate,
                                 double Step, const TVXRealRect* Clip) {
  if (!(Step > 0) || !std::isfinite(Step))
    throw ERangeError("The step of a curve must be a positive finite number");
  TSplineSamples Result;
  const std::size_t N = Points.size();
  if (N < 2) return Result;
  // The points with the first and last doubled.
  const auto Q = [&Points, N](std::size_t I) -> const TVXRealPoint& {
    return Points[I == 0 ? 0 : (I > N ? N - 1 : I - 1)];
  };
  Result.SpanEnds.reserve(N - 1);
  for (std::size_t I = 1; I + 1 <= N; ++I) {
    const TSpan Span{Q(I - 1), Q(I), Q(I + 1), Q(I + 2), Approximate};
    double D = ChordLength(Span.Q1, Span.Q2);
    if (D == 0) D = 1;
    if (std::isnan(D)) {
      // Coordinates without a length (NaN): the span's two ends only.
      Result.Points.push_back(Span.At(0));
      Result.Points.push_back(Span.At(1));
      Result.SpanEnds.push_back(Result.Points.size() - 1);
      continue;
    }
    const double DT = Step / D;
    if (!(D / Step + 1 <= MaxUniformSamples)) { // also for a length beyond the doubles
      Result.Points.push_back(Span.At(0));
      TAdaptive A{Span, Clip, Result.Points};
      A.Run(BezierOf(Span), 0, 1, 0);
      Result.SpanEnds.push_back(Result.Points.size() - 1);
      continue;
    }
    double Last = 0;
    for (double T = 0; T <= 1; T += DT) {
      Result.Points.push_back(Span.At(T));
      Last = T;
    }
    // Accumulating t may pass 1 without landing on it: the span still ends at t = 1. A
    // last t a hair below 1 stands for 1 itself.
    if (Last != 1) {
      if (1 - Last < 1e-9) Result.Points.pop_back();
      Result.Points.push_back(Span.At(1));
    }
    Result.SpanEnds.push_back(Result.Points.size() - 1);
  }
  return Result;
}

TPoints CalcSpline(std::span<const TPoint> Points, bool Approximate, double Step) {
  std::vector<TVXRealPoint> Real;
  Real.reserve(Points.size());
  for (const TPoint& P : Points)
    Real.push_back({static_cast<double>(P.X), static_cast<double>(P.Y)});
  const TSplineSamples Samples = CalcSplineSamples(Real, Approximate, Step);
  TPoints Result;
  Result.reserve(Samples.Points.size());
  for (const TVXRealPoint& P : Samples.Points)
    Result.push_back({RoundClamped(P.X), RoundClamped(P.Y)});
  return Result;
}

void DrawSpline(TCanvas& Canvas, std::span<const TPoint> Points, bool Approximate, double Step) {
  const TPoints Curve = CalcSpline(Points, Approximate, Step);
  Canvas.Polyline(Curve);
}

} // namespace vx

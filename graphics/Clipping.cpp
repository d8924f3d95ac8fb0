#include "graphics/Clipping.h"

#include <cmath>

namespace vx {

bool ClipSegment(TVXRealPoint& A, TVXRealPoint& B, const TVXRealRect& Box) {
  // Liang-Barsky on the parameter u of A + u (B - A), 0 <= u <= 1.
  const double DX = B.X - A.X, DY = B.Y - A.Y;
  double U0 = 0, U1 = 1;
  const auto Edge = [&U0, &U1](double P, double Q) {
    if (std::isnan(P) || std::isnan(Q)) return false;
    if (P == 0) return Q >= 0;
    const double R = Q / P;
    if (P < 0) {
      if (R > U1) return false;
      if (R > U0) U0 = R;
    } else {
      if (R < U0) return false;
      if (R < U1) U1 = R;
    }
    return true;
  };
  if (!Edge(-DX, A.X - Box.Left) || !Edge(DX, Box.Right - A.X) || !Edge(-DY, A.Y - Box.Top) ||
      !Edge(DY, Box.Bottom - A.Y))
    return false;
  const TVXRealPoint S = A;
  // Ends already inside stay exact; an infinite delta cannot be scaled, so such an end is
  // placed on the box where the parameter says it crosses.
  if (U1 < 1) B = {S.X + U1 * DX, S.Y + U1 * DY};
  if (U0 > 0) A = {S.X + U0 * DX, S.Y + U0 * DY};
  const auto Fix = [&Box](TVXRealPoint& P) {
    if (!std::isfinite(P.X) || !std::isfinite(P.Y)) return false;
    P.X = std::fmin(std::fmax(P.X, Box.Left), Box.Right);
    P.Y = std::fmin(std::fmax(P.Y, Box.Top), Box.Bottom);
    return true;
  };
  return Fix(A) && Fix(B);
}

std::vector<TVXRealPoint> ClipPolygon(std::span<const TVXRealPoint> Points,
                                      const TVXRealRect& Box) {
  std::vector<TVXRealPoint> In(Points.begin(), Points.end());
  std::vector<TVXRealPoint> Out;
  // One pass per side: Inside tells whether a point is on the box's side of that edge,
  // Cross where the segment meets the edge.
  const auto Pass = [&In, &Out](auto Inside, auto Cross) {
    Out.clear();
    const std::size_t N = In.size();
    for (std::size_t I = 0; I < N; ++I) {
      const TVXRealPoint& Cur = In[I];
      const TVXRealPoint& Prev = In[(I + N - 1) % N];
      const bool CurIn = Inside(Cur), PrevIn = Inside(Prev);
      if (CurIn != PrevIn) Out.push_back(Cross(Prev, Cur));
      if (CurIn) Out.push_back(Cur);
    }
    In.swap(Out);
  };
  const auto AtX = [](const TVXRealPoint& P, const TVXRealPoint& Q, double X) {
    // Interpolated from the end nearer to X, which keeps infinities out of the product.
    const double U = (X - P.X) / (Q.X - P.X);
    double Y = std::isfinite(U) ? P.Y + U * (Q.Y - P.Y) : P.Y;
    if (!std::isfinite(Y)) Y = std::isfinite(P.Y) ? P.Y : Q.Y;
    return TVXRealPoint{X, Y};
  };
  const auto AtY = [](const TVXRealPoint& P, const TVXRealPoint& Q, double Y) {
    const double U = (Y - P.Y) / (Q.Y - P.Y);
    double X = std::isfinite(U) ? P.X + U * (Q.X - P.X) : P.X;
    if (!std::isfinite(X)) X = std::isfinite(P.X) ? P.X : Q.X;
    return TVXRealPoint{X, Y};
  };
  Pass([&](const TVXRealPoint& P) { return P.X >= Box.Left; },
       [&](const TVXRealPoint& P, const TVXRealPoint& Q) { return AtX(P, Q, Box.Left); });
  Pass([&](const TVXRealPoint& P) { return P.X <= Box.Right; },
       [&](const TVXRealPoint& P, const TVXRealPoint& Q) { return AtX(P, Q, Box.Right); });
  Pass([&](const TVXRealPoint& P) { return P.Y >= Box.Top; },
       [&](const TVXRealPoint& P, const TVXRealPoint& Q) { return AtY(P, Q, Box.Top); });
  Pass([&](const TVXRealPoint& P) { return P.Y <= Box.Bottom; },
       [&](const TVXRealPoint& P, const TVXRealPoint& Q) { return AtY(P, Q, Box.Bottom); });
  for (TVXRealPoint& P : In) {
    P.X = std::fmin(std::fmax(P.X, Box.Left), Box.Right);
    P.Y = std::fmin(std::fmax(P.Y, Box.Top), Box.Bottom);
  }
  return In;
}

std::vector<TPoints> ClipPolyline(std::span<const TVXRealPoint> Points, const TVXRealRect& Box) {
  std::vector<TPoints> Parts;
  TPoints Cur;
  const auto Flush = [&Parts, &Cur] {
    if (Cur.size() >= 2) Parts.push_back(std::move(Cur));
    Cur.clear();
  };
  for (std::size_t I = 0; I + 1 < Points.size(); ++I) {
    TVXRealPoint A = Points[I], B = Points[I + 1];
    const bool Whole = InBox(A, Box) && InBox(B, Box);
    if (!Whole && !ClipSegment(A, B, Box)) {
      Flush();
      continue;
    }
    const TPoint PA = RoundPoint(A), PB = RoundPoint(B);
    // A part goes on while the segment starts where the last one ended.
    if (Cur.empty() || !(Cur.back() == PA) || !(A == Points[I])) {
      Flush();
      Cur.push_back(PA);
    }
    Cur.push_back(PB);
    if (!(B == Points[I + 1])) Flush();
  }
  Flush();
  return Parts;
}

} // namespace vx

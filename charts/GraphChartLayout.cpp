// The automatic layout of a graph chart: one row per run of nodes of equal level (in index
// order), rows one cell apart along the orientation, the nodes of a row spread over the
// width of the widest row.

#include "charts/GraphChart.h"

#include "foundation/HashTable.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vx {

namespace {

// A size that takes part in the cell size: finite sizes only.
double LargestFinite(double Largest, double Size) {
  return std::isfinite(Size) ? std::max(Largest, Size) : Largest;
}

// Finite input gives finite positions; what overflows the doubles is kept at their ends.
double Finite(double X) {
  if (std::isnan(X)) return 0;
  const double Max = std::numeric_limits<double>::max();
  return std::clamp(X, -Max, Max);
}

} // namespace

void TVXGraphChart::DoArrangeValues() {
  TVXGraphChartValues& V = Values();
  if (!V.Sorted() || V.Count() < 2) return;
  // Declared in this order, they end in reverse: the bracket closes (its notification may
  // reach application handlers), the map goes, Preview is back, also when an exception
  // passes.
  TPreviewKeeper Keeper(*this);
  // Run lengths keyed by the run's ordinal + 1 (the table refuses the key 0): every run
  // of a level gets its own row, whatever the level numbers are and whether or not the
  // levels are really in order.
  TGHashIntTable Runs(101, 0.75f);
  TUpdateGuard Guard(V);

  // The nodes as they stand: placing them must not reorder the walk (a collection sorted
  // by X or Y moves a node as it is placed).
  std::vector<TVXGraphChartValue*> Nodes;
  Nodes.reserve(static_cast<std::size_t>(V.Count()));
  for (int I = 0; I < V.Count(); ++I)
    Nodes.push_back(V.Items(I));
  const int Count = static_cast<int>(Nodes.size());
  int Cur = Nodes[0]->Level();
  int Run = 0, Widest = 0, RunCount = 0;
  double Height = 0, Width = 0;
  for (TVXGraphChartValue* Node : Nodes) {
    Node->Links().SetOrientation(FOrientation);
    Height = LargestFinite(Height, Node->Height());
    Width = LargestFinite(Width, Node->Width());
    const int Level = Node->Level();
    if (Level == Cur) {
      ++Run;
    } else {
      Runs.Put(++RunCount, Run);
      Cur = Level;
      Run = 1;
    }
    Widest = std::max(Widest, Run);
  }
  Runs.Put(++RunCount, Run);

  const double Gap = 1 + FLevelGapPercent / 100.0;
  const double A = Height * Gap, B = Width * Gap;
  const double L = RunCount - 1; // the step index of the last row
  double X = 0, Y = 0, Dx = 0, Dy = 0, Across = 0;
  switch (FOrientation) {
  case coTopDown:
    Y = (A - 1) * L;
    Dy = -A;
    Across = Widest * B;
    break;
  case coBottomUp:
    Dy = A;
    Across = Widest * B;
    break;
  case coLeftRight:
    Dx = B;
    Across = Widest * A;
    break;
  case coRightLeft:
    X = (B - 1) * L;
    Dx = -B;
    Across = Widest * A;
    break;
  }

  int I = 0;
  for (int R = 1; R <= RunCount && I < Count; ++R) {
    const int N = std::min(Runs.Get(R), Count - I);
    const double S = Across / N;
    double Along = S / 2;
    for (int K = I; K < I + N; ++K) {
      TVXGraphChartValue* Node = Nodes[std::size_t(K)];
      const double W = std::isfinite(Node->Width()) ? Node->Width() : 0;
      const double H = std::isfinite(Node->Height()) ? Node->Height() : 0;
      const double CellX = Dx == 0 ? Along : X;
      const double CellY = Dx == 0 ? Y : Along;
      Node->SetX(Finite((B - W) / 2 + CellX));
      Node->SetY(Finite((A - H) / 2 + CellY));
      Along += S;
    }
    I += N;
    X += Dx;
    Y += Dy;
  }
}

} // namespace vx

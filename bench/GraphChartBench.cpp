// The graph chart: the layout of 10^4 and 10^5 nodes (100 per level, and a chain of one
// node per level), building a tree with AddChild, many links into one node that is then
// deleted, writing and reading a graph, and one paint on the null canvas.

#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "charts/GraphChart.h"
#include "platform/core/Canvas.h"
#include "platform/core/Streaming.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace vx {
namespace {

class TGraphBenchForm : public TComponent {
  VX_CLASS_NAME(TGraphBenchForm)
public:
  using TComponent::TComponent;
};
VX_PUBLISHED(TGraphBenchForm, TComponent) {}

// N nodes, PerLevel on each level (in level order), and N links: node I to node
// I + PerLevel (the next level), the nodes of the last level to the first node.
void FillGraph(TVXGraphChart& Chart, int N, int PerLevel) {
  TVXGraphChartValues& V = Chart.Values();
  V.BeginUpdate();
  std::vector<TVXGraphChartValue*> Nodes;
  Nodes.reserve(static_cast<std::size_t>(N));
  for (int I = 0; I < N; ++I) {
    // All numbers at once: Add() reads HighValue(0), which a level written afterwards
    // makes recount every node (quadratic set-up).
    auto* Node = static_cast<TVXGraphChartValue*>(
        V.AddValues({0, 0, 25, 25, double(I / PerLevel)}, -1, "n"));
    Nodes.push_back(Node);
  }
  for (int I = 0; I < N; ++I)
    Nodes[std::size_t(I)]->Links().Add()->SetValue(
        Nodes[std::size_t(I + PerLevel < N ? I + PerLevel : 0)]);
  V.EndUpdate();
}

void Arrange(benchmark::State& State, int PerLevel) {
  const int N = static_cast<int>(State.range(0));
  auto Chart = CreateUnique<TVXGraphChart>();
  FillGraph(*Chart, N, PerLevel);
  for (auto _ : State)
    Chart->ArrangeValues();
  State.SetComplexityN(N);
}

void BM_GraphArrange100PerLevel(benchmark::State& State) {
  Arrange(State, 100);
}
BENCHMARK(BM_GraphArrange100PerLevel)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GraphArrangeChain(benchmark::State& State) {
  Arrange(State, 1);
}
BENCHMARK(BM_GraphArrangeChain)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A binary tree of N nodes grown with AddChild from a root, on a sorted (the default) or
// unsorted collection.
void BM_GraphAddChildTree(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  const bool Sorted = State.range(1) != 0;
  for (auto _ : State) {
    auto Chart = CreateUnique<TVXGraphChart>();
    Chart->Values().SetSorted(Sorted);
    std::vector<TVXGraphChartValue*> Nodes{Chart->Values().Add()};
    Nodes.reserve(static_cast<std::size_t>(N));
    for (int I = 1; I < N; ++I)
      Nodes.push_back(Nodes[std::size_t((I - 1) / 2)]->AddChild("child"));
    benchmark::DoNotOptimize(Nodes.back());
    State.PauseTiming();
    Chart.reset();
    State.ResumeTiming();
  }
  State.SetLabel(Sorted ? "sorted" : "unsorted");
}
BENCHMARK(BM_GraphAddChildTree)
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// N links from N nodes into one node, then the node is deleted (every link loses it).
void BM_GraphLinksIntoOneNode(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  for (auto _ : State) {
    State.PauseTiming();
    auto Chart = CreateUnique<TVXGraphChart>();
    TVXGraphChartValues& V = Chart->Values();
    V.BeginUpdate();
    TVXGraphChartValue* Hub = V.Add();
    std::vector<TVXGraphChartValue*> Nodes;
    for (int I = 0; I < N; ++I)
      Nodes.push_back(V.Add());
    V.EndUpdate();
    State.ResumeTiming();
    for (TVXGraphChartValue* Node : Nodes)
      Node->Links().Add()->SetValue(Hub);
    Hub->Free();
    State.PauseTiming();
    Chart.reset();
    State.ResumeTiming();
  }
}
BENCHMARK(BM_GraphLinksIntoOneNode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

struct TGraphForm {
  TGraphBenchForm Form{nullptr};
  TVXGraphChart* Chart;
  explicit TGraphForm(int N) {
    Form.SetName("Form1");
    Chart = Create<TVXGraphChart>(&Form);
    Chart->SetName("Graph");
    FillGraph(*Chart, N, 100);
    Chart->ArrangeValues();
  }
};

void BM_GraphWrite(benchmark::State& State) {
  TGraphForm G(static_cast<int>(State.range(0)));
  std::size_t Size = 0;
  for (auto _ : State)
    Size = WriteComponent(G.Form).size();
  State.counters["bytes"] = double(Size);
}
BENCHMARK(BM_GraphWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GraphRead(benchmark::State& State) {
  const std::string Text = [&] {
    TGraphForm G(static_cast<int>(State.range(0)));
    return WriteComponent(G.Form);
  }();
  for (auto _ : State) {
    std::unique_ptr<TComponent> Read = ReadComponent(Text);
    State.PauseTiming();
    Read.reset();
    State.ResumeTiming();
  }
}
BENCHMARK(BM_GraphRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every node and arrow of a laid-out graph of 10^4 nodes on the null canvas, the axes
// fitted to the nodes.
void BM_GraphPaintNullCanvas(benchmark::State& State) {
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->ChartShadow().SetVisible(false);
  auto Chart = CreateUnique<TVXGraphChart>();
  Chart->SetParent(Panel.get());
  FillGraph(*Chart, static_cast<int>(State.range(0)), 100);
  Chart->ArrangeValues();
  TCanvas Null;
  for (auto _ : State)
    Panel->DrawTo(Null, TRect{0, 0, 800, 600});
}
BENCHMARK(BM_GraphPaintNullCanvas)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx

// Item links: many items linked with one item (a graph node with thousands of links into
// it). Adding, removing and the dying item's walk over its links must each cost the same
// per link whatever the count, so the complexity fit reports O(N) for N links.

#include "foundation/Collection.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace vx {
namespace {

class TLinkBench : public TGCollection {
public:
  TLinkBench() : TGCollection(nullptr, ItemClassOf<TGCollectionItem>()) {}
  TGCollectionItem* NewItem() { return static_cast<TGCollectionItem*>(Add()); }
};

std::vector<TGCollectionItem*> MakeItems(TLinkBench& Items, int Count) {
  std::vector<TGCollectionItem*> Result;
  Result.reserve(static_cast<std::size_t>(Count));
  for (int I = 0; I < Count; ++I)
    Result.push_back(Items.NewItem());
  return Result;
}

// Position I of a fixed shuffle of 0..Count - 1 (7919 is prime and shares no factor with
// the counts used): links are removed from all over the list, not only at its ends.
int Scrambled(std::int64_t I, std::int64_t Count) {
  return static_cast<int>(I * 7919 % Count);
}

// Links N items with one hub, then removes the N links in scrambled order.
void BM_LinkAndUnlinkOneItem(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  TLinkBench Items;
  TGCollectionItem* Hub = Items.NewItem();
  const std::vector<TGCollectionItem*> Others = MakeItems(Items, N);
  for (auto _ : State) {
    for (TGCollectionItem* Other : Others)
      Other->FreeNotification(Hub);
    for (int I = 0; I < N; ++I)
      Hub->RemoveFreeNotification(Others[static_cast<std::size_t>(Scrambled(I, N))]);
    benchmark::DoNotOptimize(Hub->FreeNotifies());
  }
  State.SetComplexityN(N);
  State.SetItemsProcessed(State.iterations() * 2 * N); // one add and one removal per link
}
BENCHMARK(BM_LinkAndUnlinkOneItem)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Links N items with a new hub and deletes the hub: it tells all N, last linked first.
void BM_DestroyItemWithLinks(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  TLinkBench Items;
  const std::vector<TGCollectionItem*> Others = MakeItems(Items, N);
  for (auto _ : State) {
    TGCollectionItem* Hub = Items.NewItem();
    for (TGCollectionItem* Other : Others)
      Hub->FreeNotification(Other);
    Hub->Free();
  }
  State.SetComplexityN(N);
  State.SetItemsProcessed(State.iterations() * N);
}
BENCHMARK(BM_DestroyItemWithLinks)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Every thread builds its own items and links them, as report rendering in worker threads
// does; nothing is shared, so two threads should not take longer than one.
void BM_LinkInThreads(benchmark::State& State) {
  constexpr int N = 1000;
  TLinkBench Items;
  TGCollectionItem* Hub = Items.NewItem();
  const std::vector<TGCollectionItem*> Others = MakeItems(Items, N);
  for (auto _ : State) {
    for (TGCollectionItem* Other : Others)
      Other->FreeNotification(Hub);
    for (TGCollectionItem* Other : Others)
      Other->RemoveFreeNotification(Hub);
  }
  State.SetItemsProcessed(State.iterations() * 2 * N);
}
BENCHMARK(BM_LinkInThreads)->Threads(1)->Threads(2)->UseRealTime();

} // namespace
} // namespace vx

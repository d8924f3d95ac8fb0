#include "foundation/Collection.h"

#include "platform/core/Strings.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <memory>

namespace vx {

VX_PUBLISHED(TGCollection, TOwnedCollection) {}
VX_PUBLISHED(TGCollectionItem, TCollectionItem) {}

// --- TGCollection ---

void TGCollection::AssignTo(TPersistent* Dest) const {
  if (auto* Strings = dynamic_cast<TStrings*>(Dest)) {
    TUpdateGuard Guard(*Strings);
    Strings->Clear();
    for (TCollectionItem* Item : *this)
      Strings->AddObject(Item->DisplayName(), Item);
    return;
  }
  TOwnedCollection::AssignTo(Dest);
}

// --- TGItemLinks ---

std::ptrdiff_t TGItemLinks::Find(const TGCollectionItem* Item) const {
  if (FIndex) {
    const auto It = FIndex->find(Item);
    return It == FIndex->end() ? -1 : static_cast<std::ptrdiff_t>(It->second);
  }
  const auto It = std::find(FSlots.begin(), FSlots.end(), Item);
  return It == FSlots.end() ? -1 : It - FSlots.begin();
}

void TGItemLinks::Add(TGCollectionItem* Item) {
  FSlots.push_back(Item);
  if (FIndex) {
    try {
      FIndex->emplace(Item, FSlots.size() - 1);
    } catch (...) {
      FSlots.pop_back();
      throw;
    }
  }
  ++FCount;
  if (!FIndex && FCount > DirectSearchLimit) {
    // Built aside and installed whole: should it fail, the list stays a searched one.
    auto Index = std::make_unique<TIndex>();
    Index->reserve(FSlots.size());
    for (std::size_t I = 0; I < FSlots.size(); ++I)
      Index->emplace(FSlots[I], I);
    FIndex = std::move(Index);
  }
}

bool TGItemLinks::Remove(const TGCollectionItem* Item) {
  if (!FIndex) {
    const auto It = std::find(FSlots.begin(), FSlots.end(), Item);
    if (It == FSlots.end()) return false;
    FSlots.erase(It); // a short list: moving its tail costs next to nothing
    --FCount;
    return true;
  }
  const auto It = FIndex->find(Item);
  if (It == FIndex->end()) return false;
  FSlots[It->second] = nullptr;
  FIndex->erase(It);
  --FCount;
  while (!FSlots.empty() && !FSlots.back())
    FSlots.pop_back(); // the last slot stays a link: the destruction walk reads it
  // Closing the gaps costs the length of the list; doing it once they outnumber the links
  // spreads that cost over at least as many removals.
  if (FSlots.size() - static_cast<std::size_t>(FCount) > static_cast<std::size_t>(FCount))
    Compact();
  return true;
}

void TGItemLinks::Compact() {
  std::erase(FSlots, nullptr);
  if (FCount <= DirectSearchLimit) {
    FIndex.reset();
    FSlots.shrink_to_fit(); // the list was long once; give its room back
    return;
  }
  for (std::size_t I = 0; I < FSlots.size(); ++I)
    FIndex->find(FSlots[I])->second = I;
}

// --- TGCollectionItem ---

void TGCollectionItem::AddLink(TGCollectionItem* Item) {
  if (auto* Links = static_cast<TGItemLinks*>(Extra())) {
    Links->Add(Item);
    return;
  }
  auto Links = std::make_unique<TGItemLinks>();
  Links->Add(Item);
  SetExtra(std::move(Links));
}

void TGCollectionItem::RemoveLink(TGCollectionItem* Item) {
  auto* Links = static_cast<TGItemLinks*>(Extra());
  if (!Links || !Links->Remove(Item)) return;
  if (Links->Count() == 0) SetExtra(nullptr);
}

TGCollectionItem::~TGCollectionItem() {
  NotifyLinkedItems();
}

void TGCollectionItem::Notification(TGCollectionItem* Item) {
  if (!FreeNotifies()) return;
  RemoveFreeNotification(Item);
  if (Item) Item->RemoveFreeNotification(this);
}

void TGCollectionItem::FreeNotification(TGCollectionItem* Item) {
  if (!Item || Item == this) return;
  // An item that is telling its links goodbye takes no new ones: they would dangle.
  if (FDestroying || Item->FDestroying) return;
  if (const TGItemLinks* Links = FreeNotifies(); Links && Links->Contains(Item)) return;
  AddLink(Item);
  try {
    Item->FreeNotification(this); // stops on the other side once it finds this item
  } catch (...) {
    RemoveLink(Item); // no link on one side only
    throw;
  }
}

void TGCollectionItem::RemoveFreeNotification(TGCollectionItem* Item) {
  if (!Item) return;
  RemoveLink(Item);
  Item->RemoveLink(this);
}

void TGCollectionItem::BeforeDestruction() {
  NotifyLinkedItems();
}

void TGCollectionItem::ReleaseLinksAndCollection() {
  NotifyLinkedItems();
  SetCollection(nullptr);
}

void TGCollectionItem::NotifyLinkedItems() {
  FDestroying = true;
  // Last linked first. Each Notification removes its link; should an override forget the
  // base call, the link is removed here so the walk always ends.
  while (const TGItemLinks* Links = FreeNotifies()) {
    TGCollectionItem* Other = Links->Last();
    Other->Notification(this);
    if ((Links = FreeNotifies()) && Links->Contains(Other)) {
      RemoveLink(Other);
      Other->RemoveLink(this);
    }
  }
}

} // namespace vx

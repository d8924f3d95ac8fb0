/*
 * Implements the collection and its items. An item joins through InsertItem, which appends it,
 * gives it the next ID, sends cnAdded and then calls Changed. It leaves through DetachItem, which
 * sends cnExtracting, unlinks it and ends the guards watching it; RemoveItem adds the Changed that
 * follows. Changed sends Update(nullptr) only while FUpdateCount is zero, so update brackets merge
 * many changes into one report. TLifeGuard on FLifeWatch lets a method find out whether a handler
 * destroyed the collection or an item partway through.
 */
#include "platform/core/Collection.h"

#include "platform/core/Exceptions.h"
#include "platform/core/UpdateGuard.h"

namespace vx {

// --- TCollectionItem ---

static_assert(alignof(TCollection) > 1 && alignof(TCollectionItemExtra) > 1,
              "the low bit of an item's collection word tells a collection from extra data");

TCollectionItem::~TCollectionItem() {
  // Leaving first lets the collection's notifications see a live item; the extra block is deleted
  // last because Collection() reads through it.
  if (TCollection* C = Collection()) C->RemoveItem(this);
  delete Extra();
}

void TCollectionItem::SetCollection(TCollection* Value) {
  TCollection* Old = Collection();
  if (Value == Old) return;
  // The class check runs before anything moves, so a refused item stays in its old collection.
  if (Value) Value->CheckItemClass(this);
  if (!Old) {
    if (Value) Value->InsertItem(this);
    return;
  }
  // Both collections report after the move is complete: a handler of the first report
  // may destroy the other collection, or this item.
  TLifeGuard OldAlive(Old->FLifeWatch);
  // DetachItem sends no Update, so Old reports only after Value holds the item; OldAlive turns
  // false if a handler of Value's report destroyed Old.
  Old->DetachItem(this);
  if (Value) Value->InsertItem(this);
  if (OldAlive) Old->Changed();
}

int TCollectionItem::Index() const {
  const TCollection* C = Collection();
  return C ? C->FItems.IndexOf(this) : -1;
}

void TCollectionItem::SetIndex(int Value) {
  const int Cur = Index();
  // An item without a collection, or one already at Value, changes nothing and reports nothing.
  if (Cur < 0 || Cur == Value) return;
  Collection()->FItems.Move(Cur, Value);
  Changed(true);
}

void TCollectionItem::SetExtra(std::unique_ptr<TCollectionItemExtra> Value) {
  TCollectionItemExtra* Old = Extra();
  if (Value.get() == Old) {
    (void)Value.release(); // already installed
    return;
  }
  TCollection* C = Collection();
  if (Value) {
    // The block now holds the collection, and FSlot holds its address with bit 0 set; the
    // static_assert above guarantees that bit is otherwise zero.
    Value->FCollection = C;
    FSlot = reinterpret_cast<std::uintptr_t>(Value.release()) | ExtraTag;
  } else {
    FSlot = reinterpret_cast<std::uintptr_t>(C);
  }
  // Old is deleted only once FSlot no longer points to it.
  delete Old;
}

void TCollectionItem::SetDisplayName(const std::string&) {
  Changed(false);
}

TPersistent* TCollectionItem::GetOwner() const {
  return Collection();
}

std::string TCollectionItem::GetDisplayName() const {
  return ClassName();
}

void TCollectionItem::Changed(bool AllItems) {
  TCollection* C = Collection();
  if (C && C->FUpdateCount == 0) C->Update(AllItems ? nullptr : this);
}

void TCollectionItem::Free() {
  BeforeDestruction();
  if (TCollection* C = Collection()) C->RemoveItem(this);
  delete this;
}

// --- TCollection ---

TCollection::TCollection(TCollectionItemClass AItemClass) : FItemClass(AItemClass) {
  // An item class without a factory or a type test falls back to plain TCollectionItem.
  if (!FItemClass.Create || !FItemClass.IsInstance) FItemClass = ItemClassOf<TCollectionItem>();
}

TCollection::~TCollection() {
  FLifeWatch.EndAll();
  // With the count held at 1, Changed sends no Update while Clear destroys the items.
  FUpdateCount = 1;
  Clear();
}

void TCollection::SetItems(int Index, const TCollectionItem* Value) {
  Items(Index)->Assign(Value);
}

void TCollection::RefuseItemClass(const TCollectionItem* Item) const {
  throw EListError(std::string("Cannot put a ") + Item->ClassName() + " into a collection of " +
                   FItemClass.Name);
}

TCollectionItem* TCollection::Add() {
  // The hot path of appending: the item is returned as it is. A handler of the update may
  // have removed it; the caller that set up such a handler checks (Insert does).
  TCollectionItem* Item = NewItem().release();
  InsertItem(Item);
  return Item;
}

TCollectionItem* TCollection::Insert(int Index) {
  if (Index < 0 || Index > Count()) throw EListError::Index(Index);
  std::unique_ptr<TCollectionItem> Item = NewItem();
  TCollectionItem* Result = Item.get();
  // DetachItem ends this watch when the item leaves, so a handler that removes it makes Alive
  // false and Insert returns nullptr.
  TLifeGuard Alive(FLifeWatch, Result);
  {
    // The bracket holds back the reports of both AddItem and SetIndex, so one Update(nullptr) is
    // sent as the guard closes.
    TUpdateGuard Guard(*this);
    AddItem(std::move(Item));
    if (Alive) Result->SetIndex(Index);
  }
  return Alive ? Result : nullptr;
}

void TCollection::InsertItem(TCollectionItem* Item) {
  // From here on the collection owns the item, also when a notification below throws.
  FItems.Add(Item);
  Item->SetCollectionField(this);
  // FNextID only grows, so an ID is never reused after removals and FindItemID finds at most one
  // item.
  Item->FID = FNextID++;
  Notify(Item, cnAdded);
  Changed();
}

void TCollection::DetachItem(TCollectionItem* Item) {
  Notify(Item, cnExtracting);
  // The last item is the common case (Clear, rolling windows drop the first; both are
  // cheap in the list).
  if (FItems.Count() > 0 && FItems.Last() == Item)
    FItems.Delete(FItems.Count() - 1);
  else
    FItems.Remove(Item);
  Item->SetCollectionField(nullptr);
  FLifeWatch.EndFor(Item);
}

void TCollection::RemoveItem(TCollectionItem* Item) {
  DetachItem(Item);
  Changed();
}

void TCollection::Delete(int Index) {
  TCollectionItem* Item = Items(Index);
  // cnDeleting comes first; Free then runs BeforeDestruction, cnExtracting and Update before the
  // item is destroyed.
  Notify(Item, cnDeleting);
  Item->Free();
}

std::unique_ptr<TCollectionItem> TCollection::Extract(int Index) {
  return Extract(Items(Index));
}

std::unique_ptr<TCollectionItem> TCollection::Extract(TCollectionItem* Item) {
  if (!Item || Item->Collection() != this) throw EListError("Item not found in the collection");
  RemoveItem(Item);
  // RemoveItem has already cleared the item's collection, so the caller gets an item that no
  // longer points back.
  return std::unique_ptr<TCollectionItem>(Item);
}

void TCollection::Clear() {
  if (FItems.Count() == 0) return;
  TUpdateGuard Guard(*this);
  // Each Free removes the last item from the list, so the loop ends, and each removal takes
  // DetachItem's cheap last-item path.
  while (FItems.Count() > 0)
    FItems.Last()->Free();
}

TCollectionItem* TCollection::FindItemID(int ID) const {
  for (TCollectionItem* Item : FItems)
    if (Item->FID == ID) return Item;
  return nullptr;
}

void TCollection::BeginUpdate() {
  ++FUpdateCount;
}

void TCollection::EndUpdate() {
  // An unmatched EndUpdate keeps the count at zero but still calls Changed, which then reports.
  if (FUpdateCount > 0) --FUpdateCount;
  Changed();
}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  if (Action == cnAdded)
    Added(Item);
  else if (Action == cnDeleting)
    Deleting(Item);
}

void TCollection::Added(TCollectionItem*) {}

void TCollection::Deleting(TCollectionItem*) {}

void TCollection::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TCollection*>(Source)) {
    // Assigning to itself would clear the source before copying it.
    if (Src == this) return;
    TUpdateGuard Guard(*this);
    Clear();
    for (TCollectionItem* Item : *Src)
      Add()->Assign(Item);
    return;
  }
  TPersistent::Assign(Source);
}

} // namespace vx

#pragma once
// TGCollection and TGCollectionItem: the owned collection that every value collection of
// the chart library builds on, and collection items that can link with items of other
// collections so that each side learns when the other is destroyed.

#include "platform/core/Collection.h"
#include "platform/core/List.h"
#include "platform/core/Published.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vx {

/// The order a sorting collection keeps: smallest key first, or largest key first.
enum TSortOrder : std::uint8_t { soAscending, soDescending };
VX_ENUM_NAMES(TSortOrder, "soAscending", "soDescending")

/// An owned collection that can copy itself into a list of strings.
class TGCollection : public TOwnedCollection {
  VX_CLASS_NAME(TGCollection)
public:
  using TOwnedCollection::TOwnedCollection;

  /// A TStrings destination gets, inside its update bracket, its lines replaced by one
  /// line per item in index order: the item's display name, with the item as the line's
  /// object. Any other destination raises EConvertError.
  void AssignTo(TPersistent* Dest) const override;
};

class TGCollectionItem;

/// The items linked with one item, in the order they were linked. It exists only while the
/// item has links. Adding, finding and removing one link take constant time (amortised)
/// whatever the count: short lists are searched directly, longer ones through an index
/// from item to position, where a removal leaves a gap that later compaction closes.
class TGItemLinks final : public TCollectionItemExtra {
public:
  /// Walks the links in the order linked (skipping the gaps of removed links).
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TGCollectionItem*;
    using difference_type = std::ptrdiff_t;
    using pointer = TGCollectionItem* const*;
    using reference = TGCollectionItem* const&;

    const_iterator() = default;
    reference operator*() const { return *FPos; }
    const_iterator& operator++() {
      ++FPos;
      SkipGaps();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator Old = *this;
      ++*this;
      return Old;
    }
    bool operator==(const const_iterator& Other) const { return FPos == Other.FPos; }

  private:
    friend class TGItemLinks;
    using TSlot = std::vector<TGCollectionItem*>::const_iterator;
    const_iterator(TSlot Pos, TSlot End) : FPos(Pos), FEnd(End) { SkipGaps(); }
    void SkipGaps() {
      while (FPos != FEnd && !*FPos)
        ++FPos;
    }
    TSlot FPos, FEnd;
  };

  /// Number of links (at least 1: an item without links has no list).
  int Count() const { return FCount; }
  bool Contains(const TGCollectionItem* Item) const { return Find(Item) >= 0; }
  /// The first and the last item linked (the last one is told first when this item dies).
  TGCollectionItem* First() const { return *begin(); }
  TGCollectionItem* Last() const { return FSlots.back(); }
  const_iterator begin() const { return {FSlots.begin(), FSlots.end()}; }
  const_iterator end() const { return {FSlots.end(), FSlots.end()}; }

private:
  friend class TGCollectionItem;
  // Up to this many links are searched directly, without an index.
  static constexpr int DirectSearchLimit = 8;
  using TIndex = std::unordered_map<const TGCollectionItem*, std::size_t>;

  std::ptrdiff_t Find(const TGCollectionItem* Item) const;
  void Add(TGCollectionItem* Item);
  bool Remove(const TGCollectionItem* Item);
  void Compact();

  // The items in the order linked. With an index, a removed link leaves nullptr until the
  // next compaction; the last slot always holds a link.
  std::vector<TGCollectionItem*> FSlots;
  std::unique_ptr<TIndex> FIndex; // item -> slot; nullptr while the list is short
  int FCount = 0;
};

/// A collection item with mutual links ("free notifications") to other items: when either
/// side is destroyed, the other hears of it through Notification before the dying item
/// leaves its collection.
///
/// Links are symmetric and never own the other side. Each item keeps its own links
/// (TGItemLinks, created on the first link and freed with the last) in the word that
/// otherwise holds its collection, so an item without links costs no memory for them, and
/// nothing is shared between items that are not linked: items built in different threads
/// do not meet. An item and the items linked with it belong to one thread at a time.
class TGCollectionItem : public TCollectionItem {
  VX_CLASS_NAME(TGCollectionItem)
public:
  TGCollectionItem() = default;
  /// Built for Collection, which it joins once constructed (through the collection's Add).
  explicit TGCollectionItem(TCollection*) {}
  /// Tells the linked items that are left (when not done yet), last linked first.
  ~TGCollectionItem() override;

  /// Called on this item when the linked Item is being destroyed. The default removes the
  /// link on both sides; an override drops its own reference to Item and calls the base
  /// first. Item may be only partly alive: compare it, never cast it.
  virtual void Notification(TGCollectionItem* Item);
  /// Links this item and Item with each other; linking twice keeps one link. Linking an
  /// item with itself, with nullptr or with an item being destroyed does nothing.
  virtual void FreeNotification(TGCollectionItem* Item);
  /// Removes the link between this item and Item on both sides; no link, no change.
  virtual void RemoveFreeNotification(TGCollectionItem* Item);

  /// The items linked with this one in the order they were linked, or nullptr while there
  /// is none (the list exists only while it has entries).
  const TGItemLinks* FreeNotifies() const { return static_cast<const TGItemLinks*>(Extra()); }

protected:
  /// Tells the linked items, while this item is complete and still in its collection.
  void BeforeDestruction() override;
  /// For destructors of derived items whose collection reads their fields when they leave
  /// (items destroyed with plain delete): tells the linked items, then leaves the
  /// collection, while the derived part still exists.
  void ReleaseLinksAndCollection();

private:
  void NotifyLinkedItems();
  void AddLink(TGCollectionItem* Item);
  void RemoveLink(TGCollectionItem* Item);

  // Set once the item starts telling its links goodbye. One byte, in the base's padding.
  bool FDestroying = false;
};

} // namespace vx

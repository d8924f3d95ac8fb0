#include "foundation/Collection.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vx {
namespace {

using TLog = std::vector<std::string>;

// An item that keeps one reference to another item, as a graph link keeps its value.
class TLinkItem : public TGCollectionItem {
  VX_CLASS_NAME(TLinkItem)
public:
  TLinkItem() = default;
  explicit TLinkItem(TCollection* C) : TGCollectionItem(C) {}
  std::string Name;
  TLog* Log = nullptr;
  TGCollectionItem* Ref = nullptr;
  bool ForgetBaseCall = false;

  void SetRef(TGCollectionItem* Value) {
    if (Ref) RemoveFreeNotification(Ref);
    Ref = Value;
    if (Ref) FreeNotification(Ref);
  }
  void Notification(TGCollectionItem* Item) override {
    if (!ForgetBaseCall) TGCollectionItem::Notification(Item);
    if (Log) Log->push_back(Name + " hears of " + NameOf(Item));
    if (Item == Ref) Ref = nullptr;
  }
  int LinkCount() const { return FreeNotifies() ? FreeNotifies()->Count() : 0; }
  bool LinkedWith(const TGCollectionItem* Item) const {
    return FreeNotifies() && FreeNotifies()->Contains(Item);
  }

protected:
  std::string GetDisplayName() const override { return Name; }

private:
  std::string NameOf(const TGCollectionItem* Item) const {
    // The dying item is only a TGCollectionItem by now: identify it by address.
    return Item == Ref ? "ref" : "other";
  }
};

class TLinkCollection : public TGCollection {
  VX_CLASS_NAME(TLinkCollection)
public:
  TLinkCollection() : TGCollection(nullptr, ItemClassOf<TLinkItem>()) {}
  TLinkItem* AddItem(const std::string& Name, TLog* Log = nullptr) {
    auto* I = static_cast<TLinkItem*>(Add());
    I->Name = Name;
    I->Log = Log;
    return I;
  }
  TLinkItem* Item(int I) const { return static_cast<TLinkItem*>(Items(I)); }
};

std::vector<const TGCollectionItem*> LinksOf(const TGCollectionItem& Item) {
  std::vector<const TGCollectionItem*> Result;
  if (const TGItemLinks* Links = Item.FreeNotifies()) {
    Result.assign(Links->begin(), Links->end());
    EXPECT_EQ(static_cast<int>(Result.size()), Links->Count());
    EXPECT_EQ(Links->Last(), Result.back());
  }
  return Result;
}

TEST(GCollectionItem, LinksAreSymmetricAndKeptOnce) {
  TLinkItem A, B;
  A.FreeNotification(&B);
  A.FreeNotification(&B);
  B.FreeNotification(&A);
  EXPECT_EQ(A.LinkCount(), 1);
  EXPECT_EQ(B.LinkCount(), 1);
  EXPECT_TRUE(B.LinkedWith(&A));
  A.FreeNotification(&A);
  A.FreeNotification(nullptr);
  EXPECT_EQ(A.LinkCount(), 1);
}

TEST(GCollectionItem, ListExistsOnlyWhileItHasEntries) {
  TLinkItem A, B, C;
  EXPECT_EQ(A.FreeNotifies(), nullptr);
  A.RemoveFreeNotification(&B); // no link: nothing happens
  EXPECT_EQ(A.FreeNotifies(), nullptr);
  A.FreeNotification(&B);
  A.FreeNotification(&C);
  A.RemoveFreeNotification(&C);
  EXPECT_EQ(A.LinkCount(), 1);
  EXPECT_EQ(C.FreeNotifies(), nullptr);
  B.RemoveFreeNotification(&A); // from either side
  EXPECT_EQ(A.FreeNotifies(), nullptr);
  EXPECT_EQ(B.FreeNotifies(), nullptr);
  A.FreeNotification(&B);
  ASSERT_NE(A.FreeNotifies(), nullptr);
  EXPECT_EQ(A.FreeNotifies()->First(), &B);
}

TEST(GCollectionItem, DestructionTellsLinkedItemsLastLinkedFirst) {
  TLog Log;
  TLinkCollection Items;
  TLinkItem* Dying = Items.AddItem("dying");
  for (const char* Name : {"x", "y", "z"})
    Items.AddItem(Name, &Log)->SetRef(Dying);
  Items.Delete(0);
  EXPECT_EQ(Log, (TLog{"z hears of ref", "y hears of ref", "x hears of ref"}));
  for (int I = 0; I < Items.Count(); ++I) {
    EXPECT_EQ(Items.Item(I)->Ref, nullptr);
    EXPECT_EQ(Items.Item(I)->FreeNotifies(), nullptr);
  }
}

TEST(GCollectionItem, ARelinkedItemCountsAsLinkedLast) {
  // Linked a, b, c, d; b removed and linked again: b is now the newest link.
  TLog Log;
  TLinkCollection Items;
  auto Dying = std::make_unique<TLinkItem>();
  std::vector<TLinkItem*> Linked;
  for (const char* Name : {"a", "b", "c", "d"}) {
    Linked.push_back(Items.AddItem(Name, &Log));
    Linked.back()->SetRef(Dying.get());
  }
  Linked[1]->SetRef(nullptr);
  Linked[1]->SetRef(Dying.get());
  EXPECT_EQ(LinksOf(*Dying),
            (std::vector<const TGCollectionItem*>{Linked[0], Linked[2], Linked[3], Linked[1]}));
  Dying.reset();
  EXPECT_EQ(Log, (TLog{"b hears of ref", "d hears of ref", "c hears of ref", "a hears of ref"}));
}

// Interleaved links and removals against a plain vector as the model, for lists that stay
// short, that grow past the direct search and back, and long ones that compact many times.
// After each step the order (both sides) must match; at the end the dying hub must tell
// its links in reverse order of the model.
TEST(GCollectionItem, OrderSurvivesInterleavedLinksAndRemovals) {
  struct TCase {
    int Items;
    int Steps;
  };
  for (const TCase Case : {TCase{5, 60}, TCase{24, 400}, TCase{300, 5000}}) {
    SCOPED_TRACE(Case.Items);
    TLog Log;
    TLinkCollection Items;
    std::vector<TLinkItem*> Pool;
    for (int I = 0; I < Case.Items; ++I)
      Pool.push_back(Items.AddItem("i" + std::to_string(I), &Log));
    auto Hub = std::make_unique<TLinkItem>();
    std::vector<const TGCollectionItem*> Model;
    unsigned Seed = 12345;
    for (int Step = 0; Step < Case.Steps; ++Step) {
      Seed = Seed * 1103515245 + 12345;
      TLinkItem* Item = Pool[(Seed >> 8) % Pool.size()];
      // Grow for the first half, then shrink, so long lists also empty out again.
      const bool Grow = ((Seed >> 4) % 4) < (Step < Case.Steps / 2 ? 3u : 1u);
      const auto It = std::find(Model.begin(), Model.end(), Item);
      if (Grow) {
        // Either side may link; the link already there is kept in place.
        if (Step % 2)
          Hub->FreeNotification(Item);
        else
          Item->FreeNotification(Hub.get());
        if (It == Model.end()) Model.push_back(Item);
      } else {
        if (Step % 2)
          Hub->RemoveFreeNotification(Item);
        else
          Item->RemoveFreeNotification(Hub.get());
        if (It != Model.end()) Model.erase(It);
      }
      ASSERT_EQ(LinksOf(*Hub), Model) << "step " << Step;
      ASSERT_EQ(Item->LinkedWith(Hub.get()),
                std::find(Model.begin(), Model.end(), Item) != Model.end());
    }
    TLog Expected; // last linked first
    for (auto It = Model.rbegin(); It != Model.rend(); ++It)
      Expected.push_back(static_cast<const TLinkItem*>(*It)->Name + " hears of other");
    Hub.reset();
    EXPECT_EQ(Log, Expected);
    for (TLinkItem* Item : Pool)
      EXPECT_EQ(Item->FreeNotifies(), nullptr);
  }
}

// The links live with the item: they stay while the item moves between collections or
// leaves them, and the item still knows its collection while it has links.
TEST(GCollectionItem, LinksFollowTheItemBetweenCollections) {
  TLinkCollection First, Second;
  TLinkItem* Moving = First.AddItem("moving");
  TLinkItem* Partner = Second.AddItem("partner");
  First.AddItem("after");
  Partner->SetRef(Moving);
  EXPECT_EQ(Moving->Collection(), &First);
  EXPECT_EQ(Moving->Index(), 0);
  Moving->SetCollection(&Second);
  EXPECT_EQ(Moving->Collection(), &Second);
  EXPECT_EQ(Moving->Index(), 1);
  EXPECT_EQ(First.Count(), 1);
  EXPECT_TRUE(Moving->LinkedWith(Partner));
  std::unique_ptr<TCollectionItem> Owned = Second.Extract(Moving);
  EXPECT_EQ(Moving->Collection(), nullptr);
  EXPECT_EQ(Second.Count(), 1);
  EXPECT_TRUE(Moving->LinkedWith(Partner));
  Moving->SetCollection(&First);
  (void)Owned.release();    // First owns it again
  Partner->SetRef(nullptr); // the last link goes, the collection stays
  EXPECT_EQ(Moving->FreeNotifies(), nullptr);
  EXPECT_EQ(Moving->Collection(), &First);
  EXPECT_EQ(Moving->Index(), 1);
  Partner->SetRef(Moving);
  First.Delete(1);
  EXPECT_EQ(Partner->Ref, nullptr);
  EXPECT_EQ(Partner->FreeNotifies(), nullptr);
}

// Report rendering builds charts in worker threads: items of one thread never touch the
// links of another. Each thread links and unlinks its own items and checks every list.
TEST(GCollectionItem, ThreadsLinkTheirOwnItemsIndependently) {
  constexpr int ItemsPerThread = 200;
  constexpr int Rounds = 20;
  auto Work = [](int& Failures) {
    TLinkCollection Items;
    std::vector<TLinkItem*> Pool;
    for (int I = 0; I < ItemsPerThread; ++I)
      Pool.push_back(Items.AddItem("i"));
    for (int Round = 0; Round < Rounds; ++Round) {
      TLinkItem* Hub = Items.AddItem("hub");
      for (TLinkItem* Item : Pool)
        Item->FreeNotification(Hub);
      for (std::size_t I = 0; I < Pool.size(); I += 2)
        Hub->RemoveFreeNotification(Pool[I]);
      std::vector<const TGCollectionItem*> Expected;
      for (std::size_t I = 1; I < Pool.size(); I += 2)
        Expected.push_back(Pool[I]);
      if (LinksOf(*Hub) != Expected) ++Failures;
      Hub->Free();
      for (TLinkItem* Item : Pool)
        if (Item->FreeNotifies()) ++Failures;
    }
  };
  int Failures[2] = {0, 0};
  std::thread Other(Work, std::ref(Failures[1]));
  Work(Failures[0]);
  Other.join();
  EXPECT_EQ(Failures[0], 0);
  EXPECT_EQ(Failures[1], 0);
}

TEST(GCollectionItem, LinkedItemsHearBeforeTheDyingItemLeavesItsCollection) {
  TLinkCollection Items;
  TLinkItem* Dying = Items.AddItem("dying");
  struct TWatcher : TLinkItem {
    int CountSeen = -1;
    TCollection* Watched = nullptr;
    void Notification(TGCollectionItem* Item) override {
      TLinkItem::Notification(Item);
      CountSeen = Watched->Count();
    }
  } Watcher;
  Watcher.Watched = &Items;
  Watcher.SetRef(Dying);
  delete Dying; // plain delete, not through the collection
  EXPECT_EQ(Watcher.CountSeen, 1);
  EXPECT_EQ(Watcher.Ref, nullptr);
  EXPECT_EQ(Items.Count(), 0);
}

TEST(GCollectionItem, AnOverrideThatForgetsTheBaseCallCannotHangDestruction) {
  auto Dying = std::make_unique<TLinkItem>();
  TLinkItem Careless;
  Careless.ForgetBaseCall = true;
  Careless.SetRef(Dying.get());
  Dying.reset();
  EXPECT_EQ(Careless.Ref, nullptr);
  EXPECT_EQ(Careless.FreeNotifies(), nullptr);
}

TEST(GCollectionItem, ADyingItemTakesNoNewLinks) {
  struct TRelinker : TLinkItem {
    void Notification(TGCollectionItem* Item) override {
      TLinkItem::Notification(Item);
      FreeNotification(Item); // would leave a dangling link
    }
  } Relinker;
  {
    TLinkItem Dying;
    Relinker.SetRef(&Dying);
  }
  EXPECT_EQ(Relinker.FreeNotifies(), nullptr);
}

// Four items in two collections, every pair linked, destroyed in every order and by every
// means; the sanitizer build turns a dangling link into a failure.
TEST(GCollectionItem, LinkedItemsDieInAnyOrder) {
  std::vector<int> Order{0, 1, 2, 3};
  int Round = 0;
  do {
    auto First = std::make_unique<TLinkCollection>();
    auto Second = std::make_unique<TLinkCollection>();
    std::vector<TLinkItem*> Items{First->AddItem("a"), First->AddItem("b"), Second->AddItem("c"),
                                  Second->AddItem("d")};
    for (TLinkItem* I : Items)
      for (TLinkItem* J : Items)
        I->FreeNotification(J);
    for (TLinkItem* I : Items)
      ASSERT_EQ(I->LinkCount(), 3);
    for (int Step = 0; Step < 3; ++Step) {
      TLinkItem* Victim = Items[Order[Step]];
      switch ((Round + Step) % 3) {
      case 0:
        Victim->Free();
        break;
      case 1:
        delete Victim;
        break;
      case 2:
        Victim->Collection()->Delete(Victim->Index());
        break;
      }
      for (int Later = Step + 1; Later < 4; ++Later)
        ASSERT_EQ(Items[Order[Later]]->LinkCount(), 2 - Step);
    }
    // The last one goes down with its collection.
    (Round % 2 ? First : Second).reset();
    First.reset();
    Second.reset();
    ++Round;
  } while (std::next_permutation(Order.begin(), Order.end()));
  EXPECT_EQ(Round, 24);
}

TEST(GCollection, AssignToStringsListsEveryItem) {
  TLinkCollection Items;
  TStringList Lines;
  Lines.Add("old");
  Items.AssignTo(&Lines);
  EXPECT_EQ(Lines.Count(), 0);
  Items.AddItem("a");
  Items.AddItem("b");
  Items.AddItem("c");
  int Changes = 0;
  Lines.SetOnChange([&](TObject*) { ++Changes; });
  Lines.Assign(&Items);
  ASSERT_EQ(Lines.Count(), 3);
  EXPECT_EQ(Changes, 1); // one bracket around the whole copy
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(Lines[I], Items.Item(I)->Name);
    EXPECT_EQ(Lines.Objects(I), Items.Item(I));
  }
}

TEST(GCollection, AssignToAnotherCollectionIsAConversionError) {
  TLinkCollection Items, Other;
  Items.AddItem("a");
  try {
    Items.AssignTo(&Other);
    FAIL() << "no exception";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(), "Cannot assign a TLinkCollection to a TLinkCollection");
  }
}

} // namespace
} // namespace vx

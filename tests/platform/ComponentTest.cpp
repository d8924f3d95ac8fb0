/*
 * Checks TComponent's ownership, notification and naming rules, its Create path and TLifeGuard,
 * and TComponentList, using gtest. TWatcher writes each destruction and each notification it hears
 * into a shared string log. Tests then compare that log with expected sequences to fix the order
 * of destruction and which components hear an insert or removal. TWatcher also holds one raw
 * target pointer that free notification must clear before the target dies. The rest check state
 * and error results directly, mostly by expecting EComponentError or EListError.
 */
#include "platform/core/Component.h"
#include "platform/core/ComponentList.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace vx {
namespace {

// Logs what it hears and keeps one reference that it clears when the target goes away.
class TWatcher : public TComponent {
  VX_CLASS_NAME(TWatcher)
public:
  // Log may be null, and then nothing is recorded; when it is set, the vector must outlive the
  // watcher, because the destructor still writes to it.
  TWatcher(TComponent* Owner, std::vector<std::string>* Log, std::string Tag)
      : TComponent(Owner), FLog(Log), FTagText(std::move(Tag)) {}
  // This runs before the TComponent base destructor, so "destroy b" is logged before anything b
  // owns is destroyed and before siblings are notified.
  ~TWatcher() override {
    if (FLog) FLog->push_back("destroy " + FTagText);
  }
  // Unlinking the old target first means a retargeted watcher is not told when its former target
  // dies, and Watch(nullptr) only unlinks.
  void Watch(TComponent* Target) {
    if (FTarget) FTarget->RemoveFreeNotification(this);
    FTarget = Target;
    if (FTarget) FTarget->FreeNotification(this);
  }
  TComponent* Target() const { return FTarget; }
  bool SawDestroyingSender = false;

protected:
  // Entries read tag, then " +" for opInsert or " -" otherwise, then the sender's name, or "?" for
  // a null sender; watcher "a" hearing the removal of "B" logs "a -B".
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (FLog)
      FLog->push_back(FTagText + (Operation == opInsert ? " +" : " -") +
                      (AComponent ? AComponent->Name() : std::string("?")));
    // Only the watched target clears FTarget, and the test records whether that sender had already
    // entered csDestroying when it sent the notice.
    if (Operation == opRemove && AComponent == FTarget) {
      SawDestroyingSender = AComponent->ComponentState().Contains(csDestroying);
      FTarget = nullptr;
    }
  }

private:
  std::vector<std::string>* FLog;
  std::string FTagText;
  // Not owned; it stays valid only because the opRemove branch above nulls it.
  TComponent* FTarget = nullptr;
};

TEST(Component, OwnerDestroysOwnedComponentsLastFirst) {
  std::vector<std::string> Log;
  auto Owner = std::make_unique<TComponent>();
  // Owner ends up with a at index 0 and b at index 1, while b1 belongs to b, so Owner counts 2.
  new TWatcher(Owner.get(), &Log, "a");
  auto* B = new TWatcher(Owner.get(), &Log, "b");
  new TWatcher(B, &Log, "b1");
  ASSERT_EQ(Owner->ComponentCount(), 2);
  EXPECT_EQ(Owner->Components(1), B);
  EXPECT_EQ(B->Owner(), Owner.get());
  EXPECT_EQ(B->ComponentIndex(), 1);
  // Clearing drops the insert notices logged while building, so only teardown entries remain.
  Log.clear();
  Owner.reset();
  // b goes first (last owned), its own component before it; then a.
  const std::vector<std::string> Expected{"destroy b", "destroy b1", "destroy a"};
  std::vector<std::string> Destroys;
  // rfind(prefix, 0) == 0 is a starts-with test, which keeps the destroy entries and skips the
  // removal notices logged between them.
  for (const auto& L : Log)
    if (L.rfind("destroy", 0) == 0) Destroys.push_back(L);
  EXPECT_EQ(Destroys, Expected);
}

TEST(Component, DeletingAnOwnedComponentLeavesTheOwnerAndTellsSiblings) {
  std::vector<std::string> Log;
  TComponent Owner;
  auto* A = new TWatcher(&Owner, &Log, "a");
  A->SetName("A");
  auto* B = new TWatcher(&Owner, &Log, "b");
  B->SetName("B");
  Log.clear();
  // B's derived destructor logs first, and only afterwards does sibling a hear the removal, which
  // gives the two entries in that order.
  delete B;
  EXPECT_EQ(Owner.ComponentCount(), 1);
  // Lookup ignores case (see FindComponent("PANEL1") below), so "b" would match B if it were still
  // owned.
  EXPECT_EQ(Owner.FindComponent("b"), nullptr);
  EXPECT_EQ(Log, (std::vector<std::string>{"destroy b", "a -B"}));
  // Only index 0 is left after the delete.
  EXPECT_THROW(Owner.Components(1), EListError);
}

TEST(Component, FreeNotificationWorksBothWaysAndClearsReferences) {
  std::vector<std::string> Log;
  auto A = std::make_unique<TWatcher>(nullptr, &Log, "a");
  auto B = std::make_unique<TWatcher>(nullptr, &Log, "b");
  A->SetName("A");
  B->SetName("B");
  A->Watch(B.get());
  B->Watch(A.get());
  A->Watch(B.get()); // linking again keeps one link
  // A still links to B once despite two Watch calls, so it gets one removal notice, while B is
  // already marked csDestroying.
  B.reset();
  EXPECT_EQ(A->Target(), nullptr);
  EXPECT_TRUE(A->SawDestroyingSender);
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "a -B"), 1);

  auto C = std::make_unique<TWatcher>(nullptr, &Log, "c");
  C->Watch(A.get());
  A.reset(); // the watcher of a dying component hears it, in the other direction too
  EXPECT_EQ(C->Target(), nullptr);
}

// B is a plain TComponent that logs nothing itself, so an empty log proves A heard nothing after
// Watch(nullptr).
TEST(Component, RemovedLinkSendsNothing) {
  std::vector<std::string> Log;
  TWatcher A(nullptr, &Log, "a");
  auto B = std::make_unique<TComponent>();
  A.Watch(B.get());
  A.Watch(nullptr);
  Log.clear();
  B.reset();
  EXPECT_TRUE(Log.empty());
}

// A Notification override that forgets the base must not make destruction spin.
class TForgetful : public TComponent {
  VX_CLASS_NAME(TForgetful)
public:
  using TComponent::TComponent;
  int Heard = 0;

protected:
  // This counts every notification and never forwards to the base.
  void Notification(TComponent*, TOperation) override { ++Heard; }
};

TEST(Component, NotificationWithoutBaseCallDoesNotHang) {
  TForgetful Listener;
  {
    TComponent Target;
    Target.FreeNotification(&Listener);
  }
  // Listener outlives Target because it is declared outside the block, and linking plus destroying
  // produced exactly one notification.
  EXPECT_EQ(Listener.Heard, 1);
}

TEST(Component, InsertNotificationReachesOwnerAndSiblings) {
  std::vector<std::string> Log;
  TWatcher Owner(nullptr, &Log, "owner");
  auto* A = new TWatcher(&Owner, &Log, "a");
  (void)A;
  Log.clear();
  TComponent* B = new TComponent();
  B->SetName("B");
  Owner.InsertComponent(B);
  // The sibling hears the insert before the owner does.
  EXPECT_EQ(Log, (std::vector<std::string>{"a +B", "owner +B"}));
  EXPECT_EQ(B->Owner(), &Owner);
}

TEST(Component, InsertMovesBetweenOwnersAndRefusesCycles) {
  TComponent First;
  TComponent Second;
  auto* C = new TComponent(&First);
  // Inserting into another owner takes C out of First rather than sharing it.
  Second.InsertComponent(C);
  EXPECT_EQ(First.ComponentCount(), 0);
  EXPECT_EQ(C->Owner(), &Second);
  // Owning Second would make C both parent and child of it, and C owning itself is the same loop,
  // so both throw.
  EXPECT_THROW(C->InsertComponent(&Second), EComponentError);
  EXPECT_THROW(C->InsertComponent(C), EComponentError);
  // RemoveComponent only detaches the component, so the test must delete C itself.
  Second.RemoveComponent(C);
  EXPECT_EQ(C->Owner(), nullptr);
  delete C;
}

TEST(Component, NamesAreIdentifiersUniqueAmongSiblings) {
  TComponent Owner;
  auto* A = new TComponent(&Owner);
  auto* B = new TComponent(&Owner);
  A->SetName("Panel1");
  // The clash check ignores case, and a leading digit or a space is refused, while a leading
  // underscore is accepted.
  EXPECT_THROW(B->SetName("panel1"), EComponentError);
  EXPECT_THROW(B->SetName("1Panel"), EComponentError);
  EXPECT_THROW(B->SetName("Pa nel"), EComponentError);
  B->SetName("_Panel2");
  EXPECT_EQ(Owner.FindComponent("PANEL1"), A);
  A->SetName("PANEL1"); // a change of case only is no clash with itself
  EXPECT_EQ(A->Name(), "PANEL1");
  // Clearing the name twice in a row is accepted.
  B->SetName("");
  B->SetName("");
  try {
    B->SetName("Panel1");
    FAIL();
  } catch (const EComponentError& E) {
    EXPECT_STREQ(E.what(), "A component named Panel1 already exists");
  }
  // Inserting a component whose name clashes is refused and changes nothing.
  TComponent Other;
  auto* Clash = new TComponent(&Other);
  Clash->SetName("Panel1");
  // The refusal leaves Clash where it was and Owner's names unchanged.
  EXPECT_THROW(Owner.InsertComponent(Clash), EComponentError);
  EXPECT_EQ(Clash->Owner(), &Other);
}

TEST(Component, DesigningStateAndTag) {
  TComponent Owner;
  // csDesigning passes from owner to owned, both for a component created afterwards and when the
  // owner's flag is cleared.
  Owner.SetDesigning(true);
  auto* C = new TComponent(&Owner);
  EXPECT_TRUE(C->ComponentState().Contains(csDesigning));
  Owner.SetDesigning(false);
  EXPECT_FALSE(C->ComponentState().Contains(csDesigning));
  // Tag is a std::intptr_t, so a pointer stored in it converts back to the same address.
  C->SetTag(reinterpret_cast<std::intptr_t>(&Owner));
  EXPECT_EQ(reinterpret_cast<TComponent*>(C->Tag()), &Owner);
}

class TCountingList : public TComponentList {
public:
  using TComponentList::TComponentList;
  int RemovedCount = 0;

protected:
  // Called once for every entry the list drops.
  void Removed(TComponent*) override { ++RemovedCount; }
};

// ---------------------------------------------------------------- two-phase construction

// A base whose initialisation calls a factory that derived classes override.
class TTwoPhase : public TComponent {
  VX_CLASS_NAME(TTwoPhase)
public:
  // TCreateKey cannot be default-constructed, so only code able to make a key, namely Create and
  // CreateUnique, can build this class.
  TTwoPhase(TCreateKey, TComponent* Owner) : TComponent(Owner) {}
  std::string Made;
  int Initialised = 0;
  bool LoadingWhenInitialised = false;

protected:
  virtual std::string Part() const { return "base part"; }
  // Run after the whole object exists, so the virtual Part() call reaches the most derived
  // override, TTwoPhaseKind's "kind part"; a base constructor would see only "base part".
  void AfterConstruction() override {
    ++Initialised;
    Made = Part();
    LoadingWhenInitialised = ComponentState().Contains(csLoading);
  }
};

class TTwoPhaseKind : public TTwoPhase {
  VX_CLASS_NAME(TTwoPhaseKind)
public:
  using TTwoPhase::TTwoPhase;

protected:
  std::string Part() const override { return "kind part"; }
};

// Neither can be made without Create, so the initialisation cannot be skipped.
static_assert(!std::is_constructible_v<TTwoPhaseKind, TComponent*>);
static_assert(!std::is_default_constructible_v<TCreateKey>);

TEST(Component, CreateInitialisesTheCompleteObjectOnce) {
  TComponent Owner;
  TTwoPhaseKind* Owned = Create<TTwoPhaseKind>(&Owner);
  EXPECT_EQ(Owned->Owner(), &Owner);
  EXPECT_EQ(Owned->Made, "kind part");
  EXPECT_EQ(Owned->Initialised, 1);
  // Create leaves csLoading unset while initialising.
  EXPECT_FALSE(Owned->LoadingWhenInitialised);
  std::unique_ptr<TTwoPhaseKind> Alone = CreateUnique<TTwoPhaseKind>();
  EXPECT_EQ(Alone->Owner(), nullptr);
  EXPECT_EQ(Alone->Made, "kind part");
}

// A component whose initialisation reaches code that destroys it.
class TSelfDestroying : public TComponent {
  VX_CLASS_NAME(TSelfDestroying)
public:
  using TComponent::TComponent;

protected:
  // The object destroys itself before Create returns it.
  void AfterConstruction() override { delete this; }
};

TEST(Component, CreateReportsAComponentDestroyedDuringItsInitialisation) {
  TComponent Owner;
  // Create gives nullptr instead of the freed pointer, and the destructor has already taken the
  // component out of Owner.
  EXPECT_EQ(Create<TSelfDestroying>(&Owner), nullptr);
  EXPECT_EQ(Owner.ComponentCount(), 0);
}

TEST(LifeGuard, ReportsTheEndOfTheObjectOrOfOnePart) {
  TLifeWatch Watch;
  int PartA = 0, PartB = 0;
  TLifeGuard Whole(Watch);
  // A guard keyed by &PartA ends only when that part ends or the whole watch ends.
  TLifeGuard A(Watch, &PartA);
  {
    TLifeGuard B(Watch, &PartB);
    // A guard made from nullptr is false from the start.
    TLifeGuard Missing(nullptr);
    EXPECT_TRUE(Whole && A && B);
    EXPECT_FALSE(Missing);
    // EndFor ends only guards registered for that address, so Whole and B stay true.
    Watch.EndFor(&PartA);
    EXPECT_FALSE(A);
    EXPECT_TRUE(Whole && B);
  } // B leaves the watch's list on its own
  Watch.EndAll();
  EXPECT_FALSE(Whole);
  // After EndAll the watch stays ended, so a guard made later is false at once.
  TLifeGuard Late(Watch);
  EXPECT_FALSE(Late) << "a watch that ended takes no new guards";
}

TEST(LifeGuard, ComponentGuardsEndWhenDestructionBegins) {
  auto C = std::make_unique<TComponent>();
  auto* Owned = new TComponent(C.get());
  TLifeGuard Alive(C->LifeWatch());
  TLifeGuard OwnedAlive(Owned->LifeWatch());
  // The guard on Owned ends as well, because destroying C destroys what it owns.
  C.reset();
  EXPECT_FALSE(Alive);
  EXPECT_FALSE(OwnedAlive);
}

TEST(ComponentList, ForgetsComponentsDestroyedElsewhere) {
  // false makes the list non-owning, so it forgets entries but never deletes them.
  TCountingList List(false);
  auto A = std::make_unique<TComponent>();
  auto B = std::make_unique<TComponent>();
  List.Add(A.get());
  List.Add(B.get());
  // A is now listed twice.
  List.Add(A.get());
  // Destroying A drops both of its entries, so Count goes 3 → 1 and RemovedCount 0 → 2.
  A.reset();
  ASSERT_EQ(List.Count(), 1);
  EXPECT_EQ(List[0], B.get());
  EXPECT_EQ(List.RemovedCount, 2);
  // Extract also reports a removal, which takes RemovedCount to 3, and returns the component
  // without destroying it.
  EXPECT_EQ(List.Extract(B.get()), B.get());
  EXPECT_EQ(List.Count(), 0);
  B.reset(); // no longer watched: nothing happens to the list
  EXPECT_EQ(List.RemovedCount, 3);
  // The list is empty, so index 0 is out of range.
  EXPECT_THROW(List.Delete(0), EListError);
}

TEST(ComponentList, OwningListDestroysItsComponents) {
  std::vector<std::string> Log;
  TComponent Owner;
  {
    // true makes the list destroy whatever is still in it when it is deleted or when it goes away.
    TComponentList List(true);
    List.Add(new TWatcher(nullptr, &Log, "free"));
    List.Add(new TWatcher(&Owner, &Log, "owned")); // also owned by a component
    auto* Kept = new TWatcher(nullptr, &Log, "kept");
    List.Add(Kept);
    // Once extracted, Kept belongs to the caller again, hence the explicit delete.
    EXPECT_EQ(List.Extract(Kept), Kept);
    delete Kept;
    // Index 0 is "free", the only entry left ahead of "owned".
    List.Delete(0);
    EXPECT_EQ(Log.back(), "destroy free");
  }
  // The list's destruction of "owned" also takes it out of Owner.
  EXPECT_EQ(Log.back(), "destroy owned");
  EXPECT_EQ(Owner.ComponentCount(), 0);
}

} // namespace
} // namespace vx

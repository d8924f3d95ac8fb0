#pragma once
// TComponent: a named persistent object that may own other components and that tells
// the components watching it when it goes away.
//
// Ownership: a component created with an owner is destroyed by that owner (create it
// with `Create<T>(Owner)` or `new T(Owner)` and never delete it yourself unless you want
// it gone earlier, which is safe: it leaves its owner). A component without an owner
// belongs to its creator (`CreateUnique<T>()`, a std::unique_ptr or a local).
//
// Two-phase construction: a class whose initialisation must reach the overrides of the
// most derived class (virtual factories of sub-objects) does it in AfterConstruction and
// takes a TCreateKey in its constructor. Only Create can make a key, so such a class
// cannot be built without its initialisation running, exactly once, on the complete
// object.

#include "platform/core/LifeGuard.h"
#include "platform/core/List.h"
#include "platform/core/Object.h"
#include "platform/core/Set.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace vx {

enum TComponentStateFlag : std::uint8_t {
  csLoading,         ///< being read from a stored description; cleared by Loaded
  csReading,         ///< its properties are being read
  csWriting,         ///< being written to a stored description
  csDestroying,      ///< its destructor has started
  csDesigning,       ///< edited in a designer rather than running in a program
  csFreeNotification ///< some other component watches its destruction
};
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation : std::uint8_t { opInsert, opRemove };

class TReader;
class TComponent;
struct TComponentFactory;

/// Proof that a component is being made by Create (see the header comment).
class TCreateKey {
  friend struct TComponentFactory;
  TCreateKey() = default;
};

class TComponent : public TPersistent {
  VX_CLASS_NAME(TComponent)
public:
  /// Creates the component; with an owner it joins the owner's Components, takes the
  /// owner's csDesigning and is destroyed by the owner.
  explicit TComponent(TComponent* AOwner = nullptr);
  /// Sets csDestroying, tells every watching component (Notification opRemove), destroys
  /// the owned components (last first) and leaves the owner.
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  TPersistent* GetOwner() const override { return FOwner; }

  /// The name: empty or an identifier, unique (ignoring case) among the owner's components.
  const std::string& Name() const { return FName; }
  /// Raises EComponentError for a name that is not an identifier or that a sibling has.
  virtual void SetName(const std::string& NewName);

  /// A free number for the program; wide enough to hold a pointer.
  std::intptr_t Tag() const { return FTag; }
  void SetTag(std::intptr_t Value) { FTag = Value; }

  TComponentState ComponentState() const { return FComponentState; }
  /// Switches csDesigning on this component and every component it owns.
  void SetDesigning(bool Value);

  /// Owned components in the order they joined.
  int ComponentCount() const { return FComponents.Count(); }
  /// The owned component at Index; EListError outside 0..ComponentCount - 1.
  TComponent* Components(int Index) const { return FComponents.Items(Index); }
  /// Index of this component in its owner's Components, -1 without owner.
  int ComponentIndex() const;
  /// The owned component with that name (ignoring case), or nullptr.
  TComponent* FindComponent(const std::string& AName) const;

  /// Makes this component the owner of AComponent (taking it from its former owner) and
  /// sends Notification(AComponent, opInsert). Raises EComponentError on a name clash.
  void InsertComponent(TComponent* AComponent);
  /// Gives up ownership of AComponent after Notification(AComponent, opRemove); the
  /// caller then owns it.
  void RemoveComponent(TComponent* AComponent);
  /// Destroys every owned component now, last first. A class whose own fields refer to
  /// its owned components calls this at the start of its destructor.
  void DestroyComponents();
  /// Marks this component and its owned components csDestroying and ends their life
  /// watches (idempotent). The destructor calls it; a class whose destructor could still
  /// call application code calls it first.
  void Destroying();
  /// Guards on this watch learn when the component begins to be destroyed (LifeGuard.h).
  TLifeWatch& LifeWatch() const { return FLifeWatch; }

  /// Links this component and AComponent both ways: each hears (Notification opRemove)
  /// when the other is destroyed. Linking twice keeps one link.
  void FreeNotification(TComponent* AComponent);
  /// Removes the link both ways; nothing happens without a link.
  void RemoveFreeNotification(TComponent* AComponent);

protected:
  /// Runs once on the complete object when Create made it, before Create returns:
  /// initialisation that must reach the overrides of the most derived class. Nothing here.
  virtual void AfterConstruction() {}
  /// Told when AComponent is inserted into or removed from this component's owned
  /// components (passed on to every owned component), or when a linked component is
  /// destroyed. Overrides clear their references to AComponent on opRemove (compare
  /// pointers: the component may already be partly destroyed) and call the base.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  /// Called by the reader after the whole description is read and references resolved;
  /// the base clears csLoading. Overrides call the base first.
  virtual void Loaded();
  /// Checks a new name; the base enforces the identifier and uniqueness rules.
  virtual void ValidateRename(TComponent* AComponent, const std::string& CurName,
                              const std::string& NewName);

private:
  friend class TReader;
  friend struct TComponentFactory;
  void RemoveNotification(TComponent* AComponent);
  void SendRemoveNotifications();

  TComponent* FOwner = nullptr;
  std::string FName;
  std::intptr_t FTag = 0;
  TComponentState FComponentState;
  TList<TComponent> FComponents;
  TList<TComponent> FFreeNotifies;
  mutable TLifeWatch FLifeWatch;
};

/// Makes components for Create and for the stored-description reader.
struct TComponentFactory {
  template <typename T>
  static constexpr bool CanMake = std::is_constructible_v<T, TCreateKey, TComponent*> ||
                                  std::is_constructible_v<T, TComponent*>;

  /// Constructs T for Owner, adds State (the reader's csLoading) and runs
  /// AfterConstruction. An exception destroys the half-made component.
  template <typename T> static T* Make(TComponent* Owner, TComponentState State) {
    static_assert(std::is_base_of_v<TComponent, T>, "Create makes components");
    std::unique_ptr<T> C;
    if constexpr (std::is_constructible_v<T, TCreateKey, TComponent*>)
      C.reset(new T(TCreateKey(), Owner));
    else
      C.reset(new T(Owner));
    TComponent& Base = *C;
    Base.FComponentState = Base.FComponentState + State;
    TLifeGuard Alive(Base.LifeWatch());
    Base.AfterConstruction();
    // A handler reached from the initialisation may have destroyed it already.
    if (!Alive) {
      (void)C.release();
      return nullptr;
    }
    return C.release();
  }
};

/// A new T owned by Owner (which destroys it), initialised completely. Without owner the
/// caller owns it: prefer CreateUnique then. nullptr when an application handler reached
/// from the initialisation destroyed it.
template <typename T> T* Create(TComponent* Owner) {
  return TComponentFactory::Make<T>(Owner, {});
}

/// A new T without owner, initialised completely.
template <typename T> std::unique_ptr<T> CreateUnique() {
  return std::unique_ptr<T>(TComponentFactory::Make<T>(nullptr, {}));
}

} // namespace vx

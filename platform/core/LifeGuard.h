#pragma once
// Liveness checks for operations that call application code. An application handler may
// destroy the object that called it (or its owner, or the item being changed); the
// operation then has to stop without touching it again. The object keeps a TLifeWatch;
// the operation puts a TLifeGuard on the stack before it calls out and asks Alive()
// afterwards. Guards cost nothing to the watched object but one pointer, and nothing is
// allocated.

#include <cassert>

namespace vx {

class TLifeGuard;

/// The guards watching one object; a member of that object. EndAll (called when the
/// object begins to be destroyed, and by the destructor) tells every guard that the object
/// is gone; EndFor(Part) tells only the guards watching that part of it (an item that
/// leaves its collection).
class TLifeWatch {
public:
  TLifeWatch() = default;
  TLifeWatch(const TLifeWatch&) = delete;
  TLifeWatch& operator=(const TLifeWatch&) = delete;
  ~TLifeWatch() { EndAll(); }

  /// Every guard watching the object or a part of it reports Alive() false from now on.
  void EndAll();
  /// The guards watching Part report Alive() false from now on; Part is never nullptr.
  void EndFor(const void* Part);
  /// Once ended, new guards start dead: the object is on its way out.
  bool Ended() const { return FEnded; }

private:
  friend class TLifeGuard;
  TLifeGuard* FFirst = nullptr; // the newest guard; guards end newest first
  bool FEnded = false;
};

/// A stack object that tells whether the watched object (or one part of it) still lives.
/// Guards live on the stack (never on the heap, never moved), so the guards of one watch
/// end in the reverse order they began: a guard leaves the watch's list from its head.
class TLifeGuard {
public:
  /// Watches the object of Watch as a whole, or with Part only that part of it.
  explicit TLifeGuard(TLifeWatch& Watch, const void* Part = nullptr) : TLifeGuard(&Watch, Part) {}
  /// The same for a watch that may be missing: without one, Alive() is false from the start.
  explicit TLifeGuard(TLifeWatch* Watch, const void* Part = nullptr) : FPart(Part) {
    if (!Watch || Watch->FEnded) return;
    FWatch = Watch;
    FNext = Watch->FFirst;
    Watch->FFirst = this;
    FAlive = true;
  }
  TLifeGuard(const TLifeGuard&) = delete;
  TLifeGuard& operator=(const TLifeGuard&) = delete;
  ~TLifeGuard() {
    if (!FWatch) return;
    assert(FWatch->FFirst == this && "life guards end in the reverse order they began");
    FWatch->FFirst = FNext;
  }

  /// False once the watched object began its destruction (or the part left it).
  bool Alive() const { return FAlive; }
  explicit operator bool() const { return FAlive; }

private:
  friend class TLifeWatch;
  TLifeWatch* FWatch = nullptr; // while linked into the watch's list
  const void* FPart;
  TLifeGuard* FNext = nullptr;
  bool FAlive = false;
};

inline void TLifeWatch::EndAll() {
  FEnded = true;
  // The object goes: its guards leave the list now, since they outlive it.
  for (TLifeGuard* G = FFirst; G; G = G->FNext) {
    G->FAlive = false;
    G->FWatch = nullptr;
  }
  FFirst = nullptr;
}

inline void TLifeWatch::EndFor(const void* Part) {
  for (TLifeGuard* G = FFirst; G; G = G->FNext)
    if (G->FPart == Part) G->FAlive = false;
}

/// Calls Handler with Args through a copy, so that a handler that destroys the object
/// holding it does not destroy the function while it runs.
template <typename F, typename... A> void CallHandler(const F& Handler, A&&... Args) {
  if (!Handler) return;
  const F Copy = Handler;
  Copy(static_cast<A&&>(Args)...);
}

} // namespace vx

#pragma once
// TUpdateGuard: BeginUpdate now, EndUpdate when the scope is left, also when an
// exception passes. Works with anything that has BeginUpdate and EndUpdate. TFlagGuard does
// the same for a flag.
//
//   TUpdateGuard Guard(Values);   // Values.BeginUpdate()
//   ...                           // Values.EndUpdate() at the closing brace

#include <exception>

namespace vx {

template <typename T> class TUpdateGuard {
public:
  explicit TUpdateGuard(T& Target) : FTarget(&Target), FUncaught(std::uncaught_exceptions()) {
    Target.BeginUpdate();
  }
  explicit TUpdateGuard(T* Target) : TUpdateGuard(*Target) {}
  TUpdateGuard(const TUpdateGuard&) = delete;
  TUpdateGuard& operator=(const TUpdateGuard&) = delete;

  /// An exception raised by EndUpdate (by a change handler) propagates, except while
  /// another exception is already unwinding the stack: that one wins and this one is
  /// dropped, because two at once would end the program.
  ~TUpdateGuard() noexcept(false) {
    if (std::uncaught_exceptions() > FUncaught) {
      try {
        FTarget->EndUpdate();
      } catch (...) {
      }
    } else {
      FTarget->EndUpdate();
    }
  }

private:
  T* FTarget;
  int FUncaught;
};

template <typename T> TUpdateGuard(T&) -> TUpdateGuard<T>;
template <typename T> TUpdateGuard(T*) -> TUpdateGuard<T>;

/// Sets a flag for the lifetime of the scope and clears it at the end, also when an
/// exception passes (a "quiet" or "moving" state of an object).
class TFlagGuard {
public:
  explicit TFlagGuard(bool& Flag) : FFlag(Flag) { FFlag = true; }
  ~TFlagGuard() { FFlag = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  bool& FFlag;
};

} // namespace vx

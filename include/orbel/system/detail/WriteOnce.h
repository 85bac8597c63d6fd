// The guard of a lazily filled member that several threads may fill at once: each
// may compute the value, the first to claim the member stores its value, and every
// caller then reads that one. Meant for values every thread computes alike.
#pragma once

#include <atomic>
#include <thread>

#include "orbel/Export.h"

namespace orbel::system::detail {

class ORBEL_API WriteOnce {
 public:
  WriteOnce() = default;
  // A copy of a filled member is filled too (the owner copies the value itself).
  WriteOnce(const WriteOnce& other) : state_(other.IsFilled() ? kFilled : kEmpty) {}
  WriteOnce& operator=(const WriteOnce&) = delete;

  // Whether the member has been stored (and may be read).
  bool IsFilled() const { return state_.load(std::memory_order_acquire) == kFilled; }

  // Lets the calling thread store the member: true when it is the first to ask (it
  // must then store the value, without anything that can throw, and call Filled());
  // false when another thread has, in which case it returns once that thread has
  // stored it.
  bool Claim() const {
    int expected = kEmpty;
    if (state_.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) {
      return true;
    }
    // The other thread only moves in the value it has computed already.
    while (!IsFilled()) std::this_thread::yield();
    return false;
  }

  void Filled() const { state_.store(kFilled, std::memory_order_release); }

 private:
  enum : int { kEmpty, kFilling, kFilled };
  mutable std::atomic<int> state_{kEmpty};
};

}  // namespace orbel::system::detail

// A value computed on first use and then fixed, safe to read and fill from several
// threads without a lock: threads that race on the first use may each compute the
// value, and the first to publish it wins (the others' copies are dropped). Meant for
// values that every thread computes alike from immutable inputs.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace orbel::internals::locale {

template <class T>
class OnceValue {
 public:
  OnceValue() = default;
  // A copy holds its own copy of the value, if there is one yet.
  OnceValue(const OnceValue& other) {
    if (const T* value = other.Get()) value_.store(new T(*value), std::memory_order_release);
  }
  OnceValue& operator=(const OnceValue&) = delete;
  ~OnceValue() { delete value_.load(std::memory_order_acquire); }

  // The published value, or null before the first Publish.
  const T* Get() const { return value_.load(std::memory_order_acquire); }

  // Publishes value unless a value is published already; returns the published one.
  const T& Publish(T value) const {
    auto fresh = std::make_unique<const T>(std::move(value));
    const T* expected = nullptr;
    if (value_.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel)) {
      return *fresh.release();
    }
    return *expected;
  }

  // The value, computed by make() on first use.
  template <class Make>
  const T& GetOr(Make&& make) const {
    if (const T* value = Get()) return *value;
    return Publish(std::forward<Make>(make)());
  }

 private:
  mutable std::atomic<const T*> value_{nullptr};
};

}  // namespace orbel::internals::locale

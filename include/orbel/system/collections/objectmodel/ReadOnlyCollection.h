// A read-only view of a list.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>

#include "orbel/system/Exceptions.h"
#include "orbel/system/Object.h"
#include "orbel/system/collections/generic/IList.h"
#include "orbel/system/collections/generic/IReadOnlyList.h"

namespace orbel::system::collections::objectmodel {

// Forwards reads to the wrapped list; every change throws NotSupportedException
// without touching the list.
template <class T>
class ReadOnlyCollection : public Object,
                           public virtual generic::IList<T>,
                           public virtual generic::IReadOnlyList<T> {
 public:
  // ArgumentNullException("value") when list is null.
  explicit ReadOnlyCollection(Ref<generic::IList<T>> list) : list_(std::move(list)) {
    // Tests the member because the parameter has already been moved from. The other methods
    // dereference list_ without a check and rely on this one.
    if (!list_) system::detail::ThrowArgumentNull(u"value");
  }

  bool Contains(const T& value) const override { return list_->Contains(value); }
  Ref<generic::IEnumerator<T>> GetEnumerator() const override { return list_->GetEnumerator(); }
  int32_t IndexOf(const T& value) const override { return list_->IndexOf(value); }
  // Describes this view only: the wrapped list can still change through other references, and
  // Count and Item then show the change.
  bool IsFixedSize() const override { return true; }
  bool IsReadOnly() const override { return true; }
  bool IsSynchronized() const override { return false; }
  Ref<Object> SyncRoot() const override {
    // Fetched on first request and kept, so code locking through the view and code locking on the
    // list's own SyncRoot can share one object.
    if (!syncRoot_) syncRoot_ = list_->SyncRoot();
    return syncRoot_;
  }
  // This one override serves both ICollection and IReadOnlyCollection, which each declare Count;
  // Item(index) likewise serves IList and IReadOnlyList.
  int32_t Count() const override { return list_->Count(); }
  void CopyTo(std::span<T> array, int32_t index) const override { list_->CopyTo(array, index); }
  T Item(int32_t index) const override { return list_->Item(index); }
  void Item(int32_t, const T&) override { throw NotSupportedException(); }
  int32_t Add(const T&) override { throw NotSupportedException(); }
  void Clear() override { throw NotSupportedException(); }
  void Insert(int32_t, const T&) override { throw NotSupportedException(); }
  void Remove(const T&) override { throw NotSupportedException(); }
  void RemoveAt(int32_t) override { throw NotSupportedException(); }

  // Range-based for, reading through the list's indexer.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    const_iterator(const ReadOnlyCollection* owner, int32_t index) : owner_(owner), index_(index) {}
    // Returns a copy, as Item does, so a loop's `const auto&` binds to a temporary that lasts for
    // one pass.
    T operator*() const { return owner_->Item(index_); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    // Compares positions only, so both iterators must come from the same collection.
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    // Not owning: the collection must outlive its iterators.
    const ReadOnlyCollection* owner_;
    int32_t index_;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  // The count is read when end() is called. With 3 elements the loop reads indexes 0 to 2 and
  // stops at 3; elements appended meanwhile are not visited.
  const_iterator end() const { return const_iterator(this, Count()); }

 private:
  Ref<generic::IList<T>> list_;
  mutable Ref<Object> syncRoot_;
};

// Range-based for straight over a returned reference, which the loop keeps alive:
// `for (const auto& zone : TimeZoneInfo::GetSystemTimeZones())`.
template <class T>
auto begin(const Ref<ReadOnlyCollection<T>>& collection) {
  // Found by argument-dependent lookup through the reference's template argument, so callers need
  // no using-declaration. The reference must not be null.
  return collection->begin();
}
template <class T>
auto end(const Ref<ReadOnlyCollection<T>>& collection) {
  return collection->end();
}

}  // namespace orbel::system::collections::objectmodel

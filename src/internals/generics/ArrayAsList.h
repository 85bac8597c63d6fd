// A growable list over an array of elements, and its enumerator.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "orbel/system/Exceptions.h"
#include "orbel/system/Object.h"
#include "orbel/system/collections/generic/ElementEquals.h"
#include "orbel/system/collections/generic/IList.h"

namespace orbel::internals::generics {

using system::Object;
using system::Ref;
namespace generic = system::collections::generic;

// Walks a snapshot of the items; position -1 is before the first element.
template <class T>
class ArrayEnumerator : public Object, public generic::IEnumerator<T> {
 public:
  explicit ArrayEnumerator(std::vector<T> items) : items_(std::move(items)) {}

  // Emptying the items ends the walk: from here on MoveNext returns false and Current throws.
  void Dispose() override { items_.clear(); }
  T Current() const override {
    // Throws before the first MoveNext as well as past the last element. The negative test comes
    // first because the cast would turn -1 into a huge index.
    if (position_ < 0 || static_cast<std::size_t>(position_) >= items_.size())
      throw system::InvalidOperationException();
    return items_[static_cast<std::size_t>(position_)];
  }
  // Steps first and then tests, so the first call moves from -1 to 0 and returns false at once for
  // an empty snapshot.
  bool MoveNext() override {
    ++position_;
    return static_cast<std::size_t>(static_cast<uint32_t>(position_)) < items_.size();
  }
  void Reset() override { position_ = -1; }

 private:
  int32_t position_ = -1;
  std::vector<T> items_;
};

template <class T>
class ArrayAsEnumerable : public Object, public virtual generic::IEnumerable<T> {
 public:
  explicit ArrayAsEnumerable(std::vector<T> items) : items_(std::move(items)) {}

  Ref<generic::IEnumerator<T>> GetEnumerator() const override {
    // The enumerator gets its own copy of the vector, so adding to or removing from the collection
    // does not disturb a walk under way. The cost is one copy of the elements per call.
    return std::make_shared<ArrayEnumerator<T>>(items_);
  }

  // Range-based for over the current items.
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 protected:
  // Derived classes change this vector directly. Iterators from begin() and end() point into it,
  // so a change of size during a range-based for can invalidate them, unlike a walk through
  // GetEnumerator.
  std::vector<T> items_;
};

template <class T>
class ArrayAsCollection : public ArrayAsEnumerable<T>, public virtual generic::ICollection<T> {
 public:
  using ArrayAsEnumerable<T>::ArrayAsEnumerable;

  // The "this->" is required: items_ sits in a base class that depends on T, which unqualified
  // lookup does not search.
  int32_t Count() const override { return static_cast<int32_t>(this->items_.size()); }
  Ref<Object> SyncRoot() const override {
    if (!syncRoot_) syncRoot_ = std::make_shared<Object>();
    return syncRoot_;
  }
  bool IsSynchronized() const override { return false; }
  // ArgumentOutOfRangeException ("index", "count") unless the items fit from index on.
  void CopyTo(std::span<T> array, int32_t index) const override {
    // Must precede the copy, since std::copy does not check the destination's size.
    checkedCopyRange(array.size(), index, Count());
    std::copy(this->items_.begin(), this->items_.end(), array.begin() + index);
  }

 private:
  static void checkedCopyRange(std::size_t length, int32_t index, int32_t count) {
    // The index must name an existing slot, so an empty destination is refused even when there is
    // nothing to copy.
    if (index < 0 || static_cast<std::size_t>(index) >= length)
      system::detail::ThrowArgumentOutOfRange(u"index");
    // The subtraction cannot wrap, as index is already known to be below length. With length 5 and
    // index 3 two slots remain, so three items throw.
    if (static_cast<std::size_t>(count) > length - static_cast<std::size_t>(index))
      system::detail::ThrowArgumentOutOfRange(u"count");
  }

  // Mutable because the const SyncRoot creates it on the first call.
  mutable Ref<Object> syncRoot_;
};

// A list that takes over an array as its items. Elements compare with the
// library-wide Equals.
template <class T>
class ArrayAsList : public ArrayAsCollection<T>, public virtual generic::IList<T> {
 public:
  using ArrayAsCollection<T>::ArrayAsCollection;

  bool IsFixedSize() const override { return false; }
  bool IsReadOnly() const override { return false; }
  bool Contains(const T& value) const override { return IndexOf(value) >= 0; }
  // Inserts before the item at index; ArgumentOutOfRangeException("index") unless
  // 0 <= index < Count (insertion at the end goes through Add).
  void Insert(int32_t index, const T& value) override {
    // Without this check an index outside the list would form an invalid iterator.
    CheckIndex(index);
    this->items_.insert(this->items_.begin() + index, value);
  }
  void RemoveAt(int32_t index) override {
    CheckIndex(index);
    this->items_.erase(this->items_.begin() + index);
  }
  void Remove(const T& value) override {
    // Removes the first equal element only; a value that is not in the list leaves it unchanged.
    const int32_t index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
  }
  int32_t IndexOf(const T& value) const override {
    for (std::size_t i = 0; i < this->items_.size(); ++i) {
      if (generic::ElementEquals(this->items_[i], value)) return static_cast<int32_t>(i);
    }
    return -1;
  }
  T Item(int32_t index) const override {
    CheckIndex(index);
    return this->items_[static_cast<std::size_t>(index)];
  }
  void Item(int32_t index, const T& value) override {
    CheckIndex(index);
    this->items_[static_cast<std::size_t>(index)] = value;
  }
  int32_t Add(const T& value) override {
    this->items_.push_back(value);
    // The new element is last, so its index is the new count less one: 0 for the first.
    return this->Count() - 1;
  }
  void Clear() override { this->items_.clear(); }

 private:
  void CheckIndex(int32_t index) const {
    // The cast folds both bounds into one test: -1 becomes 4294967295, which is beyond the int32_t
    // range of list indices. An empty list refuses every index.
    if (static_cast<uint32_t>(index) >= this->items_.size())
      system::detail::ThrowArgumentOutOfRange(u"index");
  }
};

}  // namespace orbel::internals::generics

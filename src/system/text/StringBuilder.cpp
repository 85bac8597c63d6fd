/*
 * Keeps mutable UTF-16 text in one contiguous heap buffer, with a length in use, a capacity and a
 * fixed upper limit. Operations that lengthen the text first make room, which may move the buffer,
 * then write the units and update the length last. Capacity grows by doubling, cut to the
 * builder's own limit. Arguments are checked before anything changes, so a rejected call leaves
 * the text as it was.
 */
#include "orbel/system/text/StringBuilder.h"

#include <algorithm>

#include "internals/checked/Checked.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/detail/NumberEntryPoints.h"

namespace orbel::system::text {

using system::detail::ThrowArgumentOutOfRange;

namespace {

// Doubles `capacity` until it reaches `needed`; a doubling past the 32-bit range gives
// the largest capacity.
int32_t Doubled(int32_t capacity, int64_t needed) {
  // Starting from at least 1 matters, since doubling 0 would loop forever. For example, capacity
  // 16 with 100 needed goes through 32 and 64 to 128.
  int64_t c = std::max(capacity, 1);
  while (c < needed) {
    c *= 2;  // at most 2^32: no 64-bit overflow
    if (c > StringBuilder::kMaxCapacity) return StringBuilder::kMaxCapacity;
  }
  return static_cast<int32_t>(c);
}

}  // namespace

StringBuilder::StringBuilder() : StringBuilder(kDefaultCapacity, kMaxCapacity) {}

StringBuilder::StringBuilder(int32_t capacity, int32_t maxCapacity) : maxCapacity_(maxCapacity) {
  if (capacity < 0 || capacity > maxCapacity) ThrowArgumentOutOfRange(u"capacity");
  if (maxCapacity < 1) ThrowArgumentOutOfRange(u"maxCapacity");
  // Zero asks for the default capacity, cut to the limit. As both are at least 1 here, Grow is not
  // asked for an empty block, for which realloc may return null.
  Grow(capacity == 0 ? std::min(maxCapacity, kDefaultCapacity) : capacity);
}

StringBuilder::StringBuilder(const String& value, int32_t startIndex, int32_t length, int32_t capacity)
    : maxCapacity_(kMaxCapacity) {
  internals::checked::CheckIndexCount(value, startIndex, length, u"index", u"length");
  if (capacity < 0) ThrowArgumentOutOfRange(u"capacity");
  // The capacity is a starting point, not a bound: 16 with a length of 20 allocates 32 units.
  Grow(Doubled(capacity == 0 ? kDefaultCapacity : capacity, length));
  std::copy_n(value.data() + startIndex, length, Data());
  length_ = length;
}

StringBuilder::StringBuilder(const String& value) : StringBuilder() { Append(value); }

int32_t StringBuilder::EnsureCapacity(int32_t capacity) {
  if (capacity < 0 || capacity > maxCapacity_) ThrowArgumentOutOfRange(u"capacity");
  // Doubling can overshoot this builder's limit: with capacity 16, limit 20 and 18 requested, 32
  // is cut to 20.
  if (Capacity() < capacity) Grow(std::min(Doubled(Capacity(), capacity), maxCapacity_));
  return Capacity();
}

// Sets the capacity to exactly this many units; callers keep it at or above length_. The buffer
// may move, so pointers obtained from Data() earlier must not be used afterwards.
void StringBuilder::Grow(int32_t capacity) {
  // realloc keeps the units in use and, for large buffers, often extends in place.
  void* grown = std::realloc(buffer_.get(), static_cast<std::size_t>(capacity) * sizeof(char16_t));
  // A failed realloc leaves the old block allocated and still owned by buffer_, so the builder
  // keeps its contents.
  if (grown == nullptr) throw OutOfMemoryException();
  // realloc has already disposed of the old block. Without the release, reset would free it a
  // second time.
  static_cast<void>(buffer_.release());
  buffer_.reset(static_cast<char16_t*>(grown));
  capacity_ = capacity;
}

// Makes room for extra units after the current text without changing the length. The sum is formed
// in 64 bits, so two large 32-bit values cannot wrap past the limit check.
void StringBuilder::Reserve(int64_t extra) {
  const int64_t needed = int64_t{length_} + extra;
  if (needed > maxCapacity_) ThrowArgumentOutOfRange(u"capacity");
  if (needed > Capacity()) Grow(std::min(Doubled(Capacity(), needed), maxCapacity_));
}

int32_t StringBuilder::Length(int32_t value) {
  if (value < 0) ThrowArgumentOutOfRange(u"value");
  if (value > length_) {
    Reserve(int64_t{value} - length_);
    // Units beyond the old length may be leftovers from longer text, so they are zeroed before
    // they become visible. Shortening only lowers the length and keeps the buffer.
    std::fill(Data() + length_, Data() + value, u'\0');
  }
  return length_ = value;
}

char16_t StringBuilder::Chars(int32_t index) const {
  if (index < 0 || index >= length_) ThrowArgumentOutOfRange(u"index");
  return Data()[index];
}


void StringBuilder::Chars(int32_t index, char16_t value) {
  if (index < 0 || index >= length_) ThrowArgumentOutOfRange(u"index");
  Data()[index] = value;
}

StringBuilder& StringBuilder::AppendGrowing(const String& value) {
  Reserve(value.Length());
  std::copy(value.begin(), value.end(), Data() + length_);
  length_ += value.Length();
  return *this;
}

StringBuilder& StringBuilder::Append(const String& value, int32_t startIndex, int32_t count) {
  // A null string is accepted only with the empty range 0, 0.
  if (value.IsNull() && (startIndex != 0 || count != 0)) system::detail::ThrowArgumentNull(u"value");
  if (startIndex < 0 || startIndex > value.Length()) ThrowArgumentOutOfRange(u"startIndex");
  // Subtracting from the checked length avoids the overflow that startIndex + count could cause.
  if (count < 0 || count > value.Length() - startIndex) ThrowArgumentOutOfRange(u"count");
  return Append(value.Slice(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count)));
}

StringBuilder& StringBuilder::Append(char16_t value, int32_t repeatCount) {
  if (repeatCount < 0) ThrowArgumentOutOfRange(u"repeatCount");
  Reserve(repeatCount);
  std::fill_n(Data() + length_, repeatCount, value);
  length_ += repeatCount;
  return *this;
}

// The numeric overloads format the value first and then append the resulting text, so growth and
// the limit are handled in the string path.
StringBuilder& StringBuilder::Append(int8_t value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(uint8_t value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(int16_t value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(uint16_t value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(int32_t value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(uint32_t value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(int64_t value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(uint64_t value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(float value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(double value) { return Append(detail::FormatNumber(value, {}, nullptr)); }
StringBuilder& StringBuilder::Append(const decimal& value) {
  return Append(detail::FormatNumber(value, {}, nullptr));
}
StringBuilder& StringBuilder::AppendBoolean(bool value) { return Append(String(value ? u"True" : u"False")); }

StringBuilder& StringBuilder::Insert(int32_t index, const String& value) {
  if (index < 0 || index > length_) ThrowArgumentOutOfRange(u"index");
  Reserve(value.Length());
  // Taken after Reserve, which may have moved the buffer.
  char16_t* at = Data() + index;
  // The tail moves right over itself, so it is copied from its end; a forward copy could overwrite
  // units not yet moved. Inserting "XY" at 1 in "abcd" moves "bcd" to 3, giving "aXYbcd".
  std::copy_backward(at, Data() + length_, Data() + length_ + value.Length());
  std::copy(value.begin(), value.end(), at);
  length_ += value.Length();
  return *this;
}

StringBuilder& StringBuilder::Remove(int32_t startIndex, int32_t length) {
  if (startIndex < 0 || startIndex > length_) ThrowArgumentOutOfRange(u"startIndex");
  if (length < 0 || length > length_ - startIndex) ThrowArgumentOutOfRange(u"length");
  char16_t* at = Data() + startIndex;
  // Closes the gap by moving the tail left: removing 2 units at 1 from "abcde" moves "de" to 1 and
  // leaves "ade".
  std::copy(at + length, Data() + length_, at);
  length_ -= length;
  return *this;
}

// Builds the new text in a separate string, because text is a view of the buffer being searched.
// The search resumes after each match, so inserted text is not searched again: replacing "aa" by
// "a" in "aaa" gives "aa".
StringBuilder& StringBuilder::Replace(const String& oldValue, const String& newValue) {
  if (oldValue.IsNull()) system::detail::ThrowArgumentNull(u"oldValue");
  // An empty pattern would match without advancing from, and the loop would not end.
  if (oldValue.empty()) system::detail::ThrowArgument(u"oldValue");
  const std::u16string_view text(Data(), static_cast<std::size_t>(length_));
  std::u16string result;
  std::size_t from = 0;
  for (std::size_t at = text.find(oldValue.View()); at != std::u16string_view::npos;
       at = text.find(oldValue.View(), from)) {
    result.append(text.substr(from, at - from)).append(newValue.View());
    from = at + oldValue.size();
  }
  if (from == 0) return *this;  // nothing to replace
  result.append(text.substr(from));
  // Checked before the narrowing cast and before the buffer is touched.
  if (result.size() > static_cast<std::size_t>(maxCapacity_)) ThrowArgumentOutOfRange(u"capacity");
  const int32_t newLength = static_cast<int32_t>(result.size());
  if (newLength > Capacity()) Grow(std::min(Doubled(Capacity(), newLength), maxCapacity_));
  std::copy(result.begin(), result.end(), Data());
  length_ = newLength;
  return *this;
}

StringBuilder& StringBuilder::Replace(char16_t oldChar, char16_t newChar) {
  std::replace(Data(), Data() + length_, oldChar, newChar);
  return *this;
}

// Capacity is kept, so the buffer can be refilled without a new allocation.
StringBuilder& StringBuilder::Clear() { return Remove(0, length_); }

String StringBuilder::ToString() const { return ToString(0, length_); }

String StringBuilder::ToString(int32_t startIndex, int32_t length) const {
  if (startIndex < 0 || startIndex > length_) ThrowArgumentOutOfRange(u"startIndex");
  if (length < 0 || length > length_ - startIndex) ThrowArgumentOutOfRange(u"count");
  return String(Data() + startIndex, static_cast<std::size_t>(length));
}

// The limit counts towards equality but the current capacity does not. Comparing lengths first
// keeps std::equal within the other builder's text.
bool StringBuilder::Equals(const Ref<StringBuilder>& other) const {
  return other && other->length_ == length_ && other->maxCapacity_ == maxCapacity_ &&
         std::equal(Data(), Data() + length_, other->Data());
}

bool StringBuilder::opEquals(const Ref<Object>& other) const {
  // The cast gives null for an object of another class, which Equals answers with false.
  return Equals(std::dynamic_pointer_cast<StringBuilder>(other));
}

}  // namespace orbel::system::text

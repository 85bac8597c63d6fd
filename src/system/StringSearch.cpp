// Ordinal search in a String: StartsWith, EndsWith, Contains, IndexOf, LastIndexOf.
#include <cstdint>
#include <string_view>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"

namespace orbel::system {

namespace {

constexpr auto kNotFound = std::u16string_view::npos;

// The text of an argument that must be present.
std::u16string_view Required(detail::TextArgument value) {
  if (value.IsNull()) detail::ThrowArgumentNull(u"value");
  return value.View();
}

int32_t IndexIn(std::size_t found, std::size_t offset) {
  return found == kNotFound ? -1 : static_cast<int32_t>(offset + found);
}

// [startIndex, startIndex + count) of a string of `length` units, checked.
void CheckForwardRange(int32_t length, int32_t startIndex, int32_t count) {
  if (startIndex < 0 || startIndex > length) detail::ThrowArgumentOutOfRange(u"startIndex");
  if (count < 0 || count > length - startIndex) detail::ThrowArgumentOutOfRange(u"count");
}

// The count of the forward forms without one: to the end (any count when startIndex
// is out of range, which fails first).
int32_t ForwardCount(int32_t length, int32_t startIndex) {
  return startIndex >= 0 && startIndex <= length ? length - startIndex : 0;
}

// The last `value` in the window of `count` units ending at startIndex. Counts are
// 64-bit so that startIndex + 1 cannot overflow.
int32_t LastUnit(std::u16string_view text, char16_t value, int64_t startIndex, int64_t count) {
  const auto length = static_cast<int64_t>(text.size());
  if (length == 0) return -1;
  if (startIndex < 0 || startIndex >= length) detail::ThrowArgumentOutOfRange(u"startIndex");
  if (count < 0 || count - 1 > startIndex) detail::ThrowArgumentOutOfRange(u"count");
  const auto first = static_cast<std::size_t>(startIndex - count + 1);
  return IndexIn(text.substr(first, static_cast<std::size_t>(count)).rfind(value), first);
}

int32_t LastText(std::u16string_view text, std::u16string_view value, int64_t startIndex,
                 int64_t count) {
  const auto length = static_cast<int64_t>(text.size());
  if (length == 0 && (startIndex == -1 || startIndex == 0)) return value.empty() ? 0 : -1;
  if (startIndex < 0 || startIndex > length) detail::ThrowArgumentOutOfRange(u"startIndex");
  // Starting one past the last unit is starting at the last unit.
  if (startIndex == length) {
    --startIndex;
    if (count > 0) --count;
  }
  if (count < 0 || startIndex - count + 1 < 0) detail::ThrowArgumentOutOfRange(u"count");
  if (value.empty()) return static_cast<int32_t>(startIndex);
  // A match lies wholly in the window [startIndex - count + 1, startIndex].
  const auto first = static_cast<std::size_t>(startIndex - count + 1);
  return IndexIn(text.substr(first, static_cast<std::size_t>(count)).rfind(value), first);
}

}  // namespace

bool String::StartsWith(detail::TextArgument value) const { return View().starts_with(Required(value)); }

bool String::EndsWith(detail::TextArgument value) const { return View().ends_with(Required(value)); }

bool String::Contains(detail::TextArgument value) const {
  return View().find(Required(value)) != kNotFound;
}

bool String::StartsWith(char16_t value) const noexcept { return View().starts_with(value); }

bool String::EndsWith(char16_t value) const noexcept { return View().ends_with(value); }

bool String::Contains(char16_t value) const noexcept { return View().find(value) != kNotFound; }

int32_t String::IndexOf(char16_t value) const noexcept { return IndexIn(View().find(value), 0); }

int32_t String::IndexOf(char16_t value, int32_t startIndex) const {
  return IndexOf(value, startIndex, ForwardCount(length_, startIndex));
}

int32_t String::IndexOf(char16_t value, int32_t startIndex, int32_t count) const {
  CheckForwardRange(length_, startIndex, count);
  const auto start = static_cast<std::size_t>(startIndex);
  return IndexIn(View().substr(start, static_cast<std::size_t>(count)).find(value), start);
}

int32_t String::IndexOf(detail::TextArgument value) const {
  return IndexIn(View().find(Required(value)), 0);
}

int32_t String::IndexOf(detail::TextArgument value, int32_t startIndex) const {
  Required(value);
  return IndexOf(value, startIndex, ForwardCount(length_, startIndex));
}

int32_t String::IndexOf(detail::TextArgument value, int32_t startIndex, int32_t count) const {
  const std::u16string_view text = Required(value);
  CheckForwardRange(length_, startIndex, count);
  const auto start = static_cast<std::size_t>(startIndex);
  return IndexIn(View().substr(start, static_cast<std::size_t>(count)).find(text), start);
}

int32_t String::LastIndexOf(char16_t value) const noexcept {
  return IndexIn(View().rfind(value), 0);
}

int32_t String::LastIndexOf(char16_t value, int32_t startIndex) const {
  return LastUnit(View(), value, startIndex, int64_t{startIndex} + 1);
}

int32_t String::LastIndexOf(char16_t value, int32_t startIndex, int32_t count) const {
  return LastUnit(View(), value, startIndex, count);
}

int32_t String::LastIndexOf(detail::TextArgument value) const {
  return LastText(View(), Required(value), length_ - 1, length_);
}

int32_t String::LastIndexOf(detail::TextArgument value, int32_t startIndex) const {
  return LastText(View(), Required(value), startIndex, int64_t{startIndex} + 1);
}

int32_t String::LastIndexOf(detail::TextArgument value, int32_t startIndex, int32_t count) const {
  return LastText(View(), Required(value), startIndex, count);
}

}  // namespace orbel::system

// New strings made from a String: concatenation, trimming, splitting, joining,
// replacing, padding, inserting and removing.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "orbel/system/Char.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"

namespace orbel::system {

namespace {

// The values are only compared with !=: each trimming loop runs unless the opposite end alone was
// asked for, so Both runs the two.
enum class Ends { Start = 1, End = 2, Both = 3 };

// The string without the leading and/or trailing units for which `trimmed` holds,
// sharing its storage; the string itself when nothing goes.
template <class Trimmed>
String TrimWhere(const String& s, Ends ends, Trimmed trimmed) {
  // The kept units are the half-open range [first, last). For "  ab " it goes from [0, 5) to [2,
  // 5), then to [2, 4).
  std::size_t first = 0, last = s.size();
  if (ends != Ends::End) {
    while (first < last && trimmed(s[first])) ++first;
  }
  // This loop stops at first, so a string made only of trimmed units ends as an empty range and
  // the length below cannot wrap.
  if (ends != Ends::Start) {
    while (last > first && trimmed(s[last - 1])) --last;
  }
  if (first == 0 && last == s.size()) return s;
  return s.Slice(first, last - first);
}

String TrimSet(const String& s, Ends ends, std::u16string_view trimChars) {
  // An empty set means white space, not "trim nothing".
  if (trimChars.empty()) return TrimWhere(s, ends, Char::IsWhiteSpace);
  // Each unit is looked up on its own, so the two halves of a surrogate pair in trimChars count as
  // two separate entries.
  return TrimWhere(s, ends, [&](char16_t c) { return trimChars.find(c) != trimChars.npos; });
}

// The string, or the present empty string for an absent one.
String PresentOrEmpty(const String& s) { return s.IsNull() ? String(u"") : s; }

// The pieces of `text` between the separators `find` reports; `find(text, from)`
// gives the position of the next separator at or after `from`, or npos.
template <class Find>
std::vector<String> SplitAt(const String& text, std::size_t separatorSize,
                            StringSplitOptions options, Find find) {
  const bool keepEmpty = options != StringSplitOptions::RemoveEmptyEntries;
  std::vector<String> pieces;
  const std::u16string_view view = text.View();
  // For "a,,b" and a one-unit separator, from takes the values 0, 2 and 3, which gives "a", "" and
  // "b".
  for (std::size_t from = 0;;) {
    const std::size_t at = find(view, from);
    const std::size_t end = at == std::u16string_view::npos ? view.size() : at;
    if (keepEmpty || end > from) pieces.push_back(text.Slice(from, end - from));
    // Tested after the push so that the tail is kept. A text ending in a separator comes here with
    // from equal to its size and so ends in an empty piece, unless empty pieces are dropped.
    if (at == std::u16string_view::npos) return pieces;
    // separatorSize must be the length of what find matched. It may be 0 only if find never
    // reports a match, or the loop would stay in place.
    from = at + separatorSize;
  }
}

void CheckStartIndex(int32_t length, int32_t startIndex) {
  // startIndex may equal length, the position just after the last unit: Insert appends there and
  // Remove takes nothing away.
  if (startIndex < 0 || startIndex > length) detail::ThrowArgumentOutOfRange(u"startIndex");
}

String Padded(const String& s, int32_t totalWidth, char16_t paddingChar, bool before) {
  if (totalWidth < 0) detail::ThrowArgumentOutOfRange(u"totalWidth");
  // Besides saving a copy, this keeps the subtraction below from wrapping. "ab" padded to 5 gets 3
  // units; padded to 2 or less, it comes back as it is.
  if (totalWidth <= s.Length()) return s;
  const auto width = static_cast<std::size_t>(totalWidth);
  const std::size_t padding = width - s.size();
  return String::Create(width, [&](char16_t* d) {
    // fill_n and copy return the position after what they wrote, so d moves along and the order of
    // these three steps decides the side of the padding.
    if (before) d = std::fill_n(d, padding, paddingChar);
    d = std::copy(s.begin(), s.end(), d);
    if (!before) std::fill_n(d, padding, paddingChar);
    return width;
  });
}

}  // namespace

String String::FromUtf8(std::u8string_view utf8) {
  // The bytes are only viewed as char, not converted, which is allowed because char may alias any
  // type.
  return FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

String operator+(const String& a, const String& b) { return String::Concat({a.View(), b.View()}); }

String String::Trim() const { return TrimWhere(*this, Ends::Both, Char::IsWhiteSpace); }

String String::TrimStart() const { return TrimWhere(*this, Ends::Start, Char::IsWhiteSpace); }

String String::TrimEnd() const { return TrimWhere(*this, Ends::End, Char::IsWhiteSpace); }

String String::Trim(std::u16string_view trimChars) const { return TrimSet(*this, Ends::Both, trimChars); }

String String::TrimStart(std::u16string_view trimChars) const {
  return TrimSet(*this, Ends::Start, trimChars);
}

String String::TrimEnd(std::u16string_view trimChars) const {
  return TrimSet(*this, Ends::End, trimChars);
}

std::vector<String> String::Split(char16_t separator, StringSplitOptions options) const {
  // An absent string splits as an empty one: into one empty piece, or none when empty pieces are
  // removed.
  return SplitAt(PresentOrEmpty(*this), 1, options, [separator](std::u16string_view v, std::size_t from) {
    return v.find(separator, from);
  });
}

std::vector<String> String::Split(std::u16string_view separator, StringSplitOptions options) const {
  return SplitAt(PresentOrEmpty(*this), separator.size(), options,
                 [separator](std::u16string_view v, std::size_t from) {
                   // An empty separator never matches, so the whole text is one piece. Passing it
                   // to find would match at from each time without moving forward.
                   return separator.empty() ? std::u16string_view::npos : v.find(separator, from);
                 });
}

String String::Join(std::u16string_view separator, std::span<const String> values) {
  // Without the test for no values, size() - 1 would wrap. Three values with a two-unit separator
  // need 4 units of separators.
  std::size_t total = values.empty() ? 0 : separator.size() * (values.size() - 1);
  for (const String& value : values) total += value.size();
  return Create(total, [&](char16_t* d) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) d = std::copy(separator.begin(), separator.end(), d);
      d = std::copy(values[i].begin(), values[i].end(), d);
    }
    return total;
  });
}

String String::Replace(char16_t oldChar, char16_t newChar) const {
  if (oldChar == newChar || !Contains(oldChar)) return *this;
  return Create(size(), [&](char16_t* d) {
    std::replace_copy(begin(), end(), d, oldChar, newChar);
    return size();
  });
}

String String::Replace(detail::TextArgument oldText, std::u16string_view newValue) const {
  if (oldText.IsNull()) detail::ThrowArgumentNull(u"oldValue");
  const std::u16string_view oldValue = oldText.View();
  // An empty old value would match at every position without advancing the searches below, so they
  // would not end.
  if (oldValue.empty()) detail::ThrowArgument(u"oldValue");
  const std::u16string_view text = View();
  std::size_t matches = 0;
  // This pass only counts, to know the exact size before creating the result. The search resumes
  // after each match, so matches do not overlap: "aaa" holds "aa" once.
  for (std::size_t at = text.find(oldValue); at != text.npos; at = text.find(oldValue, at + oldValue.size()))
    ++matches;
  if (matches == 0) return *this;
  // Fewer than 2^31 matches, each replaced by fewer than 2^32 units: no 64-bit overflow.
  const uint64_t total64 = uint64_t{text.size()} - uint64_t{matches} * oldValue.size() +
                           uint64_t{matches} * newValue.size();
  if (total64 > uint64_t{INT32_MAX}) throw OutOfMemoryException();  // the length limit
  const auto total = static_cast<std::size_t>(total64);
  // This pass must step through the text exactly as the count did, or the units written would
  // differ from total. Replacing "-" by "--" in "a-b-c" gives 5 - 2 + 4 = 7 units. Inserted text
  // is not searched again.
  return Create(total, [&](char16_t* d) {
    std::size_t from = 0;
    for (std::size_t at = text.find(oldValue); at != text.npos; at = text.find(oldValue, from)) {
      d = std::copy(text.begin() + from, text.begin() + at, d);
      d = std::copy(newValue.begin(), newValue.end(), d);
      from = at + oldValue.size();
    }
    std::copy(text.begin() + from, text.end(), d);
    return total;
  });
}

String String::PadLeft(int32_t totalWidth, char16_t paddingChar) const {
  return Padded(*this, totalWidth, paddingChar, true);
}

String String::PadRight(int32_t totalWidth, char16_t paddingChar) const {
  return Padded(*this, totalWidth, paddingChar, false);
}

String String::Insert(int32_t startIndex, detail::TextArgument text) const {
  if (text.IsNull()) detail::ThrowArgumentNull(u"value");
  const std::u16string_view value = text.View();
  CheckStartIndex(length_, startIndex);
  if (value.empty()) return *this;
  const auto at = static_cast<std::size_t>(startIndex);
  // Both substr calls accept at equal to the length; the second part is then empty.
  return Concat({View().substr(0, at), value, View().substr(at)});
}

String String::Remove(int32_t startIndex) const {
  CheckStartIndex(length_, startIndex);
  if (startIndex == length_) return *this;
  return Slice(0, static_cast<std::size_t>(startIndex));
}

String String::Remove(int32_t startIndex, int32_t count) const {
  CheckStartIndex(length_, startIndex);
  // Compared by subtraction because startIndex + count could overflow. The check above keeps the
  // difference from being negative, and after this test the sum used below fits.
  if (count < 0 || count > length_ - startIndex) detail::ThrowArgumentOutOfRange(u"count");
  if (count == 0) return *this;
  const auto at = static_cast<std::size_t>(startIndex);
  // A removal that reaches the end leaves a prefix, which a slice can express without joining two
  // parts.
  if (startIndex + count == length_) return Slice(0, at);
  return Concat({View().substr(0, at), View().substr(at + static_cast<std::size_t>(count))});
}

}  // namespace orbel::system

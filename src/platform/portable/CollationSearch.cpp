// Search by comparison: every section of the source that may hold the value is
// compared with it, nearest candidates first.
#include "platform/portable/CollationSearch.h"

#include <unicode/ucoleitr.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/portable/CollationCompare.h"
#include "platform/portable/CollationSpecialWeights.h"
#include "platform/portable/CollationText.h"

namespace orbel::platform::portable {
namespace {

// How many significant code points a section may hold per collation element of the
// value: contractions turn up to this many characters into one element.
constexpr int kMaxContraction = 3;

struct ElementsCloser {
  void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};

// Answers about single code points, remembered for the recent ones: a text repeats
// few distinct code points.
template <typename Answer>
class CodePointMemo {
 public:
  // answer(c) for code point c, from memory when c was asked lately.
  template <typename Compute>
  Answer Get(UChar32 c, Compute compute) {
    Entry& entry = entries_[static_cast<uint32_t>(c) % kEntries];
    if (entry.codePoint != c) entry = Entry{c, compute()};
    return entry.answer;
  }

 private:
  static constexpr uint32_t kEntries = 64;
  struct Entry {
    UChar32 codePoint = -1;
    Answer answer{};
  };
  Entry entries_[kEntries];
};

// The code points of the source: where each begins, and whether it is significant,
// that is whether it counts in a comparison at all (a completely ignorable code point
// never changes whether a section equals the value).
struct CodePoints {
  std::vector<int> begins;  // begins[k] for every code point, then the source length
  std::vector<bool> significant;

  CodePoints(const Collator& c, const char16_t* source, int length) {
    CodePointMemo<bool> memo;
    for (int i = 0; i < length;) {
      const int begin = i;
      UChar32 codePoint;
      U16_NEXT(source, i, length, codePoint);
      begins.push_back(begin);
      significant.push_back(memo.Get(codePoint, [&] {
        return CompareWith(c, source + begin, i - begin, u"", 0) != 0;
      }));
    }
    begins.push_back(length);
  }

  int Count() const { return static_cast<int>(significant.size()); }
};

// An upper bound of the significant code points a section equal to value can hold:
// each of them gives at least one collation element, a hyphen or an apostrophe of word
// sort, or takes part in a contraction.
int MaxSignificant(const Collator& c, const char16_t* value, int valueLength) {
  int units = 0;
  for (int i = 0; i < valueLength; ++i) units += IsSpecialWeightChar(value[i]) ? 1 : 0;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCollationElements, ElementsCloser> elements(
      ucol_openElements(c.collator, value, valueLength, &status));
  int count = 0;
  if (U_SUCCESS(status)) {
    for (int32_t e = ucol_next(elements.get(), &status); U_SUCCESS(status) && e != UCOL_NULLORDER;
         e = ucol_next(elements.get(), &status)) {
      count += e != 0 ? 1 : 0;
    }
  }
  // Should ICU fail, every unit of the value counts as one element.
  if (U_FAILURE(status)) count = valueLength;
  return kMaxContraction * (count + units) + kMaxContraction;
}

// The first primary weight of text (its leading 16 bits, as ICU's element iterator
// gives it), 0 when it has none.
uint32_t FirstPrimary(UCollationElements* elements, const char16_t* text, int length) {
  UErrorCode status = U_ZERO_ERROR;
  ucol_setText(elements, text, length, &status);
  for (int32_t e = ucol_next(elements, &status); U_SUCCESS(status) && e != UCOL_NULLORDER;
       e = ucol_next(elements, &status)) {
    const uint32_t primary = ucol_primaryOrder(e);
    if (primary != 0) return primary;
  }
  return 0;
}

// Below this many comparisons a search is quick anyway, and the pruning would cost more
// than it saves (the unsafe set of a tailoring takes milliseconds, once).
constexpr int64_t kPrunedWork = int64_t{1} << 18;

// Rules out sections that cannot equal the value without comparing them.
//
// ICU's unsafe set holds the code points whose collation elements may change with what
// follows them (those that begin or continue a contraction, or reorder with combining
// marks). A text that ends with a code point outside it keeps its elements when text
// is appended: the elements of the longer text begin with its own. Hence:
// - A section equal to the value has the value's first primary weight as its first.
//   When it begins with a safe code point whose first primary weight is another one,
//   no section beginning there equals the value. (A code point without a primary
//   weight, a mark or a hyphen of word sort, may begin one.)
// - A section that ends with a safe code point and compares greater than the value
//   stays greater however it is extended: the difference or the excess lies in the
//   elements it keeps, on ICU's levels as on the backend's (which only list positions
//   in order).
// - One that compares less may be a beginning of the value; it is not when it still
//   compares less with U+FFFF, the greatest primary weight, appended: then a primary
//   weight within it is less than the value's, and stays so.
// Numeric comparison (a digit weighs with the digits after it), French order of the
// diacritics (compared from the end) and values holding U+FFFF are not pruned this way.
class Pruning {
 public:
  Pruning(const Collator& c, const char16_t* value, int valueLength, int64_t work) : c_(c) {
    if (c.byKeys || work < kPrunedWork) return;
    const std::u16string_view text(value, static_cast<size_t>(valueLength));
    if (text.find(u'\uFFFF') != std::u16string_view::npos) return;
    UErrorCode status = U_ZERO_ERROR;
    if (ucol_getAttribute(c.collator, UCOL_FRENCH_COLLATION, &status) != UCOL_OFF) return;
    unsafe_ = UnsafeSetOf(c);
    if (unsafe_ == nullptr) return;
    elements_.reset(ucol_openElements(c.collator, u"", 0, &status));
    if (U_FAILURE(status)) {
      unsafe_ = nullptr;
      return;
    }
    value_ = text;
    const PreparedText prepared(c.text, text);
    valuePrimary_ = FirstPrimary(elements_.get(), prepared.data(), prepared.length());
  }

  // Whether a section that equals the value may begin with text[begin, end), one code
  // point.
  bool MayBegin(const char16_t* text, int begin, int end) {
    if (unsafe_ == nullptr || valuePrimary_ == 0) return true;
    const UChar32 c = CodePointAt(text, begin, end);
    return begins_.Get(c, [&] {
      if (uset_contains(unsafe_, c)) return true;
      const uint32_t primary = FirstPrimary(elements_.get(), text + begin, end - begin);
      return primary == 0 || primary == valuePrimary_;
    });
  }

  // Whether no section that extends section (which compared as order with the value
  // and ends with the code point at lastBegin) can equal the value.
  bool NoneExtends(int order, std::u16string_view section, int lastBegin) {
    if (unsafe_ == nullptr) return false;
    const UChar32 last = CodePointAt(section.data(), lastBegin, static_cast<int>(section.size()));
    if (uset_contains(unsafe_, last)) return false;
    if (order > 0) return true;
    extended_.assign(section);
    extended_ += u'\uFFFF';
    return CompareWith(c_, extended_.data(), static_cast<int>(extended_.size()), value_.data(),
                       static_cast<int>(value_.size())) < 0;
  }

 private:
  static UChar32 CodePointAt(const char16_t* text, int begin, int end) {
    UChar32 c;
    U16_NEXT(text, begin, end, c);
    return c;
  }

  const Collator& c_;
  const USet* unsafe_ = nullptr;  // nullptr: no pruning
  std::unique_ptr<UCollationElements, ElementsCloser> elements_;
  std::u16string_view value_;
  uint32_t valuePrimary_ = 0;  // 0: every code point may begin a match
  CodePointMemo<bool> begins_;
  std::u16string extended_;  // a section with U+FFFF appended
};

class Search {
 public:
  Search(const Collator& c, const char16_t* source, int sourceLength, const char16_t* value,
         int valueLength)
      : c_(c),
        source_(source),
        value_(value),
        valueLength_(valueLength),
        points_(c, source, sourceLength),
        maxSignificant_(MaxSignificant(c, value, valueLength)),
        pruning_(c, value, valueLength, int64_t{points_.Count()} * maxSignificant_) {}

  bool Matches(int begin, int end) const {
    return CompareWith(c_, source_ + begin, end - begin, value_, valueLength_) == 0;
  }

  // The shortest section that begins at begin, at or before significant code point k
  // with only ignorable ones between, and equals the value: its end, or -1. Sections
  // end after a significant code point: ignorable ones that follow change nothing.
  int ShortestEnd(int begin, int k) {
    int significant = 0;
    for (int e = k; e < points_.Count(); ++e) {
      if (!points_.significant[e]) continue;
      if (++significant > maxSignificant_) break;
      const int end = points_.begins[e + 1];
      const std::u16string_view section(source_ + begin, static_cast<size_t>(end - begin));
      const int order = CompareWith(c_, section.data(), static_cast<int>(section.size()), value_,
                                    valueLength_);
      if (order == 0) return end;
      if (pruning_.NoneExtends(order, section, points_.begins[e] - begin)) break;
    }
    return -1;
  }

  // The first code point after the significant one before k (0 when there is none):
  // where the ignorable code points in front of k begin.
  int IgnorableRunStart(int k) const {
    int i = k;
    while (i > 0 && !points_.significant[i - 1]) --i;
    return i;
  }

  FindResult FromStart() {
    for (int k = 0; k < points_.Count(); ++k) {
      if (!points_.significant[k] || !MayBeginAt(k)) continue;
      const int end = ShortestEnd(points_.begins[k], k);
      if (end < 0) continue;
      // A match takes in the ignorable code points in front of it, where they change
      // nothing (they may: the special weights of word sort count positions).
      const int begin = points_.begins[IgnorableRunStart(k)];
      return Matches(begin, end) ? Found(begin, end) : Found(points_.begins[k], end);
    }
    return FindResult{};
  }

  // Sections that begin with the source, the shortest first.
  FindResult StartsWith() {
    for (int k = 0; k < points_.Count(); ++k) {
      if (!points_.significant[k]) continue;
      const int end = ShortestEnd(0, k);
      return end < 0 ? FindResult{} : Found(0, end);
    }
    return FindResult{};
  }

  FindResult FromEnd() {
    for (int k = points_.Count() - 1; k >= 0; --k) {
      if (!points_.significant[k] || !MayBeginAt(k)) continue;
      const int end = ShortestEnd(points_.begins[k], k);
      if (end >= 0) return Found(points_.begins[k], end);
    }
    return FindResult{};
  }

  // Sections that end with the source, the shortest first.
  FindResult EndsWith() {
    const int end = points_.begins.back();
    int significant = 0;
    for (int k = points_.Count() - 1; k >= 0; --k) {
      if (!points_.significant[k]) continue;
      if (++significant > maxSignificant_) break;
      if (MayBeginAt(k) && Matches(points_.begins[k], end)) return Found(points_.begins[k], end);
    }
    return FindResult{};
  }

 private:
  static FindResult Found(int begin, int end) { return FindResult{begin, end - begin}; }

  // Whether a section equal to the value may begin with code point k.
  bool MayBeginAt(int k) {
    return pruning_.MayBegin(source_, points_.begins[k], points_.begins[k + 1]);
  }

  const Collator& c_;
  const char16_t* source_;
  const char16_t* value_;
  int valueLength_;
  CodePoints points_;
  int maxSignificant_;
  Pruning pruning_;
};

}  // namespace

FindResult FindWith(const Collator& c, FindMode mode, const char16_t* source, int sourceLength,
                    const char16_t* value, int valueLength) {
  if (CompareWith(c, value, valueLength, u"", 0) == 0) return FindResult{};
  Search search(c, source, sourceLength, value, valueLength);
  switch (mode) {
    case FindMode::kFromStart:
      return search.FromStart();
    case FindMode::kStartsWith:
      return search.StartsWith();
    case FindMode::kFromEnd:
      return search.FromEnd();
    case FindMode::kEndsWith:
      return search.EndsWith();
  }
  return FindResult{};
}

}  // namespace orbel::platform::portable

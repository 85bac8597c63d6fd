// Search by comparison: every section of the source that may hold the value is
// compared with it, nearest candidates first.
#include "platform/portable/CollationSearch.h"

#include <unicode/ucoleitr.h>
#include <unicode/utf16.h>

#include <memory>
#include <vector>

#include "platform/portable/CollationCompare.h"
#include "platform/portable/CollationSpecialWeights.h"

namespace orbel::platform::portable {
namespace {

// How many significant code points a section may hold per collation element of the
// value: contractions turn up to this many characters into one element.
constexpr int kMaxContraction = 3;

struct ElementsCloser {
  void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};

// The code points of the source: where each begins, and whether it is significant,
// that is whether it counts in a comparison at all (a completely ignorable code point
// never changes whether a section equals the value).
struct CodePoints {
  std::vector<int> begins;  // begins[k] for every code point, then the source length
  std::vector<bool> significant;

  CodePoints(const Collator& c, const char16_t* source, int length) {
    for (int i = 0; i < length;) {
      const int begin = i;
      U16_FWD_1(source, i, length);
      begins.push_back(begin);
      significant.push_back(CompareWith(c, source + begin, i - begin, u"", 0) != 0);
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

class Search {
 public:
  Search(const Collator& c, const char16_t* source, int sourceLength, const char16_t* value,
         int valueLength)
      : c_(c),
        source_(source),
        value_(value),
        valueLength_(valueLength),
        points_(c, source, sourceLength),
        maxSignificant_(MaxSignificant(c, value, valueLength)) {}

  bool Matches(int begin, int end) const {
    return CompareWith(c_, source_ + begin, end - begin, value_, valueLength_) == 0;
  }

  // The shortest section that begins at begin, at or before significant code point k
  // with only ignorable ones between, and equals the value: its end, or -1. Sections
  // end after a significant code point: ignorable ones that follow change nothing.
  int ShortestEnd(int begin, int k) const {
    int significant = 0;
    for (int e = k; e < points_.Count(); ++e) {
      if (!points_.significant[e]) continue;
      if (++significant > maxSignificant_) break;
      if (Matches(begin, points_.begins[e + 1])) return points_.begins[e + 1];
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

  FindResult FromStart() const {
    for (int k = 0; k < points_.Count(); ++k) {
      if (!points_.significant[k]) continue;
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
  FindResult StartsWith() const {
    for (int k = 0; k < points_.Count(); ++k) {
      if (!points_.significant[k]) continue;
      const int end = ShortestEnd(0, k);
      return end < 0 ? FindResult{} : Found(0, end);
    }
    return FindResult{};
  }

  FindResult FromEnd() const {
    for (int k = points_.Count() - 1; k >= 0; --k) {
      if (!points_.significant[k]) continue;
      const int end = ShortestEnd(points_.begins[k], k);
      if (end >= 0) return Found(points_.begins[k], end);
    }
    return FindResult{};
  }

  // Sections that end with the source, the shortest first.
  FindResult EndsWith() const {
    const int end = points_.begins.back();
    int significant = 0;
    for (int k = points_.Count() - 1; k >= 0; --k) {
      if (!points_.significant[k]) continue;
      if (++significant > maxSignificant_) break;
      if (Matches(points_.begins[k], end)) return Found(points_.begins[k], end);
    }
    return FindResult{};
  }

 private:
  static FindResult Found(int begin, int end) { return FindResult{begin, end - begin}; }

  const Collator& c_;
  const char16_t* source_;
  const char16_t* value_;
  int valueLength_;
  CodePoints points_;
  int maxSignificant_;
};

}  // namespace

FindResult FindWith(const Collator& c, FindMode mode, const char16_t* source, int sourceLength,
                    const char16_t* value, int valueLength) {
  if (CompareWith(c, value, valueLength, u"", 0) == 0) return FindResult{};
  const Search search(c, source, sourceLength, value, valueLength);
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

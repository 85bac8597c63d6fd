// Search over ICU's string search, checked against the comparison.
#include "platform/portable/CollationSearch.h"

#include <unicode/usearch.h>
#include <unicode/utf16.h>

#include <memory>
#include <vector>

#include "platform/portable/CollationCompare.h"

namespace orbel::platform::portable {
namespace {

// How far a match may grow over ignorable code points on either side.
constexpr int kMaxIgnorableGrowth = 32;

struct SearchCloser {
  void operator()(UStringSearch* search) const { usearch_close(search); }
};

bool IsCollationIgnorable(const Collator& c, const char16_t* text, int length) {
  return ucol_strcoll(c.collator, text, length, u"", 0) == UCOL_EQUAL;
}

// Candidate starts of a match at start, earliest first: start itself and the
// boundaries before it that only ignorable code points separate from it.
std::vector<int> CandidateStarts(const Collator& c, const char16_t* source, int start) {
  std::vector<int> starts{start};
  int i = start;
  for (int n = 0; i > 0 && n < kMaxIgnorableGrowth; ++n) {
    int previous = i;
    U16_BACK_1(source, 0, previous);
    if (!IsCollationIgnorable(c, source + previous, i - previous)) break;
    i = previous;
    starts.insert(starts.begin(), i);
  }
  return starts;
}

// Candidate ends of a match ending at end, earliest first.
std::vector<int> CandidateEnds(const Collator& c, const char16_t* source, int end, int length) {
  std::vector<int> ends{end};
  int i = end;
  for (int n = 0; i < length && n < kMaxIgnorableGrowth; ++n) {
    int next = i;
    U16_FWD_1(source, next, length);
    if (!IsCollationIgnorable(c, source + i, next - i)) break;
    i = next;
    ends.push_back(i);
  }
  return ends;
}

}  // namespace

FindResult FindWith(const Collator& c, FindMode mode, const char16_t* source, int sourceLength,
                    const char16_t* value, int valueLength) {
  FindResult result;
  if (CompareWith(c, value, valueLength, u"", 0) == 0) return result;

  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UStringSearch, SearchCloser> search(usearch_openFromCollator(
      value, valueLength, source, sourceLength, c.collator, nullptr, &status));
  if (U_SUCCESS(status)) usearch_setAttribute(search.get(), USEARCH_OVERLAP, USEARCH_ON, &status);
  if (U_FAILURE(status)) {
    result.failed = true;
    return result;
  }

  const bool backwards = mode == FindMode::kFromEnd || mode == FindMode::kEndsWith;
  UStringSearch* s = search.get();
  for (int32_t at = backwards ? usearch_last(s, &status) : usearch_first(s, &status);
       U_SUCCESS(status) && at != USEARCH_DONE;
       at = backwards ? usearch_previous(s, &status) : usearch_next(s, &status)) {
    const std::vector<int> starts = CandidateStarts(c, source, at);
    const std::vector<int> ends =
        CandidateEnds(c, source, at + usearch_getMatchedLength(s), sourceLength);
    // Anchored searches look at the match nearest to their end of the source only.
    if (mode == FindMode::kStartsWith && starts.front() != 0) break;
    if (mode == FindMode::kEndsWith && ends.back() != sourceLength) break;
    for (const int start : starts) {
      if (mode == FindMode::kStartsWith && start != 0) break;
      for (const int end : ends) {
        if (mode == FindMode::kEndsWith && end != sourceLength) continue;
        if (CompareWith(c, source + start, end - start, value, valueLength) == 0) {
          result.position = start;
          result.length = end - start;
          return result;
        }
      }
    }
  }
  result.failed = U_FAILURE(status);
  return result;
}

}  // namespace orbel::platform::portable

// The first-difference tables: built from ICU's collation elements, contractions and
// primary order, kept per thread beside the thread's collators.
#include "platform/portable/CollationFirstDifference.h"

#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace orbel::platform::portable {
namespace {

// A thread builds a collator's table at its kUsesBeforeTable-th comparison with it:
// reading the contractions of a collator takes some milliseconds, worth it for code
// that compares many strings, not for a few comparisons.
constexpr int kUsesBeforeTable = 64;

struct CollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};

struct ElementsCloser {
  void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};

struct SetCloser {
  void operator()(USet* set) const { uset_close(set); }
};

// Whether c alone gives exactly one collation element, with a primary weight.
bool HasOnePrimaryElement(const UCollator* collator, char16_t c, UErrorCode& status) {
  std::unique_ptr<UCollationElements, ElementsCloser> elements(
      ucol_openElements(collator, &c, 1, &status));
  if (U_FAILURE(status)) return false;
  const int32_t first = ucol_next(elements.get(), &status);
  if (first == UCOL_NULLORDER || U_FAILURE(status)) return false;
  const int32_t second = ucol_next(elements.get(), &status);
  return second == UCOL_NULLORDER && ucol_primaryOrder(first) != 0;
}

}  // namespace

std::unique_ptr<FirstDifferenceTable> FirstDifferenceTable::Build(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  // Numeric collation weighs digits by the number they are part of; shifted
  // variable weighting moves the weights of spaces and symbols to the last level.
  if (ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status) != UCOL_OFF ||
      ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status) != UCOL_NON_IGNORABLE ||
      U_FAILURE(status)) {
    return nullptr;
  }
  std::unique_ptr<FirstDifferenceTable> table(new FirstDifferenceTable);

  // Contractions and prefix mappings (as the prefix followed by the character).
  std::unique_ptr<USet, SetCloser> contractions(uset_openEmpty());
  ucol_getContractionsAndExpansions(collator, contractions.get(), nullptr, true, &status);
  if (U_FAILURE(status)) return nullptr;
  const int32_t items = uset_getItemCount(contractions.get());
  std::vector<UChar> text(16);
  for (int32_t item = 0; item < items; ++item) {
    UChar32 start;
    UChar32 end;
    int32_t length = uset_getItem(contractions.get(), item, &start, &end, text.data(),
                                  static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      status = U_ZERO_ERROR;
      text.resize(static_cast<size_t>(length));
      length = uset_getItem(contractions.get(), item, &start, &end, text.data(), length, &status);
    }
    if (U_FAILURE(status)) return nullptr;
    // Units of supplementary characters are never below kLimit.
    for (int32_t i = 0; i < length; ++i) {
      if (text[i] < kLimit) table->flags_[text[i]] |= i == 0 ? kStartsContraction : kContinues;
    }
  }

  // The context-free characters, in the order of their primary weights.
  std::vector<char16_t> free;
  for (char16_t c = 0; c < kLimit; ++c) {
    if ((table->flags_[c] & kContinues) != 0) continue;
    if (HasOnePrimaryElement(collator, c, status)) free.push_back(c);
    if (U_FAILURE(status)) return nullptr;
  }
  std::unique_ptr<UCollator, CollatorCloser> primary(ucol_clone(collator, &status));
  if (U_FAILURE(status)) return nullptr;
  ucol_setAttribute(primary.get(), UCOL_STRENGTH, UCOL_PRIMARY, &status);
  ucol_setAttribute(primary.get(), UCOL_CASE_LEVEL, UCOL_OFF, &status);
  if (U_FAILURE(status)) return nullptr;
  const auto order = [&primary](char16_t x, char16_t y) {
    return ucol_strcoll(primary.get(), &x, 1, &y, 1);
  };
  std::stable_sort(free.begin(), free.end(),
                   [&order](char16_t x, char16_t y) { return order(x, y) == UCOL_LESS; });
  uint16_t rank = 0;
  for (size_t i = 0; i < free.size(); ++i) {
    if (i == 0 || order(free[i - 1], free[i]) != UCOL_EQUAL) ++rank;
    table->rank_[free[i]] = rank;
    table->flags_[free[i]] |= kContextFree;
  }
  return table;
}

namespace detail {

constinit thread_local LastFirstDifferenceTable lastFirstDifferenceTable{};

namespace {

// The thread's tables by collator, with the uses of the collators that have none yet.
class ThreadTables {
 public:
  ~ThreadTables() { lastFirstDifferenceTable = LastFirstDifferenceTable{}; }

  const FirstDifferenceTable* Find(const UCollator* collator) {
    Entry& entry = entries_[collator];
    if (!entry.decided && ++entry.uses >= kUsesBeforeTable) {
      entry.table = FirstDifferenceTable::Build(collator);
      entry.decided = true;
    }
    if (entry.decided) lastFirstDifferenceTable = {collator, entry.table.get()};
    return entry.table.get();
  }

 private:
  struct Entry {
    int uses = 0;
    bool decided = false;  // table built, or ruled out
    std::unique_ptr<FirstDifferenceTable> table;
  };
  std::unordered_map<const UCollator*, Entry> entries_;
};

thread_local ThreadTables threadTables;

}  // namespace

const FirstDifferenceTable* LookUpFirstDifferenceTable(const UCollator* collator) {
  return threadTables.Find(collator);
}

}  // namespace detail

}  // namespace orbel::platform::portable

// The first-difference tables, built from ICU's collation elements, contractions and
// primary order.
#include "platform/portable/CollationFirstDifference.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace orbel::platform::portable {
namespace {

struct CollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};

}  // namespace

bool FirstDifferenceTable::Allowed(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  // Numeric collation weighs digits by the number they are part of; shifted
  // variable weighting moves the weights of spaces and symbols to the last level.
  return ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status) == UCOL_OFF &&
         ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status) == UCOL_NON_IGNORABLE &&
         U_SUCCESS(status);
}

std::unique_ptr<FirstDifferenceTable> FirstDifferenceTable::Build(const UCollator* collator) {
  if (!Allowed(collator)) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<FirstDifferenceTable> table(new FirstDifferenceTable);

  std::vector<uint8_t> roles;
  if (!ContractionRoles(collator, kLimit, roles)) return nullptr;
  std::copy(roles.begin(), roles.end(), table->flags_);

  // The context-free characters, in the order of their primary weights.
  std::vector<char16_t> free;
  for (char16_t c = 0; c < kLimit; ++c) {
    if ((table->flags_[c] & kContinuesContraction) != 0) continue;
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

}  // namespace orbel::platform::portable

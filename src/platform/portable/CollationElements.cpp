// Single characters' collation elements and contraction parts, from ICU.
#include "platform/portable/CollationElements.h"

#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <memory>

namespace orbel::platform::portable {
namespace {

// Both queries serve FirstDifferenceTable::Build, which uses them to find the characters whose
// order can be settled without ICU; the closers release the ICU objects on every return path,
// failures included.
struct ElementsCloser {
  void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};

struct SetCloser {
  void operator()(USet* set) const { uset_close(set); }
};

}  // namespace

bool ContractionRoles(const UCollator* collator, char16_t limit, std::vector<uint8_t>& roles) {
  roles.assign(limit, 0);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<USet, SetCloser> contractions(uset_openEmpty());
  // The null argument skips expansions, and true adds prefix mappings to the set.
  ucol_getContractionsAndExpansions(collator, contractions.get(), nullptr, true, &status);
  if (U_FAILURE(status)) return false;
  const int32_t items = uset_getItemCount(contractions.get());
  std::vector<UChar> text(16);
  for (int32_t item = 0; item < items; ++item) {
    UChar32 start;
    UChar32 end;
    int32_t length = uset_getItem(contractions.get(), item, &start, &end, text.data(),
                                  static_cast<int32_t>(text.size()), &status);
    // The reported length is the size needed; status must be cleared first, as ICU calls do
    // nothing when entered with a failure.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      status = U_ZERO_ERROR;
      text.resize(static_cast<size_t>(length));
      length = uset_getItem(contractions.get(), item, &start, &end, text.data(), length, &status);
    }
    if (U_FAILURE(status)) return false;
    // Units of supplementary characters are never below limit (at most U+D800).
    for (int32_t i = 0; i < length; ++i) {
      // A contraction "ch" gives c bit 1 and h bit 2, and a unit found in both places ends with 3.
      // Range items have length 0 and mark nothing.
      if (text[i] < limit) roles[text[i]] |= i == 0 ? kStartsContraction : kContinuesContraction;
    }
  }
  return true;
}

// False means either "no" or an ICU failure, so the caller has to check status as well.
bool HasOnePrimaryElement(const UCollator* collator, char16_t c, UErrorCode& status) {
  std::unique_ptr<UCollationElements, ElementsCloser> elements(
      ucol_openElements(collator, &c, 1, &status));
  if (U_FAILURE(status)) return false;
  const int32_t first = ucol_next(elements.get(), &status);
  if (first == UCOL_NULLORDER || U_FAILURE(status)) return false;
  const int32_t second = ucol_next(elements.get(), &status);
  // A second element, or a first without primary weight such as a combining accent's, rules c out.
  return second == UCOL_NULLORDER && ucol_primaryOrder(first) != 0;
}

}  // namespace orbel::platform::portable

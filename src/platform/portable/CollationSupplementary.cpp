// The tailoring of the supplementary symbols.
#include "platform/portable/CollationSupplementary.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <string>

namespace orbel::platform::portable {
namespace {

// Every symbol, punctuation and compatibility character outside the BMP lies in
// plane 1.
constexpr UChar32 kFirstSupplementary = 0x10000;
constexpr UChar32 kLastOfPlane1 = 0x1FFFF;

constexpr uint32_t kSymbolOrPunctuation = U_GC_S_MASK | U_GC_P_MASK;

void AppendCodePoint(std::u16string& rules, UChar32 c) {
  rules += static_cast<char16_t>(U16_LEAD(c));
  rules += static_cast<char16_t>(U16_TRAIL(c));
}

bool HasDecomposition(const UNormalizer2* normalizer, UChar32 c) {
  UChar decomposition[32];
  UErrorCode status = U_ZERO_ERROR;
  return unorm2_getRawDecomposition(normalizer, c, decomposition, 32, &status) > 0 ||
         status == U_BUFFER_OVERFLOW_ERROR;
}

// Whether the collators move c: a symbol or punctuation, or a compatibility variant of
// another character (the mathematical letters and digits, which ICU sorts as the
// letters and digits themselves), that ICU's rule syntax can tailor in a starred range
// (not a combining mark, no canonical decomposition).
bool Moved(const UNormalizer2* nfd, const UNormalizer2* nfkd, UChar32 c) {
  const bool moves = (U_GET_GC_MASK(c) & kSymbolOrPunctuation) != 0 || HasDecomposition(nfkd, c);
  return moves && u_getCombiningClass(c) == 0 && !HasDecomposition(nfd, c);
}

std::u16string BuildRules() {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  const UNormalizer2* nfkd = unorm2_getNFKDInstance(&status);
  if (U_FAILURE(status)) return {};
  // "<*a-c" is "<a<b<c": runs of consecutive characters in as few words as possible.
  std::u16string rules = u"&[before 1]\u1100";
  UChar32 runStart = -1;
  auto closeRun = [&rules, &runStart](UChar32 last) {
    if (runStart < 0) return;
    rules += u"<*";
    AppendCodePoint(rules, runStart);
    if (last > runStart) {
      rules += u'-';
      AppendCodePoint(rules, last);
    }
    runStart = -1;
  };
  for (UChar32 c = kFirstSupplementary; c <= kLastOfPlane1; ++c) {
    const bool moved = Moved(nfd, nfkd, c);
    if (moved && runStart < 0) runStart = c;
    if (!moved) closeRun(c - 1);
  }
  closeRun(kLastOfPlane1);
  return rules;
}

}  // namespace

std::u16string_view SupplementarySymbolRules() {
  static const std::u16string rules = BuildRules();
  return rules;
}

}  // namespace orbel::platform::portable

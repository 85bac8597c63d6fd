// Special weights of hyphens and apostrophes in word sort.
#include "platform/portable/CollationSpecialWeights.h"

#include <array>

namespace orbel::platform::portable {
namespace {

struct SpecialChar {
  char16_t c;
  uint8_t weight;        // order among the special characters
  uint8_t foldedWeight;  // the same with width and small forms folded
};

// Apostrophes sort before hyphens and dashes ("can't" < "can-t").
constexpr std::array<SpecialChar, 14> kSpecialChars{{
    {u'\u0027', 0, 0},   // APOSTROPHE
    {u'\uFF07', 1, 0},   // FULLWIDTH APOSTROPHE
    {u'\u002D', 2, 2},   // HYPHEN-MINUS
    {u'\uFE63', 3, 2},   // SMALL HYPHEN-MINUS
    {u'\uFF0D', 4, 2},   // FULLWIDTH HYPHEN-MINUS
    {u'\u058A', 5, 5},   // ARMENIAN HYPHEN
    {u'\u2010', 6, 6},   // HYPHEN
    {u'\u2011', 7, 7},   // NON-BREAKING HYPHEN
    {u'\u2012', 8, 8},   // FIGURE DASH
    {u'\u2013', 9, 9},   // EN DASH
    {u'\u2014', 10, 10}, // EM DASH
    {u'\uFE58', 11, 10}, // SMALL EM DASH
    {u'\u2015', 12, 12}, // HORIZONTAL BAR
    {u'\u2212', 13, 13}, // MINUS SIGN
}};

const SpecialChar* FindSpecial(char16_t c) {
  if (c != u'\u0027' && c != u'\u002D' && c < u'\u058A') return nullptr;
  for (const SpecialChar& special : kSpecialChars) {
    if (special.c == c) return &special;
  }
  return nullptr;
}

}  // namespace

// ICU's rule syntax quotes the apostrophe as '' and the hyphen-minus as '-'; the
// other characters stand for themselves (the C++ escapes become the characters).
const std::u16string_view kSpecialWeightRules =
    u"&[last tertiary ignorable]=''=\uFF07='-'=\uFE63=\uFF0D=\u058A=\u2010"
    u"=\u2011=\u2012=\u2013=\u2014=\uFE58=\u2015=\u2212";

bool IsSpecialWeightChar(char16_t c) { return FindSpecial(c) != nullptr; }

bool SpecialWeightOf(char16_t c, bool foldWidth, uint8_t& weight) {
  const SpecialChar* special = FindSpecial(c);
  if (special == nullptr) return false;
  weight = foldWidth ? special->foldedWeight : special->weight;
  return true;
}

}  // namespace orbel::platform::portable

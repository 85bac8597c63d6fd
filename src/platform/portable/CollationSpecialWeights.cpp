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

// Key bytes avoid 0x00 (terminator), 0x01 (level separator) and 0x02 (ICU's merge
// separator): digits of base 253 are stored as 3..255.
constexpr uint32_t kDigitBase = 253;
constexpr uint8_t kDigitOffset = 3;
constexpr int kPositionDigits = 4;  // 253^4 > 2^31: every int position fits
constexpr uint32_t kPositionLimit = kDigitBase * kDigitBase * kDigitBase * kDigitBase - 1;
constexpr int kBytesPerChar = kPositionDigits + 1;
constexpr uint8_t kLevelSeparator = 0x01;

const SpecialChar* FindSpecial(char16_t c) {
  if (c != u'\u0027' && c != u'\u002D' && c < u'\u058A') return nullptr;
  for (const SpecialChar& special : kSpecialChars) {
    if (special.c == c) return &special;
  }
  return nullptr;
}

// Position and weight of the next special character at or after i; false at the end.
bool NextSpecial(std::u16string_view s, size_t& i, bool foldWidth, uint8_t& weight) {
  for (; i < s.size(); ++i) {
    if (const SpecialChar* special = FindSpecial(s[i])) {
      weight = foldWidth ? special->foldedWeight : special->weight;
      return true;
    }
  }
  return false;
}

}  // namespace

// ICU's rule syntax quotes the apostrophe as '' and the hyphen-minus as '-'; the
// other characters stand for themselves (the C++ escapes become the characters).
const std::u16string_view kSpecialWeightRules =
    u"&[last tertiary ignorable]=''=\uFF07='-'=\uFE63=\uFF0D=\u058A=\u2010"
    u"=\u2011=\u2012=\u2013=\u2014=\uFE58=\u2015=\u2212";

bool IsSpecialWeightChar(char16_t c) { return FindSpecial(c) != nullptr; }

int CompareSpecialWeights(std::u16string_view a, std::u16string_view b, bool foldWidth) {
  size_t i = 0;
  size_t j = 0;
  for (;; ++i, ++j) {
    uint8_t weightA = 0;
    uint8_t weightB = 0;
    const bool hasA = NextSpecial(a, i, foldWidth, weightA);
    const bool hasB = NextSpecial(b, j, foldWidth, weightB);
    if (!hasA || !hasB) return hasA ? 1 : (hasB ? -1 : 0);
    if (i != j) return i < j ? 1 : -1;  // the earlier one is the greater
    if (weightA != weightB) return weightA < weightB ? -1 : 1;
  }
}

int SpecialWeightsKeyLength(std::u16string_view s) {
  int count = 0;
  for (const char16_t c : s) count += IsSpecialWeightChar(c) ? 1 : 0;
  return count == 0 ? 0 : 1 + count * kBytesPerChar;
}

void WriteSpecialWeights(std::u16string_view s, bool foldWidth, uint8_t* out) {
  *out++ = kLevelSeparator;
  uint8_t weight = 0;
  for (size_t i = 0; NextSpecial(s, i, foldWidth, weight); ++i) {
    // Earlier positions must give greater bytes: store the distance from the limit.
    uint32_t inverted = kPositionLimit - static_cast<uint32_t>(i);
    for (int digit = kPositionDigits - 1; digit >= 0; --digit) {
      out[digit] = static_cast<uint8_t>(kDigitOffset + inverted % kDigitBase);
      inverted /= kDigitBase;
    }
    out[kPositionDigits] = static_cast<uint8_t>(kDigitOffset + weight);
    out += kBytesPerChar;
  }
}

}  // namespace orbel::platform::portable

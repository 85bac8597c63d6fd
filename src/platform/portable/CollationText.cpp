// The tailoring of width and kana forms, dropping of symbols, and the forms level.
#include "platform/portable/CollationText.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <array>

namespace orbel::platform::portable {
namespace {

constexpr char32_t kIdeographicSpace = 0x3000;

bool IsHiragana(char32_t c) {
  return (c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E;
}

// The ordinary forms of the fullwidth and halfwidth forms U+FF00..U+FFEF that take
// their weights (their compatibility mappings); 0 for the others. Fullwidth ASCII,
// brackets and signs map to their ordinary characters, halfwidth katakana and hangul
// to the fullwidth ones, which are the ordinary forms of those scripts. The halfwidth
// voiced sound marks are left out: they are not the combining marks, which the
// national-language services weigh differently (the collators' rules give them
// weights of their own).
class FormsTable {
 public:
  static const FormsTable& Instance() {
    static const FormsTable table;
    return table;
  }

  char16_t Folded(char32_t c) const { return folded_[c - 0xFF00]; }

 private:
  FormsTable() : folded_{} {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    if (U_FAILURE(status)) return;
    for (char32_t c = 0xFF01; c <= 0xFFE6; ++c) {
      if ((c > 0xFFDC && c < 0xFFE0) || c == 0xFF9E || c == 0xFF9F) continue;
      UChar mapping[4];
      status = U_ZERO_ERROR;
      const int32_t length = unorm2_getDecomposition(nfkc, static_cast<UChar32>(c), mapping,
                                                     4, &status);
      if (U_SUCCESS(status) && length == 1) folded_[c - 0xFF00] = mapping[0];
    }
  }

  std::array<char16_t, 0xF0> folded_;
};

// The ordinary form of a character, whose weights the tailoring gives it.
char32_t Fold(char32_t c) {
  if (c < kIdeographicSpace) return c;
  if (c == kIdeographicSpace) return u' ';
  if (IsHiragana(c)) return c + 0x60;  // the katakana of the same sound
  if (c >= 0xFF01 && c <= 0xFFE6) {
    const char16_t folded = FormsTable::Instance().Folded(c);
    return folded != 0 ? folded : c;
  }
  return c;
}

// The width and kana classes of a character, before the flags mask them.
uint8_t FormClass(char32_t c) {
  if (c < kIdeographicSpace) return 0;
  if (c <= 0x30FF) return IsHiragana(c) ? kWideForm | kHiragana : kWideForm;
  if (c >= 0x3131 && c <= 0x318E) return kWideForm;  // hangul compatibility jamo
  if ((c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6)) return kWideForm;
  return 0;
}

constexpr uint32_t kSymbolCategories =
    U_GC_ZS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK | U_GC_PC_MASK | U_GC_PD_MASK | U_GC_PS_MASK |
    U_GC_PE_MASK | U_GC_PI_MASK | U_GC_PF_MASK | U_GC_PO_MASK | U_GC_SM_MASK | U_GC_SC_MASK |
    U_GC_SK_MASK | U_GC_SO_MASK;

// Calls f(code point, whether it stays) for each code point of text.
template <typename F>
void ForEachCodePoint(const TextRules& rules, std::u16string_view text, F f) {
  const int32_t length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U16_NEXT(text.data(), i, length, c);
    const char32_t code = static_cast<char32_t>(c);
    f(code, !rules.ignoreSymbols || !IsIgnoredSymbol(code));
  }
}

}  // namespace

bool IsIgnoredSymbol(char32_t c) {
  // The national-language services weigh supplementary characters by their code
  // points, as characters of no script, and keep them (CollationSupplementary.h).
  if (c > 0xFFFF) return false;
  if (c >= 0x09 && c <= 0x0D) return true;  // tab and line breaks
  if (c == 0x85) return true;               // next line
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & kSymbolCategories) != 0;
}

// Appends c to collation rules, quoted unless it is a letter or digit.
void AppendRuleChar(std::u16string& rules, char32_t c) {
  const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                     (c >= u'0' && c <= u'9') || c >= 0x80;
  if (c == u'\'') {
    rules += u"''";
  } else if (plain) {
    rules += static_cast<char16_t>(c);
  } else {
    rules += u'\'';
    rules += static_cast<char16_t>(c);
    rules += u'\'';
  }
}

std::u16string_view FormRules() {
  static const std::u16string rules = [] {
    std::u16string text;
    auto add = [&text](char32_t c) {
      text += u'&';
      AppendRuleChar(text, Fold(c));
      text += u'=';
      AppendRuleChar(text, c);
    };
    add(kIdeographicSpace);
    for (char32_t c = 0x3041; c <= 0x309E; ++c) {
      if (IsHiragana(c)) add(c);
    }
    for (char32_t c = 0xFF01; c <= 0xFFE6; ++c) {
      if (Fold(c) != c) add(c);
    }
    return text;
  }();
  return rules;
}

PreparedText::PreparedText(const TextRules& rules, std::u16string_view text) : view_(text) {
  if (!rules.ignoreSymbols) return;
  bool drops = false;
  ForEachCodePoint(rules, text, [&drops](char32_t, bool stays) { drops = drops || !stays; });
  if (!drops) return;
  buffer_.reserve(text.size());
  ForEachCodePoint(rules, text, [this](char32_t c, bool stays) {
    if (!stays) return;
    if (c <= 0xFFFF) {
      buffer_.push_back(static_cast<char16_t>(c));
    } else {
      buffer_.push_back(static_cast<char16_t>(U16_LEAD(c)));
      buffer_.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
  });
  view_ = buffer_;
}

LevelEntries FormClasses(const TextRules& rules, std::u16string_view text) {
  LevelEntries entries;
  if (rules.forms == 0) return entries;
  uint32_t position = 0;
  ForEachCodePoint(rules, text, [&](char32_t c, bool stays) {
    if (!stays) return;
    const uint8_t forms = FormClass(c) & rules.forms;
    if (forms != 0) entries.push_back({position, forms});
    position += c > 0xFFFF ? 2 : 1;
  });
  return entries;
}

}  // namespace orbel::platform::portable

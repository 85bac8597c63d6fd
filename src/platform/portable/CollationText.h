// What the portable backend makes of a text before ICU compares it, and the width
// and kana level it keeps itself.
//
// The national-language services tell a fullwidth letter from its ordinary form
// ("Ａ" > "A") and hiragana from katakana ("あ" > "ア" > halfwidth "ｱ") under every
// flag except NORM_IGNOREWIDTH and NORM_IGNOREKANATYPE, in every locale; ICU keeps
// these differences on its tertiary level (which ignoring case drops), and in some
// locales (Japanese) not even there. So the collators are tailored to give the
// fullwidth and halfwidth forms the weights of their ordinary ones and hiragana the
// weights of katakana, and a level of the backend's own after ICU's tells the forms
// apart unless the flags say otherwise. NORM_IGNORESYMBOLS drops spaces, punctuation
// and symbols from the texts before ICU sees them (combining marks that follow them
// stay and count).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/portable/CollationSparseLevel.h"

namespace orbel::platform::portable {

// Width and kana classes of a character, as weight bits of the level.
inline constexpr uint8_t kWideForm = 1;  // "Ａ", "ア", "あ": not the halfwidth or ordinary form
inline constexpr uint8_t kHiragana = 2;  // "あ"
inline constexpr uint8_t kAllForms = kWideForm | kHiragana;

// How a comparison treats its texts.
struct TextRules {
  bool ignoreSymbols = false;
  uint8_t forms = kAllForms;  // the classes that count
};

// Whether NORM_IGNORESYMBOLS drops the code point: spaces (also tab and line breaks),
// punctuation and symbols of the BMP (supplementary characters stay).
bool IsIgnoredSymbol(char32_t c);

// ICU tailoring rules that give every fullwidth and halfwidth form, and every
// hiragana, the weights of its ordinary form (of katakana for hiragana).
std::u16string_view FormRules();

// The text ICU compares: symbols dropped when rules ask for it.
class PreparedText {
 public:
  PreparedText(const TextRules& rules, std::u16string_view text);
  PreparedText(const PreparedText&) = delete;
  PreparedText& operator=(const PreparedText&) = delete;

  const char16_t* data() const { return view_.data(); }
  int length() const { return static_cast<int>(view_.size()); }

 private:
  std::u16string buffer_;
  std::u16string_view view_;
};

// The width and kana level of text: the classes that rules count, at their positions
// in the prepared text.
LevelEntries FormClasses(const TextRules& rules, std::u16string_view text);

}  // namespace orbel::platform::portable

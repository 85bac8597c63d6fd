// Where the symbols outside the Basic Multilingual Plane sort: the emoji, pictographs,
// musical and mathematical symbols, and the mathematical letters and digits.
//
// The national-language services weigh every supplementary character by its code
// point, after the letters of every script but Hangul and before the ideographs, and
// NORM_IGNORESYMBOLS keeps them: "z" < "\u30A2" < "\U0001F600" < "\uAC00" < "\u4E00".
// ICU sorts the supplementary symbols and punctuation with the other symbols, before
// digits and letters, and the mathematical letters as the letters themselves
// ("\U0001D400" as "A"). The collators are tailored to move them, in code point order,
// just before Hangul, which the script order (CollationRules.h) puts after every other
// script. Supplementary letters of their own scripts (Deseret, Adlam, ...) keep ICU's
// weights within their scripts.
#pragma once

#include <string_view>

namespace orbel::platform::portable {

// ICU tailoring rules that put every supplementary symbol, punctuation and
// compatibility character (general categories S* and P*, and those with a
// compatibility decomposition) before the first Hangul jamo, in code point order. The
// few with canonical decompositions (musical notes made of a head and a stem) cannot
// be tailored on their own and keep ICU's weights. Built once per process.
std::u16string_view SupplementarySymbolRules();

}  // namespace orbel::platform::portable

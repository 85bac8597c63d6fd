// A custom picture worked out once: for each section, whether it is a plain number
// between literal text ("#,##0.00", "'$'0.0 %", "(#,##0)"), and if so its placeholder
// counts, grouping, scaling and literal pieces. Pictures of other kinds (exponents,
// scaling commas, literal text between placeholders) are left to FormatCustom.
#pragma once

#include <cstdint>
#include <string_view>

namespace orbel::internals::number {

// A piece of literal text around the number: a run of the picture's own units (as
// offsets into the picture), or the percent or permille symbol.
struct PicturePiece {
  enum class Kind : uint8_t { Text, Percent, Permille };
  Kind kind = Kind::Text;
  uint16_t begin = 0;
  uint16_t length = 0;
};

// One section: `prefix` pieces, the integer placeholders (with group separators when
// `grouping`), a decimal point when `fractionPlaces` > 0, the fraction placeholders,
// then `suffix` pieces. Text written as FormatCustom writes it: at least
// `minimumIntegerDigits` integer digits (none when 0 and the value is below 1), the
// fraction to `fractionPlaces` digits with trailing zeros dropped down to
// `minimumFractionDigits`, the value scaled by 10^scalePower first.
struct PictureSection {
  static constexpr int kMaxPieces = 6;
  bool plain = false;  // false: FormatCustom handles this section
  bool present = false;  // the section's text is not empty
  bool grouping = false;
  int8_t prefixCount = 0;
  int8_t suffixCount = 0;
  int32_t fractionPlaces = 0;
  int32_t minimumIntegerDigits = 0;
  int32_t minimumFractionDigits = 0;
  int32_t scalePower = 0;  // +2 per "%", +3 per "‰"
  PicturePiece pieces[kMaxPieces];  // the prefix, then the suffix
};

struct CompiledPicture {
  PictureSection sections[3];  // positive (and default), negative, zero
};

// The compiled form of `picture`, from a small per-thread cache of recent pictures
// (pictures longer than the cache holds are compiled on each call). The reference
// holds until the thread's next call.
const CompiledPicture& CompilePicture(std::u16string_view picture);

// Compiles without the cache (the tests hold the two to the same result).
void CompilePictureInto(std::u16string_view picture, CompiledPicture& compiled);

}  // namespace orbel::internals::number

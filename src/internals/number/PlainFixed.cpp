// "F", "N" and plain pictures of doubles from one exact scaled rounding.
//
// A finite double is m 2^e exactly (m below 2^53). Scaling by 10^p (p <= 19) gives
// m 10^p 2^e with m 10^p below 2^117, held exactly in 128 bits: for e >= 0 the
// result is that integer shifted left, for e < 0 the bits above position -e are the
// integer part and the bit just below it says whether the rest is at least one half.
// So the rounding half away from zero of the exact value is exact, as the digit
// record's (which keeps the exact digits up to the rounding position) is.
#include "internals/number/PlainFixed.h"

#include <algorithm>
#include <bit>

#include "internals/number/CompiledPicture.h"
#include "internals/number/GroupPositions.h"
#include "internals/number/NumberFormatting.h"
#include "internals/number/PlainInteger.h"
#include "internals/number/WideMultiply.h"

namespace orbel::internals::number {

namespace {

constexpr uint64_t kPowersOf10[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull,
                                    10000000000000000000ull};
constexpr int32_t kMaxPlaces = 19;

// value / 10^places and value % 10^places, the common places by constants.
inline void Split(uint64_t value, int32_t places, uint64_t& integer, uint64_t& fraction) noexcept {
  switch (places) {
    case 0:
      integer = value;
      fraction = 0;
      return;
    case 1:
      integer = value / 10;
      break;
    case 2:
      integer = value / 100;
      break;
    case 3:
      integer = value / 1000;
      break;
    default:
      integer = value / kPowersOf10[places];
      break;
  }
  fraction = value - integer * kPowersOf10[places];
}

// The integer part of a number as it is written: `width` digits (zeros in front of
// the value's own), with the positions of group separators (at most one per digit).
struct IntegerDigits {
  static constexpr int32_t kRoom = 24;
  char16_t units[kRoom];  // the digits end at units + kRoom
  int32_t width = 0;
  int32_t groups[kRoom];  // ascending, counted from the right
  int32_t groupCount = 0;

  void Add(int32_t position) noexcept { groups[groupCount++] = position; }

  // Groups by `sizes`, by threes when `threes`, or not at all when neither. False
  // when the digits do not fit in `units` (a picture of more than kRoom zeros) or the
  // group sizes add up past 32 bits: the general routes decide.
  bool Fill(uint64_t value, int32_t minimumWidth, bool threes, const NumberFormatData::GroupSizes* sizes) {
    const int32_t own = value == 0 ? 0 : static_cast<int32_t>(DecimalDigitCount(value));
    width = std::max(own, minimumWidth);
    if (width > kRoom) return false;
    if (own > 0) WriteDecimalUnits(value, units + kRoom);
    for (int32_t i = own; i < width; ++i) units[kRoom - 1 - i] = u'0';
    if (threes) {
      for (int32_t position = 3; position < width; position += 3) Add(position);
      return true;
    }
    return sizes == nullptr || FindGroupPositions(*sizes, width, *this);
  }
  std::size_t Length(std::size_t separator) const noexcept {
    return static_cast<std::size_t>(width) + static_cast<std::size_t>(groupCount) * separator;
  }
  // Copies the digits a group at a time, the separator between groups.
  char16_t* Write(char16_t* to, std::u16string_view separator) const noexcept {
    const char16_t* from = units + kRoom - width;
    int32_t left = width;
    for (int32_t next = groupCount; next > 0; --next) {
      const int32_t stop = groups[next - 1];
      for (; left > stop; --left) *to++ = *from++;
      for (const char16_t c : separator) *to++ = c;
    }
    for (; left > 0; --left) *to++ = *from++;
    return to;
  }
};

// The `places` fraction digits of `fraction` (below 10^places), zeros in front, at `to`.
inline void WriteFraction(char16_t* to, uint64_t fraction, int32_t places) noexcept {
  const int32_t own = fraction == 0 ? 0 : static_cast<int32_t>(DecimalDigitCount(fraction));
  for (int32_t i = 0; i < places - own; ++i) to[i] = u'0';
  if (own > 0) WriteDecimalUnits(fraction, to + places);
}

std::size_t PieceLength(const PicturePiece& piece, const NumberFormatData& info) {
  switch (piece.kind) {
    case PicturePiece::Kind::Percent:
      return info.PercentSymbol().View().size();
    case PicturePiece::Kind::Permille:
      return info.PermilleSymbol().View().size();
    default:
      return piece.length;
  }
}

char16_t* WritePiece(char16_t* to, const PicturePiece& piece, std::u16string_view picture,
                     const NumberFormatData& info) {
  std::u16string_view text;
  switch (piece.kind) {
    case PicturePiece::Kind::Percent:
      text = info.PercentSymbol().View();
      break;
    case PicturePiece::Kind::Permille:
      text = info.PermilleSymbol().View();
      break;
    default:
      text = picture.substr(piece.begin, piece.length);
      break;
  }
  for (const char16_t c : text) *to++ = c;
  return to;
}

}  // namespace

bool RoundScaled(double value, int32_t places, uint64_t& rounded) noexcept {
  const uint64_t bits = std::bit_cast<uint64_t>(value) & ~(uint64_t{1} << 63);
  const auto biased = static_cast<int32_t>(bits >> 52);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (bits == 0) {
    rounded = 0;
    return true;
  }
  const uint64_t m = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int32_t e = (biased == 0 ? 1 : biased) - 1075;
  const Product128 p = Multiply128(m, kPowersOf10[places]);  // below 2^117
  if (e >= 0) {
    if (p.high != 0 || e >= 64 || (e > 0 && (p.low >> (64 - e)) != 0)) return false;
    rounded = p.low << e;
    return true;
  }
  const int32_t shift = -e;
  if (shift > 117) {
    rounded = 0;  // below 2^117 x 2^-118: less than one half
    return true;
  }
  uint64_t integer;
  uint64_t half;
  if (shift < 64) {
    if ((p.high >> shift) != 0) return false;
    integer = (p.high << (64 - shift)) | (p.low >> shift);
    half = (p.low >> (shift - 1)) & 1;
  } else if (shift == 64) {
    integer = p.high;
    half = p.low >> 63;
  } else {
    integer = p.high >> (shift - 64);
    half = (p.high >> (shift - 65)) & 1;
  }
  if (integer == ~uint64_t{0} && half != 0) return false;
  rounded = integer + half;
  return true;
}

bool WriteFixedPlainly(TextBuffer& out, double value, char16_t letter, int32_t decimals,
                       const NumberFormatData& info, bool useContextDigits) {
  const NumberFormatData::PlainSettings& plain = info.Plain();
  uint64_t scaled;
  if (!plain.AsciiDigits(useContextDigits) || decimals < 0 || decimals > kMaxPlaces ||
      !RoundScaled(value, decimals, scaled))
    return false;
  const bool grouped = letter == u'N' || letter == u'n';
  uint64_t integer;
  uint64_t fraction;
  Split(scaled, decimals, integer, fraction);
  IntegerDigits digits;
  // "0" when below 1; grouped for "N".
  if (!digits.Fill(integer, 1, grouped && plain.groupsOfThree,
                   grouped && !plain.groupsOfThree ? &info.NumberGroupSizes() : nullptr))
    return false;
  // A value that rounds to zero has no sign.
  const bool negative = scaled != 0 && value < 0;
  std::u16string_view before;
  std::u16string_view after;
  if (negative) {
    if (grouped) {
      static constexpr std::u16string_view kPatterns[][2] = {
          {u"(", u")"}, {u"-", u""}, {u"- ", u""}, {u"", u"-"}, {u"", u" -"}};
      const int32_t index = plain.numberNegativePattern;
      const auto& pattern = kPatterns[index >= 0 && index < 5 ? index : 0];
      before = pattern[0];
      after = pattern[1];
    } else {
      before = u"-";
    }
  }
  const std::u16string_view sign = plain.negativeSign;
  const std::u16string_view separator = plain.decimalSeparator;
  const std::u16string_view group = plain.groupSeparator;
  auto symbolLength = [&](std::u16string_view text) {
    std::size_t n = 0;
    for (const char16_t c : text) n += c == u'-' ? sign.size() : 1;
    return n;
  };
  const std::size_t total = symbolLength(before) + digits.Length(group.size()) +
                            (decimals > 0 ? separator.size() + static_cast<std::size_t>(decimals) : 0) +
                            symbolLength(after);
  char16_t* to = out.Reserve(total);
  auto writeSymbols = [&](std::u16string_view text) {
    for (const char16_t c : text) {
      if (c == u'-') {
        for (const char16_t s : sign) *to++ = s;
      } else {
        *to++ = c;
      }
    }
  };
  writeSymbols(before);
  to = digits.Write(to, group);
  if (decimals > 0) {
    for (const char16_t c : separator) *to++ = c;
    WriteFraction(to, fraction, decimals);
    to += decimals;
  }
  writeSymbols(after);
  out.Commit(total);
  return true;
}

bool WritePicturePlainly(TextBuffer& out, double value, std::u16string_view format,
                         const NumberFormatData& info, bool useContextDigits) {
  const NumberFormatData::PlainSettings& plain = info.Plain();
  if (!plain.AsciiDigits(useContextDigits)) return false;
  const CompiledPicture& picture = CompilePicture(format);
  const bool negativeValue = value < 0;
  const PictureSection& zeroSection = picture.sections[2].present ? picture.sections[2] : picture.sections[0];
  const PictureSection* section = negativeValue && picture.sections[1].present ? &picture.sections[1]
                                                                                : &picture.sections[0];
  uint64_t scaled = 0;
  if (value != 0) {
    // Rounded in the section of the value's sign, at its fraction places after scaling.
    if (!section->plain) return false;
    const int32_t places = section->fractionPlaces + section->scalePower;
    if (places > kMaxPlaces || !RoundScaled(value, places, scaled)) return false;
  }
  if (scaled == 0) section = &zeroSection;
  const PictureSection& s = *section;
  if (!s.plain) return false;
  uint64_t integer = 0;
  uint64_t fraction = 0;
  if (scaled != 0) Split(scaled, s.fractionPlaces, integer, fraction);
  // Trailing zeros of the fraction go, down to the places that "0" holds.
  int32_t fractionDigits = s.fractionPlaces;
  while (fractionDigits > s.minimumFractionDigits && fraction % 10 == 0) {
    fraction /= 10;
    --fractionDigits;
  }
  IntegerDigits digits;
  if (!digits.Fill(integer, s.minimumIntegerDigits, s.grouping && plain.groupsOfThree,
                   s.grouping && !plain.groupsOfThree ? &info.NumberGroupSizes() : nullptr))
    return false;
  // Without a negative section, a negative value takes the sign in front.
  const std::u16string_view sign =
      scaled != 0 && negativeValue && !picture.sections[1].present ? plain.negativeSign : std::u16string_view();
  const std::u16string_view separator = plain.decimalSeparator;
  const std::u16string_view group = plain.groupSeparator;
  std::size_t total = sign.size() + digits.Length(group.size()) +
                      (s.fractionPlaces > 0 ? separator.size() + static_cast<std::size_t>(fractionDigits) : 0);
  const int32_t pieces = s.prefixCount + s.suffixCount;
  for (int32_t i = 0; i < pieces; ++i) total += PieceLength(s.pieces[i], info);
  char16_t* to = out.Reserve(total);
  for (const char16_t c : sign) *to++ = c;
  for (int32_t i = 0; i < s.prefixCount; ++i) to = WritePiece(to, s.pieces[i], format, info);
  to = digits.Write(to, group);
  if (s.fractionPlaces > 0) {
    for (const char16_t c : separator) *to++ = c;
    WriteFraction(to, fraction, fractionDigits);
    to += fractionDigits;
  }
  for (int32_t i = s.prefixCount; i < pieces; ++i) to = WritePiece(to, s.pieces[i], format, info);
  out.Commit(total);
  return true;
}

}  // namespace orbel::internals::number

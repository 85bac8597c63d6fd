// Rendering a digit record through a custom picture such as "#,##0.00;(#,##0.00)".
#include "internals/number/CustomFormat.h"

#include <algorithm>

#include "internals/number/DigitOutput.h"
#include "internals/number/GroupPositions.h"
#include "internals/number/NumberConversion.h"
#include "internals/number/NumberFormatting.h"

namespace orbel::internals::number {

namespace {

// Turns a number's digits into text under the control of a picture, in two passes over one
// section. FindSections splits the picture at its semicolons, and ScanSection counts the
// placeholders of a section and works out its scaling, grouping and exponent form.
// CustomDigitLimit runs these first to say how many digits are needed, and can keep the result in
// a layout. FormatCustom takes that layout or scans for itself, scales and rounds the number, then
// walks the section again to write digits and literal text.
constexpr char16_t kPermille = u'\u2030';

bool IsQuote(char16_t c) { return c == u'\'' || c == u'"'; }

// The index just past the quote that closes the one at `open` (the end when none).
std::size_t SkipQuoted(std::u16string_view text, std::size_t open) {
  // A backslash does not escape here, and the other kind of quote is plain text, so only the same
  // character closes.
  const std::size_t close = text.find(text[open], open + 1);
  return close == std::u16string_view::npos ? text.size() : close + 1;
}

}  // namespace

// Splits at the first two semicolons outside quotes and escapes; later ones stay in the third
// section. The views point into `format`. A missing section and an empty one look alike, and
// callers fall back to the first section for both.
std::array<std::u16string_view, 3> FindSections(std::u16string_view format) {
  std::size_t separators[2];
  int found = 0;
  for (std::size_t i = 0; i < format.size() && found < 2;) {
    const char16_t c = format[i];
    if (IsQuote(c)) {
      i = SkipQuoted(format, i);
    } else if (c == u'\\') {
      // A backslash at the very end takes the index past the size, which the loop test absorbs.
      i += 2;
    } else {
      if (c == u';') separators[found++] = i;
      ++i;
    }
  }
  if (found == 0) return {format, {}, {}};
  const std::u16string_view first = format.substr(0, separators[0]);
  if (found == 1) return {first, format.substr(separators[0] + 1), {}};
  return {first, format.substr(separators[0] + 1, separators[1] - separators[0] - 1),
          format.substr(separators[1] + 1)};
}

// Positions count placeholders, not characters. "#,##0.00" gives digitCount 6, decimalPos 4,
// firstDigit 3 and lastDigit 6, with grouping on.
CustomFormat ScanSection(std::u16string_view section) {
  CustomFormat f;
  int32_t commaPos = -1;  // digitCount of the latest run of commas; -1 when none
  int32_t commaRun = 0;
  for (std::size_t i = 0; i < section.size();) {
    const char16_t c = section[i++];
    switch (c) {
      case u'#':
        ++f.digitCount;
        break;
      case u'0':
        if (f.firstDigit == -1) f.firstDigit = f.digitCount;
        ++f.digitCount;
        f.lastDigit = f.digitCount;
        break;
      case u'.':
        if (f.decimalPos == -1) f.decimalPos = f.digitCount;
        break;
      case u',':
        if (f.digitCount > 0 && f.decimalPos == -1) {
          if (commaPos == f.digitCount) {
            ++commaRun;
          } else {
            // A second run of commas further on proves that placeholders followed the first one,
            // so the first was a group separator.
            if (commaPos != -1) f.thousandSeparators = true;
            commaPos = f.digitCount;
            commaRun = 1;
          }
        }
        break;
      case u'%':
        f.scaleAdjust += 2;
        break;
      case kPermille:
        f.scaleAdjust += 3;
        break;
      case u'E':
      case u'e':
        if (i < section.size() && (section[i] == u'+' || section[i] == u'-')) ++i;
        // Without at least one zero the "E" is literal text and the section is not scientific.
        if (i < section.size() && section[i] == u'0') {
          while (i < section.size() && section[i] == u'0') ++i;
          f.scientific = true;
        }
        break;
      case u'\'':
      case u'"':
        i = SkipQuoted(section, i - 1);
        break;
      case u'\\':
        if (i < section.size()) ++i;
        break;
      default:
        break;
    }
  }
  if (f.decimalPos == -1) f.decimalPos = f.digitCount;
  if (commaPos != -1) {
    // Commas right before the point scale by a thousand each: "0,," takes 6 off scaleAdjust, so
    // 1234567 is written as 1. In "0,0," the first comma groups and the second scales.
    if (commaPos == f.decimalPos) {
      f.scaleAdjust -= 3 * commaRun;
    } else {
      f.thousandSeparators = true;
    }
  }
  return f;
}

// The layout holds views into `format`, so that text must outlive it.
DigitLimit CustomDigitLimit(std::u16string_view format, bool negative, PictureLayout* layout) {
  const auto sections = FindSections(format);
  const std::u16string_view section = negative && !sections[1].empty() ? sections[1] : sections[0];
  const CustomFormat f = ScanSection(section);
  if (layout != nullptr) *layout = {sections, section, f};
  DigitLimit limit;
  if (f.scientific) {
    limit.significant = std::min(f.digitCount + 1, Number::kMaxDigits);
  } else {
    // Scaling moves the digits needed: "0.0%" gives 2 + 2 - 1 = 3 fraction digits, and "0,," gives
    // -6.
    limit.fraction = static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{f.scaleAdjust} + f.digitCount - f.decimalPos, INT32_MIN / 2, INT32_MAX / 2));
  }
  return limit;
}

// Scales and rounds `number` in place, so the caller's record is changed afterwards. A layout must
// come from the same `format`.
void FormatCustom(TextBuffer& out, Number& number, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits, const PictureLayout* layout) {
  if (WriteNonFinite(out, number, info)) return;
  const auto sections = layout != nullptr ? layout->sections : FindSections(format);
  auto zeroSection = [&]() { return sections[2].empty() ? sections[0] : sections[2]; };
  std::u16string_view section;
  if (number.count == 0) {
    section = zeroSection();
  } else if (number.negative) {
    section = sections[1].empty() ? sections[0] : sections[1];
  } else {
    section = sections[0];
  }
  // The same section (the same text) scans the same.
  CustomFormat f = layout != nullptr && section.data() == layout->section.data() &&
                           section.size() == layout->section.size()
                       ? layout->scan
                       : ScanSection(section);

  if (number.count != 0) {
    // Halving the range leaves room for the 32-bit subtraction of decimalPos further down.
    number.scale = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{number.scale} + f.scaleAdjust, INT32_MIN / 2, INT32_MAX / 2));
    const int64_t position =
        f.scientific ? f.digitCount : int64_t{number.scale} + f.digitCount - f.decimalPos;
    RoundNumber(number, static_cast<int32_t>(std::clamp<int64_t>(position, INT32_MIN, INT32_MAX)));
  }
  // Rounding can use up all digits: 0.004 in "0.00" becomes zero here, so the zero section takes
  // over and a minus sign is dropped.
  if (number.count == 0) {
    section = zeroSection();
    f = ScanSection(section);
    number.negative = false;
    number.scale = 0;
  }

  // Both bounds are in digitPos units, where 1 is the units digit and 0 the first fraction digit.
  // "#,##0.00" gives firstZero 1 and lastZero -2.
  const int32_t firstZero =
      f.firstDigit != -1 && f.firstDigit < f.decimalPos ? f.decimalPos - f.firstDigit : 0;
  const int32_t lastZero = f.lastDigit > f.decimalPos ? f.decimalPos - f.lastDigit : 0;
  int32_t digitPos;
  int32_t adjust;
  if (f.scientific) {
    digitPos = f.decimalPos;
    adjust = 0;
  } else {
    // A positive adjust is the number of integer digits beyond the placeholders; a negative one is
    // the number of placeholders before the first digit of the value.
    digitPos = std::max(number.scale, f.decimalPos);
    adjust = number.scale - f.decimalPos;
  }

  // Group positions, used from the last one backwards.
  GroupPositions groups;
  // Padding zeros are grouped too: 12 in "0,000,000" has two digits, but firstZero 7 makes it
  // 0,000,012.
  if (f.thousandSeparators)
    FindGroupPositions(info.NumberGroupSizes(),
                       std::max<int64_t>(firstZero, int64_t{digitPos} + std::min(adjust, 0)), groups);
  std::size_t group = groups.size();

  const DigitOutput digits(GetDigitStrings(info, useContextDigits));
  int32_t next = 0;  // the next digit of the value
  // Writes one digit of a placeholder and the group separator that may follow it.
  auto putDigit = [&](int digit) {
    digits.Put(out, digit);
    if (f.thousandSeparators && digitPos > 1 && group > 0 && digitPos == groups[group - 1] + 1) {
      out.Append(info.NumberGroupSeparator().View());
      --group;
    }
  };
  auto nextDigit = [&]() { return next < number.count ? number.Digit(next++) : 0; };

  // A negative section supplies its own marks, such as parentheses, so the sign is added only when
  // there is none.
  if (number.negative && sections[1].empty()) out.Append(info.NegativeSign().View());
  bool decimalWritten = false;
  for (std::size_t i = 0; i < section.size();) {
    const char16_t c = section[i++];
    if (adjust > 0 && (c == u'#' || c == u'0' || c == u'.')) {
      // Surplus integer digits go out before the first placeholder or point: 1234 in "0" writes
      // 123 here and leaves 4 to the placeholder.
      for (; adjust > 0; --adjust, --digitPos) putDigit(nextDigit());
    }
    switch (c) {
      case u'#':
      case u'0':
        if (adjust < 0) {
          ++adjust;
          // For 0.05 in "#.##", adjust starts at -2: the first "#" writes nothing, the next writes
          // the 0 after the point, and the last writes 5.
          if (digitPos <= firstZero) putDigit(0);
        } else if (next < number.count) {
          putDigit(nextDigit());
        } else if (digitPos > lastZero) {
          putDigit(0);
        }
        --digitPos;
        break;
      case u'.':
        if (digitPos == 0 && !decimalWritten &&
            (f.lastDigit > f.decimalPos || f.decimalPos < f.digitCount)) {
          out.Append(info.NumberDecimalSeparator().View());
          decimalWritten = true;
        }
        break;
      case u'%':
        out.Append(info.PercentSymbol().View());
        break;
      case kPermille:
        out.Append(info.PermilleSymbol().View());
        break;
      case u'\'':
      case u'"': {
        // The quoted text up to the matching quote, or to the end of the section.
        const std::size_t close = section.find(c, i);
        const std::size_t end = close == std::u16string_view::npos ? section.size() : close;
        out.Append(section.substr(i, end - i));
        i = close == std::u16string_view::npos ? end : end + 1;
        break;
      }
      case u'\\':
        if (i < section.size()) out.Append(section[i++]);
        break;
      case u'E':
      case u'e':
        if (f.scientific) {
          if (i < section.size() && (section[i] == u'+' || section[i] == u'-')) ++i;
          int32_t width = 0;
          for (; i < section.size() && section[i] == u'0'; ++i) ++width;
          FormatExponent(out, number.count == 0 ? 0 : number.scale - f.decimalPos, c, width, info);
          // Only the first exponent is computed; a later "E" is copied as text.
          f.scientific = false;
        } else {
          out.Append(c);
          if (i < section.size() && (section[i] == u'+' || section[i] == u'-')) out.Append(section[i++]);
          for (; i < section.size() && section[i] == u'0'; ++i) out.Append(section[i]);
        }
        break;
      case u',':
        while (i < section.size() && section[i] == u',') ++i;
        break;
      default:
        out.Append(c);
        break;
    }
  }
}

}  // namespace orbel::internals::number

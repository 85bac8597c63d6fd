// Conversion of ICU's locale data conventions into Windows' ones: date and time
// patterns, and the pattern indices of numbers, currencies and percentages.
#pragma once

#include <string>
#include <string_view>

namespace orbel::platform::portable {

// How years are written by a calendar: Gregorian-like calendars write the full year
// ("yyyy"), era-counted calendars (Japanese, Taiwan) the year of the era ("y").
enum class YearStyle { kFull, kEra };

// Converts an ICU date or time pattern ("EEEE, MMMM d, y", "h:mm:ss a") into Windows
// pattern syntax ("dddd, MMMM d, yyyy", "h:mm:ss tt"). Literal text is kept as
// written, quotes included; fields Windows lacks (time zones, quarters, weeks,
// fractions of seconds) are dropped with the spaces that joined them.
std::u16string WindowsPatternFromIcu(std::u16string_view icuPattern, YearStyle years);

// The shape of a formatted number: each run of digits (with the separators between
// them) becomes 'N', the given symbol '$', minus signs '-', spaces ' '; parentheses
// are kept and everything else (bidirectional marks, other text) is dropped.
std::u16string NumberShape(std::u16string_view formatted, std::u16string_view symbol,
                           std::u16string_view minusSign);

// Windows pattern indices of shapes as NumberShape gives them for 1.5 and -1.5
// ("-N" for a plain negative number); -1 when the shape has no Windows index.
int NegativeNumberIndex(std::u16string_view shape);    // LOCALE_INEGNUMBER, 0..4
int PositiveCurrencyIndex(std::u16string_view shape);  // LOCALE_ICURRENCY, 0..3
int NegativeCurrencyIndex(std::u16string_view shape);  // LOCALE_INEGCURR, 0..15
int PositivePercentIndex(std::u16string_view shape);   // LOCALE_IPOSITIVEPERCENT, 0..3
int NegativePercentIndex(std::u16string_view shape);   // LOCALE_INEGATIVEPERCENT, 0..11

// Windows grouping text from ICU's grouping sizes: (3, 0) -> "3;0", (3, 2) -> "3;2;0",
// no grouping -> "0;0".
std::u16string GroupingText(int primary, int secondary);

}  // namespace orbel::platform::portable

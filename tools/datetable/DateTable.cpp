// Prints, for each of the conformance list's first 40 cultures, the culture's calendar
// and optional calendars, its date and time pattern lists and the text of every
// standard format letter for 2024-03-05 14:07:09.123456 UTC, as tab-separated UTF-8
// lines "<culture>\t<field>\t<value>" into the file named by the first argument.
#include <cstdio>
#include <string>
#include <vector>

#include "ConformanceLocales.h"
#include "TableRows.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Exception.h"
#include "orbel/system/globalization/Calendar.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"

namespace {

using orbel::system::DateTime;
using orbel::system::DateTimeKind;
using orbel::system::Ref;
using orbel::system::String;
using orbel::system::globalization::CultureInfo;
using orbel::system::globalization::DateTimeFormatInfo;

// Upper bound only: the loop in main also stops at the end of the list if that is shorter.
constexpr size_t kCultures = 40;

// Puts " ; " between items, so "a" and "b" give "a ; b"; an empty list gives an empty string, not
// "-".
std::string Joined(const std::vector<String>& list) {
  std::string text;
  for (const String& item : list) {
    if (!text.empty()) text += " ; ";
    text += item.ToUtf8();
  }
  return text;
}

void Describe(orbel::conformance::TableRows& table, const char16_t* name) {
  const std::string key = name[0] == 0 ? "(invariant)" : String(name).ToUtf8();
  Ref<CultureInfo> culture;
  // When the lookup throws, the culture gets a single "Calendar" row holding "!" and the
  // exception's class, and the function returns before culture is used.
  try {
    culture = CultureInfo::GetCultureInfo(name);
  } catch (const orbel::system::Exception& e) {
    table.Row(key, "Calendar", [&] { return "!" + e.QualifiedClassName(); });
    return;
  }
  // One format object serves all pattern, designator and week rows. It is fetched outside the
  // lambdas, so an exception here leaves Describe instead of landing in a row.
  const Ref<DateTimeFormatInfo> info = culture->DateTimeFormat();
  table.Row(key, "Calendar", [&] { return std::to_string(culture->Calendar()->ID()); });
  // Writes the calendar IDs in the order the culture returns them, separated by one space: IDs 1
  // and 2 give "1 2". The ids.empty() test keeps a space from leading the text, and no calendars
  // give an empty value.
  table.Row(key, "OptionalCalendars", [&] {
    std::string ids;
    for (const auto& calendar : culture->OptionalCalendars()) {
      ids += (ids.empty() ? "" : " ") + std::to_string(calendar->ID());
    }
    return ids;
  });
  table.Row(key, "AllShortDatePatterns", [&] { return Joined(info->AllShortDatePatterns()); });
  table.Row(key, "AllLongDatePatterns", [&] { return Joined(info->AllLongDatePatterns()); });
  table.Row(key, "AllShortTimePatterns", [&] { return Joined(info->AllShortTimePatterns()); });
  table.Row(key, "AllLongTimePatterns", [&] { return Joined(info->AllLongTimePatterns()); });
  table.Row(key, "AllYearMonthPatterns", [&] { return Joined(info->AllYearMonthPatterns()); });
  table.Row(key, "MonthDayPattern", [&] { return info->MonthDayPattern().ToUtf8(); });
  table.Row(key, "AMDesignator", [&] { return info->AMDesignator().ToUtf8(); });
  table.Row(key, "PMDesignator", [&] { return info->PMDesignator().ToUtf8(); });
  // The two enum values are written as their integers, so the table depends on the numbering of
  // the enums and not on any names.
  table.Row(key, "FirstDayOfWeek", [&] { return std::to_string(static_cast<int>(info->FirstDayOfWeek())); });
  table.Row(key, "CalendarWeekRule", [&] { return std::to_string(static_cast<int>(info->CalendarWeekRule())); });
  // In UTC, so that "U" and "o" do not depend on the machine's zone.
  const DateTime time(DateTime(2024, 3, 5, 14, 7, 9, 123).Ticks() + 456, DateTimeKind::Utc);
  // The time above is built in two steps because the constructor takes whole milliseconds: .123 s
  // plus 456 ticks of a microsecond gives .123456. Each letter gets its own row, with the letter
  // in quotes as the field, which keeps "d" and "D" apart from each other and from the property
  // names.
  for (const char16_t* letter : {u"d", u"D", u"f", u"F", u"g", u"G", u"m", u"o", u"r", u"s", u"t",
                                 u"T", u"u", u"U", u"y"}) {
    table.Row(key, "\"" + String(letter).ToUtf8() + "\"", [&] { return time.ToString(letter, culture).ToUtf8(); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  return orbel::conformance::WriteTable(argc, argv, [](orbel::conformance::TableRows& rows) {
    const auto& locales = orbel::conformance::kLocales;
    // Takes the cultures by index from the front of the list, so reordering kLocales changes which
    // ones the table covers.
    for (size_t i = 0; i < kCultures && i < std::size(locales); ++i) Describe(rows, locales[i]);
  });
}

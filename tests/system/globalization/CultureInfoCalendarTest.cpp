// A culture's calendar, the calendars it offers and its DateTimeFormatInfo, and the
// culture as the provider of date text.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "orbel/system/DateTime.h"
#include "orbel/system/globalization/Calendar.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"

namespace orbel::system::globalization {
namespace {

// Keeps the order and any duplicates of the list. The entries must not be null, as each one is
// dereferenced.
std::vector<int32_t> Ids(const std::vector<Ref<Calendar>>& calendars) {
  std::vector<int32_t> ids;
  for (const Ref<Calendar>& calendar : calendars) ids.push_back(calendar->ID());
  return ids;
}

TEST(CultureInfoCalendarTest, DefaultAndOptionalCalendars) {
  // A row only names a difference where one exists, since the last member defaults to kNowhere.
  // For th-TH the default is calendar 7, and 1 is the further one it must offer.
  const struct {
    const char16_t* culture;
    int32_t calendar;
    int32_t optional;  // a further calendar the culture offers, or 0
    tests::Differs differs = tests::Differs::kNowhere;
  } cases[] = {
      {u"en-US", 1, 0},
      {u"ja-JP", 1, 3},
      {u"zh-TW", 1, 4},
      {u"ko-KR", 1, 5},
      {u"th-TH", 7, 1},
      // Um al-Qura and Persian are not built: the Gregorian calendar stands in.
      {u"ar-SA", 1, 0},
      {u"fa-IR", 1, 0, tests::Differs::kOnWine},  // Wine offers fa-IR no calendar
  };
  for (const auto& c : cases) {
    // Rows left out on this platform are skipped before the culture is even looked up.
    if (tests::LeftOut(c.differs)) continue;
    SCOPED_TRACE(tests::Printable(c.culture));
    const Ref<CultureInfo> culture = CultureInfo::GetCultureInfo(c.culture);
    EXPECT_EQ(culture->Calendar()->ID(), c.calendar);
    // Repeated calls must return the same calendar object, and the format information must share
    // it. Equal IDs alone would not show this.
    EXPECT_EQ(culture->Calendar(), culture->Calendar());
    EXPECT_EQ(culture->DateTimeFormat()->Calendar(), culture->Calendar());
    const std::vector<int32_t> optional = Ids(culture->OptionalCalendars());
    if (c.optional != 0) {
      EXPECT_NE(std::find(optional.begin(), optional.end(), c.optional), optional.end());
    }
    // Each calendar the culture offers must also be one its DateTimeFormatInfo accepts, including
    // those the table does not name.
    for (const int32_t id : optional) {
      EXPECT_TRUE(culture->DateTimeFormat()->SupportsCalendar(id)) << id;
    }
  }
}

TEST(CultureInfoCalendarTest, CultureIsTheProviderOfItsDateText) {
  const Ref<CultureInfo> german = CultureInfo::GetCultureInfo(u"de-DE");
  // Asking by type and asking through GetInstance must both lead to the culture's own object, not
  // a copy.
  EXPECT_EQ(german->GetFormat(typeid(DateTimeFormatInfo)), german->DateTimeFormat());
  EXPECT_EQ(DateTimeFormatInfo::GetInstance(german), german->DateTimeFormat());
  const DateTime time(2024, 3, 5, 14, 7, 9, 0);
  EXPECT_EQ(time.ToString(u"d", german),
            time.ToString(german->DateTimeFormat()->ShortDatePattern(), german));
  // The month name constants are consecutive and start with January, so adding 2 gives March, the
  // month of the sample date.
  EXPECT_EQ(time.ToString(u"MMMM", german),
            String(tests::LocaleText(u"de-DE", platform::LOCALE_SMONTHNAME1 + 2)));
  // The current culture provides when none is given.
  {
    // The scope confines the German culture to this block, so the checks after it run with the
    // earlier current culture.
    const ScopedCurrentCulture scope(german);
    EXPECT_EQ(DateTimeFormatInfo::CurrentInfo(), german->DateTimeFormat());
    EXPECT_EQ(time.ToString(u"D"), time.ToString(u"D", german));
    // The text of "G" goes down to whole seconds. The sample time has no milliseconds, so nothing
    // is lost on the way back.
    EXPECT_EQ(DateTime::Parse(time.ToString(u"G")), time);
  }
  // Read-only cultures hand out read-only objects.
  const Ref<CultureInfo> invariant = CultureInfo::InvariantCulture();
  EXPECT_TRUE(invariant->DateTimeFormat()->IsReadOnly());
  EXPECT_TRUE(invariant->Calendar()->IsReadOnly());
  // This is the contrast to the invariant culture: being handed out by GetCultureInfo does not
  // make a culture's format information read-only.
  EXPECT_FALSE(german->DateTimeFormat()->IsReadOnly());
  EXPECT_EQ(invariant->DateTimeFormat()->LongDatePattern(),
            DateTimeFormatInfo::InvariantInfo()->LongDatePattern());
}

}  // namespace
}  // namespace orbel::system::globalization

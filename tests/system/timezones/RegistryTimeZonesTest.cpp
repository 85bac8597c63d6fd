// Zones read from a registry loaded from tests/data/timezones/zones.reg: which are
// valid, what their rules and names are, and why the others are not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internals/datetime/RegistryTimeZones.h"
#include "orbel/system/TimeZoneInfo.h"
#include "platform/testing/RegistryTesting.h"
#include "support/FailureOf.h"
#include "support/ScopedZoneRegistry.h"

namespace orbel::system {
namespace {

using tests::FailureOf;
using AdjustmentRule = TimeZoneInfo::AdjustmentRule;

// Loads a registry text file once for the fixture and checks the zones read from it: their order,
// rules and names, the errors of broken ones, and the search for an id from a Win32 record. The
// fixture's tests share that one registry and look zones up by id, and ExpectRules compares the
// yearly rules. Some tests call the internal reading functions directly, since these return an
// error that the public lookup throws or wraps. The last test stands outside the fixture and loads
// a registry of its own.
std::string Data(const char* name) { return std::string(ORBEL_TEST_DATA_DIR) + "/timezones/" + name; }

class RegistryTimeZonesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { scoped_ = new tests::ScopedZoneRegistry(Data("zones.reg")); }
  // Runs after the last test of the class, so this registry is gone before another suite, such as
  // the one at the end, loads its own.
  static void TearDownTestSuite() {
    delete scoped_;
    scoped_ = nullptr;
  }

  static Ref<TimeZoneInfo> Find(const char16_t* id) {
    return TimeZoneInfo::FindSystemTimeZoneById(String(id));
  }

  // Static because GoogleTest makes a new fixture object for each test, while the loaded registry
  // has to outlive them.
  static tests::ScopedZoneRegistry* scoped_;
};

tests::ScopedZoneRegistry* RegistryTimeZonesTest::scoped_ = nullptr;

// One expected rule: its first and last date, then month and week of both transitions. Week 5
// means the last one of the month, so 3, 5, 10, 5 runs from the last week of March to the last
// week of October.
struct ExpectedRule {
  DateTime start, end;
  int32_t startMonth, startWeek, endMonth, endWeek;
};

void ExpectRules(const TimeZoneInfo& zone, const std::vector<ExpectedRule>& expected) {
  const TimeZoneInfo::AdjustmentRules rules = zone.GetAdjustmentRules();
  // A failed assertion leaves only this function: the loop cannot run past the shorter vector, but
  // the calling test goes on.
  ASSERT_EQ(rules.size(), expected.size());
  for (std::size_t i = 0; i < rules.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rules[i]->DateStart().Ticks(), expected[i].start.Ticks());
    EXPECT_EQ(rules[i]->DateEnd().Ticks(), expected[i].end.Ticks());
    // A delta of one hour is expected of each rule, so a zone with another delta cannot be checked
    // here. Weekday and time of day of the transitions are not compared either.
    EXPECT_EQ(rules[i]->DaylightDelta(), TimeSpan(1, 0, 0));
    EXPECT_EQ(rules[i]->DaylightTransitionStart().Month(), expected[i].startMonth);
    EXPECT_EQ(rules[i]->DaylightTransitionStart().Week(), expected[i].startWeek);
    EXPECT_EQ(rules[i]->DaylightTransitionEnd().Month(), expected[i].endMonth);
    EXPECT_EQ(rules[i]->DaylightTransitionEnd().Week(), expected[i].endWeek);
  }
}

const DateTime kFirst(1, 1, 1);
// The end of an open-ended rule is the last date at midnight, since DateEnd holds a date without a
// time of day.
const DateTime kLast(9999, 12, 31);

TEST_F(RegistryTimeZonesTest, SystemZonesAreTheValidOnesInRegistryOrder) {
  std::vector<std::u16string> ids;
  const Ref<TimeZoneInfo::SystemTimeZones> zones = TimeZoneInfo::GetSystemTimeZones();
  for (const Ref<TimeZoneInfo>& zone : *zones) {
    ids.emplace_back(zone->Id().View());
  }
  // Compared as a whole, so order counts and a valid zone added to the data needs its place here.
  // Broken zones, such as "Bad Month Standard Time", are left out of the list without an error.
  EXPECT_EQ(ids, (std::vector<std::u16string>{
                     u"Dynamic Standard Time", u"Expand Names Standard Time",
                     u"Fixed Date Standard Time", u"Match A Standard Time", u"Match B Standard Time",
                     u"Match Same Standard Time", u"No Daylight Standard Time",
                     u"Plain Names Standard Time", u"Same Transitions Standard Time",
                     u"Single Year Standard Time", u"Static Standard Time",
                     u"Unresolved Names Standard Time"}));
}

TEST_F(RegistryTimeZonesTest, DynamicDstGivesOneRulePerYear) {
  const Ref<TimeZoneInfo> zone = Find(u"Dynamic Standard Time");
  EXPECT_EQ(zone->BaseUtcOffset(), TimeSpan(-8, 0, 0));
  EXPECT_TRUE(zone->SupportsDaylightSavingTime());
  EXPECT_EQ(zone->DisplayName(), String(u"(UTC) Dynamic Time"));
  EXPECT_EQ(zone->StandardName(), String(u"Dynamic Standard Time"));
  EXPECT_EQ(zone->DaylightName(), String(u"Dynamic Daylight Time"));
  // Before 2007: the first Sunday of April to the last Sunday of October; from 2007
  // the second Sunday of March to the first Sunday of November.
  ExpectRules(*zone, {{kFirst, DateTime(2006, 12, 31), 4, 1, 10, 5},
                      {DateTime(2007, 1, 1), DateTime(2007, 12, 31), 3, 2, 11, 1},
                      {DateTime(2008, 1, 1), kLast, 3, 2, 11, 1}});
  // Rule 0 covers the years up to 2006. Its weeks become dates only for a given year: the first
  // Sunday of April 2006 is the 2nd, the last Sunday of October the 29th.
  const Ref<globalization::DaylightTime> period =
      TimeZoneInfo::GetDaylightTime(2006, zone->GetAdjustmentRules()[0]);
  EXPECT_EQ(period->Start().Ticks(), DateTime(2006, 4, 2, 2, 0, 0, 0).Ticks());
  EXPECT_EQ(period->End().Ticks(), DateTime(2006, 10, 29, 2, 0, 0, 0).Ticks());

  // FirstEntry equal to LastEntry: one rule for all years, from that year's record.
  ExpectRules(*Find(u"Single Year Standard Time"), {{kFirst, kLast, 3, 2, 11, 1}});
}

TEST_F(RegistryTimeZonesTest, DefaultRecordWithoutDynamicDst) {
  const Ref<TimeZoneInfo> zone = Find(u"Static Standard Time");
  EXPECT_EQ(zone->BaseUtcOffset(), TimeSpan(1, 0, 0));
  ExpectRules(*zone, {{kFirst, kLast, 3, 5, 10, 5}});

  const Ref<TimeZoneInfo> fixed = Find(u"Fixed Date Standard Time");
  // Asserted because the next line takes the first rule.
  ASSERT_EQ(fixed->GetAdjustmentRules().size(), 1u);
  const Ref<AdjustmentRule> rule = fixed->GetAdjustmentRules()[0];
  EXPECT_TRUE(rule->DaylightTransitionStart().IsFixedDateRule());
  // A fixed-date rule names a day of the month instead of a week and weekday, so its transitions
  // fall on 30 March and 30 September whatever the year.
  const Ref<globalization::DaylightTime> period = TimeZoneInfo::GetDaylightTime(2010, rule);
  EXPECT_EQ(period->Start().Ticks(), DateTime(2010, 3, 30, 2, 0, 0, 0).Ticks());
  EXPECT_EQ(period->End().Ticks(), DateTime(2010, 9, 30).Ticks());

  // No daylight saving time, or the same date for both transitions: no rule.
  for (const char16_t* id : {u"No Daylight Standard Time", u"Same Transitions Standard Time"}) {
    const Ref<TimeZoneInfo> none = Find(id);
    EXPECT_TRUE(none->GetAdjustmentRules().empty()) << String(id);
    EXPECT_FALSE(none->SupportsDaylightSavingTime()) << String(id);
  }
  // Having no rule does not touch the base offset, which is still read from the record, here with
  // its half hour.
  EXPECT_EQ(Find(u"No Daylight Standard Time")->BaseUtcOffset(), TimeSpan(5, 30, 0));
}

TEST_F(RegistryTimeZonesTest, DisplayNames) {
  const struct {
    const char16_t* id;
    const char16_t *display, *standard, *daylight;
  } cases[] = {
      {u"Plain Names Standard Time", u"(UTC+01:00) Plain Names Time", u"Plain Names Standard Time",
       u"Plain Names Daylight Time"},
      // Resource names that do not resolve are kept as written.
      {u"Unresolved Names Standard Time", u"(UTC+01:00) Unresolved Names Time",
       u"@nosuchmodule.dll,-100", u"@tzres.dll,-0"},
      {u"Expand Names Standard Time", u"Expanded %ORBEL_NO_SUCH_VARIABLE% Time",
       u"Expand Names Standard Time", u"Expand Names Daylight Time"},
      // MUI_Std comes before Std.
      {u"Match A Standard Time", u"(UTC+01:00) Match A Time", u"Match Standard Time",
       u"Match A Daylight Time"},
  };
  for (const auto& c : cases) {
    // The three names are read independently: "Unresolved Names" has a plain display name beside
    // two unresolved references. An unset environment variable stays in the text with its percent
    // signs, so ORBEL_NO_SUCH_VARIABLE must not be set where the tests run.
    const Ref<TimeZoneInfo> zone = Find(c.id);
    EXPECT_EQ(zone->DisplayName(), String(c.display));
    EXPECT_EQ(zone->StandardName(), String(c.standard));
    EXPECT_EQ(zone->DaylightName(), String(c.daylight));
  }
}

// What FindSystemTimeZoneById throws ("Type:param", then the inner exception's).
std::string FindFailure(const char16_t* id) {
  try {
    TimeZoneInfo::FindSystemTimeZoneById(String(id));
  } catch (const Exception& e) {
    const std::string type = e.QualifiedClassName();
    // Keeps what follows the last dot. Without a dot, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    std::string brief = type.substr(type.rfind('.') + 1);
    if (const Ref<Exception>& inner = e.InnerException()) {
      // Rethrown so that FailureOf can catch the inner exception and describe it. This part
      // carries the parameter name, as in "InvalidTimeZoneException <-
      // ArgumentOutOfRangeException:month".
      brief += " <- " + FailureOf([&] { inner->Rethrow(); }).Brief();
    }
    return brief;
  }
  // Nothing was thrown. The empty text equals no expected failure in the table below, so a zone
  // that loads after all fails its check.
  return "";
}

TEST_F(RegistryTimeZonesTest, WhyZonesAreInvalid) {
  const struct {
    const char16_t* id;
    const char* failure;       // thrown by FindSystemTimeZoneById
    const char* tryFailure;    // returned by TryGetTimeZoneByRegistryKey
  } cases[] = {
      {u"Missing Year Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      {u"Missing Last Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      {u"Missing First Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      {u"No Entries Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      {u"Reversed Entries Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      {u"Short TZI Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      {u"Text TZI Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      {u"No TZI Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      {u"No Std Standard Time", "InvalidTimeZoneException", "InvalidTimeZoneException"},
      // Fields out of range while the rules are built: the zone is invalid, and the
      // validation error comes with it.
      {u"Bad Month Standard Time", "InvalidTimeZoneException <- ArgumentOutOfRangeException:month",
       "ArgumentOutOfRangeException:month"},
      {u"Bad Hour Standard Time", "InvalidTimeZoneException <- ArgumentOutOfRangeException:hour",
       "ArgumentOutOfRangeException:hour"},
      {u"Big Delta Standard Time",
       "InvalidTimeZoneException <- ArgumentOutOfRangeException:daylightDelta",
       "ArgumentOutOfRangeException:daylightDelta"},
      // And while the zone is.
      {u"Far Offset Standard Time",
       "InvalidTimeZoneException <- ArgumentOutOfRangeException:baseUtcOffset",
       "ArgumentOutOfRangeException:baseUtcOffset"},
      {u"No Such Standard Time", "TimeZoneNotFoundException", "TimeZoneNotFoundException"},
      {u"Dynamic Standard Time\\Dynamic DST", "InvalidTimeZoneException",
       "InvalidTimeZoneException"},
      {u"", "TimeZoneNotFoundException", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindFailure(c.id), c.failure) << String(c.id);
    // The empty id is tested through the public lookup only.
    if (c.tryFailure == nullptr) continue;
    // Begins with a real zone, so that the null check at the end of the loop proves that a failure
    // clears the result.
    Ref<TimeZoneInfo> zone = TimeZoneInfo::CreateCustomTimeZone(String(u"X"), TimeSpan(),
                                                                String(u"X"), String(u"X"));
    // The error comes back as a value here. For a field out of range it is the validation error
    // itself, which FindSystemTimeZoneById puts inside an InvalidTimeZoneException.
    const Ref<Exception> failure = internals::datetime::TryGetTimeZoneByRegistryKey(String(c.id), zone);
    ASSERT_NE(failure, nullptr) << String(c.id);
    EXPECT_EQ(FailureOf([&] { failure->Rethrow(); }).Brief(), c.tryFailure) << String(c.id);
    EXPECT_EQ(zone, nullptr);
  }
  // A null id is an argument error, unlike the empty id of the table, which is just not found.
  EXPECT_EQ(FailureOf([] { TimeZoneInfo::FindSystemTimeZoneById(String()); }).Brief(),
            "ArgumentNullException:id");
  EXPECT_EQ(FailureOf([] {
              // The explicit length of 25 takes in the 20 characters of the name, the null
              // character and "junk". Without it the text would end at the null and name a valid
              // zone.
              TimeZoneInfo::FindSystemTimeZoneById(
                  String(std::u16string_view(u"Static Standard Time\0junk", 25)));
            }).Brief(),
            "TimeZoneNotFoundException");
}

TEST_F(RegistryTimeZonesTest, RulesOfAZoneWithoutDynamicDst) {
  internals::registry::REG_TZI_FORMAT record;
  // Bias is counted in minutes from local time to UTC, so -60 is UTC+1, and the daylight bias of
  // -60 adds another hour.
  record.Bias = -60;
  record.DaylightBias = -60;
  // The fields are year, month, weekday, day and hour. Year 0 makes the date recur, and day 5 then
  // means the last such weekday: the last Sunday of October at 03:00.
  record.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
  record.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
  // Two null entries go in, so the size of 1 below shows that the list is replaced and not
  // appended to.
  TimeZoneInfo::AdjustmentRules rules = {nullptr, nullptr};
  // No such key at all: the default record's rule.
  EXPECT_EQ(internals::datetime::TryCreateAdjustmentRules(String(u"No Such Zone"), record, rules),
            nullptr);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->DateEnd().Ticks(), kLast.Ticks());
  // Month 0 in a transition date means no daylight saving time: the call still succeeds, but gives
  // no rule.
  record.StandardDate.wMonth = 0;
  EXPECT_EQ(internals::datetime::TryCreateAdjustmentRules(String(u"No Such Zone"), record, rules),
            nullptr);
  EXPECT_TRUE(rules.empty());
  // A missing year empties the rules.
  rules = {nullptr};
  // The same record was accepted just above for an unknown key, so this error comes from the
  // yearly data of the key itself.
  EXPECT_NE(internals::datetime::TryCreateAdjustmentRules(String(u"Missing Last Standard Time"),
                                                          record, rules),
            nullptr);
  EXPECT_TRUE(rules.empty());
}

// A record matching the fixture's "Match" zones: European rules, UTC+1.
TIME_ZONE_INFORMATION MatchRecord(const std::u16string& standardName) {
  TIME_ZONE_INFORMATION zone;
  zone.Bias = -60;
  standardName.copy(zone.StandardName, 32);
  zone.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
  zone.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
  zone.DaylightBias = -60;
  return zone;
}

TEST_F(RegistryTimeZonesTest, FindIdFromTimeZoneInformation) {
  TIME_ZONE_INFORMATION otherDaylight = MatchRecord(u"Match Standard Time");
  // The fourth Sunday of March instead of the last. This record fits only when daylight saving
  // time is disabled, because its daylight data is then not compared.
  otherDaylight.DaylightDate.wDay = 4;
  TIME_ZONE_INFORMATION otherBias = MatchRecord(u"Match Standard Time");
  // The bias is compared in either case, so this record finds nothing even with daylight saving
  // time disabled.
  otherBias.Bias = -120;
  // "Match Same" has the same date for both transitions, so any daylight data fits.
  TIME_ZONE_INFORMATION same = MatchRecord(u"Match Same Standard Time");
  same.StandardDate = {0, 3, 0, 5, 2, 0, 0, 0};
  same.DaylightBias = -30;
  const struct {
    TIME_ZONE_INFORMATION record;
    bool dstDisabled;
    const char16_t* id;  // null: none
  } cases[] = {
      {MatchRecord(u"Match Standard Time"), false, u"Match A Standard Time"},
      {otherDaylight, false, nullptr},
      {otherDaylight, true, u"Match A Standard Time"},
      {otherBias, true, nullptr},
      {same, false, u"Match Same Standard Time"},
      {MatchRecord(u"match standard time"), false, nullptr},
      {MatchRecord(u"Match A Standard Time"), false, nullptr},
  };
  // The search goes by the standard name and returns the id of the key: "Match Standard Time"
  // gives "Match A Standard Time", while that id used as a name finds nothing. Letter case counts,
  // unlike in a lookup by id.
  for (const auto& c : cases) {
    const String id = TimeZoneInfo::FindIdFromTimeZoneInformation(c.record, c.dstDisabled);
    if (c.id == nullptr) {
      // No match is a null string, not an empty one.
      EXPECT_TRUE(id.IsNull()) << id;
    } else {
      EXPECT_EQ(id, String(c.id));
    }
  }
}

// Without the time zones key the list is empty and a lookup reports the zone as not found; neither
// is treated as a broken registry. The record used here finds a zone in the fixture's data.
TEST(RegistryWithoutTimeZonesTest, NoTimeZonesKey) {
  tests::ScopedZoneRegistry scoped(Data("values.reg"));
  EXPECT_EQ(TimeZoneInfo::GetSystemTimeZones()->Count(), 0);
  EXPECT_THROW(TimeZoneInfo::FindSystemTimeZoneById(String(u"Static Standard Time")),
               TimeZoneNotFoundException);
  EXPECT_TRUE(TimeZoneInfo::FindIdFromTimeZoneInformation(MatchRecord(u"Match Standard Time"), false)
                  .IsNull());
}

}  // namespace
}  // namespace orbel::system

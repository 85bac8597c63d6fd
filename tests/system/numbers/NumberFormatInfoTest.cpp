// NumberFormatInfo: lookup, clones, read-only instances, setters and their
// validation, and the conversion of the locale's grouping and digits.
#include <gtest/gtest.h>

#include "NumberSettings.h"
#include "internals/number/NumberFormatData.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Double.h"
#include "orbel/system/Int32.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system::globalization {
namespace {

using internals::number::NumberFormatData;

// Checks the number settings of a culture from their raw locale form to their effect on formatted
// and parsed text. Grouping and digit strings are converted first, then the lookup through
// providers is checked, then who may change an instance and what the setters accept. Invariant
// settings are read-only, so tests that change something work on a writable clone. Several checks
// format or parse an Int32 or Double with the changed settings, which shows that a setting is used
// and not merely stored.
TEST(NumberFormatInfoTest, GroupingAndDigitConversions) {
  // A closing 0 in the locale's text means that the size before it repeats, so "3;0" becomes {3}.
  // Without it the sizes are followed by zeros, and a 0 size ends the grouping. Empty text falls
  // back to {3}, and an unreadable part still leaves {3}.
  const struct {
    const char16_t* grouping;
    NumberFormatData::GroupSizes expected;
  } cases[] = {
      {u"3;0", {3}},
      {u"3", {3, 0, 0, 0}},
      {u"3;2", {3, 2, 0, 0, 0, 0, 0, 0}},
      {u"3;2;0", {3, 2}},  // the last size repeats: 12,34,56,789
      {u"0", {0}},
      {u"", {3}},
      {u"3;x", {3}},
      {u"x;3", {3}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberFormatData::GroupSizesOf(c.grouping), c.expected) << String(c.grouping);
  // Nine characters are one short of a full set, so the entry for nine is the ASCII digit. With
  // all ten, it is the tenth character given.
  const auto nine = NumberFormatData::NativeDigitsOf(u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668");
  EXPECT_EQ(nine[9], String(u"9"));
  const auto ten = NumberFormatData::NativeDigitsOf(u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669");
  EXPECT_EQ(ten[9], String(u"\u0669"));
}

TEST(NumberFormatInfoTest, LookupThroughProviders) {
  const auto culture = CultureInfo::GetCultureInfo(u"fr-FR");
  // Comparing the pointers checks that the lookup hands out the culture's own instance, not an
  // equal copy.
  EXPECT_EQ(NumberFormatInfo::GetInstance(culture), culture->NumberFormat());
  const auto info = tests::WritableInvariant();
  EXPECT_EQ(NumberFormatInfo::GetInstance(info), info);
  // A null provider gives null here; the switch to the current culture is seen at the formatting
  // call at the end of this test.
  EXPECT_EQ(NumberFormatInfo::GetInstance(nullptr), nullptr);
  // The settings are themselves a provider, but only for their own type: asking for another type
  // gives null.
  EXPECT_EQ(info->GetFormat(typeid(NumberFormatInfo)), info);
  EXPECT_EQ(info->GetFormat(typeid(CultureInfo)), nullptr);
  EXPECT_EQ(culture->GetFormat(typeid(NumberFormatInfo)), culture->NumberFormat());
  EXPECT_EQ(NumberFormatInfo::InvariantInfo(), CultureInfo::InvariantCulture()->NumberFormat());
  EXPECT_EQ(NumberFormatInfo::CurrentInfo(), CultureInfo::CurrentCulture()->NumberFormat());
  EXPECT_TRUE(NumberFormatInfo::InvariantInfo()->IsReadOnly());
  EXPECT_FALSE(culture->NumberFormat()->IsReadOnly());  // a culture by name is writable
  // The current culture's settings are what a null provider means.
  ScopedCurrentCulture scope(CultureInfo::GetCultureInfo(u"de-DE"));
  EXPECT_EQ(Int32::ToString(-1234567, u"N0"), String(u"-1.234.567"));
}

TEST(NumberFormatInfoTest, ReadOnlyInstancesRefuseChangesAndClonesAreIndependent) {
  const auto invariant = NumberFormatInfo::InvariantInfo();
  // Caught by hand because the message is checked too; FAIL reports a setter that returns
  // normally.
  try {
    invariant->NegativeSign(u"~");
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), String(u"Instance is read-only."));
  }
  EXPECT_THROW(invariant->NumberGroupSizes({2}), InvalidOperationException);
  const auto clone = std::static_pointer_cast<NumberFormatInfo>(invariant->Clone());
  EXPECT_FALSE(clone->IsReadOnly());
  clone->NumberGroupSeparator(u"'");
  // One size of 2 repeats to the left, so 123456 becomes 12'34'56.
  clone->NumberGroupSizes({2});
  EXPECT_EQ(invariant->NumberGroupSeparator(), String(u","));
  EXPECT_EQ(invariant->NumberGroupSizes(), NumberFormatInfo::GroupSizes{3});
  EXPECT_EQ(Int32::ToString(123456, u"N0", clone), String(u"12'34'56"));
  // The arrays that reads return are copies.
  auto sizes = clone->NumberGroupSizes();
  sizes[0] = 7;
  EXPECT_EQ(clone->NumberGroupSizes()[0], 2);
  EXPECT_EQ(invariant->PercentDecimalSeparator(), invariant->NumberDecimalSeparator());
}

// A clone made after its source has formatted and parsed (which works out the source's
// settings for the fast paths) reads its own settings, whatever becomes of the source.
TEST(NumberFormatInfoTest, ClonesOutliveAndIgnoreLaterChangesOfTheirSource) {
  auto source = std::static_pointer_cast<NumberFormatInfo>(NumberFormatInfo::InvariantInfo()->Clone());
  source->NegativeSign(u"~");
  source->NumberDecimalSeparator(u"'");
  // Formatting and parsing must come before the clone is made, so that the source's worked-out
  // settings already exist when it is copied.
  EXPECT_EQ(Int32::ToString(-5, u"D", source), String(u"~5"));
  EXPECT_EQ(Int32::Parse(u"~5", source), -5);
  const auto clone = std::static_pointer_cast<NumberFormatInfo>(source->Clone());
  source->NegativeSign(u"m");
  source->NumberDecimalSeparator(u":");
  EXPECT_EQ(Int32::ToString(-5, u"D", clone), String(u"~5"));
  // Drops the test's reference to the source, so a clone still reading the source's settings would
  // show up in the checks below.
  source.reset();
  EXPECT_EQ(Int32::ToString(-7, u"D", clone), String(u"~7"));
  EXPECT_EQ(Int32::Parse(u"~7", clone), -7);
  // With these settings ~ is the minus sign and ' the decimal separator, so the text means -1.5.
  EXPECT_EQ(Double::Parse(u"~1'5", clone), -1.5);
}

TEST(NumberFormatInfoTest, SettersValidate) {
  const auto info = tests::WritableInvariant();
  testing::ExpectOutOfRange([&] { info->NumberDecimalDigits(100); }, u"NumberDecimalDigits");
  testing::ExpectOutOfRange([&] { info->CurrencyDecimalDigits(-1); }, u"CurrencyDecimalDigits");
  testing::ExpectOutOfRange([&] { info->CurrencyNegativePattern(16); }, u"CurrencyNegativePattern");
  testing::ExpectOutOfRange([&] { info->CurrencyPositivePattern(4); }, u"CurrencyPositivePattern");
  testing::ExpectOutOfRange([&] { info->NumberNegativePattern(5); }, u"NumberNegativePattern");
  testing::ExpectOutOfRange([&] { info->PercentNegativePattern(12); }, u"PercentNegativePattern");
  testing::ExpectOutOfRange([&] { info->PercentPositivePattern(-1); }, u"PercentPositivePattern");
  // The cast makes a value that the setter must refuse even though the enum type can carry it.
  testing::ExpectOutOfRange([&] { info->DigitSubstitution(static_cast<DigitShapes>(3)); },
                           u"DigitSubstitution");
  // An empty decimal separator and a null one are told apart: empty gives ArgumentException, a
  // null String gives ArgumentNullException.
  testing::ExpectArgumentError<ArgumentException>([&] { info->NumberDecimalSeparator(u""); }, u"NumberDecimalSeparator",
                                                 u"Decimal separator cannot be an empty string.");
  testing::ExpectArgumentError<ArgumentNullException>([&] { info->CurrencyDecimalSeparator(String()); }, u"CurrencyDecimalSeparator");
  testing::ExpectArgumentError<ArgumentNullException>([&] { info->NegativeSign(String()); }, u"NegativeSign");
  // A 0 is refused anywhere but at the end: {3, 0, 2} fails here, while {3, 0} is accepted below.
  testing::ExpectArgumentError<ArgumentException>([&] { info->NumberGroupSizes({3, 0, 2}); }, u"NumberGroupSizes",
                                                 u"Every element in the value array should be between one and nine");
  testing::ExpectArgumentError<ArgumentException>([&] { info->CurrencyGroupSizes({10}); }, u"CurrencyGroupSizes");
  // Each entry must be one digit: "x" is no digit, and "99" in the next check is two.
  testing::ExpectArgumentError<ArgumentException>([&] { info->NativeDigits({u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"x"}); },
                 u"NativeDigits");
  testing::ExpectArgumentError<ArgumentException>([&] { info->NativeDigits({u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"99"}); },
                 u"NativeDigits");
  // Repeats the refused call to read the message, which must name the valid range.
  try {
    info->NumberDecimalDigits(100);
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_NE(e.Message().View().find(u"Valid values are between 0 and 99, inclusive."), std::u16string_view::npos);
  }
  // Valid values are taken, a last group of 0 among them; nothing else changed.
  info->NumberGroupSizes({3, 0});
  // Unlike the decimal separator, the group separator may be empty.
  info->NumberGroupSeparator(u"");
  // U+1D7EB is a digit nine outside the basic plane. It takes two UTF-16 units, so a check that
  // counts units instead of characters would wrongly refuse it.
  info->NativeDigits({u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"\U0001D7EB"});
  EXPECT_EQ(info->NumberGroupSizes(), (NumberFormatInfo::GroupSizes{3, 0}));
  EXPECT_EQ(info->NativeDigits()[9], String(u"\U0001D7EB"));
}

TEST(NumberFormatInfoTest, SettingsOfSomeCultures) {
  // Values that the platforms' data agree on.
  const auto india = CultureInfo::GetCultureInfo(u"hi-IN")->NumberFormat();
  // The group next to the decimal point has three digits and the last size, 2, repeats, so
  // 123456789 splits into 12, 34, 56 and 789.
  EXPECT_EQ(india->NumberGroupSizes(), (NumberFormatInfo::GroupSizes{3, 2}));
  EXPECT_EQ(Int32::ToString(123456789, u"N0", india), String(u"12,34,56,789"));
  const auto us = CultureInfo::GetCultureInfo(u"en-US")->NumberFormat();
  EXPECT_EQ(us->CurrencySymbol(), String(u"$"));
  EXPECT_EQ(Int32::ToString(1234, u"C", us), String(u"$1,234.00"));
}

}  // namespace
}  // namespace orbel::system::globalization

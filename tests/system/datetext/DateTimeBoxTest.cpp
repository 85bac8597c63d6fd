// Boxes of DateTime and TimeSpan as IFormattable objects: their text in composite
// formats honours the item format and the provider.
#include <gtest/gtest.h>

#include <memory>

#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/String.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/ValueType.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"

namespace orbel::system {
namespace {

TEST(DateTimeBoxTest, BoxesFormatThroughTheirValues) {
  const DateTime time(2024, 3, 5, 14, 7, 9, 123);
  const TimeSpan span(int64_t{93'784'000'000});  // 1.02:03:04
  const Ref<Object> timeBox = std::make_shared<ValueType<DateTime>>(time);
  const Ref<Object> spanBox = std::make_shared<ValueType<TimeSpan>>(span);
  const Ref<IFormatProvider> invariant = globalization::DateTimeFormatInfo::InvariantInfo();
  ASSERT_NE(dynamic_cast<const IFormattable*>(timeBox.get()), nullptr);
  ASSERT_NE(dynamic_cast<const IFormattable*>(spanBox.get()), nullptr);
  EXPECT_EQ(String::Format(invariant, u"{0:yyyy-MM-dd HH:mm:ss.fff}|{1:c}|{1:g}|{0:o}", timeBox, spanBox),
            String(u"2024-03-05 14:07:09.123|1.02:03:04|1:2:03:04|2024-03-05T14:07:09.1230000"));
  // No item format: "G" and "c"; alignment pads the text.
  EXPECT_EQ(String::Format(invariant, u"[{0}] [{1,12}]", timeBox, spanBox),
            String(u"[03/05/2024 14:07:09] [  1.02:03:04]"));
  // A culture as provider.
  const Ref<IFormatProvider> german = globalization::CultureInfo::GetCultureInfo(u"de-DE");
  EXPECT_EQ(String::Format(german, u"{0:d}", timeBox), time.ToString(u"d", german));
  // An invalid item format fails as ToString does.
  EXPECT_THROW(String::Format(invariant, u"{0:x}", timeBox), FormatException);
}

// The values themselves, without boxes.
TEST(DateTimeBoxTest, FormatTakesTheValues) {
  const DateTime time(2024, 3, 5, 14, 7, 9, 123);
  const TimeSpan span(int64_t{-93'784'500'000});
  const Ref<IFormatProvider> invariant = globalization::DateTimeFormatInfo::InvariantInfo();
  EXPECT_EQ(String::Format(invariant, u"{0:dd MMM yyyy}, {0:t} ({1})", time, span),
            String(u"05 Mar 2024, 14:07 (-1.02:03:04.5000000)"));
  const Ref<IFormatProvider> german = globalization::CultureInfo::GetCultureInfo(u"de-DE");
  EXPECT_EQ(String::Format(german, u"{0:g}", span), String(u"-1:2:03:04,5"));
  EXPECT_THROW(String::Format(invariant, u"{0:x}", span), FormatException);
}

}  // namespace
}  // namespace orbel::system

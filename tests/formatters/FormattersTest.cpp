// The std::format and {fmt} adapters with the library's own format strings.
#include <gtest/gtest.h>

#include "orbel/system/FmtFormatters.h"
#include "orbel/system/StdFormatters.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/CultureInfo.h"

namespace orbel::system {
namespace {

using globalization::CultureInfo;
using globalization::ScopedCurrentCulture;

TEST(FormattersTest, StdFormat) {
#if defined(__cpp_lib_format)
  // Group and decimal separators come from the current culture, so it is pinned for the expected
  // text.
  ScopedCurrentCulture scope(CultureInfo::InvariantCulture());
  EXPECT_EQ(std::format("{:N2}|{}", decimal::Parse(u"1234.5"), String(u"caf\u00E9")), "1,234.50|caf\u00C3\u00A9");
  EXPECT_EQ(std::format("{:X8}", ValueType<int32_t>(255)), "000000FF");
#else
  GTEST_SKIP() << "this standard library has no <format>";
#endif
}

TEST(FormattersTest, FmtFormat) {
#if __has_include(<fmt/format.h>)
  ScopedCurrentCulture scope(CultureInfo::InvariantCulture());
  // Strings come out as UTF-8: U+00E9 becomes the two bytes C3 A9.
  EXPECT_EQ(fmt::format("{:N2}|{}", decimal::Parse(u"1234.5"), String(u"caf\u00E9")), "1,234.50|caf\xC3\xA9");
  // The negative value takes the section after the semicolon, whose parentheses replace the minus
  // sign.
  EXPECT_EQ(fmt::format("{:X8} {:#,##0.0;(#,##0.0)}", ValueType<int32_t>(255), ValueType<double>(-1234.56)),
            "000000FF (1,234.6)");
  // The largest uint64_t, which would print as -1 if it passed through a signed type.
  EXPECT_EQ(fmt::format("{}", ValueType<uint64_t>(18446744073709551615u)), "18446744073709551615");
  {
    ScopedCurrentCulture german(CultureInfo::GetCultureInfo(u"de-DE"));
    // 2.25 is exact in binary, so this is a true tie: it rounds away from zero to 2,3, where
    // half-to-even would give 2,2.
    EXPECT_EQ(fmt::format("{:F1}", ValueType<double>(2.25)), "2,3");
  }
  // The library's own FormatException must come through {fmt} unchanged.
  EXPECT_THROW((void)fmt::format("{:Z}", ValueType<double>(1.0)), FormatException);
#else
  GTEST_SKIP() << "{fmt} is not installed (Debian libfmt-dev)";
#endif
}

}  // namespace
}  // namespace orbel::system

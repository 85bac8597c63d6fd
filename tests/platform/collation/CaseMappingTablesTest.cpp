// The portable backend's case tables against its mapping of one code point at a time
// (the general path the tables are built from), through LCMapStringEx: every unit of
// the Basic Multilingual Plane, and seeded random text with surrogates, combining
// marks and the letters of Turkish, Greek and Lithuanian special casing, under every
// case flag and the locales whose rules differ.
#include <gtest/gtest.h>

#ifndef _WIN32  // the tables exist in the portable backend only

#include <string>

#include "platform/Collation.h"
#include "platform/portable/CollationCasing.h"
#include "platform/portable/LocaleNames.h"
#include "platform/support/Printable.h"
#include "platform/support/RandomText.h"

namespace orbel::platform {
namespace {

using portable::CaseMapping;
using tests::Printable;

const char16_t* const kLocales[] = {u"en-US", u"tr-TR", u"az-Latn-AZ", u"lt-LT",
                                    u"el-GR", u"nl-NL", u""};

const DWORD kFlags[] = {
    LCMAP_LOWERCASE, LCMAP_UPPERCASE, LCMAP_TITLECASE,
    LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING,
    LCMAP_TITLECASE | LCMAP_LINGUISTIC_CASING,
};

CaseMapping MappingOf(DWORD flags) {
  if ((flags & LCMAP_TITLECASE) == LCMAP_TITLECASE) return CaseMapping::kTitle;
  return (flags & LCMAP_UPPERCASE) != 0 ? CaseMapping::kUpper : CaseMapping::kLower;
}

std::u16string ThroughTables(const char16_t* locale, DWORD flags, const std::u16string& text) {
  std::u16string out(text.size(), u'#');
  const int length = static_cast<int>(text.size());
  EXPECT_EQ(LCMapStringEx(locale, flags, text.data(), length, out.data(), length, nullptr,
                          nullptr, 0),
            length);
  return out;
}

std::u16string ByCodePoint(const char16_t* locale, DWORD flags, const std::u16string& text) {
  const portable::LocaleEntry* entry = portable::FindLocaleByName(locale);
  EXPECT_NE(entry, nullptr);
  std::u16string out(text.size(), u'#');
  EXPECT_TRUE(portable::detail::MapCaseByCodePoint(
      MappingOf(flags), (flags & LCMAP_LINGUISTIC_CASING) != 0, *entry, text.data(),
      static_cast<int>(text.size()), out.data()));
  return out;
}

// The first unit where the two mappings differ, for the failure message.
std::string FirstDifference(const std::u16string& text, const std::u16string& expected,
                            const std::u16string& actual) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (expected[i] != actual[i]) {
      return "at " + std::to_string(i) + ": " + Printable(text.substr(i, 2)) + " gives " +
             Printable(actual.substr(i, 2)) + ", one by one " + Printable(expected.substr(i, 2));
    }
  }
  return "";
}

// Every unit in order: each lone surrogate, and the one pair U+DBFF U+DC00.
TEST(CaseMappingTablesTest, EveryUnitMapsAsItsCodePointDoes) {
  std::u16string units;
  for (char32_t u = 1; u <= 0xFFFF; ++u) units += static_cast<char16_t>(u);
  for (const char16_t* locale : kLocales) {
    for (const DWORD flags : kFlags) {
      if (MappingOf(flags) == CaseMapping::kTitle) continue;  // words: the random texts
      SCOPED_TRACE(Printable(locale) + " flags " + std::to_string(flags));
      const std::u16string expected = ByCodePoint(locale, flags, units);
      const std::u16string actual = ThroughTables(locale, flags, units);
      EXPECT_TRUE(actual == expected) << FirstDifference(units, expected, actual);
    }
  }
}

TEST(CaseMappingTablesTest, RandomTextMapsAsOneCodePointAtATime) {
  tests::RandomText random(20240517);
  for (int round = 0; round < 400; ++round) {
    const std::u16string text = random.Next(40);
    if (text.empty()) continue;
    for (const char16_t* locale : kLocales) {
      for (const DWORD flags : kFlags) {
        const std::u16string expected = ByCodePoint(locale, flags, text);
        const std::u16string actual = ThroughTables(locale, flags, text);
        ASSERT_TRUE(actual == expected)
            << Printable(locale) << " flags " << flags << " \"" << Printable(text) << "\" "
            << FirstDifference(text, expected, actual);
      }
    }
  }
}

}  // namespace
}  // namespace orbel::platform

#endif  // _WIN32

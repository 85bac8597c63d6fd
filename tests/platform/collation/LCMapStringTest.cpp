// LCMapStringEx and LCMapStringW: case mapping, sizes and errors.
#include <gtest/gtest.h>

#include <string>

#include "platform/Collation.h"
#include "platform/Errors.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"

namespace orbel::platform {
namespace {

using tests::Differs;
using tests::LeftOut;
using tests::Printable;

// Runs case mapping through a table of texts, then checks the returned counts, mapping in place,
// the capacity limit, the error codes and the form that takes an LCID. The table goes through Map,
// which asks for the size before it maps, while the other tests call the functions directly to
// control lengths and buffers. Buffers are filled with this character beforehand, so that a place
// the call did not write can be told from one it did; no source or expected mapping in the table
// contains it.
constexpr char16_t kUntouched = u'#';

// Maps in two calls: the first has no destination and capacity 0 and returns the size needed, the
// second writes into a string of that size. The source goes in with its explicit length, so the
// result holds no terminator. If the size call fails with 0, the result is empty and the caller's
// comparison with its expected text reports it.
std::u16string Map(const char16_t* locale, DWORD flags, std::u16string_view source) {
  const int length = static_cast<int>(source.size());
  const int size =
      LCMapStringEx(locale, flags, source.data(), length, nullptr, 0, nullptr, nullptr, 0);
  std::u16string result(static_cast<size_t>(size > 0 ? size : 0), kUntouched);
  const int written = LCMapStringEx(locale, flags, source.data(), length, result.data(), size,
                                    nullptr, nullptr, 0);
  EXPECT_EQ(written, size);
  return result;
}

struct CaseMappingCase {
  const char16_t* locale;
  DWORD flags;
  const char16_t* source;
  const char16_t* expected;
  // A row that does not hold everywhere names the exception here, and MapsCase skips it when
  // LeftOut says so; reason records what is different there.
  Differs differs = Differs::kNowhere;
  const char* reason = nullptr;
};

constexpr DWORD kUpperLinguistic = LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING;
constexpr DWORD kLowerLinguistic = LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING;

// A mapping round-trips when the opposite mapping leads back to the same character. U+00FF becomes
// U+0178, which maps back, so it changes even without linguistic casing; U+00B5 would become
// U+039C, whose lowercase is U+03BC, so it stays.
const CaseMappingCase kCaseMappingCases[] = {
    {u"en-US", LCMAP_UPPERCASE, u"abc xyz", u"ABC XYZ"},
    {u"en-US", LCMAP_LOWERCASE, u"ABC XYZ", u"abc xyz"},
    {u"en-US", LCMAP_UPPERCASE, u"stra\u00DFe", u"STRA\u00DFE"},  // one unit for one unit
    {u"en-US", LCMAP_LOWERCASE, u"\u03A3\u039F\u03A3", u"\u03C3\u03BF\u03C3"},  // no final sigma
    {u"en-US", LCMAP_UPPERCASE, u"\U00010428", u"\U00010400"},  // surrogate pairs
    {u"en-US", LCMAP_UPPERCASE, u"\xD801x", u"\xD801X"},        // a lone surrogate stays
    {u"en-US", kUpperLinguistic, u"i", u"I"},
    {u"en-US", kLowerLinguistic, u"I\u0130", u"ii"},
    {u"tr-TR", kUpperLinguistic, u"i\u0131", u"\u0130I"},
    {u"tr-TR", kLowerLinguistic, u"I\u0130", u"\u0131i"},
    {u"az-Latn-AZ", kUpperLinguistic, u"i", u"\u0130"},
    {u"tr-TR", LCMAP_UPPERCASE, u"i\u0131", u"I\u0131"},  // without linguistic casing
    {u"en-US", LCMAP_LOWERCASE, u"I\u0130", u"i\u0130"},
    // Without linguistic casing only the mappings that round-trip apply.
    {u"en-US", LCMAP_UPPERCASE, u"\u01C6\u01C5\u01C4", u"\u01C4\u01C5\u01C4"},
    {u"en-US", LCMAP_LOWERCASE, u"\u01C6\u01C5\u01C4", u"\u01C6\u01C5\u01C6"},
    {u"en-US", LCMAP_UPPERCASE, u"\u00B5\u017F\u03C2\u00FF", u"\u00B5\u017F\u03C2\u0178"},
    {u"en-US", LCMAP_LOWERCASE, u"\u212A\u2126\u1F88", u"\u212A\u2126\u1F80"},
    {u"en-US", kUpperLinguistic, u"\u01C5\u00B5\u017F\u03C2", u"\u01C4\u039CS\u03A3"},
    {u"en-US", kLowerLinguistic, u"\u01C5\u212A\u2126", u"\u01C6k\u03C9"},
    {u"en-US", LCMAP_TITLECASE, u"hello wORLD", u"Hello World", Differs::kOnWine,
     "Wine has no title-case mapping"},
    {u"en-US", LCMAP_TITLECASE, u"don't stop", u"Don't Stop", Differs::kOnWine,
     "Wine has no title-case mapping"},
    {u"en-US", LCMAP_TITLECASE, u"\u01C6ungla", u"\u01C5ungla", Differs::kOnWine,
     "Wine has no title-case mapping"},
    {u"tr-TR", LCMAP_TITLECASE | LCMAP_LINGUISTIC_CASING, u"istanbul IZMIR", u"\u0130stanbul Izm\u0131r",
     Differs::kOnWine, "Wine has no title-case mapping"},
};

TEST(LCMapStringExTest, MapsCase) {
  for (const CaseMappingCase& c : kCaseMappingCases) {
    if (LeftOut(c.differs)) continue;
    SCOPED_TRACE(Printable(c.locale) + " flags " + std::to_string(c.flags) + ": \"" +
                 Printable(c.source) + "\"");
    EXPECT_EQ(Printable(Map(c.locale, c.flags, c.source)), Printable(c.expected));
  }
}

TEST(LCMapStringExTest, CountsCharactersAndTheTerminator) {
  char16_t buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), kUntouched);
  // Explicit length: no terminator is written or counted.
  EXPECT_EQ(LCMapStringEx(u"en-US", LCMAP_UPPERCASE, u"abc", 3, nullptr, 0, nullptr, nullptr, 0), 3);
  EXPECT_EQ(LCMapStringEx(u"en-US", LCMAP_UPPERCASE, u"abc", 3, buffer, 8, nullptr, nullptr, 0), 3);
  // The fourth unit still holds the fill, which shows that nothing was written after the three
  // mapped units.
  EXPECT_EQ(std::u16string(buffer, 4), u"ABC#");
  // Zero-terminated: the terminator is mapped and counted.
  EXPECT_EQ(LCMapStringEx(u"en-US", LCMAP_UPPERCASE, u"abc", -1, nullptr, 0, nullptr, nullptr, 0), 4);
  EXPECT_EQ(LCMapStringEx(u"en-US", LCMAP_LOWERCASE, u"XY", -1, buffer, 8, nullptr, nullptr, 0), 3);
  // The explicit length 3 takes the terminator into the comparison; without it the expected string
  // would end at the zero. The third place held C from the mapping above, so the zero there comes
  // from this call.
  EXPECT_EQ(std::u16string(buffer, 3), std::u16string(u"xy\0", 3));
}

TEST(LCMapStringExTest, MapsInPlace) {
  // The array has a fourth unit, the terminator. Mapping three units leaves it alone, so the text
  // can be read as zero-terminated afterwards.
  char16_t text[] = u"abc";
  EXPECT_EQ(LCMapStringEx(u"en-US", LCMAP_UPPERCASE, text, 3, text, 3, nullptr, nullptr, 0), 3);
  EXPECT_EQ(std::u16string(text), u"ABC");
}

TEST(LCMapStringExTest, WritesNothingPastTheCapacity) {
  char16_t buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), kUntouched);
  SetLastError(0xDEAD);
  // The four letters would fit, but the length -1 adds the terminator, so five units are needed
  // and the call fails.
  EXPECT_EQ(LCMapStringEx(u"en-US", LCMAP_UPPERCASE, u"abcd", -1, buffer, 4, nullptr, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // Only the units beyond the capacity are checked: the test does not fix what a failed call
  // leaves in the first four.
  for (int i = 4; i < 8; ++i) EXPECT_EQ(buffer[i], kUntouched) << i;
}

TEST(LCMapStringExTest, RejectsBadArguments) {
  char16_t buffer[16];
  const struct {
    const char16_t* locale;
    // A call needs a mapping to perform, so 0 and the linguistic modifier alone are refused, as is
    // a comparison flag next to a case mapping.
    DWORD flags;
    const char16_t* source;
    int sourceLength;
    // A null destination is accepted only together with capacity 0, as in the size query; with
    // capacity 16 it is an error.
    char16_t* destination;
    int capacity;
    DWORD error;
    Differs differs = Differs::kNowhere;
    const char* reason = nullptr;
  } cases[] = {
      {u"en-US", LCMAP_UPPERCASE, u"abc", 0, buffer, 16, ERROR_INVALID_PARAMETER},
      {u"en-US", LCMAP_UPPERCASE, nullptr, 3, buffer, 16, ERROR_INVALID_PARAMETER},
      {u"en-US", LCMAP_UPPERCASE, u"abc", 3, buffer, -1, ERROR_INVALID_PARAMETER},
      {u"en-US", LCMAP_UPPERCASE, u"abc", 3, nullptr, 16, ERROR_INVALID_PARAMETER},
      {u"xx-XX", LCMAP_UPPERCASE, u"abc", 3, buffer, 16, ERROR_INVALID_PARAMETER},
      {u"en-US", 0, u"abc", 3, buffer, 16, ERROR_INVALID_FLAGS},
      {u"en-US", LCMAP_LINGUISTIC_CASING, u"abc", 3, buffer, 16, ERROR_INVALID_FLAGS},
      {u"en-US", LCMAP_UPPERCASE | NORM_IGNORECASE, u"abc", 3, buffer, 16, ERROR_INVALID_FLAGS},
      {u"en-US", LCMAP_SORTKEY | LCMAP_LOWERCASE, u"abc", 3, buffer, 16, ERROR_INVALID_FLAGS,
       Differs::kOnWine, "Wine ignores case flags next to LCMAP_SORTKEY"},
      {u"en-US", LCMAP_SORTKEY | FIND_FROMSTART, u"abc", 3, buffer, 16, ERROR_INVALID_FLAGS,
       Differs::kOnWine, "Wine ignores unknown flags next to LCMAP_SORTKEY"},
  };
  for (const auto& c : cases) {
    if (LeftOut(c.differs)) continue;
    SCOPED_TRACE(Printable(c.locale) + " flags " + std::to_string(c.flags) + " length " +
                 std::to_string(c.sourceLength) + " capacity " + std::to_string(c.capacity));
    // Neighbouring rows expect the same code, so without the reset a call that set no error could
    // pass on the code of the row before.
    SetLastError(0xDEAD);
    EXPECT_EQ(LCMapStringEx(c.locale, c.flags, c.source, c.sourceLength, c.destination,
                            c.capacity, nullptr, nullptr, 0),
              0);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST(LCMapStringWTest, AddressesLocalesByLcid) {
  char16_t buffer[4];
  EXPECT_EQ(LCMapStringW(0x041F, kUpperLinguistic, u"i", 1, buffer, 4), 1);  // tr-TR
  // With the explicit length 1 no terminator is written, so only the first unit may be read here.
  // The next call passes -1 and terminates its result, which can then be compared as a string.
  EXPECT_EQ(buffer[0], u'\u0130');
  EXPECT_EQ(LCMapStringW(0x0409, LCMAP_LOWERCASE, u"AB", -1, buffer, 4), 3);
  EXPECT_EQ(std::u16string(buffer), u"ab");
  SetLastError(0xDEAD);
  // Source, length and buffer are those of the successful call above, which leaves the unknown
  // LCID as the only cause of the failure.
  EXPECT_EQ(LCMapStringW(0x12345, LCMAP_LOWERCASE, u"AB", -1, buffer, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace orbel::platform

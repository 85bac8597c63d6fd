// Comparison, search, mapping and version functions under bad input: every buffer
// capacity, negative lengths, embedded zeros, unpaired surrogates, bad names,
// identifiers, flags and pointers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Collation.h"
#include "platform/Errors.h"
#include "platform/badinput/BadLocaleArguments.h"
#include "platform/badinput/GuardedBuffer.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using namespace platform;

struct MapSource {
  const char* what;
  std::u16string text;
  int length;  // passed as the source length; negative: zero-terminated
};

// Text with embedded zeros is built with an explicit count, since a string made from the pointer
// alone would end at the first zero. The negative lengths work because c_str() supplies the
// terminator.
std::vector<MapSource> MapSources() {
  return {
      {"plain, counted", u"Hello World", 11},
      {"plain, zero-terminated", u"Hello World", -1},
      {"zero-terminated, length -7", u"abc", -7},
      {"embedded zeros", std::u16string(u"a\0b\0c", 5), 5},
      {"surrogate pair", u"x\xD801\xDC28y", 4},
      {"unpaired surrogates", u"\xDC00z\xD800", 3},
      {"one unit", u"q", 1},
  };
}

// The last argument of ExpectCountContract is true just where the result ends in a zero. A case
// mapping writes one only when the source length is negative: "Hello World" gives 11 units when
// counted and 12 when zero-terminated. A sort key has one either way.
TEST(CollationBadInput, MappingsHonourEveryCapacity) {
  for (const MapSource& source : MapSources()) {
    SCOPED_TRACE(source.what);
    for (const DWORD flags : {LCMAP_UPPERCASE, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING}) {
      ExpectCountContract<WCHAR>(
          [&](LPWSTR destination, int capacity) {
            return LCMapStringEx(u"en-US", flags, source.text.c_str(), source.length,
                                 destination, capacity, nullptr, nullptr, 0);
          },
          source.length < 0);
      ExpectCountContract<WCHAR>(
          [&](LPWSTR destination, int capacity) {
            return LCMapStringW(0x041F, flags, source.text.c_str(), source.length, destination,
                                capacity);
          },
          source.length < 0);
    }
    // Sort keys count bytes and end with one zero byte.
    for (const DWORD flags : {LCMAP_SORTKEY, LCMAP_SORTKEY | NORM_IGNORECASE}) {
      ExpectCountContract<uint8_t>(
          [&](uint8_t* destination, int capacity) {
            // With LCMAP_SORTKEY the destination is a byte string and the capacity is in bytes,
            // although the parameter keeps its wide character type; hence the cast.
            return LCMapStringEx(u"de-DE", flags, source.text.c_str(), source.length,
                                 reinterpret_cast<LPWSTR>(destination), capacity, nullptr,
                                 nullptr, 0);
          },
          true);
    }
  }
}

TEST(CollationBadInput, CaseMappingKeepsLengthAndUnpairedSurrogates) {
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // "b" would become part of the escape.
  const std::u16string source = u"a\xD800" u"b\xDC00";
  WCHAR mapped[8] = {};
  // The source is counted, so the result is 4 without a terminator, and the check below compares
  // exactly four units.
  ASSERT_EQ(LCMapStringEx(u"en-US", LCMAP_UPPERCASE, source.c_str(), 4, mapped, 8, nullptr,
                          nullptr, 0),
            4);
  EXPECT_EQ(std::u16string(mapped, 4), u"A\xD800" u"B\xDC00");
  const std::u16string zeros(u"a\0b", 3);
  ASSERT_EQ(LCMapStringW(0x0409, LCMAP_UPPERCASE, zeros.c_str(), 3, mapped, 8), 3);
  EXPECT_EQ(std::u16string(mapped, 3), std::u16string(u"A\0B", 3));
}

// Any negative length means "zero-terminated"; a counted length includes embedded
// zeros.
TEST(CollationBadInput, LengthsOfComparedStrings) {
  // The two strings differ only behind the zero. Counted as 3 units they are unequal; read up to
  // the zero both are just "a" and equal.
  const std::u16string zeroB(u"a\0b", 3);
  const std::u16string zeroC(u"a\0c", 3);
  const struct {
    const char* what;
    const char16_t* left;
    int leftLength;
    const char16_t* right;
    int rightLength;
    int expected;
  } cases[] = {
      {"-1", u"abc", -1, u"abc", 3, CSTR_EQUAL},
      {"-2", u"abc", -2, u"abc", 3, CSTR_EQUAL},
      {"INT_MIN", u"abc", INT_MIN, u"abd", -1, CSTR_LESS_THAN},
      {"both empty", u"", 0, u"x", 0, CSTR_EQUAL},
      {"counted prefix", u"abcdef", 3, u"abc", -1, CSTR_EQUAL},
      {"embedded zero counted", zeroB.c_str(), 3, zeroC.c_str(), 3, CSTR_LESS_THAN},
      {"embedded zero ends the string", zeroB.c_str(), -1, zeroC.c_str(), -1, CSTR_EQUAL},
      {"same unpaired surrogates", u"a\xD800" u"b", -1, u"a\xD800" u"b", 3, CSTR_EQUAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every row goes through both the function that takes a name and the one that takes an LCID,
    // and both must agree.
    EXPECT_EQ(CompareStringEx(u"en-US", 0, c.left, c.leftLength, c.right, c.rightLength, nullptr,
                              nullptr, 0),
              c.expected);
    EXPECT_EQ(CompareStringW(0x0409, 0, c.left, c.leftLength, c.right, c.rightLength),
              c.expected);
  }
  // Unpaired surrogates compare without failing, and in a consistent order.
  const int forward = CompareStringW(0x0409, 0, u"\xD800", 1, u"\xDC00", 1);
  // The results are 1 for less, 2 for equal and 3 for greater, so swapping the arguments must keep
  // the sum at 4: 1 + 3, 3 + 1 or 2 + 2. A result of 0 would mean failure.
  const int backward = CompareStringW(0x0409, 0, u"\xDC00", 1, u"\xD800", 1);
  ASSERT_NE(forward, 0);
  EXPECT_EQ(forward + backward, 2 * CSTR_EQUAL);
}

TEST(CollationBadInput, FindCountsEmbeddedZeros) {
  // Five units: "x", the zero, then "abc" at index 2. A match is therefore either 3 units from
  // index 2 or 4 units from index 1, and both end at 5.
  const std::u16string source(u"x\0abc", 5);
  int found = -1;
  // The match ends with the source; whether it takes in the ignorable zero before
  // "abc" is the collation's choice.
  const int position = FindNLSStringEx(u"en-US", FIND_FROMSTART, source.c_str(), 5, u"abc", -1,
                                       &found, nullptr, nullptr, 0);
  EXPECT_TRUE(position == 1 || position == 2) << position;
  EXPECT_EQ(position + found, 5);
  // Zero-terminated, the source ends before the value.
  SetLastError(kUntouchedLastError);
  // The result -1 stands for "not found" as well as for a failure. Only the last error tells them
  // apart, and the value stored beforehand shows that the call really set it to ERROR_SUCCESS.
  EXPECT_EQ(FindNLSString(0x0409, FIND_FROMSTART, source.c_str(), -1, u"abc", 3, &found), -1);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
}

// Counted strings in allocations of exactly their length, without a terminator: a
// read past the count is caught by the address sanitizer.
TEST(CollationBadInput, CountedStringsAreNotReadPastTheirLength) {
  const auto exact = [](std::u16string_view text) {
    auto units = std::make_unique<char16_t[]>(text.size());
    std::copy(text.begin(), text.end(), units.get());
    return units;
  };
  const std::u16string_view text = u"Hello wor\xD800ld";
  const auto length = static_cast<int>(text.size());
  const auto source = exact(text);
  const auto value = exact(u"wor");
  EXPECT_EQ(CompareStringEx(u"en-US", NORM_IGNORECASE, source.get(), length, source.get(), length,
                            nullptr, nullptr, 0),
            CSTR_EQUAL);
  // The search runs from the end, but the result is still an index from the start: "wor" follows
  // the six units of "Hello ". The value is counted too, since it has no terminator either.
  EXPECT_EQ(FindNLSStringEx(u"en-US", FIND_FROMEND, source.get(), length, value.get(), 3, nullptr,
                            nullptr, nullptr, 0),
            6);
  // For the sort key the 128 passed below means bytes, half of this array; for the case mappings
  // it means units.
  WCHAR mapped[128];
  for (const DWORD flags : {LCMAP_UPPERCASE, LCMAP_TITLECASE, LCMAP_SORTKEY}) {
    if (flags == LCMAP_TITLECASE && RunningUnderWine()) continue;  // Wine 8 has no title case
    EXPECT_GT(LCMapStringW(0x0409, flags, source.get(), length, mapped, 128), 0) << flags;
  }
}

// One call with a fault, the result it must return and the last error it must leave.
struct FailingCall {
  const char* what;
  std::function<int()> call;
  // 0 for comparison, mapping and version calls, but -1 for a search, where 0 is a valid position.
  int result;
  DWORD error;
  // Null means that the case runs under Wine as well.
  const char* wineDeparts = nullptr;  // why the case is left out under Wine
};

TEST(CollationBadInput, BadFlagsPointersAndLengths) {
  WCHAR buffer[16] = {};
  int found = 0;
  NLSVERSIONINFOEX versionEx{};
  // The right size, so that the function number is the only fault in the call that uses it.
  versionEx.dwNLSVersionInfoSize = sizeof versionEx;
  NLSVERSIONINFOEX shortEx{};
  // Claims the size of the smaller structure, which GetNLSVersionEx must refuse.
  shortEx.dwNLSVersionInfoSize = sizeof(NLSVERSIONINFO);
  // All fields are zero, so the size is 0 and matches no structure.
  NLSVERSIONINFO zeroSize{};
  // This and the two lambdas below fix a valid locale name, so the rows vary only flags, pointers
  // and lengths.
  const auto compare = [](DWORD flags, LPCWSTR a, int la, LPCWSTR b, int lb) {
    return CompareStringEx(u"en-US", flags, a, la, b, lb, nullptr, nullptr, 0);
  };
  // Stricter about lengths than the comparison above: a search takes -1 as its only negative
  // length and refuses 0, so -2 and INT_MIN are faults here, while LengthsOfComparedStrings has
  // them accepted.
  const auto find = [&](DWORD flags, LPCWSTR s, int ls, LPCWSTR v, int lv) {
    return FindNLSStringEx(u"en-US", flags, s, ls, v, lv, &found, nullptr, nullptr, 0);
  };
  const auto map = [](DWORD flags, LPCWSTR s, int ls, LPWSTR d, int capacity) {
    return LCMapStringEx(u"en-US", flags, s, ls, d, capacity, nullptr, nullptr, 0);
  };
  // Comparison and mapping refuse a null string even when its length is 0 or the other arguments
  // are valid. Null pointers and bad lengths give ERROR_INVALID_PARAMETER, wrong flags
  // ERROR_INVALID_FLAGS, and a version structure that is null or has the wrong size
  // ERROR_INSUFFICIENT_BUFFER.
  const FailingCall cases[] = {
      {"compare null first", [&] { return compare(0, nullptr, 0, u"a", 1); }, 0,
       ERROR_INVALID_PARAMETER},
      {"compare null second", [&] { return compare(0, u"a", 1, nullptr, 0); }, 0,
       ERROR_INVALID_PARAMETER},
      {"compare by LCID null", [] { return CompareStringW(0x0409, 0, nullptr, -1, u"a", -1); }, 0,
       ERROR_INVALID_PARAMETER},
      {"compare mapping flag", [&] { return compare(LCMAP_UPPERCASE, u"a", 1, u"b", 1); }, 0,
       ERROR_INVALID_FLAGS},
      {"compare high flag", [&] { return compare(0x80000000, u"a", 1, u"b", 1); }, 0,
       ERROR_INVALID_FLAGS},
      {"find source length 0", [&] { return find(FIND_FROMSTART, u"abc", 0, u"b", 1); }, -1,
       ERROR_INVALID_PARAMETER},
      {"find value length 0", [&] { return find(FIND_FROMSTART, u"abc", 3, u"b", 0); }, -1,
       ERROR_INVALID_PARAMETER},
      {"find source length -2", [&] { return find(FIND_FROMSTART, u"abc", -2, u"b", 1); }, -1,
       ERROR_INVALID_PARAMETER},
      {"find value length INT_MIN", [&] { return find(FIND_FROMEND, u"abc", 3, u"b", INT_MIN); },
       -1, ERROR_INVALID_PARAMETER},
      {"find null source", [&] { return find(FIND_FROMSTART, nullptr, 3, u"b", 1); }, -1,
       ERROR_INVALID_PARAMETER},
      {"find null value", [&] { return find(FIND_FROMSTART, u"abc", 3, nullptr, 1); }, -1,
       ERROR_INVALID_PARAMETER},
      {"find two find flags",
       [&] { return find(FIND_STARTSWITH | FIND_ENDSWITH, u"abc", 3, u"b", 1); }, -1,
       ERROR_INVALID_FLAGS, "Wine leaves the last error 0"},
      {"find mapping flag", [&] { return find(LCMAP_UPPERCASE, u"abc", 3, u"b", 1); }, -1,
       ERROR_INVALID_FLAGS, "Wine ignores unknown flags"},
      {"map source length 0", [&] { return map(LCMAP_UPPERCASE, u"abc", 0, buffer, 16); }, 0,
       ERROR_INVALID_PARAMETER},
      {"map null source", [&] { return map(LCMAP_UPPERCASE, nullptr, 3, buffer, 16); }, 0,
       ERROR_INVALID_PARAMETER},
      {"map capacity -1", [&] { return map(LCMAP_UPPERCASE, u"abc", 3, buffer, -1); }, 0,
       ERROR_INVALID_PARAMETER},
      {"map null destination", [&] { return map(LCMAP_UPPERCASE, u"abc", 3, nullptr, 16); }, 0,
       ERROR_INVALID_PARAMETER},
      {"sort key null destination", [&] { return map(LCMAP_SORTKEY, u"abc", -1, nullptr, 16); }, 0,
       ERROR_INVALID_PARAMETER},
      {"map no mapping", [&] { return map(0, u"abc", 3, buffer, 16); }, 0, ERROR_INVALID_FLAGS},
      {"map sort key and case",
       [&] { return map(LCMAP_SORTKEY | LCMAP_UPPERCASE, u"abc", 3, buffer, 16); }, 0,
       ERROR_INVALID_FLAGS, "Wine makes a sort key"},
      {"version of another function",
       [&] { return GetNLSVersionEx(0x0002, u"en-US", &versionEx); }, 0, ERROR_INVALID_FLAGS},
      {"version into null", [] { return GetNLSVersionEx(COMPARE_STRING, u"en-US", nullptr); }, 0,
       ERROR_INSUFFICIENT_BUFFER},
      {"version into a short structure",
       [&] { return GetNLSVersionEx(COMPARE_STRING, u"en-US", &shortEx); }, 0,
       ERROR_INSUFFICIENT_BUFFER, "Wine fills the short structure"},
      {"version by LCID into null", [] { return GetNLSVersion(COMPARE_STRING, 0x0409, nullptr); },
       0, ERROR_INSUFFICIENT_BUFFER},
      {"version by LCID size 0",
       [&] { return GetNLSVersion(COMPARE_STRING, 0x0409, &zeroSize); }, 0,
       ERROR_INSUFFICIENT_BUFFER},
  };
  for (const FailingCall& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.wineDeparts != nullptr && RunningUnderWine()) continue;
    // Stored after the Wine check and directly before the call, so that the error read below comes
    // from the call itself.
    SetLastError(kUntouchedLastError);
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

// Puts the same bad names and identifiers through many functions. Every wrapped call returns 0 on
// failure, so one loop can check them all.
TEST(CollationBadInput, UnknownNamesAndLcidsAreInvalidParameters) {
  WCHAR buffer[16] = {};
  const std::function<int(LPCWSTR)> named[] = {
      [](LPCWSTR n) { return CompareStringEx(n, 0, u"a", 1, u"b", 1, nullptr, nullptr, 0); },
      [&](LPCWSTR n) {
        return LCMapStringEx(n, LCMAP_UPPERCASE, u"a", 1, buffer, 16, nullptr, nullptr, 0);
      },
      [&](LPCWSTR n) {
        return LCMapStringEx(n, LCMAP_SORTKEY, u"a", 1, buffer, 16, nullptr, nullptr, 0);
      },
      [](LPCWSTR n) {
        // Adding 1 turns the -1 of a failed search into the 0 the loop expects; a match at index 1
        // would give 2.
        return FindNLSStringEx(n, 0, u"ab", 2, u"b", 1, nullptr, nullptr, nullptr, 0) + 1;
      },
      [](LPCWSTR n) {
        // A fresh structure of the right size for each call, so that the name is the only fault.
        NLSVERSIONINFOEX version{};
        version.dwNLSVersionInfoSize = sizeof version;
        return GetNLSVersionEx(COMPARE_STRING, n, &version);
      },
  };
  // FindNLSString is not in this list: it reports failure as -1 and is left out under Wine, so it
  // has its own check in the loop below.
  const std::function<int(LCID)> identified[] = {
      [](LCID l) { return CompareStringW(l, 0, u"a", 1, u"b", 1); },
      [&](LCID l) { return LCMapStringW(l, LCMAP_LOWERCASE, u"A", 1, buffer, 16); },

      [](LCID l) {
        NLSVERSIONINFO version{};
        version.dwNLSVersionInfoSize = sizeof version;
        return GetNLSVersion(COMPARE_STRING, l, &version);
      },
  };
  // A valid name first, so that the functions' caches of the last name hold one that
  // the bad names extend.
  ASSERT_EQ(CompareStringEx(u"en-US", 0, u"a", 1, u"b", 1, nullptr, nullptr, 0), CSTR_LESS_THAN);
  std::vector<BadLocaleName> names = BadLocaleNames();
  // This name and the next share their beginning with the cached "en-US". A cache that compared
  // only the shorter length would accept them.
  names.push_back({"cached name extended", u"en-USx"});
  names.push_back({"cached name shortened", u"en-U"});
  for (const BadLocaleName& bad : names) {
    SCOPED_TRACE(bad.what);
    for (size_t i = 0; i < std::size(named); ++i) {
      SetLastError(kUntouchedLastError);
      // The message gives the index into `named`, since the trace above holds only the name in
      // use.
      EXPECT_EQ(named[i](bad.name.c_str()), 0) << "call " << i;
      EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << "call " << i;
      // The valid name still works after the bad one.
      EXPECT_EQ(CompareStringEx(u"en-US", 0, u"a", 1, u"b", 1, nullptr, nullptr, 0),
                CSTR_LESS_THAN);
    }
  }
  for (const BadLcid& bad : kBadLcids) {
    SCOPED_TRACE(bad.what);
    if (!RunningUnderWine()) {  // Wine searches under its default locale instead
      SetLastError(kUntouchedLastError);
      EXPECT_EQ(FindNLSString(bad.lcid, 0, u"ab", 2, u"b", 1, nullptr), -1);
      EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    for (size_t i = 0; i < std::size(identified); ++i) {
      SetLastError(kUntouchedLastError);
      // Only the LCID is wrong here: the strings, lengths, flags and sizes are valid, so
      // ERROR_INVALID_PARAMETER must come from the identifier.
      EXPECT_EQ(identified[i](bad.lcid), 0) << "call " << i;
      EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << "call " << i;
    }
  }
}

}  // namespace
}  // namespace orbel::tests

// Comparison, sort keys, case mapping and search of the national-language services
// over random strings, locales and flags, with every FIND_* flag:
// - CompareStringEx gives 1, 2 or 3 (or fails with a documented error), and
//   swapping the strings swaps the answer;
// - sort keys keep the buffer contract, end with their only zero byte, and order the
//   two strings as CompareStringEx does with the same flags;
// - case maps give one unit per unit, and the same in place;
// - a match of FindNLSStringEx lies inside the source, at its start or end for
//   FIND_STARTSWITH and FIND_ENDSWITH, and the first match is not after the last.
// Every string is in a heap buffer of its exact size, so that a read past it shows.
//
// Input: a locale byte, a flag mode byte and the flags, a find-flag byte, a byte that
// chooses zero-terminated strings and the case map, a capacity byte, then the two
// strings (a length byte, then per unit one palette byte, or 0xE0-0xFF and the unit).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/Collation.h"
#include "platform/Errors.h"
#include "platform/support/Printable.h"
#include "support/CountContract.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

namespace platform = orbel::platform;
using orbel::fuzz::CheckCount;
using orbel::fuzz::FuzzFail;
using orbel::fuzz::FuzzInput;
using orbel::fuzz::IsFailureError;
using orbel::fuzz::kCheckContract;
using orbel::tests::Printable;
using platform::DWORD;

constexpr const char16_t* kLocales[] = {u"en-US", u"", u"tr-TR", u"de-DE_phoneb", u"ja-JP", u"sv-SE",
                                        u"es-ES_tradnl", u"zh-CN", u"th-TH", u"ar-SA", u"lt-LT",
                                        u"xx-bad", nullptr};

constexpr DWORD kCompareFlags[] = {
    platform::NORM_IGNORECASE,       platform::NORM_IGNORENONSPACE, platform::NORM_IGNORESYMBOLS,
    platform::SORT_DIGITSASNUMBERS,  platform::LINGUISTIC_IGNORECASE, platform::LINGUISTIC_IGNOREDIACRITIC,
    platform::SORT_STRINGSORT,       platform::NORM_IGNOREKANATYPE, platform::NORM_IGNOREWIDTH,
    platform::NORM_LINGUISTIC_CASING};

constexpr DWORD kFindFlags[] = {0, platform::FIND_STARTSWITH, platform::FIND_ENDSWITH, platform::FIND_FROMSTART,
                                platform::FIND_FROMEND};

// Units that collation treats in special ways: letters of both cases, digits,
// symbols and punctuation, combining marks (also enclosing ones), kana of both kinds
// and widths, ligatures and letters with special casing, Hangul, surrogates (paired
// and lone), U+0000 and noncharacters.
constexpr char16_t kPalette[] = {
    u'a', u'b', u'c', u'e', u'i', u'A', u'B', u'E', u'I', u's', u'0', u'1', u'9', u'-', u' ', u'\'',
    u'$', u'!', u'.', 0x00E9, 0x00C4, 0x00DF, 0x00E6, 0x0130, 0x0131, 0x01C5, 0x0301, 0x0308, 0x0327,
    0x20D5, 0x20E4, 0x20DD, 0x3042, 0x30A2, 0xFF71, 0xFF21, 0xFF0D, 0x2010, 0x00AD, 0x200B, 0xAC00,
    0x1100, 0x1161, 0xD83D, 0xDE00, 0xD800, 0xDC00, 0x0000, 0xFFFF, 0xFFFE, 0x0E40, 0x0E01, 0x0627,
    0x064B, 0x00A0, 0x2028, 0x3000, 0xFB01};

std::u16string ReadString(FuzzInput& in) {
  std::u16string s;
  for (std::size_t count = in.Below(24); count > 0 && !in.Empty(); --count) {
    const uint8_t b = in.Byte();
    s += b < 224 ? kPalette[b % std::size(kPalette)] : static_cast<char16_t>(in.U16());
  }
  return s;
}

// A string in a heap buffer of exactly its size, or with its terminator for length -1.
struct Exact {
  Exact(const std::u16string& text, bool terminated)
      : units(new char16_t[text.size() + (terminated ? 1 : 0)]),
        length(terminated ? -1 : static_cast<int>(text.size())),
        size(static_cast<int>(terminated ? std::min(text.find(u'\0'), text.size()) : text.size())) {
    std::copy(text.begin(), text.end(), units.get());
    if (terminated) units[text.size()] = 0;
  }
  std::unique_ptr<char16_t[]> units;
  int length;  // as passed
  int size;    // the units up to the first U+0000 when terminated
};

int Sign(int value) { return (value > 0) - (value < 0); }

std::vector<uint8_t> SortKey(const char16_t* locale, DWORD flags, const Exact& s, int capacity) {
  const std::basic_string<uint8_t> key = CheckCount<uint8_t>(
      "sort key",
      [&](uint8_t* data, int cap) {
        return platform::LCMapStringEx(locale, platform::LCMAP_SORTKEY | flags, s.units.get(), s.length,
                                       reinterpret_cast<platform::LPWSTR>(data), cap, nullptr, nullptr, 0);
      },
      false, capacity);
  if (kCheckContract && !key.empty() && (key.back() != 0 || std::count(key.begin(), key.end(), 0) != 1))
    FuzzFail("a sort key that does not end with its only zero byte");
  return std::vector<uint8_t>(key.begin(), key.end());
}

int CompareKeys(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  return common != 0 ? Sign(common) : Sign(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

void CheckCaseMap(const char16_t* locale, DWORD flags, const Exact& s, int capacity, const std::string& what) {
  const std::u16string mapped = CheckCount<char16_t>(
      what + " case map",
      [&](char16_t* data, int cap) {
        return platform::LCMapStringEx(locale, flags, s.units.get(), s.length, data, cap, nullptr, nullptr, 0);
      },
      s.length < 0, capacity);
  if (mapped.empty() || !kCheckContract) return;
  const std::size_t expected = static_cast<std::size_t>(s.length < 0 ? s.size + 1 : s.length);
  if (mapped.size() != expected) FuzzFail(what + ": a case map that changes the number of units");
  // In place: destination equal to source.
  std::u16string inPlace(s.units.get(), expected);
  const int count = platform::LCMapStringEx(locale, flags, inPlace.data(), s.length, inPlace.data(),
                                            static_cast<int>(inPlace.size()), nullptr, nullptr, 0);
  if (count != static_cast<int>(expected) || inPlace != mapped) FuzzFail(what + ": in place the case map differs");
}

// The position of value in source, or -1; checks where a match may lie.
int Find(const char16_t* locale, DWORD flags, const Exact& source, const Exact& value, const std::string& what) {
  int found = -2;
  platform::SetLastError(0xDEAD);
  const int at = platform::FindNLSStringEx(locale, flags, source.units.get(), source.length, value.units.get(),
                                           value.length, &found, nullptr, nullptr, 0);
  if (!kCheckContract) return at;
  if (at == -1) {
    const DWORD error = platform::GetLastError();
    if (error != platform::ERROR_SUCCESS && !IsFailureError(error))
      FuzzFail(what + ": FindNLSStringEx failed with last error " + std::to_string(error));
    return -1;
  }
  if (at < 0 || found < 0 || at + found > source.size)
    FuzzFail(what + ": a match at " + std::to_string(at) + " of length " + std::to_string(found) +
             " outside a source of " + std::to_string(source.size) + " units");
  if ((flags & platform::FIND_STARTSWITH) != 0 && at != 0) FuzzFail(what + ": FIND_STARTSWITH matched later");
  if ((flags & platform::FIND_ENDSWITH) != 0 && at + found != source.size)
    FuzzFail(what + ": FIND_ENDSWITH matched before the end");
  return at;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const char16_t* locale = in.Pick(kLocales);
  DWORD flags = 0;
  const uint8_t flagMode = in.Byte();
  if (flagMode % 8 == 0) {
    flags = in.U32();
  } else {
    const uint16_t bits = in.U16();
    for (std::size_t i = 0; i < std::size(kCompareFlags); ++i) {
      if ((bits >> i) & 1) flags |= kCompareFlags[i];
    }
  }
  const uint8_t findChoice = in.Byte();
  DWORD findFlags = kFindFlags[findChoice % std::size(kFindFlags)];
  if (findChoice >= 250) findFlags |= kFindFlags[1 + (findChoice % 4)];  // two of them
  const uint8_t lengths = in.Byte();
  const int capacity = static_cast<int>(in.Byte()) - 8;
  const std::u16string text1 = ReadString(in);
  const std::u16string text2 = ReadString(in);
  const Exact s1(text1, (lengths & 1) != 0);
  const Exact s2(text2, (lengths & 2) != 0);
  const std::string what = "locale \"" + (locale ? Printable(locale) : std::string("(default)")) + "\" flags " +
                           std::to_string(flags) + ", \"" + Printable(text1) + "\" and \"" + Printable(text2) + "\"";

  platform::SetLastError(0);
  const int compared = platform::CompareStringEx(locale, flags, s1.units.get(), s1.length, s2.units.get(),
                                                 s2.length, nullptr, nullptr, 0);
  if (kCheckContract) {
    if (compared < 0 || compared > 3 || (compared == 0 && !IsFailureError(platform::GetLastError())))
      FuzzFail(what + ": CompareStringEx gave " + std::to_string(compared));
    const int swapped = platform::CompareStringEx(locale, flags, s2.units.get(), s2.length, s1.units.get(),
                                                  s1.length, nullptr, nullptr, 0);
    if ((compared == 0) != (swapped == 0) || (compared != 0 && swapped != 4 - compared))
      FuzzFail(what + ": swapping the strings gave " + std::to_string(swapped) + " after " + std::to_string(compared));
  }

  const std::vector<uint8_t> key1 = SortKey(locale, flags, s1, capacity);
  const std::vector<uint8_t> key2 = SortKey(locale, flags, s2, capacity);
  if (kCheckContract && compared != 0 && !key1.empty() && !key2.empty() &&
      CompareKeys(key1, key2) != compared - 2) {
    FuzzFail(what + ": CompareStringEx gave " + std::to_string(compared) + " but the sort keys order otherwise");
  }

  static constexpr DWORD kCaseMaps[] = {platform::LCMAP_LOWERCASE, platform::LCMAP_UPPERCASE,
                                        platform::LCMAP_TITLECASE};
  // Mostly a case map, sometimes the comparison flags (which no case map takes).
  const DWORD caseFlags = (lengths & 4) != 0 ? flags & ~platform::LCMAP_SORTKEY
                                             : kCaseMaps[(lengths >> 3) % 3] |
                                                   ((lengths & 0x20) != 0 ? platform::LCMAP_LINGUISTIC_CASING : 0);
  CheckCaseMap(locale, caseFlags, s1, capacity, what);

  const DWORD searchFlags = findFlags | (flags & ~platform::NORM_LINGUISTIC_CASING);
  const int at = Find(locale, searchFlags, s1, s2, what + " find " + std::to_string(searchFlags));
  if (kCheckContract && at >= 0 && findFlags == platform::FIND_FROMSTART) {
    const int last = Find(locale, platform::FIND_FROMEND | (searchFlags & ~findFlags), s1, s2, what + " find from end");
    if (last < at) FuzzFail(what + ": the last match lies before the first (or is missing)");
  }
  return 0;
}

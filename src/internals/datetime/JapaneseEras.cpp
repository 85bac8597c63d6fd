/*
 * Turns name and data pairs into era spans, newest first, taking them from the registry or, when
 * none of those is usable, from a fixed list. Both sources go through ParseJapaneseEras, so the
 * same checks, order and numbering apply to either. It parses each pair, sorts by start day, drops
 * repeated days, derives each era's length from its successor, and finally reverses the list.
 * Nothing is cached here: each load reads the registry again.
 */
#include "internals/datetime/JapaneseEras.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <string>
#include <utility>

#include "internals/datetime/DateArithmetic.h"
#include "platform/Registry.h"

namespace orbel::internals::datetime {
namespace {

constexpr char16_t kErasKey[] = u"SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras";

struct EraStart {
  int32_t year, month, day;
};

// "yyyy mm dd", digits only; nullopt unless it is a valid date.
std::optional<EraStart> ParseStart(std::u16string_view name) {
  // The length is tested first, so the fixed positions read here and below all exist.
  if (name.size() != 10 || name[4] != u' ' || name[7] != u' ') return std::nullopt;
  auto number = [&](size_t at, size_t count) -> int32_t {
    int32_t value = 0;
    for (size_t i = at; i < at + count; ++i) {
      // A character that is no digit makes the whole number -1, which the lower bounds below
      // reject for year, month and day alike.
      if (name[i] < u'0' || name[i] > u'9') return -1;
      value = value * 10 + (name[i] - u'0');
    }
    return value;
  };
  const EraStart start{number(0, 4), number(5, 2), number(8, 2)};
  // The month must be known to lie in 1 to 12 before it indexes the table.
  if (start.year < 1 || start.month < 1 || start.month > 12 || start.day < 1) return std::nullopt;
  const auto& table = DaysToMonth(IsLeap(start.year));
  // The table holds running day totals, so the difference of neighbours is the month's length: 60
  // - 31 = 29 for February of a leap year.
  if (start.day > table[start.month] - table[start.month - 1]) return std::nullopt;
  return start;
}

// "name_abbreviation_english_englishAbbreviation"; missing parts stay empty.
std::vector<std::u16string> SplitNames(std::u16string_view data) {
  std::vector<std::u16string> parts(4);
  size_t part = 0;
  for (char16_t c : data) {
    // Registry text may include its terminator in the counted size; stopping here keeps it out of
    // the last part.
    if (c == u'\0') break;
    if (c == u'_') {
      // A fourth underscore ends the scan, so "a_b_c_d_e" gives a, b, c and d.
      if (++part == parts.size()) break;
      continue;
    }
    parts[part] += c;
  }
  return parts;
}

std::vector<EraSpan> BuiltInEras() {
  return ParseJapaneseEras({
      {u"1868 09 08", u"明治_明_Meiji_M"},
      {u"1912 07 30", u"大正_大_Taisho_T"},
      {u"1926 12 25", u"昭和_昭_Showa_S"},
      {u"1989 01 08", u"平成_平_Heisei_H"},
      {u"2019 05 01", u"令和_令_Reiwa_R"},
  });
}

// The REG_SZ values of the eras key, or nothing when it is missing.
std::vector<std::pair<std::u16string, std::u16string>> ReadRegistryValues() {
  std::vector<std::pair<std::u16string, std::u16string>> values;
  platform::HKEY key = nullptr;
  if (platform::RegOpenKeyExW(platform::HKEY_LOCAL_MACHINE, kErasKey, 0, platform::KEY_READ,
                              &key) != platform::ERROR_SUCCESS) {
    return values;
  }
  platform::DWORD count = 0;
  platform::DWORD longestName = 0;
  platform::DWORD longestData = 0;
  if (platform::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                                 &longestName, &longestData, nullptr,
                                 nullptr) == platform::ERROR_SUCCESS) {
    // The reported name length is in characters without the terminator, hence one more.
    std::u16string name(longestName + 1, u'\0');
    // The data length is in bytes, so it is halved to code units; the extra unit also covers an
    // odd byte count, as 7 bytes need 4 units.
    std::u16string data(longestData / 2 + 1, u'\0');
    for (platform::DWORD i = 0; i < count; ++i) {
      // The call overwrites both sizes with what it stored, so they are set back to the full
      // capacity for each value.
      auto nameLength = static_cast<platform::DWORD>(name.size());
      auto dataSize = static_cast<platform::DWORD>(data.size() * 2);
      platform::DWORD type = 0;
      if (platform::RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type,
                                  reinterpret_cast<platform::LPBYTE>(data.data()),
                                  &dataSize) != platform::ERROR_SUCCESS ||
          type != platform::REG_SZ) {
        // A value that cannot be read, or is not plain text, is passed over without ending the
        // enumeration.
        continue;
      }
      values.emplace_back(name.substr(0, nameLength),
                          data.substr(0, std::min<size_t>(dataSize / 2, data.size())));
    }
  }
  // Reached whether or not the query succeeded, so an opened key is closed on both paths.
  platform::RegCloseKey(key);
  return values;
}

}  // namespace

std::vector<EraSpan> ParseJapaneseEras(
    const std::vector<std::pair<std::u16string, std::u16string>>& values) {
  struct Parsed {
    EraStart start;
    std::vector<std::u16string> names;
  };
  std::vector<Parsed> parsed;
  for (const auto& [name, data] : values) {
    const std::optional<EraStart> start = ParseStart(name);
    std::vector<std::u16string> names = SplitNames(data);
    // SplitNames returns four parts whatever the data, so names[0] exists even for empty data.
    if (!start || names[0].empty()) continue;
    parsed.push_back({*start, std::move(names)});
  }
  // Oldest first, because std::unique compares only neighbours and each era's end comes from the
  // element after it.
  std::sort(parsed.begin(), parsed.end(), [](const Parsed& a, const Parsed& b) {
    return std::tie(a.start.year, a.start.month, a.start.day) <
           std::tie(b.start.year, b.start.month, b.start.day);
  });
  // Two eras cannot start on the same day; keep the first listed.
  parsed.erase(std::unique(parsed.begin(), parsed.end(),
                           [](const Parsed& a, const Parsed& b) {
                             return a.start.year == b.start.year && a.start.month == b.start.month &&
                                    a.start.day == b.start.day;
                           }),
               parsed.end());
  std::vector<EraSpan> eras;
  for (size_t i = 0; i < parsed.size(); ++i) {
    const EraStart& start = parsed[i].start;
    // An era's last year is the one the next era starts in.
    const int32_t lastGregorian = i + 1 < parsed.size() ? parsed[i + 1].start.year : 9999;
    const std::vector<std::u16string>& names = parsed[i].names;
    // With the built-in list, Heisei (1989) is followed by Reiwa (2019): it gets number 4, year
    // offset 1988, and years 1 to 31, as 2019 - 1989 + 1 = 31.
    eras.push_back({static_cast<int32_t>(i + 1), DateToTicks(start.year, start.month, start.day),
                    start.year - 1, 1, lastGregorian - start.year + 1, names[0], names[1],
                    names[2], names[3]});
  }
  // Reversed only after numbering, so the oldest era keeps number 1 although it ends up last.
  std::reverse(eras.begin(), eras.end());
  return eras;
}

std::shared_ptr<const std::vector<EraSpan>> LoadJapaneseEras() {
  std::vector<EraSpan> eras = ParseJapaneseEras(ReadRegistryValues());
  // The fixed list replaces an empty result and is not merged in: a single usable registry value
  // is enough to leave it out.
  if (eras.empty()) eras = BuiltInEras();
  return std::make_shared<const std::vector<EraSpan>>(std::move(eras));
}

}  // namespace orbel::internals::datetime

// The TZif files of a tz database (RFC 8536): the compiled form of one zone, with
// its transitions, its local time types and, from version 2, the POSIX TZ string
// that continues its rules after the last transition.
//
// The files come from outside the program, so the reader trusts nothing in them:
// every count, index and length is checked against the bytes that are there, and a
// file that breaks a rule of the format is refused as a whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbel::platform::tzif {

struct LocalTimeType {
  int32_t utcOffset;  // seconds east of UTC
  bool isDst;
  std::string abbreviation;
};

struct TzifData {
  int version = 0;  // 1 to 4
  // UTC seconds since 1970, strictly ascending, and the index into types of the
  // local time from each on. Before the first, types[0] holds.
  std::vector<int64_t> transitionTimes;
  std::vector<uint8_t> transitionTypes;
  std::vector<LocalTimeType> types;  // at least one
  std::string footer;                // the POSIX TZ string; empty when there is none
};

// The data of a TZif file, from the 64-bit section of files of version 2 and later.
// Nothing for bytes that are not a well-formed TZif file: a wrong magic or version,
// counts that the bytes do not hold, no local time type, an index or abbreviation
// out of range, transitions out of order, an offset beyond -89,999 to 93,599
// seconds, a footer not enclosed in line feeds. Leap second records are read past.
std::optional<TzifData> ParseTzif(const uint8_t* bytes, size_t size);

}  // namespace orbel::platform::tzif

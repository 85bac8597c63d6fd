// Answers conversion questions about the system's zones, for oracle.py.
//
//   orbel-tzoracle zones OUT                  "windowsId<TAB>ianaId" of every zone
//   orbel-tzoracle transitions FIRST LAST OUT  every change of offset or daylight flag
//                                              from FIRST-01-01 to LAST-01-01 UTC:
//                                              "windowsId<TAB>utcTicks"
//   orbel-tzoracle answer IN OUT              one answer line per question line
//   orbel-tzoracle export-reg OUT FIRST LAST ID...
//                                            the registry keys of the zones as .reg text,
//                                            with the "Dynamic DST" years cut to FIRST..LAST
//
// Questions: "windowsId<TAB>u<TAB>ticks" for a UTC time, "windowsId<TAB>l<TAB>ticks"
// for a local time of the zone. Answers to u: "offsetMinutes dst"; to l:
// "offsetMinutes dst invalid ambiguous lowOffset highOffset" (the offsets of an
// ambiguous time, else 0 0). Ticks are microseconds since 0001-01-01.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeZoneInfo.h"
#include "platform/Registry.h"

namespace {

using orbel::system::DateTime;
using orbel::system::DateTimeKind;
using orbel::system::Ref;
using orbel::system::String;
using orbel::system::TimeSpan;
using orbel::system::TimeZoneInfo;

// Divides tick counts into whole minutes; the integer division drops any seconds of an offset.
constexpr int64_t kMinute = TimeSpan::kTicksPerMinute;

// Copies the references into a vector that callers can loop over directly; the local reference to
// the collection is held while it is being read.
std::vector<Ref<TimeZoneInfo>> Zones() {
  std::vector<Ref<TimeZoneInfo>> zones;
  const Ref<TimeZoneInfo::SystemTimeZones> all = TimeZoneInfo::GetSystemTimeZones();
  for (const Ref<TimeZoneInfo>& zone : *all) zones.push_back(zone);
  return zones;
}

int ListZones(const char* out) {
  std::ofstream file(out, std::ios::binary);
  for (const Ref<TimeZoneInfo>& zone : Zones()) {
    // Stays null when no IANA name is found. The line is still written, with nothing after the
    // tab, so a zone never drops out of the list.
    String iana;
    TimeZoneInfo::TryConvertWindowsIdToIanaId(zone->Id(), iana);
    file << zone->Id().ToUtf8() << '\t' << (iana.IsNull() ? std::string() : iana.ToUtf8()) << '\n';
  }
  return file ? 0 : 1;
}

// Both fields take part in the comparison because a zone can change its daylight flag without
// changing its offset, and the other way round.
struct State {
  int64_t offset;
  bool dst;
  bool operator!=(const State& other) const { return offset != other.offset || dst != other.dst; }
};

// Asks with a UTC time, since a UTC tick names exactly one instant while a local time may occur
// twice or not at all.
State StateAt(const TimeZoneInfo& zone, int64_t ticks) {
  const DateTime utc(ticks, DateTimeKind::Utc);
  return {zone.GetUtcOffset(utc).Ticks(), zone.IsDaylightSavingTime(utc)};
}

// Samples each zone once an hour and narrows down a change only where two neighbouring samples
// differ. This relies on a zone changing at most once within an hour.
int ListTransitions(int first, int last, const char* out) {
  std::ofstream file(out, std::ios::binary);
  const int64_t hour = TimeSpan::kTicksPerHour;
  const int64_t begin = DateTime(first, 1, 1).Ticks();
  const int64_t end = DateTime(last, 1, 1).Ticks();
  for (const Ref<TimeZoneInfo>& zone : Zones()) {
    const std::string id = zone->Id().ToUtf8();
    // The state at the start is the baseline, so a change that takes effect exactly at begin is
    // not listed.
    State before = StateAt(*zone, begin);
    for (int64_t t = begin + hour; t <= end; t += hour) {
      const State now = StateAt(*zone, t);
      if (!(now != before)) continue;
      // The first second in (t - 1 h, t] with the new state.
      int64_t low = t - hour;
      // Throughout the search low has the old state and high a different one; moving either end
      // must keep that true.
      int64_t high = t;
      // Twelve halvings bring the hour below one second (3600 / 4096 = 0.88 s). A change on the
      // hour, half hour or quarter hour is hit exactly, because a midpoint or the end falls on it
      // and high then stays there.
      while (high - low > TimeSpan::kTicksPerSecond) {
        const int64_t middle = low + (high - low) / 2;
        (StateAt(*zone, middle) != before ? high : low) = middle;
      }
      file << id << '\t' << high << '\n';
      before = now;
    }
  }
  return file ? 0 : 1;
}

// Writes exactly one line for each question read, "?" included, so that answers can be paired with
// questions by position.
int Answer(const char* in, const char* out) {
  std::map<std::string, Ref<TimeZoneInfo>> zones;
  for (const Ref<TimeZoneInfo>& zone : Zones()) zones[zone->Id().ToUtf8()] = zone;
  std::ifstream questions(in, std::ios::binary);
  std::ofstream answers(out, std::ios::binary);
  std::string line;
  while (std::getline(questions, line)) {
    const size_t tab1 = line.find('\t');
    // Without any tab, tab1 is npos and tab1 + 1 wraps to 0; this search then finds nothing
    // either, and the line is answered with "?".
    const size_t tab2 = line.find('\t', tab1 + 1);
    const auto found = zones.find(line.substr(0, tab1));
    if (tab2 == std::string::npos || found == zones.end()) {
      answers << "?\n";
      continue;
    }
    const TimeZoneInfo& zone = *found->second;
    // Only this one character is looked at, and anything other than 'u' is treated as a local
    // time. The index is valid because tab2 was found at or after it.
    const char kind = line[tab1 + 1];
    // stoll stops at the first character that is not a digit, so a carriage return left by the
    // binary read does no harm.
    const int64_t ticks = std::stoll(line.substr(tab2 + 1));
    if (kind == 'u') {
      const DateTime utc(ticks, DateTimeKind::Utc);
      const DateTime local = TimeZoneInfo::ConvertTimeFromUtc(utc, found->second);
      // The offset is derived from the converted time, not asked for directly, so this exercises
      // ConvertTimeFromUtc: one hour ahead gives 3600000000 / 60000000 = 60.
      answers << (local.Ticks() - ticks) / kMinute << ' ' << zone.IsDaylightSavingTime(utc) << '\n';
      continue;
    }
    const DateTime local(ticks);
    const bool ambiguous = zone.IsAmbiguousTime(local);
    int64_t low = 0;
    int64_t high = 0;
    // The offsets are requested only for an ambiguous time; otherwise both columns stay 0. Nothing
    // is sorted here, so the low and high columns rely on the order in which the call returns
    // them.
    if (ambiguous) {
      const std::vector<TimeSpan> offsets = zone.GetAmbiguousTimeOffsets(local);
      low = offsets[0].Ticks() / kMinute;
      high = offsets[1].Ticks() / kMinute;
    }
    answers << zone.GetUtcOffset(local).Ticks() / kMinute << ' ' << zone.IsDaylightSavingTime(local)
            << ' ' << zone.IsInvalidTime(local) << ' ' << ambiguous << ' ' << low << ' ' << high
            << '\n';
  }
  return answers ? 0 : 1;
}

// ----- .reg export -----

constexpr char16_t kTimeZones[] = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

std::string Utf8(std::u16string_view text) { return String(text).ToUtf8(); }

// Quotes and backslashes get a backslash in front, as .reg strings require. Working on single
// bytes is sound because UTF-8 uses no byte below 0x80 inside a multi-byte character.
std::string Quoted(std::u16string_view text) {
  std::string out = "\"";
  for (char c : Utf8(text)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The values of an open key, in the order given, as .reg lines.
void ExportValues(std::ostream& out, orbel::platform::HKEY key,
                  const std::vector<std::u16string>& names) {
  namespace platform = orbel::platform;
  for (const std::u16string& name : names) {
    platform::DWORD type = 0;
    platform::DWORD size = 0;
    // The first call, with no buffer, only learns the type and size; the second reads the data. A
    // value that does not exist is skipped silently, which lets callers pass names that may be
    // absent.
    if (platform::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != 0) continue;
    std::vector<uint8_t> data(size);
    if (platform::RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size) != 0) continue;
    out << Quoted(name) << '=';
    if (type == platform::REG_SZ) {
      std::u16string text(size / 2, u'\0');
      // The size is in bytes and the units are little-endian, so bytes 41 00 become 'A'. The loop
      // below then drops the terminating nulls that registry strings usually carry, which must not
      // end up inside the quotes.
      for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
      while (!text.empty() && text.back() == u'\0') text.pop_back();
      out << Quoted(text) << '\n';
    } else if (type == platform::REG_DWORD && size == 4) {
      char hex[16];
      // Bytes 10 27 00 00 print as 00002710. The top byte is widened to uint32_t first, because a
      // shift by 24 could otherwise reach the sign bit of an int.
      std::snprintf(hex, sizeof hex, "%08x",
                    static_cast<unsigned>(data[0] | data[1] << 8 | data[2] << 16 | uint32_t{data[3]} << 24));
      out << "dword:" << hex << '\n';
    } else {
      // Whatever is neither a string nor a four-byte DWORD is written as comma-separated bytes;
      // empty data leaves just "hex:".
      out << "hex:";
      for (size_t i = 0; i < data.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", data[i]);
        out << (i == 0 ? "" : ",") << hex;
      }
      out << '\n';
    }
  }
}

int ExportReg(const char* outPath, uint32_t firstYear, uint32_t lastYear,
              const std::vector<std::string>& ids) {
  namespace platform = orbel::platform;
  std::ofstream out(outPath, std::ios::binary);
  out << "Windows Registry Editor Version 5.00\n";
  for (const std::string& id : ids) {
    const std::u16string path = std::u16string(kTimeZones) + u"\\" + std::u16string(String::FromUtf8(id).View());
    platform::HKEY key = nullptr;
    // The first unknown ID ends the run with exit code 1; sections of the zones before it have
    // already gone to the output. The heading is written after this test, so an unknown zone
    // leaves none.
    if (platform::RegOpenKeyExW(platform::HKEY_LOCAL_MACHINE, path.c_str(), 0, platform::KEY_READ, &key) != 0) {
      std::fprintf(stderr, "no zone %s\n", id.c_str());
      return 1;
    }
    out << "\n[HKEY_LOCAL_MACHINE\\" << Utf8(path) << "]\n";
    ExportValues(out, key, {u"Display", u"Std", u"Dlt", u"TZI"});
    platform::HKEY dynamic = nullptr;
    // This subkey is optional: a zone without it simply gets no second section.
    if (platform::RegOpenKeyExW(key, u"Dynamic DST", 0, platform::KEY_READ, &dynamic) == 0) {
      out << "\n[HKEY_LOCAL_MACHINE\\" << Utf8(path) << "\\Dynamic DST]\n";
      platform::DWORD first = 0;
      platform::DWORD last = 0;
      platform::DWORD size = 4;
      platform::RegQueryValueExW(dynamic, u"FirstEntry", nullptr, nullptr, reinterpret_cast<uint8_t*>(&first), &size);
      // The call uses size both as input and as output, so it is set again before the second
      // query.
      size = 4;
      platform::RegQueryValueExW(dynamic, u"LastEntry", nullptr, nullptr, reinterpret_cast<uint8_t*>(&last), &size);
      // The first and last records kept stand for the years before and after them.
      const platform::DWORD low = std::clamp<platform::DWORD>(firstYear, first, last);
      const platform::DWORD high = std::clamp<platform::DWORD>(lastYear, first, last);
      char entries[64];
      // Both entries are written from the cut range instead of being copied, since the stored ones
      // would announce years that are not exported. The text takes 55 characters and a null, which
      // fits the 64.
      std::snprintf(entries, sizeof entries, "\"FirstEntry\"=dword:%08x\n\"LastEntry\"=dword:%08x\n",
                    static_cast<unsigned>(low), static_cast<unsigned>(high));
      out << entries;
      std::vector<std::u16string> names;
      // The yearly values are named by the decimal year, and ASCII digits widen to UTF-16 one by
      // one. ExportValues passes over a year that has no value.
      for (platform::DWORD year = low; year <= high; ++year) {
        const std::string digits = std::to_string(year);
        names.emplace_back(digits.begin(), digits.end());
      }
      ExportValues(out, dynamic, names);
      platform::RegCloseKey(dynamic);
    }
    platform::RegCloseKey(key);
  }
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Without arguments the command is empty, matches nothing below and ends at the usage text
    // with exit code 2, as does a known command with the wrong number of arguments.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "zones" && argc == 3) return ListZones(argv[2]);
    if (command == "transitions" && argc == 5) {
      return ListTransitions(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    }
    if (command == "answer" && argc == 4) return Answer(argv[2], argv[3]);
    // The IDs start at argv[5]. None at all is accepted too and produces a file with only the
    // heading line.
    if (command == "export-reg" && argc >= 5) {
      return ExportReg(argv[2], static_cast<uint32_t>(std::atoi(argv[3])),
                       static_cast<uint32_t>(std::atoi(argv[4])),
                       std::vector<std::string>(argv + 5, argv + argc));
    }
  } catch (const orbel::system::Exception& e) {
    std::fprintf(stderr, "orbel-tzoracle: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: orbel-tzoracle zones OUT | transitions FIRST LAST OUT | answer IN OUT |"
               " export-reg OUT FIRST LAST ID...\n");
  return 2;
}

// Conformance questions of the registry and string-resource functions: the time
// zones under HKEY_LOCAL_MACHINE (their records, the rule in effect in a few years,
// their names), the buffer protocol and error codes of the registry functions, and
// the expansion of environment references.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Sections.h"
#include "platform/EnvironmentStrings.h"
#include "platform/Errors.h"
#include "platform/Modules.h"
#include "platform/Registry.h"
#include "platform/StringResources.h"

namespace orbel::conformance {
namespace {

using namespace orbel::platform;

// Checks the registry functions against their buffer and error rules first, then opens this key
// and asks the same questions about every time zone below it. Values are read as raw bytes and
// decoded by small helpers into text, numbers or a 44-byte rule record. Each zone also reports the
// rule in effect for a fixed list of years, so that targets which store different yearly records
// can still be compared by their effect. Key objects own the opened handles, and a parent must
// outlive the calls made with its handle.
constexpr char16_t kTimeZones[] = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

// Years whose rule in effect is asked for every zone.
constexpr uint32_t kYears[] = {2000, 2006, 2007, 2010, 2015, 2020, 2024};

// Opens in the constructor and closes in the destructor. Opening does not throw: code() keeps the
// result, and get() is null if no key was opened. Copies are ruled out because two owners would
// close the same handle twice.
class Key {
 public:
  Key(HKEY parent, const char16_t* path) : code_(RegOpenKeyExW(parent, path, 0, KEY_READ, &key_)) {}
  ~Key() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  HKEY get() const { return key_; }
  LONG code() const { return code_; }

 private:
  // Must stay declared before code_. Members are initialised in this order, and the initialiser of
  // code_ stores the handle here; the other way round, the null would overwrite it.
  HKEY key_ = nullptr;
  LONG code_;
};

std::string Narrow(std::u16string_view text) { return Escape(text); }

// Widens each char on its own, which is right for ASCII; it is used for the decimal digits of a
// year.
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Asks for the size in bytes first, then reads into a buffer of that size. An error in either call
// gives nullopt.
std::optional<std::vector<uint8_t>> Value(HKEY key, const char16_t* name, DWORD* type) {
  DWORD size = 0;
  if (RegQueryValueExW(key, name, nullptr, type, nullptr, &size) != 0) return std::nullopt;
  std::vector<uint8_t> data(size);
  if (RegQueryValueExW(key, name, nullptr, type, data.data(), &size) != 0) return std::nullopt;
  // The second call reports how many bytes it really wrote, which may be fewer than first
  // announced.
  data.resize(size);
  return data;
}

std::string StringAnswer(HKEY key, const char16_t* name) {
  DWORD type = 0;
  const std::optional<std::vector<uint8_t>> data = Value(key, name, &type);
  if (!data) return "!missing";
  std::u16string text;
  // Joins two bytes into a UTF-16 unit, low byte first: 0x41 0x00 becomes u'A'. An odd byte at the
  // end is ignored.
  for (size_t i = 0; i + 1 < data->size(); i += 2) {
    text += static_cast<char16_t>((*data)[i] | ((*data)[i + 1] << 8));
  }
  while (!text.empty() && text.back() == u'\0') text.pop_back();
  return "type " + std::to_string(type) + " " + Escape(text);
}

// A 44-byte record as "bias/standardBias/daylightBias std y-m-dow-day h:m:s.ms dlt ...".
std::string TziAnswer(HKEY key, const char16_t* name) {
  DWORD type = 0;
  const std::optional<std::vector<uint8_t>> data = Value(key, name, &type);
  if (!data) return "!missing";
  // A value of another type or size is described instead of decoded, so the fixed offsets below
  // stay inside the data.
  if (type != REG_BINARY || data->size() != 44) {
    return "type " + std::to_string(type) + " size " + std::to_string(data->size());
  }
  const uint8_t* p = data->data();
  // The top byte is shifted as unsigned because it may reach the sign bit. Bytes C4 FF FF FF give
  // 0xFFFFFFC4, which is -60 as a signed number.
  auto i32 = [&](size_t at) {
    return static_cast<int32_t>(p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) |
                                (static_cast<uint32_t>(p[at + 3]) << 24));
  };
  auto u16 = [&](size_t at) { return static_cast<unsigned>(p[at] | (p[at + 1] << 8)); };
  // Reads eight 16-bit fields in the order of a SYSTEMTIME, where the day of the week comes before
  // the day.
  auto date = [&](size_t at) {
    char text[64];
    std::snprintf(text, sizeof text, "%u-%u-%u-%u %02u:%02u:%02u.%03u", u16(at), u16(at + 2),
                  u16(at + 4), u16(at + 6), u16(at + 8), u16(at + 10), u16(at + 12), u16(at + 14));
    return std::string(text);
  };
  // Three 4-byte biases end at 12, the first 16-byte date ends at 28, and the second ends at 44,
  // the size checked above.
  return std::to_string(i32(0)) + "/" + std::to_string(i32(4)) + "/" + std::to_string(i32(8)) +
         " std " + date(12) + " dlt " + date(28);
}

std::optional<uint32_t> Dword(HKEY key, const char16_t* name) {
  DWORD type = 0;
  const std::optional<std::vector<uint8_t>> data = Value(key, name, &type);
  // A missing value, another type and a wrong size are treated alike, so the caller has one case
  // to handle.
  if (!data || type != REG_DWORD || data->size() != 4) return std::nullopt;
  return (*data)[0] | ((*data)[1] << 8) | ((*data)[2] << 16) |
         (static_cast<uint32_t>((*data)[3]) << 24);
}

// The text a "@module,-id" value names.
std::string ResourceAnswer(HKEY key, const char16_t* name) {
  DWORD type = 0;
  const std::optional<std::vector<uint8_t>> data = Value(key, name, &type);
  if (!data) return "!missing";
  std::u16string text;
  for (size_t i = 0; i + 1 < data->size(); i += 2)
    text += static_cast<char16_t>((*data)[i] | ((*data)[i + 1] << 8));
  const size_t comma = text.find(u",-");
  if (text.empty() || text[0] != u'@' || comma == std::u16string::npos) return "!not a resource";
  // Takes the module name between '@' and the comma: in "@tzres.dll,-12" the comma is at 10, and
  // substr(1, 9) gives "tzres.dll".
  const HMODULE module = LoadLibraryW(text.substr(1, comma - 1).c_str());
  if (module == nullptr) return ErrorResult();
  uint32_t id = 0;
  // Starts after the minus sign and stops at the first character that is not a digit, which also
  // covers a stored terminating null.
  for (size_t i = comma + 2; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    id = id * 10 + (text[i] - u'0');
  const char16_t* resource = nullptr;
  // With a capacity of 0, LoadStringW copies nothing and stores a pointer to the resource text
  // itself. That text need not end in a null, so the returned length limits it.
  const int length = LoadStringW(module, id, reinterpret_cast<char16_t*>(&resource), 0);
  if (length <= 0) return ErrorResult();
  return Escape(std::u16string_view(resource, static_cast<size_t>(length)));
}

std::vector<std::u16string> SubKeys(HKEY key) {
  std::vector<std::u16string> names;
  DWORD count = 0;
  DWORD longest = 0;
  if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr) != 0) {
    return names;
  }
  // The longest name is reported without its terminating null, hence the extra unit.
  std::u16string buffer(longest + 1, u'\0');
  for (DWORD index = 0;; ++index) {
    // Set anew in each round, because the call replaces the capacity with the length of the name
    // it found. Any error code ends the loop, including the one for no more items.
    DWORD length = longest + 1;
    if (RegEnumKeyExW(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) != 0)
      break;
    names.emplace_back(buffer.data(), length);
  }
  return names;
}

void ZoneQuestions(Writer& out, HKEY zones, const std::u16string& id) {
  Key zone(zones, id.c_str());
  const std::string name = Narrow(id);
  out.Answer("zone " + name + " TZI", TziAnswer(zone.get(), u"TZI"));
  out.Answer("zone " + name + " Std", StringAnswer(zone.get(), u"Std"));
  out.Answer("zone " + name + " Dlt", StringAnswer(zone.get(), u"Dlt"));
  const std::string display = StringAnswer(zone.get(), u"Display");
  // Keeps the part up to the first ')', such as "type 1 (UTC-08:00)", and leaves out the
  // descriptive name. Without a ')' the answer is empty, as npos + 1 wraps to 0.
  out.Answer("zone " + name + " Display offset", display.substr(0, display.find(')') + 1));
  out.Answer("zone " + name + " MUI_Std text", ResourceAnswer(zone.get(), u"MUI_Std"));
  // The rule of each year: its own record, the first or last record beyond them, or
  // "TZI" without "Dynamic DST" (the layout of the records may differ, the rules not).
  Key dynamic(zone.get(), u"Dynamic DST");
  const std::optional<uint32_t> firstEntry = Dword(dynamic.get(), u"FirstEntry");
  const std::optional<uint32_t> lastEntry = Dword(dynamic.get(), u"LastEntry");
  // Both limits are needed to choose a record; if one is missing, each year gets the zone's own
  // TZI.
  const bool hasRecords =
      dynamic.get() != nullptr && firstEntry.has_value() && lastEntry.has_value();
  const uint32_t first = firstEntry.value_or(0);
  const uint32_t last = lastEntry.value_or(0);
  for (uint32_t year : kYears) {
    std::string answer;
    if (!hasRecords) {
      answer = TziAnswer(zone.get(), u"TZI");
    } else {
      // Clamps the year to the recorded range: with records from 2007 to 2010, 2000 uses 2007 and
      // 2024 uses 2010. The result is also the name of the value that is read.
      const uint32_t effective = year < first ? first : (year > last ? last : year);
      answer = TziAnswer(dynamic.get(), Wide(std::to_string(effective)).c_str());
    }
    out.Answer("zone " + name + " rule " + std::to_string(year), answer);
  }
}

void ContractQuestions(Writer& out) {
  Key missing(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Orbel No Such Key");
  out.Answer("RegOpenKeyExW missing key", std::to_string(missing.code()));
  Key leading(HKEY_LOCAL_MACHINE, u"\\SOFTWARE");
  out.Answer("RegOpenKeyExW leading backslash", std::to_string(leading.code()));
  // Key names are matched without regard to case, so this should find the zone; the questions
  // about its values below use the same handle.
  Key pacific(HKEY_LOCAL_MACHINE,
              (std::u16string(kTimeZones) + u"\\pacific standard time").c_str());
  out.Answer("RegOpenKeyExW lower case", std::to_string(pacific.code()));

  DWORD type = 0;
  DWORD size = 0;
  // A null data pointer asks for type and size without reading the value.
  LONG code = RegQueryValueExW(pacific.get(), u"Std", nullptr, &type, nullptr, &size);
  out.Answer("RegQueryValueExW size query", std::to_string(code) + " type " + std::to_string(type) +
                                                " size " + std::to_string(size));
  uint8_t small[8];
  DWORD capacity = sizeof small;
  code = RegQueryValueExW(pacific.get(), u"Std", nullptr, &type, small, &capacity);
  // The capacity is printed after the call, since the function writes the required size back into
  // it.
  out.Answer("RegQueryValueExW small buffer",
             std::to_string(code) + " size " + std::to_string(capacity));
  code = RegQueryValueExW(pacific.get(), u"No Such Value", nullptr, &type, nullptr, &size);
  out.Answer("RegQueryValueExW missing value", std::to_string(code));

  Key zones(HKEY_LOCAL_MACHINE, kTimeZones);
  char16_t name[4];
  DWORD length = 4;
  code = RegEnumKeyExW(zones.get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr);
  out.Answer("RegEnumKeyExW small buffer",
             std::to_string(code) + " length " + std::to_string(length));
  // The call before has overwritten the length, so the capacity is restored.
  length = 4;
  code = RegEnumKeyExW(zones.get(), 100000, name, &length, nullptr, nullptr, nullptr, nullptr);
  out.Answer("RegEnumKeyExW past the end", std::to_string(code));
  out.Answer("RegCloseKey predefined", std::to_string(RegCloseKey(HKEY_LOCAL_MACHINE)));

  for (const char16_t* source : {u"plain", u"%ORBEL_NO_SUCH_VARIABLE%", u"50% %", u"%"}) {
    char16_t buffer[64];
    const DWORD required = ExpandEnvironmentStringsW(source, buffer, 64);
    out.Answer("ExpandEnvironmentStringsW " + Escape(source),
               std::to_string(required) + " " +
                   (required > 0 && required <= 64 ? Escape(buffer) : ErrorResult()));
  }
}

// The zones are asked in the order in which the registry enumerates them.
void TimeZoneSection(Writer& out) {
  ContractQuestions(out);
  Key zones(HKEY_LOCAL_MACHINE, kTimeZones);
  for (const std::u16string& id : SubKeys(zones.get())) {
    ZoneQuestions(out, zones.get(), id);
  }
}

}  // namespace
}  // namespace orbel::conformance

ORBEL_CONFORMANCE_SECTION("timezone", orbel::conformance::TimeZoneSection);

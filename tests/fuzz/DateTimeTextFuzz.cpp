// DateTime and TimeSpan text with random patterns, texts, styles and cultures: the
// formatter and the exact parser under any custom pattern, Parse over any text, and
// TimeSpan's formats and parsing. Properties: nothing escapes but the documented
// exceptions (FormatException for bad formats and texts, ArgumentOutOfRangeException
// for an instant the culture's calendar does not cover, ArgumentException for
// contradicting styles, OverflowException for a TimeSpan out of range); the Try forms
// throw nothing for bad texts; and an instant formatted under a pattern that keeps
// every field, its fields set apart by separators, parses back to itself.
//
// Input: a byte choosing the culture, a byte choosing the operation, then
// little-endian values: ticks (8 bytes), styles (a byte), and UTF-16 units for the
// pattern and the text (a length byte each, then the units).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/JapaneseCalendar.h"
#include "platform/support/Printable.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

using orbel::fuzz::FuzzCheck;
using orbel::fuzz::FuzzFail;
using orbel::fuzz::FuzzInput;
using orbel::system::ArgumentException;
using orbel::system::ArgumentOutOfRangeException;
using orbel::system::DateTime;
using orbel::system::Exception;
using orbel::system::FormatException;
using orbel::system::IFormatProvider;
using orbel::system::OverflowException;
using orbel::system::Ref;
using orbel::system::String;
using orbel::system::TimeSpan;
using orbel::system::globalization::CultureInfo;
using orbel::system::globalization::DateTimeFormatInfo;
using orbel::system::globalization::DateTimeStyles;
using orbel::system::globalization::TimeSpanStyles;
using orbel::tests::Printable;

// Cultures with other names, separators, designators and calendars.
Ref<IFormatProvider> Culture(std::size_t index) {
  static const char16_t* const kNames[] = {u"", u"en-US", u"de-DE", u"ru-RU", u"ja-JP",
                                           u"ar-EG", u"th-TH", u"ko-KR"};
  if (index == 0) return DateTimeFormatInfo::InvariantInfo();
  if (index == 8) {
    // ja-JP with its Japanese calendar (era years).
    static const Ref<IFormatProvider> japanese = [] {
      auto info = std::static_pointer_cast<DateTimeFormatInfo>(
          CultureInfo::GetCultureInfo(u"ja-JP")->DateTimeFormat()->Clone());
      info->Calendar(std::make_shared<orbel::system::globalization::JapaneseCalendar>());
      return Ref<IFormatProvider>(info);
    }();
    return japanese;
  }
  return CultureInfo::GetCultureInfo(kNames[index]);
}

DateTime Instant(uint64_t raw) {
  return DateTime(static_cast<int64_t>(raw % static_cast<uint64_t>(DateTime::kMaxTicks + 1)));
}

// Runs f; the exceptions it may throw end the run, any other breaks the property.
template <class F>
void Guarded(F&& f, bool rangeAllowed, bool overflowAllowed) {
  try {
    f();
  } catch (const FormatException&) {
  } catch (const ArgumentOutOfRangeException&) {
    if (!rangeAllowed) FuzzFail("ArgumentOutOfRangeException escaped");
  } catch (const OverflowException&) {
    if (!overflowAllowed) FuzzFail("OverflowException escaped");
  } catch (const ArgumentException& e) {
    // Only styles are checked as arguments.
    if (e.ParamName() != String(u"style") && e.ParamName() != String(u"styles")) {
      FuzzFail("ArgumentException escaped for " + e.ParamName().ToUtf8());
    }
  } catch (const Exception& e) {
    FuzzFail(std::string("unexpected exception: ") + e.what());
  }
}

// A pattern that keeps every field of an instant (four-digit or longer years, the era
// where years are counted by era, month, day, 24-hour clock, microseconds), each
// field followed by a separator that no field writes, in an order taken from the
// input.
std::u16string FullPattern(FuzzInput& in, bool eraYears) {
  static const char16_t* const kYears[] = {u"yyyy", u"yyyyy"};
  static const char16_t* const kMonths[] = {u"MM", u"M", u"MMM", u"MMMM"};
  static const char16_t* const kDays[] = {u"dd", u"d"};
  static const char16_t* const kSeparators[] = {u"-", u" ", u"/", u"|", u"#", u"'x'"};
  std::vector<std::u16string> fields = {in.Pick(kYears), in.Pick(kMonths), in.Pick(kDays), u"HH",
                                        u"mm", u"ss", u"ffffff"};
  if (eraYears) fields.push_back(u"gg");
  for (std::size_t i = fields.size(); i > 1; --i) std::swap(fields[i - 1], fields[in.Below(i)]);
  std::u16string pattern;
  for (const std::u16string& field : fields) pattern += field + in.Pick(kSeparators);
  return pattern;
}

void FormatAndRead(FuzzInput& in, const Ref<IFormatProvider>& culture) {
  const DateTime time = Instant(in.U64());
  const std::u16string pattern = in.CountedUnits(40);
  const auto styles = static_cast<DateTimeStyles>(in.Byte());
  String text;
  Guarded([&] { text = time.ToString(pattern, culture); }, true, false);
  if (text.IsNull()) return;
  // Whatever it wrote reads under the same pattern, or fails as a format error.
  Guarded([&] { DateTime::ParseExact(text, pattern, culture, styles); }, false, false);
  DateTime result;
  Guarded([&] { DateTime::TryParseExact(text, pattern, culture, styles, result); }, false, false);
}

void RoundTrip(FuzzInput& in, const Ref<IFormatProvider>& culture, bool eraYears) {
  const DateTime time = Instant(in.U64());
  const std::u16string pattern = FullPattern(in, eraYears);
  String text;
  try {
    text = time.ToString(pattern, culture);
  } catch (const ArgumentOutOfRangeException&) {
    return;  // before the culture calendar's first era
  }
  DateTime back;
  if (!DateTime::TryParseExact(text, pattern, culture, DateTimeStyles::None, back) ||
      back.Ticks() != time.Ticks()) {
    FuzzFail("round trip: " + Printable(pattern) + " wrote " + Printable(text) + " for " +
             std::to_string(time.Ticks()) + ", read back " + std::to_string(back.Ticks()));
  }
}

void ReadAnyText(FuzzInput& in, const Ref<IFormatProvider>& culture) {
  const auto styles = static_cast<DateTimeStyles>(in.Byte());
  const std::u16string pattern = in.CountedUnits(24);
  const std::u16string text = in.CountedUnits(60);
  Guarded([&] { DateTime::ParseExact(text, pattern, culture, styles); }, false, false);
  Guarded([&] { DateTime::Parse(text, culture, styles); }, false, false);
  Guarded([&] {
    DateTime result;
    DateTime::TryParse(text, culture, styles, result);
    const std::vector<String> formats = {String(pattern), String(u"o"), String(u"G")};
    DateTime::TryParseExact(text, formats, culture, styles, result);
  }, false, false);
}

void Spans(FuzzInput& in, const Ref<IFormatProvider>& culture) {
  const TimeSpan span(static_cast<int64_t>(in.U64()));
  const auto styles = static_cast<TimeSpanStyles>(in.Byte() & 3);
  const std::u16string pattern = in.CountedUnits(24);
  const std::u16string text = in.CountedUnits(40);
  String written;
  Guarded([&] { written = span.ToString(pattern, culture); }, false, false);
  for (const char16_t* form : {u"c", u"g", u"G"}) {
    const String constant = span.ToString(form, culture);
    TimeSpan back;
    if (!TimeSpan::TryParseExact(constant, form, culture, TimeSpanStyles::None, back) ||
        back != span) {
      FuzzFail("TimeSpan " + std::to_string(span.Ticks()) + " does not read back from " +
               Printable(constant));
    }
  }
  Guarded([&] { TimeSpan::Parse(text, culture); }, false, true);
  Guarded([&] { TimeSpan::ParseExact(text, pattern, culture, styles); }, false, true);
  TimeSpan result;
  Guarded([&] { TimeSpan::TryParse(text, culture, result); }, false, false);
  Guarded([&] { TimeSpan::TryParseExact(text, pattern, culture, styles, result); }, false, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::size_t cultureIndex = in.Below(9);
  const Ref<IFormatProvider> culture = Culture(cultureIndex);
  switch (in.Below(4)) {
    case 0:
      FormatAndRead(in, culture);
      break;
    case 1:
      RoundTrip(in, culture, cultureIndex == 8);
      break;
    case 2:
      ReadAnyText(in, culture);
      break;
    default:
      Spans(in, culture);
      break;
  }
  return 0;
}

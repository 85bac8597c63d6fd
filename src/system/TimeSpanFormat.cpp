// TimeSpan to text: the constant, general short and general long forms, and custom
// patterns.
#include <cstdint>

#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/ValueType.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/NumberFormatInfo.h"
#include "system/DateTimeText.h"
#include "system/TimeSpanText.h"

namespace orbel::system {

namespace dt = internals::datetime;

namespace detail {

// Formatting and parsing both take the separator from here, so text written for a provider reads
// back with the same one. If the lookup yields no info, the current one is used.
String TimeSpanDecimalSeparator(const Ref<IFormatProvider>& provider) {
  Ref<globalization::NumberFormatInfo> info = globalization::NumberFormatInfo::GetInstance(provider);
  if (!info) info = globalization::NumberFormatInfo::CurrentInfo();
  return info->NumberDecimalSeparator();
}

}  // namespace detail

namespace {

// The parts of a span, without its sign.
struct Parts {
  // Kept apart from the magnitudes, which are unsigned. Custom patterns do not write it.
  bool negative;
  // hours stay below 24, minutes and seconds below 60, and micro below one second; days take all
  // the rest.
  uint64_t days, hours, minutes, seconds, micro;
};

Parts PartsOf(int64_t ticks) {
  // The most negative count has no positive counterpart in 64 bits; in unsigned
  // arithmetic it has.
  const uint64_t magnitude =
      ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  const auto perDay = static_cast<uint64_t>(dt::kTicksPerDay);
  // With the whole days taken off first, the hours need no remainder of their own. A span of
  // -90,061,000,001 ticks gives negative, 1 day, 1 hour, 1 minute, 1 second and 1 microsecond.
  const uint64_t inDay = magnitude % perDay;
  return {ticks < 0,
          magnitude / perDay,
          inDay / static_cast<uint64_t>(dt::kTicksPerHour),
          inDay / static_cast<uint64_t>(dt::kTicksPerMinute) % 60,
          inDay / static_cast<uint64_t>(dt::kTicksPerSecond) % 60,
          inDay % static_cast<uint64_t>(dt::kTicksPerSecond)};
}

void AppendStandard(detail::TextBuilder& out, const Parts& p, char16_t form,
                    std::u16string_view decimal) {
  if (p.negative) out.Append(u'-');
  // For 1 day, 2 hours, 3 minutes and 4.5 seconds, "c" gives 1.02:03:04.5000000, "g" gives
  // 1:2:03:04.5 and "G" gives 1:02:03:04.5000000. Only "G" writes days and a fraction that are
  // zero.
  if (form == u'G') {
    out.AppendDigits(p.days, 1);
    out.Append(u':');
  } else if (p.days != 0) {
    out.AppendDigits(p.days, 1);
    out.Append(form == u'c' ? u'.' : u':');
  }
  out.AppendDigits(p.hours, form == u'g' ? 1 : 2);
  out.Append(u':');
  out.AppendDigits(p.minutes, 2);
  out.Append(u':');
  out.AppendDigits(p.seconds, 2);
  // A tick is a microsecond, six digits of a second, so the seventh digit is always 0.
  uint64_t fraction = p.micro * 10;  // seven digits
  if (form == u'G' || (form == u'c' && fraction != 0)) {
    out.Append(decimal);
    out.AppendDigits(fraction, 7);
  } else if (form == u'g' && fraction != 0) {
    size_t digits = 7;
    // Ends because fraction is not zero here. digits shrinks with it to keep the leading zeros: 50
    // microseconds start as 500 in seven digits and end as 5 in five, written 00005.
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    out.Append(decimal);
    out.AppendDigits(fraction, digits);
  }
}

void AppendCustom(detail::TextBuilder& out, const Parts& p, std::u16string_view pattern) {
  for (size_t i = 0; i < pattern.size();) {
    size_t at = i;
    char16_t c = pattern[at];
    bool single = false;
    // '%' makes the next character an element by itself. This lets a pattern hold one element
    // only, since a one-character format is taken as a standard form: "%h" is the hours, "h" is
    // invalid.
    if (c == u'%') {
      if (i + 1 >= pattern.size() || pattern[i + 1] == u'%') detail::ThrowInvalidFormat(pattern, i);
      at = i + 1;
      c = pattern[at];
      single = true;
    }
    const size_t n = single ? 1 : detail::RunLength(pattern, at);
    // Holds for runs of letters; quoted and escaped text set next themselves, as they end
    // elsewhere.
    size_t next = at + n;
    switch (c) {
      case u'd':
        if (n > 8) detail::ThrowInvalidFormat(pattern, at);
        out.AppendDigits(p.days, n);
        break;
      case u'h':
      case u'm':
      case u's':
        if (n > 2) detail::ThrowInvalidFormat(pattern, at);
        out.AppendDigits(c == u'h' ? p.hours : c == u'm' ? p.minutes : p.seconds, n);
        break;
      case u'f':
      case u'F': {
        if (n > 7) detail::ThrowInvalidFormat(pattern, at);
        uint64_t fraction = p.micro * 10;
        // Cuts to n digits without rounding: 0.129999 seconds under "ff" goes from 1299990 to 12.
        for (size_t k = n; k < 7; ++k) fraction /= 10;
        size_t digits = n;
        // 'F' drops trailing zeros and may write nothing at all. Half a second under "FFF" is 500,
        // then 5 in one digit.
        if (c == u'F') {
          while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
          }
        }
        if (digits > 0) out.AppendDigits(fraction, digits);
        break;
      }
      case u'\'':
      case u'"': {
        std::u16string quoted;
        const size_t end = detail::QuotedText(pattern, at, &quoted);
        if (end == std::u16string_view::npos) detail::ThrowInvalidFormat(pattern, at);
        out.Append(quoted);
        next = end;
        break;
      }
      case u'\\':
        if (at + 1 >= pattern.size()) detail::ThrowInvalidFormat(pattern, at);
        out.Append(pattern[at + 1]);
        next = at + 2;
        break;
      default:
        // Literal text must be quoted or escaped.
        detail::ThrowInvalidFormat(pattern, at);
    }
    i = next;
  }
}

}  // namespace

String TimeSpan::ToString() const { return ToString(std::u16string_view(), nullptr); }

String TimeSpan::ToString(std::u16string_view format) const { return ToString(format, nullptr); }

String TimeSpan::ToString(std::u16string_view format, const Ref<IFormatProvider>& provider) const {
  const Parts parts = PartsOf(ticks_);
  detail::TextBuilder out;
  if (format.empty()) format = u"c";
  if (format.size() == 1) {
    char16_t form = format[0];
    // "t" and "T" are other names for "c".
    if (form == u't' || form == u'T') form = u'c';
    if (form != u'c' && form != u'g' && form != u'G') detail::ThrowInvalidFormat(format, 0);
    // "c" has a fixed '.' and does not consult the provider, so its text is the same under every
    // culture.
    const String decimal = form == u'c' ? String(u".") : detail::TimeSpanDecimalSeparator(provider);
    AppendStandard(out, parts, form, decimal);
  } else {
    AppendCustom(out, parts, format);
  }
  return out.ToString();
}

namespace detail {

String BoxInterfaces<TimeSpan>::ToString(const String& format,
                                         const Ref<IFormatProvider>& provider) const {
  // This object is the base of the box that holds the value.
  return static_cast<const ValueType<TimeSpan>&>(*this).Value().ToString(format, provider);
}

void FormatArgMaker<TimeSpan>::Append(const void* value, std::u16string_view format,
                                  const Ref<IFormatProvider>& provider, FormatOutput& out) {
  // value must point to a TimeSpan; the cast cannot check it. The temporary string lives until
  // AppendText returns, so its view stays valid during the call.
  AppendText(out, static_cast<const TimeSpan*>(value)->ToString(format, provider).View());
}

Ref<Object> FormatArgMaker<TimeSpan>::Box(const void* value) {
  // The box holds its own copy of the span and does not depend on value afterwards.
  return std::make_shared<ValueType<TimeSpan>>(*static_cast<const TimeSpan*>(value));
}

}  // namespace detail

}  // namespace orbel::system

// The fast paths of the numeric entry points (integer "D"/"X", the round-trip format
// from the shortest digits, plain text parsing) against the general routes they
// stand in for: the same text, the same value bit for bit, the same failure, over
// seeded random values and the special cases, under plain and unusual settings.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "internals/number/NumberFormatting.h"
#include "internals/number/NumberParsing.h"
#include "NumberSettings.h"
#include "orbel/system/Byte.h"
#include "orbel/system/Double.h"
#include "orbel/system/Int16.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/SByte.h"
#include "orbel/system/Single.h"
#include "orbel/system/UInt16.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"
#include "orbel/system/globalization/CultureInfo.h"

namespace orbel::tests {
namespace {

namespace number = internals::number;
using system::NumberStyles;
using system::globalization::CultureInfo;
using system::globalization::DigitShapes;

// One set of settings under test. The entry points receive info and the general routes its Data(),
// so both sides of a comparison read the same symbols. The name appears in failure messages; it is
// a bare pointer, so give it a string literal.
struct Settings {
  const char* name;
  Ref<NumberFormatInfo> info;
};

// Plain settings, and settings that close one fast path or another: signs of several
// units or outside ASCII, another separator, native digits substituted always or by
// context, symbols that look like numbers, and real cultures.
std::vector<Settings> AllSettings() {
  // The variants below start from PlainSettings() and change a few properties, which keeps a
  // failure traceable to what its label names. A new entry here is picked up by all the tests of
  // this file, and multiplies their running time accordingly.
  std::vector<Settings> all;
  all.push_back({"invariant", NumberFormatInfo::InvariantInfo()});
  all.push_back({"plain", PlainSettings()});
  auto signs = PlainSettings();
  signs->NegativeSign(u"\u2212");
  signs->PositiveSign(u"(+)");
  all.push_back({"signs outside ASCII", signs});
  auto longSign = PlainSettings();
  // Four units, the last of them a space, so the sign itself contains a character that parsing may
  // also meet as white space. "neg 12" in ParseSamples uses it.
  longSign->NegativeSign(u"neg ");
  all.push_back({"sign of several units", longSign});
  auto comma = PlainSettings();
  // The two separators trade places, so "1.000,5" and "1,000" in ParseSamples change their meaning
  // against the plain settings.
  comma->NumberDecimalSeparator(u",");
  comma->NumberGroupSeparator(u".");
  all.push_back({"decimal comma", comma});
  auto digitSign = PlainSettings();
  // A leading 1 can now be a sign or a digit: -5 is written "15", the same text as fifteen. Both
  // routes have to settle such texts alike.
  digitSign->NegativeSign(u"1");
  all.push_back({"a digit as sign", digitSign});
  // Indexed by digit value, from zero at U+0660 to nine at U+0669. The two variants that follow
  // share these digits and differ in when they are substituted.
  const NumberFormatInfo::Digits arabic = {u"\u0660", u"\u0661", u"\u0662", u"\u0663", u"\u0664",
                                           u"\u0665", u"\u0666", u"\u0667", u"\u0668", u"\u0669"};
  auto native = PlainSettings();
  native->NativeDigits(arabic);
  native->DigitSubstitution(DigitShapes::NativeNational);
  all.push_back({"native digits", native});
  auto context = PlainSettings();
  context->NativeDigits(arabic);
  context->DigitSubstitution(DigitShapes::Context);
  all.push_back({"context digits", context});
  auto symbols = PlainSettings();
  // These symbols are also valid numbers, and ParseSamples holds the three texts exactly. A parser
  // that reads digits before it compares symbols would return 1 where the other returns NaN.
  symbols->NanSymbol(u"1");
  symbols->PositiveInfinitySymbol(u"1E+300");
  symbols->NegativeInfinitySymbol(u"-0.1");
  all.push_back({"numbers as symbols", symbols});
  auto grouping = PlainSettings();
  // The last size repeats, so 1234567890 groups as 1, 23, 45, 67, 890. Both separators here are
  // two units long, so text lengths cannot be worked out by counting one unit for a separator.
  grouping->NumberGroupSizes({3, 2});
  grouping->NumberNegativePattern(0);
  grouping->NumberDecimalSeparator(u"::");
  grouping->NumberGroupSeparator(u"\u00a0\u00a0");
  grouping->PercentSymbol(u"pct");
  all.push_back({"groups of 3 then 2, long separators", grouping});
  auto ungrouped = PlainSettings();
  ungrouped->NumberGroupSizes({0});
  ungrouped->NumberNegativePattern(4);
  ungrouped->NegativeSign(u"~");
  all.push_back({"no groups, trailing sign", ungrouped});
  auto irregular = PlainSettings();
  // From the right: one digit, then two, then the rest undivided because of the closing 0, so
  // 1234567 splits into 1234, 56 and 7.
  irregular->NumberGroupSizes({1, 2, 0});
  irregular->NumberNegativePattern(2);
  all.push_back({"groups of 1 then 2", irregular});
  for (const char16_t* name : {u"de-DE", u"fr-FR", u"ar-SA"})
    all.push_back({"culture", CultureInfo::GetCultureInfo(name)->NumberFormat()});
  return all;
}

// ---- Integers ----

template <class T>
std::vector<T> IntegerSamples(std::mt19937_64& random) {
  using L = std::numeric_limits<T>;
  // Both ends of the range, and 9 and 10, where the digit count changes. For unsigned types
  // L::min() is zero again, which merely repeats a sample.
  std::vector<T> values = {T{0}, T{1}, T{9}, T{10}, L::max(), L::min(), static_cast<T>(L::max() - 1)};
  // Left out for unsigned types, where -1 and -10 would wrap to values near the maximum.
  if constexpr (std::is_signed_v<T>) {
    for (const int extra : {-1, -10}) values.push_back(static_cast<T>(extra));
    // The most negative value that can still be negated within T; L::min() above cannot. For
    // int8_t these are -127 and -128.
    values.push_back(static_cast<T>(L::min() + 1));
  }
  for (int i = 0; i < 300; ++i) {
    // Every digit count alike: a random value shifted down by a random amount.
    const auto bits = static_cast<T>(random());
    // The shift amount stays below the width of T. Negative values keep their sign and move
    // towards -1, so signed types get short negative numbers too: an int8_t of -128 shifted by 3
    // is -16.
    values.push_back(static_cast<T>(bits >> (random() % (8 * sizeof(T)))));
  }
  return values;
}

// T is the value type and Entry the class whose ToString and TryFormat take it. The ASSERT macros
// need a function returning void and leave just this one, so after a difference the calling test
// goes on with the next type.
template <class T, class Entry>
void CheckIntegerFormats(const Settings& settings, std::mt19937_64& random) {
  // "D" and "X" in both cases, bare and with precisions up to 99, next to formats that resemble
  // them but differ: a precision of three digits, a precision written in a digit outside ASCII,
  // "G", "N0" and two pictures.
  const std::u16string formats[] = {u"",   u"D",   u"d",  u"D0",   u"D1", u"D7",  u"D19", u"D25", u"D99",
                                    u"X",  u"x",   u"X0", u"x2",   u"X8", u"x17", u"X99", u"G",   u"D100",
                                    u"N0", u"D\u0663", u"#0", u"0.0"};
  const number::NumberFormatData& data = settings.info->Data();
  for (const T value : IntegerSamples<T>(random)) {
    for (const std::u16string& format : formats) {
      // The reference text, made once and then expected from ToString, TryFormat and
      // String::Format alike.
      const String general = number::FormatToString(value, format, data, false);
      // The inner std::string comes first in the parentheses because name is a plain pointer, and
      // two pointers cannot be added. std::to_string takes the 8-bit types as int, so they show as
      // numbers rather than characters.
      SCOPED_TRACE(settings.name + (" " + std::to_string(value) + " " + Narrow(String(format))));
      ASSERT_EQ(Entry::ToString(value, String(format), settings.info), general);
      // TryFormat into room that fits exactly, and into room one unit short.
      std::u16string room(general.size(), u'?');
      int32_t written = -1;
      ASSERT_TRUE(Entry::TryFormat(value, room, written, format, settings.info));
      // The room was filled with '?', so a unit counted as written but never stored shows up here.
      ASSERT_EQ(room.substr(0, static_cast<std::size_t>(written)), general.View());
      // An empty text has no room one unit shorter, and pop_back on an empty string is undefined.
      if (!room.empty()) {
        room.pop_back();
        ASSERT_FALSE(Entry::TryFormat(value, room, written, format, settings.info));
        // The failing call itself must store 0, since written still holds what the successful call
        // above left in it.
        ASSERT_EQ(written, 0);
      }
      // Sends the format through a composite item as well. For 5 and "D7" the format string is
      // "[{0:D7}]" and the text "[0000005]"; the brackets show whether the number lands in its
      // place between literals.
      ASSERT_EQ(String::Format(settings.info, u"[{0:" + format + u"}]", value),
                String(u"[" + std::u16string(general.View()) + u"]"));
    }
  }
}

TEST(FastPathsTest, IntegerTextEqualsTheGeneralRoute) {
  // One generator runs through all the calls below by reference, so settings and types draw
  // different samples. The sequence depends on the seed and on the order of calls: inserting or
  // moving a call changes the values of those after it.
  std::mt19937_64 random(101);
  for (const Settings& settings : AllSettings()) {
    CheckIntegerFormats<int8_t, system::SByte>(settings, random);
    CheckIntegerFormats<uint8_t, system::Byte>(settings, random);
    CheckIntegerFormats<int16_t, system::Int16>(settings, random);
    CheckIntegerFormats<uint16_t, system::UInt16>(settings, random);
    CheckIntegerFormats<int32_t, system::Int32>(settings, random);
    CheckIntegerFormats<uint32_t, system::UInt32>(settings, random);
    CheckIntegerFormats<int64_t, system::Int64>(settings, random);
    CheckIntegerFormats<uint64_t, system::UInt64>(settings, random);
  }
}

// ---- The round-trip format ----

template <class F>
String GeneralRoundTrip(F value, const number::NumberFormatData& data) {
  number::TextBuffer out;
  // A float needs its own routine. Widened to double first, 0.1f would come out as
  // 0.10000000149011612 instead of 0.1.
  if constexpr (std::is_same_v<F, double>) {
    number::general::FormatDouble(out, value, u"R", data, false);
  } else {
    number::general::FormatSingle(out, value, u"R", data, false);
  }
  return out.ToString();
}

// Random bit patterns (every magnitude, subnormals, NaN and infinities), powers of
// ten, short decimals and large integers with their neighbours, and the exact ties of the wide rounding: m / 2^k whose exact decimal has one
// digit more than the wide text (1000000000000000.25 has 18, 1.5 x 2^-24 has 10).
std::vector<double> DoubleSamples(std::mt19937_64& random) {
  // Zero with both signs, the smallest subnormal, the two doubles on either side of the subnormal
  // border, and the maximum. 1e22 is the last power of ten a double holds exactly, 1e23 the first
  // it does not. 9007199254740993 is 2^53 + 1 and is stored as its even neighbour
  // 9007199254740992.
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 1e22, 1e23, 5e-324, 2.2250738585072014e-308,
                                2.2250738585072009e-308, std::numeric_limits<double>::max(),
                                9007199254740993.0, 1000000000000000.25, 1000000000000000.75,
                                -4503599627370497.5, 123456789012345.678, 0.30000000000000004};
  for (int i = 0; i < 5000; ++i) values.push_back(std::bit_cast<double>(random()));
  // Drawing the exponent evenly spreads the values over the magnitudes; drawing the value itself
  // would put nearly all of them near the top of the range.
  std::uniform_real_distribution<double> exponent(-30, 30);
  for (int i = 0; i < 5000; ++i) values.push_back(std::pow(10.0, exponent(random)));
  for (int i = 0; i < 1000; ++i) {
    // Odd m below 2^53 over a small power of two, of 17 to 18 digits.
    const uint64_t m = ((random() >> 11) | (uint64_t{1} << 52)) | 1;
    // m has at most 53 bits, so the cast is exact, and ldexp changes only the exponent; a rounding
    // here would lose the tie. With m = 2^52 + 1 and a shift of 1 the value is 2251799813685248.5,
    // which has 17 digits.
    values.push_back(std::ldexp(static_cast<double>(m), -static_cast<int>(1 + random() % 4)));
  }
  // Short decimals of every magnitude and their neighbours: powers of ten, exact
  // integers from 1e17 up, and 15-digit decimals lying exactly halfway between two
  // doubles (4.73e21 is an odd multiple of half the spacing there).
  for (int i = 0; i < 3000; ++i) {
    // The product is rounded, so d may already sit beside the short decimal: 3 times 0.1 gives
    // 0.30000000000000004.
    const double d = static_cast<double>(1 + random() % 999) * std::pow(10.0, static_cast<int>(random() % 601) - 300);
    if (!std::isfinite(d)) continue;
    values.push_back(d);
    // One step down and one step up from d. Such neighbours usually need many more digits than the
    // short decimal between them, and a shortest-digit search that is off by one step would
    // confuse them.
    values.push_back(std::nextafter(d, 0.0));
    values.push_back(std::nextafter(d, std::numeric_limits<double>::infinity()));
  }
  // Integers from 2^53 to 2^64, where the 15-digit decimals often lie on an edge.
  for (int i = 0; i < 3000; ++i) values.push_back(static_cast<double>(random() >> (random() % 12)));
  return values;
}

std::vector<float> SingleSamples(std::mt19937_64& random) {
  // 1e-45f rounds to the smallest subnormal; the next two values are the smallest normal and the
  // largest finite float. 16777217 is 2^24 + 1, which a float cannot hold, so it is stored as
  // 16777216.
  std::vector<float> values = {0.0f, -0.0f, 1.0f, 1e-45f, 1.17549435e-38f, 3.4028235e38f, 16777217.0f,
                               8388609.5f, 1.5f * 0x1p-24f};
  for (int i = 0; i < 8000; ++i) values.push_back(std::bit_cast<float>(static_cast<uint32_t>(random())));
  for (int i = 0; i < 1000; ++i) {
    // The shift leaves 24 bits. Setting the highest and the lowest of them makes an odd integer
    // from 2^23 up to 2^24, which a float holds exactly, so the division by 2 to 256 below is
    // exact too. 8388609 over 2 is 4194304.5.
    const auto m = static_cast<uint32_t>(((random() >> 40) | (1u << 23)) | 1u);
    values.push_back(std::ldexp(static_cast<float>(m), -static_cast<int>(1 + random() % 8)));
  }
  return values;
}

TEST(FastPathsTest, RoundTripFormatEqualsTheGeneralAlgorithm) {
  std::mt19937_64 random(202);
  // Drawn once, outside the loop over settings, so all settings see the same values.
  const std::vector<double> doubles = DoubleSamples(random);
  const std::vector<float> singles = SingleSamples(random);
  for (const Settings& settings : AllSettings()) {
    const number::NumberFormatData& data = settings.info->Data();
    for (const double value : doubles) {
      // Stands in the test body, so the first difference ends the whole test. The value is shown
      // in hexadecimal because that is exact, whereas its decimal text is what is in doubt.
      ASSERT_EQ(system::Double::ToString(value, String(u"R"), settings.info), GeneralRoundTrip(value, data))
          << settings.name << " " << std::hexfloat << value;
    }
    for (const float value : singles) {
      ASSERT_EQ(system::Single::ToString(value, String(u"R"), settings.info), GeneralRoundTrip(value, data))
          << settings.name << " " << std::hexfloat << value;
    }
  }
}

// ---- Fixed formats and pictures ----

// Values for the fixed formats: every magnitude, exact ties at one to three places
// (0.125 is one), values that round to zero or up to the next power of ten, and
// values around the largest that 64 bits hold once scaled.
std::vector<double> FixedSamples(std::mt19937_64& random) {
  // 0.005 and 0.015 look like ties at two places but are not: the stored doubles lie slightly
  // above the first and slightly below the second. 1.8446744073709552e19 is 2^64, and
  // 1.844674407370955e17 is about a hundredth of it, the edge once two places are scaled in.
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, 0.125, -0.375, 0.005, 0.015, -0.001, 999.995,
                                9.995, 99999.9999, 1e15, 1e16, 1e17, 1.8446744073709552e19, 1.8446744073709550e17,
                                1.8e17, 4.2e15, 5e-324, 1e-5, 123456789.125, -1234567.5, 1e300};
  // Decimal exponents, so magnitudes run from 1e-8 to 1e21, on past 2^64 at about 1.8e19.
  std::uniform_real_distribution<double> exponent(-8, 21);
  for (int i = 0; i < 400; ++i) {
    const double d = std::pow(10.0, exponent(random)) * (random() % 2 == 0 ? 1 : -1);
    values.push_back(d);
    // The same magnitude with an exact binary tie at one to three places.
    const double tie = std::floor(std::fabs(d) * 8) / 8 + 0.0625 * static_cast<double>(random() % 2);
    // The tie is a multiple of 1/8, with 1/16 added half of the time. From 3.3 it is 3.25, halfway
    // at one place, or 3.3125, halfway at three. Its sign is drawn apart from that of d, so ties
    // of both signs occur whatever d was.
    values.push_back(random() % 2 == 0 ? tie : -tie);
  }
  // Arbitrary bit patterns add what the ranges above cannot give: NaN, infinities and the far ends
  // of the exponent range.
  for (int i = 0; i < 100; ++i) values.push_back(std::bit_cast<double>(random()));
  return values;
}

// The general route for a format of the caller's choice. An exception passes through to
// ExpectGeneralText, which compares it as an outcome.
String GeneralText(double value, std::u16string_view format, const number::NumberFormatData& data) {
  number::TextBuffer out;
  number::general::FormatDouble(out, value, format, data, false);
  return out.ToString();
}

// Expects the entry point's text (or its exception) to be the general route's.
void ExpectGeneralText(double value, std::u16string_view format, const Settings& settings) {
  const number::NumberFormatData& data = settings.info->Data();
  std::string general;
  std::string ours;
  // Each side has its own try block, so an exception from one does not keep the other from
  // running. Both turn into the same word: the check is that the routes fail together, not that
  // the exceptions are of one kind. An exception of another class escapes and fails the test.
  try {
    general = Narrow(GeneralText(value, format, data));
  } catch (const system::Exception&) {
    general = "exception";
  }
  try {
    ours = Narrow(system::Double::ToString(value, String(format), settings.info));
  } catch (const system::Exception&) {
    ours = "exception";
  }
  // Leaves just this helper, so the loops of the callers carry on and report further differences.
  ASSERT_EQ(ours, general) << settings.name << " \"" << Narrow(String(format)) << "\" " << std::hexfloat << value;
}

TEST(FastPathsTest, FixedFormatsEqualTheGeneralRoute) {
  std::mt19937_64 random(404);
  const std::vector<double> values = FixedSamples(random);
  // The long precisions sit where 64-bit scaling ends: 10^19 is still below 2^64, 10^20 is above
  // it.
  const std::u16string formats[] = {u"F", u"F0", u"f1", u"F2", u"F3", u"F5", u"F19", u"F20",
                                    u"N", u"N0", u"n1", u"N2", u"N3", u"N7", u"N19", u"N25"};
  for (const Settings& settings : AllSettings()) {
    for (const double value : values) {
      for (const std::u16string& format : formats) ExpectGeneralText(value, format, settings);
      // Narrowing gives the single route numbers of its own: 123456789.125 becomes 123456792,
      // since floats of that size are 8 apart.
      const float single = static_cast<float>(value);
      number::TextBuffer general;
      number::general::FormatSingle(general, single, u"N2", settings.info->Data(), false);
      ASSERT_EQ(system::Single::ToString(single, String(u"N2"), settings.info), general.ToString());
    }
  }
}

// Pictures of every kind: the usual ones, and random strings of picture pieces
// (placeholders, separators, scaling, quotes, escapes, exponents, sections).
std::vector<std::u16string> PictureSamples(std::mt19937_64& random) {
  // PicturesEqualTheGeneralRoute draws from the first seven entries for its repeated rounds, so
  // keep seven different pictures at the front. Further on come empty sections, a lone escape at
  // the end, an unclosed quote, pictures without a placeholder and the empty format.
  std::vector<std::u16string> pictures = {
      u"#,##0.00", u"#,##0.00;(#,##0.00)", u"#,##0.00;(#,##0.00);zero", u"0.###", u"#.##", u"00000", u"#,#",
      u"0,0.00", u"#,##0.00;;nothing", u"0%", u"0.0\u2030", u"'$'#,##0.00", u".00", u"0.", u"#", u"#,##0,",
      u"#,##0.00 %", u"[0]", u"\\#0.0\\", u"0.00E+00", u";0", u"0;", u"0.0;-0.0;", u"'abc", u"0\\", u"#0.0#0#",
      u"%%0.000", u"\"q\"0\"q\"", u"0'';0", u"#,,##0.0", u"0.0,0", u"#.#.#", u"a0b", u"0a0", u"", u"abc"};
  // More zeros than the longest integer has digits.
  pictures.push_back(std::u16string(30, u'0'));
  pictures.push_back(std::u16string(25, u'0') + u".00");
  pictures.push_back(u"#,##" + std::u16string(24, u'0') + u";(0)");
  // "#" and "0" are listed twice to be drawn twice as often as the other pieces. The single quote
  // and the bare "E" produce unclosed literals and exponents without digits.
  const std::u16string pieces[] = {u"#", u"0", u"0", u"#", u",", u".", u"%", u"\u2030", u"'x'", u"\\y", u"E+0",
                                   u"e-00", u";", u"\"q\"", u"x", u" ", u"(", u")", u"-", u"5", u"'", u"E"};
  for (int i = 0; i < 1500; ++i) {
    std::u16string picture;
    // The count, from 1 to 9 pieces, is drawn once when the loop starts.
    for (int k = 1 + static_cast<int>(random() % 9); k > 0; --k) picture += pieces[random() % std::size(pieces)];
    pictures.push_back(picture);
  }
  return pictures;
}

TEST(FastPathsTest, PicturesEqualTheGeneralRoute) {
  std::mt19937_64 random(505);
  const std::vector<double> values = FixedSamples(random);
  const std::vector<std::u16string> pictures = PictureSamples(random);
  // The same pictures return under each of the settings, so anything kept from an earlier use that
  // depended on the settings would show as a difference.
  for (const Settings& settings : AllSettings()) {
    // A few pictures in turn, more than the per-thread cache holds, then all of them.
    for (int i = 0; i < 3000; ++i)
      ExpectGeneralText(values[random() % values.size()], pictures[random() % 7], settings);
    // Twelve values drawn per picture instead of all of them, which keeps the product of settings,
    // pictures and values within reason.
    for (const std::u16string& picture : pictures)
      for (int k = 0; k < 12; ++k) ExpectGeneralText(values[random() % values.size()], picture, settings);
  }
}

// ---- Parsing ----

std::vector<std::u16string> ParseSamples(std::mt19937_64& random) {
  // Malformed texts stand beside valid ones because failures are compared too. Integers come at
  // the limits of several types and one past them, such as 255 and 256. 1.8e308 is just above the
  // largest double, and 2.4703282292062327e-324 just below half the smallest one. The exponents of
  // twenty digits would overflow a 64-bit counter, even where the mantissa is 0.
  std::vector<std::u16string> texts = {
      u"", u" ", u"0", u"-0", u"+0", u"00012", u"-", u"+", u".", u"-.", u".5", u"5.", u"1.5e3", u"1.5E+3",
      u"1e-2", u"1e", u"1e+", u"e5", u"1e5.5", u" \t12\n ", u"12 ", u" -12", u"- 12", u"12-", u"(12)",
      u"1,000", u"1,,000", u"1,", u"1.2.3", u"\u0661\u0662", u"12\u0663", u"\u221212", u"(+)12",
      u"neg 12", u"NaN", u"-Infinity", u"+Infinity", u"1", u"-0.1", u"1E+300", u"0x1F", u"1e309",
      u"1e308", u"1.8e308", u"-1.8e308", u"1e-400", u"0e999", u"0e99999999999999999999",
      u"1e-99999999999999999999", u"1e999999999999999999", u"4.9e-324", u"2.4703282292062327e-324",
      u"9223372036854775807", u"9223372036854775808", u"-9223372036854775808", u"-9223372036854775809",
      u"18446744073709551615", u"18446744073709551616", u"99999999999999999999", u"100000000000000000000",
      u"2147483647", u"2147483648", u"-2147483648", u"-2147483649", u"4294967295", u"4294967296", u"255",
      u"256", u"-128", u"-129", u"65535", u"32768", u"12.00", u"12.50", u"1.5e1", u"1,5", u"1.000,5"};
  // 309 nines exceed the largest double, while the next text, of the same length, is 1e308 and
  // fits: the digit count alone does not decide overflow.
  texts.push_back(std::u16string(309, u'9'));
  texts.push_back(u"1" + std::u16string(308, u'0'));
  // This is 1e-91, an ordinary double but far below the smallest float.
  texts.push_back(u"0." + std::u16string(90, u'0') + u"1");
  texts.push_back(std::u16string(79, u'7'));
  std::uniform_real_distribution<double> exponent(-30, 30);
  const std::u16string pieces[] = {u"0", u"7", u"12", u"-", u"+", u".", u",", u"e", u"E", u" ", u"\u2212", u"99"};
  for (int i = 0; i < 600; ++i) {
    const double d = std::pow(10.0, exponent(random)) * (random() % 2 == 0 ? 1 : -1);
    // Formatted invariantly, so the text does not depend on the culture of the thread. It serves
    // just as input: both parsers get the same text, whatever it says.
    const String r = system::Double::ToString(d, String(u"R"), NumberFormatInfo::InvariantInfo());
    texts.emplace_back(r.View());
    // The shift varies the length of the number. An unshifted value with its top bit set becomes
    // negative, which brings in signed texts of up to 19 digits.
    texts.push_back(std::u16string(system::Int64::ToString(static_cast<int64_t>(random() >> (random() % 64))).View()));
    std::u16string mixed;
    // One to six pieces in random order, mostly not numbers at all, to compare where and how the
    // two parsers give up.
    for (int k = 1 + static_cast<int>(random() % 6); k > 0; --k) mixed += pieces[random() % std::size(pieces)];
    texts.push_back(mixed);
  }
  return texts;
}

template <class T>
void CheckIntegerParse(const std::u16string& text, NumberStyles style, const Settings& settings) {
  const number::NumberFormatData& data = settings.info->Data();
  // Both results start at 1, not 0, so that the value after a failure is compared as well: if one
  // route stored 0 and the other left its variable alone, they would differ.
  T fast = 1;
  T general = 1;
  const number::ParseError fastError = number::TryParseInteger(text, style, data, false, fast);
  const number::ParseError generalError = number::general::TryParseInteger(text, style, data, false, general);
  // Compares the error itself, so the two routes must agree on the reason for a failure, not
  // merely that there was one.
  ASSERT_EQ(fastError, generalError);
  ASSERT_EQ(fast, general);
  T entry = 1;
  // The third way in takes the settings object instead of its Data() and reports just success or
  // failure, hence the comparison with ParseError::None.
  const bool parsed = system::detail::ParseNumber(text, style, settings.info, false, entry);
  ASSERT_EQ(parsed, generalError == number::ParseError::None);
  ASSERT_EQ(entry, general);
}

template <class F>
void CheckFloatingParse(const std::u16string& text, NumberStyles style, const Settings& settings) {
  const number::NumberFormatData& data = settings.info->Data();
  F fast = 1;
  F general = 1;
  number::ParseError fastError;
  number::ParseError generalError;
  // The routines for the two types have different names, so the choice is made at compile time;
  // the branch not taken would not compile for the other type.
  if constexpr (std::is_same_v<F, double>) {
    fastError = number::TryParseDouble(text, style, data, false, fast);
    generalError = number::general::TryParseDouble(text, style, data, false, general);
  } else {
    fastError = number::TryParseSingle(text, style, data, false, fast);
    generalError = number::general::TryParseSingle(text, style, data, false, general);
  }
  using Bits = std::conditional_t<std::is_same_v<F, double>, uint64_t, uint32_t>;
  ASSERT_EQ(fastError, generalError);
  // Compared as bits because == would reject two equal NaN results and accept 0.0 for -0.0, which
  // the text "-0" brings into play.
  ASSERT_EQ(std::bit_cast<Bits>(fast), std::bit_cast<Bits>(general));
  F entry = 1;
  const bool parsed = system::detail::ParseNumber(text, style, settings.info, false, entry);
  ASSERT_EQ(parsed, generalError == number::ParseError::None);
  ASSERT_EQ(std::bit_cast<Bits>(entry), std::bit_cast<Bits>(general));
}

TEST(FastPathsTest, ParsingEqualsTheGeneralFrontEnd) {
  std::mt19937_64 random(303);
  const std::vector<std::u16string> texts = ParseSamples(random);
  // None allows nothing but digits, and the others add permissions singly or combined, so that a
  // text such as "1e5.5" or "12-" is accepted under some styles and refused under others.
  const NumberStyles styles[] = {NumberStyles::None,
                                 NumberStyles::Integer,
                                 NumberStyles::Float,
                                 NumberStyles::Number,
                                 NumberStyles::Float | NumberStyles::AllowThousands,
                                 NumberStyles::AllowLeadingSign,
                                 NumberStyles::AllowTrailingSign | NumberStyles::AllowDecimalPoint,
                                 NumberStyles::AllowExponent,
                                 NumberStyles::Currency,
                                 NumberStyles::Any};
  for (const Settings& settings : AllSettings()) {
    for (const std::u16string& text : texts) {
      for (const NumberStyles style : styles) {
        // The assertions in the two helpers carry no message of their own; this trace supplies the
        // settings, the text and the numeric value of the style.
        SCOPED_TRACE(std::string(settings.name) + " \"" + Narrow(String(text)) + "\" style " +
                     std::to_string(static_cast<int32_t>(style)));
        // Three integer types cover a narrow signed range, a middle one and the full unsigned 64
        // bits, so one text can fit some and overflow others: 256 is too large for int8_t alone. A
        // failed check leaves its helper only, and the remaining types still run.
        CheckIntegerParse<int8_t>(text, style, settings);
        CheckIntegerParse<int32_t>(text, style, settings);
        CheckIntegerParse<uint64_t>(text, style, settings);
        CheckFloatingParse<double>(text, style, settings);
        CheckFloatingParse<float>(text, style, settings);
      }
    }
  }
}

}  // namespace
}  // namespace orbel::tests

// The numeric entry points against their peers, each on the same values cycled:
//   Int32 "D" and "X"     TryFormat into a UTF-16 buffer   vs std::to_chars, widened
//   Double "R"            TryFormat                        vs std::to_chars shortest, widened
//   Double "N2"/"#,##0.00" TryFormat                       vs ICU unum_formatDouble with the
//                                                             same pattern, and std::to_chars
//                                                             fixed 2 plus grouping, widened
//   String::Format(u"{0} of {1}", 7, 42)                   vs fmt::format to std::u16string
//   Double::Parse (invariant, Float)                       vs fast_float::from_chars on the
//                                                             UTF-16 text narrowed the same way
//   Int32::Parse                                           vs std::from_chars, narrowed
// The allocating ToString forms are measured beside TryFormat. The ratios (ours /
// peer time) are printed at the end.
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>
#include <fmt/format.h>
#include <fmt/xchar.h>
#include <unicode/unum.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "orbel/system/Double.h"
#include "orbel/system/Int32.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/NumberFormatInfo.h"
#include "support/NumberSamples.h"
#include "support/RatioReporter.h"

namespace {

using namespace orbel::system;
using globalization::NumberFormatInfo;

using orbel::bench::Amounts;
using orbel::bench::Doubles;
using orbel::bench::Integers;
using orbel::bench::Invariant;
using orbel::bench::kValues;

// Turns each char of [first, last) into one UTF-16 unit, which is correct for the ASCII digits,
// signs, points and hex letters that to_chars writes. No terminator is added and the room at out
// is not checked, so the caller's buffer must hold at least last - first units.
void Widen(const char* first, const char* last, char16_t* out) {
  for (; first != last; ++first) *out++ = static_cast<char16_t>(*first);
}

// ---- Integers ----

void BM_Int32_D(benchmark::State& state) {
  // Fetched once before the loop, so that the timing covers the formatting and not the lookup of
  // the provider.
  const Ref<IFormatProvider>& provider = Invariant();
  char16_t buffer[32];
  int32_t written = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    // The index wraps at kValues, so the samples repeat in the same order however many iterations
    // the library decides to run.
    Int32::TryFormat(Integers()[i++ % kValues], buffer, written, u"D", provider);
    // Counts as a use of the buffer, without which the compiler could drop the stores into it as
    // dead.
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_Int32_D);

void BM_Int32_D_ToString(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  std::size_t i = 0;
  // The returned String is a temporary that dies within the iteration, so its release is timed
  // together with its construction.
  for (auto _ : state) benchmark::DoNotOptimize(Int32::ToString(Integers()[i++ % kValues], u"D", provider));
}
BENCHMARK(BM_Int32_D_ToString);

void BM_ToChars_Int32(benchmark::State& state) {
  char text[16];
  char16_t buffer[32];
  std::size_t i = 0;
  for (auto _ : state) {
    // The longest int32_t text, "-2147483648", has 11 characters, so the 16 in text always suffice
    // and r.ptr is the end of the digits.
    const auto r = std::to_chars(text, text + sizeof text, Integers()[i++ % kValues]);
    // Widening stays inside the timed loop because TryFormat delivers UTF-16, and the peer has to
    // end with the same kind of text.
    Widen(text, r.ptr, buffer);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_ToChars_Int32);

void BM_Int32_X(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  char16_t buffer[32];
  int32_t written = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    Int32::TryFormat(Integers()[i++ % kValues], buffer, written, u"X", provider);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_Int32_X);

void BM_ToChars_Hex(benchmark::State& state) {
  char text[16];
  char16_t buffer[32];
  std::size_t i = 0;
  for (auto _ : state) {
    // The cast makes to_chars write the two's complement, as "X" does: -1 gives ffffffff, where
    // the signed overload would give -1. Eight digits are the most that can result.
    const auto r = std::to_chars(text, text + sizeof text, static_cast<uint32_t>(Integers()[i++ % kValues]), 16);
    Widen(text, r.ptr, buffer);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_ToChars_Hex);

// ---- Doubles ----

void BM_Double_R(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  char16_t buffer[64];
  int32_t written = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    Double::TryFormat(Doubles()[i++ % kValues], buffer, written, u"R", provider);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_Double_R);

void BM_ToChars_Shortest(benchmark::State& state) {
  char text[64];
  char16_t buffer[64];
  std::size_t i = 0;
  for (auto _ : state) {
    // Without a format or a precision, to_chars picks the shortest text that reads back as the
    // same double.
    const auto r = std::to_chars(text, text + sizeof text, Doubles()[i++ % kValues]);
    Widen(text, r.ptr, buffer);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_ToChars_Shortest);

void BM_Double_N2(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  char16_t buffer[64];
  int32_t written = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    Double::TryFormat(Amounts()[i++ % kValues], buffer, written, u"N2", provider);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_Double_N2);

void BM_Double_N2_ToString(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Double::ToString(Amounts()[i++ % kValues], u"N2", provider));
}
BENCHMARK(BM_Double_N2_ToString);

void BM_Double_Picture(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  char16_t buffer[64];
  int32_t written = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    // The same pattern text that BM_IcuFormatDouble opens its formatter with, so both are asked
    // for one layout.
    Double::TryFormat(Amounts()[i++ % kValues], buffer, written, u"#,##0.00", provider);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_Double_Picture);

// std::to_chars with two decimals, then group separators every three integer digits.
void BM_ToChars_Fixed2Grouped(benchmark::State& state) {
  char text[64];
  // Larger than text to leave room for the separators: even 64 characters, 61 of them before the
  // point, would gain only 20 commas and come to 84 units.
  char16_t buffer[96];
  std::size_t i = 0;
  for (auto _ : state) {
    const auto r = std::to_chars(text, text + sizeof text, Amounts()[i++ % kValues], std::chars_format::fixed, 2);
    const auto length = static_cast<std::size_t>(r.ptr - text);
    // Leaves out the point and the two decimals, which are the last three characters of a fixed
    // text with precision 2.
    const std::size_t integer = length - 3;
    char16_t* out = buffer;
    // A comma goes in before position k when the integer digits still to come are a multiple of
    // three. For 1234567.89 the length is 10 and integer is 7, so commas precede k = 1 and k = 4,
    // giving 1,234,567.89. The test k > 0 keeps 123456.78 from starting with a comma, and k <
    // integer keeps the decimals ungrouped.
    for (std::size_t k = 0; k < length; ++k) {
      if (k > 0 && k < integer && (integer - k) % 3 == 0) *out++ = u',';
      *out++ = static_cast<char16_t>(text[k]);
    }
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_ToChars_Fixed2Grouped);

void BM_IcuFormatDouble(benchmark::State& state) {
  UErrorCode status = U_ZERO_ERROR;
  const UChar pattern[] = u"#,##0.00";
  // Opened once outside the loop, so that parsing the pattern and loading the locale data are not
  // timed. The length -1 tells ICU that the pattern ends at its null.
  UNumberFormat* format = unum_open(UNUM_PATTERN_DECIMAL, pattern, -1, "en_US", nullptr, &status);
  // ICU rounds ties to even by default; with this setting a tie such as 0.125 becomes 0.13 and not
  // 0.12.
  unum_setAttribute(format, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
  UChar buffer[64];
  std::size_t i = 0;
  for (auto _ : state) {
    // ICU functions return at once when status already holds a failure, so without this reset one
    // failed call would turn the later ones into no-ops and make them look fast.
    status = U_ZERO_ERROR;
    benchmark::DoNotOptimize(unum_formatDouble(format, Amounts()[i++ % kValues], buffer, 64, nullptr, &status));
  }
  unum_close(format);
}
BENCHMARK(BM_IcuFormatDouble);

// ---- Composite formatting ----

void BM_StringFormat(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  for (auto _ : state) benchmark::DoNotOptimize(String::Format(provider, u"{0} of {1}", 7, 42));
}
BENCHMARK(BM_StringFormat);

void BM_StringFormatCurrentCulture(benchmark::State& state) {
  // With no provider argument the culture is left to Format, so the difference from
  // BM_StringFormat is the cost of that choice.
  for (auto _ : state) benchmark::DoNotOptimize(String::Format(u"{0} of {1}", 7, 42));
}
BENCHMARK(BM_StringFormatCurrentCulture);

void BM_FmtFormat(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(fmt::format(u"{} of {}", 7, 42));
}
BENCHMARK(BM_FmtFormat);

// A String of the same seven units, built and released: the allocation and the
// reference count that every String::Format result carries and that the peer's
// result, held in std::u16string's inline buffer, does not.
void BM_StringOfSameText(benchmark::State& state) {
  const std::u16string_view text = u"7 of 42";
  for (auto _ : state) benchmark::DoNotOptimize(String(text));
}
BENCHMARK(BM_StringOfSameText);

// ---- Parsing ----

const std::vector<std::u16string>& DoubleTexts() {
  // Built by the first call and kept until the program ends, so later calls cost little more than
  // a check that the texts exist.
  static const std::vector<std::u16string> texts = [] {
    std::vector<std::u16string> v;
    for (double d : Doubles()) {
      const String s = Double::ToString(d, u"R", Invariant());
      // Copies the units out of s, which is gone at the end of this pass while the vector lives
      // on.
      v.emplace_back(s.View());
    }
    return v;
  }();
  return texts;
}

const std::vector<std::u16string>& IntegerTexts() {
  static const std::vector<std::u16string> texts = [] {
    std::vector<std::u16string> v;
    for (int32_t x : Integers()) {
      const std::string s = std::to_string(x);
      // The iterator pair widens char by char, which is enough for a minus sign and ASCII digits.
      v.emplace_back(s.begin(), s.end());
    }
    return v;
  }();
  return texts;
}

// Writes one char per unit and returns the count. There is no terminator, so callers pass text + n
// as the end, and out must have room for text.size() chars.
std::size_t Narrow(const std::u16string& text, char* out) {
  for (std::size_t k = 0; k < text.size(); ++k) out[k] = static_cast<char>(text[k]);
  return text.size();
}

void BM_DoubleParse(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(Double::Parse(DoubleTexts()[i++ % kValues], NumberStyles::Float, provider));
}
BENCHMARK(BM_DoubleParse);

void BM_FastFloat(benchmark::State& state) {
  char text[64];
  std::size_t i = 0;
  for (auto _ : state) {
    // Narrowing is timed as part of the peer's work, since Double::Parse is handed the same UTF-16
    // text directly.
    const std::size_t n = Narrow(DoubleTexts()[i++ % kValues], text);
    double d = 0;
    fast_float::from_chars(text, text + n, d);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_FastFloat);

void BM_Int32Parse(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Int32::Parse(IntegerTexts()[i++ % kValues], provider));
}
BENCHMARK(BM_Int32Parse);

void BM_FromChars_Int32(benchmark::State& state) {
  char text[32];
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t n = Narrow(IntegerTexts()[i++ % kValues], text);
    int32_t x = 0;
    // The result code is not needed: each text came from std::to_string of an int32_t, so it
    // parses and is in range.
    std::from_chars(text, text + n, x);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_FromChars_Int32);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows from argv, so whatever remains is a mistyped or
  // unknown option, and the program stops before measuring.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Each row gives the benchmark on top of the ratio, the one below it and the label. The names
  // must match the registered functions exactly, so renaming a benchmark means changing its rows
  // too. The two ICU rows put the peer on top, which is why their goal is a minimum and the others
  // a maximum.
  orbel::bench::RatioReporter reporter({
      {"BM_Int32_D", "BM_ToChars_Int32", "Int32 \"D\" / to_chars (goal <= 1.2)"},
      {"BM_Int32_D_ToString", "BM_ToChars_Int32", "Int32::ToString \"D\" (allocating) / to_chars"},
      {"BM_Int32_X", "BM_ToChars_Hex", "Int32 \"X\" / to_chars hex (goal <= 1.2)"},
      {"BM_Double_R", "BM_ToChars_Shortest", "Double \"R\" / to_chars shortest (goal <= 1.5)"},
      {"BM_IcuFormatDouble", "BM_Double_N2", "ICU unum_formatDouble / Double \"N2\" (goal >= 5)"},
      {"BM_IcuFormatDouble", "BM_Double_Picture", "ICU unum_formatDouble / Double \"#,##0.00\" (goal >= 5)"},
      {"BM_Double_N2", "BM_ToChars_Fixed2Grouped", "Double \"N2\" / to_chars fixed 2 + grouping (goal <= 2)"},
      {"BM_Double_Picture", "BM_ToChars_Fixed2Grouped", "Double \"#,##0.00\" / to_chars fixed 2 + grouping (goal <= 2)"},
      {"BM_Double_N2_ToString", "BM_ToChars_Fixed2Grouped", "Double::ToString \"N2\" (allocating) / to_chars fixed 2 + grouping"},
      {"BM_StringFormat", "BM_FmtFormat", "String::Format / fmt::format u16 (goal <= 1.2)"},
      {"BM_StringFormatCurrentCulture", "BM_FmtFormat", "String::Format, current culture / fmt::format u16"},
      {"BM_StringOfSameText", "BM_FmtFormat", "String of the result's text alone / fmt::format u16"},
      {"BM_DoubleParse", "BM_FastFloat", "Double::Parse / fast_float (goal <= 1.5)"},
      {"BM_Int32Parse", "BM_FromChars_Int32", "Int32::Parse / from_chars (goal <= 1.5)"},
  });
  // The reporter passed here takes the place of the library's default console reporter.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

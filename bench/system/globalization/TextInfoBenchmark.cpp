// TextInfo::ToUpper of about a kilobyte of mixed text (Latin with accents, Greek,
// Cyrillic, CJK, digits and punctuation; 1,024 UTF-16 units) against ICU's
// u_strToUpper for the same locale, writing into a buffer of the caller's and into a
// string of its own as the library does. Items: strings mapped.
#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <string>

#include "orbel/system/String.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/TextInfo.h"
#include "platform/Collation.h"
#include "support/RatioReporter.h"

namespace {

using orbel::system::String;
using orbel::system::globalization::CultureInfo;

const std::u16string& MixedText() {
  // Built once and shared, so every row maps the same units.
  static const std::u16string text = [] {
    const std::u16string pieces[] = {
        u"The quick brown fox jumps over the lazy dog. ",
        u"Voil\u00E0 le caf\u00E9 cr\u00E8me br\u00FBl\u00E9e, s'il vous pla\u00EEt! ",
        u"\u0393\u03B5\u03B9\u03AC \u03C3\u03BF\u03C5 \u03BA\u03CC\u03C3\u03BC\u03B5 ",
        u"\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440! ",
        u"\u6771\u4EAC\u90FD 2024-05-17 ",
        u"Stra\u00DFe Nr. 42; \u00C5ngstr\u00F6m (\u00C6\u00D8) ",
    };
    std::u16string out;
    // Adds the six pieces in turn until there are at least 1,024 units, then cuts the excess. One
    // cycle is 162 units, so six cycles give 972 and two more pieces bring it to 1,062, of which
    // 1,024 stay. The cut cannot split a surrogate pair, because all the characters are in the
    // BMP.
    for (size_t i = 0; out.size() < 1024; ++i) out += pieces[i % std::size(pieces)];
    out.resize(1024);
    return out;
  }();
  return text;
}

void BM_TextInfoToUpper(benchmark::State& state) {
  // The TextInfo and the source string are made before the loop, so only the mapping and its
  // result string are timed.
  const auto text = CultureInfo::GetCultureInfo(u"en-US")->TextInfo();
  const String source(MixedText());
  for (auto _ : state) benchmark::DoNotOptimize(text->ToUpper(source));
  state.SetItemsProcessed(state.iterations());
}

void BM_IcuStrToUpper(benchmark::State& state) {
  const std::u16string& source = MixedText();
  // Full upper-casing can lengthen a text, as U+00DF becomes "SS", so the buffer has twice the
  // units of the source: 2,048 for 1,024.
  std::u16string destination(2 * source.size(), u'\0');
  for (auto _ : state) {
    // Reset in each round because ICU functions return at once when the status passed in already
    // holds a failure; one failed call would otherwise turn the later ones into no-ops.
    UErrorCode status = U_ZERO_ERROR;
    benchmark::DoNotOptimize(u_strToUpper(destination.data(),
                                          static_cast<int32_t>(destination.size()), source.data(),
                                          static_cast<int32_t>(source.size()), "en_US", &status));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_IcuStrToUpperNewString(benchmark::State& state) {
  const std::u16string& source = MixedText();
  for (auto _ : state) {
    // Allocating and zero-filling the string is inside the timed loop on purpose, unlike the
    // reused buffer of BM_IcuStrToUpper.
    std::u16string destination(source.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    u_strToUpper(destination.data(), static_cast<int32_t>(destination.size()), source.data(),
                 static_cast<int32_t>(source.size()), "en_US", &status);
    benchmark::DoNotOptimize(destination);
  }
  state.SetItemsProcessed(state.iterations());
}

// The platform layer's two calls (size, then mapping), for where the time goes.
void BM_PlatformLCMapStringExUpper(benchmark::State& state) {
  using namespace orbel::platform;
  const std::u16string& source = MixedText();
  // Has as many units as the source. The mapping call is told the size that the first call
  // returned, so that size must not exceed this buffer.
  std::u16string destination(source.size(), u'\0');
  const DWORD flags = LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING;
  const int length = static_cast<int>(source.size());
  for (auto _ : state) {
    // A null destination with capacity 0 asks only for the length needed. The query is repeated in
    // every round so that its cost counts too.
    const int size = LCMapStringEx(u"en-US", flags, source.data(), length, nullptr, 0, nullptr,
                                   nullptr, 0);
    benchmark::DoNotOptimize(LCMapStringEx(u"en-US", flags, source.data(), length,
                                           destination.data(), size, nullptr, nullptr, 0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_TextInfoToUpper);
BENCHMARK(BM_PlatformLCMapStringExUpper);
BENCHMARK(BM_IcuStrToUpper);
BENCHMARK(BM_IcuStrToUpperNewString);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // BM_TextInfoToUpper appears twice: against ICU with a reused buffer, and against ICU allocating
  // a string each time as the library does.
  orbel::bench::RatioReporter reporter({
      {"BM_TextInfoToUpper", "BM_IcuStrToUpper", "TextInfo::ToUpper / u_strToUpper"},
      {"BM_TextInfoToUpper", "BM_IcuStrToUpperNewString",
       "TextInfo::ToUpper / u_strToUpper into a new string"},
      {"BM_PlatformLCMapStringExUpper", "BM_IcuStrToUpper",
       "platform LCMapStringEx / u_strToUpper"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

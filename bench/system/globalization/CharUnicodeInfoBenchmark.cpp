// The Unicode table's lookups over every BMP code unit, each against its ICU
// counterpart (trie lookups) as the yardstick: categories against u_charType, numeric
// values against u_getNumericValue, case mappings against u_toupper and u_tolower.
// After the runs the program prints the size of the decoded lookups and the ratio of
// each pair of times.
#include <benchmark/benchmark.h>
#include <unicode/uchar.h>

#include <cstdint>
#include <cstdio>

#include "orbel/system/globalization/CharUnicodeInfo.h"
#include "support/RatioReporter.h"
#include "system/globalization/CharUnicodeInfoTable.h"

namespace {

using orbel::system::globalization::CharUnicodeInfo;
using orbel::system::globalization::CharUnicodeInfoTable;

// Every UTF-16 code unit from 0x0000 to 0xFFFF, surrogates included. It is both the loop bound and
// the item count of one round, so the two cannot drift apart.
constexpr std::int64_t kUnits = 0x10000;

// Both sides of a pair run through this one loop, so its overhead weighs on each alike. Lookup is
// a template parameter rather than a function pointer, which lets the compiler inline each lambda.
template <class Lookup>
void OverTheBmp(benchmark::State& state, Lookup lookup) {
  for (auto _ : state) {
    // The counter is wider than a code unit because a char16_t would wrap from 0xFFFF to 0 and
    // never reach the bound. Without DoNotOptimize the compiler could drop lookups whose results
    // go unused.
    for (std::uint32_t c = 0; c < kUnits; ++c) benchmark::DoNotOptimize(lookup(c));
  }
  state.SetItemsProcessed(state.iterations() * kUnits);
}

void BM_GetUnicodeCategory(benchmark::State& state) {
  OverTheBmp(state, [](std::uint32_t c) {
    // The cast loses nothing, as c stays below 0x10000.
    return CharUnicodeInfo::GetUnicodeCategory(static_cast<char16_t>(c));
  });
}
BENCHMARK(BM_GetUnicodeCategory);

void BM_IcuCharType(benchmark::State& state) {
  OverTheBmp(state, [](std::uint32_t c) { return u_charType(static_cast<UChar32>(c)); });
}
BENCHMARK(BM_IcuCharType);

void BM_GetNumericValue(benchmark::State& state) {
  OverTheBmp(state, [](std::uint32_t c) {
    return CharUnicodeInfo::GetNumericValue(static_cast<char16_t>(c));
  });
}
BENCHMARK(BM_GetNumericValue);

void BM_IcuGetNumericValue(benchmark::State& state) {
  OverTheBmp(state, [](std::uint32_t c) { return u_getNumericValue(static_cast<UChar32>(c)); });
}
BENCHMARK(BM_IcuGetNumericValue);

void BM_UpperOf(benchmark::State& state) {
  OverTheBmp(state, [](std::uint32_t c) { return CharUnicodeInfoTable::UpperOf(c); });
}
BENCHMARK(BM_UpperOf);

void BM_IcuToUpper(benchmark::State& state) {
  // ICU's simple mapping takes one code point to one code point without a locale, so U+00DF stays
  // itself instead of becoming two letters.
  OverTheBmp(state, [](std::uint32_t c) { return u_toupper(static_cast<UChar32>(c)); });
}
BENCHMARK(BM_IcuToUpper);

void BM_LowerOf(benchmark::State& state) {
  OverTheBmp(state, [](std::uint32_t c) { return CharUnicodeInfoTable::LowerOf(c); });
}
BENCHMARK(BM_LowerOf);

void BM_IcuToLower(benchmark::State& state) {
  OverTheBmp(state, [](std::uint32_t c) { return u_tolower(static_cast<UChar32>(c)); });
}
BENCHMARK(BM_IcuToLower);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The first two strings of a row must match the names of registered benchmarks, so renaming a
  // function means changing them here too.
  orbel::bench::RatioReporter reporter({
      {"BM_GetUnicodeCategory", "BM_IcuCharType", "GetUnicodeCategory / u_charType"},
      {"BM_GetNumericValue", "BM_IcuGetNumericValue", "GetNumericValue / u_getNumericValue"},
      {"BM_UpperOf", "BM_IcuToUpper", "UpperOf / u_toupper"},
      {"BM_LowerOf", "BM_IcuToLower", "LowerOf / u_tolower"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("decoded lookups: %zu bytes\n", CharUnicodeInfoTable::LookupSizeInBytes());
  benchmark::Shutdown();
  return 0;
}

// Cost of locale queries once a locale's values are cached, and of the first query.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Locale.h"

namespace {

using namespace orbel::platform;

void BM_GetLocaleInfoExCached(benchmark::State& state) {
  char16_t buffer[128];
  // This untimed call fills the cache, so that the first pass of the loop costs the same as the
  // later ones.
  GetLocaleInfoEx(u"de-DE", LOCALE_SLONGDATE, buffer, 128);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetLocaleInfoEx(u"de-DE", LOCALE_SLONGDATE, buffer, 128));
  }
}
BENCHMARK(BM_GetLocaleInfoExCached);

void BM_GetLocaleInfoWNumber(benchmark::State& state) {
  DWORD value = 0;
  for (auto _ : state) {
    // With LOCALE_RETURN_NUMBER the result is a binary DWORD instead of text. The size is still
    // given in UTF-16 units, so 2 stands for the four bytes of value.
    benchmark::DoNotOptimize(
        GetLocaleInfoW(0x0411, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&value), 2));
  }
}
BENCHMARK(BM_GetLocaleInfoWNumber);

void BM_LocaleNameToLcid(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LocaleNameToLCID(u"sr-Latn-RS", 0));
}
BENCHMARK(BM_LocaleNameToLcid);

// The first query of each locale builds its record; this walks all locales once.
void BM_FirstQueryOfEveryLocale(benchmark::State& state) {
  // Static storage lets the callback reach the list without a capture, which it needs to convert
  // to a plain function pointer. The empty check keeps a repeated run from adding the names again.
  static std::vector<std::u16string> names;
  if (names.empty()) {
    EnumSystemLocalesEx(
        [](LPWSTR name, DWORD, LPARAM) -> BOOL {
          names.emplace_back(name);
          return 1;
        },
        LOCALE_ALL, 0, nullptr);
  }
  for (auto _ : state) {
    for (const std::u16string& name : names) {
      char16_t buffer[128];
      benchmark::DoNotOptimize(GetLocaleInfoEx(name.c_str(), LOCALE_SSHORTDATE, buffer, 128));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
// A second iteration would find the records already built and pull the average down.
BENCHMARK(BM_FirstQueryOfEveryLocale)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

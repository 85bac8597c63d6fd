// Building a 1 MB text piece by piece: StringBuilder::Append against
// std::u16string::append. Both start from their default capacity.
#include <benchmark/benchmark.h>

#include <string>

#include "orbel/system/String.h"
#include "orbel/system/text/StringBuilder.h"

namespace {

constexpr std::size_t kTextUnits = 512 * 1024;  // 1 MB of UTF-16
// 45 units long, so a text reaches kTextUnits after 11,651 appends and ends at 524,295 units, 7
// past the target.
const orbel::system::String kPiece(u"The quick brown fox jumps over the lazy dog. ");

void BM_StringBuilderAppend(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh builder in each iteration, so that growing from the default capacity is timed every
    // time.
    orbel::system::text::StringBuilder builder;
    while (static_cast<std::size_t>(builder.Length()) < kTextUnits) builder.Append(kPiece);
    benchmark::DoNotOptimize(builder.Length());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextUnits * 2));
}
BENCHMARK(BM_StringBuilderAppend);

void BM_U16StringAppend(benchmark::State& state) {
  // A view does not own its text; kPiece, at namespace scope, outlives it.
  const std::u16string_view piece = kPiece.View();
  for (auto _ : state) {
    std::u16string text;
    while (text.size() < kTextUnits) text.append(piece);
    benchmark::DoNotOptimize(text.data());
  }
  // Two bytes per unit, counted to the target length in both benchmarks, so their throughputs
  // compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextUnits * 2));
}
BENCHMARK(BM_U16StringAppend);

}  // namespace

// How many heap allocations the text-making entry points take per call, beside their
// time: Int32::ToString and Double::ToString ("D", "N2", "R"), String::Format with two
// integers, and copies of a String of 5 and of 53 units. This program counts every
// operator new; the counter "allocations" is their number per call. (The number
// benchmark measures the same calls against their peers, without the counting.)
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "orbel/system/Double.h"
#include "orbel/system/Int32.h"
#include "orbel/system/String.h"
#include "support/NumberSamples.h"

namespace {
// Touched by the benchmarks' thread only.
std::size_t allocations = 0;
}  // namespace

// Out of line, so that the compiler does not pair the malloc and free of these
// replacements with the new and delete of the benchmarks it inlines them into.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace orbel::system;

using orbel::bench::Amounts;
using orbel::bench::Integers;
using orbel::bench::Invariant;
using orbel::bench::kValues;

// Runs `call` in the benchmark loop and reports its allocations per call.
template <class Call>
void CountAllocations(benchmark::State& state, Call call) {
  const std::size_t before = allocations;
  for (auto _ : state) call();
  state.counters["allocations"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

void BM_Int32ToString_D(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  std::size_t i = 0;
  CountAllocations(state, [&] {
    benchmark::DoNotOptimize(Int32::ToString(Integers()[i++ % kValues], u"D", provider));
  });
}
BENCHMARK(BM_Int32ToString_D);

void BM_DoubleToString_N2(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  std::size_t i = 0;
  CountAllocations(state, [&] {
    benchmark::DoNotOptimize(Double::ToString(Amounts()[i++ % kValues], u"N2", provider));
  });
}
BENCHMARK(BM_DoubleToString_N2);

void BM_DoubleToString_R(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  std::size_t i = 0;
  CountAllocations(state, [&] {
    benchmark::DoNotOptimize(Double::ToString(Amounts()[i++ % kValues], u"R", provider));
  });
}
BENCHMARK(BM_DoubleToString_R);

void BM_StringFormat(benchmark::State& state) {
  const Ref<IFormatProvider>& provider = Invariant();
  CountAllocations(state, [&] { benchmark::DoNotOptimize(String::Format(provider, u"{0} of {1}", 7, 42)); });
}
BENCHMARK(BM_StringFormat);

void BM_StringCopy(benchmark::State& state, const char16_t* text) {
  const String source(text);
  CountAllocations(state, [&] {
    String copy = source;
    benchmark::DoNotOptimize(copy);
  });
}
BENCHMARK_CAPTURE(BM_StringCopy, 5, u"short");
BENCHMARK_CAPTURE(BM_StringCopy, 53, u"a text of fifty units, which its copies share in full");

}  // namespace

BENCHMARK_MAIN();

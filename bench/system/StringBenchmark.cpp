// The everyday work on String against std::u16string doing the same: copying one
// string, copying a list of strings, making a string from a view, concatenating two,
// taking the units back through data(), and slicing. Each runs on texts of 5 and 50
// units (the name's suffix). The ratios (String time / std::u16string time) are printed
// at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "orbel/system/String.h"
#include "support/RatioReporter.h"

namespace {

using orbel::system::String;

// Cycles through the alphabet, so 5 gives "abcde" and 50 ends in "x" (49 % 26 = 23). A length of
// zero or less gives an empty string.
std::u16string Text(int64_t length) {
  std::u16string text;
  for (int64_t i = 0; i < length; ++i) text.push_back(static_cast<char16_t>(u'a' + i % 26));
  return text;
}

// Texts of about `length` units (length - 1 to length + 1), for the list cases.
std::vector<std::u16string> Texts(int64_t length) {
  std::vector<std::u16string> texts;
  // The lengths rotate through three values: for 5 they are 4, 5, 6, 4 and so on, 319 units in all
  // 64 texts.
  for (int i = 0; i < 64; ++i) texts.push_back(Text(length - 1 + i % 3));
  return texts;
}

void BM_StringCopy(benchmark::State& state, int64_t length) {
  const String source(Text(length));
  for (auto _ : state) {
    // The copy is made and destroyed inside the loop, so the time covers both, as it does for the
    // std::u16string counterpart.
    String copy = source;
    benchmark::DoNotOptimize(copy);
  }
}
// The second argument becomes the name's suffix and the third is the length passed in. The suffix
// matters beyond display: main looks the times up under names such as "BM_StringCopy/5".
BENCHMARK_CAPTURE(BM_StringCopy, 5, 5);
BENCHMARK_CAPTURE(BM_StringCopy, 50, 50);

void BM_U16StringCopy(benchmark::State& state, int64_t length) {
  const std::u16string source = Text(length);
  for (auto _ : state) {
    std::u16string copy = source;
    benchmark::DoNotOptimize(copy);
  }
}
// In the common standard libraries 5 units fit in the string object itself, while 50 need a heap
// block, so the two lengths measure different kinds of copy.
BENCHMARK_CAPTURE(BM_U16StringCopy, 5, 5);
BENCHMARK_CAPTURE(BM_U16StringCopy, 50, 50);

// A list of 64 strings copied whole, as a container of names is.
void BM_StringListCopy(benchmark::State& state, int64_t length) {
  // The conversion to String happens before the loop, which leaves only the copying and
  // destruction of the vector to be timed.
  std::vector<String> source;
  for (const std::u16string& text : Texts(length)) source.emplace_back(text);
  for (auto _ : state) {
    std::vector<String> copy = source;
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK_CAPTURE(BM_StringListCopy, 5, 5);
BENCHMARK_CAPTURE(BM_StringListCopy, 50, 50);

void BM_U16StringListCopy(benchmark::State& state, int64_t length) {
  const std::vector<std::u16string> source = Texts(length);
  for (auto _ : state) {
    std::vector<std::u16string> copy = source;
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK_CAPTURE(BM_U16StringListCopy, 5, 5);
BENCHMARK_CAPTURE(BM_U16StringListCopy, 50, 50);

void BM_StringFromView(benchmark::State& state, int64_t length) {
  // The view points into this string, so the text must be a named local that outlives the loop. A
  // view of the temporary returned by Text would dangle.
  const std::u16string text = Text(length);
  const std::u16string_view view = text;
  for (auto _ : state) {
    // The same barrier on the view stands in the std::u16string version, so the two loops differ
    // only in the type they construct.
    benchmark::DoNotOptimize(view);
    String s(view);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK_CAPTURE(BM_StringFromView, 5, 5);
BENCHMARK_CAPTURE(BM_StringFromView, 50, 50);

void BM_U16StringFromView(benchmark::State& state, int64_t length) {
  const std::u16string text = Text(length);
  const std::u16string_view view = text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(view);
    std::u16string s(view);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK_CAPTURE(BM_U16StringFromView, 5, 5);
BENCHMARK_CAPTURE(BM_U16StringFromView, 50, 50);

// Two halves of the length joined.
void BM_StringConcat(benchmark::State& state, int64_t length) {
  const String a(Text(length / 2));
  // Taking the remainder keeps the total right for odd lengths: 5 is split into 2 and 3, giving
  // "ab" + "abc", and 50 into 25 and 25.
  const String b(Text(length - length / 2));
  for (auto _ : state) {
    String joined = a + b;
    benchmark::DoNotOptimize(joined);
  }
}
BENCHMARK_CAPTURE(BM_StringConcat, 5, 5);
BENCHMARK_CAPTURE(BM_StringConcat, 50, 50);

void BM_U16StringConcat(benchmark::State& state, int64_t length) {
  const std::u16string a = Text(length / 2);
  const std::u16string b = Text(length - length / 2);
  for (auto _ : state) {
    std::u16string joined = a + b;
    benchmark::DoNotOptimize(joined);
  }
}
BENCHMARK_CAPTURE(BM_U16StringConcat, 5, 5);
BENCHMARK_CAPTURE(BM_U16StringConcat, 50, 50);

// The sum of every unit of a list of 64 strings, read through data() and size().
void BM_StringReadUnits(benchmark::State& state, int64_t length) {
  std::vector<String> list;
  for (const std::u16string& text : Texts(length)) list.emplace_back(text);
  for (auto _ : state) {
    uint32_t sum = 0;
    for (const String& s : list) {
      // The pointer is fetched once per string, while size() is asked again on every pass of the
      // inner loop. The counterpart reads its strings the same way, so a change here belongs there
      // too.
      const char16_t* units = s.data();
      for (std::size_t i = 0; i < s.size(); ++i) sum += units[i];
    }
    // Without a use of the sum the compiler could drop the reading loops altogether.
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK_CAPTURE(BM_StringReadUnits, 5, 5);
BENCHMARK_CAPTURE(BM_StringReadUnits, 50, 50);

void BM_U16StringReadUnits(benchmark::State& state, int64_t length) {
  const std::vector<std::u16string> list = Texts(length);
  for (auto _ : state) {
    uint32_t sum = 0;
    for (const std::u16string& s : list) {
      const char16_t* units = s.data();
      for (std::size_t i = 0; i < s.size(); ++i) sum += units[i];
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK_CAPTURE(BM_U16StringReadUnits, 5, 5);
BENCHMARK_CAPTURE(BM_U16StringReadUnits, 50, 50);

// All but the first unit, as String::Substring(s, 1) and std::u16string::substr(1).
void BM_StringSubstring(benchmark::State& state, int64_t length) {
  const String source(Text(length));
  for (auto _ : state) {
    String rest = String::Substring(source, 1);
    benchmark::DoNotOptimize(rest);
  }
}
BENCHMARK_CAPTURE(BM_StringSubstring, 5, 5);
BENCHMARK_CAPTURE(BM_StringSubstring, 50, 50);

void BM_U16StringSubstr(benchmark::State& state, int64_t length) {
  const std::u16string source = Text(length);
  for (auto _ : state) {
    // substr throws when the start lies beyond the end, so the text needs at least one unit. From
    // 5 units this leaves the 4 of "bcde".
    std::u16string rest = source.substr(1);
    benchmark::DoNotOptimize(rest);
  }
}
BENCHMARK_CAPTURE(BM_U16StringSubstr, 5, 5);
BENCHMARK_CAPTURE(BM_U16StringSubstr, 50, 50);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows from argv by now, so whatever remains is a mistyped
  // or foreign argument and ends the program before a benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::vector<orbel::bench::RatioReporter::Pair> pairs;
  // The names must equal those of the benchmark functions above. The reporter prints no ratio for
  // a pair when it has no time for one of its names, so a misspelt row vanishes without an error.
  const struct {
    const char* ours;
    const char* reference;
    const char* label;
  } rows[] = {
      {"BM_StringCopy", "BM_U16StringCopy", "copy"},
      {"BM_StringListCopy", "BM_U16StringListCopy", "copy of 64"},
      {"BM_StringFromView", "BM_U16StringFromView", "from a view"},
      {"BM_StringConcat", "BM_U16StringConcat", "concatenation"},
      {"BM_StringReadUnits", "BM_U16StringReadUnits", "units through data()"},
      {"BM_StringSubstring", "BM_U16StringSubstr", "substring"},
  };
  for (const auto& row : rows) {
    // These must be the suffixes given to BENCHMARK_CAPTURE. The first row yields
    // "BM_StringCopy/5" against "BM_U16StringCopy/5", labelled "String / std::u16string, copy, 5
    // units". A further length needs new captures as well as an entry here.
    for (const char* length : {"5", "50"}) {
      pairs.push_back({std::string(row.ours) + "/" + length, std::string(row.reference) + "/" + length,
                       std::string("String / std::u16string, ") + row.label + ", " + length + " units"});
    }
  }
  orbel::bench::RatioReporter reporter(std::move(pairs));
  // The reporter collects times while the benchmarks run and prints the ratios when it is
  // finalized at the end of this call. Benchmarks left out by a filter simply have no ratio line.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

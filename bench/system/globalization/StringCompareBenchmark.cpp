// String comparison and sort keys through the library against their peers made
// directly: String::Compare under CurrentCulture (en-US) against ucol_strcoll on the
// collator the platform layer uses for it, CompareInfo::GetSortKey(...)->KeyData()
// against ucol_getSortKey on the same collator, and the ordinal comparisons against a
// std::u16string_view comparison and a loop of ICU's simple case folding. Each row
// compares every ordered pair of a list once per round (items: pairs or keys).
// The first row of each pair of rows is the library; the ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orbel/system/String.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/SortKey.h"
#include "platform/Collation.h"
#include "platform/portable/CollationCache.h"
#include "support/RatioReporter.h"

namespace {

using orbel::system::String;
using orbel::system::StringComparison;
using orbel::system::globalization::CultureInfo;
using orbel::system::globalization::ScopedCurrentCulture;

// Words of about nine units, of mixed case, some with accents, hyphens and digits.
const std::vector<std::u16string>& Words() {
  // Built on the first call and kept for the life of the program, so rows may hold references to
  // it. The 32 words give 32 * 32 = 1,024 ordered pairs a round. Many have a near twin that
  // differs in an accent, a hyphen, a space or case, so a comparison often cannot stop at the
  // first letter.
  static const std::vector<std::u16string> words = {
      u"apple",      u"Applesauce", u"application", u"banana",     u"bandwidth", u"co-operate",
      u"cooperate",  u"d\u00E9j\u00E0 vu", u"dejavu", u"elephants", u"Elephant", u"filenames",
      u"file name",  u"Zebrafish",  u"r\u00E9sum\u00E9s", u"resumes", u"stra\u00DFen", u"strassen",
      u"alpha-beta", u"alphabets",  u"x10-series", u"x2-series", u"MIXED case", u"mixed Case",
      u"na\u00EFvety", u"naivety",  u"o'clock",    u"oclocks",    u"Montr\u00E9al", u"montreal",
      u"\u00C5ngstr\u00F6m", u"angstrom",
  };
  return words;
}

// Titles of about forty units that share long prefixes, as a catalogue has them.
const std::vector<std::u16string>& Titles() {
  // Four subjects times eight topics give 32 titles, so a round has 1,024 pairs here as well and
  // the items of the two lists can be compared.
  static const std::vector<std::u16string> titles = [] {
    const char16_t* const subjects[] = {u"The History of ", u"A Short Introduction to ",
                                        u"Collected Essays on ", u"The Cambridge Guide to "};
    // Neighbouring topics differ late or slightly: in case, in an ending, in an accent or in a
    // hyphen. Two titles with the same subject share all of it first, which is 24 units for "A
    // Short Introduction to ".
    const char16_t* const topics[] = {
        u"Medieval Architecture", u"medieval architecture", u"Modern Physics (2nd ed.)",
        u"Modern Physics Today",  u"Caf\u00E9 Culture in Vienna", u"Cafe Culture in Vienna",
        u"Twentieth-Century Music", u"Twentieth Century Music"};
    std::vector<std::u16string> out;
    for (const char16_t* subject : subjects) {
      for (const char16_t* topic : topics) out.push_back(std::u16string(subject) + topic);
    }
    return out;
  }();
  return titles;
}

// Makes the library's strings from the same texts the peers read. Callers do this before the timed
// loop, so the conversion is not measured.
std::vector<String> AsStrings(const std::vector<std::u16string>& texts) {
  return std::vector<String>(texts.begin(), texts.end());
}

// Every ordered pair, once per round.
template <class Text, class Compare>
void ComparePairs(benchmark::State& state, const std::vector<Text>& texts, Compare compare) {
  // Counts pairs as they are compared: n texts give n * n a round, with each text also compared to
  // itself and each two texts compared in both orders.
  int64_t pairs = 0;
  for (auto _ : state) {
    for (const Text& a : texts) {
      for (const Text& b : texts) benchmark::DoNotOptimize(compare(a, b));
    }
    pairs += static_cast<int64_t>(texts.size() * texts.size());
  }
  state.SetItemsProcessed(pairs);
}

// The collator the platform layer compares en-US with under the flags the library
// passes for CompareOptions::None.
UCollator* PlatformCollator() {
  // The collator is only borrowed: no caller here closes it. Each ICU row fetches it once before
  // its timed loop, so finding it by name is not part of ICU's time.
  return orbel::platform::portable::CollatorForName(u"en-US",
                                                   orbel::platform::NORM_LINGUISTIC_CASING)
      .collator;
}

// Passes explicit lengths, so ICU does not have to search for a terminator. ICU takes them as
// int32_t, hence the casts.
int32_t IcuCompare(UCollator* collator, const std::u16string& a, const std::u16string& b) {
  return ucol_strcoll(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                      static_cast<int32_t>(b.size()));
}

void CurrentCultureCompare(benchmark::State& state, const std::vector<std::u16string>& texts) {
  // String::Compare is given no culture below and goes by the current one, so this object must
  // live until ComparePairs returns. Without it the row would depend on the culture of the process
  // and might not match the en-US collator of its peer.
  const ScopedCurrentCulture english(CultureInfo::GetCultureInfo(u"en-US"));
  // The temporary vector lives until the end of this full expression, and so through all the timed
  // rounds.
  ComparePairs(state, AsStrings(texts), [](const String& a, const String& b) {
    return String::Compare(a, b, StringComparison::CurrentCulture);
  });
}

void BM_CompareCurrentCultureWords(benchmark::State& state) {
  CurrentCultureCompare(state, Words());
}
void BM_IcuStrcollWords(benchmark::State& state) {
  UCollator* collator = PlatformCollator();
  ComparePairs(state, Words(), [collator](const auto& a, const auto& b) {
    return IcuCompare(collator, a, b);
  });
}
void BM_CompareCurrentCultureTitles(benchmark::State& state) {
  CurrentCultureCompare(state, Titles());
}
void BM_IcuStrcollTitles(benchmark::State& state) {
  UCollator* collator = PlatformCollator();
  ComparePairs(state, Titles(), [collator](const auto& a, const auto& b) {
    return IcuCompare(collator, a, b);
  });
}
// The platform layer's CompareStringEx alone, for where the time goes.
void BM_PlatformCompareStringExWords(benchmark::State& state) {
  // Takes the locale name and the raw units in each call. Its gap to BM_IcuStrcollWords is the
  // cost of this layer over a collator already in hand; its gap to BM_CompareCurrentCultureWords
  // is what the library adds on top.
  ComparePairs(state, Words(), [](const std::u16string& a, const std::u16string& b) {
    return orbel::platform::CompareStringEx(u"en-US", orbel::platform::NORM_LINGUISTIC_CASING,
                                            a.data(), static_cast<int>(a.size()), b.data(),
                                            static_cast<int>(b.size()), nullptr, nullptr, 0);
  });
}
// Benchmarks run and report in the order of registration, which keeps each row close to its peer.
BENCHMARK(BM_CompareCurrentCultureWords);
BENCHMARK(BM_IcuStrcollWords);
BENCHMARK(BM_PlatformCompareStringExWords);
BENCHMARK(BM_CompareCurrentCultureTitles);
BENCHMARK(BM_IcuStrcollTitles);

// ----- Sort keys -----

void BM_GetSortKeyWords(benchmark::State& state) {
  // Fetched once outside the loop, so the rounds time making the keys and reading their bytes, not
  // the culture lookup.
  const auto compare = CultureInfo::GetCultureInfo(u"en-US")->CompareInfo();
  const std::vector<String> words = AsStrings(Words());
  int64_t keys = 0;
  for (auto _ : state) {
    // The temporary key lives to the end of the full expression, so its data is still there when
    // DoNotOptimize takes it.
    for (const String& word : words) benchmark::DoNotOptimize(compare->GetSortKey(word)->KeyData());
    keys += static_cast<int64_t>(words.size());
  }
  state.SetItemsProcessed(keys);
}

// ucol_getSortKey into a buffer of the caller's, and into a vector of its own as the
// library's key is.
void BM_IcuGetSortKeyWords(benchmark::State& state) {
  UCollator* collator = PlatformCollator();
  uint8_t key[512];
  int64_t keys = 0;
  for (auto _ : state) {
    for (const std::u16string& word : Words()) {
      // DoNotOptimize sees only the returned length. The ClobberMemory after it makes the compiler
      // treat the bytes written to key as read, so they cannot be discarded.
      benchmark::DoNotOptimize(ucol_getSortKey(collator, word.data(),
                                               static_cast<int32_t>(word.size()), key, 512));
      benchmark::ClobberMemory();
    }
    keys += static_cast<int64_t>(Words().size());
  }
  state.SetItemsProcessed(keys);
}

void BM_IcuGetSortKeyVectorWords(benchmark::State& state) {
  UCollator* collator = PlatformCollator();
  // The keys of all the words must fit in these 512 bytes. ucol_getSortKey returns the length a
  // key needs even when the buffer is shorter, and that length decides how much is copied below.
  uint8_t key[512];
  int64_t keys = 0;
  for (auto _ : state) {
    for (const std::u16string& word : Words()) {
      const int32_t n =
          ucol_getSortKey(collator, word.data(), static_cast<int32_t>(word.size()), key, 512);
      // The returned length counts the terminating zero byte, which the copy leaves out: for n =
      // 12 the vector holds 11 bytes. Its allocation is meant to be timed.
      benchmark::DoNotOptimize(std::vector<uint8_t>(key, key + n - 1));
    }
    keys += static_cast<int64_t>(Words().size());
  }
  state.SetItemsProcessed(keys);
}
// The platform layer's LCMapStringEx alone, for where the time goes.
void BM_PlatformSortKeyWords(benchmark::State& state) {
  using namespace orbel::platform;
  // LCMapStringEx takes its destination as char16_t* even when it writes the bytes of a sort key,
  // so the byte array needs the alignment of that type. For a sort key the capacity of 512 counts
  // bytes, not units.
  alignas(char16_t) uint8_t key[512];
  int64_t keys = 0;
  for (auto _ : state) {
    for (const std::u16string& word : Words()) {
      benchmark::DoNotOptimize(LCMapStringEx(u"en-US", LCMAP_SORTKEY | NORM_LINGUISTIC_CASING,
                                             word.data(), static_cast<int>(word.size()),
                                             reinterpret_cast<char16_t*>(key), 512, nullptr,
                                             nullptr, 0));
      benchmark::ClobberMemory();
    }
    keys += static_cast<int64_t>(Words().size());
  }
  state.SetItemsProcessed(keys);
}
BENCHMARK(BM_GetSortKeyWords);
BENCHMARK(BM_PlatformSortKeyWords);
BENCHMARK(BM_IcuGetSortKeyWords);
BENCHMARK(BM_IcuGetSortKeyVectorWords);

// ----- Ordinal -----

void BM_CompareOrdinalWords(benchmark::State& state) {
  ComparePairs(state, AsStrings(Words()), [](const String& a, const String& b) {
    return String::Compare(a, b, StringComparison::Ordinal);
  });
}
void BM_U16StringViewCompareWords(benchmark::State& state) {
  ComparePairs(state, Words(), [](const std::u16string& a, const std::u16string& b) {
    // Compares unit values with no regard to language, so "Elephant" comes before "elephants"
    // because 0x45 is less than 0x65. The views copy no text.
    return std::u16string_view(a).compare(b);
  });
}
void BM_CompareOrdinalIgnoreCaseWords(benchmark::State& state) {
  ComparePairs(state, AsStrings(Words()), [](const String& a, const String& b) {
    return String::Compare(a, b, StringComparison::OrdinalIgnoreCase);
  });
}
// Each unit simply case-folded by ICU, then compared.
void BM_SimpleFoldLoopWords(benchmark::State& state) {
  ComparePairs(state, Words(), [](const std::u16string& a, const std::u16string& b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
      // Folding maps each unit to a single value, so U+00DF does not become "ss": "straßen" and
      // "strassen" differ at index 4, and the first is the greater (0xDF against 0x73).
      const UChar32 x = u_foldCase(a[i], U_FOLD_CASE_DEFAULT);
      const UChar32 y = u_foldCase(b[i], U_FOLD_CASE_DEFAULT);
      if (x != y) return x < y ? -1 : 1;
    }
    // With the common part equal, the shorter text comes first: "Elephant" against "elephants"
    // folds alike for 8 units, then 8 < 9 gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  });
}
BENCHMARK(BM_CompareOrdinalWords);
BENCHMARK(BM_U16StringViewCompareWords);
BENCHMARK(BM_CompareOrdinalIgnoreCaseWords);
BENCHMARK(BM_SimpleFoldLoopWords);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // A benchmark may stand in several rows. BM_GetSortKeyWords is set against ICU writing to a
  // reused buffer and against ICU with a vector made for each key; the second is the closer match,
  // as both sides then pay for storage.
  orbel::bench::RatioReporter reporter({
      {"BM_CompareCurrentCultureWords", "BM_IcuStrcollWords",
       "Compare(CurrentCulture) / ucol_strcoll, words"},
      {"BM_PlatformCompareStringExWords", "BM_IcuStrcollWords",
       "platform CompareStringEx / ucol_strcoll, words"},
      {"BM_CompareCurrentCultureTitles", "BM_IcuStrcollTitles",
       "Compare(CurrentCulture) / ucol_strcoll, titles"},
      {"BM_GetSortKeyWords", "BM_IcuGetSortKeyWords", "GetSortKey / ucol_getSortKey"},
      {"BM_PlatformSortKeyWords", "BM_IcuGetSortKeyWords",
       "platform LCMapStringEx(LCMAP_SORTKEY) / ucol_getSortKey"},
      {"BM_GetSortKeyWords", "BM_IcuGetSortKeyVectorWords",
       "GetSortKey / ucol_getSortKey into a vector"},
      {"BM_CompareOrdinalWords", "BM_U16StringViewCompareWords",
       "Compare(Ordinal) / u16string_view::compare"},
      {"BM_CompareOrdinalIgnoreCaseWords", "BM_SimpleFoldLoopWords",
       "Compare(OrdinalIgnoreCase) / simple-fold loop"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

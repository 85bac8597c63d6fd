// The portable backend's CompareStringEx and LCMapStringEx sort keys against the ICU
// calls they are built on (ucol_strcoll, ucol_getSortKey) made directly on a collator
// opened once. The emulation adds the flag checks, the locale and collator lookups and
// the word-sort special weights; compare the Emulation and Icu rows of one operation
// (items_per_second: string pairs compared, or keys made). The first argument is the
// comparison flags (0 or NORM_IGNORECASE; ICU: tertiary or secondary strength), the
// second the text: 0 short words (about 9 units), 1 titles (about 40 units). The
// emulation's cost per call is about fixed, so its ratio to ICU shrinks with length.
#include <benchmark/benchmark.h>
#include <unicode/ucol.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Collation.h"
#include "platform/portable/CollationCache.h"
#include "platform/portable/CollationRules.h"
#include "platform/portable/CollationSupplementary.h"
#include "platform/portable/LocaleNames.h"

namespace {

using orbel::platform::DWORD;

// Words of mixed length and case, some with accents and hyphens, as a sort sees them.
const std::vector<std::u16string>& ShortWords() {
  static const std::vector<std::u16string> words = [] {
    const char16_t* const base[] = {
        u"apple",        u"Apple",       u"application", u"banana",     u"band",
        u"co-op",        u"coop",        u"cooperation", u"d\u00E9j\u00E0 vu", u"deja",
        u"elephant",     u"Elephant",    u"file name",   u"filename",   u"Zebra",
        u"r\u00E9sum\u00E9", u"resume",  u"The quick brown fox jumps over the lazy dog",
        u"The quick brown fox jumps over the lazy cat", u"stra\u00DFe", u"strasse",
        u"alpha-beta",   u"alphabet",    u"x1",          u"x10",        u"x2",
        u"MIXED case",   u"mixed Case",  u"naive",       u"na\u00EFve", u"o'clock",
        u"oclock"};
    return std::vector<std::u16string>(std::begin(base), std::end(base));
  }();
  return words;
}

// Titles sharing long prefixes, as a sorted catalogue has them.
const std::vector<std::u16string>& Titles() {
  static const std::vector<std::u16string> titles = [] {
    const char16_t* const subjects[] = {u"The History of ", u"A Short Introduction to ",
                                        u"Collected Essays on ", u"The Cambridge Guide to "};
    const char16_t* const topics[] = {u"Medieval Architecture", u"medieval architecture",
                                      u"Modern Physics (2nd ed.)", u"Modern Physics",
                                      u"Caf\u00E9 Culture in Vienna", u"Cafe Culture in Vienna",
                                      u"Twentieth-Century Music", u"Twentieth Century Music"};
    std::vector<std::u16string> out;
    for (const char16_t* subject : subjects) {
      for (const char16_t* topic : topics) out.push_back(std::u16string(subject) + topic);
    }
    return out;
  }();
  return titles;
}

const std::vector<std::u16string>& Texts(const benchmark::State& state) {
  return state.range(1) == 0 ? ShortWords() : Titles();
}

UCollator* IcuCollator(UColAttributeValue strength) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open("en_US", &status);
  ucol_setStrength(collator, strength);
  return collator;
}

// Every ordered pair of words, once per iteration round.
template <typename Compare>
void ComparePairs(benchmark::State& state, Compare compare) {
  const auto& words = Texts(state);
  int64_t pairs = 0;
  for (auto _ : state) {
    for (const auto& a : words) {
      for (const auto& b : words) {
        benchmark::DoNotOptimize(compare(a, b));
      }
    }
    pairs += static_cast<int64_t>(words.size() * words.size());
  }
  state.SetItemsProcessed(pairs);
}

void Emulation_CompareStringEx(benchmark::State& state) {
  const DWORD flags = static_cast<DWORD>(state.range(0));
  ComparePairs(state, [flags](const std::u16string& a, const std::u16string& b) {
    return orbel::platform::CompareStringEx(u"en-US", flags, a.data(), static_cast<int>(a.size()),
                                            b.data(), static_cast<int>(b.size()), nullptr,
                                            nullptr, 0);
  });
}

void Icu_ucol_strcoll(benchmark::State& state) {
  UCollator* collator =
      IcuCollator(state.range(0) == 0 ? UCOL_TERTIARY : UCOL_SECONDARY);
  ComparePairs(state, [collator](const std::u16string& a, const std::u16string& b) {
    return ucol_strcoll(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                        static_cast<int32_t>(b.size()));
  });
  ucol_close(collator);
}

// ucol_strcoll on the collator the emulation uses (for word sort, the locale's rules
// plus the tailoring of hyphens and apostrophes): the emulation's own overhead is the
// difference to Emulation_CompareStringEx.
void Icu_ucol_strcoll_EmulationCollator(benchmark::State& state) {
  const DWORD flags = static_cast<DWORD>(state.range(0));
  UCollator* collator = orbel::platform::portable::CollatorForName(u"en-US", flags).collator;
  ComparePairs(state, [collator](const std::u16string& a, const std::u16string& b) {
    return ucol_strcoll(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                        static_cast<int32_t>(b.size()));
  });
}

template <typename MakeKey>
void MakeKeys(benchmark::State& state, MakeKey makeKey) {
  const auto& words = Texts(state);
  uint8_t key[512];
  int64_t keys = 0;
  for (auto _ : state) {
    for (const auto& word : words) {
      benchmark::DoNotOptimize(makeKey(word, key, static_cast<int>(sizeof key)));
      benchmark::ClobberMemory();
    }
    keys += static_cast<int64_t>(words.size());
  }
  state.SetItemsProcessed(keys);
}

void Emulation_LCMapStringEx_SortKey(benchmark::State& state) {
  const DWORD flags = orbel::platform::LCMAP_SORTKEY | static_cast<DWORD>(state.range(0));
  MakeKeys(state, [flags](const std::u16string& word, uint8_t* key, int capacity) {
    return orbel::platform::LCMapStringEx(u"en-US", flags, word.data(),
                                          static_cast<int>(word.size()),
                                          reinterpret_cast<char16_t*>(key), capacity, nullptr,
                                          nullptr, 0);
  });
}

void Icu_ucol_getSortKey(benchmark::State& state) {
  UCollator* collator =
      IcuCollator(state.range(0) == 0 ? UCOL_TERTIARY : UCOL_SECONDARY);
  MakeKeys(state, [collator](const std::u16string& word, uint8_t* key, int capacity) {
    return ucol_getSortKey(collator, word.data(), static_cast<int32_t>(word.size()), key,
                           capacity);
  });
  ucol_close(collator);
}

// Building the tailoring of a locale's word-sort collators, which each process does once
// for every locale and sort it compares with: from the backend's rules (the locale's
// own plus the diacritics, expansions, supplementary symbols, special weights and
// forms) against ICU's from the locale's rules alone. The first argument picks the
// locale: 0 en-US (no rules of its own), 1 sv-SE; the second leaves the supplementary
// symbols out (1), which take most of the time.
const char* TailoredLocale(const benchmark::State& state) {
  return state.range(0) == 0 ? "en_US" : "sv_SE";
}

std::u16string IcuRules(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open(locale, &status);
  int32_t length = 0;
  const UChar* rules = ucol_getRules(collator, &length);
  std::u16string text(rules, static_cast<size_t>(length));
  ucol_close(collator);
  return text;
}

void OpenRules(benchmark::State& state, const std::u16string& rules) {
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError error;
    UCollator* collator = ucol_openRules(rules.data(), static_cast<int32_t>(rules.size()),
                                         UCOL_DEFAULT, UCOL_DEFAULT, &error, &status);
    benchmark::DoNotOptimize(collator);
    ucol_close(collator);
  }
}

void Emulation_OpenTailoring(benchmark::State& state) {
  const char* locale = TailoredLocale(state);
  const auto* entry =
      orbel::platform::portable::FindLocaleByName(locale[0] == 'e' ? u"en-US" : u"sv-SE");
  std::u16string rules =
      orbel::platform::portable::TailoringRules(*entry, IcuRules(locale), true);
  if (state.range(1) != 0) {
    const std::u16string_view symbols = orbel::platform::portable::SupplementarySymbolRules();
    rules.erase(rules.find(symbols), symbols.size());
  }
  OpenRules(state, rules);
}

void Icu_ucol_openRules(benchmark::State& state) { OpenRules(state, IcuRules(TailoredLocale(state))); }

// FindNLSStringEx over a long text: the titles and words above repeated to 50,000 UTF-16
// units, searched for a value of 51 units (a title with a word that
// does not occur) that is not found, or is found once at the end. The argument is the
// comparison flags (0 or NORM_IGNORECASE). items_per_second: source units searched.
constexpr size_t kLongTextLength = 50000;

std::u16string LongText() {
  std::u16string text;
  for (size_t i = 0; text.size() < kLongTextLength; ++i) {
    text += Titles()[i % Titles().size()];
    text += u"; ";
    text += ShortWords()[i % ShortWords().size()];
    text += u" ";
  }
  text.resize(kLongTextLength);
  return text;
}

constexpr std::u16string_view kMissingValue = u"The History of Medieval Architecture of Ruritania!!";

void Search(benchmark::State& state, const std::u16string& source) {
  const DWORD flags = orbel::platform::FIND_FROMSTART | static_cast<DWORD>(state.range(0));
  int found = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orbel::platform::FindNLSStringEx(
        u"en-US", flags, source.data(), static_cast<int>(source.size()), kMissingValue.data(),
        static_cast<int>(kMissingValue.size()), &found, nullptr, nullptr, 0));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(source.size()));
}

void Emulation_FindNLSStringEx_NotFound(benchmark::State& state) { Search(state, LongText()); }

void Emulation_FindNLSStringEx_FoundAtTheEnd(benchmark::State& state) {
  std::u16string source = LongText();
  source.replace(source.size() - kMissingValue.size(), kMissingValue.size(), kMissingValue);
  Search(state, source);
}

constexpr int64_t kIgnoreCase = orbel::platform::NORM_IGNORECASE;
const std::vector<std::vector<int64_t>> kArguments{{0, kIgnoreCase}, {0, 1}};
BENCHMARK(Emulation_CompareStringEx)->ArgsProduct(kArguments);
BENCHMARK(Icu_ucol_strcoll)->ArgsProduct(kArguments);
BENCHMARK(Icu_ucol_strcoll_EmulationCollator)->ArgsProduct(kArguments);
BENCHMARK(Emulation_LCMapStringEx_SortKey)->ArgsProduct(kArguments);
BENCHMARK(Icu_ucol_getSortKey)->ArgsProduct(kArguments);
BENCHMARK(Emulation_OpenTailoring)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Icu_ucol_openRules)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Emulation_FindNLSStringEx_NotFound)->Arg(0)->Arg(kIgnoreCase)->Unit(benchmark::kMillisecond);
BENCHMARK(Emulation_FindNLSStringEx_FoundAtTheEnd)
    ->Arg(0)
    ->Arg(kIgnoreCase)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// UTF-8 <-> UTF-16 conversion of the library against ICU's u_strFromUTF8 and
// u_strToUTF8, over about 1 MB of text. Both sides allocate one zero-filled result
// of the worst-case size per conversion, as the library's converters do. Compare
// the bytes_per_second of the Orbel and Icu rows of the same text.
#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "internals/utf/Utf.h"

namespace {

using orbel::internals::utf::ToUtf16;
using orbel::internals::utf::ToUtf8;

// The values double as indexes into the arrays in Utf16Text and Utf8Text, so their order must
// match both initializer lists.
enum class Text { kMixed, kAscii, kLatin, kCjk, kEmoji };

constexpr std::u16string_view kAscii = u"The quick brown fox jumps over the lazy dog 0123456789. ";
constexpr std::u16string_view kLatin =
    u"Gr\u00F6\u00DFe, d\u00E9j\u00E0 vu, se\u00F1or, cr\u00E8me br\u00FBl\u00E9e. ";
constexpr std::u16string_view kCjk =
    u"\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8\u3068\u4E2D\u6587\u6587\u672C\u3002";
constexpr std::u16string_view kEmoji = u"\U0001F600\U0001F680\U0001F389\U0001F44D ";

// About 1 MB of UTF-8 made of the given kind of text.
const std::u16string& Utf16Text(Text kind) {
  static const auto make = [](Text k) {
    std::u16string unit;
    switch (k) {
      case Text::kMixed:
        // Mostly ASCII with Latin words, a CJK sentence and a few emoji per paragraph.
        for (int i = 0; i < 4; ++i) unit += kAscii;
        unit += kLatin;
        unit += kCjk;
        unit += kEmoji;
        break;
      case Text::kAscii:
        unit = kAscii;
        break;
      case Text::kLatin:
        unit = kLatin;
        break;
      case Text::kCjk:
        unit = kCjk;
        break;
      case Text::kEmoji:
        unit = kEmoji;
        break;
    }
    // Whole units are repeated, so no surrogate pair is cut. The + 1 makes up for the rounded-down
    // division: the ASCII unit is 56 bytes, 1048576 / 56 gives 18724, and 18725 copies make
    // 1048600 bytes, just over 2^20.
    const std::size_t repeats = (std::size_t{1} << 20) / ToUtf8(unit).size() + 1;
    std::u16string text;
    for (std::size_t i = 0; i < repeats; ++i) text += unit;
    return text;
  };
  // The first call builds all five texts, whichever kind it asks for. The benchmarks call this
  // before their loops, so the cost stays out of the timing.
  static const std::u16string texts[] = {make(Text::kMixed), make(Text::kAscii), make(Text::kLatin),
                                         make(Text::kCjk), make(Text::kEmoji)};
  return texts[static_cast<int>(kind)];
}

const std::string& Utf8Text(Text kind) {
  static const std::string texts[] = {
      ToUtf8(Utf16Text(Text::kMixed)), ToUtf8(Utf16Text(Text::kAscii)),
      ToUtf8(Utf16Text(Text::kLatin)), ToUtf8(Utf16Text(Text::kCjk)),
      ToUtf8(Utf16Text(Text::kEmoji))};
  return texts[static_cast<int>(kind)];
}

void OrbelToUtf16(benchmark::State& state, Text kind) {
  const std::string& in = Utf8Text(kind);
  for (auto _ : state) benchmark::DoNotOptimize(ToUtf16(in));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void IcuToUtf16(benchmark::State& state, Text kind) {
  const std::string& in = Utf8Text(kind);
  for (auto _ : state) {
    // As many units as input bytes are enough: sequences of one to three bytes become one unit,
    // and four bytes become a surrogate pair.
    std::u16string out(in.size(), u'\0');
    int32_t length = 0;
    // ICU functions return at once when the status passed in already holds a failure, so each
    // iteration starts with a fresh one.
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(out.data(), static_cast<int32_t>(out.size()), &length, in.data(),
                  static_cast<int32_t>(in.size()), &status);
    // ASCII input fills the buffer exactly, leaving no room for a terminator. ICU reports that as
    // a warning, which U_SUCCESS accepts. A real failure leaves an empty string.
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void OrbelToUtf8(benchmark::State& state, Text kind) {
  const std::u16string& in = Utf16Text(kind);
  for (auto _ : state) benchmark::DoNotOptimize(ToUtf8(in));
  // Input bytes are counted, two per UTF-16 unit. ASCII text therefore counts twice the bytes it
  // does in the ToUtf16 rows, and rates of opposite directions do not compare.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size() * 2));
}

void IcuToUtf8(benchmark::State& state, Text kind) {
  const std::u16string& in = Utf16Text(kind);
  for (auto _ : state) {
    // A unit outside a surrogate pair takes at most three UTF-8 bytes, and a pair takes four for
    // its two units, so three per unit cover the worst case.
    std::string out(in.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &length, in.data(),
                static_cast<int32_t>(in.size()), &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size() * 2));
}

#define ORBEL_UTF_BENCHMARKS(name, kind)       \
  BENCHMARK_CAPTURE(OrbelToUtf16, name, kind); \
  BENCHMARK_CAPTURE(IcuToUtf16, name, kind);   \
  BENCHMARK_CAPTURE(OrbelToUtf8, name, kind);  \
  BENCHMARK_CAPTURE(IcuToUtf8, name, kind)

ORBEL_UTF_BENCHMARKS(mixed, Text::kMixed);
ORBEL_UTF_BENCHMARKS(ascii, Text::kAscii);
ORBEL_UTF_BENCHMARKS(latin, Text::kLatin);
ORBEL_UTF_BENCHMARKS(cjk, Text::kCjk);
ORBEL_UTF_BENCHMARKS(emoji, Text::kEmoji);

}  // namespace

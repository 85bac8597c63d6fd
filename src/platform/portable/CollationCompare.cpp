// The levels after ICU's, in comparisons and in sort keys.
#include "platform/portable/CollationCompare.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/portable/CollationKeyTable.h"
#include "platform/portable/CollationSparseLevel.h"
#include "platform/portable/CollationSpecialWeights.h"
#include "platform/portable/CollationText.h"

namespace orbel::platform::portable {
namespace {

std::u16string_view View(const char16_t* text, int length) {
  return std::u16string_view(text, static_cast<size_t>(length));
}

// Whether code point text[begin, end) takes a position in the special level: every
// character that counts in the comparison does, a completely ignorable one (U+0000,
// an accent when accents are ignored) does not, so that "a\u0000-b" equals "a-b".
bool TakesPosition(const Collator& c, const char16_t* text, int begin, int end) {
  const char16_t unit = text[begin];
  if (unit > u' ' && unit < u'\u007F') return true;  // ASCII letters, digits, punctuation
  return ucol_strcoll(c.collator, text + begin, end - begin, u"", 0) != UCOL_EQUAL;
}

// What the levels after ICU's may find in a text, from one quick look at its units:
// every special character is an apostrophe, a hyphen-minus or at or above U+058A,
// every marked form at or above U+3000.
struct Candidates {
  bool special = false;
  bool forms = false;

  explicit Candidates(std::u16string_view text) {
    // Branch-free over plain integers, so that the compiler can take many units at once.
    unsigned asciiSpecial = 0;
    unsigned highest = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned unit = text[i];
      asciiSpecial |= static_cast<unsigned>(unit == u'\'') | static_cast<unsigned>(unit == u'-');
      highest = unit > highest ? unit : highest;
    }
    special = asciiSpecial != 0 || highest >= u'\u058A';
    forms = highest >= u'\u3000';
  }
};

// The hyphens and apostrophes of word sort with their weights and positions.
LevelEntries SpecialLevel(const Collator& c, std::u16string_view text, const Candidates& look) {
  LevelEntries entries;
  if (!c.specialWeights || !look.special) return entries;
  const char16_t* units = text.data();
  const int length = static_cast<int>(text.size());
  uint32_t position = 0;
  for (int i = 0; i < length;) {
    const int begin = i;
    U16_FWD_1(units, i, length);
    uint8_t weight = 0;
    if (SpecialWeightOf(units[begin], c.foldWidth, weight)) {
      entries.push_back({position++, weight});
    } else if (TakesPosition(c, units, begin, i)) {
      ++position;
    }
  }
  return entries;
}

LevelEntries FormLevel(const Collator& c, std::u16string_view text, const Candidates& look) {
  return look.forms ? FormClasses(c.text, text) : LevelEntries{};
}

void WriteLevel(const LevelEntries& entries, uint8_t*& out) {
  *out++ = kLevelSeparator;
  for (const LevelEntry& entry : entries) {
    WriteLevelEntry(entry, out);
    out += kLevelEntryBytes;
  }
}

int LevelBytes(const LevelEntries& entries) {
  return 1 + static_cast<int>(entries.size()) * kLevelEntryBytes;
}

}  // namespace

namespace detail {

int CompareAfterIcu(const Collator& c, const char16_t* a, int lengthA, const char16_t* b,
                    int lengthB) {
  if (lengthA == lengthB && std::equal(a, a + lengthA, b)) return 0;
  const std::u16string_view textA = View(a, lengthA);
  const std::u16string_view textB = View(b, lengthB);
  const Candidates lookA(textA);
  const Candidates lookB(textB);
  const int forms = CompareLevels(FormLevel(c, textA, lookA), FormLevel(c, textB, lookB));
  if (forms != 0 || !c.specialWeights) return forms;
  return CompareLevels(SpecialLevel(c, textA, lookA), SpecialLevel(c, textB, lookB));
}

int ComparePrepared(const Collator& c, const char16_t* a, int lengthA, const char16_t* b,
                    int lengthB) {
  const PreparedText preparedA(c.text, View(a, lengthA));
  const PreparedText preparedB(c.text, View(b, lengthB));
  const UCollationResult result = ucol_strcoll(c.collator, preparedA.data(), preparedA.length(),
                                               preparedB.data(), preparedB.length());
  if (result != UCOL_EQUAL) return static_cast<int>(result);
  return CompareAfterIcu(c, a, lengthA, b, lengthB);
}

// Keys of up to kInline bytes stay on the stack.
int CompareByKeys(const Collator& c, const char16_t* a, int lengthA, const char16_t* b,
                  int lengthB) {
  constexpr int kInline = 256;
  uint8_t inlineA[kInline];
  uint8_t inlineB[kInline];
  std::vector<uint8_t> heapA;
  std::vector<uint8_t> heapB;
  const uint8_t* keyA = inlineA;
  const uint8_t* keyB = inlineB;
  int sizeA = MakeSortKey(c, a, lengthA, inlineA, kInline);
  int sizeB = MakeSortKey(c, b, lengthB, inlineB, kInline);
  if (sizeA > kInline) {
    heapA.resize(static_cast<size_t>(sizeA));
    sizeA = MakeSortKey(c, a, lengthA, heapA.data(), sizeA);
    keyA = heapA.data();
  }
  if (sizeB > kInline) {
    heapB.resize(static_cast<size_t>(sizeB));
    sizeB = MakeSortKey(c, b, lengthB, heapB.data(), sizeB);
    keyB = heapB.data();
  }
  // A key that ICU cannot make sorts first.
  if (sizeA <= 0 || sizeB <= 0) return (sizeA > 0) - (sizeB > 0);
  const int common = std::memcmp(keyA, keyB, static_cast<size_t>(std::min(sizeA, sizeB)));
  if (common != 0) return common < 0 ? -1 : 1;
  return (sizeA > sizeB) - (sizeA < sizeB);
}

}  // namespace detail

int MakeSortKey(const Collator& c, const char16_t* text, int length, uint8_t* out,
                int capacity) {
  const std::u16string_view view = View(text, length);
  const PreparedText prepared(c.text, view);
  // ICU's key ends with one zero byte, as the Windows key does. The table writes the
  // keys of simple texts as ICU does.
  const SortKeyTable* table = SortKeyTableFor(c);
  int32_t icuLength = table != nullptr ? table->Write(prepared.data(), prepared.length(), out,
                                                      capacity)
                                       : 0;
  if (icuLength == 0) {
    icuLength = ucol_getSortKey(c.collator, prepared.data(), prepared.length(), out, capacity);
  }
  if (icuLength <= 0) return 0;

  // The forms level is written whenever a level follows ICU's, so that the special
  // weights always stand at the same level: an empty level sorts before any other.
  const Candidates look(view);
  const LevelEntries forms = FormLevel(c, view, look);
  const LevelEntries special = SpecialLevel(c, view, look);
  int extra = 0;
  if (!forms.empty() || !special.empty()) extra += LevelBytes(forms);
  if (!special.empty()) extra += LevelBytes(special);
  const int total = icuLength + extra;
  if (capacity == 0 || total > capacity || extra == 0) return total;

  uint8_t* at = out + icuLength - 1;  // over ICU's terminating zero byte
  WriteLevel(forms, at);
  if (!special.empty()) WriteLevel(special, at);
  *at = 0;
  return total;
}

}  // namespace orbel::platform::portable

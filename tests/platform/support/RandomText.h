// Seeded random UTF-16 text for the tests that hold a fast path against the general
// one: runs of ASCII, accented Latin, Greek, Cyrillic, Georgian and Cherokee (whose
// simple case mappings are unusual), the Turkish and Lithuanian letters that special
// casing concerns, titlecase digraphs, combining marks, fullwidth and kana forms,
// hyphens, apostrophes and other symbols, supplementary letters as surrogate pairs,
// lone surrogates and any unit at all.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace orbel::tests {

class RandomText {
 public:
  explicit RandomText(uint32_t seed) : random_(seed) {}

  // Text of 0 to maxUnits units (a surrogate pair may make it one unit longer).
  std::u16string Next(size_t maxUnits) {
    std::u16string text;
    const size_t length = Below(maxUnits + 1);
    while (text.size() < length) Append(text, NextCodePoint());
    return text;
  }

  // One code point of the mix (a lone surrogate counts as one).
  char32_t NextCodePoint() {
    // Ranges of code points, each as likely as the others.
    static constexpr struct {
      char32_t first;
      char32_t last;
    } kRanges[] = {
        {u'a', u'z'},       {u'A', u'Z'},       {u'0', u'9'},       {0x20, 0x7E},
        {0xC0, 0xFF},       {0x100, 0x17F},     {0x1C4, 0x1CC},     {0x1F1, 0x1F3},
        {0x300, 0x36F},     {0x370, 0x3FF},     {0x1F00, 0x1FFF},   {0x400, 0x4FF},
        {0x10A0, 0x10FF},   {0x1C90, 0x1CBF},   {0x13A0, 0x13FD},   {0xAB70, 0xABBF},
        {0x2010, 0x2015},   {0x2160, 0x2188},   {0x24B6, 0x24E9},   {0x3041, 0x30FF},
        {0xFF01, 0xFF9F},   {0x10400, 0x1044F}, {0x104B0, 0x104FB}, {0x1E900, 0x1E943},
        {0x1F600, 0x1F64F}, {0xD800, 0xDFFF},   {0, 0xFFFF},
    };
    // Single characters that matter more than their share of a range.
    static constexpr char32_t kSpecial[] = {
        u'i',   u'I',   0x130,  0x131,  0x307,  0x300,  0x301,  0xDF,   0x1E9E, 0x3A3,
        0x3C2,  0x3C3,  0x390,  0x3B0,  0x1F88, 0x212A, 0x2126, 0x17F,  0xB5,   0x149,
        u'-',   u'\'',  0x2019, 0xFF0D, 0xFE63, 0xAD,   0x0,    0x20,   0x3000, 0x1E0A,
        0x1E9B, 0x1C5,  0x1F2,  0x49,   0x69,   0x2C65, 0x23A,  0x10D0, 0x1C90, 0x13F8};
    if (Below(4) == 0) return kSpecial[Below(std::size(kSpecial))];
    const auto& range = kRanges[Below(std::size(kRanges))];
    return range.first + static_cast<char32_t>(Below(range.last - range.first + 1));
  }

  size_t Below(size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(random_); }

  static void Append(std::u16string& text, char32_t c) {
    if (c <= 0xFFFF) {
      text += static_cast<char16_t>(c);
    } else {
      text += static_cast<char16_t>(0xD7C0 + (c >> 10));
      text += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
  }

 private:
  std::mt19937 random_;
};

}  // namespace orbel::tests

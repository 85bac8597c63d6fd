// ICU-to-Windows conversion of patterns and pattern indices.
#include "platform/portable/LocalePatterns.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <vector>

namespace orbel::platform::portable {
namespace {

// Only ASCII letters form fields in ICU patterns, so a letter such as the Japanese year sign must
// fail this test and stay literal text.
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool IsSpace(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009'; }

bool IsBidiMark(char16_t c) { return c == u'\u200E' || c == u'\u200F' || c == u'\u061C'; }

// One piece of an ICU pattern: a field (a run of one pattern letter) or literal text
// (kept with its quotes).
struct Piece {
  bool field;
  char16_t letter;
  size_t count;
  std::u16string text;
};

// Cuts the pattern from left to right: "h:mm a" becomes the field h, the literal ":", the field
// mm, the literal " " and the field a. No two literal pieces end up side by side, which lets
// WindowsPatternFromIcu look at just the direct neighbour of a dropped field.
std::vector<Piece> Split(std::u16string_view pattern) {
  std::vector<Piece> pieces;
  auto literal = [&pieces](std::u16string_view text) {
    // Quoted and plain text merge here, so the middle of "d 'de' MMMM" is the single literal "
    // 'de' " and does not count as mere space.
    if (!pieces.empty() && !pieces.back().field) {
      pieces.back().text += text;
    } else {
      pieces.push_back({false, 0, 0, std::u16string(text)});
    }
  };
  size_t i = 0;
  while (i < pattern.size()) {
    const char16_t c = pattern[i];
    if (c == u'\'') {
      // A quoted literal runs to the next single quote; "''" is a quote itself.
      size_t end = i + 1;
      while (end < pattern.size()) {
        if (pattern[end] == u'\'') {
          // A doubled quote inside quoted text stands for one quote character and does not close
          // the literal, so both units are stepped over.
          if (end + 1 < pattern.size() && pattern[end + 1] == u'\'') {
            end += 2;
            continue;
          }
          break;
        }
        ++end;
      }
      // end is on the closing quote, or at the end of the pattern when there is none; the clamp
      // keeps an unclosed literal within bounds.
      end = std::min(end + 1, pattern.size());
      literal(pattern.substr(i, end - i));
      i = end;
    } else if (IsAsciiLetter(c)) {
      size_t end = i;
      while (end < pattern.size() && pattern[end] == c) ++end;
      pieces.push_back({true, c, end - i, {}});
      i = end;
    } else {
      literal(pattern.substr(i, 1));
      ++i;
    }
  }
  return pieces;
}

std::u16string Repeat(char16_t c, size_t n) { return std::u16string(n, c); }

// The Windows field for an ICU field; empty when Windows has none.
std::u16string WindowsField(char16_t letter, size_t count, YearStyle years) {
  switch (letter) {
    case u'G':
      return u"gg";
    case u'y':
    case u'Y':
    case u'u':
    case u'U':
    case u'r':
      // Two letters ask for the short year in both styles. Otherwise the style matters only for a
      // single letter: "y" gives "yyyy" for kFull and "y" for kEra, while "yyyy" stays "yyyy" in
      // both.
      if (count == 2) return u"yy";
      return years == YearStyle::kEra && count == 1 ? u"y" : u"yyyy";
    case u'M':
    case u'L':
      // Five letters are ICU's narrow month name, which Windows cannot express, so they fall to
      // the abbreviated "MMM". One or two letters stay numeric.
      return count >= 4 && count != 5 ? u"MMMM" : count >= 3 ? u"MMM" : Repeat(u'M', count);
    case u'd':
      return Repeat(u'd', std::min<size_t>(count, 2));
    case u'E':
      return count == 4 ? u"dddd" : u"ddd";
    case u'c':
    case u'e':
      // One or two of these letters mean a numeric weekday, which has no Windows field; the empty
      // result makes the caller drop it.
      return count == 4 ? u"dddd" : count >= 3 ? u"ddd" : u"";
    case u'a':
    case u'b':
    case u'B':
      return u"tt";
    case u'h':
    case u'K':
      // ICU tells hours 0-11 (K) from 1-12 (h), and below 1-24 (k) from 0-23 (H). Windows has one
      // letter for each clock, so both forms share it.
      return Repeat(u'h', std::min<size_t>(count, 2));
    case u'H':
    case u'k':
      return Repeat(u'H', std::min<size_t>(count, 2));
    case u'm':
      return Repeat(u'm', std::min<size_t>(count, 2));
    case u's':
      return Repeat(u's', std::min<size_t>(count, 2));
    default:  // zones, quarters, weeks, day of year, fractions: not in Windows patterns
      return u"";
  }
}

bool AllSpaces(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), IsSpace);
}

}  // namespace

std::u16string WindowsPatternFromIcu(std::u16string_view icuPattern, YearStyle years) {
  std::vector<Piece> pieces = Split(icuPattern);
  // Convert the fields; a dropped field takes an all-space literal next to it along.
  std::vector<Piece> kept;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece piece = pieces[i];
    if (!piece.field) {
      kept.push_back(piece);
      continue;
    }
    piece.text = WindowsField(piece.letter, piece.count, years);
    if (!piece.text.empty()) {
      kept.push_back(piece);
      continue;
    }
    // Only one side is removed, so fields on both sides of a dropped one stay separated. In
    // "h:mm:ss a zzzz" the space before zzzz goes, leaving "h:mm:ss tt"; in "zzzz h:mm" nothing
    // comes before it, so the space after it is skipped instead.
    if (!kept.empty() && !kept.back().field && AllSpaces(kept.back().text)) {
      kept.pop_back();
    } else if (i + 1 < pieces.size() && !pieces[i + 1].field && AllSpaces(pieces[i + 1].text)) {
      ++i;
    }
  }
  // Windows separates the AM/PM designator with a plain space.
  for (size_t i = 0; i < kept.size(); ++i) {
    // The whole literal must be the narrow no-break space; one that merely contains it keeps it.
    if (kept[i].field || kept[i].text != u"\u202F") continue;
    const bool nextToDesignator = (i > 0 && kept[i - 1].text == u"tt") ||
                                  (i + 1 < kept.size() && kept[i + 1].text == u"tt");
    if (nextToDesignator) kept[i].text = u" ";
  }
  std::u16string result;
  for (const Piece& piece : kept) result += piece.text;
  // Trim spaces a dropped field left at either end.
  while (!result.empty() && IsSpace(result.back())) result.pop_back();
  size_t start = 0;
  while (start < result.size() && IsSpace(result[start])) ++start;
  return result.substr(start);
}

std::u16string NumberShape(std::u16string_view formatted, std::u16string_view symbol,
                           std::u16string_view minusSign) {
  // ICU may put direction marks in the symbol, the sign or the formatted text. They are removed
  // from all three, since a mark in just one of them would defeat the comparisons below.
  std::u16string cleanSymbol;
  for (char16_t c : symbol) {
    if (!IsBidiMark(c)) cleanSymbol += c;
  }
  std::u16string cleanMinus;
  for (char16_t c : minusSign) {
    if (!IsBidiMark(c)) cleanMinus += c;
  }
  std::u16string text;
  for (char16_t c : formatted) {
    if (!IsBidiMark(c)) text += c;
  }
  std::u16string shape;
  auto add = [&shape](char16_t c) {
    // Leading spaces and repeats are dropped as they arrive, so two spaces around a dropped
    // character count as one.
    if (c == u' ' && (shape.empty() || shape.back() == u' ')) return;
    shape += c;
  };
  size_t i = 0;
  while (i < text.size()) {
    // With symbol "€" and minus "-", the text "-1.50 €" yields '-', 'N', ' ', '$', so "-N $". An
    // empty symbol has to be skipped: it would match everywhere and never advance i.
    if (!cleanSymbol.empty() && text.compare(i, cleanSymbol.size(), cleanSymbol) == 0) {
      add(u'$');
      i += cleanSymbol.size();
    } else if (!cleanMinus.empty() && text.compare(i, cleanMinus.size(), cleanMinus) == 0) {
      add(u'-');
      i += cleanMinus.size();
    } else if (u_isdigit(text[i])) {
      // Digits and single separators between digits are the number.
      size_t end = i + 1;
      while (end < text.size()) {
        if (u_isdigit(text[end])) {
          // A separator is taken only together with the digit after it, so "1,234.5" is one N but
          // a trailing full stop is left out. A space never joins digits, which keeps it visible
          // in the shape.
          ++end;
        } else if (end + 1 < text.size() && u_isdigit(text[end + 1]) && !IsSpace(text[end])) {
          end += 2;
        } else {
          break;
        }
      }
      add(u'N');
      i = end;
    } else if (text[i] == u'-' || text[i] == u'\u2212') {
      add(u'-');
      ++i;
    } else if (text[i] == u'(' || text[i] == u')') {
      add(text[i]);
      ++i;
    } else if (IsSpace(text[i])) {
      add(u' ');
      ++i;
    } else {
      ++i;
    }
  }
  while (!shape.empty() && shape.back() == u' ') shape.pop_back();
  if (!shape.empty() && shape.front() == u' ') shape.erase(0, 1);
  return shape;
}

namespace {

template <size_t N>
int IndexOf(const std::array<std::u16string_view, N>& shapes, std::u16string_view shape) {
  for (size_t i = 0; i < N; ++i) {
    if (shapes[i] == shape) return static_cast<int>(i);
  }
  // Try again without spaces: "- N" style variants Windows does not list.
  std::u16string compact;
  // Only the incoming shape is compacted, not the table: "- N $" becomes "-N$", index 5 of the
  // negative currencies. The exact pass has to come first, or "-$ N" would give 1 instead of 9.
  for (char16_t c : shape) {
    if (c != u' ') compact += c;
  }
  for (size_t i = 0; i < N; ++i) {
    if (shapes[i] == compact) return static_cast<int>(i);
  }
  return -1;
}

// In this and the following tables the position is the Windows index itself, so entries must not
// be reordered.
constexpr std::array<std::u16string_view, 5> kNegativeNumber = {u"(N)", u"-N", u"- N", u"N-",
                                                                 u"N -"};
constexpr std::array<std::u16string_view, 4> kPositiveCurrency = {u"$N", u"N$", u"$ N", u"N $"};
constexpr std::array<std::u16string_view, 16> kNegativeCurrency = {
    u"($N)", u"-$N",  u"$-N",  u"$N-",  u"(N$)",  u"-N$",   u"N-$",   u"N$-",
    u"-N $", u"-$ N", u"N $-", u"$ N-", u"$ -N", u"N- $", u"($ N)", u"(N $)"};
// '$' stands for the percent sign here. The order differs from the currency tables ("N $" is 0
// here and 3 there), so they cannot be shared.
constexpr std::array<std::u16string_view, 4> kPositivePercent = {u"N $", u"N$", u"$N", u"$ N"};
constexpr std::array<std::u16string_view, 12> kNegativePercent = {
    u"-N $", u"-N$", u"-$N", u"$-N", u"$N-", u"N-$", u"N$-", u"-$ N", u"N $-", u"$ N-", u"$ -N",
    u"N- $"};

}  // namespace

int NegativeNumberIndex(std::u16string_view shape) { return IndexOf(kNegativeNumber, shape); }
int PositiveCurrencyIndex(std::u16string_view shape) { return IndexOf(kPositiveCurrency, shape); }
int NegativeCurrencyIndex(std::u16string_view shape) { return IndexOf(kNegativeCurrency, shape); }
int PositivePercentIndex(std::u16string_view shape) { return IndexOf(kPositivePercent, shape); }
int NegativePercentIndex(std::u16string_view shape) { return IndexOf(kNegativePercent, shape); }

std::u16string GroupingText(int primary, int secondary) {
  auto number = [](int n) {
    std::u16string s;
    for (char c : std::to_string(n)) s += static_cast<char16_t>(c);
    return s;
  };
  if (primary <= 0) return u"0;0";
  // The final 0 tells Windows to repeat the last group, so "3;2;0" writes 12,34,567. A secondary
  // size that is zero or equal to the primary adds nothing, and (3, 3) gives "3;0".
  if (secondary > 0 && secondary != primary) {
    return number(primary) + u";" + number(secondary) + u";0";
  }
  return number(primary) + u";0";
}

}  // namespace orbel::platform::portable

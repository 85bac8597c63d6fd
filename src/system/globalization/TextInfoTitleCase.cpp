// The library's own title casing, for platforms below version 6.1, which have no
// title-case mapping of their own.
#include <vector>

#include "orbel/system/Char.h"
#include "orbel/system/globalization/TextInfo.h"
#include "system/globalization/CharUnicodeInfoTable.h"

namespace orbel::system::globalization {
namespace {

bool IsLetter(UnicodeCategory c) {
  return c >= UnicodeCategory::UppercaseLetter && c <= UnicodeCategory::OtherLetter;
}

// Separators, controls, format characters, punctuation and symbols end a word.
bool IsWordBreak(UnicodeCategory c) {
  return (c >= UnicodeCategory::SpaceSeparator && c <= UnicodeCategory::Format) ||
         (c >= UnicodeCategory::ConnectorPunctuation && c <= UnicodeCategory::OtherSymbol);
}

// Walks s by code point: a surrogate pair is one supplementary code point, and an
// unpaired surrogate is a character of category Surrogate (neither a letter nor a word
// break, so it stays as it is inside or between words).
class CodePoints {
 public:
  explicit CodePoints(const String& s) : s_(s) {}

  bool AtEnd() const { return i_ >= s_.Length(); }
  int32_t Position() const { return i_; }
  bool AtPair() const {
    return i_ + 1 < s_.Length() && Char::IsSurrogatePair(s_[static_cast<size_t>(i_)],
                                                         s_[static_cast<size_t>(i_) + 1]);
  }
  char32_t Current() const {
    const char16_t unit = s_[static_cast<size_t>(i_)];
    return AtPair() ? static_cast<char32_t>(
                          Char::ConvertToUtf32(unit, s_[static_cast<size_t>(i_) + 1]))
                    : unit;
  }
  UnicodeCategory Category() const {
    return AtPair() || !Char::IsSurrogate(s_[static_cast<size_t>(i_)])
               ? CharUnicodeInfoTable::CategoryOf(Current())
               : UnicodeCategory::Surrogate;
  }
  void Advance() { i_ += AtPair() ? 2 : 1; }

 private:
  const String& s_;
  int32_t i_ = 0;
};

void Append(std::u16string& out, const String& s, int32_t start, int32_t end) {
  out.append(s.View().substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
}

void AppendCodePoint(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    out.push_back(static_cast<char16_t>((c >> 10) + 0xD7C0));
    out.push_back(static_cast<char16_t>((c & 0x3FF) + 0xDC00));
  }
}

}  // namespace

String TextInfo::TitleCaseWords(const String& s) const {
  std::u16string result;
  result.reserve(s.size());
  CodePoints at(s);
  while (!at.AtEnd()) {
    // What precedes the next letter stays as it is.
    const int32_t start = at.Position();
    while (!at.AtEnd() && !IsLetter(at.Category())) at.Advance();
    Append(result, s, start, at.Position());
    if (at.AtEnd()) break;

    // The letter that starts a word goes to title case.
    if (at.Category() == UnicodeCategory::TitlecaseLetter) {
      const int32_t letter = at.Position();
      at.Advance();
      Append(result, s, letter, at.Position());
    } else {
      AppendCodePoint(result, CharUnicodeInfoTable::TitleOf(at.Current()));
      at.Advance();
    }

    // The rest of the word, up to a word break other than the apostrophe, goes to
    // lower case when it holds a lower-case letter, and stays otherwise.
    const int32_t rest = at.Position();
    bool hasLower = false;
    while (!at.AtEnd() &&
           (!IsWordBreak(at.Category()) || s[static_cast<size_t>(at.Position())] == u'\'')) {
      hasLower = hasLower || at.Category() == UnicodeCategory::LowercaseLetter;
      at.Advance();
    }
    if (hasLower) {
      const String word =
          s.Slice(static_cast<size_t>(rest), static_cast<size_t>(at.Position() - rest));
      result.append(ToLower(word).View());
    } else {
      Append(result, s, rest, at.Position());
    }
  }
  return String(result);
}

}  // namespace orbel::system::globalization

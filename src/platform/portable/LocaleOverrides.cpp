// The table of Windows' own locale values.
#include "platform/portable/LocaleOverrides.h"

#include <string_view>

#include "platform/Locale.h"

namespace orbel::platform::portable {
namespace {

struct WindowsValue {
  // A locale name, or "xx*": the language xx, neutral and with every region.
  std::u16string_view locales;
  LCTYPE type;
  std::u16string_view text;  // GetLocaleInfo's text; the number form is its value
};

// What Windows answers where CLDR 42 gives another pattern or symbol ("$" stands for
// the currency symbol).
constexpr WindowsValue kWindowsValues[] = {
    // Turkish negative amounts: "($1,1)"; CLDR "-$1,1" (1).
    {u"tr-TR", LOCALE_INEGCURR, u"0"},
    {u"tr", LOCALE_INEGCURR, u"0"},
    // Arabic amounts: the symbol right after the number, "1.1$" and "(1.1$)"; CLDR
    // with a space, "1.1 $" (3) and "(1.1 $)" (15).
    {u"ar*", LOCALE_ICURRENCY, u"1"},
    {u"ar*", LOCALE_INEGCURR, u"4"},
    // Persian negative numbers: the minus sign after the number, "1.1-"; CLDR "-1.1" (1).
    {u"fa*", LOCALE_INEGNUMBER, u"3"},
    // Indonesian amounts: the symbol without a space, "$1,1" and "-$1,1"; CLDR "$ 1,1"
    // (2) and "-$ 1,1" (9).
    {u"id*", LOCALE_ICURRENCY, u"0"},
    {u"id*", LOCALE_INEGCURR, u"1"},
    // Croatian negative numbers: a space after the minus sign, "- 1,1"; CLDR "-1,1" (1).
    {u"hr-HR", LOCALE_INEGNUMBER, u"2"},
    {u"hr", LOCALE_INEGNUMBER, u"2"},
    // The Romanian leu: "lei"; CLDR "RON".
    {u"ro-RO", LOCALE_SCURRENCY, u"lei"},
    {u"ro", LOCALE_SCURRENCY, u"lei"},
};

bool Matches(std::u16string_view locales, std::u16string_view name) {
  if (!locales.ends_with(u'*')) return name == locales;
  const std::u16string_view language = locales.substr(0, locales.size() - 1);
  return name.starts_with(language) &&
         (name.size() == language.size() || name[language.size()] == u'-');
}

DWORD Number(std::u16string_view digits) {
  DWORD value = 0;
  for (const char16_t digit : digits) value = value * 10 + static_cast<DWORD>(digit - u'0');
  return value;
}

}  // namespace

void ApplyWindowsValues(const LocaleEntry& locale, LocaleRecord& record) {
  for (const WindowsValue& value : kWindowsValues) {
    if (!Matches(value.locales, locale.windowsName)) continue;
    record.text[value.type] = value.text;
    const auto number = record.numbers.find(value.type);
    if (number != record.numbers.end()) number->second = Number(value.text);
  }
}

}  // namespace orbel::platform::portable

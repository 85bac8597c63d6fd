// ICU numbers the Japanese eras from Taika (645) on; Windows lists those from Meiji
// (1868) on, the years since Japan has used the Gregorian calendar.
#include "platform/portable/JapaneseEraKey.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace orbel::platform::portable {
namespace {

constexpr int32_t kFirstWindowsEraYear = 1868;
// Eras that ICU announces for later years are listed too.
constexpr int32_t kLastSearchedYear = 2200;

std::u16string ToU16(const icu::UnicodeString& s) {
  return std::u16string(s.getBuffer(), static_cast<size_t>(s.length()));
}

std::u16string Ascii16(const char* text) {
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

// The era names of the Japanese calendar in one language and width, or nothing.
std::unique_ptr<icu::DateFormatSymbols> Symbols(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  auto symbols = std::make_unique<icu::DateFormatSymbols>(icu::Locale(locale), "japanese", status);
  return U_SUCCESS(status) ? std::move(symbols) : nullptr;
}

std::u16string EraName(const icu::DateFormatSymbols* symbols, int32_t era, bool narrow) {
  if (symbols == nullptr) return {};
  int32_t count = 0;
  const icu::UnicodeString* names = narrow ? symbols->getNarrowEras(count) : symbols->getEras(count);
  return era >= 0 && era < count ? ToU16(names[era]) : std::u16string();
}

// Windows writes the English names without accents ("Showa" for ICU's "Shōwa").
std::u16string WithoutAccents(const std::u16string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return text;
  const icu::UnicodeString decomposed =
      nfd->normalize(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())), status);
  if (U_FAILURE(status)) return text;
  std::u16string result;
  for (int32_t i = 0; i < decomposed.length(); ++i) {
    const char16_t c = decomposed[i];
    if (u_charType(c) != U_NON_SPACING_MARK) result += c;
  }
  return result;
}

void CopyKey(const RegistryKey& source, RegistryKey& target) {
  for (const RegistryValue& value : source.Values()) target.SetValue(value.name, value.type, value.data);
  for (const auto& subKey : source.SubKeys()) CopyKey(*subKey, target.AddSubKey(subKey->Name()));
}

// The subkey name of parent, as a key of parent's own: the caller's tree may share
// an existing subkey with another tree, so that one is replaced by a copy.
RegistryKey& OwnSubKey(RegistryKey& parent, std::u16string_view name) {
  const std::shared_ptr<const RegistryKey> shared = parent.FindSubKey(name);
  if (!shared) return parent.AddSubKey(name);
  parent.RemoveSubKey(name);
  RegistryKey& own = parent.AddSubKey(shared->Name());
  CopyKey(*shared, own);
  return own;
}

}  // namespace

void AddJapaneseEraKey(RegistryKey& localMachine) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> japanese(
      icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                    icu::Locale("ja_JP@calendar=japanese"), status));
  if (U_FAILURE(status)) return;
  const auto native = Symbols("ja_JP");
  const auto english = Symbols("en");

  RegistryKey* key = &localMachine;
  std::u16string_view path = kJapaneseErasPath;
  while (!path.empty()) {
    const size_t end = path.find(u'\\');
    key = &OwnSubKey(*key, path.substr(0, end));
    path = end == std::u16string_view::npos ? std::u16string_view() : path.substr(end + 1);
  }

  // Find each era's first day: compare the eras of successive 31 Decembers, and
  // search the year where they differ day by day (in halves).
  constexpr double kMillisPerDay = 86'400'000.0;
  auto eraOfDay = [&](double day) {
    japanese->setTime(day * kMillisPerDay, status);
    return japanese->get(UCAL_ERA, status);
  };
  icu::GregorianCalendar gregorian(icu::TimeZone::getGMT()->clone(), status);
  auto dayOf = [&](int32_t year, int32_t month, int32_t date) {
    gregorian.clear();
    gregorian.set(year, month, date);
    return std::floor(gregorian.getTime(status) / kMillisPerDay);
  };
  double previousEnd = dayOf(kFirstWindowsEraYear - 1, UCAL_DECEMBER, 31);
  int32_t previousEra = eraOfDay(previousEnd);
  for (int32_t year = kFirstWindowsEraYear; year <= kLastSearchedYear && U_SUCCESS(status); ++year) {
    const double end = dayOf(year, UCAL_DECEMBER, 31);
    const int32_t era = eraOfDay(end);
    if (era != previousEra) {
      // The first day in (previousEnd, end] whose era is era.
      double low = previousEnd + 1;
      double high = end;
      while (low < high) {
        const double middle = std::floor((low + high) / 2);
        if (eraOfDay(middle) == era) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      gregorian.setTime(low * kMillisPerDay, status);
      char name[40];
      std::snprintf(name, sizeof name, "%04d %02d %02d", static_cast<int>(year),
                    static_cast<int>(gregorian.get(UCAL_MONTH, status) + 1),
                    static_cast<int>(gregorian.get(UCAL_DATE, status)));
      const std::u16string eraName = EraName(native.get(), era, false);
      // Windows abbreviates a native era name to its first character.
      key->SetString(Ascii16(name), eraName + u"_" + eraName.substr(0, 1) + u"_" +
                                        WithoutAccents(EraName(english.get(), era, false)) + u"_" +
                                        WithoutAccents(EraName(english.get(), era, true)));
    }
    previousEra = era;
    previousEnd = end;
  }
}

}  // namespace orbel::platform::portable

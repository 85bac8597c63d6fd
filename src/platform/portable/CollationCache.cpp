// Per-thread cache of configured collators over per-process tailorings.
#include "platform/portable/CollationCache.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Collation.h"
#include "platform/portable/CollationLocale.h"
#include "platform/portable/CollationSpecialWeights.h"

namespace orbel::platform::portable {
namespace {

// The ICU settings and the backend's own rules that the comparison flags select.
struct Settings {
  UColAttributeValue strength = UCOL_TERTIARY;
  bool caseLevel = false;
  bool numeric = false;
  bool wordSort = true;
  TextRules text;
  bool foldWidth = false;

  static Settings FromFlags(DWORD flags) {
    const bool ignoreCase = (flags & (NORM_IGNORECASE | LINGUISTIC_IGNORECASE)) != 0;
    const bool ignoreNonSpace =
        (flags & (NORM_IGNORENONSPACE | LINGUISTIC_IGNOREDIACRITIC)) != 0;
    Settings s;
    if (ignoreNonSpace) {
      s.strength = UCOL_PRIMARY;
    } else if (ignoreCase) {
      s.strength = UCOL_SECONDARY;
    }
    s.caseLevel = ignoreNonSpace && !ignoreCase;
    s.numeric = (flags & SORT_DIGITSASNUMBERS) != 0;
    s.wordSort = (flags & SORT_STRINGSORT) == 0;
    s.text.ignoreSymbols = (flags & NORM_IGNORESYMBOLS) != 0;
    s.text.forms = kAllForms;
    if ((flags & NORM_IGNOREWIDTH) != 0) s.text.forms &= ~kWideForm;
    if ((flags & NORM_IGNOREKANATYPE) != 0) s.text.forms &= ~kHiragana;
    s.foldWidth = (flags & NORM_IGNOREWIDTH) != 0;
    return s;
  }

  Collator For(UCollator* collator) const {
    // Symbols are dropped before the special weights could see them.
    return Collator{collator, text, wordSort && !text.ignoreSymbols, foldWidth, numeric};
  }
};

// Rules every locale gets before its own (which take precedence): the ligatures and
// the letters that stand for two sort as those two on every level ("\u00DF" is "ss",
// "\uFB01" is "fi", "\u00E6" is "ae"), and the halfwidth voiced sound marks, which do
// not take the weights of the combining ones (FormRules), weigh a little more.
constexpr std::u16string_view kExpansionRules =
    u"&ss=\u00DF&SS=\u1E9E&ff=\uFB00&fi=\uFB01&fl=\uFB02&ffi=\uFB03&ffl=\uFB04&st=\uFB06"
    u"&ae=\u00E6&AE=\u00C6&oe=\u0153&OE=\u0152&ij=\u0133&IJ=\u0132"
    u"&d\u017E=\u01C6&D\u017E=\u01C5&D\u017D=\u01C4&lj=\u01C9&Lj=\u01C8&LJ=\u01C7"
    u"&nj=\u01CC&Nj=\u01CB&NJ=\u01CA&dz=\u01F3&Dz=\u01F2&DZ=\u01F1"
    u"&\u3099<<\uFF9E&\u309A<<\uFF9F";

// Outside Turkish and Azerbaijani, the dotless i sorts as an i with a mark that weighs
// just less than the dot above: after i and I, before the dotted capital I (which is
// I with the dot above).
constexpr std::u16string_view kDotlessIRules = u"&[before 2]i\u0307<<\u0131";

// The German phone-book sort spells the umlauts out: "\u00E4" is "ae" on every level.
constexpr std::u16string_view kPhonebookRules =
    u"&ae=\u00E4&AE=\u00C4&oe=\u00F6&OE=\u00D6&ue=\u00FC&UE=\u00DC";

// String sort: apostrophes, then hyphens and dashes, before every other symbol
// ("a'b" < "a-b" < "a b"). ICU's rule syntax quotes the apostrophe as '' and the
// hyphen-minus as '-'. Their fullwidth forms follow them through FormRules.
constexpr std::u16string_view kStringSortRules =
    u"&[before 1][first variable]<''<'-'<<<\uFE63<\u2212<\u2010<\u058A<\u2011<\u2012<\u2013"
    u"<\u2014<<<\uFE58<\u2015";

UCollator* OpenPlain(const LocaleEntry& locale) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open(locale.icuId.c_str(), &status);
  if (U_FAILURE(status)) {
    ucol_close(collator);
    return nullptr;
  }
  return collator;
}

// The tailorings of the process: the locale's own rules plus the backend's, for word
// sort and for string sort. Built once for each distinct rule set (most locales share
// the root's empty rules); the collators are never modified after they are built and
// are only cloned, under the mutex.
class Tailorings {
 public:
  static Tailorings& Instance() {
    static auto* instance = new Tailorings;  // lives until the process ends
    return *instance;
  }

  // A clone of the locale's tailoring, or of plain when it cannot be built.
  UCollator* CloneFor(const LocaleEntry& locale, bool wordSort, const UCollator* plain) {
    std::lock_guard lock(mutex_);
    const std::string key = locale.icuId + (wordSort ? "/word" : "/string");
    auto it = byLocale_.find(key);
    if (it == byLocale_.end()) {
      it = byLocale_.emplace(key, Tailor(locale, wordSort, plain)).first;
    }
    UErrorCode status = U_ZERO_ERROR;
    UCollator* clone = ucol_clone(it->second != nullptr ? it->second : plain, &status);
    if (U_FAILURE(status)) {
      ucol_close(clone);
      return nullptr;
    }
    return clone;
  }

 private:
  const UCollator* Tailor(const LocaleEntry& locale, bool wordSort, const UCollator* plain) {
    int32_t length = 0;
    const UChar* localeRules = ucol_getRules(plain, &length);
    std::u16string rules(kExpansionRules);
    if (!HasTurkicCasing(locale)) rules.append(kDotlessIRules);
    rules.append(localeRules, static_cast<size_t>(length));
    if (locale.icuId.find("collation=phonebook") != std::string::npos) {
      rules.append(kPhonebookRules);
    }
    rules.append(wordSort ? kSpecialWeightRules : kStringSortRules);
    // Last, so that the forms take the weights their ordinary forms have in the end.
    rules.append(FormRules());
    auto it = byRules_.find(rules);
    if (it == byRules_.end()) {
      UErrorCode status = U_ZERO_ERROR;
      UParseError parseError;
      UCollator* tailored =
          ucol_openRules(rules.data(), static_cast<int32_t>(rules.size()), UCOL_DEFAULT,
                         UCOL_DEFAULT, &parseError, &status);
      if (U_FAILURE(status)) {
        ucol_close(tailored);
        tailored = nullptr;  // the locale then sorts with ICU's rules alone
      }
      it = byRules_.emplace(std::move(rules), tailored).first;
    }
    return it->second;
  }

  std::mutex mutex_;
  std::unordered_map<std::string, const UCollator*> byLocale_;
  std::map<std::u16string, UCollator*> byRules_;
};

bool Configure(UCollator* collator, const Settings& settings) {
  UErrorCode status = U_ZERO_ERROR;
  ucol_setAttribute(collator, UCOL_STRENGTH, settings.strength, &status);
  ucol_setAttribute(collator, UCOL_CASE_LEVEL, settings.caseLevel ? UCOL_ON : UCOL_OFF, &status);
  // Lower case first everywhere, also where the locale's data put upper case first.
  ucol_setAttribute(collator, UCOL_CASE_FIRST, UCOL_OFF, &status);
  ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
  ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, settings.numeric ? UCOL_ON : UCOL_OFF,
                    &status);
  return U_SUCCESS(status);
}

// The collator the thread asked for last. Trivially destructible, so that reaching it
// costs no per-thread initialisation check: code that compares many strings asks for
// the same collator each time.
struct LastCollator {
  const LocaleEntry* locale;
  DWORD flags;
  Collator collator;
};

thread_local LastCollator lastCollator{};

class ThreadCollators {
 public:
  ~ThreadCollators() {
    // The fast paths must not hand out the collators closed here.
    lastCollator = LastCollator{};
    detail::lastNamedCollator = detail::LastNamedCollator{};
    for (auto& entry : configured_) ucol_close(entry.second);
    for (auto& entry : plain_) ucol_close(entry.second);
  }

  Collator Get(const LocaleEntry& locale, DWORD flags) {
    const Key key{&locale, flags};
    const Settings settings = Settings::FromFlags(flags);
    auto it = configured_.find(key);
    if (it == configured_.end()) it = configured_.emplace(key, Open(locale, settings)).first;
    return settings.For(it->second);
  }

 private:
  struct Key {
    const LocaleEntry* locale = nullptr;
    DWORD flags = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.locale) * 31 + key.flags;
    }
  };

  UCollator* Plain(const LocaleEntry& locale) {
    auto it = plain_.find(&locale);
    if (it == plain_.end()) it = plain_.emplace(&locale, OpenPlain(locale)).first;
    return it->second;
  }

  UCollator* Open(const LocaleEntry& locale, const Settings& settings) {
    const UCollator* plain = Plain(locale);
    if (plain == nullptr) return nullptr;
    UCollator* collator = Tailorings::Instance().CloneFor(locale, settings.wordSort, plain);
    if (collator != nullptr && !Configure(collator, settings)) {
      ucol_close(collator);
      collator = nullptr;
    }
    return collator;
  }

  std::unordered_map<Key, UCollator*, KeyHash> configured_;
  std::unordered_map<const LocaleEntry*, UCollator*> plain_;
};

thread_local ThreadCollators threadCollators;

}  // namespace

Collator CollatorFor(const LocaleEntry& locale, DWORD flags) {
  // The flags themselves key the caches.
  flags &= kCollatorFlags;
  LastCollator& last = lastCollator;
  if (last.locale == &locale && last.flags == flags && last.collator.collator != nullptr) {
    return last.collator;
  }
  const Collator collator = threadCollators.Get(locale, flags);
  last = LastCollator{&locale, flags, collator};
  return collator;
}

namespace detail {

constinit thread_local LastNamedCollator lastNamedCollator{};

Collator LookUpCollatorForName(LPCWSTR localeName, DWORD flags) {
  const LocaleEntry* locale = CollationLocaleByName(localeName);
  if (locale == nullptr) return Collator{};
  const Collator collator = CollatorFor(*locale, flags);
  const std::u16string_view name = localeName != nullptr ? localeName : u"";
  // Null and "!x-sys-default-locale" follow the user's default and are not kept.
  LastNamedCollator& last = lastNamedCollator;
  if (localeName != nullptr && !name.starts_with(u'!') && name.size() < std::size(last.name) &&
      collator.collator != nullptr) {
    *std::copy(name.begin(), name.end(), last.name) = u'\0';
    last.flags = flags;
    last.collator = collator;
  }
  return collator;
}

}  // namespace detail

}  // namespace orbel::platform::portable

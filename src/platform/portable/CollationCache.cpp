// Per-thread cache of configured collators over per-process tailorings.
#include "platform/portable/CollationCache.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Collation.h"
#include "platform/portable/CollationLocale.h"
#include "platform/portable/CollationRules.h"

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

  Collator For(UCollator* collator, const UCollator* tailoring) const {
    // Symbols are dropped before the special weights could see them.
    return Collator{collator, text, wordSort && !text.ignoreSymbols, foldWidth, numeric,
                    tailoring};
  }
};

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

  // A clone of the locale's tailoring, or of plain when it cannot be built; tailoring
  // is set to the tailoring, or to nullptr.
  UCollator* CloneFor(const LocaleEntry& locale, bool wordSort, const UCollator* plain,
                      const UCollator*& tailoring) {
    std::lock_guard lock(mutex_);
    const std::string key = locale.icuId + (wordSort ? "/word" : "/string");
    auto it = byLocale_.find(key);
    if (it == byLocale_.end()) {
      it = byLocale_.emplace(key, Tailor(locale, wordSort, plain)).first;
    }
    tailoring = it->second;
    UErrorCode status = U_ZERO_ERROR;
    UCollator* clone = ucol_clone(tailoring != nullptr ? tailoring : plain, &status);
    if (U_FAILURE(status)) {
      ucol_close(clone);
      return nullptr;
    }
    return clone;
  }

  // The unsafe set of a tailoring, computed on first use (it takes milliseconds) and
  // kept frozen for the life of the process.
  const USet* UnsafeSetOf(const UCollator* tailoring) {
    std::lock_guard lock(mutex_);
    auto it = unsafeSets_.find(tailoring);
    if (it == unsafeSets_.end()) {
      USet* set = uset_openEmpty();
      UErrorCode status = U_ZERO_ERROR;
      ucol_getUnsafeSet(tailoring, set, &status);
      if (U_FAILURE(status)) {
        uset_close(set);
        set = nullptr;
      } else {
        uset_freeze(set);
      }
      it = unsafeSets_.emplace(tailoring, set).first;
    }
    return it->second;
  }

 private:
  const UCollator* Tailor(const LocaleEntry& locale, bool wordSort, const UCollator* plain) {
    int32_t length = 0;
    const UChar* localeRules = ucol_getRules(plain, &length);
    std::u16string rules = TailoringRules(
        locale, std::u16string_view(localeRules, static_cast<size_t>(length)), wordSort);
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
  std::unordered_map<const UCollator*, USet*> unsafeSets_;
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
  if (U_FAILURE(status)) return false;
  // One script order for every locale, also where the locale's data put its own
  // script first.
  for (const std::span<const int32_t> order : {ScriptOrder(), ShortScriptOrder()}) {
    status = U_ZERO_ERROR;
    ucol_setReorderCodes(collator, order.data(), static_cast<int32_t>(order.size()), &status);
    if (U_SUCCESS(status)) return true;
  }
  return false;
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
    for (auto& entry : configured_) ucol_close(entry.second.collator);
    for (auto& entry : plain_) ucol_close(entry.second);
  }

  Collator Get(const LocaleEntry& locale, DWORD flags) {
    const Key key{&locale, flags};
    const Settings settings = Settings::FromFlags(flags);
    auto it = configured_.find(key);
    if (it == configured_.end()) it = configured_.emplace(key, Open(locale, settings)).first;
    return settings.For(it->second.collator, it->second.tailoring);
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

  struct Configured {
    UCollator* collator = nullptr;
    const UCollator* tailoring = nullptr;
  };

  Configured Open(const LocaleEntry& locale, const Settings& settings) {
    Configured configured;
    const UCollator* plain = Plain(locale);
    if (plain == nullptr) return configured;
    configured.collator =
        Tailorings::Instance().CloneFor(locale, settings.wordSort, plain, configured.tailoring);
    if (configured.collator != nullptr && !Configure(configured.collator, settings)) {
      ucol_close(configured.collator);
      configured = Configured{};
    }
    return configured;
  }

  std::unordered_map<Key, Configured, KeyHash> configured_;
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

const USet* UnsafeSetOf(const Collator& collator) {
  if (collator.tailoring == nullptr) return nullptr;
  return Tailorings::Instance().UnsafeSetOf(collator.tailoring);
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

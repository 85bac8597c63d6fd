// Testing interface of the locale services: makes the user-default locale queries
// (GetUserDefaultLocaleName, GetUserDefaultLCID, LOCALE_NAME_USER_DEFAULT and
// LOCALE_USER_DEFAULT) answer with a chosen locale instead of the user's settings.
//
// The override is process-wide. The portable backend honours it everywhere; the
// win32 backend honours it in the functions it wraps (the system's own functions
// that read the user default internally do not see it).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbel::platform::testing {

// Makes name ("de-DE", "" for the invariant locale) the user default locale. A name
// the platform does not know makes the portable backend fall back to en-US.
void SetUserDefaultLocaleOverride(std::u16string_view name);

// Back to the user's own settings.
void ClearUserDefaultLocaleOverride();

// The current override, if any.
std::optional<std::u16string> UserDefaultLocaleOverride();

// Sets an override for the lifetime of the object and restores the previous state.
class ScopedUserDefaultLocale {
 public:
  explicit ScopedUserDefaultLocale(std::u16string_view name)
      : previous_(UserDefaultLocaleOverride()) {
    SetUserDefaultLocaleOverride(name);
  }
  ~ScopedUserDefaultLocale() {
    if (previous_) {
      SetUserDefaultLocaleOverride(*previous_);
    } else {
      ClearUserDefaultLocaleOverride();
    }
  }
  ScopedUserDefaultLocale(const ScopedUserDefaultLocale&) = delete;
  ScopedUserDefaultLocale& operator=(const ScopedUserDefaultLocale&) = delete;

 private:
  std::optional<std::u16string> previous_;
};

}  // namespace orbel::platform::testing

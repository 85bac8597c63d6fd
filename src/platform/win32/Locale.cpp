// Locale functions of the win32 backend: forwards to kernel32.
//
// The name-based functions exist from Windows Vista on; they are bound by name at
// first use so that the program still starts on older systems, where they fail with
// ERROR_CALL_NOT_IMPLEMENTED. Callbacks are passed through small trampolines, which
// also convert between the system's wchar_t text and char16_t. The user-default
// queries honour the testing override of platform/TestingSeam.h.
#include <optional>
#include <string>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/TestingSeam.h"
#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {
namespace {

using win32::Utf16;
using win32::Wide;

// Name-based functions, bound late.
using GetLocaleInfoExFn = int(WINAPI*)(const wchar_t*, DWORD, wchar_t*, int);
using IsValidLocaleNameFn = BOOL(WINAPI*)(const wchar_t*);
using LocaleNameToLcidFn = DWORD(WINAPI*)(const wchar_t*, DWORD);
using LcidToLocaleNameFn = int(WINAPI*)(DWORD, wchar_t*, int, DWORD);
using GetUserDefaultLocaleNameFn = int(WINAPI*)(wchar_t*, int);
using SystemLocaleProcEx = BOOL(CALLBACK*)(::LPWSTR, ::DWORD, ::LPARAM);
using EnumSystemLocalesExFn = BOOL(WINAPI*)(SystemLocaleProcEx, DWORD, ::LPARAM, void*);
using DateFormatProcExEx = BOOL(CALLBACK*)(::LPWSTR, ::CALID, ::LPARAM);
using EnumDateFormatsExExFn = BOOL(WINAPI*)(DateFormatProcExEx, const wchar_t*, DWORD, ::LPARAM);
using TimeFormatProcEx = BOOL(CALLBACK*)(::LPWSTR, ::LPARAM);
using EnumTimeFormatsExFn = BOOL(WINAPI*)(TimeFormatProcEx, const wchar_t*, DWORD, ::LPARAM);
using CalendarInfoProcExEx = BOOL(CALLBACK*)(::LPWSTR, ::CALID, ::LPWSTR, ::LPARAM);
using EnumCalendarInfoExExFn = BOOL(WINAPI*)(CalendarInfoProcExEx, const wchar_t*, DWORD,
                                             const wchar_t*, DWORD, ::LPARAM);
using GetCalendarInfoExFn = int(WINAPI*)(const wchar_t*, DWORD, const wchar_t*, DWORD, wchar_t*,
                                         int, DWORD*);

// Looks the name up in the kernel32 that is already loaded. GetModuleHandleW adds no reference, so
// nothing has to be freed. Callers must test the result for nullptr before they call it.
template <typename Function>
Function Kernel32(const char* name) {
  const ::HMODULE kernel32 = ::GetModuleHandleW(L"kernel32.dll");
  if (kernel32 == nullptr) return nullptr;
  // void (*)() converts to and from every function pointer type without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(kernel32, name)));
}

// Binds name (once) as name##Bound, or fails the calling function when the system
// lacks it.
#define ORBEL_KERNEL32(type, name)                      \
  static const type name##Bound = Kernel32<type>(#name); \
  if (name##Bound == nullptr) return Missing()

// The int 0 converts to the failure value of each function that uses the macro: no characters,
// FALSE or LCID 0.
int Missing() {
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return 0;
}

// The testing override of the user default, as a name and as an LCID.
std::optional<std::u16string> OverrideName() { return CurrentTestingHooks().UserDefaultLocale(); }

// Empty when there is no override, when the system lacks LocaleNameToLCID, or when it does not
// know the name and returns 0; callers then go on with the system's own default. An override of
// "de-DE" gives 0x0407.
std::optional<LCID> OverrideLcid() {
  const std::optional<std::u16string> name = OverrideName();
  if (!name) return std::nullopt;
  // Bound without the macro, whose Missing() would set the last error and return an optional that
  // holds 0 instead of an empty one.
  static const auto toLcid = Kernel32<LocaleNameToLcidFn>("LocaleNameToLCID");
  if (toLcid == nullptr) return std::nullopt;
  const DWORD lcid = toLcid(Wide(name->c_str()), 0);
  return lcid != 0 ? std::optional<LCID>(lcid) : std::nullopt;
}

// A name argument with the user default replaced by the override. The result points
// into storage, which must outlive the call.
const wchar_t* NameArgument(LPCWSTR name, std::optional<std::u16string>& storage) {
  // Only null stands for the user default here; an empty name is passed on as it is. Without an
  // override the result stays null, which leaves the choice to the system.
  if (name != nullptr) return Wide(name);
  storage = OverrideName();
  return storage ? Wide(storage->c_str()) : nullptr;
}

// Only LOCALE_USER_DEFAULT (0x0400) and LOCALE_NEUTRAL (0) are replaced. Other values, such as
// LOCALE_SYSTEM_DEFAULT (0x0800), pass through, and so do these two when OverrideLcid is empty.
LCID LcidArgument(LCID lcid) {
  if (lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_NEUTRAL) {
    if (const std::optional<LCID> overridden = OverrideLcid()) return *overridden;
  }
  return lcid;
}

// The callbacks of the LCID-based enumerations take no context, so the caller's
// callback is kept per thread; nested enumerations restore the outer one.
template <typename Callback>
class ThreadCallback {
 public:
  // The initializer saves the outer callback before the body replaces it. If callback A starts an
  // enumeration with B, the inner scope holds A in previous_, and its destructor makes A current
  // again for the rest of the outer enumeration.
  explicit ThreadCallback(Callback callback) : previous_(current) { current = callback; }
  ~ThreadCallback() { current = previous_; }
  // A copy would restore the slot a second time, possibly while another enumeration is using it.
  ThreadCallback(const ThreadCallback&) = delete;
  ThreadCallback& operator=(const ThreadCallback&) = delete;
  // One slot per thread and callback type, read by the trampolines. Typedefs that name the same
  // function pointer type share a slot; that works because each enumeration sets it before it
  // starts and restores it afterwards.
  static inline thread_local Callback current = nullptr;

 private:
  Callback previous_;
};

// Carries the caller's callback and param through the single LPARAM of the newer enumerations. It
// lives on the stack of the enumerating function, which is enough because the system makes its
// callbacks before the enumeration returns.
template <typename Callback>
struct Context {
  Callback callback;
  LPARAM param;
};

// Trampolines from the system's callbacks to the caller's.
BOOL CALLBACK SystemLocaleTrampoline(::LPWSTR lcid) {
  // The slot is set here, since EnumSystemLocalesW installs this trampoline only for a non-null
  // callback and the system calls it on the same thread. The caller's result goes back unchanged,
  // so FALSE ends the enumeration.
  return ThreadCallback<LOCALE_ENUMPROCW>::current(Utf16(lcid));
}

BOOL CALLBACK SystemLocaleExTrampoline(::LPWSTR name, ::DWORD kind, ::LPARAM p) {
  // p is the address of the Context built by EnumSystemLocalesEx, not the caller's value; the
  // caller gets its own param back from there. The type argument must match the one used there, as
  // the cast checks nothing.
  const auto* c = reinterpret_cast<const Context<LOCALE_ENUMPROCEX>*>(p);
  return c->callback(Utf16(name), kind, c->param);
}

BOOL CALLBACK DateFormatExExTrampoline(::LPWSTR format, ::CALID calendar, ::LPARAM p) {
  const auto* c = reinterpret_cast<const Context<DATEFMT_ENUMPROCEXEX>*>(p);
  return c->callback(Utf16(format), calendar, c->param);
}

BOOL CALLBACK DateFormatExTrampoline(::LPWSTR format, ::CALID calendar) {
  return ThreadCallback<DATEFMT_ENUMPROCEXW>::current(Utf16(format), calendar);
}

BOOL CALLBACK TimeFormatExTrampoline(::LPWSTR format, ::LPARAM p) {
  const auto* c = reinterpret_cast<const Context<TIMEFMT_ENUMPROCEX>*>(p);
  return c->callback(Utf16(format), c->param);
}

BOOL CALLBACK TimeFormatTrampoline(::LPWSTR format) {
  return ThreadCallback<TIMEFMT_ENUMPROCW>::current(Utf16(format));
}

// The system's reserved string is handed on too, so the caller's callback sees the same four
// arguments that a direct call would give it.
BOOL CALLBACK CalendarInfoExExTrampoline(::LPWSTR info, ::CALID id, ::LPWSTR unused, ::LPARAM p) {
  const auto* c = reinterpret_cast<const Context<CALINFO_ENUMPROCEXEX>*>(p);
  return c->callback(Utf16(info), id, Utf16(unused), c->param);
}

BOOL CALLBACK CalendarInfoExTrampoline(::LPWSTR info, ::CALID id) {
  return ThreadCallback<CALINFO_ENUMPROCEXW>::current(Utf16(info), id);
}

}  // namespace

// storage is declared in this function so that an override's text outlives the system call that
// reads it.
int GetLocaleInfoEx(LPCWSTR localeName, LCTYPE type, LPWSTR data, int capacity) {
  ORBEL_KERNEL32(GetLocaleInfoExFn, GetLocaleInfoEx);
  std::optional<std::u16string> storage;
  return GetLocaleInfoExBound(NameArgument(localeName, storage), type, Wide(data), capacity);
}

int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int capacity) {
  return ::GetLocaleInfoW(LcidArgument(locale), type, Wide(data), capacity);
}

// The override plays no part here: the name, even a null one, goes to the system as given.
BOOL IsValidLocaleName(LPCWSTR localeName) {
  ORBEL_KERNEL32(IsValidLocaleNameFn, IsValidLocaleName);
  return IsValidLocaleNameBound(Wide(localeName));
}

// The LCID is not mapped through LcidArgument, so the user-default value is judged by the system
// and not by the override.
BOOL IsValidLocale(LCID locale, DWORD flags) { return ::IsValidLocale(locale, flags); }

// A null name yields the LCID of the override if there is one, otherwise that of the system's user
// default.
LCID LocaleNameToLCID(LPCWSTR name, DWORD flags) {
  ORBEL_KERNEL32(LocaleNameToLcidFn, LocaleNameToLCID);
  std::optional<std::u16string> storage;
  return LocaleNameToLCIDBound(NameArgument(name, storage), flags);
}

// A user-default LCID is first turned into the override's LCID, so the name returned is the one
// the system has for that LCID.
int LCIDToLocaleName(LCID locale, LPWSTR name, int capacity, DWORD flags) {
  ORBEL_KERNEL32(LcidToLocaleNameFn, LCIDToLocaleName);
  return LCIDToLocaleNameBound(LcidArgument(locale), Wide(name), capacity, flags);
}

int GetUserDefaultLocaleName(LPWSTR name, int capacity) {
  // Tested before the binding below, so that an override also works on systems that lack the
  // function.
  if (const std::optional<std::u16string> overridden = OverrideName()) {
    // The count includes the terminating null: "de-DE" has 5 characters and gives 6. A capacity of
    // 0 then returns 6 and leaves name alone, 5 fails with ERROR_INSUFFICIENT_BUFFER, and 6 is
    // just enough.
    const int count = static_cast<int>(overridden->size()) + 1;
    // This must come before the size query and the copy: it turns away negative capacities and
    // keeps the copy from writing through a null name.
    if (capacity < 0 || (capacity > 0 && name == nullptr)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    if (capacity == 0) return count;
    if (capacity < count) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return 0;
    }
    // copy() writes no terminator, so it is added separately; the capacity test above has reserved
    // room for it.
    overridden->copy(name, overridden->size());
    name[overridden->size()] = u'\0';
    return count;
  }
  ORBEL_KERNEL32(GetUserDefaultLocaleNameFn, GetUserDefaultLocaleName);
  return GetUserDefaultLocaleNameBound(Wide(name), capacity);
}

// An override that has no LCID falls back to the system's user default.
LCID GetUserDefaultLCID() {
  if (const std::optional<LCID> overridden = OverrideLcid()) return *overridden;
  return ::GetUserDefaultLCID();
}

LCID GetSystemDefaultLCID() { return ::GetSystemDefaultLCID(); }

BOOL EnumSystemLocalesW(LOCALE_ENUMPROCW callback, DWORD flags) {
  // A null callback goes straight to the system, which decides the result; with the trampoline
  // installed, the first locale would call through null.
  if (callback == nullptr) return ::EnumSystemLocalesW(nullptr, flags);
  // scope must stay alive until the enumeration returns, because its destructor takes the callback
  // out of the slot.
  const ThreadCallback<LOCALE_ENUMPROCW> scope(callback);
  return ::EnumSystemLocalesW(
      SystemLocaleTrampoline,
      flags);
}

BOOL EnumSystemLocalesEx(LOCALE_ENUMPROCEX callback, DWORD flags, LPARAM param, void* reserved) {
  ORBEL_KERNEL32(EnumSystemLocalesExFn, EnumSystemLocalesEx);
  // No trampoline runs on this path, so the caller's own param is passed instead of a context
  // address.
  if (callback == nullptr) return EnumSystemLocalesExBound(nullptr, flags, param, reserved);
  Context<LOCALE_ENUMPROCEX> context{callback, param};
  return EnumSystemLocalesExBound(
      SystemLocaleExTrampoline,
      flags, reinterpret_cast<::LPARAM>(&context), reserved);
}

BOOL EnumDateFormatsExEx(DATEFMT_ENUMPROCEXEX callback, LPCWSTR localeName, DWORD flags,
                         LPARAM param) {
  ORBEL_KERNEL32(EnumDateFormatsExExFn, EnumDateFormatsExEx);
  std::optional<std::u16string> storage;
  // Resolved ahead of the null test, so that both calls below see the same locale.
  const wchar_t* name = NameArgument(localeName, storage);
  if (callback == nullptr) return EnumDateFormatsExExBound(nullptr, name, flags, param);
  Context<DATEFMT_ENUMPROCEXEX> context{callback, param};
  return EnumDateFormatsExExBound(
      DateFormatExExTrampoline,
      name, flags, reinterpret_cast<::LPARAM>(&context));
}

// The system's callback has no LPARAM in this older form, so the callback travels in the thread's
// slot and not in a Context.
BOOL EnumDateFormatsExW(DATEFMT_ENUMPROCEXW callback, LCID locale, DWORD flags) {
  if (callback == nullptr) return ::EnumDateFormatsExW(nullptr, LcidArgument(locale), flags);
  const ThreadCallback<DATEFMT_ENUMPROCEXW> scope(callback);
  return ::EnumDateFormatsExW(
      DateFormatExTrampoline,
      LcidArgument(locale), flags);
}

BOOL EnumTimeFormatsEx(TIMEFMT_ENUMPROCEX callback, LPCWSTR localeName, DWORD flags, LPARAM param) {
  ORBEL_KERNEL32(EnumTimeFormatsExFn, EnumTimeFormatsEx);
  std::optional<std::u16string> storage;
  const wchar_t* name = NameArgument(localeName, storage);
  if (callback == nullptr) return EnumTimeFormatsExBound(nullptr, name, flags, param);
  // context must outlive the call below, since the system holds only its address.
  Context<TIMEFMT_ENUMPROCEX> context{callback, param};
  return EnumTimeFormatsExBound(
      TimeFormatExTrampoline,
      name, flags, reinterpret_cast<::LPARAM>(&context));
}

BOOL EnumTimeFormatsW(TIMEFMT_ENUMPROCW callback, LCID locale, DWORD flags) {
  if (callback == nullptr) return ::EnumTimeFormatsW(nullptr, LcidArgument(locale), flags);
  const ThreadCallback<TIMEFMT_ENUMPROCW> scope(callback);
  return ::EnumTimeFormatsW(
      TimeFormatTrampoline,
      LcidArgument(locale), flags);
}

BOOL EnumCalendarInfoExEx(CALINFO_ENUMPROCEXEX callback, LPCWSTR localeName, CALID calendar,
                          LPCWSTR reserved, CALTYPE type, LPARAM param) {
  ORBEL_KERNEL32(EnumCalendarInfoExExFn, EnumCalendarInfoExEx);
  std::optional<std::u16string> storage;
  const wchar_t* name = NameArgument(localeName, storage);
  // Even without a callback the override is applied to the name; validation of the arguments is
  // left to the system.
  if (callback == nullptr) {
    return EnumCalendarInfoExExBound(nullptr, name, calendar, Wide(reserved), type, param);
  }
  Context<CALINFO_ENUMPROCEXEX> context{callback, param};
  return EnumCalendarInfoExExBound(
      CalendarInfoExExTrampoline,
      name, calendar, Wide(reserved), type, reinterpret_cast<::LPARAM>(&context));
}

BOOL EnumCalendarInfoExW(CALINFO_ENUMPROCEXW callback, LCID locale, CALID calendar, CALTYPE type) {
  if (callback == nullptr) {
    return ::EnumCalendarInfoExW(nullptr, LcidArgument(locale), calendar, type);
  }
  // Set only after the null case has returned, so CalendarInfoExTrampoline does not find a null
  // callback in the slot.
  const ThreadCallback<CALINFO_ENUMPROCEXW> scope(callback);
  return ::EnumCalendarInfoExW(
      CalendarInfoExTrampoline,
      LcidArgument(locale), calendar, type);
}

// data and value are alternatives: with CAL_RETURN_NUMBER in type the number goes to value,
// otherwise the text goes to data.
int GetCalendarInfoEx(LPCWSTR localeName, CALID calendar, LPCWSTR reserved, CALTYPE type,
                      LPWSTR data, int capacity, DWORD* value) {
  ORBEL_KERNEL32(GetCalendarInfoExFn, GetCalendarInfoEx);
  std::optional<std::u16string> storage;
  return GetCalendarInfoExBound(NameArgument(localeName, storage), calendar, Wide(reserved), type,
                                Wide(data), capacity, value);
}

int GetCalendarInfoW(LCID locale, CALID calendar, CALTYPE type, LPWSTR data, int capacity,
                     DWORD* value) {
  // The cast is needed because the system header declares its own DWORD type here, whereas the
  // late-bound signature above is written with the platform's.
  return ::GetCalendarInfoW(LcidArgument(locale), calendar, type, Wide(data), capacity,
                            reinterpret_cast<::DWORD*>(value));
}

}  // namespace orbel::platform

#undef ORBEL_KERNEL32

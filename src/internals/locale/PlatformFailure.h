// How the locale module reports a platform query that failed.
#pragma once

namespace orbel::internals::locale {

// Throws the exception of the HRESULT made from the thread's last error: an error
// code with its top bit set is taken as the HRESULT, any other code c becomes
// 0x80070000 | (c & 0xFFFF), so that even error 0 throws (as 0x80070000).
[[noreturn]] void ThrowLastPlatformError();

}  // namespace orbel::internals::locale

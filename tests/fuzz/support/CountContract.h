// The buffer contract that the national-language functions share, checked with
// exact-size heap buffers (so that the sanitizers see a write past the capacity):
// capacity 0 asks for the count; a smaller capacity fails with
// ERROR_INSUFFICIENT_BUFFER; the count's capacity gets the value; a negative
// capacity, or a null buffer with a capacity, is ERROR_INVALID_PARAMETER.
//
// The contract is checked on the portable backend, which emulates it. On the
// Windows target the functions are the system's (Wine's under the tests), whose
// answers are its own: there the calls are only made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/support/RunningUnderWine.h"
#include "support/FuzzCheck.h"

namespace orbel::fuzz {

inline constexpr bool kCheckContract = !tests::kWindowsTarget;

// What a failing call may leave in the last error.
inline bool IsFailureError(platform::DWORD error) {
  return error == platform::ERROR_INVALID_PARAMETER || error == platform::ERROR_INVALID_FLAGS ||
         error == platform::ERROR_INSUFFICIENT_BUFFER;
}

// Runs call(buffer, capacity) -> count through the contract, also with `capacity`
// (any number) and a capacity one short; returns the value read (empty when the call
// fails). `text` values end with a zero unit.
template <class Unit, class Call>
std::basic_string<Unit> CheckCount(std::string_view what, Call&& call, bool text, int capacity) {
  using Text = std::basic_string<Unit>;
  const int needed = call(nullptr, 0);
  if (needed <= 0) {
    if (kCheckContract && (needed < 0 || !IsFailureError(platform::GetLastError())))
      FuzzFail(std::string(what) + ": a failure with an unexpected result or last error");
    return Text();
  }
  const std::unique_ptr<Unit[]> exact(new Unit[static_cast<std::size_t>(needed)]);
  const int got = call(exact.get(), needed);
  if (kCheckContract && got != needed) FuzzFail(std::string(what) + ": the count's capacity gives another count");
  if (kCheckContract && text && got > 0 && exact[static_cast<std::size_t>(got) - 1] != 0)
    FuzzFail(std::string(what) + ": text without its terminator");
  const Text value(exact.get(), got > 0 ? static_cast<std::size_t>(got) : 0);

  if (needed > 1) {
    const std::unique_ptr<Unit[]> shorter(new Unit[static_cast<std::size_t>(needed) - 1]);
    platform::SetLastError(0);
    if (call(shorter.get(), needed - 1) != 0 && kCheckContract)
      FuzzFail(std::string(what) + ": a capacity one short succeeded");
    if (kCheckContract && platform::GetLastError() != platform::ERROR_INSUFFICIENT_BUFFER)
      FuzzFail(std::string(what) + ": a capacity one short without ERROR_INSUFFICIENT_BUFFER");
  }
  if (capacity < 0) {
    if (call(exact.get(), capacity) != 0 && kCheckContract) FuzzFail(std::string(what) + ": a negative capacity succeeded");
  } else if (capacity > 0) {
    const std::unique_ptr<Unit[]> some(new Unit[static_cast<std::size_t>(capacity)]);
    const int result = call(some.get(), capacity);
    if (kCheckContract && result != (capacity >= needed ? needed : 0))
      FuzzFail(std::string(what) + ": capacity " + std::to_string(capacity) + " of " + std::to_string(needed) +
               " gave " + std::to_string(result));
    if (kCheckContract && result > 0 && Text(some.get(), static_cast<std::size_t>(result)) != value)
      FuzzFail(std::string(what) + ": another value in a larger buffer");
  }
  return value;
}

}  // namespace orbel::fuzz

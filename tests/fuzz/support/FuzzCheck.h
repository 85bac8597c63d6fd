// How a fuzz target reports a broken property: a message on standard error, then
// abort(), which libFuzzer records as a crash with the input that caused it and
// which fails the replay test.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orbel::fuzz {

[[noreturn]] inline void FuzzFail(std::string_view what) {
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
  std::abort();
}

// For fixed messages; a message built from the values belongs behind an `if`.
inline void FuzzCheck(bool holds, std::string_view what) {
  if (!holds) FuzzFail(what);
}

}  // namespace orbel::fuzz

// A place in the source code: the file and line of a call.
#pragma once

#include <cstdint>

#include "orbel/Export.h"

namespace orbel::system {

// Like SourceLocation, which not every supported toolchain provides yet:
// Current() as a default argument gives the caller's file and line.
class ORBEL_API SourceLocation {
 public:
  static constexpr SourceLocation Current(const char* file = __builtin_FILE(),
                                          uint32_t line = __builtin_LINE()) noexcept {
    return SourceLocation(file, line);
  }

  constexpr SourceLocation() noexcept = default;
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr uint32_t line() const noexcept { return line_; }

 private:
  constexpr SourceLocation(const char* file, uint32_t line) noexcept : file_(file), line_(line) {}

  const char* file_ = "";
  uint32_t line_ = 0;
};

}  // namespace orbel::system

// Buffers of replacement characters produced when a character cannot be encoded.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Object.h"

namespace orbel::system::text {

class ORBEL_API EncoderFallbackBuffer : public Object {
 public:
  // Prepares the replacement of `unknownChar` at `index`; true when it has one.
  virtual bool Fallback(char16_t unknownChar, int32_t index) = 0;
  virtual bool Fallback(char16_t unknownHigh, char16_t unknownLow, int32_t index) = 0;
  // The next replacement unit, or U+0000 when none is pending.
  virtual char16_t GetNextChar() = 0;
  // Steps back one replacement unit; true when it could.
  virtual bool MovePrevious() = 0;
  // The number of replacement units still pending.
  virtual int32_t Remaining() const = 0;
  // Drains the pending units.
  virtual void Reset() {
    while (GetNextChar() != u'\0') {
    }
  }
};

// A fallback that never has anything pending.
class ORBEL_API EncoderBestfitFallbackBuffer : public EncoderFallbackBuffer {
 public:
  bool Fallback(char16_t, int32_t) override { return false; }
  bool Fallback(char16_t, char16_t, int32_t) override { return false; }
  char16_t GetNextChar() override { return u'\0'; }
  bool MovePrevious() override { return false; }
  int32_t Remaining() const override { return 0; }
};

}  // namespace orbel::system::text

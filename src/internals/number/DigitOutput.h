// Writing single digits through a culture's digit strings.
#pragma once

#include "internals/number/NumberFormatData.h"
#include "internals/number/TextBuffer.h"

namespace orbel::internals::number {

// The digits 0 to 9 as ASCII, or as the given ten strings.
class DigitOutput {
 public:
  explicit DigitOutput(const NumberFormatData::Digits* digits) noexcept : digits_(digits) {}
  void Put(TextBuffer& out, int digit) const {
    if (digits_ == nullptr) {
      out.Append(static_cast<char16_t>(u'0' + digit));
    } else {
      out.Append((*digits_)[static_cast<std::size_t>(digit)].View());
    }
  }
  void Put(TextBuffer& out, int digit, std::size_t count) const {
    if (digits_ == nullptr) {
      out.Append(count, static_cast<char16_t>(u'0' + digit));
    } else {
      for (std::size_t i = 0; i < count; ++i) Put(out, digit);
    }
  }
  bool IsAscii() const noexcept { return digits_ == nullptr; }

 private:
  const NumberFormatData::Digits* digits_;
};

}  // namespace orbel::internals::number

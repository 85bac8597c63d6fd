// UTF-16 text for failure messages: ASCII as it is, everything else as \uXXXX.
#pragma once

#include <string>
#include <string_view>

namespace orbel::tests {

inline std::string Printable(std::u16string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char16_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
    }
  }
  return out;
}

inline std::string Printable(const char16_t* text) {
  return text == nullptr ? "(null)" : Printable(std::u16string_view(text));
}

}  // namespace orbel::tests

/*
 * Converts between UTF-16 and UTF-8 in one pass over a buffer sized for the worst case, then trims
 * it to what was written. The three UTF-16 functions share Decode and differ only in the result
 * they build. Malformed UTF-8 input becomes '?' and is not reported as an error.
 */
#include "internals/utf/Utf.h"

#include <cstdint>

namespace orbel::internals::utf {

std::string ToUtf8(std::u16string_view s) {
  std::string out;
  // Worst case is three bytes per unit (a pair needs four bytes for two units).
  out.resize(s.size() * 3);
  {
    auto* d = reinterpret_cast<unsigned char*>(out.data());
    std::size_t n = 0;
    const std::size_t len = s.size();
    for (std::size_t i = 0; i < len; ++i) {
      const uint32_t u = s[i];
      if (u < 0x80) {
        d[n++] = static_cast<unsigned char>(u);
      } else if (u < 0x800) {
        d[n++] = static_cast<unsigned char>(0xC0 | (u >> 6));
        d[n++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
      } else if (u >= 0xD800 && u <= 0xDBFF) {
        if (i + 1 < len && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
          // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
          // = 0x1F600, written as F0 9F 98 80.
          const uint32_t c = 0x10000 + ((u - 0xD800) << 10) + (uint32_t{s[i + 1]} - 0xDC00);
          d[n++] = static_cast<unsigned char>(0xF0 | (c >> 18));
          d[n++] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
          d[n++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
          d[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
          ++i;
        } else {
          d[n++] = '?';
        }
      } else {
        d[n++] = static_cast<unsigned char>(0xE0 | (u >> 12));
        d[n++] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
        d[n++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
      }
    }
    out.resize(n);
  }
  return out;
}

namespace {

inline bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes into `d` (room for one unit per input byte); returns the units written.
std::size_t Decode(std::string_view s, char16_t* d) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t len = s.size();
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < len) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      d[n++] = b;
      ++i;
      continue;
    }
    // From here a malformed sequence writes '?' and resumes after the lead byte.
    bool ok = false;
    // Leads C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so
    // both fall through to '?'.
    if (b >= 0xC2 && b < 0xF5 && i + 1 < len && IsContinuation(p[i + 1])) {
      const unsigned char b2 = p[i + 1];
      if (b < 0xE0) {
        d[n++] = static_cast<char16_t>(((b & 0x1F) << 6) | (b2 & 0x3F));
        i += 2;
        continue;
      }
      // The second byte rules out overlong forms after E0 and F0, and values above U+10FFFF after
      // F4.
      const bool secondOk = (b != 0xE0 || b2 >= 0xA0) && (b != 0xF0 || b2 >= 0x90) &&
                            (b != 0xF4 || b2 < 0x90);
      if (secondOk && i + 2 < len && IsContinuation(p[i + 2])) {
        const unsigned char b3 = p[i + 2];
        if (b < 0xF0) {
          d[n++] = static_cast<char16_t>(((b & 0x0F) << 12) | ((b2 & 0x3F) << 6) | (b3 & 0x3F));
          i += 3;
          continue;
        }
        if (i + 3 < len && IsContinuation(p[i + 3])) {
          const uint32_t c = (uint32_t{b & 0x07u} << 18) | (uint32_t{b2 & 0x3Fu} << 12) |
                             (uint32_t{b3 & 0x3Fu} << 6) | (p[i + 3] & 0x3Fu);
          if (c <= 0x10FFFF) {
            // 0xD7C0 is 0xD800 - (0x10000 >> 10), which removes the 0x10000 offset in the same
            // addition: 0x1F600 gives 0x7D + 0xD7C0 = 0xD83D, then 0xDE00.
            d[n++] = static_cast<char16_t>((c >> 10) + 0xD7C0);
            d[n++] = static_cast<char16_t>((c & 0x3FF) + 0xDC00);
            i += 4;
            ok = true;
          }
        }
      }
    }
    if (!ok) {
      d[n++] = u'?';
      ++i;
    }
  }
  return n;
}

}  // namespace

std::u16string ToUtf16(std::string_view s) {
  std::u16string out(s.size(), u'\0');
  // One unit per byte is enough room, since even a four-byte sequence yields two units.
  out.resize(Decode(s, out.data()));
  return out;
}

system::String ToUtf16String(std::string_view s) {
  if (s.empty()) return system::String();
  return system::String::Create(s.size(), [&](char16_t* d) { return Decode(s, d); });
}

// The terminator counts in size(): the two bytes C3 A9 give one unit of text and a size of 2, and
// empty input gives a size of 1.
std::u16string ToUtf16z(std::string_view s) {
  std::u16string out(s.size() + 1, u'\0');
  out.resize(Decode(s, out.data()) + 1);  // the unit after the text is still U+0000
  return out;
}

}  // namespace orbel::internals::utf

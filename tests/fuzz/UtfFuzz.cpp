// The UTF-8 <-> UTF-16 converters against a decoder and an encoder written here from
// the rules of the format, and the round trips that must hold.
//
// Input: any bytes. They are converted as UTF-8 text, and (read as little-endian
// pairs) as UTF-16 text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "internals/utf/Utf.h"
#include "orbel/system/String.h"
#include "platform/support/Printable.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

using orbel::fuzz::FuzzFail;
using orbel::tests::Printable;
namespace utf = orbel::internals::utf;

constexpr char32_t kMalformed = 0xFFFFFFFF;

// The code point of the sequence at `at` and its length in bytes; kMalformed (length
// 1) when the bytes there start no valid sequence. Surrogate code points are valid.
char32_t DecodeOne(std::string_view bytes, std::size_t at, std::size_t& length) {
  length = 1;
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return lead;
  std::size_t size = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, smallest = 0x10000;
  } else {
    return kMalformed;
  }
  if (bytes.size() - at < size) return kMalformed;
  char32_t code = lead & (0x7F >> size);
  for (std::size_t k = 1; k < size; ++k) {
    const auto trail = static_cast<unsigned char>(bytes[at + k]);
    if ((trail & 0xC0) != 0x80) return kMalformed;
    code = (code << 6) | (trail & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF) return kMalformed;
  length = size;
  return code;
}

// One '?' per byte that starts no valid sequence, decoding on at the next byte.
std::u16string ExpectedUtf16(std::string_view bytes, bool& strict) {
  strict = true;  // valid throughout, and no surrogate code points
  std::u16string units;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t length = 0;
    const char32_t code = DecodeOne(bytes, at, length);
    if (code == kMalformed) {
      units += u'?';
      strict = false;
    } else if (code >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(code);
      if (code >= 0xD800 && code <= 0xDFFF) strict = false;
    }
    at += length;
  }
  return units;
}

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void Put(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  const int trails = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  static constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLeads[trails] | (code >> (6 * trails)));
  for (int k = trails - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
}

// A pair as one code point, a high surrogate without its low one as '?', every other
// unit (a lone low surrogate too) as the code point of its value.
std::string ExpectedUtf8(std::u16string_view units, std::u16string& survivor) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (IsHigh(u) && i + 1 < units.size() && IsLow(units[i + 1])) {
      Put(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00));
      survivor += u;
      survivor += units[++i];
    } else if (IsHigh(u)) {
      out += '?';
      survivor += u'?';
    } else {
      Put(out, u);
      survivor += u;
    }
  }
  return out;
}

std::string Hex(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    out += kHex[static_cast<unsigned char>(c) >> 4];
    out += kHex[static_cast<unsigned char>(c) & 0xF];
    out += ' ';
  }
  return out;
}

void CheckBytes(std::string_view bytes) {
  bool strict = false;
  const std::u16string expected = ExpectedUtf16(bytes, strict);
  const std::u16string actual = utf::ToUtf16(bytes);
  if (actual != expected) {
    FuzzFail("ToUtf16(" + Hex(bytes) + ") gave " + Printable(actual) + ", expected " + Printable(expected));
  }
  if (utf::ToUtf16z(bytes) != expected + u'\0') FuzzFail("ToUtf16z differs from ToUtf16 + U+0000");
  const orbel::system::String string = utf::ToUtf16String(bytes);
  if (string.IsNull() != bytes.empty() || string.View() != expected) {
    FuzzFail("ToUtf16String(" + Hex(bytes) + ") differs from ToUtf16");
  }
  // Valid text without encoded surrogates comes back byte for byte.
  if (strict && utf::ToUtf8(actual) != bytes) FuzzFail("strict UTF-8 " + Hex(bytes) + " did not survive");
}

void CheckUnits(std::u16string_view units) {
  std::u16string survivor;
  const std::string expected = ExpectedUtf8(units, survivor);
  const std::string actual = utf::ToUtf8(units);
  if (actual != expected) {
    FuzzFail("ToUtf8(" + Printable(units) + ") gave " + Hex(actual) + ", expected " + Hex(expected));
  }
  // Everything but lone high surrogates survives the round trip.
  if (utf::ToUtf16(actual) != survivor) FuzzFail("ToUtf16(ToUtf8(" + Printable(units) + ")) changed it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  orbel::fuzz::FuzzInput input(data, size);
  CheckBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckUnits(input.Units(size / 2));
  return 0;
}

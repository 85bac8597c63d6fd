// Parser of .reg text.
#include "platform/testing/RegFileParser.h"

#include <array>
#include <optional>

#include "platform/testing/RegistryTesting.h"

namespace orbel::platform::testing {
namespace {

// Compared exactly, including letter case; only blanks after it are ignored.
constexpr std::u16string_view kHeader = u"Windows Registry Editor Version 5.00";
constexpr DWORD kRegSz = 1;
constexpr DWORD kRegBinary = 3;
constexpr DWORD kRegDword = 4;

// These spellings are the ones stored in RegFileKey::root, however the file writes them.
constexpr std::array<std::u16string_view, 5> kRoots = {u"HKEY_CLASSES_ROOT", u"HKEY_CURRENT_USER",
                                                       u"HKEY_LOCAL_MACHINE", u"HKEY_USERS",
                                                       u"HKEY_CURRENT_CONFIG"};

// The constructor decodes the whole input to UTF-16, then Parse() walks it line by line and
// appends each value to the newest section in keys_. An object serves one Parse() call, which
// moves keys_ out.
class Parser {
 public:
  Parser(std::string_view bytes, const std::string& source) : source_(source) { Decode(bytes); }

  std::vector<RegFileKey> Parse();

 private:
  // Reports line_ as it stands, so line_ must already name the faulty line.
  [[noreturn]] void Fail(const std::string& problem) const {
    throw RegFileError(source_, line_, problem);
  }

  void Decode(std::string_view bytes);
  void DecodeUtf8(std::string_view bytes);
  bool NextLine();  // moves to the next line; false at the end of the text

  void ParseKeyLine(std::u16string_view text);
  void ParseValueLine(std::u16string_view text);
  std::u16string ParseQuoted(std::u16string_view& text);
  std::vector<uint8_t> ParseHexBytes(std::u16string_view text);

  // A reference, so the caller's string must outlive the parser.
  const std::string& source_;
  // Must not change after decoding, because lineText_ is a view into it.
  std::u16string text_;
  size_t next_ = 0;  // start of the line after the current one
  std::u16string_view lineText_;
  // Counts from 1 while lines are read; 0 means that no line has been read yet.
  int line_ = 0;
  std::vector<RegFileKey> keys_;
};

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view TrimLeft(std::u16string_view text) {
  while (!text.empty() && IsSpace(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

std::u16string_view TrimRight(std::u16string_view text) {
  while (!text.empty() && IsSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Returns an optional because 0 is a valid digit value.
std::optional<int> HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return std::nullopt;
}

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

bool EqualsAsciiIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() &&
         EqualsAsciiIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The bytes FF FE select UTF-16LE; anything else is taken as UTF-8, with its byte-order mark
// dropped if present.
void Parser::Decode(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
      static_cast<uint8_t>(bytes[1]) == 0xFE) {
    if (bytes.size() % 2 != 0) {
      line_ = 1;
      Fail("UTF-16 text with an odd number of bytes");
    }
    for (size_t i = 2; i < bytes.size(); i += 2) {
      // The low byte comes first: 41 00 becomes U+0041. The casts to uint8_t keep a byte of 0x80
      // or above from being sign-extended into the other half.
      text_ += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                     (static_cast<uint8_t>(bytes[i + 1]) << 8));
    }
    return;
  }
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
  }
  DecodeUtf8(bytes);
}

void Parser::DecodeUtf8(std::string_view bytes) {
  // line_ counts newlines during decoding so that a malformed sequence is reported on its own
  // line.
  line_ = 1;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      // Leads 80 to C1 and F5 to FF match no branch and fail: they are trail bytes, overlong
      // two-byte forms or values beyond Unicode.
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      Fail("malformed UTF-8");
    }
    // Checked before the trail bytes are read, so a sequence cut off at the end of the input
    // cannot index past it.
    if (i + static_cast<size_t>(length) > bytes.size()) {
      Fail("malformed UTF-8");
    }
    for (int k = 1; k < length; ++k) {
      const auto trail = static_cast<uint8_t>(bytes[i + static_cast<size_t>(k)]);
      if ((trail & 0xC0) != 0x80) {
        Fail("malformed UTF-8");
      }
      code = (code << 6) | (trail & 0x3F);
    }
    // Indexed by sequence length, this holds the smallest code point that needs that many bytes.
    // E0 80 80 decodes to 0, which is below 0x800, and is rejected as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      Fail("malformed UTF-8");
    }
    if (code >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00.
      text_ += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      text_ += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      text_ += static_cast<char16_t>(code);
    }
    if (code == U'\n') {
      ++line_;
    }
    i += static_cast<size_t>(length);
  }
  // Back to 0, since NextLine() increments it before the first line is parsed.
  line_ = 0;
}

bool Parser::NextLine() {
  // A newline at the very end of the text therefore yields no extra empty line.
  if (next_ >= text_.size()) {
    return false;
  }
  const size_t end = text_.find(u'\n', next_);
  const size_t stop = end == std::u16string::npos ? text_.size() : end;
  lineText_ = std::u16string_view(text_).substr(next_, stop - next_);
  // Drops the CR of a CRLF line end, so both line-end styles parse alike.
  if (!lineText_.empty() && lineText_.back() == u'\r') {
    lineText_.remove_suffix(1);
  }
  next_ = end == std::u16string::npos ? text_.size() : end + 1;
  ++line_;
  return true;
}

std::vector<RegFileKey> Parser::Parse() {
  if (!NextLine() || TrimRight(lineText_) != kHeader) {
    // An empty text leaves line_ at 0, so it is set for the message.
    line_ = 1;
    Fail("expected the header \"Windows Registry Editor Version 5.00\"");
  }
  while (NextLine()) {
    const std::u16string_view text = TrimRight(TrimLeft(lineText_));
    if (text.empty() || text.front() == u';') {
      continue;
    }
    if (text.front() == u'[') {
      ParseKeyLine(text);
    } else if (text.front() == u'"' || text.front() == u'@') {
      ParseValueLine(text);
    } else {
      Fail("expected a [key] or a value line");
    }
  }
  // A member is not moved implicitly on return, so without std::move the sections would be copied.
  return std::move(keys_);
}

void Parser::ParseKeyLine(std::u16string_view text) {
  // This also rejects a lone "[", so at least two characters are left for the substr below.
  if (text.back() != u']') {
    Fail("a key line must end with ']'");
  }
  text = text.substr(1, text.size() - 2);
  RegFileKey key;
  key.line = line_;
  if (!text.empty() && text.front() == u'-') {
    key.remove = true;
    text.remove_prefix(1);
  }
  const size_t slash = text.find(u'\\');
  // Without a backslash slash is npos and root is the whole text; the path then stays empty and
  // means the root key itself.
  const std::u16string_view root = text.substr(0, slash);
  for (std::u16string_view known : kRoots) {
    if (EqualsAsciiIgnoringCase(root, known)) {
      key.root = std::u16string(known);
    }
  }
  if (key.root.empty()) {
    Fail("unknown root key (expected HKEY_LOCAL_MACHINE or another predefined key)");
  }
  if (slash != std::u16string_view::npos) {
    key.path = std::u16string(text.substr(slash + 1));
    // Rejects a leading, trailing or doubled backslash, each of which would mean a key without a
    // name.
    if (key.path.empty() || key.path.front() == u'\\' || key.path.back() == u'\\' ||
        key.path.find(u"\\\\") != std::u16string::npos) {
      Fail("empty key name in the key path");
    }
  }
  keys_.push_back(std::move(key));
}

std::u16string Parser::ParseQuoted(std::u16string_view& text) {
  // text starts at the opening quote; on return it starts after the closing one.
  std::u16string result;
  size_t i = 1;
  for (;; ++i) {
    if (i >= text.size()) {
      Fail("missing closing '\"'");
    }
    const char16_t c = text[i];
    if (c == u'"') {
      break;
    }
    if (c == u'\\') {
      if (i + 1 >= text.size() || (text[i + 1] != u'\\' && text[i + 1] != u'"')) {
        Fail("unknown escape in a quoted string (only \\\\ and \\\" are allowed)");
      }
      // Steps onto the escaped character and takes it literally, so an escaped quote does not end
      // the string.
      result += text[++i];
    } else {
      result += c;
    }
  }
  // i is the index of the closing quote, which is removed as well.
  text.remove_prefix(i + 1);
  return result;
}

void Parser::ParseValueLine(std::u16string_view text) {
  // Must come first: the check below and the final push_back both use keys_.back(), which needs a
  // section.
  if (keys_.empty()) {
    Fail("value line before the first [key]");
  }
  if (keys_.back().remove) {
    Fail("value line in a section that removes its key");
  }
  RegFileValue value;
  // For @ the name is left empty, which denotes the key's default value.
  if (text.front() == u'@') {
    text.remove_prefix(1);
  } else {
    value.name = ParseQuoted(text);
  }
  text = TrimLeft(text);
  if (text.empty() || text.front() != u'=') {
    Fail("expected '=' after the value name");
  }
  text = TrimLeft(text.substr(1));
  if (text.empty()) {
    Fail("missing value data after '='");
  }
  if (text.front() == u'"') {
    const std::u16string string = ParseQuoted(text);
    // Only blanks may follow, so a trailing ';' comment is an error here.
    if (!TrimLeft(text).empty()) {
      Fail("unexpected text after the closing '\"'");
    }
    value.type = kRegSz;
    // Stored as UTF-16LE with a two-byte terminator: "A" becomes 41 00 00 00.
    for (char16_t unit : string) {
      value.data.push_back(static_cast<uint8_t>(unit & 0xFF));
      value.data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    value.data.insert(value.data.end(), {0, 0});
  } else if (text == u"-") {
    value.remove = true;
  } else if (StartsWithIgnoringCase(text, u"dword:")) {
    text.remove_prefix(6);
    // Eight digits fill 32 bits, so the shifts below cannot lose any.
    if (text.empty() || text.size() > 8) {
      Fail("dword: needs 1 to 8 hex digits");
    }
    uint32_t number = 0;
    for (char16_t c : text) {
      const std::optional<int> digit = HexDigit(c);
      if (!digit) {
        Fail("dword: needs 1 to 8 hex digits");
      }
      number = (number << 4) | static_cast<uint32_t>(*digit);
    }
    value.type = kRegDword;
    // Least significant byte first: dword:1a becomes 1A 00 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
      value.data.push_back(static_cast<uint8_t>(number >> shift));
    }
  } else if (StartsWithIgnoringCase(text, u"hex:")) {
    value.type = kRegBinary;
    value.data = ParseHexBytes(text.substr(4));
  } else if (StartsWithIgnoringCase(text, u"hex(")) {
    const size_t close = text.find(u"):");
    // The type starts at index 4, so close == 4 means it is empty and 12 is the limit for eight
    // digits. In "hex(2):" close is 5.
    if (close == std::u16string_view::npos || close == 4 || close > 12) {
      Fail("hex(<type>): needs a type of 1 to 8 hex digits");
    }
    DWORD type = 0;
    for (char16_t c : text.substr(4, close - 4)) {
      const std::optional<int> digit = HexDigit(c);
      if (!digit) {
        Fail("hex(<type>): needs a type of 1 to 8 hex digits");
      }
      type = (type << 4) | static_cast<DWORD>(*digit);
    }
    value.type = type;
    value.data = ParseHexBytes(text.substr(close + 2));
  } else {
    Fail("unknown value data (expected \"text\", dword:, hex:, hex(<type>): or -)");
  }
  keys_.back().values.push_back(std::move(value));
}

// Consumes further lines through NextLine() when the list is continued, so Parse() resumes after
// its last line and errors name the line they occur on. An empty list gives no bytes.
std::vector<uint8_t> Parser::ParseHexBytes(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  bool expectByte = false;  // after a comma a byte must follow
  for (;;) {
    text = TrimLeft(text);
    // A backslash continues the list only as the last character left on the line.
    if (text == u"\\") {
      if (!NextLine()) {
        Fail("the text ends inside a continued hex: list");
      }
      text = TrimRight(lineText_);
      // expectByte survives the jump, so a comma before the backslash still demands a byte on the
      // next line.
      continue;
    }
    if (text.empty()) {
      if (expectByte) {
        Fail("expected a hex byte after ','");
      }
      return bytes;
    }
    const std::optional<int> high = HexDigit(text[0]);
    if (!high) {
      Fail("expected a hex byte");
    }
    int byte = *high;
    text.remove_prefix(1);
    // The second digit is optional: "5,0a" gives 05 0A. A third digit fails below for want of a
    // comma.
    if (!text.empty() && HexDigit(text[0])) {
      byte = byte * 16 + *HexDigit(text[0]);
      text.remove_prefix(1);
    }
    bytes.push_back(static_cast<uint8_t>(byte));
    text = TrimLeft(text);
    expectByte = !text.empty() && text.front() == u',';
    if (expectByte) {
      text.remove_prefix(1);
    } else if (!text.empty() && text != u"\\") {
      Fail("expected ',' between hex bytes");
    }
  }
}

}  // namespace

RegFileError::RegFileError(const std::string& source, int line, const std::string& problem)
    : std::runtime_error(source + ":" + std::to_string(line) + ": " + problem),
      source_(source),
      line_(line) {}

std::vector<RegFileKey> ParseRegFile(std::string_view bytes, const std::string& sourceName) {
  return Parser(bytes, sourceName).Parse();
}

}  // namespace orbel::platform::testing

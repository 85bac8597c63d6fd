// orbel-numbertable OUTPUT: 12345.678 in "N2", "C", "P1", "E3", "G" and
// "#,##0.00;(#,##0.00)" for forty cultures, as UTF-8 lines "culture<TAB>text...".
#include <cstdio>
#include <exception>
#include <string>

#include "orbel/system/Double.h"
#include "orbel/system/Exception.h"
#include "orbel/system/globalization/CultureInfo.h"

using namespace orbel::system;
using globalization::CultureInfo;

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage; 1 means the output could not be opened or closed.
  if (argc != 2) {
    std::fprintf(stderr, "usage: orbel-numbertable OUTPUT\n");
    return 2;
  }
  static const char16_t* const cultures[] = {
      u"en-US", u"en-GB", u"en-IN", u"fr-FR", u"fr-CA", u"fr-CH", u"de-DE", u"de-CH",
      u"de-AT", u"it-IT", u"es-ES", u"es-MX", u"pt-BR", u"pt-PT", u"nl-NL", u"sv-SE",
      u"nb-NO", u"da-DK", u"fi-FI", u"pl-PL", u"cs-CZ", u"hu-HU", u"ro-RO", u"ru-RU",
      u"uk-UA", u"tr-TR", u"el-GR", u"he-IL", u"ar-SA", u"ar-EG", u"fa-IR", u"hi-IN",
      u"bn-IN", u"th-TH", u"zh-CN", u"zh-TW", u"ja-JP", u"ko-KR", u"vi-VN", u"id-ID"};
  static const char16_t* const formats[] = {u"N2", u"C", u"P1", u"E3", u"G", u"#,##0.00;(#,##0.00)"};
  // Binary mode keeps each "\n" a single byte on Windows too, so output from different platforms
  // can be compared byte for byte.
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  for (const char16_t* name : cultures) {
    std::string line = String(name).ToUtf8();
    // The try block spans all formats of a culture. If the third one throws, the line keeps the
    // first two texts, then gets the message in parentheses, and the remaining formats are left
    // out; the next culture still runs.
    try {
      const auto culture = CultureInfo::GetCultureInfo(name);
      for (const char16_t* format : formats) line += "\t" + Double::ToString(12345.678, format, culture).ToUtf8();
    } catch (const std::exception& e) {
      line += std::string("\t(") + e.what() + ")";
    }
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), out);
  }
  // fclose flushes what stdio still buffers, so a write error may first show up here.
  return std::fclose(out) == 0 ? 0 : 1;
}

// Prints the culture values of the conformance list's cultures as tab-separated UTF-8
// lines, "<culture>\t<field>\t<value>", into the file named by the first argument;
// an absent value is "-", an exception "!" and its class.
#include <cstdio>
#include <string>
#include <vector>

#include "ConformanceLocales.h"
#include "TableRows.h"
#include "orbel/system/Exception.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/NumberFormatInfo.h"
#include "orbel/system/globalization/TextInfo.h"

namespace {

using orbel::system::Ref;
using orbel::system::String;
using orbel::system::globalization::CultureInfo;

// Only a null string becomes "-"; an empty one stays an empty field, so a reader of the table can
// tell an absent value from a blank one.
std::string Text(const String& s) { return s.IsNull() ? "-" : s.ToUtf8(); }

void Describe(orbel::conformance::TableRows& table, const char16_t* name) {
  const std::string key = name[0] == 0 ? "(invariant)" : String(name).ToUtf8();
  Ref<CultureInfo> culture;
  // A culture that cannot be looked up gets one "Name" row with "!" and the exception's class, and
  // none of the later rows.
  try {
    culture = CultureInfo::GetCultureInfo(name);
  } catch (const orbel::system::Exception& e) {
    table.Row(key, "Name", [&] { return "!" + e.QualifiedClassName(); });
    return;
  }
  char lcid[16];
  // Pads to at least four hex digits, so 1033 prints as 0x0409; a wider value prints in full, and
  // 16 chars hold even eight digits.
  std::snprintf(lcid, sizeof lcid, "0x%04X", static_cast<unsigned>(culture->LCID()));
  // From here on most getters are called inside the lambda, so they run when Row invokes it. LCID
  // was read above, outside both the lambda and the try block, so an exception there would leave
  // Describe.
  table.Row(key, "Name", [&] { return Text(culture->Name()); });
  table.Row(key, "LCID", [&] { return std::string(lcid); });
  table.Row(key, "Parent", [&] { return Text(culture->Parent()->Name()); });
  table.Row(key, "DisplayName", [&] { return Text(culture->DisplayName()); });
  table.Row(key, "EnglishName", [&] { return Text(culture->EnglishName()); });
  table.Row(key, "NativeName", [&] { return Text(culture->NativeName()); });
  // Each code goes through Text on its own, so two null codes give "-/-" and the slash is present
  // in either case.
  table.Row(key, "ISO", [&] {
    return Text(culture->TwoLetterISOLanguageName()) + "/" +
           Text(culture->ThreeLetterISOLanguageName());
  });
  table.Row(key, "IsNeutral", [&] { return std::string(culture->IsNeutralCulture() ? "1" : "0"); });
  // Fetched once and shared by the four separator rows below. The call is outside the lambdas, so
  // an exception from it ends Describe rather than a single row.
  const auto numbers = culture->NumberFormat();
  table.Row(key, "DecimalSeparator", [&] { return Text(numbers->NumberDecimalSeparator()); });
  table.Row(key, "GroupSeparator", [&] { return Text(numbers->NumberGroupSeparator()); });
  table.Row(key, "CurrencyDecimalSeparator",
            [&] { return Text(numbers->CurrencyDecimalSeparator()); });
  table.Row(key, "CurrencyGroupSeparator", [&] { return Text(numbers->CurrencyGroupSeparator()); });
  const auto text = culture->TextInfo();
  table.Row(key, "ANSICodePage", [&] { return std::to_string(text->ANSICodePage()); });
  table.Row(key, "OEMCodePage", [&] { return std::to_string(text->OEMCodePage()); });
  table.Row(key, "IsRightToLeft", [&] { return std::string(text->IsRightToLeft() ? "1" : "0"); });
  table.Row(key, "ListSeparator", [&] { return Text(text->ListSeparator()); });
  table.Row(key, "CompareInfo.Name", [&] { return Text(culture->CompareInfo()->Name()); });
}

}  // namespace

int main(int argc, char** argv) {
  // The rows follow the order of kLocales, and the result of WriteTable is the exit code.
  return orbel::conformance::WriteTable(argc, argv, [](orbel::conformance::TableRows& rows) {
    for (const char16_t* name : orbel::conformance::kLocales) Describe(rows, name);
  });
}

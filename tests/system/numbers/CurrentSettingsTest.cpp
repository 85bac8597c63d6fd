// Numbers formatted and parsed without a provider follow the thread's current culture:
// every change of the culture, or of the settings of a writable culture's
// NumberFormat, is seen by the very next call.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "orbel/system/Double.h"
#include "orbel/system/Int32.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/NumberFormatInfo.h"

namespace orbel::system::globalization {
namespace {

// A culture of a derived class whose number settings are its own.
class SignedCulture : public CultureInfo {
 public:
  explicit SignedCulture(const String& negativeSign)
      : CultureInfo(String(u""), false),
        settings_(std::static_pointer_cast<NumberFormatInfo>(NumberFormatInfo::InvariantInfo()->Clone())) {
    settings_->NegativeSign(negativeSign);
  }
  Ref<NumberFormatInfo> NumberFormat() const override { return settings_; }

 private:
  Ref<NumberFormatInfo> settings_;
};

// The value that text parses to under the current culture, shown invariantly.
String ParsedBack(const char16_t* text) {
  return Double::ToString(Double::Parse(text), u"R", NumberFormatInfo::InvariantInfo());
}

TEST(CurrentSettingsTest, EveryChangeReachesTheNextCall) {
  const auto english = std::make_shared<CultureInfo>(String(u"en-US"), false);
  const auto german = std::make_shared<CultureInfo>(String(u"de-DE"), false);
  const auto derived = std::make_shared<SignedCulture>(String(u"minus "));
  std::optional<ScopedCurrentCulture> scope;
  const auto twoItems = [] { return String::Format(u"{0} of {1}", 7, -42); };
  const auto grouped = [] { return String::Format(u"{0:N0}", -1234567); };
  const auto plain = [] { return Int32::ToString(-5); };
  const auto written = [] {
    char16_t buffer[8];
    int32_t length = 0;
    Int32::TryFormat(-5, buffer, length);
    return String(std::u16string_view(buffer, static_cast<std::size_t>(length)));
  };
  const struct {
    const char* step;
    std::function<void()> change;
    std::function<String()> format;
    const char16_t* expected;
  } steps[] = {
      // The thread has no culture yet: the first call makes the user default.
      {"first call", [] {}, [] { return String::Format(u"{0}", 7); }, u"7"},
      {"set en-US", [&] { CultureInfo::CurrentCulture(english); }, twoItems, u"7 of -42"},
      {"en-US sign", [&] { english->NumberFormat()->NegativeSign(u"~"); }, twoItems, u"7 of ~42"},
      {"en-US sign, ToString", [] {}, plain, u"~5"},
      {"en-US sign, TryFormat", [] {}, written, u"~5"},
      {"en-US sign, Parse", [] {}, [] { return ParsedBack(u"~2.5"); }, u"-2.5"},
      {"scoped de-DE", [&] { scope.emplace(german); }, grouped, u"-1.234.567"},
      {"de-DE separator", [&] { german->NumberFormat()->NumberGroupSeparator(u"_"); }, grouped, u"-1_234_567"},
      {"de-DE, Parse", [] {}, [] { return ParsedBack(u"-1_234,5"); }, u"-1234.5"},
      {"scope ends", [&] { scope.reset(); }, grouped, u"~1,234,567"},
      {"derived culture", [&] { CultureInfo::CurrentCulture(derived); }, twoItems, u"7 of minus 42"},
      {"derived sign", [&] { derived->NumberFormat()->NegativeSign(u"neg"); }, plain, u"neg5"},
      {"scoped en-US", [&] { scope.emplace(english); }, plain, u"~5"},
      {"back to derived", [&] { scope.reset(); }, plain, u"neg5"},
      // Clearing a culture's data drops its settings (and the thread's culture).
      {"cleared en-US", [&] {
         english->ClearCachedData();
         CultureInfo::CurrentCulture(english);
       },
       twoItems, u"7 of -42"},
      {"invariant", [] { CultureInfo::CurrentCulture(CultureInfo::InvariantCulture()); }, grouped, u"-1,234,567"},
  };
  // On a thread of its own, whose cultures start unset and leave no trace here.
  std::vector<std::u16string> actual;
  std::thread([&] {
    for (const auto& s : steps) {
      try {
        s.change();
        actual.emplace_back(s.format().View());
      } catch (const std::exception& e) {
        actual.emplace_back(u"threw: " + String::FromUtf8(e.what()).ToU16String());
      }
    }
  }).join();
  for (std::size_t i = 0; i < std::size(steps); ++i)
    EXPECT_EQ(actual[i], std::u16string(steps[i].expected)) << steps[i].step;
}

}  // namespace
}  // namespace orbel::system::globalization

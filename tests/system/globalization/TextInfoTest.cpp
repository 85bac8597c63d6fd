// TextInfo: casing of strings and characters, the library's own title casing below
// version 6.1, code pages, reading direction, the list separator and its read-only
// rule, and identity.
#include "orbel/system/globalization/TextInfo.h"

#include <gtest/gtest.h>

#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system::globalization {
namespace {

using platform::testing::ScopedOsVersion;
using tests::Differs;
using tests::LeftOut;
using tests::Printable;

// The TextInfo belongs to the culture cached for this thread, so repeated calls share it and a
// change made to it lasts beyond the test that made it.
Ref<TextInfo> TextOf(const char16_t* culture) {
  return CultureInfo::GetCultureInfo(culture)->TextInfo();
}

TEST(TextInfoTest, AbsentStaysAbsentAndEmptyStaysEmpty) {
  const Ref<TextInfo> text = TextOf(u"en-US");
  EXPECT_TRUE(text->ToLower(String()).IsNull());
  EXPECT_TRUE(text->ToUpper(String()).IsNull());
  EXPECT_TRUE(text->ToTitleCase(String()).IsNull());
  // Both checks are needed: an absent string could also count as empty, so IsNull() is what tells
  // the two apart.
  for (const String& s : {text->ToLower(u""), text->ToUpper(u""), text->ToTitleCase(u"")}) {
    EXPECT_FALSE(s.IsNull());
    EXPECT_TRUE(s.empty());
  }
}

TEST(TextInfoTest, CasingFollowsTheCulture) {
  const struct {
    const char16_t* culture;
    char16_t c, upper, lower;
    Differs differs;
  } cases[] = {
      {u"en-US", u'a', u'A', u'a', Differs::kNowhere},
      {u"en-US", u'A', u'A', u'a', Differs::kNowhere},
      {u"en-US", u'i', u'I', u'i', Differs::kNowhere},
      {u"en-US", u'1', u'1', u'1', Differs::kNowhere},
      {u"en-US", 0x0218, 0x0218, 0x0219, Differs::kNowhere},  // S with comma below
      {u"en-US", 0x00DF, 0x00DF, 0x00DF, Differs::kNowhere},  // ß has no one-unit capital
      {u"el-GR", 0x03C2, 0x03A3, 0x03C2, Differs::kNowhere},
      {u"tr-TR", u'i', 0x0130, u'i', Differs::kNowhere},
      {u"tr-TR", u'I', u'I', 0x0131, Differs::kNowhere},
      {u"", u'i', u'I', u'i', Differs::kNowhere},
  };
  for (const auto& c : cases) {
    // A row can be marked with the platform on which its answer differs and is then passed over
    // there. All the present rows are marked kNowhere.
    if (LeftOut(c.differs)) continue;
    SCOPED_TRACE(Printable(c.culture) + " " + Printable(std::u16string(1, c.c)));
    const Ref<TextInfo> text = TextOf(c.culture);
    EXPECT_EQ(text->ToUpper(c.c), c.upper);
    EXPECT_EQ(text->ToLower(c.c), c.lower);
    // The table holds bare characters with no terminator, so the length 1 is required. The string
    // form must give the same result as the character form above.
    EXPECT_EQ(text->ToUpper(String(&c.c, 1)), String(&c.upper, 1));
  }
  EXPECT_EQ(TextOf(u"tr-TR")->ToUpper(u"istanbul"), String(u"\u0130STANBUL"));
}

// Overriding the string mapping changes the character mapping too; a mapping that
// comes back empty leaves the character as it is.
class EmptyMapping : public TextInfo {
 public:
  using TextInfo::TextInfo;
  using TextInfo::ToLower;
  using TextInfo::ToUpper;
  // Declaring the string overloads here hides the base class's character overloads, and the
  // using-declarations above bring them back. Without them the calls with a single character in
  // the test below would not reach the base class.
  String ToLower(const String&) const override { return String(u""); }
  // For "a" this gives "<a>", three units, from which the character mapping can keep only the
  // first. That is how the test recognises that the override was used.
  String ToUpper(const String& s) const override {
    return String::Concat({u"<", s.View(), u">"});
  }
};

TEST(TextInfoTest, CharacterMappingGoesThroughTheStringMapping) {
  const EmptyMapping text(CultureInfo::InvariantCulture()->Locale(), false);
  EXPECT_EQ(text.ToLower(u'A'), u'A');
  EXPECT_EQ(text.ToUpper(u'a'), u'<');
}

TEST(TextInfoTest, TitleCasingBelow61UsesTheLibrarysWordRules) {
  // A word's first letter takes its title case, and the rest is lowered only if it holds a
  // lower-case letter. So "HeLLo" becomes "Hello", but in "hELLO" the rest is "ELLO" and stays. An
  // apostrophe does not end a word, a hyphen does, and in "1st" the digit is passed over and the s
  // is raised.
  const struct {
    const char16_t* text;
    const char16_t* expected;
  } cases[] = {
      {u"hello world", u"Hello World"},
      {u"HeLLo", u"Hello"},
      {u"hELLO", u"HELLO"},  // no lower-case letter after the first
      {u"NASA", u"NASA"},
      {u"don't stop", u"Don't Stop"},
      {u"1st place", u"1St Place"},
      {u"end.", u"End."},
      {u"...", u"..."},
      {u"a", u"A"},
      {u"  two  spaces ", u"  Two  Spaces "},
      {u"tab\tand\nline", u"Tab\tAnd\nLine"},
      {u"hyphen-ated words", u"Hyphen-Ated Words"},
      {u"\u01C6emal", u"\u01C5emal"},                // dž: its title case is Dž
      {u"\u01C5EMAL", u"\u01C5EMAL"},                // already title case, no lower case
      {u"\u01C5emAL", u"\u01C5emal"},
      {u"\u00E9cole \u00C9T\u00C9", u"\u00C9cole \u00C9T\u00C9"},
      {u"\U00010428\U00010429 x", u"\U00010400\U00010429 X"},  // Deseret, outside the BMP
      {u"caf\u0065\u0301 ole", u"Cafe\u0301 Ole"},  // the mark belongs to the word
      {u"\u03B1\u03B2\u03B3 \u03B4", u"\u0391\u03B2\u03B3 \u0394"},
      {u"x\xD800y z", u"X\xD800y Z"},                // an unpaired surrogate stays
      {u"\xDC00z", u"\xDC00Z"},
  };
  const ScopedOsVersion simulated(6, 0);
  const Ref<TextInfo> text = TextOf(u"en-US");
  for (const auto& c : cases) {
    // Both sides are compared in printable form, so that a failure can show the unpaired
    // surrogates of the last rows.
    EXPECT_EQ(Printable(text->ToTitleCase(c.text).View()), Printable(c.expected))
        << Printable(c.text);
  }
  // The first letter takes the table's title case, the rest of a word the culture's
  // lower case (also by LCID).
  const ScopedOsVersion older(5, 1);
  const orbel::testing::DownlevelLibrary nlsdl;
  // Built directly and not through TextOf, which could return the culture this thread cached
  // before the version was changed to 5.1.
  const TextInfo turkish(CultureInfo(u"tr-TR", false).Locale(), false);
  EXPECT_EQ(turkish.ToTitleCase(u"aIb Ix \u0131i"), String(u"A\u0131b Ix Ii"));
}

TEST(TextInfoTest, TitleCasingFrom61IsThePlatforms) {
  // Wine's LCMapStringEx does not know LCMAP_TITLECASE.
  if (LeftOut(Differs::kOnWine)) GTEST_SKIP() << "Wine lacks LCMAP_TITLECASE";
  const ScopedOsVersion simulated(6, 1);
  // The input tells the two implementations apart: the library's own rules would keep "ORLD",
  // which has no lower-case letter, and give "Hello WORLD".
  EXPECT_EQ(TextOf(u"en-US")->ToTitleCase(u"hello wORLD"), String(u"Hello World"));
}

TEST(TextInfoTest, CodePagesAndReadingDirection) {
  const struct {
    const char16_t* culture;
    int32_t ansi, oem, ebcdic, mac;
    bool rightToLeft;
  } cases[] = {
      {u"en-US", 1252, 437, 37, 10000, false},
      {u"de-DE", 1252, 850, 20273, 10000, false},
      {u"ru-RU", 1251, 866, 20880, 10007, false},
      {u"ja-JP", 932, 932, 20290, 10001, false},  // reading layout 2: vertical
      {u"ar-SA", 1256, 720, 20420, 10004, true},
      {u"he-IL", 1255, 862, 500, 10005, true},
  };
  for (const uint32_t major : {10u, 6u}) {  // from the platform, and from the table below 6.1
    const ScopedOsVersion simulated(major, 0);
    for (const auto& c : cases) {
      SCOPED_TRACE(Printable(c.culture) + " at " + std::to_string(major));
      // A new object for each version, so that code pages already read by one made under the other
      // version cannot answer for it.
      const TextInfo text(CultureInfo::GetCultureInfo(c.culture)->Locale(), false);
      EXPECT_EQ(text.ANSICodePage(), c.ansi);
      EXPECT_EQ(text.OEMCodePage(), c.oem);
      EXPECT_EQ(text.EBCDICCodePage(), c.ebcdic);
      EXPECT_EQ(text.MacCodePage(), c.mac);
      // A layout other than the usual one does not by itself mean right to left: the vertical
      // layout of ja-JP has to give false.
      EXPECT_EQ(text.IsRightToLeft(), c.rightToLeft);
    }
  }
}

TEST(TextInfoTest, ListSeparatorOfAReadOnlyObjectCannotBeSet) {
  const Ref<TextInfo> invariant = CultureInfo::InvariantCulture()->TextInfo();
  EXPECT_EQ(invariant->ListSeparator(), String(u","));
  // The value is checked before the read-only flag: the object is read-only, yet an absent
  // separator gives ArgumentNullException and not InvalidOperationException.
  orbel::testing::ExpectArgumentError<ArgumentNullException>(
      [&] { invariant->ListSeparator(String()); }, u"value");
  try {
    invariant->ListSeparator(u";");
    ADD_FAILURE() << "set";
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), String(u"Instance is read-only."));
  }
  // The refused call must leave the old separator in place.
  EXPECT_EQ(invariant->ListSeparator(), String(u","));

  const Ref<TextInfo> german = TextOf(u"de-DE");
  EXPECT_EQ(german->ListSeparator(), String(u";"));
  // The setter returns the separator just set, and the next line confirms that it was also stored.
  EXPECT_EQ(german->ListSeparator(u"|"), String(u"|"));
  EXPECT_EQ(german->ListSeparator(), String(u"|"));
  // This object is shared through the thread's culture cache, so the separator is put back for
  // whatever uses de-DE on this thread later.
  german->ListSeparator(u";");
}

TEST(TextInfoTest, CloneIsWritableWithTheSameValues) {
  const Ref<TextInfo> invariant = CultureInfo::InvariantCulture()->TextInfo();
  const int32_t ansi = invariant->ANSICodePage();
  const auto clone = std::dynamic_pointer_cast<TextInfo>(invariant->Clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_FALSE(clone->IsReadOnly());
  EXPECT_TRUE(invariant->IsReadOnly());
  EXPECT_EQ(clone->ANSICodePage(), ansi);
  EXPECT_EQ(clone->ListSeparator(u"/"), String(u"/"));
  // The clone holds its own separator: setting it to "/" must not show in the read-only original.
  EXPECT_EQ(invariant->ListSeparator(), String(u","));
  // Equality still holds although the separator and the read-only flag now differ, because neither
  // takes part in it.
  EXPECT_TRUE(OrbelObject::Equals(clone, invariant));
}

TEST(TextInfoTest, EqualByCultureName) {
  const auto a = std::make_shared<TextInfo>(CultureInfo(u"en-US", true).Locale(), false);
  // The name's spelling and the flags differ from those of the first object, and the two are still
  // equal, since both locales carry the name "en-US".
  const auto b = std::make_shared<TextInfo>(CultureInfo(u"EN-us", false).Locale(), true);
  const auto c = std::make_shared<TextInfo>(CultureInfo(u"en-GB", false).Locale(), true);
  EXPECT_TRUE(OrbelObject::Equals(a, b));
  EXPECT_EQ(a->toHash(), b->toHash());
  // The hash is that of the culture name, which keeps it in step with equality: equal objects must
  // have equal hashes.
  EXPECT_EQ(a->toHash(), String::GetStringHash(u"en-US"));
  EXPECT_FALSE(OrbelObject::Equals(a, c));
  EXPECT_FALSE(OrbelObject::Equals(a, CultureInfo::InvariantCulture()->CompareInfo()));
  EXPECT_EQ(a->ToString(), String(u"TextInfo - en-US"));
  EXPECT_EQ(a->CultureName(), String(u"en-US"));
  EXPECT_EQ(a->toString(), "TextInfo - en-US");
}

}  // namespace
}  // namespace orbel::system::globalization

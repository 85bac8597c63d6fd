/*
 * Tests how string tables in a binary resource image are opened and searched. Build writes a small
 * valid image and records where its fields lie, so a test can overwrite one field and name the
 * exact ResourceStatus it expects from TryOpen or from a later lookup. The StringResourcesTest
 * cases turn to the shipped image, whose keys and texts are written out again in kShippedTexts. A
 * reader looks into the caller's bytes rather than a copy, as the caching test shows, so the bytes
 * of an image must outlive the reader opened on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "internals/resources/EmbeddedImage.h"
#include "internals/resources/FormattedString.h"
#include "internals/resources/InternalResource.h"
#include "internals/resources/ResourceKeys.h"
#include "internals/resources/StringResources.h"

namespace orbel::internals::resources {
namespace {

using system::String;

// ----- A small image built in the test, with the offsets of its fields -----

struct Entry {
  // Written to the image as little-endian UTF-16, behind its length in bytes.
  std::u16string key;
  std::string text;  // UTF-8
};

// What Build can vary. The defaults give a plain valid image: header version 1, reader version 2,
// no type names and a type code of one byte.
struct Options {
  int32_t headerVersion = 1;
  int32_t readerVersion = 2;
  // Each name is written with its own length prefix, so the names also decide how much padding
  // follows: "X" takes two bytes and leaves 5 of the usual 7.
  std::vector<std::string> typeNames;
  std::size_t typeCodeBytes = 1;  // width of the type code's 7-bit encoding
};

// An image together with the places of its fields, all counted from the image's first byte. They
// describe the image as Build wrote it: overwriting bytes leaves them right, but inserting or
// removing bytes ahead of a field would make them stale.
struct Image {
  std::vector<uint8_t> bytes;
  std::size_t headerVersionAt = 0;
  std::size_t headerBytesAt = 0;
  std::size_t readerNameAt = 0;
  std::size_t readerVersionAt = 0;
  std::size_t countAt = 0;
  std::size_t typeCountAt = 0;
  std::size_t paddingAt = 0;
  // Between 0 and 7; when it is 0, paddingAt is already the first byte of the hashes.
  std::size_t paddingLength = 0;
  std::size_t namePositionsAt = 0;
  std::size_t dataSectionFieldAt = 0;
  std::size_t nameSection = 0;
  std::size_t dataSection = 0;
  // One element per entry, in the order given to Build. Each is the place of the name's length, so
  // nameEntries[1] + 1 is the first byte of the second name.
  std::vector<std::size_t> nameEntries;  // absolute offsets
  // Each is the place of the type code that starts the entry's data.
  std::vector<std::size_t> dataEntries;  // absolute offsets
};

// This and the next three functions change one option and keep the others at their defaults, so a
// row of a case table can state its single departure in one expression.
Options HeaderVersion(int32_t v) {
  Options o;
  o.headerVersion = v;
  return o;
}
Options ReaderVersion(int32_t v) {
  Options o;
  o.readerVersion = v;
  return o;
}
Options TypeNames(std::vector<std::string> names) {
  Options o;
  o.typeNames = std::move(names);
  return o;
}
Options TypeCodeBytes(std::size_t n) {
  Options o;
  o.typeCodeBytes = n;
  return o;
}

// Least significant byte first, whatever the byte order of the machine: 0xBEEFCACE becomes CE CA
// EF BE.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Overwrites four bytes in place, in the byte order of PutU32. Nothing moves, so the offsets
// recorded in the image stay valid. The caller must keep `at` + 3 inside the image.
void SetU32(Image& image, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) image.bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// 7-bit encoding of `v`, stretched with continuation bytes to at least `width` bytes.
void Put7Bit(std::vector<uint8_t>& out, uint64_t v, std::size_t width = 1) {
  // `written` counts the byte being made, so even the value 0 gives one byte. 200 becomes C8 01,
  // and 1 with a width of 5 becomes 81 80 80 80 00, the same value in a longer form.
  for (std::size_t written = 1;; ++written) {
    // Decided before the shift: 0x80 or more means that bits are left for a next byte, and a count
    // still below `width` asks for a filler byte.
    const bool more = v >= 0x80 || written < width;
    out.push_back(static_cast<uint8_t>((v & 0x7F) | (more ? 0x80 : 0)));
    v >>= 7;
    if (!more) return;
  }
}

// The length counts bytes, not characters: the text of "Beta" has 10 characters but takes 12 bytes
// in UTF-8, so its prefix is 12.
void PutPrefixed(std::vector<uint8_t>& out, std::string_view s) {
  Put7Bit(out, s.size());
  out.insert(out.end(), s.begin(), s.end());
}

// The tests rely on this order and on there being three entries. Gamma comes last, so its lookup
// has to pass the other two names, and its text ends the image.
const std::vector<Entry> kEntries = {
    {u"Alpha", "First"},
    {u"Beta", "Zweite \xC3\xA9t\xC3\xA9"},
    {u"Gamma", "third"},
};

// Writes the sections in file order and notes each offset just before its field is written. With
// the default arguments the header names take 145 bytes, the padding ends at 176, the names start
// at 204, the data starts at 247, and the image is 275 bytes long.
Image Build(const std::vector<Entry>& entries = kEntries, const Options& options = {}) {
  Image image;
  std::vector<uint8_t>& out = image.bytes;
  PutU32(out, 0xBEEFCACE);
  image.headerVersionAt = out.size();
  PutU32(out, static_cast<uint32_t>(options.headerVersion));
  // Collected apart from `out` because the size of the two names is stored ahead of them.
  std::vector<uint8_t> header;
  PutPrefixed(header,
              "System.Resources.ResourceReader, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089");
  PutPrefixed(header, "System.Resources.RuntimeResourceSet");
  image.headerBytesAt = out.size();
  PutU32(out, static_cast<uint32_t>(header.size()));
  image.readerNameAt = out.size();
  out.insert(out.end(), header.begin(), header.end());
  image.readerVersionAt = out.size();
  PutU32(out, static_cast<uint32_t>(options.readerVersion));
  image.countAt = out.size();
  PutU32(out, static_cast<uint32_t>(entries.size()));
  image.typeCountAt = out.size();
  PutU32(out, static_cast<uint32_t>(options.typeNames.size()));
  for (const std::string& name : options.typeNames) PutPrefixed(out, name);
  image.paddingAt = out.size();
  // The tables behind the padding start at a multiple of 8. At most 7 bytes are needed, so the
  // index stays within the 8 letters of the pattern.
  for (std::size_t i = 0; out.size() % 8 != 0; ++i) out.push_back("PADPADPA"[i]);
  image.paddingLength = out.size() - image.paddingAt;

  std::vector<uint8_t> names;
  std::vector<uint8_t> data;
  std::vector<uint32_t> positions;
  std::vector<std::size_t> dataOffsets;
  for (const Entry& e : entries) {
    // Taken before the entry is appended, and counted from the start of the name section: 0, 15
    // and 28 for the default entries.
    positions.push_back(static_cast<uint32_t>(names.size()));
    // The length is in bytes, two for each unit, so a valid one is even: 8 for "Beta".
    Put7Bit(names, e.key.size() * 2);
    for (char16_t u : e.key) {
      names.push_back(static_cast<uint8_t>(u));
      names.push_back(static_cast<uint8_t>(u >> 8));
    }
    // Also taken before the append, so the offset stored behind the name leads to the entry's type
    // code: 0, 7 and 21 for the default entries.
    dataOffsets.push_back(data.size());
    PutU32(names, static_cast<uint32_t>(data.size()));
    // Code 1 is the one the lookups accept; RefusesMalformedImages expects kBadTypeCode for 0 and
    // for 2.
    Put7Bit(data, 1, options.typeCodeBytes);
    PutPrefixed(data, e.text);
  }
  // The keys are found although these are zeros. A reader that began to search by hash would need
  // real values here.
  for (std::size_t i = 0; i < entries.size(); ++i) PutU32(out, 0);  // hashes: unused
  image.namePositionsAt = out.size();
  for (uint32_t p : positions) PutU32(out, p);
  image.dataSectionFieldAt = out.size();
  // Both section starts are worked out before the data section field is written, because that
  // field holds one of them. By default the field is at 200, the names start at 200 + 4 = 204, and
  // their 43 bytes put the data at 247.
  image.nameSection = out.size() + 4;
  image.dataSection = image.nameSection + names.size();
  PutU32(out, static_cast<uint32_t>(image.dataSection));
  out.insert(out.end(), names.begin(), names.end());
  out.insert(out.end(), data.begin(), data.end());
  // The offsets become absolute only now, since the start of the data depends on the finished size
  // of the names.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    image.nameEntries.push_back(image.nameSection + positions[i]);
    image.dataEntries.push_back(image.dataSection + dataOffsets[i]);
  }
  return image;
}

// Uses EXPECT_EQ because the ASSERT macros return without a value and so do not compile in a
// function that returns one. A test that must stop after a failed open checks the pointer itself.
std::unique_ptr<InternalResource> Open(const std::vector<uint8_t>& bytes) {
  std::unique_ptr<InternalResource> reader;
  EXPECT_EQ(InternalResource::TryOpen(bytes, reader), ResourceStatus::kOk);
  return reader;
}

// Opens the image and, if that works, looks up `key`: the first failure, or kOk.
ResourceStatus OpenAndRead(const std::vector<uint8_t>& bytes, std::u16string_view key,
                           String* text = nullptr) {
  std::unique_ptr<InternalResource> reader;
  if (ResourceStatus s = InternalResource::TryOpen(bytes, reader); s != ResourceStatus::kOk) {
    return s;
  }
  String found;
  const ResourceStatus s = reader->TryGetString(key, found);
  if (text != nullptr) *text = found;
  return s;
}

// The offsets the reader works out must agree with those Build noted. In the plain image the type
// table would start at 169, so 7 padding bytes lead to 176. The header version 2 case keeps the
// same header names, which lets the stored size of 145 bytes lead past them.
TEST(InternalResourceTest, ReadsCraftedImageLayouts) {
  // Type names of 0, 2 and 7 bytes give 7, 5 and 0 padding bytes.
  const struct {
    const char* name;
    Options options;
    std::size_t padding;
  } cases[] = {
      {"plain", {}, 7},
      {"one type name", TypeNames({"X"}), 5},
      {"no padding", TypeNames({"ABCDEF"}), 0},
      {"reader version 1", ReaderVersion(1), 7},
      {"header version 2 skips the header bytes", HeaderVersion(2), 7},
      {"type code in five bytes", TypeCodeBytes(5), 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Image image = Build(kEntries, c.options);
    // Checks the builder before the reader, so that a layout with the wrong padding is not taken
    // for a reader error.
    ASSERT_EQ(image.paddingLength, c.padding);
    std::unique_ptr<InternalResource> reader = Open(image.bytes);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->Count(), 3);
    EXPECT_EQ(reader->TypeCount(), static_cast<int32_t>(c.options.typeNames.size()));
    // The type names start right behind their four-byte count.
    EXPECT_EQ(reader->TypeTable(), image.typeCountAt + 4);
    EXPECT_EQ(reader->NamePositions(), image.namePositionsAt);
    EXPECT_EQ(reader->NameSection(), image.nameSection);
    EXPECT_EQ(reader->DataSection(), image.dataSection);
    // One reader serves all three lookups, so the second and third keys are found while the cache
    // already holds earlier ones.
    for (const Entry& e : kEntries) {
      String text;
      ASSERT_EQ(reader->TryGetString(e.key, text), ResourceStatus::kOk);
      EXPECT_EQ(text, String::FromUtf8(e.text));
    }
  }
}

// Some faults show when the image is opened and others only in a lookup, and OpenAndRead reports
// whichever comes first. The key is chosen so that the lookup meets the damage: with a broken
// first or second name entry, asking for "Gamma" makes the scan pass it.
TEST(InternalResourceTest, RefusesMalformedImages) {
  using Mutation = std::function<void(Image&)>;
  // Several rows sit right at a limit. A type code of five bytes is read in the layout test, but
  // six bytes give kLongInteger. A count of 0xFFFFFFFF is negative as a signed number, while
  // 0x7FFFFFFF is positive and fails only because its tables would not fit in the image.
  const struct {
    const char* name;
    Options options;
    Mutation mutate;
    // The last four rows leave the image intact and vary only this, to show that a key must match
    // in full and in case.
    std::u16string_view key;
    ResourceStatus expected;
  } cases[] = {
      {"bad magic", {}, [](Image& m) { m.bytes[0] ^= 1; }, u"Beta", ResourceStatus::kBadMagic},
      {"header version 0", HeaderVersion(0), {}, u"Beta", ResourceStatus::kBadHeaderVersion},
      {"header version -1", HeaderVersion(-1), {}, u"Beta", ResourceStatus::kBadHeaderVersion},
      {"header bytes beyond the image", HeaderVersion(2),
       [](Image& m) { SetU32(m, m.headerBytesAt, 0xFFFFFFF0); }, u"Beta",
       ResourceStatus::kTruncated},
      {"type name length past five bytes",
       {},
       [](Image& m) { std::fill_n(m.bytes.begin() + m.readerNameAt, 5, 0xFF); },
       u"Beta",
       ResourceStatus::kLongInteger},
      {"reader version 0", ReaderVersion(0), {}, u"Beta", ResourceStatus::kBadReaderVersion},
      {"reader version 3", ReaderVersion(3), {}, u"Beta", ResourceStatus::kBadReaderVersion},
      {"negative count",
       {},
       [](Image& m) { SetU32(m, m.countAt, 0xFFFFFFFF); },
       u"Beta",
       ResourceStatus::kNegativeCount},
      {"negative type count",
       {},
       [](Image& m) { SetU32(m, m.typeCountAt, 0x80000000); },
       u"Beta",
       ResourceStatus::kNegativeCount},
      {"count beyond the image",
       {},
       [](Image& m) { SetU32(m, m.countAt, 0x7FFFFFFF); },
       u"Beta",
       ResourceStatus::kTruncated},
      {"type names beyond the image",
       {},
       [](Image& m) { SetU32(m, m.typeCountAt, 1000); },
       u"Beta",
       ResourceStatus::kTruncated},
      {"first padding byte",
       {},
       [](Image& m) { m.bytes[m.paddingAt] = 'X'; },
       u"Beta",
       ResourceStatus::kBadPadding},
      {"last padding byte",
       {},
       [](Image& m) { m.bytes[m.paddingAt + m.paddingLength - 1] = 0; },
       u"Beta",
       ResourceStatus::kBadPadding},
      {"odd name length",
       {},
       [](Image& m) { m.bytes[m.nameEntries[0]] = 9; },
       u"Gamma",
       ResourceStatus::kOddNameLength},
      {"name length beyond the image",
       {},
       [](Image& m) {
         // The first name now claims 126 bytes, while the shortened image has only 39 left behind
         // the length byte. The value is even, so the fault cannot be taken for an odd length.
         m.bytes[m.nameEntries[0]] = 0x7E;
         m.bytes.resize(m.nameEntries[0] + 40);
       },
       u"Gamma",
       ResourceStatus::kTruncated},
      {"name position beyond the image",
       {},
       [](Image& m) { SetU32(m, m.namePositionsAt + 4, 0x7FFFFFF0); },
       u"Gamma",
       ResourceStatus::kTruncated},
      {"data offset beyond the image",
       {},
       [](Image& m) { SetU32(m, m.nameEntries[1] + 1 + 8, 0xFFFFFFFF); },
       u"Beta",
       ResourceStatus::kTruncated},
      {"data section beyond the image",
       {},
       [](Image& m) { SetU32(m, m.dataSectionFieldAt, 0xFFFFFF00); },
       u"Alpha",
       ResourceStatus::kTruncated},
      {"type code 2",
       {},
       [](Image& m) { m.bytes[m.dataEntries[1]] = 2; },
       u"Beta",
       ResourceStatus::kBadTypeCode},
      {"type code 0",
       {},
       [](Image& m) { m.bytes[m.dataEntries[1]] = 0; },
       u"Beta",
       ResourceStatus::kBadTypeCode},
      {"type code in six bytes", TypeCodeBytes(6), {}, u"Beta", ResourceStatus::kLongInteger},
      {"text beyond the image",
       {},
       [](Image& m) { m.bytes[m.dataEntries[2] + 1] = 0x7F; },
       u"Gamma",
       ResourceStatus::kTruncated},
      {"absent key", {}, {}, u"Delta", ResourceStatus::kKeyNotFound},
      {"wrong case", {}, {}, u"beta", ResourceStatus::kKeyNotFound},
      {"key prefix", {}, {}, u"Bet", ResourceStatus::kKeyNotFound},
      {"empty key", {}, {}, u"", ResourceStatus::kKeyNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image image = Build(kEntries, c.options);
    // Rows without a mutation hold an empty std::function, which would throw
    // std::bad_function_call if it were called.
    if (c.mutate) c.mutate(image);
    EXPECT_EQ(OpenAndRead(image.bytes, c.key), c.expected);
  }
}

TEST(InternalResourceTest, NoPrefixOfAnImageIsReadPastItsEnd) {
  // Each prefix lives in a buffer of exactly its size, so the sanitizers see any overread.
  const Image image = Build();
  // Starts with the empty prefix, which must give kTruncated rather than kBadMagic, and ends with
  // 274 bytes, one short of the whole image.
  for (std::size_t n = 0; n < image.bytes.size(); ++n) {
    SCOPED_TRACE(n);
    const std::vector<uint8_t> prefix(image.bytes.begin(),
                                      image.bytes.begin() + static_cast<std::ptrdiff_t>(n));
    // The last entry's text ends the image, so its lookup fails for every prefix.
    EXPECT_EQ(OpenAndRead(prefix, u"Gamma"), ResourceStatus::kTruncated);
  }
}

TEST(InternalResourceTest, EnumeratesKeysWithinTheCount) {
  const Image image = Build();
  std::unique_ptr<InternalResource> reader = Open(image.bytes);
  // Index order is the order of the name position table, which Build fills in the order of
  // kEntries.
  for (int32_t i = 0; i < 3; ++i) {
    std::u16string key;
    ASSERT_EQ(reader->TryGetKey(i, key), ResourceStatus::kOk);
    EXPECT_EQ(key, kEntries[static_cast<std::size_t>(i)].key);
  }
  // One below the first index, the first one past the last, and the largest value an index can
  // take.
  for (int32_t index : {-1, 3, INT32_MAX}) {
    std::u16string key;
    EXPECT_EQ(reader->TryGetKey(index, key), ResourceStatus::kIndexBeyondCount) << index;
  }
}

// The test changes the image while the reader is open. The position of a known key then comes from
// the cache, but its text comes from the bytes as they are now. The vector must not be resized
// meanwhile, since that could move the bytes the reader looks at.
TEST(InternalResourceTest, CachesPositionsButDecodesTextsEveryTime) {
  Image image = Build();
  std::unique_ptr<InternalResource> reader = Open(image.bytes);
  // Beta enters the cache with its first successful lookup, not when the image is opened, and that
  // lookup does not bring in Gamma, which lies behind it.
  EXPECT_FALSE(reader->IsCached(u"Beta"));
  String first;
  ASSERT_EQ(reader->TryGetString(u"Beta", first), ResourceStatus::kOk);
  EXPECT_TRUE(reader->IsCached(u"Beta"));
  EXPECT_FALSE(reader->IsCached(u"Gamma"));

  // Spoil the name entry: only a lookup served from the cache still finds the key.
  image.bytes[image.nameEntries[1]] = 7;
  // The type code and the length take one byte each, so the text starts two bytes into the entry.
  image.bytes[image.dataEntries[1] + 2] = 'z';  // 'Z' of "Zweite"
  String second;
  ASSERT_EQ(reader->TryGetString(u"Beta", second), ResourceStatus::kOk);
  EXPECT_EQ(second, String(u"zweite \u00E9t\u00E9"));
  EXPECT_FALSE(first.SameStorage(second));
  // A key scanned later meets the spoiled entry; misses are not cached.
  String text;
  EXPECT_EQ(reader->TryGetString(u"Gamma", text), ResourceStatus::kOddNameLength);
  EXPECT_FALSE(reader->IsCached(u"Gamma"));
}

// ----- The shipped image -----

const struct {
  // The texts are written out independently of the image, so a change on either side shows. A new
  // string needs a row here, a new count in ImageHoldsExactlyTheListedKeys and new section offsets
  // in ImageFollowsThePublishedLayout.
  std::u16string_view key;
  std::u16string_view text;
} kShippedTexts[] = {
    {kArgumentDecimalSeparator, u"Decimal separator cannot be an empty string."},
    {kArgumentGroupSize,
     u"Every element in the value array should be between one and nine, except for the last "
     u"element, which can be zero."},
    {kArgumentInvalidCulture, u"{0} is an invalid culture identifier."},
    {kArgumentInvalidDateTime, u"The supplied DateTime represents an invalid time."},
    {kArgumentInvalidFlags, u"Value of flags is invalid."},
    {kArgumentInvalidHighSurrogate,
     u"A valid high surrogate character is between 0xd800 and 0xdbff, inclusive."},
    {kArgumentInvalidLowSurrogate,
     u"A valid low surrogate character is between 0xdc00 and 0xdfff, inclusive."},
    {kArgumentInvalidUTF16,
     u"A valid UTF16 value should not include surrogate codepoint values (0x00d800 - 0x00dfff)."},
    {kArgumentInvalidUTF32,
     u"A valid UTF32 value is between 0x000000 and 0x10ffff, inclusive, and should not include "
     u"surrogate codepoint values (0x00d800 - 0x00dfff)."},
    {kArgumentNativeDigit,
     u"Each member of the NativeDigits array must be a single text element with a Unicode "
     u"category Nd (Number, Decimal Digit) indicating it is a digit."},
    {kArgumentNativeDigitsCount, u"The nativeDigits array must contain exactly ten members."},
    {kArgumentNotAmbiguous, u"The supplied DateTimeOffset is not in an ambiguous time range."},
    {kArgumentOffsetMinutes, u"Offset must be specified in whole minutes."},
    {kArgumentOffsetRange, u"Offset must be within plus or minus 14 hours."},
    {kArgumentOutOfRange, u"Valid values are between {0} and {1}, inclusive."},
    {kArgumentStringOneChar, u"String must be exactly one character long."},
    {kArgumentTimeZoneMismatch,
     u"The conversion could not be completed because the supplied DateTime did not have the "
     u"Kind property set correctly. "},
    {kArgumentUTCOutOfRange,
     u"The UTC time represented when the offset is applied must be between year 0 and 10,000."},
    {kExceptionArgument, u"Value does not fall within the expected range."},
    {kExceptionArgumentNull, u"Value cannot be null."},
    {kExceptionArgumentOutOfRange, u"Specified argument was out of the range of valid values."},
    {kExceptionArgumentOutOfRangeActualValue, u"Actual value was {0}."},
    {kExceptionArithmetic, u"Overflow or underflow in the arithmetic operation."},
    {kExceptionCOM, u"Error HRESULT E_FAIL has been returned from a call to a COM component."},
    {kExceptionCultureNotFound, u"Culture is not supported."},
    {kExceptionDllNotFound, u"Dll was not found."},
    {kExceptionEndOfInnerStackTrace, u"--- End of inner exception stack trace ---"},
    {kExceptionEntryPointNotFound, u"Entry point was not found."},
    {kExceptionExternal, u"External component has thrown an exception."},
    {kExceptionFormat, u"One of the identified items was in an invalid format."},
    {kExceptionInvalidCast, u"Specified cast is not valid."},
    {kExceptionInvalidOperation, u"Operation is not valid due to the current state of the object."},
    {kExceptionNotImplemented, u"The method or operation is not implemented."},
    {kExceptionNotSupported, u"Specified method is not supported."},
    {kExceptionObjectDisposed, u"Cannot access a disposed object."},
    {kExceptionOutOfMemory, u"Out of memory."},
    {kExceptionOverflow, u"Arithmetic operation resulted in an overflow."},
    {kExceptionSerialization, u"Serialization error."},
    {kExceptionSystem, u"System error."},
    {kExceptionSystemError, u"System error {0}."},
    {kExceptionTypeLoad, u"Failure has occurred while loading a type."},
    {kExceptionWasThrown, u"An exception of type {0} was thrown."},
    {kFormatArgAlignmentOverflow, u"Argument alignment overflow at position {0}."},
    {kFormatArgIndexInvalid, u"Invalid argument index at position {0}."},
    {kFormatArgIndexOverflow, u"Argument index overflow at position {0}."},
    {kFormatArgUnterminated, u"Unterminated argument at position {0}."},
    {kFormatExpectingDigit, u"Expecting decimal digit at position {0}."},
    {kFormatPatternExpected,
     u"String '{0}' does not match the format '{1}': expected {2} at position {3}."},
    {kFormatPatternInvalid, u"The format '{0}' is not valid at position {1}."},
    {kFormatPatternUnparsed,
     u"String '{0}' does not match the format '{1}': unexpected text at position {2}."},
    {kFormatPatternValue,
     u"String '{0}' does not match the format '{1}': {2} is not a valid value for {3}."},
    {kFormatUnrecognized, u"String '{0}' was not recognized as a valid {1}."},
    {kInvalidCast, u"Invalid cast from '{0}' to '{1}'"},
    {kInvalidCastDBNull, u"Object cannot be cast from DBNull to other types."},
    {kInvalidOperationReadOnly, u"Instance is read-only."},
    {kObjectName, u"Object name: '{0}'"},
    {kParameterName, u"Parameter name: '{0}'."},
};

TEST(StringResourcesTest, EveryKeyGivesItsText) {
  for (const auto& c : kShippedTexts) {
    EXPECT_EQ(GetString(c.key), String(c.text)) << String(c.key);
  }
  // The loop would still pass if the image and the table had both lost the space at the end of
  // this text, so it is checked by itself.
  EXPECT_EQ(GetString(kArgumentTimeZoneMismatch).View().back(), u' ');
}

TEST(StringResourcesTest, FormatsTextsWithArguments) {
  EXPECT_EQ(GetString(kArgumentOutOfRange, 0, 3),
            String(u"Valid values are between 0 and 3, inclusive."));
  EXPECT_EQ(GetString(kExceptionWasThrown, String(u"system.Exception")),
            String(u"An exception of type system.Exception was thrown."));
}

TEST(StringResourcesTest, ImageHoldsExactlyTheListedKeys) {
  const InternalResource& table = StringResources();
  ASSERT_EQ(table.Count(), 57);
  // Sets drop duplicates. Together with the count of 57, equal sets therefore also show that no
  // key is in the image twice, as long as the listed keys differ from each other.
  std::set<std::u16string> inImage;
  for (int32_t i = 0; i < table.Count(); ++i) {
    std::u16string key;
    ASSERT_EQ(table.TryGetKey(i, key), ResourceStatus::kOk);
    inImage.insert(key);
  }
  std::set<std::u16string> listed;
  // emplace, because a std::u16string is built from a view only by an explicit constructor, which
  // insert would not use.
  for (const auto& c : kShippedTexts) listed.emplace(c.key);
  EXPECT_EQ(inImage, listed);
}

TEST(StringResourcesTest, ImageFollowsThePublishedLayout) {
  const std::span<const uint8_t> image = EmbeddedStringsImage();
  const InternalResource& table = StringResources();
  EXPECT_EQ(table.TypeCount(), 0);
  // The hashes start at 176, as in the plain image above; 57 hashes and 57 positions of four bytes
  // each, and the four bytes of the data section field, give 176 + 456 + 4 = 636.
  EXPECT_EQ(table.NameSection(), 636u);
  EXPECT_EQ(table.DataSection(), 3279u);  // follows from the 57 keys

  // The name hashes precede the name positions, sorted as signed values, and each
  // is the hash of the name at the same index.
  auto u32 = [&](std::size_t at) {
    // Each byte is widened to uint32_t before its shift. As a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return uint32_t{image[at]} | uint32_t{image[at + 1]} << 8 | uint32_t{image[at + 2]} << 16 |
           uint32_t{image[at + 3]} << 24;
  };
  // The hash table has one four-byte value per name and ends where the positions begin, so its
  // start is found by stepping back from there.
  const std::size_t hashes = table.NamePositions() - 4 * static_cast<std::size_t>(table.Count());
  // The smallest signed value, so the first hash passes the order check whatever it is.
  int32_t previous = INT32_MIN;
  for (int32_t i = 0; i < table.Count(); ++i) {
    std::u16string key;
    ASSERT_EQ(table.TryGetKey(i, key), ResourceStatus::kOk);
    // Multiplies by 33 and mixes in one UTF-16 unit per step, wrapping at 32 bits. The key "A"
    // would give 5381 * 33 = 177573, and 177573 ^ 65 = 177636.
    uint32_t h = 5381;
    for (char16_t unit : key) h = ((h << 5) + h) ^ unit;
    const uint32_t stored = u32(hashes + 4 * static_cast<std::size_t>(i));
    EXPECT_EQ(stored, h) << String(key);
    // Compared as signed values, 0xFFFFFFFF counts as -1 and comes before 0. Equal neighbours are
    // allowed, since two keys may share a hash.
    EXPECT_LE(previous, static_cast<int32_t>(stored)) << String(key);
    previous = static_cast<int32_t>(stored);
  }
}

TEST(StringResourcesTest, RepeatedLookupGivesEqualSeparateStrings) {
  // A reader of its own, because the shared table may have this key in its cache from an earlier
  // test.
  std::unique_ptr<InternalResource> reader;
  ASSERT_EQ(InternalResource::TryOpen(EmbeddedStringsImage(), reader), ResourceStatus::kOk);
  EXPECT_FALSE(reader->IsCached(kExceptionOverflow));
  String first;
  String second;
  ASSERT_EQ(reader->TryGetString(kExceptionOverflow, first), ResourceStatus::kOk);
  EXPECT_TRUE(reader->IsCached(kExceptionOverflow));
  ASSERT_EQ(reader->TryGetString(kExceptionOverflow, second), ResourceStatus::kOk);
  EXPECT_EQ(first, String(u"Arithmetic operation resulted in an overflow."));
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first.SameStorage(second));

  String text;
  // Asked after the correctly written key was cached, so the cache must tell upper and lower case
  // apart as well.
  EXPECT_EQ(reader->TryGetString(u"exceptionoverflow", text), ResourceStatus::kKeyNotFound);
}

// A fresh reader starts with an empty cache, so the four threads fill it and read from it at the
// same time while they ask for the same keys.
TEST(StringResourcesTest, ThreadsShareOneReader) {
  std::unique_ptr<InternalResource> reader;
  ASSERT_EQ(InternalResource::TryOpen(EmbeddedStringsImage(), reader), ResourceStatus::kOk);
  // One counter per thread. Each thread writes only its own element, so the counters need no lock.
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < mismatches.size(); ++t) {
    // `t` is captured by value because the loop goes on changing it while the thread runs. The
    // rest is captured by reference and stays alive until the joins below.
    threads.emplace_back([&, t] {
      for (const auto& c : kShippedTexts) {
        String text;
        if (reader->TryGetString(c.key, text) != ResourceStatus::kOk || text != String(c.text)) {
          ++mismatches[t];
        }
      }
    });
  }
  // Must come before the counters are read. It must also come before `threads` is destroyed,
  // because destroying a thread that was not joined ends the program.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

TEST(StringResourcesDeathTest, UnknownKeyStopsTheProgram) {
  // In this style the child process runs the test program afresh up to this test instead of going
  // on from a bare fork, which is unreliable once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // GetString has no status to return, so a key that TryGetString would answer with kKeyNotFound
  // ends the process here. The message is matched against what the child writes to stderr.
  EXPECT_DEATH(GetString(u"NoSuchKey"), "internals/resources: key not in the table: NoSuchKey");
}

}  // namespace
}  // namespace orbel::internals::resources

/*
 * Checks that encoding descriptions are compared by code page and that resetting an encoder
 * fallback buffer reads it until it is empty. A small buffer class that counts its reads makes the
 * draining visible.
 */
#include <gtest/gtest.h>

#include "orbel/system/text/EncoderFallbackBuffer.h"
#include "orbel/system/text/EncodingInfo.h"

namespace orbel::system::text {
namespace {

// The second object differs in both names and still compares equal. The hash is the code page
// itself, so equal objects also hash alike.
TEST(EncodingTest, EncodingInfoComparesByCodePage) {
  const Ref<Object> latin = std::make_shared<EncodingInfo>(1252, u"windows-1252", u"Western");
  const Ref<Object> latinAgain = std::make_shared<EncodingInfo>(1252, u"other", u"names");
  const Ref<Object> utf8 = std::make_shared<EncodingInfo>(65001);
  EXPECT_TRUE(Equals(latin, latinAgain));
  EXPECT_FALSE(Equals(latin, utf8));
  EXPECT_FALSE(latin->opEquals(nullptr));
  EXPECT_EQ(latin->toHash(), 1252u);
}

// Hands out the units of a text, then U+0000.
class Pending : public EncoderFallbackBuffer {
 public:
  explicit Pending(std::u16string text) : text_(std::move(text)) {}
  bool Fallback(char16_t, int32_t) override { return false; }
  bool Fallback(char16_t, char16_t, int32_t) override { return false; }
  // Counts each call, including those that find nothing left and return U+0000.
  char16_t GetNextChar() override {
    ++calls;
    return next_ < text_.size() ? text_[next_++] : u'\0';
  }
  bool MovePrevious() override { return false; }
  int32_t Remaining() const override { return static_cast<int32_t>(text_.size() - next_); }
  int calls = 0;

 private:
  std::u16string text_;
  std::size_t next_ = 0;
};

// Reset has to read a, b and then the U+0000 that ends the loop, hence 3 calls for two units.
TEST(EncodingTest, ResetDrainsThePendingUnits) {
  Pending pending(u"ab");
  pending.Reset();
  EXPECT_EQ(pending.calls, 3);
  EXPECT_EQ(pending.Remaining(), 0);

  // With nothing pending, Reset must still finish, and this buffer declines both single units and
  // surrogate pairs.
  EncoderBestfitFallbackBuffer bestFit;
  bestFit.Reset();
  EXPECT_FALSE(bestFit.Fallback(u'x', 0));
  EXPECT_FALSE(bestFit.Fallback(u'\xD800', u'\xDC00', 0));
  EXPECT_EQ(bestFit.GetNextChar(), u'\0');
  EXPECT_EQ(bestFit.Remaining(), 0);
}

}  // namespace
}  // namespace orbel::system::text

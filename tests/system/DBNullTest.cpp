/*
 * Checks that the DBNull object has empty text and its own type code, and that its fourteen typed
 * conversions throw InvalidCastException with one message and HRESULT.
 */
#include "orbel/system/DBNull.h"

#include <gtest/gtest.h>

#include <functional>

#include "orbel/system/Exceptions.h"

namespace orbel::system {
namespace {

TEST(DBNullTest, HasEmptyTextAndRefusesEveryConversion) {
  const auto& null = DBNull::Value();
  EXPECT_EQ(null->ToString(), String(u""));
  EXPECT_EQ(null->ToString(nullptr), String(u""));
  EXPECT_EQ(null->GetTypeCode(), TypeCode::DBNull);
  // Unlike the typed conversions below, ToType reports failure by returning null and does not
  // throw.
  EXPECT_EQ(null->ToType(typeid(int32_t), nullptr), nullptr);
  const IConvertible& c = *null;
  const std::function<void()> conversions[] = {
      [&] { c.ToBoolean(nullptr); }, [&] { c.ToChar(nullptr); },   [&] { c.ToSByte(nullptr); },
      [&] { c.ToByte(nullptr); },    [&] { c.ToInt16(nullptr); },  [&] { c.ToUInt16(nullptr); },
      [&] { c.ToInt32(nullptr); },   [&] { c.ToUInt32(nullptr); }, [&] { c.ToInt64(nullptr); },
      [&] { c.ToUInt64(nullptr); },  [&] { c.ToSingle(nullptr); }, [&] { c.ToDouble(nullptr); },
      [&] { c.ToDecimal(nullptr); }, [&] { c.ToDateTime(nullptr); },
  };
  for (const auto& convert : conversions) {
    try {
      convert();
      // Reached if a conversion returns; the loop then still tries the rest.
      ADD_FAILURE() << "converted";
    } catch (const InvalidCastException& e) {
      EXPECT_EQ(e.Message(), String(u"Object cannot be cast from DBNull to other types."));
      // HResult is signed, so it is cast before being compared with a code above INT32_MAX.
      EXPECT_EQ(static_cast<uint32_t>(e.HResult), 0x80004002u);
    }
  }
}

}  // namespace
}  // namespace orbel::system

/*
 * Provides a shared marker object for a null value, with empty text and a type code of its own.
 * Value creates the object on first use, and the conversions to bool, char, the number types and
 * DateTime all fail through ThrowInvalidCast.
 */
#include "orbel/system/DBNull.h"

#include "internals/resources/ResourceKeys.h"
#include "internals/resources/StringResources.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system {

namespace {
// Being marked noreturn is what lets the conversions below declare a result type and have no
// return statement.
[[noreturn]] void ThrowInvalidCast() {
  throw InvalidCastException(internals::resources::GetString(internals::resources::kInvalidCastDBNull));
}
}  // namespace

// The static is initialized once, even when threads race for the first call. Later calls return a
// reference to the same pointer, so no caller has to own it.
const Ref<DBNull>& DBNull::Value() {
  static const Ref<DBNull> value = std::make_shared<DBNull>();
  return value;
}

String DBNull::ToString() const { return String(u""); }
String DBNull::ToString(const Ref<IFormatProvider>&) const { return String(u""); }
TypeCode DBNull::GetTypeCode() const { return TypeCode::DBNull; }
Ref<Object> DBNull::ToType(const std::type_info&, const Ref<IFormatProvider>&) const { return nullptr; }

// From here on the provider is ignored, because the conversion fails whatever the culture.
bool DBNull::ToBoolean(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
char16_t DBNull::ToChar(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
int8_t DBNull::ToSByte(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
uint8_t DBNull::ToByte(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
int16_t DBNull::ToInt16(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
uint16_t DBNull::ToUInt16(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
int32_t DBNull::ToInt32(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
uint32_t DBNull::ToUInt32(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
int64_t DBNull::ToInt64(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
uint64_t DBNull::ToUInt64(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
float DBNull::ToSingle(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
double DBNull::ToDouble(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
decimal DBNull::ToDecimal(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }
DateTime DBNull::ToDateTime(const Ref<IFormatProvider>&) const { ThrowInvalidCast(); }

}  // namespace orbel::system

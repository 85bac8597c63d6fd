// The value that stands for a missing database value.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/IConvertible.h"
#include "orbel/system/Object.h"

namespace orbel::system {

// Its text is empty and it refuses every conversion to a primitive type with
// InvalidCastException "Object cannot be cast from DBNull to other types.".
// MemberwiseClone gives a distinct DBNull.
class ORBEL_API DBNull : public OrbelObject, public IConvertible {
  ORBEL_MEMBERWISE_CLONEABLE(DBNull)

 public:
  // The one shared instance.
  static const Ref<DBNull>& Value();

  String ToString() const override;
  TypeCode GetTypeCode() const override;
  bool ToBoolean(const Ref<IFormatProvider>& provider) const override;
  char16_t ToChar(const Ref<IFormatProvider>& provider) const override;
  int8_t ToSByte(const Ref<IFormatProvider>& provider) const override;
  uint8_t ToByte(const Ref<IFormatProvider>& provider) const override;
  int16_t ToInt16(const Ref<IFormatProvider>& provider) const override;
  uint16_t ToUInt16(const Ref<IFormatProvider>& provider) const override;
  int32_t ToInt32(const Ref<IFormatProvider>& provider) const override;
  uint32_t ToUInt32(const Ref<IFormatProvider>& provider) const override;
  int64_t ToInt64(const Ref<IFormatProvider>& provider) const override;
  uint64_t ToUInt64(const Ref<IFormatProvider>& provider) const override;
  float ToSingle(const Ref<IFormatProvider>& provider) const override;
  double ToDouble(const Ref<IFormatProvider>& provider) const override;
  decimal ToDecimal(const Ref<IFormatProvider>& provider) const override;
  DateTime ToDateTime(const Ref<IFormatProvider>& provider) const override;
  String ToString(const Ref<IFormatProvider>& provider) const override;
  // Always null.
  Ref<Object> ToType(const std::type_info& conversionType,
                     const Ref<IFormatProvider>& provider) const override;
};

}  // namespace orbel::system

// Values that convert themselves to the primitive types.
#pragma once

#include <cstdint>
#include <typeinfo>

#include "orbel/Export.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/TypeCode.h"

namespace orbel::system {

// Declares a conversion contract of pure virtual, const methods: a caller holding only this
// interface can read a type code, then ask for the value as a chosen primitive, passing a provider
// that may be a null Ref. The fixed-type conversions return by value and so have no spare result
// to signal failure, whereas the run-time-typed one can return null. The interface does not derive
// from Object, so reaching one from the other takes a dynamic cast.
class ORBEL_API IConvertible {
 public:
  virtual ~IConvertible() = default;
  virtual TypeCode GetTypeCode() const = 0;
  virtual bool ToBoolean(const Ref<IFormatProvider>& provider) const = 0;
  virtual char16_t ToChar(const Ref<IFormatProvider>& provider) const = 0;
  virtual int8_t ToSByte(const Ref<IFormatProvider>& provider) const = 0;
  virtual uint8_t ToByte(const Ref<IFormatProvider>& provider) const = 0;
  virtual int16_t ToInt16(const Ref<IFormatProvider>& provider) const = 0;
  virtual uint16_t ToUInt16(const Ref<IFormatProvider>& provider) const = 0;
  virtual int32_t ToInt32(const Ref<IFormatProvider>& provider) const = 0;
  virtual uint32_t ToUInt32(const Ref<IFormatProvider>& provider) const = 0;
  virtual int64_t ToInt64(const Ref<IFormatProvider>& provider) const = 0;
  virtual uint64_t ToUInt64(const Ref<IFormatProvider>& provider) const = 0;
  virtual float ToSingle(const Ref<IFormatProvider>& provider) const = 0;
  virtual double ToDouble(const Ref<IFormatProvider>& provider) const = 0;
  virtual decimal ToDecimal(const Ref<IFormatProvider>& provider) const = 0;
  virtual DateTime ToDateTime(const Ref<IFormatProvider>& provider) const = 0;
  // Declaring this overload in a class hides inherited ToString overloads with other parameters,
  // such as OrbelObject's, unless a using-declaration brings them back.
  virtual String ToString(const Ref<IFormatProvider>& provider) const = 0;
  // The value converted to `conversionType`, or null when there is no such conversion.
  virtual Ref<Object> ToType(const std::type_info& conversionType,
                             const Ref<IFormatProvider>& provider) const = 0;
};

}  // namespace orbel::system

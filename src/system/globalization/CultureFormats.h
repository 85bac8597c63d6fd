// The format objects that CultureInfo::GetFormat hands out, by class.
//
// The file that defines a culture's format accessor registers it, so that GetFormat
// needs no knowledge of the format classes:
//
//   Ref<NumberFormatInfo> CultureInfo::NumberFormat() const { ... }
//   ORBEL_CULTURE_FORMAT(NumberFormatInfo, NumberFormat);
//
// The registration is linked whenever CultureInfo is, because the accessor it sits
// beside is one of CultureInfo's virtual functions.
#pragma once

#include <typeinfo>

#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/globalization/CultureInfo.h"

namespace orbel::system::globalization::detail {

using FormatAccessor = Ref<Object> (*)(const CultureInfo& culture);

// Registers, at static initialisation, the accessor of the format class `type`.
struct CultureFormatRegistration {
  CultureFormatRegistration(const std::type_info& type, FormatAccessor accessor);
};

// The registered accessor of `type`, or null.
FormatAccessor CultureFormatAccessor(const std::type_info& type);

}  // namespace orbel::system::globalization::detail

#define ORBEL_CULTURE_FORMAT(Class, Accessor)                                          \
  static const ::orbel::system::globalization::detail::CultureFormatRegistration        \
      orbelCultureFormat##Class(typeid(Class),                                          \
                                [](const ::orbel::system::globalization::CultureInfo& c) \
                                    -> ::orbel::system::Ref<::orbel::system::Object> {  \
                                  return c.Accessor();                                  \
                                })

// A culture name or identifier that the system does not support.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::globalization {

class ORBEL_API CultureNotFoundException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(CultureNotFoundException)

 public:
  explicit CultureNotFoundException(Where where = Where::Current());
  CultureNotFoundException(const String& paramName, const String& message, int32_t invalidCultureId,
                           Where where = Where::Current());
  CultureNotFoundException(const String& paramName, const String& message,
                           const String& invalidCultureName, Where where = Where::Current());

  virtual int32_t InvalidCultureId() const { return invalidCultureId_; }
  virtual String InvalidCultureName() const { return invalidCultureName_; }
  // The argument message, then "<culture> is an invalid culture identifier.", where
  // the culture is the name, or else the identifier in at least four hex digits.
  String Message() const override;

 private:
  int32_t invalidCultureId_ = 0;
  String invalidCultureName_{u""};
};

}  // namespace orbel::system::globalization

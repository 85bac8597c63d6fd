// The base of text writers: a format provider and the newline text.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/IFormatProvider.h"
#include "orbel/system/Object.h"
#include "orbel/system/String.h"

namespace orbel::system::io {

class ORBEL_API TextWriter : public Object {
 public:
  ~TextWriter() override = 0;

  // The provider given at construction; null when none was given (there is no
  // current culture to fall back on).
  virtual Ref<IFormatProvider> FormatProvider() const { return formatProvider_; }
  virtual String NewLine() const { return coreNewLine_; }
  // Sets the newline text ("\r\n" for an absent value) and returns it.
  virtual String NewLine(const String& value) {
    coreNewLine_ = value.IsNull() ? String(u"\r\n") : value;
    return coreNewLine_;
  }
  // Releases what the writer holds; nothing in the base class.
  virtual void Close() {}
  virtual void Dispose(int32_t disposing) { static_cast<void>(disposing); }

 protected:
  TextWriter() = default;
  explicit TextWriter(Ref<IFormatProvider> formatProvider) : formatProvider_(std::move(formatProvider)) {}

 private:
  Ref<IFormatProvider> formatProvider_;
  String coreNewLine_{u"\r\n"};
};

inline TextWriter::~TextWriter() = default;

}  // namespace orbel::system::io

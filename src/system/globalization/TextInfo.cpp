/*
 * Answers a culture's questions about casing, code pages, reading direction and list separator
 * from its locale data. Numbers are fetched on first use and cached in atomic slots, where a
 * negative value means not fetched yet. The locale's list separator is cached behind a
 * claim-and-fill flag, and one set by the caller takes precedence over it. Copies carry the cached
 * values along.
 */
#include "orbel/system/globalization/TextInfo.h"

#include "internals/checked/Checked.h"
#include "internals/locale/LocaleData.h"
#include "internals/locale/OsVersion.h"
#include "internals/resources/ResourceKeys.h"
#include "internals/resources/StringResources.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::globalization {

using internals::locale::LocaleData;

// The name is read through the member because the parameter has been moved from, so locale_ must
// stay declared before cultureName_.
TextInfo::TextInfo(Ref<LocaleData> locale, bool readOnly)
    : isReadOnly_(readOnly), locale_(std::move(locale)), cultureName_(locale_->Name()) {}

// Atomic slots cannot be copied directly, so each is loaded. The fetched separator is read only
// when its flag says filled, since before that another thread may be writing it.
TextInfo::TextInfo(const TextInfo& other)
    : OrbelObject(other),
      ICloneable(other),
      isReadOnly_(other.isReadOnly_),
      locale_(other.locale_),
      ansiCodePage_(other.ansiCodePage_.load()),
      ebcdicCodePage_(other.ebcdicCodePage_.load()),
      macCodePage_(other.macCodePage_.load()),
      oemCodePage_(other.oemCodePage_.load()),
      cultureName_(other.cultureName_),
      readingLayout_(other.readingLayout_.load()),
      listSeparator_(other.listSeparator_),
      fetchedListSeparator_(other.fetchedListSeparatorOnce_.IsFilled()
                                ? other.fetchedListSeparator_
                                : String()),
      fetchedListSeparatorOnce_(other.fetchedListSeparatorOnce_) {}

std::size_t TextInfo::toHash() const { return String::GetStringHash(cultureName_); }

// Compares the culture name alone, the same value toHash uses, so equal objects have equal hashes.
bool TextInfo::opEquals(const Ref<Object>& other) const {
  const auto* text = dynamic_cast<const TextInfo*>(other.get());
  return text != nullptr && text->cultureName_.View() == cultureName_.View();
}

String TextInfo::ToString() const { return String::Concat({u"TextInfo - ", cultureName_}); }

Ref<Object> TextInfo::Clone() const {
  auto copy = std::static_pointer_cast<TextInfo>(MemberwiseClone());
  // The copy constructor carries the read-only flag over, so it is cleared here to make the clone
  // writable.
  copy->isReadOnly_ = false;
  return copy;
}

String TextInfo::ToLower(const String& s) const {
  if (s.IsNull()) return s;
  return locale_->ToLower(s.View());
}

String TextInfo::ToUpper(const String& s) const {
  if (s.IsNull()) return s;
  return locale_->ToUpper(s.View());
}

String TextInfo::ToTitleCase(const String& s) const {
  if (s.IsNull() || s.empty()) return s;
  if (internals::locale::IsOsAtLeast61()) return locale_->ToTitleCase(s.View());
  return TitleCaseWords(s);
}

char16_t TextInfo::ToLower(char16_t c) const {
  const String mapped = ToLower(String(&c, 1));
  // Only the first unit of the mapping can be returned; an empty result keeps the character as it
  // was.
  return mapped.empty() ? c : mapped[0];
}

char16_t TextInfo::ToUpper(char16_t c) const {
  const String mapped = ToUpper(String(&c, 1));
  return mapped.empty() ? c : mapped[0];
}

// Threads that race here may each fetch, but they store the same number and publish nothing else
// through it, so relaxed order is enough.
int32_t TextInfo::Cached(CachedNumber& slot, int32_t (LocaleData::*fetch)() const) const {
  int32_t value = slot.load(std::memory_order_relaxed);
  if (value < 0) {
    value = ((*locale_).*fetch)();
    slot.store(value, std::memory_order_relaxed);
  }
  return value;
}

int32_t TextInfo::ANSICodePage() const { return Cached(ansiCodePage_, &LocaleData::ANSICodePage); }
int32_t TextInfo::OEMCodePage() const { return Cached(oemCodePage_, &LocaleData::OEMCodePage); }
int32_t TextInfo::EBCDICCodePage() const {
  return Cached(ebcdicCodePage_, &LocaleData::EBCDICCodePage);
}
int32_t TextInfo::MacCodePage() const { return Cached(macCodePage_, &LocaleData::MacCodePage); }

bool TextInfo::IsRightToLeft() const {
  return Cached(readingLayout_, &LocaleData::ReadingLayout) == 1;
}

String TextInfo::ListSeparator() const {
  if (!listSeparator_.IsNull()) return listSeparator_;
  if (!fetchedListSeparatorOnce_.IsFilled()) {
    String fetched = locale_->ListSeparator();
    if (fetchedListSeparatorOnce_.Claim()) {
      fetchedListSeparator_ = std::move(fetched);
      fetchedListSeparatorOnce_.Filled();
    }
  }
  return fetchedListSeparator_;
}

String TextInfo::ListSeparator(const String& value) {
  // Null is refused before the read-only test, so it is reported as null even on a read-only
  // object.
  internals::checked::CheckNotNull(value);
  if (isReadOnly_) {
    throw InvalidOperationException(
        internals::resources::GetString(internals::resources::kInvalidOperationReadOnly));
  }
  return listSeparator_ = value;
}

}  // namespace orbel::system::globalization

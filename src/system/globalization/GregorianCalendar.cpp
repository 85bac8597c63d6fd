/*
 * Presents the Gregorian calendar to EraCalendar as a single era with year offset 0 and years 1 to
 * 9999. The variant chosen by the caller does not affect the date arithmetic; it serves as the
 * calendar's ID.
 */
#include "orbel/system/globalization/GregorianCalendar.h"

#include "orbel/system/Exceptions.h"

namespace orbel::system::globalization {

namespace {

std::shared_ptr<const std::vector<system::detail::EraSpan>> GregorianEra() {
  // Built once and shared by all instances, which only read it.
  static const auto eras = std::make_shared<const std::vector<system::detail::EraSpan>>(
      std::vector<system::detail::EraSpan>{{GregorianCalendar::ADEra, 0, 0, 1, 9999, {}, {}, {}, {}}});
  return eras;
}

// A cast can produce a value that is no enumerator; it matches no case and gives false.
bool IsVariant(GregorianCalendarTypes type) {
  switch (type) {
    case GregorianCalendarTypes::Localized:
    case GregorianCalendarTypes::USEnglish:
    case GregorianCalendarTypes::MiddleEastFrench:
    case GregorianCalendarTypes::Arabic:
    case GregorianCalendarTypes::TransliteratedEnglish:
    case GregorianCalendarTypes::TransliteratedFrench:
      return true;
  }
  return false;
}

}  // namespace

GregorianCalendar::GregorianCalendar() : GregorianCalendar(GregorianCalendarTypes::Localized) {}

GregorianCalendar::GregorianCalendar(GregorianCalendarTypes type)
    : EraCalendar(GregorianEra(), false), type_(type) {
  if (!IsVariant(type)) system::detail::ThrowArgumentOutOfRange(u"type");
}

int32_t GregorianCalendar::ID() const { return static_cast<int32_t>(type_); }

// Changing the variant changes ID(), and with it the hash and equality.
GregorianCalendarTypes GregorianCalendar::CalendarType(GregorianCalendarTypes value) {
  VerifyWritable();
  if (!IsVariant(value)) system::detail::ThrowArgumentOutOfRange(u"value");
  type_ = value;
  return value;
}

}  // namespace orbel::system::globalization

// DateTimeFormatInfo: construction, the calendar, the pattern lists and the
// expansion of the standard format letters.
#include "orbel/system/globalization/DateTimeFormatInfo.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "internals/checked/Checked.h"
#include "internals/locale/CalendarData.h"
#include "internals/locale/LocaleData.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/detail/EraCalendar.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "platform/Locale.h"
#include "system/globalization/CalendarOfId.h"
#include "system/globalization/DateTimeFormatInfoData.h"

namespace orbel::system::globalization {

namespace loc = internals::locale;

namespace {

// The invariant culture's patterns, for lists that come back empty.
constexpr const char16_t* kInvariantPatterns[kListKinds + 1] = {
    u"MM/dd/yyyy", u"dddd, dd MMMM yyyy", u"HH:mm", u"HH:mm:ss", u"yyyy MMMM", u"MMMM dd"};

// The order here is the order of the combined result of GetAllDateTimePatterns(). Each letter
// needs a case in the switch of the overload that takes a letter, or the combined call would
// throw. The loop over it stops at the terminating zero.
constexpr char16_t kStandardLetters[] = u"dDfFgGmMoOrRstTuUyY";

// Each string once, in the order of first appearance.
std::vector<String> Distinct(std::vector<String> list) {
  // Each string is compared with those already kept, which suits the short lists of patterns and
  // keeps their order, as a sorted set would not.
  std::vector<String> result;
  for (String& s : list) {
    if (std::find(result.begin(), result.end(), s) == result.end()) result.push_back(std::move(s));
  }
  return result;
}

// The result holds first twice when rest contains it too; callers pass it through Distinct.
std::vector<String> Prepend(const String& first, const std::vector<String>& rest) {
  std::vector<String> list{first};
  list.insert(list.end(), rest.begin(), rest.end());
  return list;
}

// Dates vary slowest: dates A, B and times x, y give "A x", "A y", "B x", "B y". If either list is
// empty, so is the result.
std::vector<String> Combine(const std::vector<String>& dates, const std::vector<String>& times) {
  std::vector<String> result;
  result.reserve(dates.size() * times.size());
  for (const String& d : dates) {
    for (const String& t : times) result.push_back(String::Concat({d, u" ", t}));
  }
  return result;
}

}  // namespace

DateTimeFormatInfo::DateTimeFormatInfo()
    : DateTimeFormatInfo(std::make_shared<loc::LocaleData>(String(u""), false),
                         std::make_shared<GregorianCalendar>(), false) {}

DateTimeFormatInfo::DateTimeFormatInfo(Ref<loc::LocaleData> locale, Ref<globalization::Calendar> calendar,
                                       bool readOnly)
    : locale_(std::move(locale)), readOnly_(readOnly), calendar_(std::move(calendar)) {
  // Both checks must come before BindCalendar, which dereferences the locale and the calendar.
  internals::checked::CheckNotNull(locale_, u"locale");
  internals::checked::CheckNotNull(calendar_, u"calendar");
  BindCalendar();
}

DateTimeFormatInfo::DateTimeFormatInfo(const DateTimeFormatInfo& other)
    : OrbelObject(other),
      IFormatProvider(other),
      ICloneable(other),
      locale_(other.locale_),
      calendarData_(other.calendarData_),
      readOnly_(other.readOnly_),
      calendar_(other.calendar_),
      gregorian_(other.gregorian_),
      eraYears_(other.eraYears_) {
  // The source may be filling its patterns on another thread, which List and SinglePattern do
  // under this mutex.
  const std::lock_guard<std::mutex> lock(other.mutex_);
  // A new Patterns object, not a shared one: otherwise setting a pattern on the copy would change
  // the source as well.
  patterns_ = std::make_shared<Patterns>(*other.patterns_);
  // Names are taken over only once the source has them complete; if not, the copy starts without
  // them. Relaxed order is enough for the store, as no other thread can see the copy yet.
  if (other.namesReady_.load(std::memory_order_relaxed)) {
    names_ = other.names_;
    namesReady_.store(true, std::memory_order_relaxed);
  }
}

// Works out again what depends on the calendar, and has to run after each change to a calendar of
// another kind. Patterns set by the caller are dropped along with the loaded ones, and references
// obtained from the pattern lists must not be used afterwards.
void DateTimeFormatInfo::BindCalendar() {
  const globalization::Calendar& calendar = *calendar_;
  // Compares the exact class, so a calendar derived from GregorianCalendar does not count as
  // Gregorian here.
  gregorian_ = typeid(calendar) == typeid(GregorianCalendar);
  const auto* era = dynamic_cast<const system::detail::EraCalendar*>(&calendar);
  eraYears_ = era != nullptr && era->CountsYearsByEra();
  calendarData_ = locale_->GetCalendarData(static_cast<uint32_t>(calendar_->BaseCalendarID()));
  const std::lock_guard<std::mutex> lock(mutex_);
  patterns_ = std::make_shared<Patterns>();
  namesReady_.store(false, std::memory_order_relaxed);
  names_.reset();
}

const Ref<DateTimeFormatInfo>& DateTimeFormatInfo::InvariantInfo() {
  // The language runs this initialiser once, even when several threads make the first call
  // together.
  static const Ref<DateTimeFormatInfo> invariant = [] {
    auto info = std::make_shared<DateTimeFormatInfo>(
        std::make_shared<loc::LocaleData>(String(u""), false),
        Calendar::ReadOnly(std::make_shared<GregorianCalendar>()), true);
    // Shared by every thread: nothing may be left to fill later.
    info->LoadAll();
    return info;
  }();
  return invariant;
}

Ref<DateTimeFormatInfo> DateTimeFormatInfo::CurrentInfo() {
  return CultureInfo::CurrentCulture()->DateTimeFormat();
}

// Tries the provider itself, then the provider's GetFormat answer, then the thread's current
// culture. A null answer, or one of another class, also ends at the current culture, so an
// unsuitable provider is no error.
Ref<DateTimeFormatInfo> DateTimeFormatInfo::GetInstance(const Ref<IFormatProvider>& provider) {
  if (!provider) return CurrentInfo();
  if (auto info = std::dynamic_pointer_cast<DateTimeFormatInfo>(provider)) return info;
  if (auto info = std::dynamic_pointer_cast<DateTimeFormatInfo>(
          provider->GetFormat(typeid(DateTimeFormatInfo)))) {
    return info;
  }
  return CurrentInfo();
}

Ref<DateTimeFormatInfo> DateTimeFormatInfo::ReadOnly(const Ref<DateTimeFormatInfo>& info) {
  internals::checked::CheckNotNull(info, u"info");
  // An info that is already read-only is returned itself, without a copy.
  if (info->readOnly_) return info;
  auto copy = std::static_pointer_cast<DateTimeFormatInfo>(info->Clone());
  // Must follow Clone(), which makes its result writable. The caller's own object stays writable,
  // and patterns set on it later don't reach this copy.
  copy->readOnly_ = true;
  copy->calendar_ = Calendar::ReadOnly(copy->calendar_);
  return copy;
}

Ref<Object> DateTimeFormatInfo::Clone() const {
  auto copy = std::static_pointer_cast<DateTimeFormatInfo>(MemberwiseClone());
  copy->readOnly_ = false;
  // The copy gets its own calendar, so the two objects don't share one that can be changed.
  // BindCalendar is not run: it would discard the patterns that were just copied, and the calendar
  // is of the same kind.
  copy->calendar_ = std::static_pointer_cast<globalization::Calendar>(calendar_->Clone());
  return copy;
}

Ref<Object> DateTimeFormatInfo::GetFormat(const std::type_info& formatType) const {
  if (formatType != typeid(DateTimeFormatInfo)) return nullptr;
  // shared_from_this requires the object to be owned by a Ref; on an object without such an owner
  // it throws std::bad_weak_ptr. The cast is needed because this method is const while the result
  // is not.
  return std::const_pointer_cast<Object>(shared_from_this());
}

// The setters call this before they look at their argument, so on a read-only object even a null
// value gives InvalidOperationException.
void DateTimeFormatInfo::VerifyWritable() const {
  if (readOnly_) throw InvalidOperationException();
}

Ref<globalization::Calendar> DateTimeFormatInfo::Calendar(Ref<globalization::Calendar> value) {
  VerifyWritable();
  internals::checked::CheckNotNull(value, u"value");
  // Checked before the assignment, so a calendar that the locale doesn't support leaves the object
  // as it was.
  if (!SupportsCalendar(value->BaseCalendarID())) system::detail::ThrowArgumentOutOfRange(u"value");
  calendar_ = std::move(value);
  BindCalendar();
  return calendar_;
}

bool DateTimeFormatInfo::SupportsCalendar(int32_t calendarId) const {
  // The sign is tested before the cast, which would turn -1 into 4294967295.
  return calendarId > 0 && locale_->SupportsCalendar(static_cast<uint32_t>(calendarId));
}

// Asking for the single pattern of a kind also loads that kind's list, so one loop covers both. It
// relies on the kinds being numbered from 0 with kMonthDay last.
void DateTimeFormatInfo::LoadAll() const {
  for (int kind = 0; kind <= kMonthDay; ++kind) SinglePattern(kind);
  NameData();
}

// Loads a list on first request and keeps it. kMonthDay has no list, so callers must pass a kind
// below kListKinds.
const std::vector<String>& DateTimeFormatInfo::List(int kind) const {
  Patterns& patterns = *patterns_;
  const auto k = static_cast<size_t>(kind);
  // The acquire load pairs with the release store below: a thread that sees the flag set also sees
  // the finished list, and needs no lock.
  if (patterns.listReady[k].load(std::memory_order_acquire)) return *patterns.lists[k];
  std::vector<String> list;
  {
    using namespace platform;
    // Times come from the locale alone, while the date kinds in the default branch depend on the
    // calendar. The locale is read without holding the mutex, so two threads may both load the
    // same list.
    switch (kind) {
      case kShortTime:
        list = locale_->GetShortTimes();
        break;
      case kLongTime:
        list = locale_->GetLongTimes();
        break;
      default: {
        if (calendarData_) {
          list = kind == kShortDate  ? calendarData_->ShortDatePatterns()
                 : kind == kLongDate ? calendarData_->LongDatePatterns()
                                     : calendarData_->YearMonthPatterns();
        } else {
          // A locale without the calendar's data: its own date formats.
          const uint32_t flags = kind == kShortDate  ? DATE_SHORTDATE
                                 : kind == kLongDate ? DATE_LONGDATE
                                                     : DATE_YEARMONTH;
          list = locale_->EnumDateFormats(flags, 0);
        }
        break;
      }
    }
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  // The first thread to get here stores its list, and a later one drops its own. Replacing the
  // list would disturb references already returned to other callers.
  if (!patterns.listReady[k].load(std::memory_order_relaxed)) {
    patterns.lists[k] = std::move(list);
    patterns.listReady[k].store(true, std::memory_order_release);
  }
  return *patterns.lists[k];
}

// The pattern of a kind is the first entry of its list, unless a setter has stored one. An empty
// short date list gives "MM/dd/yyyy" from kInvariantPatterns.
String DateTimeFormatInfo::SinglePattern(int kind) const {
  Patterns& patterns = *patterns_;
  const auto k = static_cast<size_t>(kind);
  if (patterns.singleReady[k].load(std::memory_order_acquire)) return patterns.single[k];
  String value;
  if (kind == kMonthDay) {
    // Asked again on the next call while the locale has none.
    const String pattern = calendarData_ ? calendarData_->MonthDayPattern() : String();
    if (pattern.empty()) return String(kInvariantPatterns[kMonthDay]);
    value = pattern;
  } else {
    // List takes mutex_ itself, and a std::mutex can't be locked twice by one thread, so this call
    // must come before the lock below.
    const std::vector<String>& list = List(kind);
    value = list.empty() ? String(kInvariantPatterns[kind]) : list.front();
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  // A value stored by another thread in the meantime is kept, and this call returns that one
  // instead of its own.
  if (!patterns.singleReady[k].load(std::memory_order_relaxed)) {
    patterns.single[k] = std::move(value);
    patterns.singleReady[k].store(true, std::memory_order_release);
  }
  return patterns.single[k];
}

// Makes value the current pattern and, for kinds with a list, the first entry there. From the list
// A, B, C, setting C gives C, A, B, and setting a new X gives X, A, B, C.
String DateTimeFormatInfo::SetSinglePattern(int kind, const String& value) {
  VerifyWritable();
  internals::checked::CheckNotNull(value, u"value");
  if (kind < kListKinds) {
    // Works on a copy, got before the lock because List may lock the mutex itself.
    std::vector<String> list = List(kind);
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
    list.insert(list.begin(), value);
    // This lock ends with the block, which allows the same mutex to be locked again below.
    const std::lock_guard<std::mutex> lock(mutex_);
    patterns_->lists[static_cast<size_t>(kind)] = std::move(list);
    patterns_->listReady[static_cast<size_t>(kind)].store(true, std::memory_order_release);
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  // Needed besides the list, because SinglePattern returns its stored value without looking at the
  // list again. For kMonthDay this is the whole change.
  patterns_->single[static_cast<size_t>(kind)] = value;
  patterns_->singleReady[static_cast<size_t>(kind)].store(true, std::memory_order_release);
  return value;
}

// These accessors return references to the stored lists, not copies. Callers that need the
// contents beyond a later pattern or calendar change should copy them.
const std::vector<String>& DateTimeFormatInfo::AllShortDatePatterns() const { return List(kShortDate); }
const std::vector<String>& DateTimeFormatInfo::AllLongDatePatterns() const { return List(kLongDate); }
const std::vector<String>& DateTimeFormatInfo::AllShortTimePatterns() const { return List(kShortTime); }
const std::vector<String>& DateTimeFormatInfo::AllLongTimePatterns() const { return List(kLongTime); }
const std::vector<String>& DateTimeFormatInfo::AllYearMonthPatterns() const { return List(kYearMonth); }

String DateTimeFormatInfo::ShortDatePattern() const { return SinglePattern(kShortDate); }
String DateTimeFormatInfo::ShortDatePattern(const String& value) {
  return SetSinglePattern(kShortDate, value);
}
String DateTimeFormatInfo::LongDatePattern() const { return SinglePattern(kLongDate); }
String DateTimeFormatInfo::LongDatePattern(const String& value) {
  return SetSinglePattern(kLongDate, value);
}
String DateTimeFormatInfo::ShortTimePattern() const { return SinglePattern(kShortTime); }
String DateTimeFormatInfo::ShortTimePattern(const String& value) {
  return SetSinglePattern(kShortTime, value);
}
String DateTimeFormatInfo::LongTimePattern() const { return SinglePattern(kLongTime); }
String DateTimeFormatInfo::LongTimePattern(const String& value) {
  return SetSinglePattern(kLongTime, value);
}
String DateTimeFormatInfo::YearMonthPattern() const { return SinglePattern(kYearMonth); }
String DateTimeFormatInfo::YearMonthPattern(const String& value) {
  return SetSinglePattern(kYearMonth, value);
}
String DateTimeFormatInfo::MonthDayPattern() const { return SinglePattern(kMonthDay); }
String DateTimeFormatInfo::MonthDayPattern(const String& value) {
  return SetSinglePattern(kMonthDay, value);
}

// Without a pattern of its own, joins the long date and long time patterns anew on each call, so a
// change to either shows at once. The invariant ones give "dddd, dd MMMM yyyy HH:mm:ss".
String DateTimeFormatInfo::FullDateTimePattern() const {
  if (!patterns_->fullDateTime.IsNull()) return patterns_->fullDateTime;
  return String::Concat({LongDatePattern(), u" ", LongTimePattern()});
}

String DateTimeFormatInfo::FullDateTimePattern(const String& value) {
  VerifyWritable();
  // Null marks the pattern as not set, so it can't be stored here. A stored value stays in force
  // over the joined one until a new calendar is bound.
  internals::checked::CheckNotNull(value, u"value");
  const std::lock_guard<std::mutex> lock(mutex_);
  return patterns_->fullDateTime = value;
}

// The fixed patterns don't depend on the culture. Their separators are quoted to be written
// literally, where a bare '/' or ':' would be replaced by the culture's own separator.
String DateTimeFormatInfo::RoundtripPattern() { return String(u"yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK"); }
String DateTimeFormatInfo::RFC1123Pattern() { return String(u"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"); }
String DateTimeFormatInfo::SortableDateTimePattern() { return String(u"yyyy'-'MM'-'dd'T'HH':'mm':'ss"); }
String DateTimeFormatInfo::UniversalSortableDateTimePattern() {
  return String(u"yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
}

std::vector<String> DateTimeFormatInfo::GetAllDateTimePatterns(char16_t format) const {
  // Puts the current pattern first and makes sure that there is at least one: with an empty list,
  // SinglePattern still supplies the invariant pattern. The repeated first entry is removed by
  // Distinct.
  const auto withFirst = [this](int kind) { return Prepend(SinglePattern(kind), List(kind)); };
  switch (format) {
    case u'd':
      return Distinct(withFirst(kShortDate));
    case u'D':
      return Distinct(withFirst(kLongDate));
    case u'f':
      return Distinct(Combine(withFirst(kLongDate), withFirst(kShortTime)));
    case u'F':
    case u'U':
      return Distinct(Combine(withFirst(kLongDate), withFirst(kLongTime)));
    case u'g':
      // With two short dates and two short times, withFirst gives three of each, Combine makes
      // nine pairs, and Distinct leaves the four different ones.
      return Distinct(Combine(withFirst(kShortDate), withFirst(kShortTime)));
    case u'G':
      return Distinct(Combine(withFirst(kShortDate), withFirst(kLongTime)));
    case u'm':
    case u'M':
      return {MonthDayPattern()};
    case u'o':
    case u'O':
      return {RoundtripPattern()};
    case u'r':
    case u'R':
      return {RFC1123Pattern()};
    case u's':
      return {SortableDateTimePattern()};
    case u'u':
      return {UniversalSortableDateTimePattern()};
    case u't':
      return Distinct(withFirst(kShortTime));
    case u'T':
      return Distinct(withFirst(kLongTime));
    case u'y':
    case u'Y':
      return Distinct(withFirst(kYearMonth));
    default:
      system::detail::ThrowArgument(u"format");
  }
}

// Joins the results letter by letter without removing repeats between letters, so the month and
// day pattern appears twice, once for 'm' and once for 'M'.
std::vector<String> DateTimeFormatInfo::GetAllDateTimePatterns() const {
  std::vector<String> all;
  for (const char16_t* letter = kStandardLetters; *letter != 0; ++letter) {
    std::vector<String> patterns = GetAllDateTimePatterns(*letter);
    all.insert(all.end(), patterns.begin(), patterns.end());
  }
  return all;
}

}  // namespace orbel::system::globalization

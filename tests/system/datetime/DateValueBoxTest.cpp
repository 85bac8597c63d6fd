// Boxes and nullable values of the date and time values.
#include <gtest/gtest.h>

#include <memory>

#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Nullable.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/TimeZoneInfo.h"
#include "orbel/system/ValueType.h"

namespace orbel::system {
namespace {

using TransitionTime = TimeZoneInfo::TransitionTime;

// T is deduced from the argument, so the box has exactly the static type of the value:
// BoxOf(TimeSpan(5)) and BoxOf(int64_t{5}) are boxes of different types although both hold 5.
template <class T>
Ref<ValueType<T>> BoxOf(T value) {
  return std::make_shared<ValueType<T>>(value);
}

// An object that is no value box at all, for the paths where the argument's type does not match
// the box.
Ref<Object> NotABox() { return std::make_shared<OrbelObject>(); }

TransitionTime SecondSundayOfMarch() {
  return TransitionTime::CreateFloatingDateRule(DateTime(1, 1, 1, 2, 0, 0, 0), 3, 2,
                                                DayOfWeek::Sunday);
}

TEST(DateValueBoxTest, TimeSpanBoxes) {
  EXPECT_TRUE(BoxOf(TimeSpan(5))->Equals(Ref<Object>(BoxOf(TimeSpan(5)))));
  EXPECT_FALSE(BoxOf(TimeSpan(5))->Equals(Ref<Object>(BoxOf(int64_t{5}))));
  EXPECT_EQ(BoxOf(TimeSpan(3))->CompareTo(Ref<Object>(BoxOf(TimeSpan(7)))), -1);
  // Against anything but a TimeSpan box: the order of the zero span.
  EXPECT_EQ(BoxOf(TimeSpan(3))->CompareTo(NotABox()), 1);
  // A null reference is ordered as the zero span too, so a negative span comes before it: -3
  // against 0 gives -1.
  EXPECT_EQ(BoxOf(TimeSpan(-3))->CompareTo(Ref<Object>()), -1);
  EXPECT_EQ(BoxOf(TimeSpan(-1))->toHash(), 0xFFFF'FFFFu);
  EXPECT_EQ(BoxOf(TimeSpan(5))->ToString(), String(u"TimeSpan"));
}

TEST(DateValueBoxTest, DateTimeBoxes) {
  const DateTime utc(int64_t{7}, DateTimeKind::Utc);
  // The kind given to utc takes no part in equality, order or hash: each matches a DateTime built
  // from the same 7 ticks without a kind.
  EXPECT_TRUE(BoxOf(utc)->Equals(DateTime(int64_t{7})));
  EXPECT_EQ(BoxOf(utc)->CompareTo(DateTime(int64_t{7})), 0);
  EXPECT_EQ(BoxOf(DateTime(int64_t{8}))->CompareTo(Ref<Object>(BoxOf(utc))), 1);
  EXPECT_EQ(BoxOf(utc)->toHash(), BoxOf(DateTime(int64_t{7}))->toHash());
  EXPECT_EQ(BoxOf(utc)->toHash(), 7u);
  EXPECT_EQ(BoxOf(DateTime(2001, 1, 1))->ToString(), String(u"DateTime"));
}

TEST(DateValueBoxTest, TransitionTimeBoxesHaveEqualityButNoOrder) {
  const auto box = BoxOf(SecondSundayOfMarch());
  EXPECT_TRUE(box->Equals(Ref<Object>(BoxOf(SecondSundayOfMarch()))));
  EXPECT_FALSE(box->Equals(NotABox()));
  // The hash packs the rule's month above its week: 3 << 8 | 2 is 770.
  EXPECT_EQ(box->toHash(), static_cast<uint32_t>(3 << 8 | 2));
  EXPECT_EQ(box->ToString(), String(u"TransitionTime"));
  // The refusal does not depend on the argument: an equal value, a box of one, an unrelated object
  // and null all throw.
  EXPECT_THROW(box->CompareTo(SecondSundayOfMarch()), NotImplementedException);
  EXPECT_THROW(box->CompareTo(Ref<Object>(BoxOf(SecondSundayOfMarch()))), NotImplementedException);
  EXPECT_THROW(box->CompareTo(NotABox()), NotImplementedException);
  EXPECT_THROW(box->opCmp(Ref<Object>()), NotImplementedException);
}

TEST(DateValueBoxTest, NullableTimeSpan) {
  const Nullable<TimeSpan> empty;
  const Nullable<TimeSpan> zero(TimeSpan(0));
  // An empty nullable sorts before a present one and is not taken for the zero span.
  EXPECT_EQ(empty.CompareTo(zero), -1);
  EXPECT_EQ(zero.CompareTo(empty), 1);
  EXPECT_EQ(Nullable<TimeSpan>(TimeSpan(9)).CompareTo(Nullable<TimeSpan>(TimeSpan(2))), 1);
  EXPECT_TRUE(empty.Equals(Nullable<TimeSpan>()));
  EXPECT_FALSE(empty.Equals(zero));
  EXPECT_EQ(empty.GetHashCode(), 0);
  EXPECT_EQ(Nullable<TimeSpan>(TimeSpan(-1)).GetHashCode(), -1);
  EXPECT_EQ(empty.ToString(), String(u""));
  EXPECT_EQ(zero.ToString(), String(u"TimeSpan"));
  // Boxed.
  EXPECT_EQ(BoxOf(empty)->CompareTo(Ref<Object>(BoxOf(zero))), -1);
  // For the nullable box a foreign object does not count as the zero span, as it does in
  // TimeSpanBoxes, or the result would be 0; it sorts below a present value.
  EXPECT_EQ(BoxOf(zero)->CompareTo(NotABox()), 1);
  EXPECT_EQ(BoxOf(empty)->ToString(), String(u""));
  EXPECT_EQ(BoxOf(zero)->ToString(), String(u"TimeSpan"));
}

TEST(DateValueBoxTest, NullableTransitionTime) {
  const Nullable<TransitionTime> empty;
  const Nullable<TransitionTime> present(SecondSundayOfMarch());
  EXPECT_TRUE(present.Equals(Nullable<TransitionTime>(SecondSundayOfMarch())));
  EXPECT_FALSE(present.Equals(empty));
  EXPECT_EQ(present.GetHashCode(), 3 << 8 | 2);
  EXPECT_EQ(present.ToString(), String(u"TransitionTime"));
  EXPECT_EQ(empty.ToString(), String(u""));
  // Even two empty values throw, so emptiness does not settle the order before the comparison is
  // refused.
  EXPECT_THROW(empty.CompareTo(empty), NotImplementedException);
  EXPECT_THROW(BoxOf(present)->CompareTo(present), NotImplementedException);
  EXPECT_EQ(BoxOf(present)->ToString(), String(u"TransitionTime"));
}

}  // namespace
}  // namespace orbel::system

/*
 * Checks the list adapter ArrayAsList, the ReadOnlyCollection view over it and the newline setting
 * of TextWriter. The lists hold Zone objects that compare by name, so a search with a newly made
 * Zone succeeds only if the list compares values. Names joins the items into one string, so a
 * single comparison covers count, order and content. The view test keeps hold of the underlying
 * list to show that refused changes never reached it.
 */
#include <gtest/gtest.h>

#include "support/ExpectArgumentError.h"

#include <array>
#include <vector>

#include "internals/generics/ArrayAsList.h"
#include "orbel/system/collections/objectmodel/ReadOnlyCollection.h"
#include "orbel/system/io/TextWriter.h"

namespace orbel::system::collections {
namespace {

using orbel::testing::ExpectOutOfRange;

using internals::generics::ArrayAsList;
using objectmodel::ReadOnlyCollection;

// Equal by name, so that lookups go through the library-wide Equals.
class Zone : public OrbelObject {
 public:
  explicit Zone(String name) : name_(std::move(name)) {}
  bool opEquals(const Ref<Object>& other) const override {
    // The cast gives null both for a null other and for an object of another type, so either one
    // compares unequal.
    const auto* z = dynamic_cast<const Zone*>(other.get());
    return z != nullptr && z->name_ == name_;
  }
  String ToString() const override { return name_; }

 private:
  String name_;
};

// Makes a new object on each call: two results of Z(u"a") are equal but never the same object.
Ref<Zone> Z(const char16_t* name) { return std::make_shared<Zone>(name); }

std::u16string Names(const generic::IList<Ref<Zone>>& list) {
  std::u16string names;
  // Reads through Count and Item of the interface, so it serves the list and the read-only view
  // alike.
  for (int32_t i = 0; i < list.Count(); ++i) names += list.Item(i)->ToString().View();
  return names;
}

TEST(CollectionsTest, ArrayAsListEditsItsItems) {
  ArrayAsList<Ref<Zone>> list({Z(u"a"), Z(u"b"), Z(u"c")});
  EXPECT_EQ(list.Add(Z(u"d")), 3);
  // Four items are in the list now, and index 4 is refused: Insert does not append at the end,
  // only Add does.
  ExpectOutOfRange([&] { list.Insert(4, Z(u"x")); }, u"index");
  list.Insert(0, Z(u"z"));
  EXPECT_EQ(Names(list), u"zabcd");
  EXPECT_EQ(list.IndexOf(Z(u"b")), 2) << "found by value, not identity";
  EXPECT_EQ(list.IndexOf(Z(u"q")), -1);
  // Removing an item that is absent leaves the list as it was and does not throw.
  list.Remove(Z(u"q"));
  EXPECT_EQ(Names(list), u"zabcd");
  list.Remove(Z(u"a"));
  // With "a" gone the list is z, b, c, d, so index 0 takes out "z".
  list.RemoveAt(0);
  EXPECT_EQ(Names(list), u"bcd");
  EXPECT_TRUE(list.Contains(Z(u"c")));
  list.Item(1, Z(u"C"));
  EXPECT_EQ(Names(list), u"bCd");
  ExpectOutOfRange([&] { list.Item(3); }, u"index");
  ExpectOutOfRange([&] { list.Item(-1); }, u"index");
  ExpectOutOfRange([&] { list.RemoveAt(3); }, u"index");
  EXPECT_EQ(list.SyncRoot(), list.SyncRoot());
  EXPECT_NE(list.SyncRoot(), nullptr);
  EXPECT_FALSE(list.IsReadOnly() || list.IsFixedSize() || list.IsSynchronized());
  std::u16string viaFor;
  for (const auto& zone : list) viaFor += zone->ToString().View();
  EXPECT_EQ(viaFor, u"bCd");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(CollectionsTest, CopyToChecksTheDestination) {
  const ArrayAsList<Ref<Zone>> list({Z(u"a"), Z(u"b"), Z(u"c")});
  std::array<Ref<Zone>, 5> target{};
  // Three items from index 2 fill slots 2 to 4 of the five; slot 1 stays null.
  list.CopyTo(target, 2);
  EXPECT_EQ(target[1], nullptr);
  EXPECT_EQ(target[2]->ToString(), String(u"a"));
  EXPECT_EQ(target[4]->ToString(), String(u"c"));
  // From index 3 only two slots remain for three items, which is blamed on the count; an index
  // outside the array is blamed on the index.
  ExpectOutOfRange([&] { list.CopyTo(target, 3); }, u"count");
  ExpectOutOfRange([&] { list.CopyTo(target, 5); }, u"index");
  ExpectOutOfRange([&] { list.CopyTo(target, -1); }, u"index");
}

TEST(CollectionsTest, EnumeratorWalksOnceThenRefuses) {
  const ArrayAsList<Ref<Zone>> list({Z(u"a"), Z(u"b")});
  const auto e = list.GetEnumerator();
  EXPECT_THROW(e->Current(), InvalidOperationException);
  EXPECT_TRUE(e->MoveNext());
  EXPECT_EQ(e->Current()->ToString(), String(u"a"));
  EXPECT_TRUE(e->MoveNext());
  EXPECT_FALSE(e->MoveNext());
  EXPECT_THROW(e->Current(), InvalidOperationException);
  // Reset works even after the end was reached, while Dispose below leaves nothing to read or to
  // move to.
  e->Reset();
  EXPECT_TRUE(e->MoveNext());
  e->Dispose();
  EXPECT_THROW(e->Current(), InvalidOperationException);
  EXPECT_FALSE(e->MoveNext());
}

TEST(CollectionsTest, ReadOnlyCollectionForwardsReadsAndRefusesChanges) {
  const auto list = std::make_shared<ArrayAsList<Ref<Zone>>>(std::vector{Z(u"a"), Z(u"b"), Z(u"c")});
  ReadOnlyCollection<Ref<Zone>> view(list);
  EXPECT_EQ(view.Count(), 3);
  EXPECT_EQ(Names(view), u"abc");
  EXPECT_TRUE(view.IsReadOnly() && view.IsFixedSize());
  EXPECT_FALSE(view.IsSynchronized());
  EXPECT_EQ(view.SyncRoot(), list->SyncRoot());
  EXPECT_EQ(view.IndexOf(Z(u"c")), 2);
  EXPECT_THROW(view.Add(Z(u"d")), NotSupportedException);
  EXPECT_THROW(view.Clear(), NotSupportedException);
  EXPECT_THROW(view.Item(0, Z(u"x")), NotSupportedException);
  EXPECT_THROW(view.Insert(0, Z(u"x")), NotSupportedException);
  EXPECT_THROW(view.Remove(Z(u"a")), NotSupportedException);
  EXPECT_THROW(view.RemoveAt(0), NotSupportedException);
  EXPECT_EQ(Names(*list), u"abc");
  std::u16string viaFor;
  for (const auto& zone : view) viaFor += zone->ToString().View();
  EXPECT_EQ(viaFor, u"abc");
  std::u16string viaReference;
  for (const auto& zone : std::make_shared<ReadOnlyCollection<Ref<Zone>>>(list)) {
    viaReference += zone->ToString().View();
  }
  EXPECT_EQ(viaReference, u"abc") << "the loop keeps the returned reference alive";
  const generic::IReadOnlyList<Ref<Zone>>& readOnly = view;
  EXPECT_EQ(readOnly.Item(1)->ToString(), String(u"b"));
  try {
    ReadOnlyCollection<Ref<Zone>> bad(nullptr);
    // FAIL returns from the test, so a constructor that accepts null is reported here.
    FAIL();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), String(u"value"));
  }
}

TEST(CollectionsTest, TextWriterNewLine) {
  struct Writer : io::TextWriter {};
  Writer w;
  EXPECT_EQ(w.NewLine(), String(u"\r\n"));
  EXPECT_EQ(w.NewLine(u"\n"), String(u"\n"));
  // A default String brings back the default newline; the next call shows that it was stored, not
  // merely returned.
  EXPECT_EQ(w.NewLine(String()), String(u"\r\n"));
  EXPECT_EQ(w.NewLine(), String(u"\r\n"));
  EXPECT_EQ(w.FormatProvider(), nullptr);
}

}  // namespace
}  // namespace orbel::system::collections

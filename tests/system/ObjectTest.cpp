/*
 * Exercises the root object's equality, text form, ordering failure and member-wise copy through
 * small classes that differ from it in one respect at a time. An asymmetric pair of opEquals
 * overrides shows that the free Equals asks both operands. The cloning tests compare pointers as
 * well as contents, so they tell a new object from a shared one.
 */
#include "orbel/system/Object.h"

#include <gtest/gtest.h>

#include "orbel/system/DBNull.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/text/EncodingInfo.h"

namespace orbel::system {
namespace {

class Plain : public OrbelObject {};

// The held reference shows how deep a copy goes: a shallow one points at the same object. Copy()
// makes the class's own clone reachable from outside.
class Holder : public OrbelObject {
  ORBEL_MEMBERWISE_CLONEABLE(Holder)

 public:
  explicit Holder(Ref<Object> held) : held_(std::move(held)) {}
  const Ref<Object>& Held() const { return held_; }
  Ref<Object> Copy() const { return MemberwiseClone(); }

 private:
  Ref<Object> held_;
};

// The member-wise copy declared in a public section leaves what follows public.
struct PublicAfterTheCopy : OrbelObject {
 public:
  ORBEL_MEMBERWISE_CLONEABLE(PublicAfterTheCopy)
  int value = 7;
};
// The access is tried from outside the class, so a private value makes the concept false instead
// of breaking the build.
template <class T>
concept HasPublicValue = requires(const T& t) { t.value; };
static_assert(HasPublicValue<PublicAfterTheCopy>);

class DerivedHolder : public Holder {
 public:
  using Holder::Holder;  // no member-wise copy of its own
};

class Named : public OrbelObject {
 public:
  String ToString() const override { return u"named"; }
};

// Accepts any Loose; a Strict accepts only Stricts.
class Loose : public OrbelObject {
 public:
  bool opEquals(const Ref<Object>& other) const override {
    return dynamic_cast<const Loose*>(other.get()) != nullptr;
  }
};
// Every Strict is a Loose but not the reverse, so the two overrides disagree about a mixed pair.
class Strict : public Loose {
 public:
  bool opEquals(const Ref<Object>& other) const override {
    return dynamic_cast<const Strict*>(other.get()) != nullptr;
  }
};

TEST(ObjectTest, EqualsFollowsIdentityThenBothSides) {
  const Ref<Object> a = std::make_shared<Plain>();
  const Ref<Object> b = std::make_shared<Plain>();
  EXPECT_TRUE(Equals(nullptr, nullptr));
  EXPECT_TRUE(ReferenceEquals(nullptr, nullptr));
  EXPECT_FALSE(Equals(a, nullptr));
  EXPECT_FALSE(Equals(nullptr, a));
  EXPECT_TRUE(Equals(a, a));
  EXPECT_FALSE(Equals(a, b)) << "no value equality by default";
  EXPECT_TRUE(OrbelObject::Equals(a, a));

  const Ref<Object> loose = std::make_shared<Loose>();
  const Ref<Object> strict = std::make_shared<Strict>();
  EXPECT_TRUE(loose->opEquals(strict));
  // The Loose accepts the Strict, but the cast to Strict fails on the Loose, so the pair is
  // unequal in either order.
  EXPECT_FALSE(Equals(loose, strict)) << "the derived side must accept too";
  EXPECT_FALSE(Equals(strict, loose));
  // Two distinct objects are equal here because each accepts the other.
  EXPECT_TRUE(Equals(std::make_shared<Loose>(), loose));
}

TEST(ObjectTest, DefaultTextFormsAreTheQualifiedClassName) {
  const Ref<OrbelObject> plain = std::make_shared<Plain>();
  const std::string name = plain->toString();
  // Plain sits in an unnamed namespace, so only the two ends of its qualified name are pinned.
  EXPECT_TRUE(name.starts_with("system.") && name.ends_with(".Plain")) << name;
  EXPECT_EQ(plain->ToString(), String::FromUtf8(name));
  EXPECT_EQ(std::make_shared<OrbelObject>()->ToString(), String(u"system.OrbelObject"));
  EXPECT_EQ(std::make_shared<Named>()->toString(), "named");
  EXPECT_EQ(plain->toHash(), plain->toHash());
}

TEST(ObjectTest, DefaultOrderingThrowsNamingTheClass) {
  const auto o = std::make_shared<OrbelObject>();
  try {
    // FAIL() returns from the test rather than throwing, so a missing exception is not swallowed
    // by the handlers below, which are tried in order.
    o->opCmp(o);
    FAIL();
  } catch (const OrbelException&) {
    FAIL() << "the root exception, not a library one";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "need opCmp for class system.OrbelObject");
  }
}

TEST(ObjectTest, MemberwiseCloneIsShallow) {
  const Ref<Object> held = std::make_shared<Plain>();
  const auto holder = std::make_shared<Holder>(held);
  const auto copy = std::dynamic_pointer_cast<Holder>(holder->Copy());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, holder);
  EXPECT_EQ(copy->Held(), held);
  EXPECT_EQ(MemberwiseClone(holder)->Held(), held);
  EXPECT_EQ(MemberwiseClone(Ref<Object>()), nullptr);
  // A class without its own member-wise copy would be sliced: refused instead.
  EXPECT_THROW(MemberwiseClone(std::make_shared<DerivedHolder>(held)), NotSupportedException);
  // Plain is refused too, although it has no fields to lose: the clone has to be declared by the
  // class itself.
  EXPECT_THROW(MemberwiseClone(std::make_shared<Plain>()), NotSupportedException);

  const auto open = std::make_shared<PublicAfterTheCopy>();
  // A value other than the initial 7 tells a real copy from a freshly built object.
  open->value = 9;
  EXPECT_EQ(MemberwiseClone(open)->value, 9);
}

TEST(ObjectTest, LibraryObjectsCanBeClonedMemberwise) {
  const Ref<DBNull> null = MemberwiseClone(DBNull::Value());
  ASSERT_NE(null, nullptr);
  // The clone is a second DBNull, so comparing it by pointer with DBNull::Value() fails.
  EXPECT_NE(null, DBNull::Value());
  EXPECT_EQ(null->ToString(), String(u""));

  const auto info = std::make_shared<text::EncodingInfo>(1252, u"windows-1252", u"Western");
  const Ref<text::EncodingInfo> copy = MemberwiseClone(info);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, info);
  EXPECT_EQ(copy->CodePage(), 1252);
  EXPECT_EQ(copy->Name(), String(u"windows-1252"));
  EXPECT_EQ(copy->DisplayName(), String(u"Western"));
}

}  // namespace
}  // namespace orbel::system

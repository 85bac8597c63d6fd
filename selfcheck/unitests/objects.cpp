// The object-model group: the library-wide Equals and ReferenceEquals over a few
// small classes of the group's own.
#include <cstdint>
#include <memory>

#include "orbel/system/Object.h"
#include "orbel/system/String.h"
#include "orbel/system/ValueType.h"
#include "unitests/Groups.h"
#include "unitests/Unittest.h"

namespace orbel::selfcheck {

namespace {

// Some check numbers, such as 22, occur in the character group too; the path tells the two apart
// in a report.
constexpr const char* kUnittestPath = "unitests/objects";

using system::Equals;
using system::OrbelObject;
using system::Ref;
using system::ReferenceEquals;
using system::String;

// Leaves opEquals as inherited. ObjectGroup expects that to mean identity: two persons with the
// same name are not equal.
class Person : public OrbelObject {
 public:
  explicit Person(String name) : name_(std::move(name)) {}
  const String& Name() const { return name_; }
  String ToString() const override { return name_; }

 private:
  String name_;
};

class NewPerson : public Person {
 public:
  using Person::Person;
  bool opEquals(const Ref<Object>& other) const override {
    // dynamic_cast gives null for a null reference as well as for an unrelated type, and both go
    // on to the inherited comparison. Objects of derived classes pass the cast and are compared by
    // name.
    if (const auto* p = dynamic_cast<const NewPerson*>(other.get())) return Name() == p->Name();
    return Person::opEquals(other);
  }
};

class OtherPerson : public NewPerson {
 public:
  OtherPerson(String name, int32_t id) : NewPerson(std::move(name)), id_(id) {}
  // Between two OtherPerson objects only the id counts, and the names may differ. Against anything
  // else the comparison by name in NewPerson decides.
  bool opEquals(const Ref<Object>& other) const override {
    if (const auto* p = dynamic_cast<const OtherPerson*>(other.get())) return id_ == p->id_;
    return NewPerson::opEquals(other);
  }
  // Built from the id alone, because two OtherPerson objects with one id are equal whatever their
  // names; hashing the name too would give equal objects different hashes.
  std::size_t toHash() const override { return static_cast<std::size_t>(id_); }

 private:
  int32_t id_;
};

class Point : public OrbelObject {
 public:
  Point() = default;
  Point(int32_t x, int32_t y) : x_(x), y_(y) {}
  bool opEquals(const Ref<Object>& other) const override {
    // The cast also accepts a Point3D, so a Point compared with one looks at x and y only and
    // ignores z.
    const auto* p = dynamic_cast<const Point*>(other.get());
    return p != nullptr && x_ == p->x_ && y_ == p->y_;
  }
  std::size_t toHash() const override {
    // The casts to unsigned make the shift wrap for negative or large coordinates instead of
    // overflowing a signed type. For (5, 5): 5 << 2 = 20, and 20 ^ 5 = 17.
    return static_cast<std::size_t>((static_cast<uint32_t>(x_) << 2) ^ static_cast<uint32_t>(y_));
  }

 private:
  int32_t x_ = 0;
  int32_t y_ = 0;
};

class Point3D : public Point {
 public:
  Point3D(int32_t x, int32_t y, int32_t z) : Point(x, y), z_(z) {}
  bool opEquals(const Ref<Object>& other) const override {
    const auto* p = dynamic_cast<const Point3D*>(other.get());
    // The qualified call runs Point's comparison of x and y directly; a virtual call would come
    // back to this method without end.
    return p != nullptr && Point::opEquals(other) && z_ == p->z_;
  }
  std::size_t toHash() const override {
    // For (5, 5, 2) the base hash is 17, so the result is (17 << 2) ^ 2 = 70.
    return (Point::toHash() << 2) ^ static_cast<std::size_t>(static_cast<uint32_t>(z_));
  }

 private:
  int32_t z_;
};

class Rectangle : public OrbelObject {
 public:
  Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
      : upperLeft_(std::make_shared<Point>(x1, y1)), lowerRight_(std::make_shared<Point>(x2, y2)) {}
  bool opEquals(const Ref<Object>& other) const override {
    const auto* r = dynamic_cast<const Rectangle*>(other.get());
    // Each rectangle allocates its own corners, so they must be compared by value through Equals;
    // comparing the references would make separately built rectangles unequal.
    return r != nullptr && Equals(upperLeft_, r->upperLeft_) && Equals(lowerRight_, r->lowerRight_);
  }
  // The constructor sets both corners, so neither is null here. For (0, 0, 100, 200) the corner
  // hashes are 0 and 400 ^ 200 = 344, which gives 344.
  std::size_t toHash() const override { return upperLeft_->toHash() ^ lowerRight_->toHash(); }

 private:
  Ref<Point> upperLeft_;
  Ref<Point> lowerRight_;
};

class Dog : public OrbelObject {
 public:
  explicit Dog(String breed) : breed_(std::move(breed)) {}
  bool opEquals(const Ref<Object>& other) const override {
    const auto* d = dynamic_cast<const Dog*>(other.get());
    return d != nullptr && breed_ == d->breed_;
  }
  std::size_t toHash() const override { return String::GetStringHash(breed_); }

 private:
  String breed_;
};

// Returns the object as a Ref to the base type, so the checks reach the overrides through virtual
// dispatch and not through the static type.
template <class T, class... Args>
Ref<system::Object> New(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace

void ObjectGroup() {
  auto p1 = std::make_shared<Person>(u"John");
  auto p2 = std::make_shared<Person>(p1->ToString());
  ORBEL_UNITTEST(22, Equals(p1, p1));
  ORBEL_UNITTEST(23, !Equals(p1, p2));
  ORBEL_UNITTEST(24, Equals(p1, p1));
  ORBEL_UNITTEST(25, !Equals(p1, p2));
  ORBEL_UNITTEST(26, !Equals(p1, p2));

  // Both boxes hold 12, but their value types differ, and that alone must make them unequal.
  ORBEL_UNITTEST(34, !Equals(New<system::ValueType<uint8_t>>(uint8_t{12}),
                             New<system::ValueType<int32_t>>(int32_t{12})));

  ORBEL_UNITTEST(53, Equals(New<NewPerson>(u"john"), New<NewPerson>(u"john")));

  // The names differ on purpose: equality and hash must both follow the shared id.
  auto o1 = std::make_shared<OtherPerson>(u"jack", 123456);
  auto o2 = std::make_shared<OtherPerson>(u"john", 123456);
  ORBEL_UNITTEST(78, Equals(o1, o2));
  ORBEL_UNITTEST(79, o1->toHash() == o2->toHash());

  auto pt = New<Point>(5, 5);
  auto a = New<Point3D>(5, 5, 2);
  auto b = New<Point3D>(5, 5, 2);
  auto c = New<Point3D>(5, 5, -1);
  // Called on pt, opEquals would return true, since x and y match; called on the Point3D it
  // returns false. Equals must therefore not settle for the first object's answer.
  ORBEL_UNITTEST(123, !Equals(pt, a));
  ORBEL_UNITTEST(124, !Equals(pt, b));
  ORBEL_UNITTEST(125, !Equals(pt, c));
  ORBEL_UNITTEST(126, Equals(a, b));
  ORBEL_UNITTEST(127, !Equals(a, c));
  ORBEL_UNITTEST(128, !Equals(b, c));

  auto r1 = New<Rectangle>(0, 0, 100, 200);
  auto r2 = New<Rectangle>(0, 0, 100, 200);
  // Differs from r1 only in the x of the lower right corner, 150 against 100.
  auto r3 = New<Rectangle>(0, 0, 150, 200);
  ORBEL_UNITTEST(159, Equals(r1, r2));
  ORBEL_UNITTEST(160, !Equals(r1, r3));
  ORBEL_UNITTEST(161, !Equals(r2, r3));

  // With two nulls there is no object to call opEquals on, so Equals must settle this case itself.
  ORBEL_UNITTEST(192, Equals(nullptr, nullptr));
  ORBEL_UNITTEST(193, ReferenceEquals(nullptr, nullptr));

  auto g = New<Dog>(u"Great Pyrenees");
  ORBEL_UNITTEST(194, Equals(g, g));
  ORBEL_UNITTEST(195, ReferenceEquals(g, g));
  // Same breed in two objects: equal by value, yet not the same reference.
  auto m1 = New<Dog>(u"Alaskan Malamute");
  auto m2 = New<Dog>(u"Alaskan Malamute");
  ORBEL_UNITTEST(196, Equals(m1, m2));
  ORBEL_UNITTEST(197, !ReferenceEquals(m1, m2));
  auto d = New<Dog>(u"Dalmation");
  ORBEL_UNITTEST(198, !Equals(m1, d));
  ORBEL_UNITTEST(199, !ReferenceEquals(m1, d));
}

}  // namespace orbel::selfcheck

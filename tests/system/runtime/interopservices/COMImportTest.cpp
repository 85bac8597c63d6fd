// The COM wrapper releases its interface exactly once and forwards calls to it.
#include "orbel/system/runtime/interopservices/COMImport.h"

#include <gtest/gtest.h>

#include <memory>

#include "internals/ole32/MultiLanguage.h"
#include "internals/ole32/Unknown.h"

namespace orbel::system::runtime::interopservices {
namespace {

namespace ole32 = internals::ole32;

// A COM object of its own, counting its references.
class CountingObject final : public ole32::IUnknown {
 public:
  // Refuses each interface asked for and clears `out`, as COM requires of a failed query.
  ole32::HRESULT ORBEL_WINAPI QueryInterface(const ole32::IID&, void** out) override {
    *out = nullptr;
    return platform::E_NOINTERFACE;
  }
  ole32::ULONG ORBEL_WINAPI AddRef() override { return ++references; }
  // Only counts down and does not delete at zero, because the tests keep the object on the stack.
  ole32::ULONG ORBEL_WINAPI Release() override { return --references; }

  // This first reference is the one the wrapper takes over: it adds none of its own, so the first
  // forwarded AddRef returns 2.
  ole32::ULONG references = 1;
};

inline constexpr Guid kTestClass{0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
using Wrapper = COMImport<ole32::IUnknown, kTestClass>;

TEST(COMImportTest, DisposeReleasesOnce) {
  CountingObject object;
  const auto wrapper = std::make_shared<Wrapper>(&object);
  EXPECT_EQ((*wrapper)->AddRef(), 2u) << "calls are forwarded";
  EXPECT_EQ((*wrapper)->Release(), 1u);
  void* out = &object;
  EXPECT_EQ((*wrapper)->QueryInterface(ole32::IID_IUnknown, &out), platform::E_NOINTERFACE);

  wrapper->Dispose();
  EXPECT_EQ(object.references, 0u);
  EXPECT_TRUE(wrapper->IsDisposed());
  wrapper->Dispose();
  EXPECT_EQ(object.references, 0u) << "released once";
  // After Dispose a call through the wrapper throws instead of reaching the released interface.
  EXPECT_THROW((*wrapper)->AddRef(), ObjectDisposedException);
}

TEST(COMImportTest, DestructionReleasesAnUndisposedWrapper) {
  // The inner braces end the wrapper's life before the count is read.
  CountingObject object;
  { const Wrapper wrapper(&object); }
  EXPECT_EQ(object.references, 0u);
  {
    Wrapper wrapper(&object);
    // The first wrapper left the count at 0. Without this reset the next Release would wrap the
    // unsigned count.
    object.references = 1;
    wrapper.Dispose();  // not owned by a Ref: nothing to suppress, still released
  }
  // Zero here means that Dispose and the destructor together released once.
  EXPECT_EQ(object.references, 0u);
}

TEST(COMImportTest, NullInterfaceIsRejected) {
  try {
    // The constructor itself must throw, so the next line is reached only when null was accepted.
    Wrapper wrapper(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), String(u"value"));
  }
}

TEST(COMImportTest, MultiLanguageWrapperClass) {
  EXPECT_EQ(ole32::MultiLanguage::ClassId(),
            Guid(0x275C23E2, 0x3747, 0x11D0, {0x9F, 0xEA, 0x00, 0xAA, 0x00, 0x3F, 0x86, 0x46}));
}

}  // namespace
}  // namespace orbel::system::runtime::interopservices

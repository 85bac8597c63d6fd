// Replaces the global allocation functions of this test program so that any single
// request above kAllocationLimit fails with std::bad_alloc, as it would on a machine
// (or a 32-bit process) without that much memory. No other test of the program comes
// near the limit.
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kAllocationLimit = std::size_t{512} << 20;

void* Allocate(std::size_t size) {
  if (size > kAllocationLimit) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

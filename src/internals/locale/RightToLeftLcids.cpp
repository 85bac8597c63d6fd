/*
 * Tells whether an LCID is listed as right to left by searching a fixed, sorted table for the
 * exact value; unlisted LCIDs give false.
 */
#include "internals/locale/RightToLeftLcids.h"

#include <algorithm>
#include <iterator>

namespace orbel::internals::locale {
namespace {

// Ascending, as the binary search needs (0x1000 appears twice; it does no harm).
constexpr uint32_t kRightToLeftLcids[] = {
    0x0001, 0x000D, 0x0020, 0x0029, 0x0059, 0x005A, 0x0063, 0x0065, 0x0080, 0x008C, 0x0092,
    0x0401, 0x040D, 0x0420, 0x0429, 0x045A, 0x0463, 0x0465, 0x0480, 0x048C, 0x0492, 0x0801,
    0x0820, 0x0846, 0x0859, 0x0C01, 0x1000, 0x1000, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001,
    0x2401, 0x2801, 0x2C01, 0x3001, 0x3401, 0x3801, 0x3C01, 0x4001, 0x7C46, 0x7C59, 0x7C92,
};
static_assert(std::size(kRightToLeftLcids) == 44);

}  // namespace

bool IsRightToLeftLcid(uint32_t lcid) {
  // Checked at compile time because a binary search over unsorted values can miss entries; equal
  // neighbours still count as sorted.
  static_assert(std::ranges::is_sorted(kRightToLeftLcids));
  return std::binary_search(std::begin(kRightToLeftLcids), std::end(kRightToLeftLcids), lcid);
}

}  // namespace orbel::internals::locale

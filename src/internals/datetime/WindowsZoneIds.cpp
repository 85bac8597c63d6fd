/*
 * Maps zone ids in both directions over the built-in table. From IANA to Windows it does a binary
 * search in an index of table ids and aliases, built on first use; from Windows to IANA it scans
 * the table's entries. Sorting, searching and matching all fold case through FoldAscii, and they
 * must agree on it or the binary searches would miss entries.
 */
#include "internals/datetime/WindowsZoneIds.h"

#include <algorithm>
#include <vector>

namespace orbel::internals::datetime {
namespace {

#include "internals/datetime/WindowsZoneTable.inc"

// Units other than A to Z pass unchanged, so the result does not depend on the locale.
constexpr char16_t FoldAscii(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

// a < b comparing folded units.
bool LessIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return FoldAscii(x) < FoldAscii(y); });
}

// Every IANA id of the table and every alias, sorted without regard to case.
std::vector<IanaMatch> BuildIndex() {
  std::vector<IanaMatch> index;
  for (const WindowsZoneEntry& entry : kWindowsZoneEntries) {
    std::u16string_view ids = entry.ianaIds;
    while (!ids.empty()) {
      const size_t space = ids.find(u' ');
      // For the last id, space is npos and substr takes all that is left; the next line then
      // empties ids and ends the loop.
      index.push_back({entry.windowsId, ids.substr(0, space)});
      ids = space == std::u16string_view::npos ? std::u16string_view() : ids.substr(space + 1);
    }
  }
  // The first listing of an id wins: a stable sort keeps the table's order among
  // equal ids, and unique keeps the first.
  auto less = [](const IanaMatch& a, const IanaMatch& b) { return LessIgnoringAsciiCase(a.ianaId, b.ianaId); };
  std::stable_sort(index.begin(), index.end(), less);
  index.erase(std::unique(index.begin(), index.end(),
                          [](const IanaMatch& a, const IanaMatch& b) {
                            return EqualsIgnoringAsciiCase(a.ianaId, b.ianaId);
                          }),
              index.end());
  // Aliases are appended behind this mark while the loop runs. Searching only the part before it
  // keeps the range sorted, and lets an alias resolve to a table id but not to another alias.
  const size_t listed = index.size();
  for (const IanaAlias& alias : kIanaAliases) {
    const auto target = std::lower_bound(index.begin(), index.begin() + static_cast<std::ptrdiff_t>(listed),
                                         IanaMatch{{}, alias.target}, less);
    // An alias whose target the table does not list is left out of the index.
    if (target != index.begin() + static_cast<std::ptrdiff_t>(listed) &&
        EqualsIgnoringAsciiCase(target->ianaId, alias.target)) {
      // This can reallocate the vector, so target must be looked up afresh for each alias.
      index.push_back({target->windowsId, alias.alias});
    }
  }
  // The appended aliases need sorting in. Being stable, the sort leaves an alias equal to a table
  // id behind it, and lower_bound finds the table's own entry first.
  std::stable_sort(index.begin(), index.end(), less);
  return index;
}

const std::vector<IanaMatch>& Index() {
  // A function-local static is built once, on the first call, even when several threads arrive
  // together.
  static const std::vector<IanaMatch> index = BuildIndex();
  return index;
}

}  // namespace

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

std::optional<IanaMatch> WindowsIdOfIanaId(std::u16string_view ianaId) {
  const std::vector<IanaMatch>& index = Index();
  const auto found = std::lower_bound(index.begin(), index.end(), ianaId,
                                      [](const IanaMatch& match, std::u16string_view id) {
                                        return LessIgnoringAsciiCase(match.ianaId, id);
                                      });
  // lower_bound gives the first id not less than the one sought, which may be a different id or
  // the end.
  if (found == index.end() || !EqualsIgnoringAsciiCase(found->ianaId, ianaId)) return std::nullopt;
  return *found;
}

std::optional<std::u16string_view> IanaIdOfWindowsId(std::u16string_view windowsId,
                                                     std::u16string_view territory) {
  std::optional<std::u16string_view> world;
  for (const WindowsZoneEntry& entry : kWindowsZoneEntries) {
    if (!EqualsIgnoringAsciiCase(entry.windowsId, windowsId)) continue;
    // An entry may list several ids; "Europe/Berlin Europe/Busingen" would give "Europe/Berlin".
    const std::u16string_view first = entry.ianaIds.substr(0, entry.ianaIds.find(u' '));
    if (!territory.empty() && EqualsIgnoringAsciiCase(entry.territory, territory)) return first;
    // The world entry is only remembered, since an entry for the wanted territory may still
    // follow; with neither, the result stays empty.
    if (entry.territory == u"001") world = first;
  }
  return world;
}

}  // namespace orbel::internals::datetime

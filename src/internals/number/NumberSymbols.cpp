/*
 * Both functions lend callers the same set of symbols, built on first use.
 */
#include "internals/number/NumberSymbols.h"

namespace orbel::internals::number {

const NumberSymbols& InvariantNumberSymbols() {
  // Initialised once even when threads race; references to it hold until static destruction.
  static const NumberSymbols kInvariant{system::String(u"-"), system::String(u"."),
                                        system::String(u"NaN"), system::String(u"Infinity"),
                                        system::String(u"-Infinity")};
  return kInvariant;
}

// The provider is never read, so an absent one needs no check.
const NumberSymbols& NumberSymbolsFor(const system::Ref<system::IFormatProvider>&) {
  return InvariantNumberSymbols();
}

}  // namespace orbel::internals::number

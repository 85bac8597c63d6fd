// The number settings that integer and floating-point text is written with.
#pragma once

#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::internals::number {

// The symbols of a provider's number settings that the text entry points use.
struct NumberSymbols {
  system::String negativeSign;
  system::String numberDecimalSeparator;
  system::String nanSymbol;
  system::String positiveInfinitySymbol;
  system::String negativeInfinitySymbol;
};

// The invariant settings: "-", ".", "NaN", "Infinity", "-Infinity".
const NumberSymbols& InvariantNumberSymbols();

// The settings `provider` stands for; an absent provider means the calling thread's
// current culture. No culture has number settings of its own yet, so every provider
// gives the invariant symbols; this is the one place that choice is made.
const NumberSymbols& NumberSymbolsFor(const system::Ref<system::IFormatProvider>& provider);

}  // namespace orbel::internals::number

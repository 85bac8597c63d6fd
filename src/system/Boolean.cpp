/*
 * Turns a bool into the text True or False.
 */
#include "orbel/system/Boolean.h"

namespace orbel::system {

String Boolean::ToString(bool value) { return String(value ? u"True" : u"False"); }

}  // namespace orbel::system

// The self-check program's groups of checks, in the order they run.
#pragma once

namespace orbel::selfcheck {

void CharGroup();    // unitests/chars
void ObjectGroup();  // unitests/objects

}  // namespace orbel::selfcheck

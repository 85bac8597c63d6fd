#!/usr/bin/env bash
# Builds the self-check program natively (preset "native") and runs it; exits with
# its status. The program waits for one key at the end, so it gets a line end.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/setup.sh
cmake --preset native
cmake --build --preset native --target orbel-selfcheck

program=build/native/selfcheck/orbel-selfcheck
if [[ ! -x $program ]]; then
  program=$(find build/native -type f -name orbel-selfcheck -perm -u+x | head -n 1)
fi
if [[ -z $program ]]; then
  echo "selfcheck: orbel-selfcheck was not built" >&2
  exit 1
fi

status=0
"$program" <<<"" || status=$?
echo "selfcheck: orbel-selfcheck exited with status $status"
exit "$status"

#!/bin/sh
# Writes the pinned oracle sample of the tests: zoneinfo's answers for a set of zones
# (tests/data/timezones/oracle-sample.txt) and those zones' keys of the registry the
# native build generates from the system's tz database, "Dynamic DST" cut to
# 1999-2038 (tests/data/timezones/oracle-zones.reg). Needs the native build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cd "$repo"
tool=build/native/tools/tzoracle/orbel-tzoracle
zones="W. Europe Standard Time
Pacific Standard Time
AUS Eastern Standard Time
GMT Standard Time
Turkey Standard Time
Russian Standard Time
Jordan Standard Time
Syria Standard Time
Yukon Standard Time
Venezuela Standard Time
North Korea Standard Time
Norfolk Standard Time
Central Standard Time (Mexico)
Egypt Standard Time
Fiji Standard Time
Greenland Standard Time
Central Asia Standard Time
Paraguay Standard Time
Morocco Standard Time
Chatham Islands Standard Time
Lord Howe Standard Time
Iran Standard Time
Israel Standard Time
Pacific SA Standard Time
Newfoundland Standard Time
Namibia Standard Time
Samoa Standard Time
Line Islands Standard Time
India Standard Time
Dateline Standard Time"
mkdir -p build/tzoracle
old_ifs=$IFS
IFS='
'
# shellcheck disable=SC2086
python3 "$here/oracle.py" --tool "$tool" --report build/tzoracle/sample-run.txt \
  --sample tests/data/timezones/oracle-sample.txt --sample-zones $zones
# shellcheck disable=SC2086
"$tool" export-reg tests/data/timezones/oracle-zones.reg 1999 2038 $zones
IFS=$old_ifs

#!/bin/sh
# The GNU resource compiler must accept our .res and, turned into a resource script, show our values.
# Usage: windres-check.sh <windres> <file.res> <expected.rc> <scratch dir>
set -eu
windres=$1 res=$2 expected=$3 scratch=$4
mkdir -p "$scratch"
"$windres" -J res -O rc -i "$res" -o "$scratch/carried.rc"
# The icon images' pixel words are checked elsewhere; here their entries, languages and flags are what count.
grep -v '^  0x' "$scratch/carried.rc" > "$scratch/carried-entries.rc"
diff -u "$expected" "$scratch/carried-entries.rc"

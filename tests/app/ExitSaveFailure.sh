#!/bin/sh
# A run whose exit save fails (a folder in the save file's place) exits non-zero with one error line
# naming the file and the reason, and prints no "saved:" line.
#   ExitSaveFailure.sh path/to/duel
set -u
duel="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
save="$dir/data/mwovjtpamcjaytifnhyqlbprths"
mkdir -p "$save"

"$duel" --data-dir "$dir/data" --frames 1 >"$dir/out" 2>"$dir/err"
status=$?
if [ "$status" -eq 0 ]; then
    echo "duel exited 0 although its exit save failed"
    exit 1
fi
expected="duel: the profile could not be saved to $save: Is a directory"
if [ "$(cat "$dir/err")" != "$expected" ]; then
    echo "expected on stderr: $expected"
    echo "got:"
    cat "$dir/err"
    exit 1
fi
if grep -q '^saved:' "$dir/out"; then
    echo "a saved: line was printed"
    exit 1
fi

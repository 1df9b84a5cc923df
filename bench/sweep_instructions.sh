#!/usr/bin/env bash
# Instructions per transition sweep on examples/morva.inp, counted by
# callgrind inside trn_sweep only (the whole sweep, its capital lines
# included) over one run of the program, divided by the number of sweeps
# (two "CAPITAL:" report lines each).
#
#   bench/sweep_instructions.sh BUILD_DIR    (a Release build of morva)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "$1" && pwd)/morva
work=$(mktemp -d /tmp/morva-callgrind-XXXXXX)
g++ -std=c++20 -O2 "$root/.ci/pty_run.cpp" -o "$work/pty_run" -lutil
cp "$root/examples/morva.inp" "$work/"
: >"$work/morva.out"
cat >"$work/run.sh" <<EOS
#!/bin/sh
exec valgrind --tool=callgrind --callgrind-out-file=$work/callgrind.out \
  --toggle-collect='morva::trn_sweep()' $bin
EOS
chmod +x "$work/run.sh"
"$work/pty_run" "$work" "$work/run.sh" \
  "Enter data from file?(Y or N)" Y " Output to morva.out? (Y or N)" Y
ir=$(awk '/^summary:/ {print $2}' "$work/callgrind.out")
sweeps=$(($(grep -c 'CAPITAL:' "$work/morva.out") / 2))
awk -v ir="$ir" -v n="$sweeps" \
  'BEGIN {printf "%d instructions in %d sweeps: %.2f M per sweep\n", ir, n, ir / n / 1e6}'
echo "callgrind output: $work/callgrind.out"

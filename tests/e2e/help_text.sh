#!/usr/bin/env bash
# --help: the usage line, then one line for every option the README's table
# of options lists, in the table's words (the table's backticks and escaped
# bars aside), and nothing the table lacks.
set -euo pipefail
bin="$1"
readme="$(dirname "$0")/../../README.md"
help="$("$bin" --help)"
# The first line is taken in the shell: a pipe into an early-quitting grep
# can end its writer with SIGPIPE, which pipefail reports as a failure.
[[ "${help%%$'\n'*}" == "usage: murok-hunters"* ]] || { echo "FAIL: --help should start with the usage line"; exit 1; }

# The table's rows as "OPTION<TAB>MEANING", and --help's option lines the same way.
table="$(awk -F' [|] ' '/^## Options/ { on = 1; next } /^## / { on = 0 }
  on && /^[|] `--/ { gsub(/\\[|]/, "|"); o = $1; sub(/^[|] /, "", o); m = $2; sub(/ [|]$/, "", m);
    gsub(/`/, "", o); gsub(/`/, "", m); print o "\t" m }' "$readme")"
lines="$(echo "$help" | awk '/^  --/ { o = $1; if ($2 !~ /^[a-z]/ || $2 ~ /^ja/) { o = o " " $2; $2 = "" } $1 = "";
  sub(/^ +/, ""); print o "\t" $0 }')"
[ -n "$table" ] || { echo "FAIL: no option rows found in the README"; exit 1; }
if [ "$table" != "$lines" ]; then
  echo "FAIL: --help and the README's table of options differ:"
  diff <(echo "$table") <(echo "$lines") || true
  exit 1
fi
echo "$help" | awk 'length > 132 { bad = 1 } END { exit bad }' || { echo "FAIL: a --help line is longer than 132 columns"; exit 1; }
echo "ok: $(echo "$lines" | wc -l) options"

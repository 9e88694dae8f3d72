#!/usr/bin/env bash
# The 2D flush beside Dear ImGui (BM_FlushVsImGui) for one or more builds,
# one after the other in one session, each pinned to the same cores so that
# other work on the machine moves neither side. Prints, per build, a table
# of ours / ImGui (min, median and max of the bench's five repetitions) for
# each quad count, run count, ImGui path and alternation.
# Usage: bench/flush_vs_imgui.sh [-c CORES] [-f FILTER] BUILD_DIR [BUILD_DIR...]
#   CORES   taskset's list (default 2,3)
#   FILTER  a regex over the case names (default: every case)
set -euo pipefail
cores=2,3
filter='FlushVsImGui'
while getopts c:f: o; do
  case $o in
    c) cores=$OPTARG ;;
    f) filter=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-c CORES] [-f FILTER] BUILD_DIR..." >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
k=0
for build in "$@"; do
  exe=$build/bench/mh_bench
  [ -x "$exe" ] || { echo "$exe: no bench binary" >&2; exit 1; }
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy taskset -c "$cores" "$exe" \
    --benchmark_filter="$filter" --benchmark_format=json --benchmark_out="$out/$k.json" \
    --benchmark_out_format=json >/dev/null
  k=$((k + 1))
done
k=0
for build in "$@"; do
  echo "## $build (cores $cores)"
  echo "| quads | runs | ImGui path | sizes | ratio min | median | max | ours ns/quad (median) | ImGui ns/quad (median) |"
  echo "|---|---|---|---|---|---|---|---|---|"
  jq -c '
    [.benchmarks[] | select(.run_type == "aggregate")
     | {case: (.run_name | sub("/min_time.*"; "") | sub("BM_FlushVsImGui/"; "")), agg: .aggregate_name,
        ratio, ours: .ours_ns_per_quad, im: .imgui_ns_per_quad}]
    | group_by(.case)[] | map({(.agg): .}) | add
    | [(.median.case | capture("quads:(?<q>[0-9]+)/runs:(?<r>[0-9]+)/path:(?<p>[0-9]+)/alt:(?<a>[0-9]+)"))]
      + [.min.ratio, .median.ratio, .max.ratio, .median.ours, .median.im]
    | [(.[0].q | tonumber), (.[0].r | tonumber), (.[0].p | tonumber), (.[0].a | tonumber),
       (.[1] * 100 | round / 100), (.[2] * 100 | round / 100), (.[3] * 100 | round / 100),
       (.[4] * 100 | round / 100), (.[5] * 100 | round / 100)]' "$out/$k.json" |
    jq -s -r 'sort_by(-.[2], -.[3], .[0], .[1])[]
      | .[2] = (["AddImage", "PrimRectUV", "inline"][.[2]]) | .[3] = (["same", "alternating"][.[3]])
      | "| " + (map(tostring) | join(" | ")) + " |"'
  k=$((k + 1))
done

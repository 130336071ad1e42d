#!/usr/bin/env bash
# Takes measurements of several builds in turn: for each measurement and each round, every build's run one after the
# other, each in a process of its own, so that what else the host does falls on all of them alike.
#
#   bench/command_rows.sh [-r ROUNDS] [-p CPUS] [-f FILTER] [-x EXCLUDED] NAME=BENCH[:WORKERS] ...
#
# BENCH is a tarvo_bench program; WORKERS, where given, is set as TARVO_WORKERS for its runs. FILTER chooses the
# measurements, as --benchmark_filter does, from those of the first BENCH, less those that the extended regular
# expression EXCLUDED matches; CPUS is the list that taskset holds every run to (default: all). Each line of the
# output is tab-separated: round, name, measurement, milliseconds (the measurement's real time).
#
#   bench/command_rows.sh -r 10 -p 10-13 -f 'GridFitColumns/9000' now=build/tarvo_bench one=build/tarvo_bench:1 \
#     before=../before/build/tarvo_bench > rows.tsv
set -euo pipefail

rounds=3
cpus=
filter=.
excluded='^$'
while getopts r:p:f:x: option; do
  case $option in
    r) rounds=$OPTARG ;;
    p) cpus=$OPTARG ;;
    f) filter=$OPTARG ;;
    x) excluded=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(($#)) || { sed -n '2,12p' "$0" >&2; exit 2; }
builds=("$@")
[[ -n $cpus ]] || cpus=0-$(($(nproc) - 1))
first=${builds[0]#*=}
first=${first%%:*}

mapfile -t measurements < <(QT_QPA_PLATFORM=offscreen "$first" --benchmark_list_tests --benchmark_filter="$filter" \
  2>/dev/null | grep -Ev -- "$excluded")

for measurement in "${measurements[@]}"; do
  # The name as a filter of its own alone: a name that is the start of another's must not take that one too.
  pattern="^$(printf '%s' "$measurement" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  for ((round = 1; round <= rounds; ++round)); do
    # Each round starts with another build, so that none always runs first.
    for ((at = 0; at < ${#builds[@]}; ++at)); do
      build=${builds[$(((at + round - 1) % ${#builds[@]}))]}
      name=${build%%=*}
      program=${build#*=}
      workers=
      [[ $program == *:* ]] && workers=${program##*:} && program=${program%:*}
      env ${workers:+TARVO_WORKERS=$workers} QT_QPA_PLATFORM=offscreen taskset -c "$cpus" "$program" \
        --benchmark_filter="$pattern" --benchmark_format=csv 2>/dev/null |
        awk -F, -v round="$round" -v name="$name" '
          $1 ~ /^"/ && $1 != "\"name\"" {
            gsub(/"/, "", $1); scale = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "s" ? 1e3 : 1;
            printf "%s\t%s\t%s\t%.4g\n", round, name, $1, $3 * scale }'
    done
  done
done

#!/usr/bin/env bash
# Takes the busy-machine rows of several builds side by side: for each number of cores and each load, every build's
# measurement in turn, under the same load, so that what else the host does falls on all of them alike.
#
#   bench/busy_rows.sh [-r ROUNDS] [-c "4 8 all"] [-o FIRST_CPU] [-f FILTER] [-l LOADS] NAME=BENCH[:WORKERS] ...
#
# BENCH is a tarvo_bench program; WORKERS is the `workers` argument of its busy measurements: 0 (the default), 1, or N
# for a thread for each core that it is held to. The load is a copy of the first BENCH, held to the same cores:
# "idle" is none, "half" keeps half of the cores spinning, "bursts" starts and stops a thread for each core at
# random, "busy" keeps every core spinning. The cores held are FIRST_CPU (default 0) and those after it, so that the
# rows can keep off cores that other work is held to; "all" is every core, whatever FIRST_CPU says. Each line of the
# output is tab-separated: round, cores, load, name, measurement, milliseconds.
#
#   bench/busy_rows.sh default=build/tarvo_bench one=build/tarvo_bench:1 core=build/tarvo_bench:N \
#     before=../before/build/tarvo_bench > rows.tsv
set -euo pipefail

rounds=1
core_counts="4 8 all"
filter='Busy(Image|FirstMarket|SiteSearch)'
loads="idle half bursts busy"
first_cpu=0
while getopts r:c:f:l:o: option; do
  case $option in
    r) rounds=$OPTARG ;;
    c) core_counts=$OPTARG ;;
    f) filter=$OPTARG ;;
    l) loads=$OPTARG ;;
    o) first_cpu=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(($#)) || { sed -n '2,16p' "$0" >&2; exit 2; }
builds=("$@")
spinner=${builds[0]#*=}
spinner=${spinner%%:*}

load_pid=
stop_load() {
  if [[ -n $load_pid ]]; then
    kill "$load_pid" 2>/dev/null || true
    wait "$load_pid" 2>/dev/null || true
  fi
  load_pid=
}
trap stop_load EXIT

start_load() {  # CPUS CORES LOAD
  local setting
  case $3 in
    idle) return ;;
    half) setting=$(($2 / 2)) ;;
    bursts) setting="$2 bursts" ;;
    busy) setting=$2 ;;
  esac
  TARVO_BENCH_SPIN=$setting QT_QPA_PLATFORM=offscreen taskset -c "$1" "$spinner" &
  load_pid=$!
  sleep 0.3  # Until every spinning thread has started.
}

for ((round = 1; round <= rounds; ++round)); do
  for cores in $core_counts; do
    first=$first_cpu
    [[ $cores == all ]] && cores=$(nproc) && first=0
    cpus=$first-$((first + cores - 1))
    for load in $loads; do
      start_load "$cpus" "$cores" "$load"
      # Each round starts with another build, so that none always meets the load first.
      for ((at = 0; at < ${#builds[@]}; ++at)); do
        build=${builds[$(((at + round - 1) % ${#builds[@]}))]}
        name=${build%%=*}
        program=${build#*=}
        workers=0
        [[ $program == *:* ]] && workers=${program##*:} && program=${program%:*}
        [[ $workers == N ]] && workers=$cores
        # Builds that name the loads' last argument and builds that do not.
        pattern="^${filter}/busy:0/workers:${workers}/cores:0(/bursts:0)?/real_time\$"
        QT_QPA_PLATFORM=offscreen taskset -c "$cpus" "$program" --benchmark_filter="$pattern" \
          --benchmark_format=csv 2>/dev/null |
          awk -F, -v round="$round" -v cores="$cores" -v load="$load" -v name="$name" '
            $1 ~ /^"Busy/ { split($1, parts, "/"); gsub(/"/, "", parts[1]);
                            printf "%s\t%s\t%s\t%s\t%s\t%.1f\n", round, cores, load, name, parts[1], $3 }'
      done
      stop_load
    done
  done
done

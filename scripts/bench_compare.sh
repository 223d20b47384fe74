#!/usr/bin/env bash
# Compares the result benchmarks of two builds on one pinned core, the two
# builds run in turn, and prints for every case the minimum wall time of each
# build and the ratio of the minima (new / old).
#
#   scripts/bench_compare.sh [options] OLD_BUILD NEW_BUILD
#
#   -c CORE     the core both run on (default: 2)
#   -r ROUNDS   rounds; each round runs every program of both builds (default: 3)
#   -n REPS     --benchmark_repetitions of every run (default: 3)
#   -b PROGS    the programs, comma separated (default: results_bench,estudio_bench)
#   -f FILTER   --benchmark_filter of every run (default: all cases)
#   -o DIR      where the runs' CSV files are kept (default: a new temporary folder)
#
# Each build directory holds bench/<program> and a complete bin/ program
# folder (the target pv_datos). Odd rounds run the old build first, even
# rounds the new one, so that neither always follows the other.
set -euo pipefail

core=2
rounds=3
reps=3
progs=results_bench,estudio_bench
filter=.
out=
while getopts "c:r:n:b:f:o:h" opt; do
  case $opt in
    c) core=$OPTARG ;;
    r) rounds=$OPTARG ;;
    n) reps=$OPTARG ;;
    b) progs=$OPTARG ;;
    f) filter=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n '2,17p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -ne 2 ]; then
  sed -n '2,17p' "$0"
  exit 2
fi
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
IFS=, read -r -a programas <<< "$progs"
for b in "$old" "$new"; do
  for p in "${programas[@]}"; do
    [ -x "$b/bench/$p" ] || { echo "falta $b/bench/$p" >&2; exit 1; }
  done
done
if [ -z "$out" ]; then out=$(mktemp -d -t bench_compare.XXXXXX); fi
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

run() {  # run <label> <build> <program> <round>
  local f="$out/$3.$1.$4.json"
  taskset -c "$core" "$2/bench/$3" --benchmark_filter="$filter" \
    --benchmark_repetitions="$reps" --benchmark_out="$f" --benchmark_out_format=json > "${f%.json}.log" 2>&1
  # A case skipped with an error has no time: say so and stop.
  if grep -q '"error_occurred": true' "$f"; then
    echo "$2/bench/$3: un caso no terminó" >&2
    grep '"error_message"' "$f" >&2
    exit 1
  fi
}

echo "núcleo $core, $rounds vueltas, $reps repeticiones; ficheros en $out" >&2
for ((r = 1; r <= rounds; ++r)); do
  for p in "${programas[@]}"; do
    if ((r % 2)); then orden=(old new); else orden=(new old); fi
    for l in "${orden[@]}"; do
      if [ "$l" = old ]; then d=$old; else d=$new; fi
      echo "vuelta $r: $p ($l)" >&2
      run "$l" "$d" "$p" "$r"
    done
  done
done

# Minimum real time per case over every repetition of every round; the
# aggregates (mean, median, deviation) are left out.
for p in "${programas[@]}"; do
  for l in old new; do
    for f in "$out/$p.$l".*.json; do
      awk -v l="$l" '
        function valor(s) { sub(/^[^:]*: */, "", s); sub(/,$/, "", s); gsub(/"/, "", s); return s }
        /"name":/ { name = valor($0); tipo = ""; t = ""; u = "" }
        /"run_type":/ { tipo = valor($0) }
        /"real_time":/ { t = valor($0) }
        /"time_unit":/ { u = valor($0); if (tipo == "iteration") print name, l, t, u }
      ' "$f"
    done
  done
done | awk '
  {
    key = $1; t = $3 + 0; unit = $4
    if (!(key in seen)) { seen[key] = 1; order[++n] = key }
    u[key] = unit
    if ($2 == "old") { if (!(key in mo) || t < mo[key]) mo[key] = t; no[key]++ }
    else             { if (!(key in mn) || t < mn[key]) mn[key] = t; nn[key]++ }
  }
  END {
    printf "%-58s %12s %12s %8s %6s\n", "caso", "mín. viejo", "mín. nuevo", "nuevo/viejo", "runs"
    peor = 0
    for (i = 1; i <= n; ++i) {
      k = order[i]
      if (!(k in mo) || !(k in mn)) { printf "%-58s falta en una de las dos\n", k; continue }
      r = mn[k] / mo[k]
      if (r > peor) peor = r
      printf "%-58s %10.4f %s %10.4f %s %8.4f %3d/%d\n", k, mo[k], u[k], mn[k], u[k], r, no[k], nn[k]
    }
    printf "peor cociente: %.4f\n", peor
  }'

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark and prints one table: each figure of Tarvonix beside
# its baseline, measured in this same run, and their ratio.
#   bench/ruleaza.sh [BUILD]      (make bench builds the programs first)
# BENCH_RUNS sets how many times each start-up program runs (median taken,
# default 31: the two programs take a tenth of a second each, and a shared
# machine's speed wanders between runs); BENCH_REPETITIONS how many times
# each in-process benchmark repeats (median taken, default 9);
# BENCH_STUDENTS how many answer files the grading figure grades (default
# 300, a year's classes). BENCH_OUT, when set, keeps the raw results in that
# folder.
set -euo pipefail

build=${1:-build}
runs=${BENCH_RUNS:-31}
repetitions=${BENCH_REPETITIONS:-9}
bench="$build/bench"
for p in bench_model bench_fisiere bench_vederi pornire_tarvonix pornire_qt document_plin masoara; do
  [[ -x "$bench/$p" ]] || { echo "missing $bench/$p: build it first (make bench)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${BENCH_OUT:-$work/rezultate}
mkdir -p "$out"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# --- In process: Google Benchmark, the median of the repetitions ---------
for p in bench_model bench_fisiere bench_vederi; do
  echo "running $p ..." >&2
  # The repetitions of each benchmark and its baseline run interleaved in a
  # random order, so that a slow spell of the machine falls on both sides.
  "$bench/$p" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$p.json" --benchmark_out_format=json >"$out/$p.txt" 2>&1 ||
    { cat "$out/$p.txt" >&2; exit 1; }
  # A benchmark that checks what it times (the same answers on both sides,
  # the exact repaints) fails rather than give a figure.
  if jq -e '[.benchmarks[] | select(.error_occurred)] | length > 0' "$out/$p.json" >/dev/null; then
    jq -r '.benchmarks[] | select(.error_occurred) | "\(.name): \(.error_message)"' "$out/$p.json" >&2
    exit 1
  fi
done

# --- Whole processes: start-up, CPU time and peak memory ----------------
# Each program gets a home of its own, so that settings, recent files and the
# desktop registration of this user stay untouched; there is no session bus.
"$bench/document_plin" "$work/plin.trvx"
mkdir -p "$work/acasa/run" && chmod 700 "$work/acasa/run"
porneste() {  # program [arguments]: one run, prints "cpu_seconds peak_kib"
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/acasa" XDG_CONFIG_HOME="$work/acasa/.config" \
    XDG_DATA_HOME="$work/acasa/.local/share" XDG_CACHE_HOME="$work/acasa/.cache" \
    XDG_RUNTIME_DIR="$work/acasa/run" timeout 60 "$bench/masoara" "$@" 2>"$work/erori" ||
    { echo "$* failed:" >&2; cat "$work/erori" >&2; exit 1; }
}
echo "running the start-up programs $runs times each ..." >&2
# One run each first, so that both start with warm caches and the application
# has registered itself.
porneste "$bench/pornire_tarvonix" "$work/plin.trvx" >/dev/null
porneste "$bench/pornire_qt" >/dev/null
: >"$out/pornire_tarvonix.txt"
: >"$out/pornire_qt.txt"
for ((i = 0; i < runs; ++i)); do
  porneste "$bench/pornire_tarvonix" "$work/plin.trvx" >>"$out/pornire_tarvonix.txt"
  porneste "$bench/pornire_qt" >>"$out/pornire_qt.txt"
done
# --- Grading a class: one process per answer file ----------------------
# A teacher grades as a script does, one tarvonix-cli grade per student, of
# the longest exercise there is (200 steps, 157 placements to answer);
# the baseline is as many starts of the same program that only print its
# version, so the figure is what grading adds to starting.
elevi=${BENCH_STUDENTS:-300}
cli="$build/tools/tarvonix-cli"
[[ -x "$cli" ]] || { echo "missing $cli: build it first (make bench)" >&2; exit 1; }
"$cli" exercise --seed 5 --pages 8 --cells 32 --steps 200 "$work/clasa.trvxh" --key "$work/cheie.txt" >/dev/null
sed -n 's/^ *Raspuns: //p' "$work/cheie.txt" >"$work/corecte"
intrebari=$(wc -l <"$work/corecte")
mkdir -p "$work/raspunsuri"
for ((e = 0; e < elevi; ++e)); do
  # Every student gets one answer wrong, each a different one in turn.
  awk -v k=$((e % intrebari)) 'NR - 1 == k { print "nu incape"; next } { print }' "$work/corecte" >"$work/raspunsuri/$e.txt"
done
cpu_cli() {  # arguments: the CPU seconds of one run (grade exits 1 for a wrong answer)
  local rezultat
  rezultat=$(timeout 60 "$bench/masoara" "$cli" "$@" 2>"$work/erori") || [[ $? -eq 1 ]] ||
    { echo "tarvonix-cli $* failed:" >&2; cat "$work/erori" >&2; exit 1; }
  echo "${rezultat%% *}"
}
echo "grading $elevi answer files, one process each ..." >&2
: >"$out/notare.txt"
: >"$out/versiune.txt"
for ((e = 0; e < elevi; ++e)); do
  cpu_cli grade "$work/clasa.trvxh" "$work/raspunsuri/$e.txt" >>"$out/notare.txt"
  cpu_cli --version >>"$out/versiune.txt"
done
suma() { awk '{ s += $1 } END { printf "%.6f\n", s }' "$1"; }

median() {  # column of a file
  sort -g -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# --- The table -----------------------------------------------------------
rand() {  # figure, tarvonix, baseline, unit, target
  awk -v f="$1" -v t="$2" -v b="$3" -v u="$4" -v c="$5" 'BEGIN {
    r = t / b
    v = c == "" ? "" : (r <= c ? "ok" : "MISSED")
    printf "%-34s %12.3f %12.3f %-4s %7.2fx %7s %6s\n", f, t, b, u, r, (c == "" ? "-" : "<=" c "x"), v
  }'
}
# Medians of the in-process figures, as "name cpu_time unit cells".
jq -r '.benchmarks[] | select(.aggregate_name == "median")
       | "\(.run_name | sub("/iterations:[0-9]+$"; "")) \(.cpu_time) \(.time_unit) \(.celule // 0)"' \
  "$out"/bench_*.json >"$work/mediane"
valoare() { awk -v n="$1" '$1 == n { print $2; exit }' "$work/mediane"; }
unitate() { awk -v n="$1" '$1 == n { print $3; exit }' "$work/mediane"; }
celule() { awk -v n="$1" '$1 == n { print $4; exit }' "$work/mediane"; }

echo
echo "Tarvonix against its baselines ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, QT_QPA_PLATFORM=$QT_QPA_PLATFORM)"
printf "%-34s %12s %12s %-4s %8s %7s %6s\n" "figure" "tarvonix" "baseline" "unit" "ratio" "target" ""
printf '%.0s-' {1..88}; echo
rand "start-up CPU (median of $runs)" "$(median "$out/pornire_tarvonix.txt" 1)" "$(median "$out/pornire_qt.txt" 1)" s 1.3
# The runs alternate, so each run of Tarvonix has a baseline run beside it,
# on the machine as it was at that moment: the median of those pairs' ratios
# is shown under the figure, for a machine whose speed moves between runs.
paste "$out/pornire_tarvonix.txt" "$out/pornire_qt.txt" | awk '{ print $1 / $3 }' >"$work/perechi"
printf "%-34s %12s %12s %-4s %7.2fx %7s\n" "  paired runs (median ratio)" "" "" "" "$(median "$work/perechi" 1)" "-"
rand "start-up peak memory" "$(median "$out/pornire_tarvonix.txt" 2)" "$(median "$out/pornire_qt.txt" 2)" KiB 1.15
for f in redimensionare alocare; do
  titlu=$([[ $f == redimensionare ]] && echo "resize: lay out 512 cells" || echo "one allocation: update + repaint")
  rand "$titlu" "$(valoare $f/tarvonix)" "$(valoare $f/baza)" "$(unitate $f/tarvonix)" 2
  if [[ $f == redimensionare ]]; then
    rand "  baseline in a scroll area" "$(valoare $f/tarvonix)" "$(valoare $f/baza-derulata)" \
      "$(unitate $f/tarvonix)" ""
  fi
done
for dim in 16/32 64/256 256/1024 1024/4096; do
  rand "model ${dim/\// x } (one round)" "$(valoare model/tarvonix/$dim)" "$(valoare model/baza/$dim)" \
    "$(unitate model/tarvonix/$dim)" 3
done
for loc in inceput:100 mijloc:5000 sfarsit:9900; do
  rand "history: jump near step ${loc#*:}" "$(valoare istoric/salt/${loc%%:*})" "$(valoare istoric/actualizare)" \
    "$(unitate istoric/actualizare)" 2
done
# The windows that follow a history: at 10,000 steps against the same at 100
# (a step back against a step forward), flat when the lesson's length costs
# nothing.
rand "comparison: one change, 10,000 steps" "$(valoare comparatie/schimbare/10000)" \
  "$(valoare comparatie/schimbare/100)" "$(unitate comparatie/schimbare/100)" 1.5
rand "comparison: step back / forward" "$(valoare comparatie/inapoi/10000)" "$(valoare comparatie/inainte/10000)" \
  "$(unitate comparatie/inainte/10000)" 2
rand "comparison: Play tick, 10,000 steps" "$(valoare comparatie/redare/10000)" "$(valoare comparatie/redare/100)" \
  "$(unitate comparatie/redare/100)" 1.5
rand "history pane: one change, 10,000" "$(valoare istoric/panou/10000)" "$(valoare istoric/panou/100)" \
  "$(unitate istoric/panou/100)" 1.5
rand "history: replay 10,000 steps" "$(valoare istoric/reluare)" "$(valoare istoric/model)" \
  "$(unitate istoric/reluare)" 3
jq -r '.benchmarks[] | select(.run_name | startswith("istoric/memorie")) | .octeti' "$out/bench_model.json" |
  sort -g | tail -1 | awk '{ m = $1 / 1048576
    printf "%-34s %12.3f %12s %-4s %8s %7s %6s\n", "history: memory at 10,000 steps", m, "-", "MiB", "-", "<20", (m < 20 ? "ok" : "MISSED") }'
rand "grading $elevi answer files (CPU)" "$(suma "$out/notare.txt")" "$(suma "$out/versiune.txt")" s 2
rand "file: write full document" "$(valoare fisiere/scriere/tarvonix)" "$(valoare fisiere/scriere/baza)" \
  "$(unitate fisiere/scriere/tarvonix)" ""
rand "file: read full document" "$(valoare fisiere/citire/tarvonix)" "$(valoare fisiere/citire/baza)" \
  "$(unitate fisiere/citire/tarvonix)" ""

# How the model's cost grows: time per cell that first fit had to look at.
# Linear growth keeps it level; the verdict compares the largest memory with
# the smallest.
echo
echo "model growth: time of one round per cell the plain scan looked at"
printf "%-12s %14s %14s %14s\n" "memory" "cells/round" "tarvonix ns" "baseline ns"
for dim in 16/32 64/256 256/1024 1024/4096; do
  awk -v d="${dim/\// x }" -v c="$(celule model/baza/$dim)" -v t="$(valoare model/tarvonix/$dim)" \
    -v b="$(valoare model/baza/$dim)" 'BEGIN { printf "%-12s %14.0f %14.3f %14.3f\n", d, c, t * 1000 / c, b * 1000 / c }'
done
awk -v t0="$(valoare model/tarvonix/16/32)" -v c0="$(celule model/baza/16/32)" \
  -v t1="$(valoare model/tarvonix/1024/4096)" -v c1="$(celule model/baza/1024/4096)" 'BEGIN {
    g = (t1 / c1) / (t0 / c0)
    printf "growth from 16 x 32 to 1024 x 4096, per cell scanned: %.2fx (%s)\n", g, g <= 1.5 ? "no worse than linear" : "WORSE than linear"
  }'

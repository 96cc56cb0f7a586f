#!/usr/bin/env bash
# Start-up figures of the panel beside a minimal Qt widgets window: the time
# from starting the program to its first paint, the processor time it used up
# to then, and its resident memory once it has started. Run on demand after a build; the tests never run it.
#
#   tools/startup/startup_bench.sh [-n RUNS] [-c] [-e VAR=VALUE]... [-b BUILD_DIR] [A [B]]
#
#   -n RUNS   counted runs of each program (default 10), after one warm-up pair
#   -c        a compositing manager (xcompmgr) runs on every X server
#   -e V=X    sets V=X for both programs (repeatable), e.g. a Qt variable
#   -s SECS   how long after the first paint VmRSS is read (default 1)
#   -b DIR    the build folder (default: build at the top of the tree)
#   A, B      the programs (default: DIR/src/ptz-panel, DIR/tools/startup/minimal_window)
#
# Every run gets an Xvfb of its own, started and ready before the program. The
# first paint is seen from outside: a preloaded shim of this folder notes the
# first request that sends pixels to one of the program's windows. The runs
# alternate A B, B A, ..., so that a drifting machine weighs on both alike;
# the figures are medians, the ratio the median of the pairs' A/B. The
# programs get a clean environment (no session bus, no desktop settings), and
# no camera: see startup_lib.sh. The machine's load shows in the absolute
# times; compare the ratios.
# shellcheck source=tools/startup/startup_lib.sh
source "$(dirname "$0")/startup_lib.sh"
startup_isolate "$@"

runs=10
composite=""
settle=1
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build"
extra_env=()
while getopts "n:ce:s:b:h" option; do
    case $option in
    n) runs=$OPTARG ;;
    c) composite=--composite ;;
    e) extra_env+=("$OPTARG") ;;
    s) settle=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
program_a=${1:-$build/src/ptz-panel}
program_b=${2:-$build/tools/startup/minimal_window}
shim="$build/tools/startup/first_paint_shim.so"
[[ $runs =~ ^[1-9][0-9]*$ ]] || startup_die "-n wants a positive count"
for program in "$program_a" "$program_b"; do
    [ -x "$program" ] || startup_die "no program at $program (build first)"
done
[ -f "$shim" ] || startup_die "no $shim (build first)"
startup_need Xvfb xwininfo
[ -z "$composite" ] || startup_need xcompmgr
startup_tmp

# run_once PROGRAM: sets RUN_MS, the time to the first paint in milliseconds,
# RUN_CPU_MS, the processor time used by then, and RUN_KB, VmRSS in kB
# $settle seconds later.
run_once()
{
    local program=$1 paint="$STARTUP_TMP/paint" log="$STARTUP_TMP/program.log" i
    startup_start_x $composite
    rm -f "$paint"
    # A session bus that cannot be reached: no machine starts one on demand.
    local environment=(HOME="$HOME" PATH="$PATH" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb
        DBUS_SESSION_BUS_ADDRESS="unix:path=$STARTUP_TMP/no-bus"
        FIRST_PAINT_FILE="$paint" LD_PRELOAD="$shim")
    local variable
    for variable in LANG LC_ALL XDG_RUNTIME_DIR; do
        [ -z "${!variable:-}" ] || environment+=("$variable=${!variable}")
    done
    local start=$EPOCHREALTIME
    env -i "${environment[@]}" "${extra_env[@]}" "$program" >"$log" 2>&1 &
    local pid=$!
    for ((i = 0; i < STARTUP_TIMEOUT * 200; i++)); do
        [ -s "$paint" ] && break
        kill -0 "$pid" 2>/dev/null || startup_die "$program ended before it painted: $(tail -n 5 "$log")"
        sleep 0.005
    done
    [ -s "$paint" ] || startup_die "$program painted nothing in $STARTUP_TIMEOUT s"
    local painted used
    read -r painted used _ <"$paint"
    RUN_MS=$(awk -v a="${start/[.,]/}" -v b="$painted" 'BEGIN { printf "%.1f", (b - a) / 1000 }')
    RUN_CPU_MS=$(awk -v a="$used" 'BEGIN { printf "%.1f", a / 1000 }')
    sleep "$settle"
    kill -0 "$pid" 2>/dev/null || startup_die "$program ended after it painted: $(tail -n 5 "$log")"
    RUN_KB=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    sandbox_kill "$pid"
    startup_stop_x
}

# median: of the numbers on standard input.
median()
{
    grep . | sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# row LABEL A_VALUES B_VALUES RATIOS: one line of the table.
row()
{
    printf '%-24s %12s %12s %10s\n' "$1" \
        "$(median <<<"$2")" "$(median <<<"$3")" "$(median <<<"$4" | awk '{ printf "%.2fx", $1 }')"
}

declare -A program=([A]="$program_a" [B]="$program_b") ms cpu kb
ms_a="" ms_b="" cpu_a="" cpu_b="" kb_a="" kb_b="" ms_ratio="" cpu_ratio="" kb_ratio=""
for ((round = 0; round <= runs; round++)); do
    if ((round % 2)); then order=(B A); else order=(A B); fi
    for which in "${order[@]}"; do
        run_once "${program[$which]}"
        ms[$which]=$RUN_MS
        cpu[$which]=$RUN_CPU_MS
        kb[$which]=$RUN_KB
    done
    label="run $round"
    ((round > 0)) || label=warm-up
    echo "$label: A ${ms[A]} ms (cpu ${cpu[A]}) ${kb[A]} kB, B ${ms[B]} ms (cpu ${cpu[B]}) ${kb[B]} kB" >&2
    ((round > 0)) || continue
    ms_a+="${ms[A]}"$'\n' ms_b+="${ms[B]}"$'\n' kb_a+="${kb[A]}"$'\n' kb_b+="${kb[B]}"$'\n'
    cpu_a+="${cpu[A]}"$'\n' cpu_b+="${cpu[B]}"$'\n'
    ms_ratio+=$(awk -v a="${ms[A]}" -v b="${ms[B]}" 'BEGIN { print a / b }')$'\n'
    cpu_ratio+=$(awk -v a="${cpu[A]}" -v b="${cpu[B]}" 'BEGIN { print a / b }')$'\n'
    kb_ratio+=$(awk -v a="${kb[A]}" -v b="${kb[B]}" 'BEGIN { print a / b }')$'\n'
done

echo "A: $program_a"
echo "B: $program_b"
echo "$runs interleaved runs each${composite:+, under xcompmgr}${extra_env[*]:+, with ${extra_env[*]}}; medians"
printf '%-24s %12s %12s %10s\n' "" A B A/B
row "first paint (ms)" "$ms_a" "$ms_b" "$ms_ratio"
row "cpu to first paint (ms)" "$cpu_a" "$cpu_b" "$cpu_ratio"
row "RSS after start (kB)" "$kb_a" "$kb_b" "$kb_ratio"

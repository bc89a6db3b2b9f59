#!/usr/bin/env bash
# Terminal figures of the real backend, measured in an 80 x 25 tmux pane with the binary run
# under `script`, which records every byte written to the terminal with its time:
#   (a) processor time used while idle (default 20 s each, from /proc/PID/schedstat): at the
#       first splash screen (its tune plays in the background), at the main menu (a static
#       screen) and at the team list of a sample league (its clock runs);
#   (b) time from start to the first byte and to the whole first screen on the terminal, with
#       the sound off and with INNINGLEDGER_SOUND unset (the audio device), and their ratio;
#   (c) bytes written for one key that changes one line (an invalid key at the main menu,
#       which shows " INVALID KEY INPUT " on row 25), beside a whole-screen change and idle;
#   (d) memory (resident set) at the main menu, reached through the splash screens (whose tune
#       plays) and started directly as TLX01, with the sound off and unset;
#   (e) write(2) calls to the terminal, counted by strace: from the start to the first screen
#       (the terminal's set-up included), the update menu, three seconds of the team list's
#       clock and a digit typed into the batter grid (with their bytes).
# With a second binary (a build to compare with), every figure is measured for both in the
# same run, the start-ups taken in turns, and printed side by side.
# Usage: bash bench/terminal-figures.sh path/to/inningledger [idle-seconds] [start-runs]
#        [path/to/other-inningledger]
set -euo pipefail
export LC_ALL=C.UTF-8

usage="usage: bash $0 path/to/inningledger [idle-seconds] [start-runs] [other-inningledger]"
BINS=("$(realpath "${1:?$usage}")")
IDLE_SECONDS=${2:-20}
START_RUNS=${3:-5}
[[ -n "${4:-}" ]] && BINS+=("$(realpath "$4")")
for tool in tmux script awk strace; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

WORK=$(mktemp -d)
SOCKET="il-bench-$$"
trap 'tmux -L "$SOCKET" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/data"
TERM_NAME=screen
infocmp tmux-256color >/dev/null 2>&1 && TERM_NAME=tmux-256color
printf 'set -g status off\nset -g default-terminal %s\n' "$TERM_NAME" >"$WORK/tmux.conf"

screen() { tmux -L "$SOCKET" capture-pane -p -t main; }
wait_for() {
    local deadline=$((SECONDS + 15))
    until screen | grep -qF -- "$1"; do
        ((SECONDS < deadline)) || { echo "timed out waiting for '$1'" >&2; screen >&2; exit 1; }
        sleep 0.02
    done
}
wait_file() {
    local deadline=$((SECONDS + 15))
    until [[ -s "$1" ]]; do
        ((SECONDS < deadline)) || { echo "timed out waiting for $1" >&2; exit 1; }
        sleep 0.02
    done
}
send() { tmux -L "$SOCKET" send-keys -t main "$@"; }
# Ends the tmux server and waits until it has gone, so that the next run starts a new one.
stop_server() {
    tmux -L "$SOCKET" kill-server 2>/dev/null || true
    local deadline=$((SECONDS + 10))
    while tmux -L "$SOCKET" has-session 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
}

# Starts one run of BIN in RUN (a folder): its pid in RUN/pid. SOUND is the sound setting
# ("unset" leaves INNINGLEDGER_SOUND out), WRAP what the binary runs under (script or
# strace), and the rest the binary's arguments.
start_run() {
    local bin=$1 run=$2 sound=$3 wrap=$4
    shift 4
    mkdir -p "$run"
    local sound_env="INNINGLEDGER_SOUND=$sound"
    [[ "$sound" == unset ]] && sound_env="-u INNINGLEDGER_SOUND"
    cat >"$run/cmd.sh" <<CMD
echo \$\$ >"$run/pid"
exec "$bin" $*
CMD
    local wrapped
    case $wrap in
    script) wrapped="script -q -f -m advanced -I '$run/in' -O '$run/out' -T '$run/timing' -c 'sh $run/cmd.sh'" ;;
    strace) wrapped="strace -f -qq -tt -e trace=write,execve -o '$run/writes' sh '$run/cmd.sh'" ;;
    esac
    tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s main -x 80 -y 25 -c "$WORK/data" \
        "env -u XDG_STATE_HOME $sound_env HOME='$WORK/home' $wrapped; echo done >'$run/ended'; sleep 600"
    wait_file "$run/pid"
}
end_run() {
    wait_file "$1/ended"
    stop_server
}

# Processor time (ns) and times the process was run, from the scheduler's own account.
cpu_account() { awk '{ print $1, $3 }' "/proc/$1/schedstat"; }
# Processor nanoseconds and run count while the screen waits for IDLE_SECONDS.
idle_account() {
    local before after
    before=$(cpu_account "$1")
    sleep "$IDLE_SECONDS"
    after=$(cpu_account "$1")
    awk -v b="$before" -v a="$after" 'BEGIN { split(b, x, " "); split(a, y, " ");
        print y[1] - x[1], y[2] - x[2] }'
}
resident_kib() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$1/status"; }

# Output bytes from the start up to the end of TEXT's first appearance, and the time then.
time_to_text() {
    local run=$1 text=$2 offset
    offset=$(tail -n +2 "$run/out" | grep -a -b -o -F -- "$text" | head -1 | cut -d: -f1)
    awk -v need=$((offset + ${#text})) '
        $1 == "I" || $1 == "O" { t += $2 }
        $1 == "O" { if (!first) first = t; bytes += $3; if (bytes >= need) { printf "%.1f %.1f\n", first * 1000, t * 1000; exit } }
    ' "$run/timing"
}

# Output bytes after input number N (counted from 1) until the next input.
bytes_after_input() {
    awk -v n="$2" '
        $1 == "I" { seen++ }
        $1 == "O" && seen == n { bytes += $3 }
        END { print bytes + 0 }
    ' "$1/timing"
}

# Milliseconds from input number N to the first byte written after it.
delay_after_input() {
    awk -v n="$2" '
        $1 == "I" { seen++; if (seen == n) waiting = 1; next }
        $1 == "O" && waiting { printf "%.1f\n", $2 * 1000; exit }
    ' "$1/timing"
}

# Output bytes written while nothing was typed, after the screen had first been drawn.
bytes_before_first_input() {
    awk -v from="$2" '
        $1 == "I" { exit }
        $1 == "O" { total += $3; if (total > from) idle += (total - from > $3 ? $3 : total - from) }
        END { print idle + 0 }
    ' "$1/timing"
}

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] }'; }

# The figures of one binary, as "name value" lines in FILE.
main_run() { # (a) and (c)
    local bin=$1 out=$2 run=$WORK/main-$3 pid drawn
    start_run "$bin" "$run" off script
    wait_for "Press any key to continue"
    sleep 0.5 # let start-up work settle before measuring the idle state
    pid=$(cat "$run/pid")
    drawn=$(($(stat -c %s "$run/out") - $(head -1 "$run/out" | wc -c)))
    echo "splash_idle $(idle_account "$pid")" >>"$out"
    send x
    wait_for "Team Data Base"
    send x
    wait_for "Inningledger Menu"
    sleep 0.5
    echo "menu_idle $(idle_account "$pid")" >>"$out"
    send 1
    wait_for "PREV. TEAM"
    sleep 0.5
    echo "list_idle $(idle_account "$pid")" >>"$out"
    send Escape
    wait_for "Inningledger Menu"
    sleep 0.5
    send z
    wait_for "INVALID KEY INPUT"
    sleep 0.5
    send 9
    end_run "$run"
    {
        echo "drawn_bytes $drawn"
        echo "idle_bytes $(bytes_before_first_input "$run" "$drawn")"
        echo "screen_change $(bytes_after_input "$run" 1)"
        echo "menu_bytes $(bytes_after_input "$run" 2)"
        echo "list_bytes $(bytes_after_input "$run" 3)"
        echo "key_bytes $(bytes_after_input "$run" 5)"
        echo "key_delay $(delay_after_input "$run" 5)"
    } >>"$out"
}

start_once() { # (b): one start-up, as "first-byte whole-screen" milliseconds
    local bin=$1 sound=$2 run=$3
    start_run "$bin" "$run" "$sound" script
    wait_for "Press any key to continue"
    send C-c
    end_run "$run"
    time_to_text "$run" "Press any key to continue"
}

memory_at_menu() { # (d): resident KiB at the main menu
    local bin=$1 sound=$2 how=$3 run=$4 kib
    if [[ $how == splash ]]; then
        start_run "$bin" "$run" "$sound" script
        wait_for "Press any key to continue"
        send x
        wait_for "Team Data Base"
        send x
    else
        start_run "$bin" "$run" "$sound" script TLX01
    fi
    wait_for "Inningledger Menu"
    sleep 1
    kib=$(resident_kib "$(cat "$run/pid")")
    send 9
    end_run "$run"
    echo "$kib"
}

# (e): the trace marks a moment by the time before each key; writes to the terminal (fd 1 of
# the binary, once the shell that started it has become it) are counted between marks.
writes_between() {
    awk -v from="$2" -v to="$3" '
        $3 ~ /^execve\(/ && $3 ~ /inningledger/ { started = 1 }
        started && $3 ~ /^write\(1,/ { if ($2 >= from && $2 < to) { n++; sub(/.*= /, ""); bytes += $0 } }
        END { printf "%d %d\n", n, bytes }' "$1"
}
now_mark() { date +%H:%M:%S.%6N; }
traced_writes() {
    local bin=$1 out=$2 run=$WORK/strace-$3 t0 t1 t2 t3 t4 t5 t6 trace
    start_run "$bin" "$run" off strace TLX01
    t0=00:00:00.000000
    wait_for "Inningledger Menu"
    sleep 0.3
    t1=$(now_mark)
    send 1
    wait_for "PREV. TEAM"
    sleep 1.2
    t2=$(now_mark) # three seconds of the clock
    sleep 3
    t3=$(now_mark)
    send Enter
    wait_for "PLEASE ENTER THE OPPONENTS NAME"
    send -l METS
    sleep 0.3
    t4=$(now_mark)
    send Enter
    wait_for " Update Menu "
    sleep 0.3
    t5=$(now_mark)
    send 2
    wait_for "BATTER ENTRY PAGE"
    sleep 0.3
    t6=$(now_mark)
    send 1
    sleep 0.3
    t7=$(now_mark)
    send Escape
    sleep 0.2
    send Enter
    wait_for " Update Menu "
    send Escape
    sleep 0.3
    stop_server
    sleep 0.5 # strace writes out the last calls
    trace=$run/writes
    {
        echo "first_screen $(writes_between "$trace" "$t0" "$t1")"
        echo "clock_second $(writes_between "$trace" "$t2" "$t3")"
        echo "update_menu $(writes_between "$trace" "$t4" "$t5")"
        echo "batter_grid $(writes_between "$trace" "$t5" "$t6")"
        echo "digit $(writes_between "$trace" "$t6" "$t7")"
    } >>"$out"
}

"${BINS[0]}" sample "$WORK/data" >/dev/null
for i in "${!BINS[@]}"; do
    : >"$WORK/figures-$i"
    main_run "${BINS[$i]}" "$WORK/figures-$i" "$i"
    traced_writes "${BINS[$i]}" "$WORK/figures-$i" "$i"
done
# Start-ups and memory in turns, so that a busy machine weighs on every binary alike.
for ((r = 1; r <= START_RUNS; r++)); do
    for i in "${!BINS[@]}"; do
        for sound in off unset; do
            echo "start_$sound $(start_once "${BINS[$i]}" "$sound" "$WORK/start-$i-$sound-$r")" \
                >>"$WORK/figures-$i"
        done
    done
done
for i in "${!BINS[@]}"; do
    for sound in off unset; do
        for how in splash direct; do
            echo "memory_${how}_$sound $(memory_at_menu "${BINS[$i]}" "$sound" "$how" \
                "$WORK/memory-$i-$sound-$how")" >>"$WORK/figures-$i"
        done
    done
done

figure() { awk -v k="$2" '$1 == k { $1 = ""; sub(/^ /, ""); print; exit }' "$WORK/figures-$1"; }
starts() { awk -v k="start_$2" -v f="$3" '$1 == k { print $(f + 1) }' "$WORK/figures-$1"; }
idle_share() {
    awk -v what="$2" -v account="$(figure "$1" "$3")" -v s="$IDLE_SECONDS" 'BEGIN {
        split(account, a, " ");
        printf "    %-42s %8.2f ms in %d s = %.3f%% of one core, run %d times\n",
            what, a[1] / 1e6, s, 100 * a[1] / 1e9 / s, a[2] }'
}
writes_line() {
    local counts
    counts=$(figure "$1" "$3")
    printf "    %-34s %4s writes, %6s bytes\n" "$2" "${counts% *}" "${counts#* }"
}

for i in "${!BINS[@]}"; do
    echo
    echo "Terminal figures of ${BINS[$i]}"
    echo "(80 x 25 tmux pane, TERM=$TERM_NAME; sound off unless said)"
    echo "(a) processor time while idle:"
    idle_share "$i" "at the first splash screen (tune playing):" splash_idle
    idle_share "$i" "at the main menu (static screen):" menu_idle
    idle_share "$i" "at the team list (clock running):" list_idle
    echo "(b) start to first byte / whole first screen, median of $START_RUNS runs:"
    for sound in off unset; do
        printf "    INNINGLEDGER_SOUND %-6s %6s ms / %6s ms (whole screen fastest, slowest: %s ms)\n" \
            "$sound" "$(starts "$i" "$sound" 1 | median)" "$(starts "$i" "$sound" 2 | median)" \
            "$(starts "$i" "$sound" 2 | sort -n | sed -n '1p;$p' | paste -sd' ')"
    done
    awk -v a="$(starts "$i" unset 2 | median)" -v b="$(starts "$i" off 2 | median)" \
        'BEGIN { printf "    whole first screen, sound unset / sound off: %.2f\n", a / b }'
    echo "(c) bytes for one key changing one line (invalid key at the main menu): $(figure "$i" key_bytes)," \
        "first byte $(figure "$i" key_delay) ms after the key"
    echo "    for comparison: first screen $(figure "$i" drawn_bytes), splash 1 -> splash 2" \
        "$(figure "$i" screen_change), splash 2 -> main menu $(figure "$i" menu_bytes),"
    echo "    idle at the first splash screen for $IDLE_SECONDS s: $(figure "$i" idle_bytes)," \
        "team list with $IDLE_SECONDS s of its clock: $(figure "$i" list_bytes)"
    echo "(d) resident memory at the main menu (KiB):"
    for sound in off unset; do
        printf "    INNINGLEDGER_SOUND %-6s through the splash screens %6s, started as TLX01 %6s\n" \
            "$sound" "$(figure "$i" "memory_splash_$sound")" "$(figure "$i" "memory_direct_$sound")"
    done
    echo "(e) write(2) calls to the terminal (strace; started as TLX01):"
    writes_line "$i" "start to the first screen (main menu):" first_screen
    writes_line "$i" "three seconds of the team list's clock:" clock_second
    writes_line "$i" "opponent entered -> update menu:" update_menu
    writes_line "$i" "update menu -> batter grid:" batter_grid
    writes_line "$i" "a digit typed into the batter grid:" digit
done

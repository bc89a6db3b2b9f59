#!/usr/bin/env bash
# Terminal figures of the real backend, measured in an 80 x 25 tmux pane with the binary run
# under `script`, which records every byte written to the terminal with its time:
#   (a) processor time used while idle (default 20 s each, from /proc/PID/schedstat): at the
#       first splash screen (its tune plays in the background), at the main menu (a static
#       screen) and at the team list of a sample league (its clock runs);
#   (b) time from start to the first byte and to the whole first screen on the terminal;
#   (c) bytes written for one key that changes one line (an invalid key at the main menu,
#       which shows " INVALID KEY INPUT " on row 25), beside a whole-screen change and idle.
# Usage: bash bench/terminal-figures.sh path/to/inningledger [idle-seconds] [start-runs]
set -euo pipefail
export LC_ALL=C.UTF-8

BIN=$(realpath "${1:?usage: bash $0 path/to/inningledger [idle-seconds] [start-runs]}")
IDLE_SECONDS=${2:-20}
START_RUNS=${3:-5}
for tool in tmux script awk; do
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

# Starts one run: the binary under script, its pid in run/pid, its timing in run/timing.
start_run() {
    local run=$1
    mkdir -p "$run"
    cat >"$run/cmd.sh" <<CMD
echo \$\$ >"$run/pid"
exec "$BIN"
CMD
    tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s main -x 80 -y 25 -c "$WORK/data" \
        "env -u XDG_STATE_HOME HOME='$WORK/home' INNINGLEDGER_SOUND=off \
         script -q -f -m advanced -I '$run/in' -O '$run/out' -T '$run/timing' -c 'sh $run/cmd.sh'; \
         echo done >'$run/ended'; sleep 600"
}
end_run() {
    wait_file "$1/ended"
    tmux -L "$SOCKET" kill-server 2>/dev/null || true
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


# Main run: idle at each kind of screen, then one invalid key at the main menu.
# Inputs: 1 x (splash 1 -> 2), 2 x (-> main menu), 3 "1" (-> team list), 4 Esc (-> main menu),
# 5 z (invalid key), 6 "9" (end).
main=$WORK/main
"$BIN" sample "$WORK/data" >/dev/null
start_run "$main"
wait_for "Press any key to continue"
sleep 0.5 # let start-up work settle before measuring the idle state
pid=$(cat "$main/pid")
drawn_bytes=$(($(stat -c %s "$main/out") - $(head -1 "$main/out" | wc -c)))
splash_idle=$(idle_account "$pid")
send x
wait_for "Team Data Base"
send x
wait_for "Inningledger Menu"
sleep 0.5
menu_idle=$(idle_account "$pid")
send 1
wait_for "PREV. TEAM"
sleep 0.5
list_idle=$(idle_account "$pid")
send Escape
wait_for "Inningledger Menu"
sleep 0.5
send z
wait_for "INVALID KEY INPUT"
sleep 0.5
send 9
end_run "$main"

idle_bytes=$(bytes_before_first_input "$main" "$drawn_bytes")
screen_change=$(bytes_after_input "$main" 1)
menu_bytes=$(bytes_after_input "$main" 2)
list_bytes=$(bytes_after_input "$main" 3)
key_bytes=$(bytes_after_input "$main" 5)
key_delay=$(delay_after_input "$main" 5)

# Start-up runs.
starts=()
for ((i = 1; i <= START_RUNS; i++)); do
    run=$WORK/start$i
    start_run "$run"
    wait_for "Press any key to continue"
    send C-c
    end_run "$run"
    starts+=("$(time_to_text "$run" "Press any key to continue")")
done

echo "Terminal figures (80 x 25 tmux pane, TERM=$TERM_NAME, sound off)"
idle_share() {
    awk -v what="$1" -v account="$2" -v s="$IDLE_SECONDS" 'BEGIN { split(account, a, " ");
        printf "    %-42s %8.2f ms in %d s = %.3f%% of one core, run %d times\n",
            what, a[1] / 1e6, s, 100 * a[1] / 1e9 / s, a[2] }'
}
echo "(a) processor time while idle:"
idle_share "at the first splash screen (tune playing):" "$splash_idle"
idle_share "at the main menu (static screen):" "$menu_idle"
idle_share "at the team list (clock running):" "$list_idle"
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] }'; }
first_byte=$(printf '%s\n' "${starts[@]}" | cut -d' ' -f1 | median)
whole_screen=$(printf '%s\n' "${starts[@]}" | cut -d' ' -f2 | median)
range=$(printf '%s\n' "${starts[@]}" | cut -d' ' -f2 | sort -n | sed -n '1p;$p' | paste -sd' ')
echo "(b) start to first byte / whole first screen, median of $START_RUNS runs:" \
    "$first_byte ms / $whole_screen ms (whole screen fastest, slowest: $range ms)"
echo "(c) bytes for one key changing one line (invalid key at the main menu): $key_bytes," \
    "first byte $key_delay ms after the key"
echo "    for comparison: first screen $drawn_bytes, splash 1 -> splash 2 $screen_change, splash 2 -> main menu $menu_bytes,"
echo "    idle at the first splash screen for $IDLE_SECONDS s: $idle_bytes, team list with $IDLE_SECONDS s of its clock: $list_bytes"

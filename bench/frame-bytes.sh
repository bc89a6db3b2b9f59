#!/usr/bin/env bash
# Bytes a frame sends to the terminal along one walk, on a terminal whose erase keeps the
# background in force (xterm-256color: bce, ech, rep) and on one without (tmux-256color), in
# an 80 x 25 tmux pane with the binary run under `script`, which records every byte written
# with its time. The walk, started as TLX01: the first screen, the team list (with its
# clock), the opponent's prompt, the update menu, the batter grid, a digit, a page down, the
# save prompt, back to the update menu. Each figure is the bytes written after one key until
# the next has settled; the clock's tick is the bytes of a second at the team list (a third of
# three seconds').
# Beside it, vim and less (where installed) on a text page of the grid's density, for the
# changes that compare: the first screen, a page forward, a typed digit.
# With a second binary (a build to compare with) its walk is measured in the same run and
# printed beside, with the ratio of this build to it.
# Usage: bash bench/frame-bytes.sh path/to/inningledger [path/to/other-inningledger]
set -euo pipefail
export LC_ALL=C.UTF-8

BINS=("$(realpath "${1:?usage: bash $0 path/to/inningledger [other-inningledger]}")")
[[ -n "${2:-}" ]] && BINS+=("$(realpath "$2")")
for tool in tmux script awk; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

WORK=$(mktemp -d)
SOCKET="il-frames-$$"
trap 'tmux -L "$SOCKET" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/data"
"${BINS[0]}" sample "$WORK/data" >/dev/null

screen() { tmux -L "$SOCKET" capture-pane -p -t main; }
wait_for() {
    local deadline=$((SECONDS + 15))
    until screen | grep -qF -- "$1"; do
        ((SECONDS < deadline)) || { echo "timed out waiting for '$1'" >&2; screen >&2; exit 1; }
        sleep 0.02
    done
}
send() { tmux -L "$SOCKET" send-keys -t main "$@"; }
stop_server() {
    tmux -L "$SOCKET" kill-server 2>/dev/null || true
    local deadline=$((SECONDS + 10))
    while tmux -L "$SOCKET" has-session 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
}
# Runs COMMAND (one string) under script in a new pane on TERM_NAME, its record in RUN.
start_recorded() {
    local term=$1 run=$2 command=$3
    mkdir -p "$run"
    printf 'set -g status off\nset -g default-terminal %s\n' "$term" >"$WORK/tmux.conf"
    tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s main -x 80 -y 25 -c "$WORK/data" \
        "env -u XDG_STATE_HOME -u LESS -u VIMINIT HOME='$WORK/home' INNINGLEDGER_SOUND=off \
         script -q -f -m advanced -I '$run/in' -O '$run/out' -T '$run/timing' -c '$command'; \
         sleep 600"
}
# A moment of the record: how far its timing file has got. Keys are sent and answered with
# time to settle before each mark, so the bytes between two marks are one change's; a peer's
# answers to its own terminal queries come in as input, so inputs are not counted.
mark() { wc -c <"$1/timing"; }
# Output bytes recorded between two marks.
bytes_between() {
    head -c "$3" "$1/timing" | tail -c +"$(($2 + 1))" | awk '$1 == "O" { b += $3 } END { print b + 0 }'
}
# KEY..., then time to answer, then a mark appended to the run's marks.
step() {
    local run=$1
    shift
    send "$@"
    sleep 0.4
    mark "$run" >>"$run/marks"
}
# The bytes between mark N-1 and mark N (mark 0 is the start).
between() {
    local from to
    from=$(sed -n "${2}p" "$1/marks")
    to=$(sed -n "$(($2 + 1))p" "$1/marks")
    bytes_between "$1" "$from" "$to"
}

# The walk of one binary on one terminal: "figure bytes" lines in FILE.
walk() {
    local bin=$1 term=$2 out=$3 run=$WORK/walk-$4-$2
    start_recorded "$term" "$run" "$bin TLX01"
    echo 0 >"$run/marks"
    wait_for "Inningledger Menu"
    sleep 0.4
    mark "$run" >>"$run/marks"
    step "$run" 1
    wait_for "PREV. TEAM"
    sleep 0.8
    mark "$run" >>"$run/marks"
    sleep 3
    mark "$run" >>"$run/marks"
    step "$run" Enter
    wait_for "PLEASE ENTER THE OPPONENTS NAME"
    step "$run" -l METS
    step "$run" Enter
    wait_for " Update Menu "
    step "$run" 2
    wait_for "BATTER ENTRY PAGE"
    step "$run" 1
    step "$run" PgDn
    step "$run" Escape
    step "$run" Enter
    wait_for " Update Menu "
    stop_server
    local n=0
    for what in first_screen team_list settling clock_tick opponent_prompt typed_name \
        update_menu batter_grid digit page_down save_prompt back_to_update_menu; do
        n=$((n + 1))
        if [[ $what == clock_tick ]]; then # three seconds of the clock, a second's worth
            echo "$what $(($(between "$run" "$n") / 3))" >>"$out"
        else
            echo "$what $(between "$run" "$n")" >>"$out"
        fi
    done
}

# A text page of the grid's density: a name and a row of figures on every line.
awk 'BEGIN { for (i = 1; i <= 400; i++) {
    printf "%-20s", sprintf("%c.PLAYER%03d", 65 + i % 26, i);
    for (c = 0; c < 14; c++) printf " %3d", (i * 7 + c * 13) % 100; printf "\n" } }' \
    >"$WORK/data/page.txt"

peers() { # "figure bytes" lines in FILE for vim and less
    local term=$1 out=$2 run
    if command -v less >/dev/null; then
        run=$WORK/less-$term
        start_recorded "$term" "$run" "less page.txt"
        echo 0 >"$run/marks"
        wait_for "PLAYER001"
        sleep 0.5
        mark "$run" >>"$run/marks"
        step "$run" Space
        wait_for "PLAYER025"
        send q
        sleep 0.3
        stop_server
        echo "less_first_screen $(between "$run" 1)" >>"$out"
        echo "less_page_forward $(between "$run" 2)" >>"$out"
    fi
    if command -v vim >/dev/null; then
        run=$WORK/vim-$term
        start_recorded "$term" "$run" "vim -u NONE -i NONE -N page.txt"
        echo 0 >"$run/marks"
        wait_for "PLAYER001"
        sleep 0.5
        mark "$run" >>"$run/marks"
        step "$run" C-f
        wait_for "PLAYER030"
        step "$run" 3l
        step "$run" i
        step "$run" 7
        send Escape
        sleep 0.2
        send -l ":q!"
        send Enter
        sleep 0.3
        stop_server
        echo "vim_first_screen $(between "$run" 1)" >>"$out"
        echo "vim_page_forward $(between "$run" 2)" >>"$out"
        echo "vim_digit $(between "$run" 5)" >>"$out"
    fi
}

TERMS=(xterm-256color)
infocmp tmux-256color >/dev/null 2>&1 && TERMS+=(tmux-256color)
for term in "${TERMS[@]}"; do
    for i in "${!BINS[@]}"; do
        walk "${BINS[$i]}" "$term" "$WORK/figures-$i-$term" "$i"
    done
    peers "$term" "$WORK/peers-$term"
done

figure() { awk -v k="$2" '$1 == k { print $2; exit }' "$1" 2>/dev/null; }
for term in "${TERMS[@]}"; do
    echo
    echo "Bytes a frame on TERM=$term (80 x 25 tmux pane, sound off)"
    header=$(printf '%-32s %10s' "frame" "this build")
    ((${#BINS[@]} > 1)) && header+=$(printf ' %10s %7s' "other" "ratio")
    echo "$header"
    for what in first_screen team_list clock_tick opponent_prompt typed_name update_menu \
        batter_grid digit page_down save_prompt back_to_update_menu; do
        this=$(figure "$WORK/figures-0-$term" "$what")
        [[ -n "$this" ]] || { echo "frame-bytes: no figure '$what' for ${BINS[0]}" >&2; exit 1; }
        line=$(printf '%-32s %10s' "$what" "$this")
        if ((${#BINS[@]} > 1)); then
            other=$(figure "$WORK/figures-1-$term" "$what")
            [[ -n "$other" ]] || { echo "frame-bytes: no figure '$what' for ${BINS[1]}" >&2; exit 1; }
            line+=$(printf ' %10s %7s' "$other" "$(awk -v a="$this" -v b="$other" \
                'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')")
        fi
        echo "$line"
    done
    echo "peers on the same pane (a text page of the grid's density):"
    for what in less_first_screen less_page_forward vim_first_screen vim_page_forward vim_digit; do
        value=$(figure "$WORK/peers-$term" "$what")
        [[ -n "$value" ]] && printf '%-32s %10s\n' "$what" "$value"
    done
done
echo
echo "(the first screen of the system and of each peer holds the terminal's own set-up)"

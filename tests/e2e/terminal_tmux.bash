# Shared by the terminal_*.sh end-to-end tests: runs the binary in a tmux pane of its own
# (a private tmux server per test) and reads the screen back with capture-pane.
# Sourced, not run: the test scripts set BIN first.

set -euo pipefail
export LC_ALL=C.UTF-8

[[ -x "${BIN:-}" ]] || { echo "usage: bash $0 path/to/inningledger" >&2; exit 2; }
BIN=$(realpath "$BIN")
command -v tmux >/dev/null || { echo "tmux is needed for this test" >&2; exit 1; }

WORK=$(mktemp -d)
SOCKET="il-$(basename "$0" .sh)-$$"
PANE=main
# A terminal of 256 colours where its description is installed; else tmux's own default.
PANE_TERM=screen
infocmp tmux-256color >/dev/null 2>&1 && PANE_TERM=tmux-256color
trap 'tmux -L "$SOCKET" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- screen:" >&2
    tmux -L "$SOCKET" capture-pane -p -t "$PANE" >&2 2>/dev/null || true
    exit 1
}

# Starts the binary in a pane of COLS x ROWS, on PROGRAM when one is named (TLX01 ...), with
# the settings in START_ENV ("NAME='value' ...") added to its environment; a pane started
# before is ended first. The pane's shell records the terminal settings before and after the
# run, the exit status, and the pid the binary runs under.
start_binary() {
    local cols=$1 rows=$2 program=${3:-}
    tmux -L "$SOCKET" kill-server 2>/dev/null || true
    rm -f "$WORK/status" "$WORK/pid" "$WORK/stty.before" "$WORK/stty.after"
    mkdir -p "$WORK/home" "$WORK/data"
    cat >"$WORK/run.sh" <<RUN
stty -g >"$WORK/stty.before"
sh -c 'echo \$\$ >"$WORK/pid"; exec "\$0" \$1' "$BIN" $program
status=\$?
stty -g >"$WORK/stty.after"
echo \$status >"$WORK/status"
echo "exited \$status"
exec sleep 600
RUN
    printf 'set -g status off\nset -g default-terminal %s\n' "$PANE_TERM" >"$WORK/tmux.conf"
    tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s "$PANE" -x "$cols" -y "$rows" \
        -c "$WORK/data" \
        "env -u XDG_STATE_HOME HOME='$WORK/home' INNINGLEDGER_SOUND=off ${START_ENV:-} sh '$WORK/run.sh'"
}

# Keys one at a time, and values each typed and confirmed with Enter, with a short gap so
# that an Esc is never read as the start of the next key's sequence.
keys() { for k in "$@"; do send "$k"; sleep 0.1; done; }
entries() { for v in "$@"; do send -l "$v"; send Enter; sleep 0.1; done; }

screen_lines() { tmux -L "$SOCKET" capture-pane -p -t "$PANE"; }

# The foreground and background at (ROW, COL) as SGR numbers ("91 40"). tmux writes the
# colours as SGR sequences only where they change, from the first line on, so they are
# followed through the lines above and along the row.
colours_at() {
    local row=$1 col=$2 line params code i n r=0 fg=39 bg=49
    local -a codes
    while IFS= read -r line; do
        r=$((r + 1))
        i=0 n=0
        while ((i < ${#line})); do
            if [[ "${line:i:1}" == $'\e' ]]; then
                params=${line:i+2}
                params=${params%%m*}
                i=$((i + 3 + ${#params}))
                IFS=';' read -ra codes <<<"${params:-0}"
                for code in "${codes[@]}"; do
                    case $code in
                    0) fg=39 bg=49 ;;
                    3[0-79] | 9[0-7]) fg=$code ;;
                    4[0-79] | 10[0-7]) bg=$code ;;
                    esac
                done
                continue
            fi
            n=$((n + 1))
            ((r == row && n == col)) && { echo "$fg $bg"; return 0; }
            i=$((i + 1))
        done
    done < <(tmux -L "$SOCKET" capture-pane -p -e -t "$PANE")
    echo "none"
}

expect_colours() {
    local row=$1 col=$2 want=$3 what=$4 got
    got=$(colours_at "$row" "$col")
    [[ "$got" == "$want" ]] || fail "$what at row $row, column $col: colours $got, expected $want"
}

# The text of LENGTH cells from (ROW, COL), both counted from 1.
text_at() {
    local row=$1 col=$2 length=$3 line
    line=$(screen_lines | sed -n "${row}p")
    printf '%s' "${line:col-1:length}"
}

# Waits (at most TIMEOUT seconds, default 10) until the screen holds TEXT at (ROW, COL).
wait_text_at() {
    local row=$1 col=$2 text=$3 timeout=${4:-10}
    local deadline=$((SECONDS + timeout))
    while ((SECONDS <= deadline)); do
        [[ "$(text_at "$row" "$col" "${#text}")" == "$text" ]] && return 0
        sleep 0.05
    done
    fail "expected '$text' at row $row, column $col"
}

# Waits until the screen holds TEXT anywhere; returns 1 on timeout.
wait_text() {
    local text=$1 timeout=${2:-10}
    local deadline=$((SECONDS + timeout))
    while ((SECONDS <= deadline)); do
        screen_lines | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    return 1
}

# Waits until the binary has ended and prints its exit status.
wait_exit() {
    local timeout=${1:-10}
    local deadline=$((SECONDS + timeout))
    while ((SECONDS <= deadline)); do
        [[ -s "$WORK/status" ]] && { cat "$WORK/status"; return 0; }
        sleep 0.05
    done
    fail "the binary did not end"
}

send() { tmux -L "$SOCKET" send-keys -t "$PANE" "$@"; }
pane_flag() { tmux -L "$SOCKET" display-message -p -t "$PANE" "#{$1}"; }

# The first splash screen: its frame, title and music line.
expect_first_splash() {
    wait_text_at 8 34 "INNINGLEDGER"
    wait_text_at 20 24 "Press <F1> to Turn OFF Music"
    local cell
    for cell in "1 1 ╔" "1 2 ═" "1 80 ╗" "2 1 ║" "24 80 ║" "25 1 ╚" "25 79 ═" "25 80 ╝"; do
        set -- $cell
        [[ "$(text_at "$1" "$2" 1)" == "$3" ]] || fail "frame piece $3 missing at row $1, column $2"
    done
    ! screen_lines | grep -qF '?' || fail "a glyph showed as '?'"
}

# The binary ended with STATUS and left the terminal as it found it.
expect_restored() {
    local want=$1 status
    status=$(wait_exit)
    [[ "$status" == "$want" ]] || fail "exit status $status, expected $want"
    cmp -s "$WORK/stty.before" "$WORK/stty.after" || fail "terminal settings not restored"
    [[ "$(pane_flag alternate_on)" == 0 ]] || fail "still on the alternate screen"
    [[ "$(pane_flag cursor_flag)" == 1 ]] || fail "cursor left hidden"
    wait_text "exited $want" 5 || fail "the pane's shell did not get its screen back"
}

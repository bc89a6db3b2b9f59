#!/usr/bin/env bash
# What the terminal shows is exactly the screen model, cell for cell, text and colours: at
# several screens of the launcher and the main menu, and after the terminal shrank below the
# screen's size and grew past it. The model comes from the screen dump the binary writes
# (INNINGLEDGER_SCREEN_DUMP); the terminal's side from tmux capture-pane.
#
# Usage: bash terminal_model_match.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

SCREEN_ROWS=25
SCREEN_COLUMNS=80
DUMP="$WORK/screen.dump"
export INNINGLEDGER_SCREEN_DUMP="$DUMP"
# The league is the pane's folder, whatever drives the caller maps.
unset INNINGLEDGER_DRIVE_{A..G}

# --- Colours: the SGR numbers a PC colour shows as on this pane ------------------------------

# The PC numbers its base colours blue-first, curses (and SGR) red-first.
SGR_BASE=(0 4 2 6 1 5 3 7)
PALETTE=$(tput -T "$PANE_TERM" colors 2>/dev/null || echo 0)

# The terminal's form of a dump cell (foreground hex digit, background hex digit, 'b' when
# it blinks): "FG/BG" in SGR numbers, then "+bold" and "+blink" where they apply. Eight
# colours show a bright foreground in bold and a bright background as its base colour.
declare -A EXPECTED_TOKEN
for fg in {0..15}; do
    for bg in {0..15}; do
        bold=""
        if ((PALETTE >= 16)); then
            fg_sgr=$(((fg & 8 ? 90 : 30) + SGR_BASE[fg & 7]))
            bg_sgr=$(((bg & 8 ? 100 : 40) + SGR_BASE[bg & 7]))
        else
            fg_sgr=$((30 + SGR_BASE[fg & 7]))
            bg_sgr=$((40 + SGR_BASE[bg & 7]))
            if ((fg & 8)); then
                bold="+bold"
            fi
        fi
        key=$(printf '%x%x' "$fg" "$bg")
        EXPECTED_TOKEN[${key}-]="$fg_sgr/$bg_sgr$bold"
        EXPECTED_TOKEN[${key}b]="$fg_sgr/$bg_sgr$bold+blink"
    done
done

# --- The terminal's side ---------------------------------------------------------------------

# Reads the pane into PANE_TEXT (its first 25 rows of 80 characters) and PANE_COLOURS (the
# same cells as space-separated "FG/BG[+bold][+blink]" tokens). tmux writes an SGR sequence
# only where the rendition changes, and carries it from line to line; -N keeps the trailing
# blanks, whose colours count too.
read_pane() {
    PANE_TEXT=() PANE_COLOURS=()
    local line rest chunk params code token k joined extended
    local fg=39 bg=49 bold="" blink="" esc=$'\e'
    local -a codes text cells
    while IFS= read -r line && ((${#PANE_TEXT[@]} < SCREEN_ROWS)); do
        text=() cells=() rest=$line
        while :; do
            chunk=${rest%%"$esc"*}
            token="$fg/$bg$bold$blink"
            for ((k = 0; k < ${#chunk}; k++)); do
                text+=("${chunk:k:1}")
                cells+=("$token")
            done
            [[ "$rest" == *"$esc"* ]] || break
            rest=${rest#*"$esc"[}
            params=${rest%%m*}
            rest=${rest#*m}
            IFS=';' read -ra codes <<<"${params:-0}"
            for ((k = 0; k < ${#codes[@]}; k++)); do
                code=${codes[k]}
                case $code in
                0 | "") fg=39 bg=49 bold="" blink="" ;;
                1) bold="+bold" ;;
                22) bold="" ;;
                5) blink="+blink" ;;
                25) blink="" ;;
                3[0-79] | 9[0-7]) fg=$code ;;
                4[0-79] | 10[0-7]) bg=$code ;;
                38 | 48) # an extended colour: 5;N or 2;R;G;B
                    extended=$code
                    if [[ "${codes[k + 1]:-}" == 5 ]]; then
                        extended+=":5:${codes[k + 2]:-}"
                        k=$((k + 2))
                    else
                        extended+=":2:${codes[k + 2]:-}:${codes[k + 3]:-}:${codes[k + 4]:-}"
                        k=$((k + 4))
                    fi
                    if [[ $code == 38 ]]; then
                        fg=$extended
                    else
                        bg=$extended
                    fi
                    ;;
                esac
            done
        done
        printf -v joined '%s' "${text[@]:0:SCREEN_COLUMNS}"
        PANE_TEXT+=("$joined")
        PANE_COLOURS+=("${cells[*]:0:SCREEN_COLUMNS}")
    done < <(tmux -L "$SOCKET" capture-pane -p -e -N -t "$PANE")
}

# --- The comparison --------------------------------------------------------------------------

# Compares the pane with DUMP_LINES; on a difference, DIFFERENCE says where and what.
pane_matches_dump() {
    local row col token want
    local -a got
    read_pane
    if ((${#PANE_TEXT[@]} < SCREEN_ROWS)); then
        DIFFERENCE="the pane has only ${#PANE_TEXT[@]} rows"
        return 1
    fi
    for ((row = 0; row < SCREEN_ROWS; row++)); do
        if [[ "${PANE_TEXT[row]}" != "${DUMP_LINES[row]}" ]]; then
            DIFFERENCE=$(printf 'row %d differs:\n  terminal: |%s|\n  model:    |%s|' \
                $((row + 1)) "${PANE_TEXT[row]}" "${DUMP_LINES[row]}")
            return 1
        fi
    done
    ((PALETTE >= 8)) || return 0
    for ((row = 0; row < SCREEN_ROWS; row++)); do
        read -ra got <<<"${PANE_COLOURS[row]}"
        token=${DUMP_LINES[SCREEN_ROWS + row]}
        for ((col = 0; col < SCREEN_COLUMNS; col++)); do
            want=${EXPECTED_TOKEN[${token:col*3:3}]:-bad dump cell ${token:col*3:3}}
            if [[ "${got[col]:-none}" != "$want" ]]; then
                DIFFERENCE="row $((row + 1)), column $((col + 1)) (\"${PANE_TEXT[row]:col:1}\")"
                DIFFERENCE+=" differs in colour: terminal ${got[col]:-none}, model $want"
                DIFFERENCE+=" (PC ${token:col*3:3})"
                return 1
            fi
        done
    done
}

# Waits until the dump holds MARKER and has stayed the same for a few polls, then until the
# pane shows exactly the dump (the terminal may still be catching up, and a clock on the
# screen changes the dump each second). Fails with the first difference after 10 seconds.
expect_model_shown() {
    local what=$1 marker=$2 deadline=$((SECONDS + 10))
    local previous="" current steady=0
    DIFFERENCE="the dump never held '$marker'"
    while ((SECONDS <= deadline)); do
        current=$(cat "$DUMP" 2>/dev/null || true)
        if [[ -n "$current" && "$current" == "$previous" && "$current" == *"$marker"* ]]; then
            steady=$((steady + 1))
        else
            steady=0
        fi
        previous=$current
        if ((steady >= 3)); then
            mapfile -t DUMP_LINES <<<"$current"
            if ((${#DUMP_LINES[@]} != 2 * SCREEN_ROWS)); then
                fail "$what: the dump has ${#DUMP_LINES[@]} lines, not $((2 * SCREEN_ROWS))"
            fi
            pane_matches_dump && return 0
        fi
        sleep 0.1
    done
    fail "$what: the terminal does not show the model; $DIFFERENCE"
}

# Outside the screen's 25 x 80 at the top-left the pane stays blank.
expect_blank_outside() {
    local row=0 line right
    while IFS= read -r line; do
        row=$((row + 1))
        if ((row > SCREEN_ROWS)) && [[ -n "${line// /}" ]]; then
            fail "row $row, below the screen, holds '$line'"
        fi
        right=${line:SCREEN_COLUMNS}
        [[ -z "${right// /}" ]] || fail "row $row holds '$right' right of the screen"
    done < <(screen_lines)
}

resize() { tmux -L "$SOCKET" resize-window -t "$PANE" -x "$1" -y "$2"; }

# --- The walk --------------------------------------------------------------------------------

"$BIN" sample "$WORK/data" >/dev/null
# The sample league's second team, as its list names it (14 characters, blank-padded).
SECOND=$(dd if="$WORK/data/tlx01.dat" bs=1 skip=14 count=14 2>/dev/null | sed 's/ *$//')
[[ -n "$SECOND" ]] || fail "the sample league has no second team"

start_binary 80 25
expect_model_shown "first splash screen" "Press <F1> to Turn OFF Music"
send x
expect_model_shown "second splash screen" "Team Data Base"
send x
expect_model_shown "main menu" "Inningledger Menu"
send z
expect_model_shown "main menu after an invalid key" "INVALID KEY INPUT"
send 1
expect_model_shown "team list" "Team Menu"
send Down
expect_model_shown "team list after moving the highlight" "TEAM NAME : $SECOND"
send Enter
expect_model_shown "opponent entry" "PLEASE ENTER THE OPPONENTS NAME"
send -l Mets
expect_model_shown "opponent entry after typing" "Mets"
send BSpace
expect_model_shown "opponent entry after Backspace" "Met "

resize 60 20
wait_text "this one is 60 x 20." || fail "no notice in a 60 x 20 terminal"
resize 100 30
expect_model_shown "opponent entry after growing to 100 x 30" "Met "
expect_blank_outside
send -l s
expect_model_shown "opponent entry typed after the resize" "Mets"

send C-c
expect_restored 130
echo "terminal_model_match: passed"

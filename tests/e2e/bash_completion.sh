#!/usr/bin/env bash
# The bash completion: for the words as bash splits them ("--folder=DIR" is "--folder", "="
# and "DIR"), the commands and programs, each command's options exactly as its --help lists
# them, the values of --table and --format, the league's team names in any case from the
# folder of -C or --folder=, in UTF-8 from the list's code page 437, the programs in either
# case, CSV files for import-roster and the game numbers of remove-game and edit-game; then in a real bash
# in tmux, Tab completes a command and a team, and lists the programs in lower case.
#
# Usage: bash bash_completion.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
COMPLETION=$(realpath "$(dirname "$0")/../../packaging/bash-completion/inningledger")
[[ -f $COMPLETION ]] || fail "no completion file at $COMPLETION"
source "$COMPLETION"

# complete WORDS...: the completions of the last word, sorted, one a line.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _inningledger
    printf '%s\n' "${COMPREPLY[@]}" | sort
}
# expect_words WANT WORDS...: WANT is the completions, blank-separated, in any order.
expect_words() {
    local want got
    want=$(tr ' ' '\n' <<<"$1" | grep . | sort || true)
    shift
    got=$(complete_words "$@" | grep . || true)
    [[ $got == "$want" ]] || fail "completing '$*': got [$(echo $got)], not [$(echo $want)]"
}

"$BIN" sample "$WORK/league" >/dev/null
cd "$WORK"
L=$WORK/league

# The commands the binary lists, and the programs.
commands=$("$BIN" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][-a-z]*\) .*/\1/p' | tr '\n' ' ')
[[ -n $commands ]] || fail "--help lists no commands"
expect_words "$commands TLX TLX01 TLX02 TLX03 TLX04 TLX05 TLX06 TLX07" inningledger ""
expect_words "export export-games" inningledger ex
# The programs in any case, offered in the case they are typed in.
expect_words "tlx tlx01 tlx02 tlx03 tlx04 tlx05 tlx06 tlx07" inningledger tlx
expect_words "tlx07" inningledger tlx07
expect_words "TLX01" inningledger TLX01
expect_words "-h --help --version" inningledger -

# Each command's options: exactly those of its --help.
for cmd in $commands; do
    options=$("$BIN" "$cmd" --help | sed -n '/^Options:/,/^$/p' |
        grep -oE -- '(^| )--?[a-zA-Z][-a-zA-Z]*' | tr -d ' ' | tr '\n' ' ')
    expect_words "$options" inningledger "$cmd" -
done

# Option values, after a blank or an equals sign.
expect_words "batting pitching" inningledger export --table ""
expect_words "pitching" inningledger export --table = p
expect_words "csv json" inningledger export --format =
expect_words "csv daybyday" inningledger import-games --format ""
expect_words "league" inningledger export --folder = le
expect_words "day night" inningledger edit-game --time ""
expect_words "night" inningledger edit-game --time = n
expect_words "" inningledger edit-game --opponent ""

# Team names, matched in any case, from the folder given either way; none without a league.
expect_words "BAYPORT" inningledger export -C "$L" bay
expect_words "CEDARVILLE" inningledger restore -y --folder = "$L" cEd
teams=$(head -c 70 "$L/tlx01.dat" | fold -w 14 | sed 's/ *$//' | tr '\n' ' ')
expect_words "$teams" inningledger games -C "$L" ""
expect_words "" inningledger games b
expect_words "RIVERTON" inningledger export -C "$L" BAYPORT r
expect_words "" inningledger restore -C "$L" BAYPORT ""

# players: its two actions, and the team of a split after its id and season.
expect_words "merge split" inningledger players ""
expect_words "BAYPORT" inningledger players -C "$L" split 1 2026 bay

# A name with a letter beyond A to Z, which the list keeps in code page 437, is offered in
# UTF-8, as the commands take it.
"$BIN" init "$WORK/munich" >/dev/null
printf 'last,first,number,position\nMüller,Thomas,25,8\n' >"$WORK/munich.csv"
"$BIN" import-roster -C "$WORK/munich" --new-team "MÜNCHEN" "$WORK/munich.csv" >/dev/null ||
    fail "no team MÜNCHEN made"
LC_ALL=C grep -q $'M\x9aNCHEN' "$WORK/munich/tlx01.dat" || fail "the list does not keep Ü as byte 9A"
expect_words "MÜNCHEN" inningledger games -C "$WORK/munich" m
expect_words "MÜNCHEN" inningledger games -C "$WORK/munich" MÜ
"$BIN" games -C "$WORK/munich" "$(complete_words inningledger games -C "$WORK/munich" m)" \
    >/dev/null || fail "games does not take the completed name"

# import-roster's file: CSV files and folders.
touch "$WORK/roster.csv" "$WORK/roster.txt"
expect_words "roster.csv" inningledger import-roster -C "$L" --new-team rookies ros

# remove-game's N: the games the binary lists that are still in the season totals.
cat >"$WORK/lister" <<'LISTER'
#!/bin/sh
[ "$1 $2 $4" = "games -C BAYPORT" ] || exit 1
echo "  1  2026-05-01  vs METS           won    5-3    9 inn."
echo "  2  2026-05-02  at METS           lost   1-2    9 inn.  (taken out)"
echo " 12  2026-06-11  vs CUBS           won    7-0    9 inn."
LISTER
chmod +x "$WORK/lister"
expect_words "1 12" "$WORK/lister" remove-game -C "$L" BAYPORT ""
expect_words "1 12" "$WORK/lister" remove-game -C "$L" BAYPORT 1
# edit-game's N after a detail and its value, which are no arguments.
expect_words "1 12" "$WORK/lister" edit-game -C "$L" --date 2026-05-01 BAYPORT ""

# In a real bash: Tab after a prefix completes the command, and a team after --folder=.
tmux -L "$SOCKET" new-session -d -s "$PANE" -x 120 -y 20 -c "$WORK" \
    "env -i HOME='$WORK/home' HISTFILE=/dev/null TERM=screen PATH='$(dirname "$BIN"):/usr/bin:/bin' bash --norc --noprofile"
send -l "source '$COMPLETION'; PS1='$ '" && send Enter
send -l "inningledger resto" && send Tab
wait_text "$ inningledger restore" 5 || fail "Tab did not complete the command"
send -l -- "--folder=league cedar" && send Tab
wait_text "$ inningledger restore --folder=league CEDARVILLE" 5 || fail "Tab did not complete the team"
send C-u && send -l "inningledger tlx0" && send Tab && send Tab
wait_text "tlx07" 5 || fail "Tab did not list the programs in lower case"
echo "PASS"

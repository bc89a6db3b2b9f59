#!/usr/bin/env bash
# The file check in a real terminal: with no league list anywhere, the drive question comes,
# three wrong answers bring the flashing three-strikes message, and the host menu program
# HQMAIN is started from PATH once the terminal has been given back.
#
# Usage: bash filecheck_strikes.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

# A stand-in host menu program that records that it ran.
mkdir -p "$WORK/hostbin"
cat >"$WORK/hostbin/HQMAIN" <<HOST
#!/bin/sh
echo started >"$WORK/hqmain.ran"
exit 7
HOST
chmod +x "$WORK/hostbin/HQMAIN"
export PATH="$WORK/hostbin:$PATH"

start_binary 80 25
wait_text_at 8 34 "INNINGLEDGER"
send x x
wait_text_at 1 58 " Inningledger Menu "
send 1
wait_text_at 7 26 "B:tlx01.dat Was not found"
wait_text_at 8 31 "or Drive B: was not ready"
wait_text_at 10 18 "Enter Drive letter which contains the"
for answer in 1 2 3; do
    send z # refused with a beep
    send a
    wait_text_at 11 25 "above team file (A,B,C,D,E,F,G) => A:"
    send n
    wait_text_at 18 18 "Is the requested drive ready  (Y or N) =>"
    send y
    if [[ $answer -lt 3 ]]; then
        wait_text_at 7 26 "A:tlx01.dat Was not found"
    fi
done
wait_text_at 12 24 "3 STRIKES; HIT BREAK TO START OVER"
status=$(wait_exit 15)
[[ $status == 7 ]] || fail "exit status $status, expected HQMAIN's 7"
[[ -s "$WORK/hqmain.ran" ]] || fail "HQMAIN did not run"
echo "PASS"

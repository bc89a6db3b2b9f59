# With INNINGLEDGER_SOUND unset or empty (the audio device), the sound libraries load only after the
# first screen is on the terminal, and only when a tone needs them: the launcher's tune loads
# them after its first screen has been written; a run that plays no tone (the main menu
# started on its own) never loads them.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
command -v strace >/dev/null || { echo "strace is needed for this test" >&2; exit 1; }

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null
libraries='libportaudio|libasound|libjack'

# The launcher: the order of the first screen's write and the libraries' loading.
START_ENV="INNINGLEDGER_SOUND=" start_binary 80 25
expect_first_splash
send C-c
expect_restored 130
tmux -L "$SOCKET" kill-server
cat >"$WORK/traced.sh" <<RUN
exec strace -f -qq -s 65536 -e trace=openat,write -o '$WORK/trace' '$BIN'
RUN
tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s "$PANE" -x 80 -y 25 -c "$WORK/data" \
    "env -u XDG_STATE_HOME -u INNINGLEDGER_SOUND HOME='$WORK/home' sh '$WORK/traced.sh'"
wait_text "Press any key to continue" || fail "no first splash screen"
sleep 1 # the tune has asked for the device
send C-c
for _ in $(seq 50); do grep -q 'exited' "$WORK/trace" 2>/dev/null && break; sleep 0.1; done
# The write that finishes the first screen holds its last line.
first_screen=$(grep -n 'write(1, .*Press any key to continue' "$WORK/trace" | head -1 | cut -d: -f1 || true)
first_library=$(grep -nE "openat\(.*($libraries)" "$WORK/trace" | head -1 | cut -d: -f1 || true)
[[ -n "$first_screen" ]] || fail "no first screen in the trace"
[[ -n "$first_library" ]] || fail "the tune never asked for the audio device"
((first_library > first_screen)) || fail "the sound libraries were loaded before the first screen was written"

# The main menu on its own plays no tone: nothing of the sound libraries is ever mapped.
START_ENV="INNINGLEDGER_SOUND=" start_binary 80 25 TLX01
wait_text " Inningledger Menu " || fail "no main menu"
sleep 0.5
! grep -qE "$libraries" "/proc/$(cat "$WORK/pid")/maps" ||
    fail "sound libraries loaded without a tone: $(grep -oE "[^/]*($libraries)[^ ]*" "/proc/$(cat "$WORK/pid")/maps" | sort -u | paste -sd' ')"
send C-c
expect_restored 130
echo "sound_after_first_screen: passed"

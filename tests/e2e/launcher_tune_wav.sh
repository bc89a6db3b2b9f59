#!/usr/bin/env bash
# The launcher's tune as the real binary writes it with INNINGLEDGER_SOUND=wav:FILE: left
# waiting on the first splash screen, the opening phrase and all fourteen refill phrases come
# out in order at their pitches (octave 2 from C at 130.8 Hz, octave 3 from middle C), and
# nothing after them.
#
# Usage: bash launcher_tune_wav.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
TONES="$(dirname "$BIN")/wav_tones"
[[ -x $TONES ]] || fail "wav_tones is not built beside the binary"

# The notes of the opening phrase and of phrases 1 to 14, by name.
EXPECTED="C2 A2 G2 E2
E2 G2 D2
C2 A2 G2 E2
E2 G2 G#2 A2
A2 A2 E2 F2 G2
A2 F2 D2 A2
A2 A2 A2 B2 C3
D3 D3 B2 G2
D2 C2 A2 G2
E2 E2 G2 D2
C2 A2 G2
E2 E2 G2 G2 A2
B2 C3 B2 A2 G2
F#2 G2 A2 B2 C3
G2 C2"
declare -A HZ=([C2]=130.81 [D2]=146.83 [E2]=164.81 [F2]=174.61 [F#2]=185.00 [G2]=196.00
    [G#2]=207.65 [A2]=220.00 [B2]=246.94 [C3]=261.63 [D3]=293.66)

WAV="$WORK/tune.wav"
start_binary_with() {
    mkdir -p "$WORK/home" "$WORK/data"
    printf 'set -g status off\n' >"$WORK/tmux.conf"
    tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s "$PANE" -x 80 -y 25 -c "$WORK/data" \
        "env HOME='$WORK/home' INNINGLEDGER_SOUND='wav:$WAV' '$BIN'; exec sleep 600"
}
start_binary_with
wait_text_at 8 34 "INNINGLEDGER"

# The whole tune lasts about 23 s at tempo 120; wait until the file stops growing.
deadline=$((SECONDS + 60))
last=-1
while ((SECONDS < deadline)); do
    size=$(stat -c %s "$WAV" 2>/dev/null || echo 0)
    if [[ $size == "$last" && $size -gt 44 ]] && "$TONES" "$WAV" | awk 'END { exit !(NR >= 61) }'; then
        break
    fi
    last=$size
    sleep 2
done

mapfile -t got < <("$TONES" "$WAV")
mapfile -t want < <(tr ' ' '\n' <<<"$EXPECTED" | grep .)
[[ ${#got[@]} == "${#want[@]}" ]] || fail "${#got[@]} tones in the WAV file, expected ${#want[@]}"
for i in "${!want[@]}"; do
    read -r hz seconds <<<"${got[i]}"
    expect=${HZ[${want[i]}]}
    awk -v g="$hz" -v e="$expect" 'BEGIN { exit !(g > e * 0.98 && g < e * 1.02) }' ||
        fail "tone $((i + 1)): $hz Hz, expected ${want[i]} ($expect Hz)"
done
# The opening quarter note sounds 7/8 of 0.5 s at tempo 120.
read -r _ seconds <<<"${got[0]}"
awk -v s="$seconds" 'BEGIN { exit !(s > 0.42 && s < 0.45) }' || fail "first note lasts $seconds s"
send x x
wait_text_at 1 58 " Inningledger Menu "
echo "PASS"

#!/usr/bin/env bash
# The Debian package: built with cpack from the build folder, unpacked into a scratch root
# with dpkg -x, and the unpacked binary and manual page used from there.
#
# Usage: bash debian_package.sh path/to/inningledger
set -euo pipefail
BIN=$(realpath "${1:?usage: debian_package.sh path/to/inningledger}")
BUILD=$(dirname "$BIN")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v dpkg-deb >/dev/null || fail "dpkg-deb is needed"
(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1) ||
    fail "cpack: $(tail -n 5 "$WORK/cpack.log")"
deb=$(ls "$WORK"/inningledger_*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || fail "no package made: $(tail -n 5 "$WORK/cpack.log")"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libncursesw6 libportaudio2 libcairo2; do
    [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

dpkg -x "$deb" "$WORK/root"
"$WORK/root/usr/bin/inningledger" --version | grep -Eq '^inningledger [0-9]+\.[0-9]+' ||
    fail "the unpacked binary does not run"
[[ -f $WORK/root/usr/share/man/man1/inningledger.1 ]] || fail "no manual page in the package"
# The PDF printer's renderer, where the binary looks for it (../lib/inningledger).
[[ -f $WORK/root/usr/lib/inningledger/libinningledger-pdf.so ]] || fail "no PDF renderer in the package"
grep -q 'COMMANDS' "$WORK/root/usr/share/man/man1/inningledger.1" ||
    fail "the manual page lacks the commands"
echo "PASS"

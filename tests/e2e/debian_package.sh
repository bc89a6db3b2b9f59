#!/usr/bin/env bash
# The Debian package: built with cpack from the build folder, its control fields (the
# libraries with their lowest versions, the section, a real maintainer and description),
# lintian --pedantic with no tag, and its files unpacked into a scratch root and used from
# there: the binary, the gzipped manual page, the bash completion, the copyright file (Expat,
# machine-readable) and the changelog. Run as root in CI (CI set), the package is also installed with dpkg -i, run, and
# removed again, leaving nothing behind.
#
# Usage: bash debian_package.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
BUILD=$(dirname "$BIN")
installed=""
trap 'tmux -L "$SOCKET" kill-server 2>/dev/null || true
      [[ -z $installed ]] || dpkg --purge inningledger >/dev/null 2>&1 || true
      rm -rf "$WORK"' EXIT

# print_walk BINARY: the binary prints a player report as a PDF in a real terminal (from the
# main menu: the team data base, the first team, the player report), which loads the PDF
# renderer module from where the package put it.
print_walk() {
    local binary=$1 saved=$BIN
    rm -rf "$WORK/data" "$WORK/prints"
    "$binary" sample "$WORK/data" >/dev/null
    BIN=$binary START_ENV="INNINGLEDGER_PRINTER='pdf:$WORK/prints'" start_binary 80 25 TLX01
    BIN=$saved
    wait_text " Inningledger Menu " || fail "$binary: no main menu"
    keys 2
    wait_text "TEAM NAME : " || fail "$binary: no Team Menu"
    keys Enter
    wait_text " Modification Menu " || fail "$binary: no Modification Menu"
    keys 4
    wait_text "IS YOUR PRINTER READY?" || { keys Enter; wait_text "IS YOUR PRINTER READY?"; } ||
        fail "$binary: no printer question"
    keys Enter
    wait_text " Modification Menu " 20 || fail "$binary: the print did not end"
    local pdf
    for ((i = 0; i < 50; i++)); do
        pdf=$(find "$WORK/prints" -name '*.pdf' 2>/dev/null | head -n 1)
        [[ -n $pdf ]] && break
        sleep 0.1
    done
    [[ -n $pdf ]] && pdftotext "$pdf" - | grep "Pitcher Statistics" >/dev/null ||
        fail "$binary printed no PDF player report: $(ls "$WORK/prints" 2>&1)"
    keys 9
    wait_text " Team Menu  " || fail "$binary: no way back to the Team Menu"
    keys Escape
    wait_text " Inningledger Menu " || fail "$binary: no way back to the main menu"
    keys 9
    [[ $(wait_exit 15) == 0 ]] || fail "$binary did not end with status 0"
}

for tool in dpkg-deb lintian man; do
    command -v $tool >/dev/null || fail "$tool is needed (scripts/setup.sh installs it)"
done
(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1) ||
    fail "cpack: $(tail -n 5 "$WORK/cpack.log")"
deb=$(ls "$WORK"/inningledger_*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || fail "no package made: $(tail -n 5 "$WORK/cpack.log")"

# Control fields: every library the binary and the module need, each with its lowest version.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libgcc-s1 libncursesw6 libportaudio2 libcairo2; do
    [[ $depends =~ (^|, )"$lib ("\>=\ [0-9] ]] || fail "Depends lacks $lib with a version: $depends"
done
[[ $depends == *fonts-dejavu-core* ]] || fail "Depends lacks the PDF font: $depends"
[[ $depends =~ (^|, )libpaper1($|,| ) ]] || fail "Depends lacks libpaper1 (the system's paper): $depends"
for command in print-game publish; do
    dpkg-deb -f "$deb" Description | grep -q -- "($command)" ||
        fail "the Description does not name $command"
done
[[ $(dpkg-deb -f "$deb" Section) == utils ]] || fail "section $(dpkg-deb -f "$deb" Section)"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\.[a-z]+\>$ && $maintainer != *localhost* ]] ||
    fail "maintainer '$maintainer'"
[[ $(dpkg-deb -f "$deb" Description | sed -n '2,$p' | wc -l) -ge 3 ]] ||
    fail "no extended description: $(dpkg-deb -f "$deb" Description)"

# lintian with --pedantic: any tag fails; its whole output is shown either way.
set +e
lintian --pedantic --fail-on error,warning,info,pedantic "$deb" >"$WORK/lintian" 2>&1
lintian_status=$?
set -e
grep -v "running with root privileges" "$WORK/lintian" || true
[[ $lintian_status == 0 ]] || fail "lintian (status $lintian_status): $(cat "$WORK/lintian")"

dpkg -x "$deb" "$WORK/root"
root=$WORK/root
"$root/usr/bin/inningledger" --version | grep -Eq '^inningledger [0-9]+\.[0-9]+' ||
    fail "the unpacked binary does not run"
! readelf -S "$root/usr/bin/inningledger" | grep '\.symtab' >/dev/null || fail "the binary is not stripped"
man_page=$root/usr/share/man/man1/inningledger.1.gz
[[ -f $man_page ]] || fail "no gzipped manual page in the package"
MANWIDTH=80 man -l "$man_page" 2>/dev/null | grep "import-roster" >/dev/null ||
    fail "the manual page does not read"
# The copyright file in Debian's machine-readable format, under the Expat (MIT) licence.
copyright=$root/usr/share/doc/inningledger/copyright
[[ -f $copyright ]] || fail "no copyright file"
head -n 1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not in the machine-readable format"
grep -qx "License: Expat" "$copyright" || fail "the copyright file names no Expat licence"
zcat "$root/usr/share/doc/inningledger/changelog.gz" |
    grep -q "^inningledger ($("$BIN" --version | cut -d' ' -f2))" ||
    fail "the changelog's first entry is not this version"
completion=$root/usr/share/bash-completion/completions/inningledger
[[ -f $completion ]] || fail "no bash completion in the package"
bash -c "source '$completion' && complete -p inningledger" | grep -q _inningledger ||
    fail "the bash completion does not register"
# The PDF printer's renderer, where the binary looks for it (the package's library folder,
# from the binary's folder's parent), found by a print from the unpacked binary.
module=""
for m in "$root"/usr/lib/*/inningledger/libinningledger-pdf.so \
    "$root"/usr/lib/inningledger/libinningledger-pdf.so; do
    [[ -f $m ]] && module=${m#"$root/usr/"} && break
done
[[ -n $module ]] || fail "no PDF renderer in the package"
print_walk "$root/usr/bin/inningledger"

# Installed for real, run and removed: only as root in CI, and never over an inningledger
# that is installed already.
if [[ ${CI:-} == true && $(id -u) == 0 ]]; then
    dpkg -s inningledger >/dev/null 2>&1 &&
        fail "an inningledger package is installed already; the test installs its own only where there is none (dpkg --purge inningledger removes it)"
    installed=yes
    dpkg -i "$deb" >"$WORK/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$WORK/dpkg.log")"
    [[ $(command -v inningledger) == /usr/bin/inningledger ]] || fail "not on PATH once installed"
    inningledger sample "$WORK/league" >/dev/null || fail "the installed binary: sample"
    inningledger check -C "$WORK/league" || fail "the installed binary: check"
    inningledger export -C "$WORK/league" >"$WORK/export.csv" &&
        head -n 1 "$WORK/export.csv" | grep -q '^team,last' ||
        fail "the installed binary: export"
    [[ $(man -w inningledger) == /usr/share/man/man1/inningledger.1.gz ]] ||
        fail "man does not find the installed page: $(man -w inningledger 2>&1)"
    print_walk /usr/bin/inningledger
    files=$(dpkg -L inningledger | grep -c .)
    dpkg --purge inningledger >"$WORK/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$WORK/dpkg.log")"
    installed=""
    ! dpkg -s inningledger >/dev/null 2>&1 || fail "still installed after the purge"
    for gone in /usr/bin/inningledger /usr/$module /usr/share/man/man1/inningledger.1.gz \
        /usr/share/bash-completion/completions/inningledger /usr/share/doc/inningledger; do
        [[ ! -e $gone ]] || fail "$gone is left after the purge"
    done
    echo "installed, ran and removed ($files paths)"
fi
echo "PASS"

#!/usr/bin/env bash
# Installs the Debian packages a script needs, when they are missing, and configures and
# builds. Sourced by scripts/run, scripts/test and scripts/fuzz.
set -euo pipefail

IL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Building and running (scripts/run): compiler, CMake, Ninja, pkg-config, ncursesw, PortAudio,
# cairo with its fonts, libpaper (the system's paper), the command line's argument parser
# (CLI11), the JSON library (nlohmann-json); the manual page made with go-md2man and preconv
# (groff-base) and read with man (man-db); file, which CPack uses to find the binaries of the
# Debian package; xxHash, the digest publish tells an unchanged league by.
IL_RUN_PACKAGES=(build-essential cmake ninja-build pkg-config libncurses-dev portaudio19-dev
                 libcairo2-dev fonts-dejavu-core libpaper-dev libcli11-dev nlohmann-json3-dev
                 go-md2man groff-base man-db file libxxhash-dev)
# Testing (scripts/test, beside the set above): GoogleTest, tmux, infocmp (ncurses-bin), script
# (bsdutils), pdftotext (poppler-utils), strace, python3 (its csv module reads the exports
# back), lintian (the Debian package's check); for the published web site tidy, headless
# chromium and node (which speaks to the browser's DevTools over a WebSocket). The static
# checks: clang-tidy (with run-clang-tidy).
IL_TEST_PACKAGES=(libgtest-dev tmux ncurses-bin bsdutils poppler-utils strace python3 lintian
                  tidy chromium nodejs clang-tidy)

# il_install_missing PACKAGE...: installs those of the packages that are not installed, with
# apt-get (through sudo when not root). Without sudo, or when sudo or apt-get refuses, it
# names the missing packages and the apt-get line that installs them, and fails.
il_install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local line="apt-get install --no-install-recommends ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}; install them as root with:" >&2
            echo "    $line" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    if ! { "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
            --no-install-recommends "${missing[@]}"; }; then
        echo "Could not install: ${missing[*]}; install them as root with:" >&2
        echo "    $line" >&2
        return 1
    fi
}

# il_build DIR TYPE [cmake args...] [-- targets...]: configures DIR and builds the targets
# (all when none are named).
il_build() {
    local dir="$1" type="$2"
    shift 2
    local args=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    targets=("$@")
    # A compiler cache, when there is one, makes rebuilds of unchanged sources free.
    command -v ccache >/dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$IL_ROOT" -B "$IL_ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
        ${args[@]+"${args[@]}"} >/dev/null
    cmake --build "$IL_ROOT/$dir" --parallel ${targets[@]+--target "${targets[@]}"}
}

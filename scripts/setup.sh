#!/usr/bin/env bash
# Installs what the build, the tests and the benchmarks need (Debian), when it is missing,
# and configures and builds. Sourced by scripts/run and scripts/test.
set -euo pipefail

IL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Build: compiler, CMake, Ninja, pkg-config, ncursesw, PortAudio, cairo with its fonts, the
# command line's argument parser (CLI11), the JSON library (nlohmann-json).
# The manual page: go-md2man. The Debian package: file (which CPack uses to find the
# binaries), lintian. Tests and benchmarks: GoogleTest, tmux, infocmp (ncurses-bin), script
# (bsdutils), pdftotext (poppler-utils), strace, python3 (its csv module reads the exports
# back), man (man-db); for the published web site tidy, headless chromium and node (which
# speaks to the browser's DevTools over a WebSocket). The static checks: clang-tidy (with
# run-clang-tidy).
IL_PACKAGES=(build-essential cmake ninja-build pkg-config libncurses-dev portaudio19-dev
             libcairo2-dev fonts-dejavu-core libcli11-dev nlohmann-json3-dev go-md2man file
             lintian libgtest-dev tmux ncurses-bin bsdutils poppler-utils strace python3 man-db
             tidy chromium nodejs clang-tidy)

il_install_missing() {
    local missing=()
    for p in "${IL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}; install them as root with:" \
                "apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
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

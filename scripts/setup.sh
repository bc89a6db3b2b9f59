#!/usr/bin/env bash
# Installs what the build and the tests need (Debian), when it is missing, and builds.
# Sourced by scripts/run and scripts/test.
set -euo pipefail

IL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
IL_PACKAGES=(build-essential cmake ninja-build pkg-config libncurses-dev portaudio19-dev
             libgtest-dev libgmock-dev tmux)

il_install_missing() {
    local missing=()
    for p in "${IL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# il_build DIR TYPE [extra cmake args...]
il_build() {
    local dir="$1" type="$2"
    shift 2
    cmake -S "$IL_ROOT" -B "$IL_ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$IL_ROOT/$dir" --parallel
}

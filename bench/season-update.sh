#!/usr/bin/env bash
# Season update figures: the whole update of an 80-player team file on the real file store
# (read, worked out in memory, backup written, new file put in place), timed over many runs,
# and, where strace is at hand, the system calls one update makes on the disk.
# Usage: bash bench/season-update.sh path/to/bench_season_update [folder] [runs]
#   folder: where the files are written (default a new folder under the current one; give one
#   on the disk to be measured, not a memory file system); runs default 200.
set -euo pipefail

TOOL=$(realpath "${1:?usage: bash $0 path/to/bench_season_update [folder] [runs]}")
FOLDER=${2:-.}
RUNS=${3:-200}
WORK=$(mktemp -d "$FOLDER/season-figures.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

"$TOOL" "$WORK" "$RUNS"

if command -v strace >/dev/null; then
    strace -f -e trace=pwrite64,write,fsync,fdatasync,rename,renameat,renameat2 \
        -o "$WORK/calls" "$TOOL" "$WORK" 1 >/dev/null
    # One run writes the team file once to set it up (one write, its flush, the rename and the
    # folder's flush), then updates it; the setup is taken off the counts.
    count() { grep -c "$1" "$WORK/calls" || true; }
    writes=$(($(count 'pwrite64(') - 1))
    flushes=$(($(count 'fsync(') - 2))
    renames=$(($(count 'rename')- 1))
    echo "one update on the disk: $writes writes, $flushes flushes (each file and its folder)," \
        "$renames renames"
fi

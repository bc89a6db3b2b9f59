#!/usr/bin/env bash
# Season update figures: the whole update of an 80-player team on the real file store after 1,
# 100 and 500 games in its journal, timed against the floor, a plain program making the least a
# safe update must make (taking turns with it, in the same run), and, where strace is at hand, the
# system calls one update makes after 1, 100 and 500 games, counted between the marks the tool
# writes around it. Given the tool of an earlier build as well, its calls are counted in the
# same run beside this build's. A build whose calls cannot be counted (a tool without --one,
# one that fails, no marks in its trace) is said to be so, and the script fails: no figure
# stands for a count that was not made.
# Usage: bash bench/season-update.sh path/to/bench_season_update [folder] [runs] [earlier tool]
#   folder: where the files are written (default a new folder under the current one; give one
#   on the disk to be measured, not a memory file system); runs default 200.
set -euo pipefail

TOOL=$(realpath "${1:?usage: bash $0 path/to/bench_season_update [folder] [runs] [earlier]}")
FOLDER=${2:-.}
RUNS=${3:-200}
EARLIER=${4:+$(realpath "$4")}
WORK=$(mktemp -d "$FOLDER/season-figures.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

"$TOOL" "$WORK" "$RUNS"

command -v strace >/dev/null || exit 0
CALLS=openat,open,read,pread64,write,pwrite64,fsync,fdatasync,rename,renameat,renameat2
CALLS=$CALLS,ftruncate,unlink,unlinkat,link,linkat,getdents64,newfstatat,fstat,lstat,stat,statx
# counts BUILD TOOL GAMES: one update after GAMES games, its calls between the marks.
# A tool that cannot make the one update (an earlier one without --one says only its usage)
# gives no figures: it is said, and the script fails, rather than counts of nothing printed.
counts() {
    local status=0
    strace -f -o "$WORK/calls" -e trace=$CALLS "$2" --one "$WORK" "$3" >"$WORK/one.out" 2>&1 ||
        status=$?
    if ((status != 0)) || ! grep -q "the season update begins" "$WORK/calls" ||
        ! grep -q "the season update ends" "$WORK/calls"; then
        echo "season-update: the $1 tool ($2) made no update between the marks" \
            "(exit status $status; does it take --one?): no counts for it" >&2
        sed -n '1,3p' "$WORK/one.out" >&2
        return 1
    fi
    awk -v build="$1" -v games="$3" '
        /the season update begins/ { on = 1; next }
        /the season update ends/ { on = 0 }
        !on { next }
        { n = $NF + 0 }
        / (openat|open)\(/ { opens++ }
        / (read|pread64)\(/ { reads++; readBytes += n }
        / (write|pwrite64)\(/ { writes++; writtenBytes += n }
        / (fsync|fdatasync)\(/ { syncs++ }
        / (rename|renameat|renameat2)\(/ { renames++ }
        / (link|linkat)\(/ { links++ }
        / getdents64\(/ { listings++ }
        / (newfstatat|fstat|lstat|stat|statx)\(/ { stats++ }
        END {
            printf "%-8s after %3d games: %2d opens, %2d reads of %7d bytes, %2d writes of %6d " \
                   "bytes, %d fsyncs, %d renames, %d links (and %d folder listings, %d stats)\n",
                   build, games, opens, reads, readBytes, writes, writtenBytes, syncs, renames,
                   links, listings, stats
        }' "$WORK/calls"
}
echo "system calls of one update (opens, reads and the bytes read, writes and the bytes" \
    "written, file and folder fsyncs, renames, second names):"
for games in 1 100 500; do
    if [[ -n $EARLIER ]]; then
        counts earlier "$EARLIER" "$games" || exit 1
    fi
    counts this "$TOOL" "$games" || exit 1
done

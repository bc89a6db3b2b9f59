#!/usr/bin/env bash
# Team-file figures of the host file store: the time to make a new team file (481 records)
# and to rewrite every record of a full 80-player team file (as a season update does), and
# the syncs each job makes, counted by strace.
# Usage: bash bench/team-file-figures.sh path/to/team_file_bench [runs] [folder]
# The files are made in a temporary folder inside FOLDER (default: the folder of the
# benchmark binary), which should lie on a real disk: a sync on tmpfs costs nothing.
set -euo pipefail

BENCH=$(realpath "${1:?usage: bash $0 path/to/team_file_bench [runs] [folder]}")
RUNS=${2:-20}
FOLDER=${3:-$(dirname "$BENCH")}
command -v strace >/dev/null || { echo "strace is needed to count the syncs" >&2; exit 1; }

WORK=$(mktemp -d "$FOLDER/team-file-bench-XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# Sync calls (fsync, fdatasync) that one run of JOB makes, its set-up excluded: the rewrite
# job is counted once with the full team made and once more, and the difference kept.
syncs() {
    local job=$1 runs=$2
    strace -f -qq -e trace=fsync,fdatasync -o "$WORK/trace" "$BENCH" "$WORK" "$job" "$runs" \
        >/dev/null
    grep -cE '^[0-9]+ +f(data)?sync\(' "$WORK/trace" || true
}

echo "Team-file figures (host file store in $(df -T "$WORK" | awk 'NR == 2 { print $2 }'), $RUNS runs)"
for job in make rewrite; do
    timing=$("$BENCH" "$WORK" "$job" "$RUNS")
    rm -f "$WORK"/*.TEM
    one=$(syncs "$job" 1)
    rm -f "$WORK"/*.TEM
    two=$(syncs "$job" 2)
    rm -f "$WORK"/*.TEM
    echo "  $timing; $((two - one)) syncs a run"
done

#!/usr/bin/env bash
# Random-key soak figures: a million seeded keys through all eight programs on the headless
# system, timed, with the programs started and the screens reached.
# Usage: bash bench/soak.sh path/to/test_programs [seed] [keys]
#   seed defaults to 1, keys to 1,000,000. A failing seed is run again the same way.
set -euo pipefail

TESTS=${1:?usage: bash $0 path/to/test_programs [seed] [keys]}
SEED=${2:-1}
KEYS=${3:-1000000}

start=$(date +%s.%N)
INNINGLEDGER_SOAK_SEED=$SEED INNINGLEDGER_SOAK_KEYS=$KEYS \
    "$TESTS" --gtest_filter='Soak.RandomKeysThroughAllProgramsKeepTheLeagueWhole' --gtest_brief=1
end=$(date +%s.%N)
echo "wall time: $(echo "$end - $start" | bc) s"

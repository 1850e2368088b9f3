#!/usr/bin/env bash
# Builds the fuzz programs with clang and runs one for a while:
#   bash fuzz/run.sh <name> <seconds>     e.g. bash fuzz/run.sh markup 600
# New inputs go to build-fuzz/corpus/<name>; the committed corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?name of a folder under fuzz/}
seconds=${2:-60}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DTELLOMIR_FUZZ=ON -DTELLOMIR_TESTS=OFF -DTELLOMIR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target "fuzz_${name}"
mkdir -p "build-fuzz/corpus/${name}"
export QT_QPA_PLATFORM=offscreen
exec "build-fuzz/fuzz/fuzz_${name}" -max_total_time="${seconds}" -print_final_stats=1 \
  "build-fuzz/corpus/${name}" "fuzz/${name}/corpus"

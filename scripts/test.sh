#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# The benchmarks are built too, so they keep compiling; they are run by hand (see README).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTELLOMIR_SANITIZE=ON
cmake --build build-asan -j2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j2 --timeout 300

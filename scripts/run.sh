#!/usr/bin/env bash
# Sets up, builds and starts Tellomir on the delivered database in build/bin.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTELLOMIR_TESTS=OFF -DTELLOMIR_BENCH=OFF
cmake --build build -j2

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting Tellomir under a virtual X server."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/TEClient
fi
exec build/bin/TEClient

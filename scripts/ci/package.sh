#!/usr/bin/env bash
# CI: build the Debian package, check its contents, install it, run it, remove it.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh
if [ ! -x build/velmora ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build -j"$(nproc)"
fi
deb=$(scripts/package-contents.sh build | tail -n1)
scripts/check-package.sh "$deb" build/velmora

#!/usr/bin/env bash
# Installs what Velmora needs on Debian 12, skipping what is already there.
set -euo pipefail
packages=(build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-comic-neue
  xvfb xauth
  dpkg-dev desktop-file-utils appstream
  clang libclang-rt-14-dev
  libcpp-httplib-dev libsqlite3-dev libpq-dev nlohmann-json3-dev zlib1g-dev libssl-dev postgresql
  libcurl4-openssl-dev curl python3)
exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"

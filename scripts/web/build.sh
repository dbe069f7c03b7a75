#!/usr/bin/env bash
# Builds the browser version of Velmora into build-web/ from Debian 12 packages
# only, offline. build-web/ holds the page's files and nothing else: the page,
# its service worker and manifest, and the program, its data and the icons
# under names carrying a hash of their contents, each beside its brotli and
# gzip copies. The build tree is build-wasm/ (VELMORA_WEB_TREE to move it).
#
# The SDL2 family is built for WebAssembly from Debian's own source packages
# into .cache/web-deps/ once; later runs reuse it. Emscripten's ports are not
# used: they download from the internet.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
jobs="${JOBS:-$(nproc)}"
cache="$root/.cache/web-deps"
prefix="$cache/prefix"
out="$root/build-web"
tree="${VELMORA_WEB_TREE:-$root/build-wasm}"

# --- tools -------------------------------------------------------------------
packages=(emscripten cmake make dpkg-dev python3 fonttools gzip brotli fonts-comic-neue
  g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev)
scripts/install-packages.sh "${packages[@]}"

# Debian's emscripten ships a frozen cache; give it a writable copy.
mkdir -p "$cache"
if [ ! -d "$cache/em-cache" ]; then
  cp -r /usr/share/emscripten/cache "$cache/em-cache.tmp"
  mv "$cache/em-cache.tmp" "$cache/em-cache"
fi
sed -e "s|^FROZEN_CACHE = .*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten > "$cache/emscripten.config"
printf "\nCACHE = '%s'\n" "$cache/em-cache" >> "$cache/emscripten.config"
export EM_CONFIG="$cache/emscripten.config"
# The linker's JS optimiser needs Debian's acorn, which a node from elsewhere may not find.
export EMCC_SKIP_SANITY_CHECK=1  # one check per run is enough; configure runs emcc hundreds of times
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- the SDL2 family -----------------------------------------------------------
# name: Debian source package, folder glob, cmake options.
deps=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer)
source_dir() { ls -d "$cache/src/$1"-[0-9]*/ 2>/dev/null | head -n1; }
need=()
for pkg in "${deps[@]}"; do
  [ -f "$cache/$pkg.done" ] || [ -n "$(source_dir "$pkg")" ] || need+=("$pkg")
done
if ((${#need[@]})); then
  mkdir -p "$cache/src"
  if ! (cd "$cache/src" && apt-get source -qq "${need[@]}" >/dev/null 2>&1); then
    # Bookworm's source line only for the fetch; the machine's sources stay as they were.
    list=/etc/apt/sources.list.d/velmora-web-src.sources
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' >"$list"
    ok=0
    apt-get update -qq && (cd "$cache/src" && apt-get source -qq "${need[@]}" >/dev/null) && ok=1
    rm -f "$list"
    apt-get update -qq || true
    ((ok)) || { echo "web: cannot fetch the sources of ${need[*]}" >&2; exit 1; }
  fi
fi

build_dep() {
  local pkg="$1" stamp="$cache/$1.done"
  shift
  [ -f "$stamp" ] && return 0
  local src
  src="$(source_dir "$pkg")"
  echo "web: building $pkg for WebAssembly"
  rm -rf "$cache/build/$pkg"
  emcmake cmake -S "$src" -B "$cache/build/$pkg" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/$pkg.log" 2>&1 || { tail -n 30 "$cache/$pkg.log"; exit 1; }
  cmake --build "$cache/build/$pkg" -j"$jobs" >>"$cache/$pkg.log" 2>&1 || { tail -n 30 "$cache/$pkg.log"; exit 1; }
  cmake --install "$cache/build/$pkg" >>"$cache/$pkg.log" 2>&1 || { tail -n 30 "$cache/$pkg.log"; exit 1; }
  touch "$stamp"
}

# SDL2 and FreeType side by side, then the three libraries built on them.
build_dep libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_PTHREADS=OFF -DSDL_TEST=OFF &
sdl=$!
build_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
ft=$!
wait "$sdl"
wait "$ft"
build_dep libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype" &
ttf=$!
build_dep libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" &
img=$!
build_dep libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" &
mix=$!
wait "$ttf"
wait "$img"
wait "$mix"

# --- fonts, cut down to the glyphs the game draws --------------------------------
fonts="$cache/fonts"
/usr/bin/python3 "$root/scripts/web/subset_fonts.py" "$root/data" "$fonts"

# --- the icons, painted by the game's own painting code on this machine -------
mkdir -p "$tree"
native="$tree/native-icons"
if [ -x "$root/build/velmora-icons" ] && [ -f "$root/build/icons/hicolor/512x512/apps/velmora.png" ]; then
  icons="$root/build/icons"
else
  (unset EM_CONFIG; cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
    >"$tree/icons.log" 2>&1 && cmake --build "$native" -j"$jobs" --target velmora-icon-set >>"$tree/icons.log" 2>&1) ||
    { tail -n 40 "$tree/icons.log"; exit 1; }
  icons="$native/icons"
fi

# --- the game ------------------------------------------------------------------
emcmake cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
  -DVELMORA_WEB_PREFIX="$prefix" -DVELMORA_WEB_FONTS="$fonts" >"$tree/configure.log" 2>&1 ||
  { tail -n 40 "$tree/configure.log"; exit 1; }
cmake --build "$tree" -j"$jobs"

# --- the page ------------------------------------------------------------------
rm -rf "$out.new"
/usr/bin/python3 "$root/scripts/web/page.py" "$tree" "$icons" "$root/web" "$out.new"
rm -rf "$out"
mv "$out.new" "$out"
echo "web: built $out (serve it with scripts/web/serve.sh)"

#!/bin/sh
# Builds the libraries of the web build with emcc from Debian's own source packages, once:
# SDL2, SDL2_ttf (with FreeType), SDL2_image, SDL2_mixer, Bullet, SQLite and libdeflate; of each
# only the parts the page links.
# Usage: scripts/web/deps.sh [BUILD_DIR]   (default build-web); they install into
# BUILD_DIR/deps/prefix, and a library already there is not built again.
set -eu
cd "$(dirname "$0")/../.."
build=$(realpath -m "${1:-build-web}")
src=$build/deps/src
prefix=$build/deps/prefix
jobs=${JOBS:-$(nproc)}
mkdir -p "$src" "$prefix"

# The sources come from the same Debian archive as the binary packages.
have_sources() { (cd "$src" && apt-get source --print-uris -qq "$1" >/dev/null 2>&1); }
if ! have_sources libsdl2; then
    echo "web deps: apt-get source finds nothing; run scripts/web/setup.sh first" >&2
    exit 1
fi

# Unpacks Debian source package $1 into $src/$1 (once) and prints that folder.
unpack() {
    if [ ! -d "$src/$1" ]; then
        (cd "$src" && apt-get source -qq --download-only "$1" >/dev/null 2>&1)
        dsc=$(ls "$src"/"$1"_*.dsc | head -n 1)
        dpkg-source -x --no-check "$dsc" "$src/$1" >/dev/null
    fi
    echo "$src/$1"
}

# Configures, builds and installs a CMake project with emcc: $1 name, $2 source folder, rest options.
cmake_build() {
    name=$1; dir=$2; shift 2
    emcmake cmake -S "$dir" -B "$build/deps/build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build/deps/$name.log" 2>&1
    cmake --build "$build/deps/build/$name" -j "$jobs" >>"$build/deps/$name.log" 2>&1
    cmake --install "$build/deps/build/$name" >>"$build/deps/$name.log" 2>&1
}

# Builds library $1 by the function build_$1 unless its stamp is there.
need() {
    stamp=$prefix/.built-$1
    [ -f "$stamp" ] && return 0
    echo "web deps: $1"
    if ! "build_$1"; then
        echo "web deps: $1 failed, see $build/deps/$1.log" >&2
        exit 1
    fi
    touch "$stamp"
}

build_sdl2() {
    # No joysticks, haptics, sensors or power: a page is played by touch, mouse and keys. Its
    # configure checks' results are given (sdl2-checks.cmake).
    cmake_build sdl2 "$(unpack libsdl2)" -C "$PWD/scripts/web/sdl2-checks.cmake" \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
        -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
}

build_freetype() {
    cmake_build freetype "$(unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
    cmake_build sdl2_ttf "$(unpack libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_image() {
    # Pictures are PNG (and JPEG for the general decoder): its own stb backend, nothing else.
    cmake_build sdl2_image "$(unpack libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF
}

build_sdl2_mixer() {
    # Every sound is a WAV file.
    cmake_build sdl2_mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF
}

build_bullet() {
    # Only the rigid bodies and their collisions: no soft bodies, inverse dynamics or Bullet 3.
    dir=$(unpack bullet)
    out=$build/deps/build/bullet
    emcmake cmake -S "$dir" -B "$out" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
        -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF >"$build/deps/bullet.log" 2>&1
    cmake --build "$out" -j "$jobs" --target BulletDynamics BulletCollision LinearMath \
        >>"$build/deps/bullet.log" 2>&1
    mkdir -p "$prefix/lib" "$prefix/include/bullet"
    for lib in BulletDynamics BulletCollision LinearMath; do
        cp "$out/src/$lib/lib$lib.a" "$prefix/lib/" || return 1
    done
    (cd "$dir/src" && find btBulletCollisionCommon.h btBulletDynamicsCommon.h LinearMath \
        BulletCollision BulletDynamics -name '*.h' -exec install -D -m 644 {} \
        "$prefix/include/bullet/{}" \;)
}

build_sqlite3() {
    dir=$(unpack sqlite3)
    out=$build/deps/build/sqlite3
    mkdir -p "$out" "$prefix/lib" "$prefix/include"
    # The amalgamation is made with the host's tools, then compiled for the web.
    (cd "$out" && "$dir/configure" --disable-tcl >"$build/deps/sqlite3.log" 2>&1 &&
        make sqlite3.c >>"$build/deps/sqlite3.log" 2>&1)
    emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c "$out/sqlite3.c" \
        -o "$out/sqlite3.o" >>"$build/deps/sqlite3.log" 2>&1
    emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
    cp "$out/sqlite3.h" "$prefix/include/"
}

build_libdeflate() {
    dir=$(unpack libdeflate)
    out=$build/deps/build/libdeflate
    rm -rf "$out" && cp -r "$dir" "$out"
    emmake make -C "$out" -j "$jobs" libdeflate.a CC=emcc AR=emar >"$build/deps/libdeflate.log" 2>&1
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$out/libdeflate.a" "$prefix/lib/" && cp "$out/libdeflate.h" "$prefix/include/"
}

for lib in sdl2 freetype sdl2_ttf sdl2_image sdl2_mixer bullet sqlite3 libdeflate; do
    need "$lib"
done
echo "web deps: all in $prefix"

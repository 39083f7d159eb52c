#!/bin/sh
# The web build's libraries (scripts/web/deps.sh) kept in a cache outside the clone, so that a
# clean clone on this machine builds them only when what makes them has changed: deps.sh's own
# text and the configure results it gives, the emcc version and the Debian source packages'
# versions.
# Usage: scripts/web/deps-cache.sh [BUILD_DIR]   (default build-web; into BUILD_DIR/deps/prefix)
set -eu
cd "$(dirname "$0")/../.."
build=$(realpath -m "${1:-build-web}")
prefix=$build/deps/prefix
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tumbleroo/web-deps

# What decides the libraries' content.
key() {
    cat scripts/web/deps.sh scripts/web/*-checks.cmake
    emcc --version | head -n 1
    packages=$(sed -n 's/.*(unpack \([a-z0-9.+-]*\)).*/\1/p' scripts/web/deps.sh | sort -u)
    # shellcheck disable=SC2086 # one name a word
    dscs=$(apt-get source --print-uris -qq $packages 2>/dev/null | awk '$2 ~ /\.dsc$/ { print $2 }') || true
    if [ "$(echo "$dscs" | grep -c .)" -ne "$(echo "$packages" | wc -l)" ]; then
        echo "web deps: apt-get source does not find them all; run scripts/web/setup.sh first" >&2
        exit 1
    fi
    echo "$dscs"
}
text=$(key)
hash=$(printf '%s\n' "$text" | sha256sum | cut -c 1-32)
entry=$cache/$hash

# An entry is whole when every file is there as it was stored.
whole() { [ -f "$1/files.sha256" ] && (cd "$1/prefix" && sha256sum --status -c ../files.sha256); }

current() { [ -d "$prefix" ] && [ "$(cat "$build/deps/key" 2>/dev/null)" = "$hash" ]; }

mkdir -p "$cache"
if whole "$entry"; then
    current && exit 0
    mkdir -p "$build/deps"
    rm -rf "$prefix.new" && cp -a "$entry/prefix" "$prefix.new"
    rm -rf "$prefix" && mv "$prefix.new" "$prefix"
    echo "$hash" >"$build/deps/key"
    echo "web deps: from the cache, $entry"
    exit 0
fi

if ! current; then
    # Made for another key: nothing of it is kept, not even the unpacked sources. A prefix from
    # before the cache (no key) is completed as deps.sh does it.
    [ -f "$build/deps/key" ] && rm -rf "$build/deps"
    scripts/web/deps.sh "$build"
    echo "$hash" >"$build/deps/key"
fi

# Stored aside, then renamed into place: a reader sees a whole entry or none.
aside=$(mktemp -d "$cache/.new.XXXXXX")
cp -a "$prefix" "$aside/prefix"
(cd "$aside/prefix" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$aside/files.sha256"
printf '%s\n' "$text" >"$aside/key.txt"
if [ -e "$entry" ]; then
    old=$(mktemp -d "$cache/.old.XXXXXX")
    mv "$entry" "$old/"
    rm -rf "$old"
fi
# Another build that stored the same entry meanwhile keeps its own.
mv -T "$aside" "$entry" 2>/dev/null || rm -rf "$aside"
echo "web deps: kept in the cache, $entry"

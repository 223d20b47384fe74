#!/usr/bin/env bash
# Configures (once) and builds everything into build/; build/bin is a complete
# program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache: paths relative to the checkout's parent, so that clones and work
# trees side by side share the cache; the precompiled headers are cacheable.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
extra=()
if [ -n "${CI:-}" ]; then
  # No debugger runs under CI: without debug info the build takes a fifth of
  # the disk and links faster; the code generated is the same.
  extra+=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
          -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${extra[@]+"${extra[@]}"} "$@"
fi
cmake --build build

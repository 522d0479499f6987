#!/usr/bin/env bash
# Refreshes the README's screenshots in docs/: builds the two programs, runs their window tests
# (the real programs under Xvfb with openbox, so the title bars show; each test saves what it
# saw) and copies the pictures, trimmed to the window and without metadata.
# Usage: packaging/update-screenshots.sh [build dir]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/screenshots}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target Flonix Tarvox
ctest --test-dir "$build" -R '^(flonix|tarvox)_window_xvfb$' --output-on-failure

# No time stamps, so an unchanged window gives an unchanged file.
png_opts=(-strip -define png:exclude-chunks=date,time)
mkdir -p docs
convert "$build/flonix/tests/flonix-window.png" "${png_opts[@]}" docs/flonix.png
convert "$build/flonix/tests/flonix-about.png" "${png_opts[@]}" docs/flonix-about.png
# The Tarvox test saves the whole screen; the window stands on the black root window.
convert "$build/tarvox/tests/tarvox-window.png" -bordercolor black -border 1 -trim +repage \
    "${png_opts[@]}" docs/tarvox.png
identify docs/flonix.png docs/flonix-about.png docs/tarvox.png

# The Windows programs under Wine, as the last Windows test run saw them (scripts/test-windows
# with the Windows Qt in the cache); the windows stand on the black root window.
windows=build/windows
if [ -f "$windows/packaging/tests/flonix-windows.png" ]; then
    for shot in packaging/tests/flonix-windows packaging/tests/tarvox-windows \
        flonix/tests/flonix-windows-systemmenu; do
        convert "$windows/$shot.png" -bordercolor black -border 1 -trim +repage \
            "${png_opts[@]}" "docs/$(basename "$shot").png"
    done
    identify docs/*-windows*.png
else
    echo "update-screenshots: no Windows test run in $windows; its screenshots stay as they are"
fi

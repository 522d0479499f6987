#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds and what it declares.
# Usage: deb_test.sh <cpack> <build dir> <empty scratch dir> <Qt major version>
set -euo pipefail

cpack=$1
build=$2
out=$3/deb
qt=$4
id=io.github.flonixtarvox

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$out"
(cd "$build" && "$cpack" -G DEB -B "$out" >/dev/null)
deb=$out/flonix-tarvox_1.0_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $out: $(ls "$out")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
    ./usr/bin/Flonix
    ./usr/bin/Tarvox
    ./usr/share/doc/flonix-tarvox/copyright
    ./usr/share/doc/flonix-tarvox/changelog.gz
)
for program in Flonix Tarvox; do
    expected+=(
        ./usr/share/man/man1/$program.1.gz
        ./usr/share/applications/$id.$program.desktop
        ./usr/share/metainfo/$id.$program.metainfo.xml
    )
    for size in 16 32 256; do
        expected+=(./usr/share/icons/hicolor/${size}x${size}/apps/$id.$program.png)
    done
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done

# The programs go without their symbols; the copyright file names the licence in DEP-5 form.
unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
for program in Flonix Tarvox; do
    file "$unpacked/usr/bin/$program" | grep -q ', stripped' || fail "usr/bin/$program is not stripped"
done
grep -qx 'License: MIT' "$unpacked/usr/share/doc/flonix-tarvox/copyright" ||
    fail "the copyright file names no MIT licence"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = flonix-tarvox ] || fail "package name is $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "version is $(field Version)"
depends=$(field Depends)
echo "Depends: $depends"
# Worked out from the binaries: the packages that hold the Qt widgets library and the C library
# they load at least, by whatever name the release gives them (libqt5widgets5t64, say).
loaded=$(ldd "$unpacked/usr/bin/Flonix")
for library in "libQt${qt}Widgets.so.${qt}" libc.so.6; do
    path=$(awk -v lib="$library" '$1 == lib { print $3 }' <<<"$loaded")
    [ -n "$path" ] || fail "Flonix does not load $library"
    # dpkg knows the file by the path its package ships, with or without /usr in front.
    real=$(readlink -f "$path")
    package=$(dpkg -S "$path" "/usr$path" "${path#/usr}" "$real" "${real#/usr}" 2>/dev/null |
        cut -d: -f1 | head -n 1 || true)
    [ -n "$package" ] || fail "no installed package holds $path"
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package ($library)"
done
recommends=$(field Recommends)
echo "Recommends: $recommends"
grep -q 'fonts-noto-cjk' <<<"$recommends" || fail "Recommends lacks a CJK font"
catalogues=qt6-translations-l10n
[ "$qt" = 5 ] && catalogues=qttranslations5-l10n
grep -Eq "(^|, )$catalogues( |,|$)" <<<"$recommends" ||
    fail "Recommends lacks $catalogues (Qt's own texts in the desktop's language)"
echo "PASS"

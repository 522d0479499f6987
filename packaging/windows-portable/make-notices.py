#!/usr/bin/env python3
"""Writes the third-party notices of a static Qt build for Windows from Qt's own attribution
files: the libraries and code that Qt Core, Gui, Widgets and the Windows platform and style
plugins carry inside, with their licence texts.
Usage: make-notices.py <qtbase source folder> > THIRD-PARTY-NOTICES.txt"""
import json
import pathlib
import sys

# What the programs link with the options of scripts/windows-qt: no network (libpsl), no
# Vulkan, no FreeType, no image reader plugin (libjpeg), and nothing Unix-, Android- or
# ARM-only (forkfd, gradle, pixman).
PARTS = [
    "src/corelib/text", "src/corelib/kernel", "src/corelib/tools", "src/gui/painting",
    "src/gui/text", "src/3rdparty/blake2", "src/3rdparty/double-conversion",
    "src/3rdparty/easing", "src/3rdparty/harfbuzz-ng", "src/3rdparty/icc",
    "src/3rdparty/libpng", "src/3rdparty/md4", "src/3rdparty/md4c",
    "src/3rdparty/md5", "src/3rdparty/pcre2", "src/3rdparty/rfc6234", "src/3rdparty/sha1",
    "src/3rdparty/sha3", "src/3rdparty/tinycbor", "src/3rdparty/zlib",
]
# Entries of those folders for other platforms.
OTHER_PLATFORMS = ("QEventDispatcher on macOS", "X Server helper")


def entries(folder):
    data = json.loads((folder / "qt_attribution.json").read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def main():
    source = pathlib.Path(sys.argv[1])
    out = ["Third-party notices of the Qt libraries built into Flonix.exe and Tarvox.exe",
           "=" * 78, ""]
    for part in PARTS:
        folder = source / part
        for entry in entries(folder):
            if entry.get("Name") in OTHER_PLATFORMS:
                continue
            out.append(entry.get("Name", entry.get("Id", part)))
            out.append("-" * len(out[-1]))
            for key in ("Description", "Version", "License", "Copyright"):
                if entry.get(key):
                    out.append(f"{key}: {entry[key].strip()}")
            files = entry.get("LicenseFile") or entry.get("LicenseFiles") or []
            for name in [files] if isinstance(files, str) else files:
                out.append("")
                out.append((folder / name).read_text(encoding="utf-8", errors="replace").strip())
            out.append("")
            out.append("")
    sys.stdout.write("\n".join(out))


main()

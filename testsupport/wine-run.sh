#!/usr/bin/env bash
# Runs a Windows program under Wine and ends with the program's own exit code.
# Usage: wine-run.sh <program.exe> [argument ...]
#
# Wine kills a program's Unix process when it is still there a second after the program's last
# thread ended. On a loaded machine leaving takes longer, and the Unix status says 137 (SIGKILL)
# for a program that ended with 0. So cmd starts the program, waits for it and writes its
# Windows exit code to a file before cmd itself leaves; cmd's own Unix status does not count.
# Stopped with SIGTERM (a test that fails stops what it started), it ends the program too.
set -u
source "$(dirname "$0")/wine-prefix.sh"

program=$1
shift

# Wine leaves the Unix environment's QT_ variables out of the Windows one (they are meant for
# the system's own Qt) and takes WINEQT_NAME as QT_NAME: so the test's own settings, such as
# QT_SCALE_FACTOR, reach the program. Those that name the Linux side's plugins, folders or
# style stay behind: QT_QPA_PLATFORM=offscreen, which the Linux tests run with, would leave the
# Windows program without a platform plugin, stopped at Qt's message box. Qt's messages and its
# test log go to the output, not to the debugger's channel that Qt writes to where it sees no
# console window, as under Wine.
for name in $(compgen -e); do
    case $name in
        QT_QPA_* | QT_PLUGIN_PATH | QT_STYLE_OVERRIDE | QT_IM_MODULE) ;;
        QT_*) export "WINE$name=${!name}" ;;
    esac
done
export WINEQT_FORCE_STDERR_LOGGING=1

status_file=$(mktemp)
trap 'rm -f "$status_file"' EXIT
trap 'wine taskkill /f /im "$(basename "$program")" >/dev/null 2>&1; exit 143' TERM

WINE_RUN_PROGRAM=$(windows_path "$program") WINE_RUN_STATUS=$(windows_path "$status_file") \
    wine cmd /c "$(windows_path "$(dirname "$0")/wine-run.cmd")" "$@" &
wait $! || true

status=$(tr -dc '0-9-' <"$status_file")
if [ -z "$status" ]; then
    echo "wine-run.sh: $program ended without its exit code being recorded" >&2
    exit 1
fi
# A Windows exit code is 32 bits wide; a shell status is 8. A code that is not 0 must not
# become 0 on the way.
if [ "$status" -ne 0 ] && (((status & 255) == 0)); then
    echo "wine-run.sh: $program ended with $status" >&2
    exit 1
fi
exit $((status & 255))

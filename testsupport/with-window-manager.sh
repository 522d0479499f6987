#!/usr/bin/env bash
# Runs a command on the X display that xvfb-run provides, with openbox managing the windows,
# and ends with the command's status. For the test runs of the Windows programs, whose tests
# share one display: openbox leaves Alt+Space, Windows' key for a window's system menu, to the
# programs instead of opening its own window menu.
# Usage: xvfb-run -a with-window-manager.sh <command> [arguments]
set -euo pipefail
source "$(dirname "$0")/x11session.sh"
config=$(mktemp --suffix=.xml)
trap 'stop_started; rm -f "$config"' EXIT
sed '/<keybind key="A-space">/,/<\/keybind>/d' /etc/xdg/openbox/rc.xml >"$config"
OPENBOX_CONFIG=$config start_window_manager
"$@"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the window application.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No hay pantalla (DISPLAY vacío): se arranca PVORDAR dentro de Xvfb."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/PVORDAR "$@"
fi
exec build/bin/PVORDAR "$@"

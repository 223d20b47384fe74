#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing, so a second run is quick.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
  qt6-base-dev qt6-charts-dev qt6-datavisualization-dev libgl-dev
  libqt6opengl6-dev qt6-declarative-dev
  libpugixml-dev uuid-dev libpng-dev libjpeg-dev
  xvfb xauth openbox p7zip-full wkhtmltopdf qpdf poppler-utils fonts-dejavu-core libxml2-utils
  qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == *"install ok installed"* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instalando paquetes que faltan: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then as_root=(sudo); else
    echo "Faltan paquetes y no hay permisos para instalarlos: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null

#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing: as
# root directly, otherwise through sudo. Without either it names the
# packages and changes nothing.
set -euo pipefail

packages=(
  make cmake ninja-build lld g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  # the expected drawings of the tests measure text with the full DejaVu
  # family: with the core fonts alone one label comes out a pixel wider
  fonts-dejavu-core fonts-dejavu-extra
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These Debian packages are missing and this user can install none of them (not root, no sudo):" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as root, for example: apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/bin/sh
# Builds everything and runs every test on a Debian 12 machine, installing
# what the build needs first (make included). No display is needed.
set -e
cd "$(dirname "$0")"
bash tools/setup.sh
make test

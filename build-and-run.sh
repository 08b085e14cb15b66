#!/bin/sh
# Builds and starts the program on a Debian 12 machine, installing what the
# build needs first (make included).
set -e
cd "$(dirname "$0")"
bash tools/setup.sh
make run

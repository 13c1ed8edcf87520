#!/usr/bin/env bash
# Builds the program and starts it from its program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/build.sh" "$root/build"
exec "$root/build/program/shipdesigner" "$@"

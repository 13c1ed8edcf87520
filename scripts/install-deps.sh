#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
#   scripts/install-deps.sh           the build and the tests
#   scripts/install-deps.sh --tools   also what tools/reftables/generate.py needs: the Debian
#                                     Python 3 with numpy and scipy (its mixed-integer solver);
#                                     run the generator with /usr/bin/python3
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl1-mesa-dev
          libgtest-dev libgmock-dev libbenchmark-dev libjpeg-dev xvfb xauth
          clang libclang-rt-dev)  # clang and its libFuzzer and sanitizer runtimes: scripts/fuzz.sh
if [ "${1:-}" = "--tools" ]; then
  packages+=(python3 python3-numpy python3-scipy)
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--tools]" >&2
  exit 2
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

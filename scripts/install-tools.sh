#!/usr/bin/env bash
# Installs what the table generator (tools/reftables/generate.py) needs beyond the build: the
# Debian Python 3 with numpy and scipy (its mixed-integer solver HiGHS). Run the generator with
# /usr/bin/python3, the interpreter these packages belong to.
set -euo pipefail
packages=(python3 python3-numpy python3-scipy)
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

#!/usr/bin/env bash
# Installs the Debian packages that building and testing calc need.
# Idempotent: does nothing when every package is present.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format libedit-dev libpcre2-dev
    qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core
    # The plots' SVG drawings (QSvgGenerator).
    qt6-svg-dev
    # Packaging and its tests: cpack's DEB generator (file, dpkg-shlibdeps), lintian on the
    # package, the completion helpers, the AppStream validator.
    file dpkg-dev lintian bash-completion appstream
    # The engine's benchmarks compare with the distribution's Lua and Python; the layering
    # check and the process and signal tests are Python scripts.
    lua5.4 python3
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "calc needs these packages; install them with:" >&2
    echo "sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"

# shellcheck shell=bash
# The Debian packages that ./play and ./check need, and how they get them.

# shellcheck disable=SC2034  # Used by the scripts that read this one.
game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl1 libgl1-mesa-dri
    libplist-dev fonts-sil-andika fonts-dseg
)
# shellcheck disable=SC2034
check_packages=(nlohmann-json3-dev libgtest-dev libgmock-dev xvfb xdotool clang-format clang-tidy)
command -v javac >/dev/null || check_packages+=(default-jdk-headless)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# Installs those of the packages that are missing. Without apt it names them, and leaves it to the build to find them.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "If the build fails, install this system's equivalents of these Debian packages: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do is_installed "$package" || missing+=("$package"); done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || true # One unreachable source need not be one of ours.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

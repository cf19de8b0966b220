# Shared by the scripts. Source it; it leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages_of() {
    awk -v wanted=" $* " '/^#/ { next } /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next } on' \
        scripts/packages.txt
}

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Zovu needs its equivalents of these Debian 12 packages:" >&2
        packages_of "$@" | grep . >&2
        return
    fi
    local package missing=()
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Install these as root, then try again: ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target} "$@"
}

# with_display COMMAND...: runs it under Xvfb where there is no display.
with_display() {
    if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
        "$@"
    else
        xvfb-run --auto-servernum --server-args="-screen 0 2400x1080x24 -noreset" "$@"
    fi
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    with_display ctest --preset "$@" --parallel "$(nproc)"
}

# shellcheck shell=bash
# Shared by the scripts beside it, which source it. Moves to the project's top folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() {
    echo "$*" >&2
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# packages_for PURPOSE...: their packages in packages.txt, one on each line.
packages_for() {
    local purpose
    for purpose; do
        sed -n "s/^$purpose //p" scripts/packages.txt | tr ' ' '\n'
    done
}

# install_packages PURPOSE...: installs the ones that are missing.
install_packages() {
    local package missing=()
    if [[ ! -e /etc/debian_version ]]; then
        say "This is not Debian: see that the equivalents of these packages are installed: $(packages_for "$@" | xargs)"
        return
    fi
    for package in $(packages_for "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update -q
    # --no-remove: a package of ours must never push out the desktop's own sound server.
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends --no-remove "${missing[@]}"
}

# Provides the recorded speaker and the private sound server. Installing PulseAudio would push out
# PipeWire, or give the machine a sound server that it did not have, so it is only unpacked, under build/.
provide_speaker() {
    local folder=build/pulseaudio
    install_packages speech || return
    scripts/desktop/pulseaudio --version &>/dev/null && return
    if [[ ! -e /etc/debian_version ]]; then
        say "The private sound server needs the program pulseaudio."
        return 1
    fi

    say "Unpacking pulseaudio into $folder"
    rm -rf "$folder" && mkdir -p "$folder" && (
        cd "$folder" &&
            { apt-get download -qq pulseaudio || { as_root apt-get update -q && apt-get download -qq pulseaudio; }; } &&
            dpkg-deb --extract pulseaudio_*.deb .
    )
}

# build PRESET [CMAKE OPTION...]
build() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}

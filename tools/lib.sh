# Shared by tools/run and tools/test: package check, configure and build.
# shellcheck shell=bash

DUEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Prints the packages of tools/deps.txt that are not installed, one a line.
duel_missing_packages() {
    local pkg
    while IFS= read -r pkg || [[ -n "$pkg" ]]; do
        pkg="${pkg%%#*}"
        pkg="${pkg//[[:space:]]/}"
        [[ -z "$pkg" ]] && continue
        if ! dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            echo "$pkg"
        fi
    done <"$DUEL_ROOT/tools/deps.txt"
}

# Installs what is missing when we are root; otherwise says how and stops.
duel_ensure_packages() {
    local missing
    mapfile -t missing < <(duel_missing_packages)
    ((${#missing[@]} == 0)) && return 0
    if [[ "$(id -u)" -eq 0 ]]; then
        echo "tools: installing ${missing[*]}" >&2
        apt-get update >&2
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
    else
        echo "tools: missing Debian packages; install them with:" >&2
        echo "sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
}

# duel_build PRESET [TARGET...]: configures and builds; all output goes to stderr.
duel_build() {
    local preset="$1"
    shift
    local targets=()
    if (($# > 0)); then
        targets=(--target "$@")
    fi
    (
        cd "$DUEL_ROOT" || exit
        cmake --preset "$preset" >&2
        cmake --build --preset "$preset" "${targets[@]}" >&2
    )
}

# Installs the Debian packages given as arguments when any is missing
# (through sudo when not root). Sourced by the other scripts.
vorn_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq </dev/null
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# What building VORN needs. VORN uses no .fl files: fluid is installed only
# because Debian's FLTK CMake file fails unless every program it imports,
# fluid among them, is on disk; it runs dpkg-architecture (dpkg-dev) to
# find the library directory.
VORN_BUILD_PACKAGES=(cmake make g++ pkg-config libfltk1.3-dev fluid dpkg-dev)

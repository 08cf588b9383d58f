# The Debian packages Orbalt builds with, and a helper that installs the missing ones.

ORBALT_BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libswe-dev swe-basic-data swe-standard-data
  libhowardhinnant-date-dev tzdata
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-inter fonts-dejavu-core qcoro-qt6-dev
  xvfb xauth
)

ensure_packages() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The time-zone boundary data, fetched by the same commands.
source "$(dirname "${BASH_SOURCE[0]}")/time-zone-data.sh"

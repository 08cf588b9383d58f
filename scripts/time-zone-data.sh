# The time-zone boundary data (timezone-boundary-builder, OpenStreetMap contributors,
# ODbL 1.0) as the npm package geo-tz ships it, and a helper that puts it in place.
# Nothing of it is committed: the setup fetches it, checks it and places it in the build's
# "TimeZoneData" folder, beside the programs that read it.

ORBALT_TIME_ZONE_PACKAGE="geo-tz@8.1.10"
# Each file the lookup reads, with the sha256 it must have.
ORBALT_TIME_ZONE_FILES=(
  "timezones.geojson.index.json 21e347d90dc388e8028eb461c34af61ce8f65d75216fc0bb8f2b98fe0079aad9"
  "timezones.geojson.geo.dat f6ee7fb72fe804998c0b0542c2c0e6a36397c26ba26a485765c22c1cd175ea74"
)

# True when every file is in the folder with its pinned sha256.
time_zone_data_present() {
  local folder="$1" entry name sum
  for entry in "${ORBALT_TIME_ZONE_FILES[@]}"; do
    read -r name sum <<<"$entry"
    [ -f "$folder/$name" ] || return 1
    echo "$sum  $folder/$name" | sha256sum --check --status - || return 1
  done
}

# npm ships with Debian's nodejs/npm; install them only when the machine has no npm.
ensure_npm() {
  if command -v npm >/dev/null 2>&1; then
    return 0
  fi
  ensure_packages nodejs npm
}

# Fetches the package, checks both files and moves them into the folder. Quick and quiet
# when the folder already holds the right files.
ensure_time_zone_data() {
  local folder
  folder="$(realpath -m "$1")"
  if time_zone_data_present "$folder"; then
    return 0
  fi
  ensure_npm || return 1
  echo "Fetching the time-zone boundary data ($ORBALT_TIME_ZONE_PACKAGE)"
  fetch_time_zone_data "$folder"
}

# Runs in a subshell of its own, so that the temporary folder goes whatever happens.
fetch_time_zone_data() (
  set -euo pipefail
  folder="$1"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  npm pack --silent "$ORBALT_TIME_ZONE_PACKAGE" >/dev/null
  names=()
  for entry in "${ORBALT_TIME_ZONE_FILES[@]}"; do
    read -r name sum <<<"$entry"
    names+=("package/data/$name")
  done
  tar -xzf ./*.tgz "${names[@]}"
  for entry in "${ORBALT_TIME_ZONE_FILES[@]}"; do
    read -r name sum <<<"$entry"
    if ! echo "$sum  package/data/$name" | sha256sum --check --status -; then
      echo "The downloaded $name does not have the expected sha256; nothing was installed." >&2
      exit 1
    fi
  done
  mkdir -p "$folder"
  # Each file is renamed into place, so that a reader never sees half a file.
  for entry in "${ORBALT_TIME_ZONE_FILES[@]}"; do
    read -r name sum <<<"$entry"
    cp "package/data/$name" "$folder/$name.partial"
    mv -f "$folder/$name.partial" "$folder/$name"
  done
)

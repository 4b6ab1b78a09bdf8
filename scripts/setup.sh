# shellcheck shell=bash
# What ./play and ./check share. Sourced from the top of the checkout.

install_packages() {
  local package missing=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see packages.txt for what the build needs." >&2
    return
  fi
  while read -r package; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done < <(grep -v -e '^#' -e '^$' packages.txt)
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# How many compiles and tests run at once: every core, unless RAVELIN_JOBS says fewer.
job_count() { echo "${RAVELIN_JOBS:-$(nproc)}"; }

# build PRESET [TARGET...]
build() {
  local preset=$1 folder=build
  shift
  [[ $preset == default ]] || folder=build-$preset
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}"
}

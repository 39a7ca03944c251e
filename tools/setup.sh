# Sourced by ./play and ./test, from the project's root: installs what is missing, configures and builds.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# CMAKE_BUILD_PARALLEL_LEVEL, when set, limits both the build and the tests to that many jobs.
jobs() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; }

# A package of another architecture than the machine's is listed as NAME:ARCH.
missing_packages() { # list
  local installed native
  native=$(dpkg --print-architecture 2>/dev/null || true)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${binary:Package}\n' 2>/dev/null |
    sed -n "/^installed /{s///;s/:$native\$//;p}" || true)
  grep -vxF -e "$installed" "$1" || true
}

add_architectures() { # packages
  local known package
  known=$(dpkg --print-foreign-architectures)
  for package in "$@"; do
    case $package in *:*) ;; *) continue ;; esac
    grep -qxF "${package#*:}" <<<"$known" && continue
    "${as_root[@]}" dpkg --add-architecture "${package#*:}"
    known+=$'\n'"${package#*:}"
  done
}

install_packages() { # list, tools/packages.txt by default
  local missing as_root=()
  mapfile -t missing < <(missing_packages "${1:-tools/packages.txt}")
  [ ${#missing[@]} -eq 0 ] && return

  if ! is_debian_12; then
    [ -f build/release/build.ninja ] && return
    say "Orvane sets itself up on Debian 12 only. Here, please see to your system's equivalents of:"
    echo "  ${missing[*]}" >&2
    command -v cmake ninja clang++-19 | wc -l | grep -qx 3 || exit 1
    return
  fi

  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  say "Installing${as_root:+ with sudo}: ${missing[*]}"
  add_architectures "${missing[@]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() { # preset
  [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >&2
}

build() { # preset, targets
  configure "$1"
  ninja -C "build/$1" -j "$(jobs)" "${@:2}" >&2
}

# For editors and clang-tidy: one command for each file, which the batched builds do not have.
write_compile_commands() {
  cmake --preset editor --log-level=WARNING >/dev/null
  ln -sf build/editor/compile_commands.json compile_commands.json
}

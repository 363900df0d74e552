# Sourced by the other scripts: moves to the top of the project and gives them what they share.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build pkgconf libevent-dev liblz4-dev liblzma-dev libboost-dev libgtest-dev)
check_packages=(locales clang clang-format clang-tidy libclang-rt-dev)

# Installs those of the given Debian packages that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Make sure that you have what it calls: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "build/$1" ${2:+--target "${@:2}"}
}

# against_demo_server [--refuse] PROGRAM: runs PROGRAM 127.0.0.1 PORT while the stand-in server plays on that port.
against_demo_server() {
  local options=() port server status=0
  if [[ $1 == --refuse ]]; then options=("$1") && shift; fi
  exec 3< <(exec build/release/tests/ombrel_demo_server "${options[@]}")
  server=$!
  read -r port <&3
  # The stand-in checks neither of these.
  OMBREL_KEY=${demo_key:-demo-key} OMBREL_PASSWORD=demo timeout 60 "$1" 127.0.0.1 "$port" || status=$?
  kill "$server" 2>/dev/null || true
  exec 3<&-
  return "$status"
}

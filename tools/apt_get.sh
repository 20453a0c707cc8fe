# shellcheck shell=bash
# Root and apt-get for the scripts that install system packages (tools/dev.sh,
# tests/deb/package_test.sh). Sourced, never run; asks nothing of anyone.

# as_root <command...>: as root directly, otherwise through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# can_be_root: whether as_root works without a password to type.
can_be_root() {
  [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null
}

apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -y -q "$@" </dev/null
}

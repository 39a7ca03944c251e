#!/usr/bin/env bash
# Tries the two commands as a new player would: a fresh clone in a bare Debian 12, where nothing that was installed by
# hand can help. Run as root with the network; the first build in there takes long.
#   tools/clean_debian.sh SCRATCH [REPOSITORY]
# SCRATCH is an empty folder outside the repository; REPOSITORY is this one by default. The chroot is removed when both
# commands pass, and kept for another try when one fails.
set -euo pipefail
repository=$(readlink -f "${2:-$(dirname "$(readlink -f "$0")")/..}")
cd "$(dirname "$(readlink -f "$0")")/.."
. tools/setup.sh

[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: tools/clean_debian.sh SCRATCH [REPOSITORY]" >&2 && exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "A chroot needs root." >&2 && exit 1; }
mkdir -p "$1"
chroot_dir=$(readlink -f "$1")/bookworm
case "$chroot_dir/" in "$repository"/*) echo "The scratch folder must lie outside the repository." >&2 && exit 2 ;; esac

install_packages tools/clean_debian_packages.txt

mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || umount -l "${mounted[i]}"; done
  mounted=()
}
trap unmount_all EXIT

if [ ! -x "$chroot_dir/usr/bin/apt-get" ]; then
  say "Installing a bare Debian 12 into $chroot_dir"
  debootstrap --variant=minbase bookworm "$chroot_dir" >&2
fi
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
for fs in proc sys dev dev/pts; do
  mount --bind "/$fs" "$chroot_dir/$fs"
  mounted+=("$chroot_dir/$fs")
done

say "Cloning $repository"
rm -rf "$chroot_dir/root/orvane"
git clone -q "$repository" "$chroot_dir/root/orvane"

# Only what a new player's shell would have: no display, no settings of ours.
in_chroot() {
  chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin TERM=dumb \
    CMAKE_BUILD_PARALLEL_LEVEL="$(jobs)" /bin/bash -c "cd /root/orvane && $1"
}
say "Running ./play"
in_chroot ./play
ls "$chroot_dir"/root/orvane/build/pictures/*.png >/dev/null
say "Running ./test"
in_chroot ./test

unmount_all
if grep -qF " $chroot_dir/" /proc/mounts; then
  echo "Something is still mounted in $chroot_dir, so it stays." >&2 && exit 1
fi
rm -rf "$chroot_dir"
say "Both commands passed in a bare Debian 12."

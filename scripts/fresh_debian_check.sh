#!/usr/bin/env bash
# Proves that README's set-up works on a bare Debian 12: makes a minimal root with debootstrap
# from the Debian archive this machine uses, copies the source tree (as it is in the work tree)
# into it and there, in turn:
#   1. as root without sudo: scripts/run.sh installs what is missing, builds the two programs
#      and, without a display, says so; then under Xvfb the window shows; one tallyline-cli run
#      follows;
#   2. as a user with neither root nor sudo: scripts/deps.sh names the command to run;
#   3. as a user with sudo, in a fresh copy of the tree: the same as 1.
# With --with-tests, scripts/test.sh runs too (long: every test and benchmark is built).
# Needs root on this machine and about 3 GB in the work folder; takes a good half hour on two
# cores. Usage: sudo scripts/fresh_debian_check.sh [--with-tests] [WORK_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
with_tests=false
if [[ "${1:-}" == "--with-tests" ]]; then
    with_tests=true
    shift
fi
work=${1:-/var/tmp/tallyline-fresh-debian}
[[ $(id -u) -eq 0 ]] || { echo "fresh_debian_check: needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || {
    echo "fresh_debian_check: needs debootstrap: apt-get install debootstrap" >&2
    exit 1
}
mirror=$(sed -n 's/^URIs: *\([^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources \
    2>/dev/null | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}
root="$work/root"
started=$(date +%s)
stage() { echo "== $(($(date +%s) - started)) s: $*"; }

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT

if [[ -e "$root" ]]; then
    echo "fresh_debian_check: $root exists; remove it for a fresh start" >&2
    exit 1
fi
mkdir -p "$work"
# debootstrap's bare root is kept as a tar file for the next runs.
if [[ -f "$work/bare-root.tar" ]]; then
    stage "bare root from $work/bare-root.tar"
    mkdir "$root"
    tar -xpf "$work/bare-root.tar" -C "$root"
else
    stage "debootstrap bookworm (minbase) from $mirror"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -n 20 "$work/debootstrap.log"
        exit 1
    }
    tar -cpf "$work/bare-root.tar" -C "$root" .
fi
echo "deb $mirror bookworm main" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
for point in proc sys dev dev/pts; do
    mount --bind "/$point" "$root/$point"
    mounted+=("$root/$point")
done
stage "bare root: $(chroot "$root" dpkg-query -W | wc -l) packages, $(du -sxm "$root" | cut -f1) MB"
in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=dumb LANG=C.UTF-8 "$@"; }

copy_tree() { # copy_tree FOLDER OWNER
    mkdir -p "$root$1"
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - |
        tar -xf - -C "$root$1"
    in_root chown -R "$2" "$1"
}

# The window counts as shown once Xvfb has a visible top-level window of the program.
cat >"$root/usr/local/bin/window-shows" <<'INNER'
#!/bin/bash
# Runs scripts/run.sh in the current folder: first as on a machine without a display, where it
# installs, builds and says what to do; then under Xvfb until the window shows.
set -u
./scripts/run.sh || { echo "run.sh without a display ended with status $?"; exit 1; }
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    ./scripts/run.sh & run=$!
    while kill -0 $run 2>/dev/null; do
        if command -v xdotool >/dev/null &&
            xdotool search --onlyvisible --class tallyline >/dev/null 2>&1; then
            echo "window shown: $(xdotool search --onlyvisible --class tallyline getwindowname)"
            kill $run; wait $run
            exit 0
        fi
        sleep 2
    done
    wait $run; echo "run.sh ended with status $? before a window showed"; exit 1'
INNER
chmod 755 "$root/usr/local/bin/window-shows"
cli_run='build/cli/tallyline-cli generate --count 3 "pic<c:1|3,1[-,1,1,3]>.jpg"'
expected=$'pic001.jpg\npic002.jpg\npic003.jpg'

as_root_start=$(date +%s)
stage "1. as root, no sudo: scripts/run.sh"
copy_tree /root/tallyline root:root
in_root bash -c 'cd /root/tallyline && window-shows' 2>&1 | tee "$work/root-run.log" |
    grep -E '^(deps|build|run|window|run.sh)|^Need to get|^After this|error|^pic' || true
grep -q '^window shown' "$work/root-run.log" || { echo "FAILED: no window as root" >&2; exit 1; }
out=$(in_root bash -c "cd /root/tallyline && $cli_run")
[[ "$out" == "$expected" ]] || { echo "FAILED: CLI as root printed: $out" >&2; exit 1; }
stage "1. passed: $(($(date +%s) - as_root_start)) s, now $(in_root dpkg-query -W | wc -l)" \
    "packages, $(du -sxm "$root" | cut -f1) MB"
if $with_tests; then
    stage "1b. as root: scripts/test.sh"
    in_root bash -c 'cd /root/tallyline && ./scripts/test.sh' >"$work/root-test.log" 2>&1 ||
        { tail -n 30 "$work/root-test.log"; exit 1; }
    tail -n 3 "$work/root-test.log"
fi

# Something for the users' runs to install: pkg-config, which the build cannot do without.
in_root apt-get purge -y -qq pkg-config >/dev/null
in_root useradd --create-home --shell /bin/bash plain
in_root useradd --create-home --shell /bin/bash builder
stage "2. as a user without sudo: scripts/deps.sh"
copy_tree /home/plain/tallyline plain:plain
if in_root su plain -c 'cd ~/tallyline && ./scripts/deps.sh' >"$work/plain.log" 2>&1; then
    echo "FAILED: deps.sh succeeded without root" >&2
    exit 1
fi
cat "$work/plain.log"
grep -q "su -c 'apt-get update && apt-get install" "$work/plain.log" ||
    { echo "FAILED: no command named" >&2; exit 1; }

stage "3. as a user with sudo: scripts/run.sh"
as_user_start=$(date +%s)
in_root apt-get install -y -qq --no-install-recommends sudo >/dev/null
echo 'builder ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/builder"
chmod 440 "$root/etc/sudoers.d/builder"
copy_tree /home/builder/tallyline builder:builder
in_root su builder -c 'cd ~/tallyline && window-shows' 2>&1 | tee "$work/user-run.log" |
    grep -E '^(deps|build|run|window|run.sh)|error' || true
grep -q '^window shown' "$work/user-run.log" || { echo "FAILED: no window as user" >&2; exit 1; }
out=$(in_root su builder -c "cd ~/tallyline && $cli_run")
[[ "$out" == "$expected" ]] || { echo "FAILED: CLI as user printed: $out" >&2; exit 1; }
stage "3. passed: $(($(date +%s) - as_user_start)) s"
stage "all passed; logs in $work; remove it with: rm -rf $work"

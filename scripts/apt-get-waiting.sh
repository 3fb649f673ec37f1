# Sourced by the setup scripts: apt_get ARGS runs apt-get ARGS through sudo_cmd (an array the
# caller sets, empty for root). Another install (a second setup, unattended upgrades) may hold the
# package manager's locks: apt waits for the dpkg lock itself (DPkg::Lock::Timeout) but not for
# the package lists' lock, so a run that failed on a lock is tried again, for up to about ten
# minutes, before it gives up.
apt_get() {
    local errors attempt
    errors=$(mktemp)
    for attempt in $(seq 1 10); do
        if "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=30 "$@" 2>"$errors"; then
            rm -f "$errors"
            return 0
        fi
        cat "$errors" >&2
        if ! grep -qi "could not get lock\|unable to lock\|unable to acquire" "$errors"; then
            break
        fi
        echo "setup: another install holds the package manager's lock; waiting ($attempt of 10)" >&2
        sleep 30
    done
    rm -f "$errors"
    return 1
}

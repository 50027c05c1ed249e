#!/bin/sh
# The programs together over a pseudo-terminal: vyqtool packs a body,
# fwflasher uploads it to panelsim's boot loader, and the flash memory the
# boot loader saves equals the packed, padded body; for both families. A
# file cut short is refused with its exit code and sends nothing, unless
# --force sends what it holds. The session log of --log tells the opening
# and the upload.
# Usage: upload_over_pty.sh VYQTOOL FWFLASHER PANELSIM
set -u
vyqtool=$1 fwflasher=$2 panelsim=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

# run_upload FAMILY FILE EXPECTED_EXIT [OPTION]: runs one upload, leaves flash.bin.
run_upload() {
    rm -f flash.bin sim.out upload.log
    "$panelsim" --bootloader "$1" --flash-out flash.bin > sim.out 2>&1 &
    sim=$!
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        [ -s sim.out ] && break
        sleep 0.2
    done
    pty=$(head -n 1 sim.out)
    "$fwflasher" --port "$pty" --upload "$2" --wait 20 --log upload.log ${4:-} > upload.out 2>&1
    code=$?
    kill "$sim"
    wait "$sim"
    if [ "$code" -ne "$3" ]; then
        echo "family $1, $2: exit code $code, expected $3"
        cat upload.out
        failed=1
    fi
}

for family in RZ RJ; do
    head -c 5000 /dev/urandom > body.bin
    "$vyqtool" pack --family "$family" body.bin fw.vyq > /dev/null || { echo "pack failed"; exit 1; }
    run_upload "$family" fw.vyq 0
    for expected in "# fwflasher session log" "** open $pty" "## upload of fw.vyq" "## upload ended: completed"; do
        if ! grep -qF -- "$expected" upload.log; then
            echo "family $family: the session log lacks \"$expected\""
            failed=1
        fi
    done
    tail -c +5 fw.vyq > padded.bin
    if ! cmp -s flash.bin padded.bin; then
        echo "family $family: the flash memory differs from the padded body"
        failed=1
    fi

    head -c 3000 fw.vyq > short.vyq
    run_upload "$family" short.vyq 4
    if [ -s flash.bin ]; then
        echo "family $family: a refused file reached the flash memory"
        failed=1
    fi
    run_upload "$family" short.vyq 2 --force
    if ! [ -s flash.bin ]; then
        echo "family $family: --force sent nothing"
        failed=1
    fi
done
exit $failed

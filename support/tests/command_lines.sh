#!/usr/bin/env bash
# Every program answers --help with its usage (exit 0) and an unknown option with one line
# "<program>: ..." on stderr (exit 1), and neither writes a file.
# Usage: command_lines.sh PROGRAM...
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
    echo "FAIL $1: $2"
    failures=$((failures + 1))
}

for program in "$@"; do
    name=$(basename "$program")
    "$program" --help >help.out 2>help.err
    code=$?
    [[ $code -eq 0 ]] || fail "$name --help" "exit $code"
    grep -q 'Usage:' help.out || fail "$name --help" "no usage on stdout"
    [[ ! -s help.err ]] || fail "$name --help" "wrote to stderr: $(head -c 200 help.err)"

    "$program" --no-such-option >bad.out 2>bad.err </dev/null
    code=$?
    [[ $code -eq 1 ]] || fail "$name --no-such-option" "exit $code, want 1"
    lines=$(wc -l <bad.err)
    [[ $lines -eq 1 ]] || fail "$name --no-such-option" "$lines lines on stderr, want 1"
    grep -q "^$name: " bad.err || fail "$name --no-such-option" "stderr: $(head -c 200 bad.err)"

    rm -f help.out help.err bad.out bad.err
    leftovers=$(ls -A)
    [[ -z "$leftovers" ]] || fail "$name" "left files behind: $leftovers"
    rm -rf ./* ./.[!.]* 2>/dev/null
done

if [[ $failures -gt 0 ]]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all $# programs answer --help and refuse unknown options"

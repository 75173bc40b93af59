#!/usr/bin/env bash
# The lanes' own failure path: a small CTest folder whose tests run Windows
# commands through tools/test-lane, run as tools/test runs the suite, in the
# lanes of the running tools/test. A test that fails must fail the run (its
# status and its summary), and one that passes only on its retry is named.
# A test program that ends with 0 before gtest's report is written (it died
# inside Wine) fails too.
set -u
root=$1
if [ -z "${QUENZAR_LANES_DIR:-}" ] || [ ! -f "$QUENZAR_LANES_DIR/lanes.json" ]; then
    echo "Runs inside tools/test only (it uses the run's lanes)." >&2
    exit 1
fi
. "$root/tools/lanes"

work=$(mktemp -d /tmp/quenzar-lanes-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
lane="$root/tools/test-lane"
cat >"$work/CTestTestfile.cmake" <<CTEST
add_test(Lane.Passes "$lane" cmd /c exit 0)
add_test(Lane.Fails "$lane" cmd /c exit 3)
add_test(Lane.PassesOnItsRetry "$lane" cmd /c "if exist retried (exit 0) else (echo x>retried & exit 1)")
add_test(Lane.EndsWithoutItsReport "$lane" cmd /c exit 0 --gtest_filter=Lane.EndsWithoutItsReport)
set_tests_properties(Lane.Passes Lane.Fails Lane.PassesOnItsRetry Lane.EndsWithoutItsReport PROPERTIES RESOURCE_GROUPS lane:1)
CTEST

cd "$work" || exit 1
lanes=$(find "$QUENZAR_LANES_DIR" -maxdepth 1 -name 'lane*' -type d | wc -l)
output=$(quenzar_run_tests "$QUENZAR_LANES_DIR/lanes.json" "$lanes" "$work/ctest.log" 2>&1)
status=$?
echo "$output"

faults=0
expect() {
    if ! grep -qF -- "$1" <<<"$output"; then
        echo "FAULT: the run's output lacks: $1" >&2
        faults=1
    fi
}
if [ "$status" -eq 0 ]; then
    echo "FAULT: the run ended with status 0 although a test failed" >&2
    faults=1
fi
expect "50% tests passed, 2 tests failed out of 4"
expect "Lane.Fails (Failed)"
expect "Lane.EndsWithoutItsReport (Failed)"
expect "ended without gtest's report"
expect "1 test(s) passed only on their retry:"
expect "    Lane.PassesOnItsRetry"
exit "$faults"

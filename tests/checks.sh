# Sourced by the test scripts: named checks that go on after a failure, and a
# summary whose status fails the script if any check failed.
passes=0
failures=0

check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then
    echo "ok: $what"; passes=$((passes + 1))
  else
    echo "FAILED: $what"; failures=$((failures + 1))
  fi
}

checks_summary() {
  echo "$passes passed, $failures failed"
  [ "$failures" = 0 ]
}

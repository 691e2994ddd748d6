#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the installed /usr/bin/quillmere as scripts/test-package.sh checks it, inside the tests'
# network namespace and virtual display (tests/support/ownnetworkanddisplay.sh) and their own trust
# store (tests/certificates/inowntruststore.sh), so that nothing of the machine's trust changes.
# The program must load an HTTPS page whose certificate comes from an authority installed as an
# administrator installs one: its login page itself where that is on https, else a page that the
# stand-in service's login page shows in a frame. It must do so from a fresh home folder that stays
# empty, listen on no port (on loopback only in a build with remote debugging) and end with 0 when
# asked to. Arguments: a scratch folder, and ON or OFF for remote debugging.
set -euo pipefail
cd "$(dirname "$0")/.."
state=$1 remote_debugging=$2
fail() { echo "$*" >&2; exit 1; }
cleanup() { kill $(jobs -p) 2>/dev/null || true; }
trap cleanup EXIT

# The address the program opens, as the build wrote it into the program.
login_page=$(strings -e l /usr/bin/quillmere | grep -E '^https?://[^/]+/login\.aspx$') ||
  fail "/usr/bin/quillmere holds no address of a login page"
host=${login_page#*://}
host=${host%%/*}

# The authority, trusted by the system's store in this namespace, and the HTTPS server's
# certificate from it.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj "/CN=Quillmere package test authority" -addext basicConstraints=critical,CA:TRUE \
  -addext keyUsage=critical,keyCertSign -keyout "$state/authority.key" \
  -out "$state/authority.crt" 2>/dev/null
openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 \
  -keyout "$state/server.key" -out "$state/server.csr" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1,DNS:%s\nextendedKeyUsage=serverAuth\n' "$host" \
  >"$state/server.ext"
openssl x509 -req -in "$state/server.csr" -CA "$state/authority.crt" \
  -CAkey "$state/authority.key" -CAcreateserial -days 2 -extfile "$state/server.ext" \
  -out "$state/server.crt" 2>/dev/null
cp "$state/authority.crt" /usr/local/share/ca-certificates/quillmere-package-test.crt
update-ca-certificates >/dev/null

python3 tests/certificates/tlsserver.py \
  "[{\"name\": \"secure\", \"cert\": \"$state/server.crt\", \"key\": \"$state/server.key\"}]" \
  >"$state/tls.log" &
until grep -q '"port"' "$state/tls.log" 2>/dev/null; do sleep 0.1; done
secure_port=$(sed -n 's/.*"port": \([0-9]*\).*/\1/p' "$state/tls.log")
# The HTTPS server answers every path with a page, and reports each request once the program has
# taken its certificate.
if [[ $login_page == https://* ]]; then
  service_port=$secure_port
  secure_path=/login.aspx
else
  secure_path=/secure
  python3 scripts/demo-service.py "$state" "https://127.0.0.1:$secure_port$secure_path" &
  while [ ! -s "$state/port" ]; do sleep 0.1; done
  service_port=$(cat "$state/port")
fi
loaded() {
  grep -q "\"path\": \"$secure_path\"" "$state/tls.log" &&
    { [[ $login_page == https://* ]] || [ -e "$state/ready" ]; }
}

# Whatever host the package was built for, it resolves to the stand-in here.
export QTWEBENGINE_CHROMIUM_FLAGS="--host-resolver-rules=\"MAP $host 127.0.0.1:$service_port\""
home=$state/home
mkdir "$home"
# Its standard error is kept as well: at start it checks that the certificate library's calls reach
# its own functions, and says "Application Error" when they would not.
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" \
  /usr/bin/quillmere 2> >(tee "$state/program.err" >&2) &
program=$!
for _ in $(seq 600); do
  loaded && break
  ! grep -q "^Application Error" "$state/program.err" ||
    fail "quillmere failed to start: $(cat "$state/program.err")"
  kill -0 $program 2>/dev/null || fail "quillmere ended before its page loaded"
  sleep 0.1
done
loaded || fail "The login page ($login_page) and its HTTPS page did not load within a minute"
kill -0 $program || fail "quillmere ended after its page loaded"
echo "The installed program showed its login page ($login_page) and an HTTPS page."

# Everything the program starts is by then running, a DevTools server too.
descendants() {
  local pid
  for pid in $(ps -o pid= --ppid "$1"); do
    echo "$pid"
    descendants "$pid"
  done
}
pids=$( (echo $program; descendants $program) | paste -sd'|')
listening=$(ss -Hltnup | grep -E "pid=($pids)," || true)
if [ "$remote_debugging" = ON ]; then
  outside=$(echo "$listening" | awk 'NF && $5 !~ /^127\.0\.0\.1:/')
  [ -z "$outside" ] || fail "The program listens beyond loopback: $outside"
  echo "The program, built with remote debugging, listens on loopback only."
else
  [ -z "$listening" ] || fail "The program listens: $listening"
  echo "The program listens on no port."
fi

kill -TERM $program
status=0
wait $program || status=$?
[ $status -eq 0 ] || fail "quillmere ended with $status when asked to end"
left=$(find "$home" -mindepth 1)
[ -z "$left" ] || fail "The program left files in the home folder: $left"
echo "The home folder stayed empty."

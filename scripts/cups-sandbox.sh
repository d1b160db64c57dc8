#!/usr/bin/env bash
# A print system of its own for the tests: cupsd with its configuration,
# spool, logs and socket in one folder, reached by clients through
# CUPS_SERVER=DIR/cups.sock, so tests neither need nor touch the machine's.
#
#   cups-sandbox.sh up DIR       starts cupsd, prints the socket's path
#   cups-sandbox.sh pdf DIR Q    adds a cups-pdf queue Q writing into DIR/out-Q,
#                                prints that folder
#   cups-sandbox.sh down DIR     stops cupsd and removes what the queues left
#
# Exit status of "up": 0 ready, 2 cupsd cannot be started here (not
# installed, not root), 1 it failed.
set -u
action=${1:-}
dir=${2:-}
[[ -n $dir ]] || { echo "usage: $0 up|pdf|down DIR [QUEUE]" >&2; exit 64; }
sock=$dir/cups.sock
export CUPS_SERVER=$sock

case $action in
up)
  command -v cupsd >/dev/null || { echo "cupsd is not installed" >&2; exit 2; }
  [[ $(id -u) == 0 ]] || { echo "only root can run cupsd's backends" >&2; exit 2; }
  mkdir -p "$dir"/{spool,cache,state,log,tmp,ppd} && chmod 0755 "$dir" || exit 1
  chmod 1777 "$dir/tmp"
  cat >"$dir/cupsd.conf" <<CONF
Listen $sock
Browsing Off
LogLevel warn
DefaultAuthType None
WebInterface No
JobRetryInterval 5
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
Sandboxing Relaxed
CONF
  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  for _ in $(seq 100); do
    if lpstat -r 2>/dev/null | grep -q "is running"; then
      echo "$sock"
      exit 0
    fi
    sleep 0.1
  done
  echo "cupsd did not come up: $(cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null)" >&2
  exit 1
  ;;
pdf)
  queue=${3:?queue}
  ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  [[ -f $ppd ]] || { echo "cups-pdf is not installed ($ppd)" >&2; exit 2; }
  out=$dir/out-$queue
  mkdir -p "$out" && chmod 1777 "$out" || exit 1
  # cups-pdf reads its settings for a device cups-pdf:/QUEUE from
  # /etc/cups/cups-pdf-QUEUE.conf; Label 2 puts the job number into each name.
  printf 'Out %s\nAnonDirName %s\nLabel 2\n' "$out" "$out" >"/etc/cups/cups-pdf-$queue.conf" || exit 1
  lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" || exit 1
  echo "$out"
  ;;
down)
  for conf in "$dir"/out-*; do
    [[ -e $conf ]] && rm -f "/etc/cups/cups-pdf-${conf##*/out-}.conf"
  done
  if [[ -f $dir/cupsd.pid ]]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null
    # Gone once it no longer runs (a zombie left to an init that does not
    # reap counts as gone).
    for _ in $(seq 50); do
      state=$(ps -o stat= -p "$pid" 2>/dev/null)
      [[ -z $state || $state == Z* ]] && break
      sleep 0.1
    done
    rm -f "$dir/cupsd.pid"
  fi
  exit 0
  ;;
*)
  echo "usage: $0 up|pdf|down DIR [QUEUE]" >&2
  exit 64
  ;;
esac

#!/usr/bin/env bash
# The print queue of the print-system tests: a cups-pdf virtual printer that
# writes each job as a PDF into a directory of its own.
#
#   print-test-queue.sh up [QUEUE]    starts cupsd when it is not running (CI
#                                     runs as root without a service manager),
#                                     adds the queue and prints its output
#                                     directory
#   print-test-queue.sh down [QUEUE]  removes the queue, its settings and its
#                                     output directory
#
# Exit status of "up": 0 ready, 2 the print system cannot be started, 1 the
# queue cannot be added.
set -u
action=${1:-}
queue=${2:-marquetta-test}
out=/var/spool/cups-pdf-$queue
conf=/etc/cups/cups-pdf-$queue.conf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

scheduler_running() {
  lpstat -r 2>/dev/null | grep -q "is running"
}

start_scheduler() {
  scheduler_running && return 0
  command -v cupsd >/dev/null || { echo "cupsd is not installed" >&2; return 1; }
  [[ $(id -u) == 0 ]] || { echo "cupsd is not running and only root can start it" >&2; return 1; }
  mkdir -p /run/cups
  cupsd || return 1
  for _ in $(seq 100); do
    scheduler_running && return 0
    sleep 0.1
  done
  echo "cupsd did not come up" >&2
  return 1
}

case $action in
up)
  start_scheduler || exit 2
  [[ -f $ppd ]] || { echo "cups-pdf is not installed ($ppd)" >&2; exit 1; }
  mkdir -p "$out" && chmod 1777 "$out" || exit 1
  # cups-pdf reads cups-pdf-QUEUE.conf for a device URI cups-pdf:/QUEUE.
  # Label 2 puts the job number into every file name.
  printf 'Out %s\nAnonDirName %s\nLabel 2\n' "$out" "$out" >"$conf" || exit 1
  lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" 2>/dev/null || exit 1
  cupsenable "$queue" && cupsaccept "$queue" || exit 1
  echo "$out"
  ;;
down)
  if scheduler_running; then
    cancel -a "$queue" 2>/dev/null
    lpadmin -x "$queue" 2>/dev/null
  fi
  rm -f "$conf"
  rm -rf "$out"
  ;;
*)
  echo "usage: $0 up|down [QUEUE]" >&2
  exit 64
  ;;
esac

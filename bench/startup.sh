#!/usr/bin/env bash
# Whole-process start-up and memory of the real application under Xvfb, against the minimal Qt
# Quick window (tarvik-minimal-window, beside the app) started on the same display in the same
# round. Each round starts the minimal window, then the app, each with the renderer it takes by
# itself (the app's line is marked when, finding no GPU, it chose the software renderer): the time
# from process start to the first frame, to the moment the scripture is searchable and to the
# moment the other sources are (the tarvik.startup log lines), each also as a ratio to the minimal
# window's first frame of the round, and the peak resident memory once everything has loaded.
# Then one run with both on Qt Quick's software renderer (like for like), one with the app on
# Qt's OpenGL (as where there is a GPU), one in which a user searches one letter (ਸ, first
# letters: a click into the Gurmukhi search field, then the key s) with its peak memory before
# and after, and one on two monitors, where the congregation output opens on the second.
# Usage: bench/startup.sh [path/to/tarvik] [rounds]
# Targets: scripture searchable at most 1.2 times the minimal window's first frame, the library
# at most 1.5 times; peak memory with the library and one search at most 130 MB, 150 MB with the
# output window.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BINARY="${1:-$ROOT/build/bin/tarvik}"
MINIMAL="$(dirname "$BINARY")/tarvik-minimal-window"
RUNS="${2:-3}"
SETTLE_SECONDS=3
WORK="$(mktemp -d)"

XVFB_PIDS=()
trap 'kill "${XVFB_PIDS[@]}" 2>/dev/null || true; rm -rf "$WORK"' EXIT

start_xvfb() { # screen size
  display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "$1x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PIDS+=($!)
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
}
start_xvfb 1280x800

now_us() { echo "${EPOCHREALTIME/./}"; }

# Each log line of the app, prefixed with the microsecond it arrived.
stamp_lines() {
  while IFS= read -r line; do echo "$(now_us) $line"; done
}

# Milliseconds from start_us to the first log line holding the text, or "-" when none.
ms_until() { # log start_us text
  awk -v start="$2" -v text="$3" 'index($0, text) { printf "%d", ($1 - start) / 1000; found = 1; exit }
    END { if (!found) printf "-" }' "$1"
}

wait_for_line() { # log text seconds
  local deadline=$((SECONDS + $3))
  until grep -qs "$2" "$1"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

memory_mb() { # pid field
  awk -v field="$2:" '$1 == field { printf "%.0f", $2 / 1024 }' "/proc/$1/status"
}

# The Gurmukhi search field of the 1280x800 window at 0,0: right of the side bar (the workspace
# starts at x 110), below the workspace tabs (50 high), in the top-left cell (6 in from the grid's
# edges), below the search pane's header (a twentieth of the window's height, 40), about 20 down
# into the field and well left of its keyboard button.
SEARCH_FIELD_X=300
SEARCH_FIELD_Y=116

# Searches ਸ as a user would: a click into the search field, then the key s.
search_one_letter() {
  local window
  window=$(DISPLAY=":$display" xdotool search --sync --onlyvisible --name Tarvik | head -n 1)
  DISPLAY=":$display" xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800
  sleep 0.5
  DISPLAY=":$display" xdotool mousemove --sync "$SEARCH_FIELD_X" "$SEARCH_FIELD_Y" click 1
  sleep 0.3
  DISPLAY=":$display" xdotool type --delay 50 s
}

# Starts the minimal window, waits for its first frame and lets it settle; sets MINIMAL_MS and
# MINIMAL_PEAK.
run_minimal() { # [extra environment]
  local log="$WORK/minimal.log" start
  start=$(now_us)
  env DISPLAY=":$display" QT_QPA_PLATFORM=xcb ${1:-} "$MINIMAL" 2> >(stamp_lines >"$log") >/dev/null &
  local pid=$!
  wait_for_line "$log" "first frame" 30 || { echo "the minimal window showed no frame" >&2; return 1; }
  sleep "$SETTLE_SECONDS"
  MINIMAL_MS=$(ms_until "$log" "$start" "first frame")
  MINIMAL_PEAK=$(memory_mb "$pid" VmHWM)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# "N ms (R x)": milliseconds and their ratio to the minimal window's first frame.
with_ratio() { # ms
  if [ "$1" = "-" ]; then printf '    - ms        '; return; fi
  printf '%5s ms (%4.2f x)' "$1" "$(awk -v a="$1" -v b="$MINIMAL_MS" 'BEGIN { print a / b }')"
}

# Starts the app, waits until the scripture is searchable, lets it settle, runs the action if
# there is one and lets it settle again, reports against the round's minimal window, and stops
# it.
run_once() { # label [action] [extra environment]
  local label="$1" action="${2:-}" log="$WORK/$1.log"
  local start
  start=$(now_us)
  env DISPLAY=":$display" QT_QPA_PLATFORM=xcb ${3:-} "$BINARY" --fresh 2> >(stamp_lines >"$log") >/dev/null &
  local pid=$!
  if ! wait_for_line "$log" "scripture searchable" 30; then
    kill "$pid" 2>/dev/null || true
    echo "$label: not searchable within 30 s; the app's log:" >&2
    cat "$log" >&2
    return 1
  fi
  wait_for_line "$log" "other sources searchable" 60 || echo "$label: the other sources did not load" >&2
  sleep "$SETTLE_SECONDS"
  local loaded="" peak rss
  if [ -n "$action" ]; then
    loaded="   before the search: peak RSS $(memory_mb "$pid" VmHWM) MB"
    "$action"
    sleep "$SETTLE_SECONDS"
  fi
  peak=$(memory_mb "$pid" VmHWM)
  rss=$(memory_mb "$pid" VmRSS)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local renderer=""
  grep -qs "drawing with the software renderer" "$log" && renderer="   [software renderer: no GPU]"
  printf '%-8s first frame %s   searchable %s   all sources %s   peak RSS %4s MB (now %4s MB)%s%s\n' \
    "$label" "$(with_ratio "$(ms_until "$log" "$start" "first frame")")" \
    "$(with_ratio "$(ms_until "$log" "$start" "scripture searchable")")" \
    "$(with_ratio "$(ms_until "$log" "$start" "other sources searchable")")" "$peak" "$rss" \
    "$loaded" "$renderer"
}

echo "startup: $BINARY against $MINIMAL (ratios to the minimal window's first frame of the round)"
for run in $(seq "$RUNS"); do
  run_minimal
  printf '%-8s first frame %5s ms            peak RSS %4s MB\n' "minimal" "$MINIMAL_MS" "$MINIMAL_PEAK"
  run_once "load-$run"
done
# Like for like: the minimal window drawn by the software renderer too.
run_minimal QT_QUICK_BACKEND=software
printf '%-8s first frame %5s ms            peak RSS %4s MB   (software renderer)\n' "minimal" \
  "$MINIMAL_MS" "$MINIMAL_PEAK"
run_once software "" QT_QUICK_BACKEND=software
# The app on Qt's OpenGL, as where there is a GPU (without one, Mesa's llvmpipe).
run_minimal
run_once opengl "" QT_QUICK_BACKEND=rhi
run_minimal
run_once search search_one_letter

# The operator's 1280x800 monitor and a 1920x1080 projector.
start_xvfb 3200x1080
DISPLAY=":$display" xrandr --setmonitor OPERATOR 1280/338x800/211+0+0 screen >/dev/null
DISPLAY=":$display" xrandr --setmonitor PROJ 1920/508x1080/286+1280+0 none >/dev/null
run_minimal
run_once output

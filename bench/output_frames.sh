#!/usr/bin/env bash
# Frame times of the congregation output while the operator steps lines: the real app under Xvfb
# on two monitors (the operator's 1280x800 and a 1920x1080 projector), a line opened, then Down
# pressed every 150 ms; Qt's render loop timing (qt.scenegraph.time.renderloop) gives each frame's
# time, per window on OpenGL (QT_QUICK_BACKEND=rhi), for both windows together on the software
# renderer. Reports the median and the worst frame of the output window and of the
# operator's window.
# Usage: bench/output_frames.sh [path/to/tarvik] [steps]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BINARY="${1:-$ROOT/build/bin/tarvik}"
STEPS="${2:-40}"
WORK="$(mktemp -d)"

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 3200x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
xrandr --setmonitor OPERATOR 1280/338x800/211+0+0 screen >/dev/null
xrandr --setmonitor PROJ 1920/508x1080/286+1280+0 none >/dev/null

QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" QT_QPA_PLATFORM=xcb \
  "$BINARY" --fresh >"$WORK/log" 2>&1 &
APP=$!
for _ in $(seq 300); do grep -qs "scripture searchable" "$WORK/log" && break; sleep 0.1; done
grep -qs "output on" "$WORK/log" || { echo "no output window opened" >&2; kill "$APP"; exit 1; }
window=$(xdotool search --all --onlyvisible --pid "$APP" --name '^Tarvik$' | head -n 1)
xdotool windowfocus --sync "$window" type --delay 80 sk
sleep 1
xdotool key --window "$window" Return
sleep 1
: >"$WORK/marker"
before=$(wc -l <"$WORK/log")
for _ in $(seq "$STEPS"); do xdotool key --window "$window" Down; sleep 0.15; done
sleep 1
kill "$APP"
wait "$APP" 2>/dev/null || true

# OpenGL's lines, like "[window 0x55..][render thread 0x55..] syncAndRender: frame rendered in
# 9ms, ...": the operator's window renders first at start, the output window second. The software
# renderer's ("Frame rendered with 'software' renderloop in 3ms, ...") name no window: its frames
# are reported together.
grep -qs "drawing with the software renderer" "$WORK/log" && echo "software renderer (no GPU)"
tail -n +"$((before + 1))" "$WORK/log" | python3 -c '
import re, statistics, sys
frames = {}
for line in sys.stdin:
    m = re.search(r"\[window (0x[0-9a-f]+)\].*frame rendered in (\d+)ms", line)
    if m:
        frames.setdefault(m.group(1), []).append(int(m.group(2)))
    m = re.search(r"Frame rendered with .software. renderloop in (\d+)ms", line)
    if m:
        frames.setdefault("both", []).append(int(m.group(1)))
names = list(zip(["operator", "output"], sys.argv[1:])) + [("both", "both")]
for name, window in names:
    times = sorted(frames.get(window, []))
    if times:
        print("%-8s frames %4d  median %3d ms  worst %3d ms" % (
            name, len(times), statistics.median(times), times[-1]))
' $(grep -o "\[window 0x[0-9a-f]*\]" "$WORK/log" | tr -d "[]" | sed "s/window //" | awk "!seen[\$0]++")

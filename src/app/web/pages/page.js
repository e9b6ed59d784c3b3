// Tarvik's browser output: keeps a WebSocket to the app, draws every slide it sends and, while
// the connection is down, retries with a growing delay and shows a "reconnecting" mark over
// the last slide.
"use strict";

// The gaps, the margin, the reference height and the legible floor come with every slide, in
// slide.layout, as the app lays the slide out.
const FACTOR_PRECISION = 0.005;
// The server speaks at least every 10 s; silence for longer means the connection is lost.
const SILENCE_LIMIT_MS = 25000;
const RETRY_FIRST_MS = 250;
const RETRY_LAST_MS = 5000;

const overlay = document.body.classList.contains("overlay-page");
let current = null;

function fitted(size, factor) {
  return Math.max(1, Math.round(size * factor));
}

// rows: [{el, gapEl, size, gap, shown, keepsGap}]. Lays the rows out at factor, showing those
// set in shows, and returns the height of column.
function layOut(rows, shows, factor, column) {
  rows.forEach((row, i) => {
    row.el.hidden = !shows[i];
    row.el.style.fontSize = fitted(row.size, factor) + "px";
    if (!row.gapEl) return;
    row.gapEl.style.height = (shows[i] || row.keepsGap ? row.gap * factor : 0) + "px";
  });
  return column.getBoundingClientRect().height;
}

// Hides the lowest shown row after the first; false when only the first is left.
function leaveOutLowestRow(shows) {
  for (let i = shows.length - 1; i > 0; --i) {
    if (shows[i]) {
      shows[i] = false;
      return true;
    }
  }
  return false;
}

// Fits the rows into height as the app does: all scaled down by one factor until they fit, not
// below the legible floor; past it the lowest rows are left out one by one.
function fitRows(rows, column, height, legibleFloor) {
  const shows = rows.map((row) => row.shown);
  const fitsAt = (factor) => layOut(rows, shows, factor, column) <= height;
  if (height <= 0 || fitsAt(1)) return;
  while (!fitsAt(legibleFloor)) {
    if (!leaveOutLowestRow(shows)) return;
  }
  if (fitsAt(1)) return;
  let low = legibleFloor;
  let high = 1;
  while (high - low > FACTOR_PRECISION) {
    const middle = (low + high) / 2;
    if (fitsAt(middle)) low = middle;
    else high = middle;
  }
  layOut(rows, shows, low, column);
}

function row(id, gap, size, shown, keepsGap, text, colour, weight) {
  const el = document.getElementById(id);
  el.textContent = text;
  el.style.color = colour || "";
  if (weight) el.style.fontWeight = weight;
  return { el, gapEl: el.previousElementSibling, size, gap, shown, keepsGap };
}

function drawSlide(slide) {
  const layout = slide.layout;
  const spacing = layout.spacing;
  const scale = window.innerHeight / layout.referenceHeight;
  const margin = spacing.margin * scale;
  const box = document.getElementById("box");
  Object.assign(box.style, {
    left: margin + "px", right: margin + "px", top: margin + "px", bottom: margin + "px",
  });
  const height = Math.max(0, window.innerHeight - 2 * margin);
  // The output blacked out: black, as the output window draws it then.
  document.getElementById("slide").classList.toggle("black", slide.black === true);
  document.getElementById("background").style.backgroundImage =
      slide.background ? 'url("' + slide.background + '")' : "none";

  const rowsEl = document.getElementById("rows");
  document.getElementById("announcementBox").hidden = slide.kind !== "announcement";
  rowsEl.hidden = slide.kind !== "line";
  if (slide.kind === "announcement") {
    const only = row("announcement", 0, slide.sizes.announcement * scale, true, true,
                     slide.announcement, slide.colours.gurbani);
    fitRows([only], only.el, height, layout.legibleFloor);
  }
  if (slide.kind !== "line") return;
  rowsEl.style.textAlign = slide.alignLeft ? "left" : "center";
  const s = slide.sizes;
  const v = slide.visible;
  const c = slide.colours;
  fitRows([
    row("gurbani", spacing.topGap * scale, s.gurbani * scale, true, true, slide.gurbani, c.gurbani, 700),
    row("translation", spacing.gap * scale, s.translation * scale, v.translation, true, slide.translation,
        c.text, 600),
    row("punjabi", spacing.gap * scale, s.punjabi * scale, v.punjabi, true, slide.punjabi, c.text, 600),
    row("roman", spacing.gap * scale, s.roman * scale, v.roman, true, slide.roman, c.text, 600),
    row("nextLine", spacing.nextLineGap * scale, s.gurbani * scale, v.nextLine, false, slide.nextLine,
        c.nextLine, 700),
  ], rowsEl, height, layout.legibleFloor);
}

// The lower third: the line, its translation and transliteration when the slide shows them, or
// the announcement; nothing on a blank slide.
function drawOverlay(slide) {
  const third = document.getElementById("third");
  third.hidden = slide.kind === "blank";
  if (third.hidden) return;
  const unit = window.innerHeight / 100;
  const line = slide.kind === "line";
  const rowsEl = document.getElementById("rows");
  fitRows([
    row("gurbani", 0, 6 * unit, true, false, line ? slide.gurbani : slide.announcement),
    row("translation", 1.2 * unit, 3.6 * unit, line && slide.visible.translation, false,
        slide.translation),
    row("roman", 0.8 * unit, 3.2 * unit, line && slide.visible.roman, false, slide.roman),
  ], rowsEl, 28 * unit, slide.layout.legibleFloor);
}

function draw() {
  if (!current) return;
  if (overlay) drawOverlay(current);
  else drawSlide(current);
}

function setReconnecting(on) {
  document.getElementById("reconnecting").hidden = !on;
}

function socketAddress() {
  const code = new URLSearchParams(location.search).get("code");
  const scheme = location.protocol === "https:" ? "wss:" : "ws:";
  return scheme + "//" + location.host + "/ws" + (code ? "?code=" + encodeURIComponent(code) : "");
}

let retries = 0;

function connect() {
  const socket = new WebSocket(socketAddress());
  let silence = null;
  const listen = () => {
    clearTimeout(silence);
    silence = setTimeout(() => socket.close(), SILENCE_LIMIT_MS);
  };
  socket.onopen = listen;
  socket.onmessage = (event) => {
    listen();
    if (event.data === "") return;
    retries = 0;
    current = JSON.parse(event.data);
    draw();
    setReconnecting(false);
  };
  socket.onclose = () => {
    clearTimeout(silence);
    setReconnecting(true);
    const delay = Math.min(RETRY_LAST_MS, RETRY_FIRST_MS * 2 ** retries);
    retries += 1;
    setTimeout(connect, delay);
  };
}

window.addEventListener("resize", draw);
document.fonts.ready.then(draw);
connect();

// Tarvik's browser output: keeps a WebSocket to the app, draws every slide it sends and, while
// the connection is down, retries with a growing delay and shows a "reconnecting" mark over
// the last slide. When the app no longer lets it in (the code changed, or too many wrong codes
// were tried on the network) it stops retrying and says so, with a field for the new code.
"use strict";

// The overlay fits its rows as the app fits the slide: not below about a third of their size.
const LEGIBLE_FLOOR = 1 / 3;
const FACTOR_PRECISION = 0.005;
// The server speaks at least every 10 s; silence for longer means the connection is lost.
const SILENCE_LIMIT_MS = 25000;
const RETRY_FIRST_MS = 250;
const RETRY_LAST_MS = 5000;
// A token of dandas, bars and digits ends a line of Gurbani (॥੪੦॥੧॥, ||40||1||): it stays on the
// line of the word before it.
const LINE_ENDING = /^[॥।|0-9੦-੯]+$/;

const overlay = document.body.classList.contains("overlay-page");
let current = null;

function fitted(size, factor) {
  return Math.max(1, Math.round(size * factor));
}

// Fills el with text's words, each with the line endings after it in a span that never breaks.
function fillUnbroken(el, text) {
  const units = [];
  for (const token of (text || "").split(" ").filter((t) => t !== "")) {
    if (units.length > 0 && LINE_ENDING.test(token)) units[units.length - 1] += " " + token;
    else units.push(token);
  }
  el.replaceChildren();
  units.forEach((unit, i) => {
    if (i > 0) el.append(" ");
    const span = document.createElement("span");
    span.className = "unit";
    span.textContent = unit;
    el.append(span);
  });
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

// Fits the overlay's rows into height: all scaled down by one factor until they fit, not below
// the legible floor; past it the lowest rows are left out one by one.
function fitRows(rows, column, height) {
  const shows = rows.map((row) => row.shown);
  const fitsAt = (factor) => layOut(rows, shows, factor, column) <= height;
  if (height <= 0 || fitsAt(1)) return;
  while (!fitsAt(LEGIBLE_FLOOR)) {
    if (!leaveOutLowestRow(shows)) return;
  }
  if (fitsAt(1)) return;
  let low = LEGIBLE_FLOOR;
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
  fillUnbroken(el, text);
  el.style.color = colour || "";
  if (weight) el.style.fontWeight = weight;
  return { el, gapEl: el.previousElementSibling, size, gap, shown, keepsGap };
}

// One row of the app's layout: its lines as the app broke them, at its place and size times unit.
// A line the browser's font draws wider than the app's is shrunk to the row's width.
function laidOutRow(laid, layout, unit) {
  const el = document.createElement("p");
  el.id = laid.name;
  el.className = "row " + (laid.gurmukhi ? "gurmukhi" : "latin");
  if (laid.gurmukhi) el.lang = "pa";
  else el.dir = "auto";
  const width = layout.safe.width * unit;
  Object.assign(el.style, {
    left: layout.safe.x * unit + "px", top: laid.top * unit + "px", width: width + "px",
    fontSize: laid.pixelSize * unit + "px", lineHeight: laid.lineHeight * unit + "px",
    fontWeight: laid.weight, color: laid.colour,
    textAlign: layout.alignLeft ? "left" : "center",
  });
  if (!laid.gurmukhi) el.style.fontFamily = '"' + laid.family + '", sans-serif';
  if (layout.outline) el.style.textShadow = outlineShadow(layout.outline, unit);
  // Coloured words come as the app's styled text: its words HTML-escaped, each marked word in a
  // <font color>, lines joined by <br>.
  const styled = laid.styled ? laid.styled.split("<br>") : null;
  laid.lines.forEach((text, i) => {
    if (i > 0) el.append(" ");
    const line = document.createElement("span");
    line.className = "line";
    if (styled) line.innerHTML = styled[i];
    else line.textContent = text;
    el.append(line);
  });
  return el;
}

// An outline around each glyph, as the output window draws it on a picture: the colour offset a
// hair's breadth (at least a pixel) to each side.
function outlineShadow(colour, unit) {
  const w = Math.max(1, 2 * unit) + "px";
  return ["-" + w + " 0", w + " 0", "0 -" + w, "0 " + w]
      .map((offset) => offset + " 0 " + colour).join(", ");
}

// A box of the layout ({x, y, width, height} in layout units) as a div placed on the slide.
function placedBox(className, laid, unit) {
  const el = document.createElement("div");
  el.className = className;
  Object.assign(el.style, {
    left: laid.x * unit + "px", top: laid.y * unit + "px",
    width: laid.width * unit + "px", height: laid.height * unit + "px",
  });
  return el;
}

// The dimming layer behind the block of rows, when chosen.
function backdrop(laid, unit) {
  const el = placedBox("backdrop", laid, unit);
  Object.assign(el.style, { background: laid.colour, borderRadius: laid.height * unit / 12 + "px" });
  return el;
}

// A soft band behind a word before a pause.
function band(laid, unit) {
  const el = placedBox("band", laid, unit);
  el.style.background = "linear-gradient(to right, transparent, " + laid.colour + " 30%, " +
      laid.colour + " 70%, transparent)";
  return el;
}

function shrinkToWidth(el) {
  const widest = Math.max(...Array.from(el.children, (line) => line.scrollWidth));
  const width = el.clientWidth;
  if (widest <= width) return;
  el.style.fontSize = parseFloat(el.style.fontSize) * width / widest + "px";
}

function drawSlide(slide) {
  const layout = slide.layout;
  const unit = Math.min(window.innerWidth / layout.width, window.innerHeight / layout.height);
  const box = document.getElementById("box");
  Object.assign(box.style, {
    width: layout.width * unit + "px", height: layout.height * unit + "px",
    left: (window.innerWidth - layout.width * unit) / 2 + "px",
    top: (window.innerHeight - layout.height * unit) / 2 + "px",
  });
  // The output blacked out: black, as the output window draws it then.
  const ground = document.getElementById("slide");
  ground.classList.toggle("black", slide.black === true);
  ground.style.backgroundColor = slide.black === true ? "" : layout.background || "";
  document.getElementById("background").style.backgroundImage =
      slide.background ? 'url("' + slide.background + '")' : "none";
  const rows = layout.rows.map((laid) => laidOutRow(laid, layout, unit));
  if (layout.place) {
    const place = laidOutRow(layout.place, layout, unit);
    place.style.textAlign = "right";
    rows.push(place);
  }
  const layers = layout.backdrop ? [backdrop(layout.backdrop, unit)] : [];
  box.replaceChildren(...layers, ...layout.bands.map((laid) => band(laid, unit)), ...rows);
  rows.forEach(shrinkToWidth);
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
  ], rowsEl, 28 * unit);
}

function draw() {
  if (!current) return;
  if (overlay) drawOverlay(current);
  else drawSlide(current);
}

function setReconnecting(on) {
  document.getElementById("reconnecting").hidden = !on;
}

// The page's session is in its cookie: the socket needs nothing in its address.
function socketAddress() {
  const scheme = location.protocol === "https:" ? "wss:" : "ws:";
  return scheme + "//" + location.host + "/ws";
}

let retries = 0;

// A form over the page that sends the code typed into it to this page's address; the app
// answers with a session and the page again.
function accessForm() {
  let form = document.getElementById("access");
  if (form) return form;
  form = document.createElement("form");
  form.id = "access";
  form.method = "get";
  const message = document.createElement("p");
  message.id = "access-message";
  message.setAttribute("role", "alert");
  const label = document.createElement("label");
  const input = document.createElement("input");
  Object.assign(input, { id: "access-code", name: "code", inputMode: "numeric",
                         pattern: "[0-9]{6}", autocomplete: "off", required: true });
  label.append("Code ", input);
  const button = document.createElement("button");
  button.textContent = "Show the slide";
  form.append(message, label, " ", button);
  document.body.append(form);
  return form;
}

function showAccess(message) {
  const form = accessForm();
  document.getElementById("access-message").textContent = message;
  form.hidden = false;
  document.getElementById("access-code").focus();
}

// After a refused socket, asks why: a page the app no longer lets in asks for the code instead
// of retrying with one that cannot work (which would count against nobody, but never ends).
function retryOrAsk(delay) {
  fetch("/text", { cache: "no-store" })
    .then((reply) => (reply.ok ? null : reply.json()))
    .then((refusal) => {
      if (!refusal) return setTimeout(connect, delay);
      showAccess(refusal.message);
      if (refusal.access === "wait") setTimeout(connect, RETRY_LAST_MS * 12);
    })
    .catch(() => setTimeout(connect, delay));
}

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
    if (retries > 1) retryOrAsk(delay);
    else setTimeout(connect, delay);
  };
}

window.addEventListener("resize", draw);
document.fonts.ready.then(draw);
connect();

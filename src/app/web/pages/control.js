// Tarvik's controller for a phone or tablet: finds a line, opens it on the desk, steps and shows
// lines, puts up the fixed slides, announcements and compositions, and blacks out the output.
// The desk carries out every command and sends its state back to every controller, so what
// this page shows is always what the desk shows. Typed Latin keys are mapped to Gurmukhi by the
// app, exactly as the desk's search field maps them.
"use strict";

const RETRY_FIRST_MS = 250;
const RETRY_LAST_MS = 5000;
const KEYBOARD = ["ੳ", "ਅ", "ੲ", "ਸ", "ਹ", "ਕ", "ਖ", "ਗ", "ਘ", "ਙ", "ਚ", "ਛ", "ਜ", "ਝ", "ਞ",
  "ਟ", "ਠ", "ਡ", "ਢ", "ਣ", "ਤ", "ਥ", "ਦ", "ਧ", "ਨ", "ਪ", "ਫ", "ਬ", "ਭ", "ਮ", "ਯ", "ਰ", "ਲ",
  "ਵ", "ੜ", "⌫"];

const el = (id) => document.getElementById(id);
let socket = null;
let retries = 0;
let nextSeq = 1;
const waiting = new Map();
let state = null;

function send(command, onAnswer) {
  if (!socket || socket.readyState !== WebSocket.OPEN) {
    el("refusal").textContent = "Not connected to the desk";
    return;
  }
  const seq = nextSeq++;
  if (onAnswer) waiting.set(seq, onAnswer);
  socket.send(JSON.stringify(Object.assign({ seq }, command)));
}

function button(text, onClick, className) {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = text;
  if (className) b.className = className;
  b.addEventListener("click", onClick);
  return b;
}

// ---- the search

function search() {
  const text = el("search").value;
  send({ do: "search", text, english: el("english").checked }, (answer) => {
    if (answer.query !== undefined && answer.query !== el("search").value.trim()) return;
    showHits(answer.hits || [], answer.query);
  });
}

// The hits of query; the list names the query it shows.
function showHits(hits, query) {
  const list = el("hits");
  list.dataset.query = query || "";
  list.replaceChildren();
  for (const hit of hits) {
    const b = button("", () => openHit(hit), "hit");
    b.setAttribute("role", "listitem");
    const line = document.createElement("span");
    line.className = "line";
    line.lang = "pa";
    line.textContent = hit.text;
    const place = document.createElement("span");
    place.className = "place";
    place.textContent = hit.place;
    b.append(line, place);
    b.setAttribute("aria-label", hit.text + ", " + hit.place);
    list.append(b);
  }
}

// Wide enough for the hits and the shabad side by side (a tablet): as control.css lays it out.
const sideBySide = window.matchMedia("(min-width: 900px)");

// The hit's shabad opens on the desk with the line on the slide. On a phone the hits make way for
// it; beside the shabad they stay, for the next hit.
function openHit(hit) {
  send({ do: "open", line: hit.id }, () => {
    if (sideBySide.matches) return;
    showHits([], "");
    el("search").blur();
    el("title").scrollIntoView({ block: "start" });
  });
}

// A Latin key typed into the Gurmukhi field goes to the app, which answers with the field's text.
function typeKey(event) {
  if (el("english").checked || event.inputType !== "insertText" || !event.data) return;
  if (!/^[\x21-\x7e]$/.test(event.data)) return;
  event.preventDefault();
  const field = el("search");
  const before = field.value.slice(0, field.selectionStart);
  const after = field.value.slice(field.selectionEnd);
  send({ do: "type", key: event.data, before, after }, (answer) => {
    if (answer.field === undefined) return;
    field.value = answer.field;
    const caret = Math.max(0, answer.field.length - after.length);
    field.setSelectionRange(caret, caret);
    search();
  });
}

function pressLetter(letter) {
  const field = el("search");
  field.value = letter === "⌫" ? field.value.slice(0, -1) : field.value + letter;
  search();
}

function buildKeyboard() {
  const keyboard = el("keyboard");
  for (const letter of KEYBOARD) {
    const b = button(letter, () => pressLetter(letter));
    if (letter === "⌫") b.setAttribute("aria-label", "Delete");
    keyboard.append(b);
  }
  el("keyboard-toggle").addEventListener("click", () => {
    keyboard.hidden = !keyboard.hidden;
    el("keyboard-toggle").setAttribute("aria-expanded", String(!keyboard.hidden));
    el("keyboard-toggle").setAttribute("aria-label",
      keyboard.hidden ? "Show the Gurmukhi keyboard" : "Hide the Gurmukhi keyboard");
  });
  el("keyboard-toggle").setAttribute("aria-label", "Show the Gurmukhi keyboard");
}

// ---- the desk's state

function showState(next) {
  state = next;
  el("live").textContent = state.live || "";
  el("title").textContent = state.title || "";
  const black = el("black");
  black.setAttribute("aria-pressed", String(!!state.black));
  const list = el("lines");
  list.replaceChildren();
  let live = null;
  state.lines.forEach((line, index) => {
    const item = document.createElement("li");
    const b = button(line.text, () => send({ do: "show", index, line: line.id }));
    if (line.live) {
      b.setAttribute("aria-current", "true");
      live = b;
    }
    item.append(b);
    list.append(item);
  });
  if (live) live.scrollIntoView({ block: "nearest" });
}

function showCatalogue(catalogue) {
  const fixed = el("fixed");
  fixed.replaceChildren();
  for (const name of catalogue.fixed) fixed.append(button(name, () => send({ do: "fixed", slide: name })));
  const banis = el("banis");
  banis.replaceChildren();
  for (const bani of catalogue.banis) {
    const b = button(bani.name, () => send({ do: "bani", bani: bani.id }));
    b.setAttribute("aria-label", bani.name + (bani.english ? " (" + bani.english + ")" : ""));
    banis.append(b);
  }
}

// ---- the connection

function hear(message) {
  const data = JSON.parse(message.data);
  if (data.catalogue) showCatalogue(data.catalogue);
  if (data.state) showState(data.state);
  el("refusal").textContent = data.refused || "";
  if (data.seq !== undefined && waiting.has(data.seq)) {
    const onAnswer = waiting.get(data.seq);
    waiting.delete(data.seq);
    if (!data.refused) onAnswer(data);
  }
}

function connect() {
  const scheme = location.protocol === "https:" ? "wss:" : "ws:";
  socket = new WebSocket(scheme + "//" + location.host + "/control/ws");
  socket.onopen = () => {
    retries = 0;
    el("connection").textContent = "Connected to the desk";
  };
  socket.onmessage = hear;
  socket.onclose = () => {
    el("connection").textContent = "Reconnecting to the desk…";
    const delay = Math.min(RETRY_LAST_MS, RETRY_FIRST_MS * 2 ** retries);
    retries += 1;
    // A page the app no longer lets in reloads into its question for the code.
    if (retries > 1) {
      fetch("/control", { cache: "no-store" })
        .then((reply) => (reply.ok ? setTimeout(connect, delay) : location.reload()))
        .catch(() => setTimeout(connect, delay));
    } else {
      setTimeout(connect, delay);
    }
  };
}

el("search").addEventListener("beforeinput", typeKey);
el("search").addEventListener("input", search);
el("english").addEventListener("change", () => {
  el("search").lang = el("english").checked ? "en" : "pa";
  el("search").placeholder = el("english").checked ? "Search: English words" : "Search: first letters";
  search();
});
el("previous").addEventListener("click", () => send({ do: "previous" }));
el("next").addEventListener("click", () => send({ do: "next" }));
el("home").addEventListener("click", () => send({ do: "home" }));
el("announce").addEventListener("click", () => send({ do: "announce", text: el("announcement").value }));
el("black").addEventListener("click", () => send({ do: "black", on: !(state && state.black) }));
buildKeyboard();
connect();

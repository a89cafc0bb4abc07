// The panel's web page: a canvas at the panel's pixel size, scaled to fit the screen without
// smoothing, fed by frame updates over a WebSocket; taps, the pointer and keys go back as
// short lines (page_messages.h). It says when the bench is gone and reconnects when it is back.
#include "web_page.h"

namespace bench::web {

namespace {

constexpr std::string_view Page = R"PAGE(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, user-scalable=no">
<title>VELDRA panel</title>
<style>
html, body { margin: 0; height: 100%; background: #101216; overflow: hidden; }
body { display: flex; align-items: center; justify-content: center; }
canvas { image-rendering: pixelated; image-rendering: crisp-edges; touch-action: none;
         outline: none; display: block; }
#status { position: fixed; left: 0; right: 0; top: 0; padding: 0.6em; text-align: center;
          font: 16px sans-serif; color: #ffd640; background: rgba(0, 0, 0, 0.8); }
#status[hidden] { display: none; }
</style>
</head>
<body>
<canvas id="panel" width="1" height="1" tabindex="0"></canvas>
<div id="status">Connecting to the bench...</div>
<script>
"use strict";
const canvas = document.getElementById("panel");
const context = canvas.getContext("2d", { alpha: false });
const status = document.getElementById("status");
const token = new URLSearchParams(location.search).get("token");
// What the page has seen, for the person's curiosity and for tests.
const page = { connected: false, bytes: 0, updates: 0, drawnAt: 0, hand: false };
window.benchPage = page;
let socket = null;
let drawing = Promise.resolve();
let pointer = { x: -1, y: -1, sentAt: 0 };

function fit() {
  const scale = Math.min(innerWidth / canvas.width, innerHeight / canvas.height);
  const shown = scale >= 1 ? Math.floor(scale) : scale; // whole factors stay crisp
  canvas.style.width = canvas.width * shown + "px";
  canvas.style.height = canvas.height * shown + "px";
}
addEventListener("resize", fit);

async function inflate(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

async function draw(buffer) {
  const view = new DataView(buffer);
  if (view.byteLength < 7 || view.getUint8(0) !== 0x46) return;
  const width = view.getUint16(1, true), height = view.getUint16(3, true);
  const count = view.getUint16(5, true);
  const rects = [];
  for (let i = 0; i < count; ++i) {
    const at = 7 + i * 8;
    rects.push([view.getUint16(at, true), view.getUint16(at + 2, true),
                view.getUint16(at + 4, true), view.getUint16(at + 6, true)]);
  }
  const pixels = await inflate(new Uint8Array(buffer, 7 + count * 8));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    fit();
  }
  let offset = 0;
  for (const [x, y, w, h] of rects) {
    const size = w * h * 4;
    if (w === 0 || h === 0 || offset + size > pixels.length) break;
    const image = new ImageData(new Uint8ClampedArray(pixels.buffer, offset, size), w, h);
    for (let k = 3; k < size; k += 4) image.data[k] = 255; // the panel is opaque
    context.putImageData(image, x, y);
    offset += size;
  }
  page.updates += 1;
  page.drawnAt = performance.now();
}

function say(text) {
  status.textContent = text;
  status.hidden = text === "";
}

function connect() {
  const scheme = location.protocol === "https:" ? "wss://" : "ws://";
  const query = token ? "?token=" + encodeURIComponent(token) : "";
  socket = new WebSocket(scheme + location.host + "/panel" + query);
  socket.binaryType = "arraybuffer";
  socket.onopen = () => { page.connected = true; say(""); };
  socket.onmessage = (event) => {
    if (typeof event.data === "string") {
      page.hand = event.data === "h1";
      canvas.style.cursor = page.hand ? "pointer" : "default";
      return;
    }
    page.bytes += event.data.byteLength;
    const buffer = event.data;
    drawing = drawing.then(() => draw(buffer)).catch(() => {});
  };
  socket.onclose = () => {
    page.connected = false;
    say("The bench is not running. Reconnecting when it is back...");
    setTimeout(connect, 1000);
  };
}

function send(line) {
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(line);
}

function framePixel(event) {
  const box = canvas.getBoundingClientRect();
  return { x: Math.floor((event.clientX - box.left) * canvas.width / box.width),
           y: Math.floor((event.clientY - box.top) * canvas.height / box.height) };
}

function inside(at) {
  return at.x >= 0 && at.y >= 0 && at.x < canvas.width && at.y < canvas.height;
}

// One click a tap: a held finger or button does not repeat.
canvas.addEventListener("pointerdown", (event) => {
  event.preventDefault();
  canvas.focus();
  if (event.button !== 0) return;
  const at = framePixel(event);
  pointer = { x: at.x, y: at.y, sentAt: pointer.sentAt };
  if (inside(at)) send("c " + at.x + " " + at.y);
});

// The pointer's place, at most twenty times a second, for the hand cursor and for keys.
canvas.addEventListener("pointermove", (event) => {
  const at = framePixel(event);
  const now = performance.now();
  if (!inside(at) || (at.x === pointer.x && at.y === pointer.y) || now - pointer.sentAt < 50)
    return;
  pointer = { x: at.x, y: at.y, sentAt: now };
  send("m " + at.x + " " + at.y);
});

// The bench's key names (as in the controls files) of the browser's key codes.
const named = { Enter: "Return", NumpadEnter: "KP_Enter", NumpadDecimal: "KP_Period",
  Backspace: "Backspace", Delete: "Delete", Insert: "Insert", Home: "Home", End: "End",
  ArrowLeft: "Left", ArrowRight: "Right", ArrowUp: "Up", ArrowDown: "Down",
  PageUp: "PageUp", PageDown: "PageDown", Space: "Space", Tab: "Tab" };
function keyName(code) {
  let match;
  if ((match = /^Key([A-Z])$/.exec(code))) return match[1];
  if ((match = /^Digit([0-9])$/.exec(code))) return match[1];
  if ((match = /^Numpad([0-9])$/.exec(code))) return "KP_" + match[1];
  if ((match = /^F([2-9]|1[0-2])$/.exec(code))) return "F" + match[1];
  return named[code] || "";
}
addEventListener("keydown", (event) => {
  if (event.repeat || event.ctrlKey || event.altKey || event.metaKey) return;
  const name = keyName(event.code);
  if (name === "") return;
  event.preventDefault();
  send("k " + name);
});

connect();
</script>
</body>
</html>
)PAGE";

} // namespace

std::string_view PageHtml() {
    return Page;
}

} // namespace bench::web

// The page's part: fetches and compiles kartoteka's module once a visit,
// runs it, each time in a new instance, in a worker (wasi.js) kept between
// runs that end, with the command line a control or the visitor gives;
// shows what it wrote and how it ended, or says why it could not run; and
// draws the list after each listing, from the lines the program printed.
"use strict";

// What index.html shows only when this script has not run.
document.documentElement.classList.add("scripted");

const seconds = 5; // how long a run may take from its start before it is stopped
const svg = "http://www.w3.org/2000/svg";
const byId = (id) => document.getElementById(id);
let runs = 0;
let compiled = null; // the promise of the compiled module, once it is asked for
let worker = null; // the worker, kept while the runs it was given end
let current = null; // the run under way: its number, timer and what it wrote

// A reason the program cannot run, said to the visitor as it is.
class Failure extends Error {}

function say(text, failed = false) {
  byId("status").textContent = text;
  byId("status").className = failed ? "failed" : "";
}

// OUTPUT in PRE, each line an element of its own, so that a line that
// wraps is told from the next; the text stays what the program wrote,
// each line's newline kept but not drawn as an empty line after it.
function fill(pre, output) {
  const lines = output.match(/[^\n]*\n|[^\n]+$/g) ?? [];
  pre.replaceChildren(
    ...lines.map((line) => {
      const span = document.createElement("span");
      span.className = "line";
      span.textContent = line.replace(/\n$/, "");
      if (line.endsWith("\n")) {
        const newline = document.createElement("span");
        newline.className = "newline";
        newline.textContent = "\n";
        span.append(newline);
      }
      return span;
    }),
  );
}

function show(stdout, stderr) {
  fill(byId("stdout"), stdout);
  fill(byId("stderr"), stderr);
  byId("errors").hidden = stderr === "";
  byId("copy").disabled = stdout === "";
  byId("copied").textContent = "";
  byId("drawings").replaceChildren(...listings(stdout).map(drawing));
  if (stdout !== "" && byId("drawings").children.length === 0) {
    byId("drawings").textContent = "This run listed no list.";
  }
}

// The people of each listing of OUTPUT, from the head on: the lines
// between a heading "Vypis seznamu:" and the separator "---".
function listings(output) {
  const lines = output.split("\n");
  const found = [];
  lines.forEach((line, at) => {
    if (line !== "Vypis seznamu:") return;
    const end = lines.indexOf("---", at);
    found.push(lines.slice(at + 1, end < 0 ? lines.length : end));
  });
  return found.map((people, i) => ({
    number: i + 1,
    people,
    before: found[i - 1] ?? [],
  }));
}

function element(name, attributes, text = "") {
  const made = document.createElementNS(svg, name);
  for (const [key, value] of Object.entries(attributes))
    made.setAttribute(key, value);
  made.textContent = text;
  return made;
}

// The parts of a person's line after the name, in rows short enough for
// a node's box at its smallest.
function rows(parts) {
  const made = [];
  for (const part of parts) {
    const last = made.length - 1;
    if (last >= 0 && made[last].length + part.length < 26)
      made[last] += `, ${part}`;
    else made.push(part);
  }
  return made;
}

// A figure of one listing: start, each node (its person, and the arrow of
// its dalsi to the next) and the end, from the top down, with a caption
// that says the same.
function drawing({ number, people, before }) {
  const width = 280;
  const middle = width / 2;
  const gap = 28; // between boxes, for the arrow
  const picture = element("svg", {
    class: "drawing",
    role: "img",
    "aria-labelledby": `caption-${number}`,
  });
  const arrow = (from, to) => {
    const head = element("g", { class: "arrow" });
    head.append(
      element("line", { x1: middle, y1: from, x2: middle, y2: to }),
      element("path", {
        d: `M${middle - 6} ${to - 8} L${middle} ${to} L${middle + 6} ${to - 8}`,
      }),
    );
    picture.append(head);
  };
  picture.append(
    element(
      "text",
      { class: "end", x: middle, y: 16, "text-anchor": "middle" },
      "start",
    ),
  );
  let y = 22 + gap;
  arrow(22, y);
  const names = [];
  for (const line of people) {
    const [name, ...rest] = line.split(", ");
    names.push(name);
    const fields = rows(rest);
    const rule = y + 38 + 17 * (fields.length - 1) + 8;
    const bottom = rule + 24;
    picture.append(
      element("rect", {
        class: "node",
        x: 1,
        y,
        width: width - 2,
        height: bottom - y,
      }),
      element("line", {
        class: "rule",
        x1: 1,
        y1: rule,
        x2: width - 1,
        y2: rule,
      }),
      element("text", { class: "name", x: 10, y: y + 20 }, name),
      ...fields.map((row, i) =>
        element("text", { class: "field", x: 10, y: y + 38 + 17 * i }, row),
      ),
      element("text", { class: "field", x: 10, y: rule + 17 }, "dalsi"),
    );
    arrow(bottom, bottom + gap);
    y = bottom + gap;
  }
  picture.append(
    element(
      "text",
      { class: "end", x: middle, y: y + 14, "text-anchor": "middle" },
      "null: the end of the list",
    ),
  );
  picture.setAttribute("viewBox", `0 0 ${width} ${y + 20}`);
  const kept = names.filter((name, i) => before.includes(people[i]));
  const caption = document.createElement("figcaption");
  caption.id = `caption-${number}`;
  caption.textContent =
    `Listing ${number}: start points to the node of ${names.join(", whose dalsi points to the node of ")}, ` +
    "whose dalsi is null, the end of the list. Each node holds its own copy of the record it was given." +
    kept
      .map(
        (name) =>
          ` The node of ${name} was made by an earlier insertion, so it still shows the values ${name} had then, ` +
          "although the one record variable has been filled with the next person since.",
      )
      .join("");
  const figure = document.createElement("figure");
  figure.append(picture, caption);
  return figure;
}

// The module, fetched and compiled, the loading said as it goes.
async function load() {
  say("Loading kartoteka.wasm…");
  let response;
  try {
    response = await fetch("kartoteka.wasm");
  } catch (error) {
    throw new Failure(
      `kartoteka.wasm could not be loaded (${error.message}): check the connection, and load the page again.`,
    );
  }
  if (!response.ok) {
    throw new Failure(
      `kartoteka.wasm could not be loaded (${response.status} ${response.statusText}): serve the whole folder ` +
        "the zip unpacks into.",
    );
  }
  const size = Number(response.headers.get("Content-Length"));
  const parts = [];
  let got = 0;
  const reader = response.body.getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    got += value.length;
    const kb = (bytes) => Math.round(bytes / 1024);
    say(
      `Loading kartoteka.wasm: ${kb(got)}${size ? ` of ${kb(size)}` : ""} KB…`,
    );
  }
  const bytes = new Uint8Array(got);
  parts.reduce((at, part) => (bytes.set(part, at), at + part.length), 0);
  try {
    return await WebAssembly.compile(bytes);
  } catch (error) {
    // A module that validates was refused, not damaged.
    if (WebAssembly.validate(bytes)) {
      throw new Failure(
        `the browser refused to compile kartoteka.wasm (${error.message}). The server's Content Security ` +
          "Policy must allow WebAssembly: add 'wasm-unsafe-eval' to its script-src, or serve the page without one.",
      );
    }
    throw new Failure(
      `kartoteka.wasm is damaged (${error.message}): unpack it from the zip again.`,
    );
  }
}

// Ends the run under way, if any, and its worker with it, so that
// nothing of it goes on.
function endRun() {
  if (current === null) return;
  clearTimeout(current.timer);
  current = null;
  worker.terminate();
  worker = null;
}

// Shows what the run under way wrote, and ends it; says, for a run that
// did not end well, that this is what it wrote before.
function showWritten() {
  const text = (fd) =>
    new TextDecoder().decode(
      new Uint8Array(current.written[fd].flatMap((bytes) => [...bytes])),
    );
  const [stdout, stderr] = [text(1), text(2)];
  show(stdout, stderr);
  clearTimeout(current.timer);
  current = null;
  return stdout + stderr === ""
    ? "It wrote nothing."
    : "What it wrote before is shown.";
}

function ended(data) {
  const written = showWritten();
  if ("status" in data) {
    say(
      data.status === 0
        ? "Exit status: 0"
        : `Exit status: ${data.status}: the run failed.`,
      data.status !== 0,
    );
  } else if ("trap" in data) {
    say(
      `kartoteka did not end: its module stopped at a trap (${data.trap}), a fault of the module, with no ` +
        `exit status. ${written}`,
      true,
    );
  } else {
    say(`kartoteka could not be run: ${data.error}`, true);
  }
}

function heard({ data }) {
  if (current === null || data.run !== current.number) return;
  if ("started" in data) {
    say("Running kartoteka…");
    current.timer = setTimeout(overrun, seconds * 1000);
  } else if ("fd" in data) {
    current.written[data.fd].push(data.bytes);
  } else {
    ended(data);
  }
}

function overrun() {
  const written = showWritten();
  worker.terminate();
  worker = null;
  say(
    `kartoteka did not end within ${seconds} seconds of its start, and was stopped: its worker was ended. ` +
      written,
    true,
  );
}

// Why the worker could not start: asked of the server, since the browser
// does not tell the page.
async function workerFailed() {
  endRun();
  worker = null; // whether a run was under way or not: the next makes another
  show("", "");
  let why = "could not be loaded or run";
  try {
    const response = await fetch("wasi.js", { cache: "no-store" });
    const type = response.headers.get("Content-Type") ?? "no type";
    if (!response.ok) {
      why = `could not be loaded (${response.status} ${response.statusText}): serve the whole folder the zip unpacks into`;
    } else if (!/^(text|application)\/(javascript|ecmascript)\b/.test(type)) {
      why =
        `was sent as ${type}, not as JavaScript, so the browser would not run it: have the server give .js ` +
        "files the type text/javascript";
    }
  } catch {
    why += ": check the connection, and load the page again";
  }
  say(`kartoteka could not be run: wasi.js, the page's WASI, ${why}.`, true);
}

function newWorker() {
  const made = new Worker("wasi.js");
  made.onmessage = heard;
  made.onerror = (event) => {
    event.preventDefault();
    workerFailed();
  };
  return made;
}

async function run(args) {
  endRun();
  const number = ++runs;
  byId("command").textContent =
    `Run ${number}: ${["kartoteka", ...args].join(" ")}`;
  if (location.protocol === "file:") {
    show("", "");
    say(
      "kartoteka could not be run: browsers run this page's program only when a web server serves the page, not " +
        "from a file. Serve the folder the zip unpacks into, for instance with python3 -m http.server --bind " +
        "127.0.0.1 in it, and open http://127.0.0.1:8000/.",
      true,
    );
    return;
  }
  let module;
  try {
    // A failed load is not kept: the next run tries again.
    compiled ??= load().catch((error) => {
      compiled = null;
      throw error;
    });
    module = await compiled;
  } catch (error) {
    if (number !== runs) return;
    show("", "");
    say(
      `kartoteka could not be run: ${error instanceof Failure ? error.message : error}`,
      true,
    );
    return;
  }
  // A later run, asked for while this one's module loaded, runs instead.
  if (number !== runs) return;
  say(worker ? "Running kartoteka…" : "Loading wasi.js, the page's WASI…");
  worker ??= newWorker();
  current = { number, timer: null, written: { 1: [], 2: [] } };
  worker.postMessage({ run: number, module, args: ["kartoteka", ...args] });
}

// The words of LINE as a shell splits plain words, at blanks; or the
// first character in it that a shell would read as more than a letter.
function words(line) {
  const special = line.match(/["'\\$`|&;<>()*?[\]{}#~!]/);
  if (special) return { special: special[0] };
  return { words: line.split(/[ \t\n]+/).filter((word) => word !== "") };
}

document.addEventListener("DOMContentLoaded", () => {
  for (const button of document.querySelectorAll("button[data-args]")) {
    button.addEventListener("click", () =>
      run(button.dataset.args ? [button.dataset.args] : []),
    );
  }
  byId("controls").addEventListener("submit", (event) => {
    event.preventDefault();
    const line = words(byId("args").value);
    if (line.words) {
      run(line.words);
      return;
    }
    say(
      `kartoteka was not run: the command line holds ${line.special}, which a shell reads as more than a ` +
        "letter. This page takes plain words alone, split at blanks.",
      true,
    );
  });
  byId("copy").addEventListener("click", async () => {
    const output = byId("stdout");
    try {
      await navigator.clipboard.writeText(output.textContent);
      byId("copied").textContent = "Copied.";
    } catch {
      // Where the page may not write the clipboard, the visitor can.
      getSelection().selectAllChildren(output);
      byId("copied").textContent = "Selected: copy it with Ctrl+C.";
    }
  });
  byId("enabled").disabled = false;
  run([]);
});

// The page's part: runs kartoteka's module, each time anew, in a worker of
// its own (wasi.js), with the command line a control gives; shows what it
// wrote and how it ended, or says why it could not run; and draws the list
// after each listing, from the lines the program printed.
"use strict";

const seconds = 5; // how long a run may take before it is stopped
const svg = "http://www.w3.org/2000/svg";
const byId = (id) => document.getElementById(id);
let runs = 0;
let current = null; // the worker of the run under way, and its timer

function say(text, failed = false) {
  byId("status").textContent = text;
  byId("status").className = failed ? "failed" : "";
}

function show(stdout, stderr) {
  byId("stdout").textContent = stdout;
  byId("stderr").textContent = stderr;
  byId("errors").hidden = stderr === "";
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

// A figure of one listing: start, each node (its person, and the arrow of
// its dalsi to the next) and the end, with a caption that says the same.
function drawing({ number, people, before }) {
  const names = people.map((line) => line.split(",")[0]);
  const box = 64;
  const height = 40 + people.length * (box + 24) + 30;
  const picture = element("svg", {
    viewBox: `0 0 320 ${height}`,
    role: "img",
    "aria-labelledby": `caption-${number}`,
  });
  const arrow = (y) => {
    picture.append(
      element("line", { x1: 160, y1: y, x2: 160, y2: y + 18, stroke: "black" }),
    );
    picture.append(
      element("path", {
        d: `M154 ${y + 12} L160 ${y + 20} L166 ${y + 12}`,
        fill: "none",
        stroke: "black",
      }),
    );
  };
  picture.append(
    element(
      "text",
      { x: 160, y: 18, "text-anchor": "middle", "font-weight": "bold" },
      "start",
    ),
  );
  arrow(22);
  people.forEach((line, i) => {
    const y = 44 + i * (box + 24);
    const [name, ...rest] = line.split(", ");
    picture.append(
      element("rect", {
        x: 10,
        y,
        width: 300,
        height: box,
        fill: "#eef",
        stroke: "black",
      }),
    );
    picture.append(
      element("line", {
        x1: 10,
        y1: y + box - 20,
        x2: 310,
        y2: y + box - 20,
        stroke: "black",
      }),
    );
    picture.append(
      element("text", { x: 18, y: y + 18, "font-weight": "bold" }, name),
    );
    picture.append(
      element("text", { x: 18, y: y + 36, "font-size": 13 }, rest.join(", ")),
    );
    picture.append(
      element("text", { x: 18, y: y + box - 6, "font-size": 13 }, "dalsi"),
    );
    arrow(y + box);
  });
  picture.append(
    element(
      "text",
      { x: 160, y: height - 8, "text-anchor": "middle" },
      "null: the end of the list",
    ),
  );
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

function endRun() {
  if (current === null) return;
  clearTimeout(current.timer);
  current.worker.terminate();
  current = null;
}

function run(args) {
  endRun();
  runs += 1;
  byId("command").textContent =
    `Run ${runs}: ${["kartoteka", ...args].join(" ")}`;
  show("", "");
  if (location.protocol === "file:") {
    say(
      "kartoteka could not be run: browsers run this page's program only when a web server serves the page, not " +
        "from a file. Serve the folder the zip unpacks into, for instance with python3 -m http.server --bind " +
        "127.0.0.1 in it, and open http://127.0.0.1:8000/.",
      true,
    );
    return;
  }
  say("Running kartoteka…");
  const worker = new Worker("wasi.js");
  const timer = setTimeout(() => {
    endRun();
    say(
      `kartoteka did not end within ${seconds} seconds, and was stopped.`,
      true,
    );
  }, seconds * 1000);
  current = { worker, timer };
  worker.onmessage = ({ data }) => {
    endRun();
    if (data.error) {
      say(`kartoteka could not be run: ${data.error}`, true);
      return;
    }
    show(data.stdout, data.stderr);
    say(
      data.status === 0
        ? "Exit status: 0"
        : `Exit status: ${data.status}: the run failed.`,
      data.status !== 0,
    );
  };
  worker.onerror = (event) => {
    event.preventDefault();
    endRun();
    say(
      "kartoteka could not be run: wasi.js, the page's WASI, could not be loaded or run: serve the whole folder " +
        "the zip unpacks into.",
      true,
    );
  };
  worker.postMessage({
    module: new URL("kartoteka.wasm", location.href).href,
    args: ["kartoteka", ...args],
  });
}

for (const button of document.querySelectorAll("button[data-args]")) {
  button.addEventListener("click", () =>
    run(button.dataset.args ? [button.dataset.args] : []),
  );
}
run([]);

// Opens kartoteka's web page in Debian's Chromium, through playwright-core,
// as a visitor does, and says what in it is not as it should be; exits 1
// if anything is not. BASE is the address of helpers/serve.mjs, serving
// copies of the page (see wasi/page_runs_in_a_browser.sh) in the manners
// it names: page/ as it is made, and damaged/, no-module/, no-worker/,
// no-script/, failing/, trapping/, endless/ and counting/, each with one
// file changed or missing. FOLDER is where page/ lies on disk, to open it
// from a file:// address too; PROGRAM is the Linux program, whose answers
// the page's must be; screenshots go to OUT.
//   node page_in_chromium.mjs BASE FOLDER PROGRAM OUT PROFILE
import { execFileSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { argv, exit } from "node:process";
import { createRequire } from "node:module";
import { setTimeout as sleep } from "node:timers/promises";
import { chromium } from "playwright-core";

const [base, folder, program, out, profile] = argv.slice(2);
const axe = await readFile(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);
// What the Linux program writes given the command line LINE, split by a
// shell.
const native = (line) =>
  execFileSync("bash", ["-c", `exec "$0" ${line}`, program], {
    encoding: "utf8",
  });
const faults = [];
const fault = (what) => {
  faults.push(what);
  console.log(`not so: ${what}`);
};
const same = (what, got, want) =>
  got === want ||
  fault(`${what}: ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);

const context = await chromium.launchPersistentContext(profile, {
  executablePath: "/usr/bin/chromium",
  args: [
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--no-first-run",
  ],
});
let modules = 0;
context.on("request", (request) => {
  if (request.url().endsWith("/kartoteka.wasm")) modules++;
});
// What each page says as it goes: the layout shifts no input caused, each
// status it shows (and its word that page.js did not run, when that is
// seen), and whether the output, once shown, was ever emptied.
await context.addInitScript(() => {
  const seen = {
    shifts: 0,
    statuses: [],
    times: [], // when each was first shown, in seconds from the request
    collapsed: false,
    output: false,
  };
  globalThis.seen = seen;
  new PerformanceObserver((list) => {
    for (const shift of list.getEntries())
      if (!shift.hadRecentInput) seen.shifts += shift.value;
  }).observe({ type: "layout-shift", buffered: true });
  new MutationObserver(() => {
    const without = document.querySelector(".without-page-js");
    const status = without?.checkVisibility()
      ? without.textContent.trim()
      : document.getElementById("status")?.textContent;
    if (status && status !== seen.statuses.at(-1)) {
      seen.statuses.push(status);
      seen.times.push(performance.now() / 1000);
    }
    const stdout = document.getElementById("stdout")?.textContent ?? "";
    if (stdout !== "") seen.output = true;
    else if (seen.output) seen.collapsed = true;
  }).observe(document, { subtree: true, childList: true, characterData: true });
});
const page = context.pages()[0] ?? (await context.newPage());
page.on("pageerror", (error) => fault(`the page threw ${error.message}`));
// The console's errors, where the page is to say none.
let errors = [];
page.on("console", (message) => {
  if (message.type() === "error")
    errors.push(`${page.url()}: ${message.text()}`);
});
const workers = [];
page.on("worker", (worker) => workers.push(worker));

// What the page shows once the run NUMBER has ended, or once it has
// settled when no number is given: the status line and whether it is
// marked as a failure, standard output and error (null when hidden),
// and each drawing of the list.
async function shown(number = null, timeout = 15000) {
  return (
    (await read(number, timeout).catch((error) =>
      fault(`${page.url()}: the page cannot be read: ${error.message}`),
    )) ?? { status: "", drawings: [] }
  );
}
async function read(number, timeout) {
  try {
    await page.waitForFunction(
      (number) =>
        !/^(Running|Loading)/.test(
          document.getElementById("status")?.textContent ?? "",
        ) &&
        (number === null ||
          document
            .getElementById("command")
            ?.textContent.startsWith(`Run ${number}:`)),
      number,
      { timeout },
    );
  } catch {
    fault(
      `${page.url()}: the page still says it is running, after ${timeout / 1000} seconds`,
    );
  }
  return page.evaluate(() => {
    const visible = (element) => element?.checkVisibility() ?? false;
    const text = (id) => {
      const element = document.getElementById(id);
      return visible(element) ? element.textContent : null;
    };
    const box = (element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom };
    };
    // The colour a shape is seen on where nothing under it is painted.
    const probe = document.createElement("div");
    probe.style.backgroundColor = "Canvas";
    document.body.append(probe);
    const canvas = getComputedStyle(probe).backgroundColor;
    probe.remove();
    const said = [...document.querySelectorAll("#status, .failed")].filter(
      visible,
    );
    const [output, status] = ["stdout", "status"].map((id) =>
      document.getElementById(id)?.getBoundingClientRect(),
    );
    return {
      status: said.map((p) => p.textContent.trim()).join(" "),
      marked: said.some(
        (p) =>
          getComputedStyle(p).color !== getComputedStyle(document.body).color,
      ),
      stdout: text("stdout"),
      stderr: text("stderr"),
      statusAfter: output && status ? status.top >= output.bottom : null,
      boxes: ["stdout", "stderr"]
        .map((id) => document.getElementById(id))
        .filter(visible)
        .map((pre) => ({
          id: pre.id,
          scrolls: pre.scrollWidth > pre.clientWidth,
          width: `${pre.scrollWidth} px in ${pre.clientWidth}`,
          right: pre.getBoundingClientRect().right,
        })),
      drawings: [...document.querySelectorAll("svg[role=img]")].map((svg) => ({
        texts: [...svg.querySelectorAll("text")].map((t) => ({
          text: t.textContent,
          box: box(t),
          fill: getComputedStyle(t).fill,
          px: parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a,
        })),
        nodes: [...svg.querySelectorAll("rect")].map((r) => ({
          box: box(r),
          fill: getComputedStyle(r).fill,
          stroke: getComputedStyle(r).stroke,
        })),
        arrows: [...svg.querySelectorAll("g")].map((g) => ({
          box: box(g),
          head: box(g.querySelector("path") ?? g),
          strokes: [...g.children].map((part) => getComputedStyle(part).stroke),
        })),
        whole: box(svg),
        alternative: [
          svg.getAttribute("aria-label"),
          ...[...svg.querySelectorAll("title, desc")].map((t) => t.textContent),
        ]
          .concat(
            (svg.getAttribute("aria-labelledby") ?? "")
              .split(" ")
              .map((id) => document.getElementById(id)?.textContent),
          )
          .join(" "),
      })),
      canvas,
      run: document.getElementById("command")?.textContent ?? "",
      wide:
        document.documentElement.scrollWidth >
        document.documentElement.clientWidth,
      viewport: document.documentElement.clientWidth,
      words: document.body.innerText,
      controls: [...document.querySelectorAll("button, input")].map((control) =>
        control.matches(":disabled"),
      ),
      seen: globalThis.seen,
    };
  });
}

// The people of each listing in OUTPUT, newest first, by name.
const listings = (output) =>
  output
    .split("Vypis seznamu:\n")
    .slice(1)
    .map((listing) =>
      listing
        .split("---\n")[0]
        .trim()
        .split("\n")
        .map((line) => line.split(",")[0]),
    );

// The contrast of two colours, rgb(...) or rgba(...), as WCAG counts it.
function contrast(one, two) {
  const luminance = (colour) => {
    const [r, g, b] = colour
      .match(/[\d.]+/g)
      .slice(0, 3)
      .map((c) => {
        const s = c / 255;
        return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(one), luminance(two)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}
const inside = (inner, outer, slack = 0.5) =>
  inner.left >= outer.left - slack &&
  inner.right <= outer.right + slack &&
  inner.top >= outer.top - slack &&
  inner.bottom <= outer.bottom + slack;

// The drawing DRAWING of the listing of NAMES, as a visitor sees it: the
// text readable, on what it is drawn on; the head's node first, above or
// left of the next; an arrow from start to it, from each node to the
// next, and from the last to null; nothing outside the picture.
function drawingShows(where, drawing, names, canvas) {
  const node = (text) =>
    drawing.nodes.find((n) => inside(text.box, n.box)) ?? null;
  for (const text of drawing.texts) {
    if (text.px < 12)
      fault(`${where}: "${text.text}" is drawn ${text.px.toFixed(1)} px high`);
    if (!inside(text.box, drawing.whole))
      fault(`${where}: "${text.text}" lies outside the drawing`);
    const under = node(text)?.fill ?? canvas;
    if (contrast(text.fill, under) < 4.5)
      fault(`${where}: "${text.text}" is ${text.fill} on ${under}`);
  }
  for (const shape of [
    ...drawing.nodes.map((n) => n.stroke),
    ...drawing.arrows.flatMap((a) => a.strokes),
  ]) {
    if (shape === "none" || contrast(shape, canvas) < 3)
      fault(`${where}: a node or an arrow is drawn ${shape} on ${canvas}`);
  }
  const label = (pattern) =>
    drawing.texts.find((t) => pattern.test(t.text) && node(t) === null)?.box;
  const boxes = names.map((name) => {
    const text = drawing.texts.find((t) => t.text === name);
    return text && node(text)?.box;
  });
  if (boxes.some((b) => !b)) {
    fault(`${where}: not every one of ${names} has a node of its own`);
    return;
  }
  const chain = [label(/^start/), ...boxes, label(/^null/)];
  if (!chain[0] || !chain.at(-1)) {
    fault(`${where}: start or null is not drawn beside the nodes`);
    return;
  }
  for (let i = 1; i < chain.length; i++) {
    const [from, to] = [chain[i - 1], chain[i]];
    const down = to.top >= from.bottom - 1;
    if (!down && to.left < from.right - 1) {
      fault(`${where}: item ${i + 1} of the list stands before item ${i}`);
      continue;
    }
    const near = (a, b) => Math.abs(a - b) <= 4;
    const arrow = drawing.arrows.find(({ box, head }) =>
      down
        ? near(box.top, from.bottom) &&
          near(box.bottom, to.top) &&
          near(head.bottom, to.top) &&
          box.left >= Math.max(from.left, to.left) &&
          box.right <= Math.min(from.right, to.right)
        : near(box.left, from.right) &&
          near(box.right, to.left) &&
          near(head.right, to.left),
    );
    if (!arrow)
      fault(`${where}: no arrow goes from item ${i} of the list to the next`);
  }
  if (drawing.arrows.length !== chain.length - 1)
    fault(
      `${where}: ${drawing.arrows.length} arrows, for ${chain.length - 1} links`,
    );
}

// A run of the program in the page, read as its visitor reads it, which
// is to show what the Linux program writes given the command line LINE.
async function runShows(where, line, number, timeout) {
  const seen = await shown(number, timeout);
  const wanted = native(line);
  same(`${where}: standard output`, seen.stdout, wanted);
  same(`${where}: standard error`, seen.stderr, null);
  same(`${where}: status`, seen.status, "Exit status: 0");
  if (seen.marked) fault(`${where}: the run is marked as a failure`);
  if (!seen.statusAfter)
    fault(`${where}: the exit status is not shown after the output`);
  if (seen.wide) fault(`${where}: the page scrolls sideways`);
  for (const box of seen.boxes ?? [])
    if (box.scrolls || box.right > seen.viewport)
      fault(`${where}: the lines of ${box.id} do not fit its box`);
  const smallest = Math.min(
    ...seen.drawings.flatMap((d) => d.texts.map((t) => t.px)),
  );
  console.log(
    `${where}: ${seen.boxes?.map((b) => `${b.id} ${b.width}`).join(", ")}` +
      (seen.drawings.length
        ? `, drawings' text ${smallest.toFixed(1)} px and up`
        : ""),
  );
  const drawn = listings(wanted);
  same(`${where}: drawings of the list`, seen.drawings.length, drawn.length);
  seen.drawings.forEach((drawing, i) => {
    drawingShows(`${where}: drawing ${i + 1}`, drawing, drawn[i], seen.canvas);
    for (const name of drawn[i])
      if (!drawing.alternative.includes(name))
        fault(
          `${where}: drawing ${i + 1}'s text alternative does not name ${name}`,
        );
    if (i > 0 && !/copy/.test(drawing.alternative))
      fault(
        `${where}: drawing ${i + 1} does not say why the older node keeps its values`,
      );
  });
  return seen;
}

// The page of the manner MANNER opened anew, with nothing seen yet.
async function open(manner, copy = "page") {
  errors = [];
  modules = 0;
  workers.length = 0;
  await page.goto(`${base}/${manner}/${copy}/`);
}
function noErrors(where) {
  for (const error of errors)
    fault(`${where}: the console says ${error.replace(/\s+/g, " ")}`);
  errors = [];
}
async function audit(where) {
  await page.evaluate(axe);
  const found = await page.evaluate(() => globalThis.axe.run());
  for (const violation of found.violations.filter((v) =>
    ["serious", "critical"].includes(v.impact),
  )) {
    fault(
      `${where}: axe-core finds ${violation.impact}: ${violation.id}, ${violation.help}`,
    );
  }
}

// At each width, under the page's own Content Security Policy: the page
// runs the program on opening and with each control, as the Linux
// program runs, within the width, its drawings readable, nothing moving
// as it loads and nothing emptied between runs.
for (const [width, height, name] of [
  [1280, 900, "desktop"],
  [375, 800, "phone"],
  [320, 640, "small-phone"],
]) {
  await page.setViewportSize({ width, height });
  await open("strict");
  const first = await runShows(`${name}, on opening`, "", 1);
  await sleep(200);
  const shifts = await page.evaluate(() => globalThis.seen.shifts);
  console.log(`${name}: layout shift on opening ${shifts.toFixed(3)}`);
  if (shifts > 0.1)
    fault(`${name}: the page's layout shifts by ${shifts.toFixed(3)}`);
  for (const [word, gloss] of [
    ["Vypis seznamu", "list"],
    ["nar.", "born"],
    ["prumer", "average"],
    ["ucitel", "teacher"],
  ]) {
    if (
      !new RegExp(`${word.replace(".", "\\.")}[^\\n]*${gloss}`, "i").test(
        first.words,
      )
    )
      fault(`${name}: ${word} is not glossed as ${gloss}`);
  }
  await audit(name);
  await page.screenshot({ path: `${out}/page-${name}.png`, fullPage: true });
  const runs = new Set([first.run]);
  let number = 1;
  for (const [button, line] of [
    [/--help/, "--help"],
    [/--version/, "--version"],
    [/again/i, ""],
  ]) {
    try {
      await page.getByRole("button", { name: button }).click({ timeout: 2000 });
    } catch {
      fault(`${name}: there is no button ${button}`);
      continue;
    }
    number++;
    runs.add((await runShows(`${name}, after ${button}`, line, number)).run);
  }
  if (runs.size !== 4)
    fault(`${name}: the controls did not each start a run (${runs.size} runs)`);
  if (modules !== 1 || workers.length !== 1)
    fault(
      `${name}: 4 runs fetched the module ${modules} times, in ${workers.length} workers, not once in one`,
    );
  if (await page.evaluate(() => globalThis.seen.collapsed))
    fault(`${name}: the output was emptied between runs`);
  noErrors(name);
}

// A command line typed, and run with Enter, gives what the Linux program
// gives for it; one that a shell would read as more than plain words is
// not run, and the page says why.
await page.setViewportSize({ width: 1280, height: 900 });
await open("strict");
let number = 1;
await shown(number);
for (const line of [
  "",
  "--help",
  " --version\t",
  "--hel",
  "--help --help",
  "--help -v soubor.txt",
  "-- --help",
  "--versión",
]) {
  await page.getByLabel("Command line").fill(line);
  await page.getByLabel("Command line").press("Enter");
  number++;
  await runShows(`the command line "${line}"`, line, number);
}
for (const line of ["'--help'", "--help; true", "$HOME", "--help > file"]) {
  await page.getByLabel("Command line").fill(line);
  await page.getByRole("button", { name: "Run", exact: true }).click();
  const seen = await shown();
  if (!/not run.*plain words/s.test(seen.status) || !seen.marked)
    fault(`the command line "${line}": the page says "${seen.status}"`);
}
noErrors("the command line");

// Its output copied, and its links: the manual, in the page's style and
// with its icon, the licence and the project.
await context.grantPermissions(["clipboard-read", "clipboard-write"]);
await page.getByRole("button", { name: "Run again" }).click();
number++;
await runShows("before copying", "", number);
await page.getByRole("button", { name: /copy/i }).click();
same(
  "the output copied",
  await page.evaluate(() => navigator.clipboard.readText()),
  native(""),
);
const icon = await page.evaluate(async () => {
  const link = document.querySelector("link[rel=icon]");
  if (!link) return "none";
  const response = await fetch(link.href);
  return `${response.status} ${response.headers.get("Content-Type")}`;
});
same("the page's icon", icon, "200 image/svg+xml");
const project = await page
  .getByRole("link", { name: "the project" })
  .getAttribute("href");
if (!/^https:\/\/[^/]+/.test(project ?? ""))
  fault(`the project's link goes to ${project}`);
// Fetched, not opened: a text has no icon to name, and the browser would
// ask the server for one of its own.
const licence = await page.evaluate(async () => {
  const link = [...document.links].find((a) => a.textContent === "licence");
  const response = await fetch(link?.href ?? "about:blank");
  return `${response.headers.get("Content-Type")} ${await response.text()}`;
});
if (!/^text\/plain MIT License/.test(licence))
  fault("the licence's link does not lead to kartoteka's licence");
await page.getByRole("link", { name: "manual page" }).click();
await page.waitForLoadState();
const manual = await page.evaluate(() => ({
  text: document.body.innerText,
  styled: getComputedStyle(document.body).maxWidth !== "none",
  icon: document.querySelector("link[rel=icon]")?.getAttribute("href"),
  wide:
    document.documentElement.scrollWidth > document.documentElement.clientWidth,
}));
if (!/EXIT STATUS[\s\S]*nedostatek pameti/.test(manual.text))
  fault("the manual's link does not show the manual page");
if (!manual.styled) fault("the manual page is not in the page's style");
same("the manual page's icon", manual.icon, "icon.svg");
await audit("the manual page");
await page.setViewportSize({ width: 320, height: 640 });
if (await page.evaluate(() => document.documentElement.scrollWidth > 320))
  fault("the manual page scrolls sideways at 320 px");
await page.screenshot({ path: `${out}/page-manual.png` });
noErrors("the manual page");

// In forced colours, a dark theme of high contrast, every arrow and label
// of the drawings is drawn in the theme's colours.
await page.setViewportSize({ width: 375, height: 800 });
await page.emulateMedia({ forcedColors: "active", colorScheme: "dark" });
await open("strict");
const forced = await runShows("in forced colours", "", 1);
if (forced.canvas === "rgb(255, 255, 255)")
  fault("in forced colours: the page is not drawn on a dark canvas");
await page.screenshot({
  path: `${out}/page-forced-colours.png`,
  fullPage: true,
});
await page.emulateMedia({ forcedColors: "none", colorScheme: "light" });
noErrors("in forced colours");

// On a slow link, the page says only what is so as it loads and runs the
// program; its bound counts the run alone, and a second run fetches
// nothing more.
const started = Date.now();
await open("slow");
await runShows("on a slow link", "", 1, 60000);
const loaded = (Date.now() - started) / 1000;
const {
  statuses: said,
  times,
  shifts: slowShifts,
} = await page.evaluate(() => globalThis.seen);
const when = (pattern) =>
  times[said.findIndex((status) => pattern.test(status))]?.toFixed(1);
if (slowShifts > 0.1)
  fault(`on a slow link: the page's layout shifts by ${slowShifts.toFixed(3)}`);
for (const status of said)
  if (
    !/^(Loading (kartoteka\.wasm|wasi\.js)|Running kartoteka…$|Exit status: 0$)/.test(
      status,
    )
  )
    fault(`on a slow link: the page says "${status}"`);
const again = Date.now();
await page.getByRole("button", { name: "Run again" }).click();
await runShows("on a slow link, again", "", 2);
console.log(
  `on a slow link: layout shift ${slowShifts.toFixed(3)}; page.js ran and loading began at ${when(/^Loading/)} s, ` +
    `wasi.js at ${when(/^Loading wasi/)} s, the run began at ${when(/^Running/)} s and ended at ${when(/^Exit/)} s (${loaded.toFixed(1)} s from the ` +
    `check's request); run again, ${((Date.now() - again) / 1000).toFixed(1)} s; ${said.length} statuses shown`,
);
if (modules !== 1)
  fault(`on a slow link: the module was fetched ${modules} times`);
noErrors("on a slow link");

// Each run of one visit in an instance of its own: a module that counts
// its runs in its memory says 1 each time.
await open("strict", "counting");
await shown(1);
await page.getByRole("button", { name: "Run again" }).click();
same("a second run's instance", (await shown(2)).stdout, "1\n");

// With JavaScript off, the page says so alone, and offers no control.
const quiet = await context.newPage();
await (
  await context.newCDPSession(quiet)
).send("Emulation.setScriptExecutionDisabled", { value: true });
await quiet.goto(`${base}/strict/page/`);
const off = await quiet.evaluate(() => ({
  said: [...document.querySelectorAll("p")]
    .filter((p) => p.checkVisibility())
    .map((p) => p.textContent.trim())
    .join(" "),
  live: [...document.querySelectorAll("button, input")].some(
    (control) => !control.matches(":disabled"),
  ),
}));
if (
  !/only with JavaScript on/.test(off.said) ||
  /Running|page\.js/.test(off.said)
)
  fault(`with JavaScript off: the page says "${off.said}"`);
if (off.live) fault("with JavaScript off: the page offers live controls");
await quiet.close();

// What the page says where the program cannot run, or does not end well:
// in words, marked as a failure, with what the program wrote and no more.
await page.setViewportSize({ width: 1280, height: 900 });
for (const [where, address, says, output] of [
  [
    "the module damaged",
    `${base}/strict/damaged/`,
    /kartoteka\.wasm is damaged/,
    null,
  ],
  [
    "the module missing",
    `${base}/strict/no-module/`,
    /kartoteka\.wasm could not be loaded \(404 Not Found\)/,
    null,
  ],
  [
    "WebAssembly refused by the server's policy",
    `${base}/no-wasm/page/`,
    /refused to compile kartoteka\.wasm.*Content Security Policy.*'wasm-unsafe-eval'/s,
    null,
  ],
  [
    "its worker missing",
    `${base}/strict/no-worker/`,
    /wasi\.js, the page's WASI, could not be loaded \(404 Not Found\)/,
    null,
  ],
  [
    "its worker sent as text",
    `${base}/wasi-js-as-text/page/`,
    /wasi\.js, the page's WASI, was sent as text\/plain, not as JavaScript/,
    null,
  ],
  [
    "its script missing",
    `${base}/strict/no-script/`,
    /page\.js, the page's own script, did not run.*missing.*text\/javascript/s,
    null,
  ],
  [
    "its script sent as text",
    `${base}/page-js-as-text/page/`,
    /page\.js, the page's own script, did not run.*missing.*text\/javascript/s,
    null,
  ],
  [
    "opened from a file",
    `file://${folder}/page/index.html`,
    /web server.*http\.server/s,
    null,
  ],
  [
    "a run that fails",
    `${base}/strict/failing/`,
    /Exit status: 1.*failed/s,
    { stdout: "", stderr: "kartoteka: nedostatek pameti\n" },
  ],
  [
    "a run that traps",
    `${base}/strict/trapping/`,
    /did not end: .*trap.*RuntimeError.*no exit status.*wrote before is shown/s,
    { stdout: "Ota Kolomaz\n", stderr: null },
  ],
  [
    "a run that does not end",
    `${base}/strict/endless/`,
    /did not end within 5 seconds.*stopped.*wrote nothing/s,
    null,
  ],
]) {
  errors = [];
  workers.length = 0;
  await page.goto(address);
  const seen = await shown();
  if (!says.test(seen.status))
    fault(`${where}: the page says "${seen.status}"`);
  if (/Exit status: 0/.test(seen.status) || !seen.marked)
    fault(`${where}: the page does not mark the run as failed`);
  if (output === null && (seen.stdout || seen.stderr))
    fault(`${where}: the page shows output`);
  if (output !== null) {
    same(`${where}: standard output`, seen.stdout, output.stdout);
    same(`${where}: standard error`, seen.stderr, output.stderr);
  }
  if (/page\.js/.test(where) && seen.controls.some((disabled) => !disabled))
    fault(`${where}: the page offers controls that do nothing`);
  // A run stopped is one that goes on no more: its worker ends, which
  // Chromium reports a second or two after the page ended it.
  if (/not end/.test(where)) {
    for (let i = 0; i < 50 && page.workers().length !== 0; i++)
      await sleep(100);
    if (page.workers().length !== 0)
      fault(`${where}: its worker is left running`);
  }
  console.log(`${where}: "${seen.status}"`);
}
await context.close();
console.log(
  faults.length === 0
    ? "the page is as it should be"
    : `${faults.length} things are not as they should be`,
);
exit(faults.length === 0 ? 0 : 1);

// Opens kartoteka's web page in Debian's Chromium, through playwright-core,
// as a visitor does, and says what in it is not as it should be; exits 1
// if anything is not. BASE is the address of a server whose folders are
// copies of the page (see wasi/page_runs_in_a_browser.sh): page/ as it
// is made, and damaged/, no-module/, no-worker/, no-script/, failing/ and
// endless/, each with one file changed or missing. FOLDER is where page/ lies on disk, to open
// it from a file:// address too; EXPECTED holds what the Linux program
// writes, run.out, help.out and version.out; screenshots go to OUT.
//   node page_in_chromium.mjs BASE FOLDER EXPECTED OUT PROFILE
import { readFile } from "node:fs/promises";
import { argv, exit } from "node:process";
import { createRequire } from "node:module";
import { chromium } from "playwright-core";

const [base, folder, expected, out, profile] = argv.slice(2);
const axe = await readFile(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);
const wanted = Object.fromEntries(
  await Promise.all(
    ["run", "help", "version"].map(async (kind) => [
      kind,
      await readFile(`${expected}/${kind}.out`, "utf8"),
    ]),
  ),
);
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
const page = context.pages()[0] ?? (await context.newPage());
page.on("pageerror", (error) => fault(`the page threw ${error.message}`));

// What the page shows once a run has ended: the status line, standard
// output and error (null when hidden), and each drawing of the list.
async function shown() {
  return (
    (await read().catch((error) =>
      fault(`${page.url()}: the page cannot be read: ${error.message}`),
    )) ?? { status: "", drawings: [] }
  );
}
async function read() {
  try {
    await page.waitForFunction(
      () =>
        !/^Running/.test(document.getElementById("status")?.textContent ?? ""),
      null,
      {
        timeout: 15000,
      },
    );
  } catch {
    fault(`${page.url()}: the page still says it is running, after 15 seconds`);
  }
  return page.evaluate(() => {
    const text = (id) => {
      const element = document.getElementById(id);
      return element && element.checkVisibility() ? element.textContent : null;
    };
    return {
      status: document.getElementById("status")?.textContent.trim() ?? "",
      stdout: text("stdout"),
      stderr: text("stderr"),
      drawings: [...document.querySelectorAll("svg[role=img]")].map((svg) => ({
        names: [...svg.querySelectorAll("text")]
          .map((t) => t.textContent)
          .join(" "),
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
      run: document.getElementById("command")?.textContent ?? "",
      wide:
        document.documentElement.scrollWidth >
        document.documentElement.clientWidth,
      ownScroll: ["auto", "scroll"].includes(
        getComputedStyle(document.getElementById("stdout")).overflowX,
      ),
      words: document.body.innerText,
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

// A run of the program in the page, read as its visitor reads it.
async function runShows(where, kind) {
  const seen = await shown();
  same(`${where}: standard output`, seen.stdout, wanted[kind]);
  same(`${where}: standard error`, seen.stderr, null);
  same(`${where}: status`, seen.status, "Exit status: 0");
  const drawn = listings(wanted[kind]);
  same(`${where}: drawings of the list`, seen.drawings.length, drawn.length);
  seen.drawings.forEach((drawing, i) => {
    const order = drawn[i].map((name) => drawing.names.indexOf(name));
    if (order.some((at, j) => at < 0 || (j > 0 && at < order[j - 1])))
      fault(`${where}: drawing ${i + 1} does not show ${drawn[i]} in order`);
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

for (const [width, height, name] of [
  [1280, 900, "desktop"],
  [380, 800, "phone"],
]) {
  await page.setViewportSize({ width, height });
  modules = 0;
  await page.goto(`${base}/page/`);
  const first = await runShows(`${name}, on opening`, "run");
  if (first.wide) fault(`${name}: the page scrolls sideways`);
  if (!first.ownScroll)
    fault(`${name}: the output does not scroll in its own box`);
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
  await page.addScriptTag({ content: axe });
  const audit = await page.evaluate(() => globalThis.axe.run());
  for (const violation of audit.violations.filter((v) =>
    ["serious", "critical"].includes(v.impact),
  )) {
    fault(
      `${name}: axe-core finds ${violation.impact}: ${violation.id}, ${violation.help}`,
    );
  }
  await page.screenshot({ path: `${out}/page-${name}.png`, fullPage: true });
  const runs = new Set([first.run]);
  for (const [button, kind] of [
    [/--help/, "help"],
    [/--version/, "version"],
    [/again/i, "run"],
  ]) {
    try {
      await page.getByRole("button", { name: button }).click({ timeout: 2000 });
    } catch {
      fault(`${name}: there is no button ${button}`);
      continue;
    }
    runs.add((await runShows(`${name}, after ${button}`, kind)).run);
  }
  if (runs.size !== 4 || modules !== 4)
    fault(
      `${name}: the controls did not each start a new run of the module (${runs.size} runs shown, ${modules} modules fetched)`,
    );
}

// What the page says where the program cannot run, or does not end well.
await page.setViewportSize({ width: 1280, height: 900 });
for (const [where, address, says, output] of [
  [
    "the module damaged",
    `${base}/damaged/`,
    /kartoteka\.wasm is damaged/,
    null,
  ],
  [
    "the module missing",
    `${base}/no-module/`,
    /kartoteka\.wasm could not be loaded \(404 Not Found\)/,
    null,
  ],
  [
    "its worker missing",
    `${base}/no-worker/`,
    /wasi\.js, the page's WASI, could not be loaded/,
    null,
  ],
  [
    "its script missing",
    `${base}/no-script/`,
    /page\.js, the page's own script, could not be loaded/,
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
    `${base}/failing/`,
    /Exit status: 1.*failed/s,
    "kartoteka: nedostatek pameti\n",
  ],
  [
    "a run that does not end",
    `${base}/endless/`,
    /did not end within 5 seconds.*stopped/s,
    null,
  ],
]) {
  await page.goto(address);
  const seen = await shown();
  if (!says.test(seen.status))
    fault(`${where}: the page says "${seen.status}"`);
  if (output === null && (seen.stdout || seen.stderr))
    fault(`${where}: the page shows output`);
  if (output !== null) same(`${where}: standard error`, seen.stderr, output);
  console.log(`${where}: "${seen.status}"`);
}
await context.close();
console.log(
  faults.length === 0
    ? "the page is as it should be"
    : `${faults.length} things are not as they should be`,
);
exit(faults.length === 0 ? 0 : 1);

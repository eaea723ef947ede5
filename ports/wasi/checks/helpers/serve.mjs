// Serves the copies of kartoteka's page in FOLDER over HTTP on 127.0.0.1,
// on a free port, which it prints on a line of its own once it listens;
// then a line for each request: its method, path and status. An
// address's first folder is a manner of serving, from the table below,
// and the rest a path in FOLDER, a folder's being its index.html:
// /strict/page/ is FOLDER/page/index.html served under the page's
// Content Security Policy. Nothing is to be cached, nothing sniffed.
// It stops by itself after ten minutes.
//   node serve.mjs FOLDER
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { basename, extname, join, normalize } from "node:path";
import { argv, exit } from "node:process";
import { setTimeout as sleep } from "node:timers/promises";

const folder = argv[2];
const types = {
  ".html": "text/html",
  ".css": "text/css",
  ".js": "text/javascript",
  ".svg": "image/svg+xml",
  ".wasm": "application/wasm",
  ".txt": "text/plain",
};
const strict = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const manners = {
  open: {}, // as a static server serves by default
  strict: { policy: strict },
  "no-wasm": { policy: "default-src 'self'" }, // WebAssembly refused
  // A slow link: 50 kbit/s, shared by every response, each of which
  // begins 500 ms after its request.
  slow: { policy: strict, latency: 500, rate: 50000 },
  "page-js-as-text": { types: { "page.js": "text/plain" } },
  "wasi-js-as-text": { types: { "wasi.js": "text/plain" } },
};

// When the slow link is next free to send.
let free = 0;
async function throttled(response, body, { latency, rate }) {
  await sleep(latency);
  for (let at = 0; at < body.length; at += 500) {
    const chunk = body.subarray(at, at + 500);
    free = Math.max(free, Date.now()) + (chunk.length * 8 * 1000) / rate;
    await sleep(free - Date.now());
    response.write(chunk);
  }
  response.end();
}

const server = createServer(async (request, response) => {
  const path = normalize(new URL(request.url, "http://127.0.0.1").pathname);
  const [, name, ...rest] = path.split("/");
  const manner = manners[name];
  const file = join("/", ...rest) + (path.endsWith("/") ? "/index.html" : "");
  let body = null;
  try {
    if (manner) body = await readFile(join(folder, file));
  } catch {
    // As it would for any other address: 404.
  }
  console.log(`${request.method} ${request.url} ${body ? 200 : 404}`);
  if (body === null) {
    response.writeHead(404, { "Cache-Control": "no-store" }).end();
    return;
  }
  response.writeHead(200, {
    "Content-Type":
      manner.types?.[basename(file)] ??
      types[extname(file)] ??
      "application/octet-stream",
    "Content-Length": body.length,
    "Cache-Control": "no-store",
    "X-Content-Type-Options": "nosniff",
    ...(manner.policy && { "Content-Security-Policy": manner.policy }),
  });
  if (manner.rate) await throttled(response, body, manner);
  else response.end(body);
});
server.listen(0, "127.0.0.1", () => console.log(server.address().port));
setTimeout(() => exit(0), 600 * 1000).unref();

// Serves the files of FOLDER over HTTP on 127.0.0.1, on a free port, which
// it prints on a line of its own once it listens, for no cache to keep; a
// folder's address is its index.html. Every other path is a file of
// FOLDER or 404.
//   node serve.mjs FOLDER
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { argv } from "node:process";

const folder = argv[2];
const types = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".txt": "text/plain",
};
const server = createServer(async (request, response) => {
  const path = normalize(new URL(request.url, "http://127.0.0.1").pathname);
  const file = path.endsWith("/") ? `${path}index.html` : path;
  try {
    const body = await readFile(join(folder, file));
    response.writeHead(200, {
      "Content-Type": types[extname(file)] ?? "application/octet-stream",
      "Cache-Control": "no-store",
    });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
server.listen(0, "127.0.0.1", () => console.log(server.address().port));

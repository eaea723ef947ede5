// Runs the WASI module given first with the arguments after it, as a
// program of this machine: its standard streams, and its exit status as
// this process's. A module that traps throws, and so ends with a failure.
//   node wasi_run.mjs MODULE [ARGUMENT]...
import { readFile } from "node:fs/promises";
import { argv, exit } from "node:process";
import { WASI } from "node:wasi";

const [module, ...args] = argv.slice(2);
const wasi = new WASI({
  version: "preview1",
  args: [module, ...args],
  returnOnExit: true,
});
const { instance } = await WebAssembly.instantiate(
  await readFile(module),
  wasi.getImportObject(),
);
exit(wasi.start(instance));

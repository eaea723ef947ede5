// The page's worker: fetches kartoteka's module and runs it, with just
// enough of WASI (preview 1) for a command module: its command line as
// given, standard output and error kept, every other descriptor closed,
// and no other call (each answers ENOSYS). Written for kartoteka, which
// writes and exits and does nothing else. Given { module, args }, the
// module's address and its command line, it answers { stdout, stderr,
// status }, or { error } in words when the module cannot be fetched, is
// damaged or traps.
"use strict";

const [EBADF, ENOSYS, ESPIPE] = [8, 52, 70];

async function run(bytes, args) {
  const written = { 1: [], 2: [] };
  const words = args.map((word) => new TextEncoder().encode(`${word}\0`));
  let memory;
  const view = () => new DataView(memory.buffer);
  const bytesAt = (start, length) =>
    new Uint8Array(memory.buffer, start, length);
  const exit = {};
  const calls = {
    args_sizes_get(count, size) {
      view().setUint32(count, words.length, true);
      view().setUint32(
        size,
        words.reduce((sum, word) => sum + word.length, 0),
        true,
      );
      return 0;
    },
    args_get(pointers, buffer) {
      words.forEach((word, i) => {
        view().setUint32(pointers + 4 * i, buffer, true);
        bytesAt(buffer, word.length).set(word);
        buffer += word.length;
      });
      return 0;
    },
    fd_fdstat_get(fd, stat) {
      if (!(fd in written)) return EBADF;
      bytesAt(stat, 24).fill(0);
      return 0;
    },
    fd_write(fd, vectors, count, total) {
      if (!(fd in written)) return EBADF;
      let sum = 0;
      for (let i = 0; i < count; i++) {
        const length = view().getUint32(vectors + 8 * i + 4, true);
        written[fd].push(
          ...bytesAt(view().getUint32(vectors + 8 * i, true), length),
        );
        sum += length;
      }
      view().setUint32(total, sum, true);
      return 0;
    },
    fd_seek: (fd) => (fd in written ? ESPIPE : EBADF),
    fd_close: () => 0,
    proc_exit(status) {
      exit.status = status;
      throw exit;
    },
  };
  const wasi = new Proxy(calls, {
    get: (own, name) => own[name] ?? (() => ENOSYS),
  });
  const { instance } = await WebAssembly.instantiate(bytes, {
    wasi_snapshot_preview1: wasi,
  });
  memory = instance.exports.memory;
  try {
    instance.exports._start();
  } catch (error) {
    if (error !== exit) throw error;
  }
  const text = (fd) => new TextDecoder().decode(new Uint8Array(written[fd]));
  return { stdout: text(1), stderr: text(2), status: exit.status ?? 0 };
}

self.onmessage = async ({ data }) => {
  try {
    const response = await fetch(data.module);
    if (!response.ok) {
      throw new Error(
        `kartoteka.wasm could not be loaded (${response.status} ${response.statusText})`,
      );
    }
    self.postMessage(await run(await response.arrayBuffer(), data.args));
  } catch (error) {
    const damaged = error instanceof WebAssembly.CompileError;
    self.postMessage({
      error: `${damaged ? "kartoteka.wasm is damaged: " : ""}${error.message}`,
    });
  }
};

// The page's worker: runs kartoteka's module, which the page fetched and
// compiled, each time in a new instance, with just enough of WASI
// (preview 1) for a command module: its command line as given, standard
// output and error handed to the page as they are written, every other
// descriptor closed, and no other call (each answers ENOSYS). Written for
// kartoteka, which writes and exits and does nothing else. Given
// { run, module, args }, a run's number, the compiled module and its
// command line, it answers { run, started } as it calls the module's
// _start, then { run, fd, bytes } for each write, and at last
// { run, status } when the program ends, { run, trap } in words when the
// module traps, or { run, error } in words when it cannot be started.
"use strict";

const [EBADF, ENOSYS, ESPIPE] = [8, 52, 70];

async function run({ run: number, module, args }) {
  const words = args.map((word) => new TextEncoder().encode(`${word}\0`));
  let memory;
  const view = () => new DataView(memory.buffer);
  const bytesAt = (start, length) =>
    new Uint8Array(memory.buffer, start, length);
  const exit = {};
  const output = (fd) => fd === 1 || fd === 2;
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
      if (!output(fd)) return EBADF;
      bytesAt(stat, 24).fill(0);
      return 0;
    },
    fd_write(fd, vectors, count, total) {
      if (!output(fd)) return EBADF;
      let sum = 0;
      for (let i = 0; i < count; i++) {
        const length = view().getUint32(vectors + 8 * i + 4, true);
        // A copy: the module's memory is not the page's to keep.
        const bytes = bytesAt(view().getUint32(vectors + 8 * i, true), length);
        self.postMessage({ run: number, fd, bytes: bytes.slice() });
        sum += length;
      }
      view().setUint32(total, sum, true);
      return 0;
    },
    fd_seek: (fd) => (output(fd) ? ESPIPE : EBADF),
    fd_close: () => 0,
    proc_exit(status) {
      exit.status = status;
      throw exit;
    },
  };
  const wasi = new Proxy(calls, {
    get: (own, name) => own[name] ?? (() => ENOSYS),
  });
  let instance;
  try {
    instance = await WebAssembly.instantiate(module, {
      wasi_snapshot_preview1: wasi,
    });
  } catch (error) {
    self.postMessage({ run: number, error: `${error.name}: ${error.message}` });
    return;
  }
  memory = instance.exports.memory;
  // The page's bound on the run starts here, not before.
  self.postMessage({ run: number, started: true });
  try {
    instance.exports._start();
  } catch (error) {
    if (error !== exit) {
      self.postMessage({
        run: number,
        trap: `${error.name}: ${error.message}`,
      });
      return;
    }
  }
  // A command that returns from _start has ended with status 0.
  self.postMessage({ run: number, status: exit.status ?? 0 });
}

self.onmessage = ({ data }) => run(data);

// The WebAssembly System Interface, as far as the C library asks for it: the program's name as
// its one argument, no environment, standard output and error to the console.

import { bytes, encoder, program, ProgramExit, text } from "./program.js";

const lines = { 1: "", 2: "" };
const view = () => new DataView(program.memory.buffer);
const name = encoder.encode("sumora\0");
const badFile = 8;
const notSupported = 58;

export const wasi = {
  args_sizes_get(count, size) {
    view().setUint32(count, 1, true);
    view().setUint32(size, name.length, true);
    return 0;
  },
  args_get(argv, buffer) {
    view().setUint32(argv, buffer, true);
    bytes(buffer, name.length).set(name);
    return 0;
  },
  environ_sizes_get(count, size) {
    view().setUint32(count, 0, true);
    view().setUint32(size, 0, true);
    return 0;
  },
  environ_get() {
    return 0;
  },
  fd_write(fd, iovs, iovCount, written) {
    if (fd !== 1 && fd !== 2) {
      return badFile;
    }
    let total = 0;
    for (let i = 0; i < iovCount; i++) {
      const pointer = view().getUint32(iovs + i * 8, true);
      const length = view().getUint32(iovs + i * 8 + 4, true);
      lines[fd] += text(pointer, length);
      total += length;
    }
    const parts = lines[fd].split("\n");
    lines[fd] = parts.pop();
    for (const line of parts) {
      (fd === 2 ? console.error : console.log)(line);
    }
    view().setUint32(written, total, true);
    return 0;
  },
  fd_close() {
    return 0;
  },
  fd_seek() {
    return notSupported;
  },
  fd_fdstat_get(fd, stat) {
    if (fd > 2) {
      return badFile;
    }
    const out = view();
    out.setUint8(stat, 2); // a character device
    out.setUint16(stat + 2, 0, true);
    out.setBigUint64(stat + 8, 0n, true);
    out.setBigUint64(stat + 16, 0n, true);
    return 0;
  },
  proc_exit(status) {
    throw new ProgramExit(status);
  },
};

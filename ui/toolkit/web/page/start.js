// Starts the program with the compilation that compile.js began.

import { startProgram } from "./page.js";

await startProgram(window.sumoraModule);

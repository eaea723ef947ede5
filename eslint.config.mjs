// How ESLint checks kartoteka's JavaScript (see HACKING.md): its
// recommended rules, with the globals of where each file runs.
import js from "@eslint/js";
import globals from "globals";

// FILE, a script or a module, runs where its globals WHERE are.
const script = (file, where) => ({
  files: [file],
  languageOptions: { sourceType: "script", globals: where },
});
const module = (file, where) => ({
  files: [file],
  languageOptions: { globals: where },
});

export default [
  js.configs.recommended,
  module("**/*.mjs", globals.node),
  script("ports/wasi/web/page.js", globals.browser),
  script("ports/wasi/web/wasi.js", globals.worker),
  module("ports/wasi/checks/helpers/page_in_chromium.mjs", globals.browser), // and what it hands the browser
];

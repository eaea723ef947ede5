// How ESLint checks kartoteka's JavaScript (see HACKING.md): its
// recommended rules, with the globals of where each file runs.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  {
    files: ["packaging/web/page.js"],
    languageOptions: { sourceType: "script", globals: globals.browser },
  },
  {
    files: ["packaging/web/wasi.js"],
    languageOptions: { sourceType: "script", globals: globals.worker },
  },
  { files: ["**/*.mjs"], languageOptions: { globals: globals.node } },
  // What the page's driver hands the browser to run there.
  {
    files: ["tests/checks/helpers/page_in_chromium.mjs"],
    languageOptions: { globals: globals.browser },
  },
];

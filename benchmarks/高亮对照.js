// The comparison for the site benchmark: highlight.js 11 over the same files in one Node
// process. Each file is read, highlighted with one fixed grammar (haskell, the nearest in
// shape: identifiers, strings, nested comments, operators) and written as one HTML page with
// line numbers. Prints the seconds taken, the process start excluded.
//
// Usage: node 高亮对照.js SOURCE_ROOT OUTPUT_FOLDER
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const hljs = require("highlight.js/lib/core");
hljs.registerLanguage("haskell", require("highlight.js/lib/languages/haskell"));

const [root, out] = process.argv.slice(2);
const start = process.hrtime.bigint();
function* files(folder) {
  for (const e of fs.readdirSync(folder, { withFileTypes: true })) {
    const p = path.join(folder, e.name);
    if (e.isDirectory()) yield* files(p);
    else if (e.name.endsWith("。棠") || e.name.endsWith(".tangfu")) yield p;
  }
}
let count = 0;
for (const file of files(root)) {
  const source = fs.readFileSync(file, "utf8");
  const code = hljs.highlight(source, { language: "haskell", ignoreIllegals: true }).value;
  const lines = source.length === 0 ? 1 : source.split("\n").length - (source.endsWith("\n") ? 1 : 0);
  let numbers = "";
  for (let i = 1; i <= lines; i++) numbers += i + "\n";
  const page = `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>${path.basename(file)}</title></head>` +
    `<body><pre class="line-numbers">${numbers}</pre><pre><code class="hljs">${code}</code></pre></body></html>`;
  const target = path.join(out, path.relative(root, file) + ".html");
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.writeFileSync(target, page);
  count++;
}
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`${count} ${seconds.toFixed(3)}`);

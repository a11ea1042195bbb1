// Times a web typesetter on the school formulas of school-formulas.tsv:
// renderToString of each formula's TeX, warm, in microseconds per formula,
// for the formulas our layout benchmark lays out (those with symbol codes)
// and for all of them.
//
//   node bench/katex-school.js KATEX_MODULE_DIR [LIST]
//
// Prints one line of JSON: {"subset": µs, "subsetCount": n, "all": µs,
// "allCount": n}.

'use strict';

const fs = require('fs');
const path = require('path');

const katexDir = process.argv[2];
const listPath = process.argv[3] || path.join(__dirname, 'school-formulas.tsv');
if (!katexDir) {
  console.error('usage: node katex-school.js KATEX_MODULE_DIR [LIST]');
  process.exit(2);
}
const katex = require(path.resolve(katexDir));

const rows = fs.readFileSync(listPath, 'utf8').split('\n')
  .filter((line) => line.length > 0 && !line.startsWith('#'))
  .map((line) => {
    const [name, tex, codes] = line.split('\t');
    return { name, tex, laidOut: (codes || '').trim().length > 0 };
  });

// Microseconds per formula of a set, after a warm-up, over at least a second.
function time(formulas) {
  const render = () => {
    for (const f of formulas) katex.renderToString(f.tex, { throwOnError: true });
  };
  for (let i = 0; i < 200; ++i) render();
  let rounds = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 1000000000n) {
    for (let i = 0; i < 50; ++i) render();
    rounds += 50;
    elapsed = process.hrtime.bigint() - start;
  }
  return Number(elapsed) / 1000 / (rounds * formulas.length);
}

const subset = rows.filter((r) => r.laidOut);
console.log(JSON.stringify({
  subset: time(subset), subsetCount: subset.length,
  all: time(rows), allCount: rows.length,
}));

// The numeric sample (numeric_sample.cpp) natively and in the web build under
// node, or in the Windows build under Wine: the same bits from sin, cos, tan,
// atan, atan2, asin and acos, and the same fields from formatFixed, on every
// line.
//
// node numeric_sample.mjs NATIVE_SAMPLE NUMERIC_SAMPLE_JS|NUMERIC_SAMPLE_EXE
//
// glibc picks variants of its functions that use fused multiply-adds on
// processors that have them; the other build has glibc's generic code, which
// the native run is held to with GLIBC_TUNABLES. How often the variants round
// differently is printed too, for information.

import { differingLines, requireFiles, run, runBuild, startOf } from './support.mjs';

const [nativeSample, webSample] = process.argv.slice(2);
requireFiles([nativeSample, webSample], 'the test preset builds the first, the web or windows preset the second');
const { name } = startOf(webSample);

const genericLibm = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };

function countByFunction(native, web) {
  const nativeLines = native.toString().split('\n');
  const webLines = web.toString().split('\n');
  const counts = {};
  nativeLines.forEach((line, i) => {
    if (line !== webLines[i]) {
      const name = line.split(' ')[0];
      counts[name] = (counts[name] ?? 0) + 1;
    }
  });
  return JSON.stringify(counts);
}

let failed = false;
for (const part of ['libm', 'fields']) {
  const native = run(nativeSample, [part], undefined, genericLibm);
  const web = runBuild(webSample, [part]);
  const { count, lines, examples } = differingLines(native, web, 5, name);
  console.log(`${part}: ${lines} lines, ${count} differ`);
  for (const example of examples) {
    console.log(example);
  }
  failed ||= count !== 0;
  if (part === 'libm') {
    const native = run(nativeSample, [part]);
    const { count } = differingLines(native, web, 5, name);
    console.log(`libm: glibc's own choice of variants on this processor rounds ${count} of ` +
      `${lines} results differently from its generic code ${count ? countByFunction(native, web) : ''}`);
  }
}
process.exitCode = failed ? 1 : 0;

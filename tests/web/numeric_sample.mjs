// The numeric sample (numeric_sample.cpp) natively and in another build: the
// web build under node, the Windows build under Wine, the ARM64 build under
// qemu, or the native sample itself with the processor's fused multiply-adds
// hidden from glibc (--masked). The same bits from sin, cos, tan, atan,
// atan2, asin and acos, and the same fields from formatFixed, on every line.
//
// node numeric_sample.mjs [--masked] NATIVE_SAMPLE OTHER_SAMPLE
//
// Every build compiles glibc's generic code for these functions; the system's
// glibc would pick variants that use fused multiply-adds on processors that
// have them, and GLIBC_TUNABLES turns those off: a build that computes its
// trigonometry itself gives the same bits either way.

import { differingLines, requireFiles, run, runBuild, startOf } from './support.mjs';

const masked = process.argv.includes('--masked');
const [nativeSample, otherSample] = process.argv.slice(2).filter((argument) => !argument.startsWith('--'));
requireFiles([nativeSample, otherSample],
  'the test preset builds the first, the web, windows or arm64 preset the second');
const name = masked ? 'masked' : startOf(otherSample).name;
const genericLibm = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };

let failed = false;
for (const part of ['libm', 'fields']) {
  const native = run(nativeSample, [part]);
  const other = masked ? run(nativeSample, [part], undefined, genericLibm) : runBuild(otherSample, [part]);
  const { count, lines, examples } = differingLines(native, other, 5, name);
  console.log(`${part}: ${lines} lines, ${count} differ`);
  for (const example of examples) {
    console.log(example);
  }
  failed ||= count !== 0;
}
process.exitCode = failed ? 1 : 0;

// The browser build's compatibility headers, checked in wasm under Node (charconv_check.cpp).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const kCheck = join(dirname(fileURLToPath(import.meta.url)), '../../build-web/game/checks/lifetrail_web_compat_check.js');

test('floating-point charconv in wasm gives the standard results', () => {
  const output = execFileSync(process.execPath, [kCheck], { encoding: 'utf8' });
  assert.match(output, /^\d+ passed, 0 failed$/m, output);
});

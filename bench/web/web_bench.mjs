// The browser build's figures, one "metric value unit" line each (scripts/bench --web):
//   web.download_bytes / web.download_compressed_bytes   the page's files, as served and gzipped
//   web.load_to_first_frame_ms   from the start of the page load to the first drawn frame
//   web.level_frame_ms           one frame of level 1 (steps, draws) while the autoplayer plays it
// Headless Chromium draws with SwiftShader on the CPU, so frames cost more than on a phone's GPU.
import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';

import { launchBrowser, evaluate } from '../../tests/web/devtools.mjs';
import { kPage, kViewport, openGame, frame, sendTouches } from '../../tests/web/game_page.mjs';
import { servePage } from '../../src/app/web/serve.mjs';

const kLevelFrames = 1200;  // 20 s of level 1, from its first segment

let raw = 0, compressed = 0;
for (const name of readdirSync(kPage)) {
  const bytes = readFileSync(join(kPage, name));
  raw += bytes.length;
  compressed += gzipSync(bytes, { level: 9 }).length;
}
console.log(`web.download_bytes ${raw} bytes`);
console.log(`web.download_compressed_bytes ${compressed} bytes`);

const { server, address } = await servePage(kPage);
const browser = await launchBrowser();
try {
  const { session } = browser;
  await session.send('Page.enable');
  await session.send('Emulation.setDeviceMetricsOverride', kViewport);
  await session.send('Page.navigate', { url: address });
  let firstFrame = null;
  for (let i = 0; i < 600 && firstFrame === null; ++i) {
    firstFrame = await evaluate(session, "typeof lifetrailPage === 'undefined' ? null : lifetrailPage.firstFrameMs");
    if (firstFrame === null) await new Promise((resolve) => setTimeout(resolve, 10));
  }
  console.log(`web.load_to_first_frame_ms ${firstFrame.toFixed(0)} ms`);

  await openGame(session, address);
  const screenHeight = await evaluate(session, "document.getElementById('canvas').height");
  const held = new Map();
  let total = 0, measured = 0;
  for (let i = 0; i < 60 * 120 && measured < kLevelFrames; ++i) {
    const status = await frame(session);
    if (status.failure) throw new Error(`autoplay: ${status.failure}`);
    if (status.scene.startsWith('level')) {
      total += status.frameMs;
      ++measured;
    }
    await sendTouches(session, status.touches, held, screenHeight);
  }
  console.log(`web.level_frame_ms ${(total / measured).toFixed(2)} ms`);
} finally {
  await browser.close();
  server.close();
}

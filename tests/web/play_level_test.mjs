// The browser build in headless Chromium: the page loads without a console error, level 1 is
// played to its end by touch events sent through the DevTools protocol (the autoplayer chooses
// them; the game only sees the page's touches), the phone-sized screenshots show the HUD, the
// joystick and the end screen, and a reload keeps the progress.
//   node --test tests/web   (after scripts/web; LIFETRAIL_WEB_SHOTS=DIR keeps the screenshots)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, evaluate, watchErrors } from './devtools.mjs';
import { kViewport, openGame, waitForGame, frame, sendTouches } from './game_page.mjs';
import { decodePng } from './png.mjs';
import { servePage } from '../../src/app/web/serve.mjs';

const kRoot = join(dirname(fileURLToPath(import.meta.url)), '../..');
const kPage = process.env.LIFETRAIL_WEB_PAGE ?? join(kRoot, 'build-web/game/web');
const kFrameLimit = 60 * 240;  // four minutes of game time for logo, map and level 1

async function screenshot(session, name) {
  const { data } = await session.send('Page.captureScreenshot', { format: 'png' });
  const png = Buffer.from(data, 'base64');
  if (process.env.LIFETRAIL_WEB_SHOTS) {
    mkdirSync(process.env.LIFETRAIL_WEB_SHOTS, { recursive: true });
    writeFileSync(join(process.env.LIFETRAIL_WEB_SHOTS, `${name}.png`), png);
  }
  return decodePng(png);
}

test('level 1 in the browser, by touch, with the progress kept over a reload', async (t) => {
  const { server, address } = await servePage(kPage);
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const { session } = browser;
  const errors = watchErrors(session);
  await openGame(session, address);
  const screenHeight = await evaluate(session, "document.getElementById('canvas').height");
  assert.equal(screenHeight, kViewport.height * kViewport.deviceScaleFactor, 'the canvas fills the phone viewport');

  const held = new Map();
  const shots = {};
  let status = null, levelScene = null;
  for (let i = 0; i < kFrameLimit; ++i) {
    status = await frame(session);
    assert.equal(status.failure, '', `autoplay: ${status.failure}`);
    if (status.completedLevels >= 1) break;
    if (i % 600 === 0) {
      t.diagnostic(`frame ${i}: ${status.scene} at ${status.time.toFixed(1)} s`);
      if (process.env.LIFETRAIL_WEB_SHOTS) await screenshot(session, `frame-${i}`);
    }
    if (status.scene.startsWith('level')) levelScene = status.scene;
    await sendTouches(session, status.touches, held, screenHeight);
    // The stick held a while into the first segment; the last tap in the level is the end screen's.
    if (levelScene && !shots.hud && held.size && status.time > 20) shots.hud = await screenshot(session, 'hud');
    if (levelScene && status.touches.some(([phase]) => phase === 'down')) shots.last = await screenshot(session, 'end');
  }
  assert.equal(status.completedLevels, 1, `level 1 not completed by frame ${kFrameLimit}: ${JSON.stringify(status)}`);
  assert.ok(shots.hud && shots.last, 'screenshots were taken in the level');
  assert.equal(shots.hud.width, 780);
  assert.equal(shots.hud.height, 1688);
  assert.deepEqual(errors, [], 'no console error while playing');
  assert.equal(status.currentLevel, 2);

  // A couple of seconds on the map, then the last save must have ended before the reload.
  for (let i = 0; i < 120; ++i) status = await frame(session);
  await evaluate(session, 'new Promise((done) => { const wait = () => lifetrailPage.saving ? setTimeout(wait, 20) : done(); wait(); })');
  await session.send('Page.reload');
  await waitForGame(session);
  status = await frame(session);
  assert.equal(status.currentLevel, 2, 'the reload kept the completed level');
  assert.ok(status.maxReachedLevel >= 2);
  assert.deepEqual(errors, [], 'no console error after the reload');
});

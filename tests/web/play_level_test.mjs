// The browser build in headless Chromium: the page loads without a console error, level 1 is
// played to its end by touch events sent through the DevTools protocol (the autoplayer chooses
// them; the game only sees the page's touches), a second finger on the floor leaves the steering
// to the first, the phone-sized screenshots show the HUD, the joystick and the end screen, and
// neither a tab closed as the level ends nor a reload loses it.
//   node --test tests/web   (after scripts/web; LIFETRAIL_WEB_SHOTS=DIR keeps the screenshots)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { evaluate } from './devtools.mjs';
import { browserForTest, kViewport, near, openGame, waitForGame, watchPage, frame, pagePoint, sendTouches } from './game_page.mjs';
import { decodePng } from './png.mjs';
const kFrameLimit = 60 * 240;  // four minutes of game time for logo, map and level 1
const kSecondFinger = 99;  // not an id the autoplayer's finger takes

/// Pixels within `radius` of (x, y) that pass `test`.
function countAround(image, x, y, radius, test) {
  let count = 0;
  for (let dy = -radius; dy <= radius; ++dy)
    for (let dx = -radius; dx <= radius; ++dx) {
      const px = Math.round(x + dx), py = Math.round(y + dy);
      if (px >= 0 && py >= 0 && px < image.width && py < image.height && test(image.pixel(px, py))) ++count;
    }
  return count;
}

const waitForSaves = (session) =>
  evaluate(session, 'new Promise((done) => { const wait = () => lifetrailPage.saving ? setTimeout(wait, 20) : done(); wait(); })');

async function screenshot(session, name) {
  const { data } = await session.send('Page.captureScreenshot', { format: 'png' });
  const png = Buffer.from(data, 'base64');
  if (process.env.LIFETRAIL_WEB_SHOTS) {
    mkdirSync(process.env.LIFETRAIL_WEB_SHOTS, { recursive: true });
    writeFileSync(join(process.env.LIFETRAIL_WEB_SHOTS, `${name}.png`), png);
  }
  return decodePng(png);
}

test('level 1 in the browser, by touch, with the progress kept by a closed tab and a reload', async (t) => {
  const { session, address, errors, browser } = await browserForTest(t);
  await openGame(session, address);
  const screenHeight = await evaluate(session, "document.getElementById('canvas').height");
  assert.equal(screenHeight, kViewport.height * kViewport.deviceScaleFactor, 'the canvas fills the phone viewport');

  const held = new Map(), pressedAt = new Map();
  const shots = {};
  let status = null, levelScene = null, keptByAClosedTab = null;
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
    // The stick held a while into the level; the last tap in the level is the end screen's.
    const down = status.touches.find(([phase]) => phase === 'down');
    if (down) pressedAt.set(down[1], pagePoint(down, screenHeight));
    // A while into the level, a second finger lands on the floor as the first one steers, and
    // stays for half a second: the stick keeps following the first (on the screenshot), and the
    // walk goes on.
    if (levelScene && !shots.hud && status.time > 20) {
      if (!held.has(kSecondFinger) && held.size === 1) {
        await sendTouches(session, [['down', kSecondFinger, 300 * kViewport.deviceScaleFactor, 700]], held, screenHeight);
        shots.secondFingerAt = i;
      } else if (held.has(kSecondFinger) && i - shots.secondFingerAt >= 30) {
        const first = [...held.keys()].find((id) => id !== kSecondFinger);
        if (first !== undefined) {
          shots.hud = await screenshot(session, 'hud');
          shots.stick = pressedAt.get(first);
        }
        await sendTouches(session, [['up', kSecondFinger, 0, 0]], held, screenHeight);
      }
    }
    if (levelScene && down) {
      shots.last = await screenshot(session, 'end');
      shots.tap = pagePoint(down, screenHeight);
    }
    // The frame the level is counted as done: what the browser's storage holds once the saves
    // begun by then have ended is what a tab closed now would leave. Another tab reads it.
    if (status.currentLevel === 2 && keptByAClosedTab === null) {
      await waitForSaves(session);
      const tab = await browser.openTab();
      await watchPage(tab);
      await openGame(tab, address);
      keptByAClosedTab = (await frame(tab)).currentLevel;
      await tab.send('Page.close');
    }
  }
  assert.equal(status.completedLevels, 1, `level 1 not completed by frame ${kFrameLimit}: ${JSON.stringify(status)}`);
  assert.ok(shots.hud && shots.last, 'screenshots were taken in the level');
  const ratio = kViewport.deviceScaleFactor;
  assert.equal(shots.hud.width, kViewport.width * ratio);
  assert.equal(shots.hud.height, kViewport.height * ratio);
  // The HUD's level pill (dark, with its number in white) at the top left.
  assert.ok(near(shots.hud.pixel(40, 67), [50, 50, 78]), `level pill: ${shots.hud.pixel(40, 67)}`);
  assert.ok(countAround(shots.hud, 97, 67, 20, (p) => p.every((c) => c > 240)) > 20, 'the level number');
  // The joystick where the finger went down: its knob (pale lavender, unlike the floor's cyan and
  // white) within the stick's reach of that point.
  const knob = countAround(shots.hud, shots.stick.x * ratio, shots.stick.y * ratio, 150,
    ([r, g, b]) => r > 220 && g < 246 && b > 240 && b > r);
  assert.ok(knob > 1000, `joystick knob near where the finger went down: ${knob} pixels`);
  // The end screen: the last tap lands on the green NEXT button, with the orange RESTART beside it
  // on the left.
  const [tapX, tapY] = [shots.tap.x * ratio, shots.tap.y * ratio];
  const [r, g, b] = shots.last.pixel(Math.round(tapX), Math.round(tapY));
  assert.ok(g > r + 40 && g > b + 40, `NEXT button under the last tap: ${[r, g, b]}`);
  let orange = 0;
  for (let x = tapX; x > Math.max(tapX - 600, 0); --x) {
    const [pr, pg, pb] = shots.last.pixel(Math.round(x), Math.round(tapY));
    if (pr > 220 && pg > 100 && pg < 170 && pb < 100) ++orange;
  }
  assert.ok(orange > 20, 'RESTART button left of NEXT');
  assert.deepEqual(errors, [], 'no console error while playing');
  assert.equal(status.currentLevel, 2);
  assert.equal(keptByAClosedTab, 2, 'the level was saved as it ended, not at the next second of play');

  // A couple of seconds on the map, then the last save must have ended before the reload.
  for (let i = 0; i < 120; ++i) status = await frame(session);
  await waitForSaves(session);
  await session.send('Page.reload');
  await waitForGame(session);
  status = await frame(session);
  assert.equal(status.currentLevel, 2, 'the reload kept the completed level');

  // Other phones and a turn to landscape: the canvas follows the page.
  for (const [width, height, deviceScaleFactor, canvas] of [
    [430, 932, 3, [1290, 2796]], [360, 800, 2, [720, 1600]], [844, 390, 2, [360, 780]]]) {
    await session.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: true });
    let size = null;
    // The resize event comes between frames, later on a busy machine.
    for (let i = 0; i < 120 && String(size) !== String(canvas); ++i) {
      status = await frame(session);
      size = await evaluate(session, "[document.getElementById('canvas').width, document.getElementById('canvas').height]");
    }
    assert.deepEqual(size, canvas, `canvas at ${width} x ${height} x ${deviceScaleFactor}`);
  }
  assert.deepEqual(errors, [], 'no console error after the reload');
});

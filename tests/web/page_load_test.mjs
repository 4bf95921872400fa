// The page as a player opens it, on a 390 x 844 phone at device pixel ratio 3: it starts, draws
// the logo scene with the consent question over the whole viewport from the browser's frame
// callback, a mouse click on ACCEPT answers it (the mouse is a finger too), and nothing reports
// an error.
// Quick enough for every run; play_level_test.mjs plays a whole level.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';

import { evaluate } from './devtools.mjs';
import { browserForTest, near } from './game_page.mjs';
import { decodePng } from './png.mjs';

test('the page loads and asks for consent over the logo, the mouse answers, with no console error', async (t) => {
  const { session, address, errors } = await browserForTest(t);
  await session.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await session.send('Page.navigate', { url: address });
  let firstFrame = null;
  for (let i = 0; i < 600 && firstFrame === null; ++i) {
    await sleep(50);
    firstFrame = await evaluate(session, "typeof lifetrailPage === 'undefined' ? null : lifetrailPage.firstFrameMs");
  }
  assert.notEqual(firstFrame, null, 'no frame drawn within 30 s');
  await sleep(1500);
  const { data } = await session.send('Page.captureScreenshot', { format: 'png' });
  const shot = decodePng(Buffer.from(data, 'base64'));
  assert.deepEqual([shot.width, shot.height], [1170, 2532]);
  // A first start asks for consent over the logo: the dimmed sky from the top corner to above the
  // test banner, the green ACCEPT button in the middle.
  for (const [x, y] of [[30, 30], [1140, 1200], [30, 2340]])
    assert.ok(near(shot.pixel(x, y), [54, 46, 117]), `dimmed sky at ${x}, ${y}: ${shot.pixel(x, y)}`);
  assert.ok(near(shot.pixel(450, 1245), [76, 201, 99]), `ACCEPT: ${shot.pixel(450, 1245)}`);

  const click = { x: 450 / 3, y: 1245 / 3, button: 'left', clickCount: 1 };
  await session.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...click });
  await session.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...click });
  let corner = null;
  for (let i = 0; i < 100; ++i) {
    await sleep(50);
    const { data: after } = await session.send('Page.captureScreenshot', { format: 'png' });
    corner = decodePng(Buffer.from(after, 'base64')).pixel(30, 30);
    if (!near(corner, [54, 46, 117])) break;
  }
  assert.ok(!near(corner, [54, 46, 117]), `the click answered the question: the sky is still dimmed, ${corner}`);
  assert.deepEqual(errors, []);
});

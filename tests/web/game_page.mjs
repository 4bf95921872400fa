// The game's test page (index.html?test) in a browser: opened at a phone's size, stepped frame by
// frame, and played with the autoplayer's taps and drags sent back as real touch events.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, evaluate, watchErrors } from './devtools.mjs';
import { servePage } from '../../src/app/web/serve.mjs';

/// The built page (scripts/web), or LIFETRAIL_WEB_PAGE.
export const kPage = process.env.LIFETRAIL_WEB_PAGE ?? join(dirname(fileURLToPath(import.meta.url)), '../../build-web/game/web');

/// A colour within `tolerance` of another, channel by channel.
export const near = (pixel, colour, tolerance = 16) => pixel.every((c, i) => Math.abs(c - colour[i]) <= tolerance);

/// The page served and a fresh browser for test `t`, both closed after it; the page's errors are
/// collected in `errors`.
export async function browserForTest(t) {
  const { server, address } = await servePage(kPage);
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const { session } = browser;
  const errors = await watchPage(session);
  return { session, address, errors, browser };
}

/// Starts collecting a tab's errors; returns the list they go into.
export async function watchPage(session) {
  const errors = watchErrors(session);
  await session.send('Runtime.enable');
  await session.send('Log.enable');
  await session.send('Page.enable');
  return errors;
}

// A 390 x 844 phone at device pixel ratio 2: the canvas is 780 x 1688 pixels.
export const kViewport = { width: 390, height: 844, deviceScaleFactor: 2, mobile: true };

/// The test page at the phone's size, with touch, once its program runs.
export async function openGame(session, address) {
  await session.send('Emulation.setDeviceMetricsOverride', kViewport);
  await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await session.send('Page.navigate', { url: `${address}?test` });
  await waitForGame(session);
}

export async function waitForGame(session) {
  for (let i = 0; i < 600; ++i) {
    if (await evaluate(session, "typeof Module !== 'undefined' && Module.calledRun === true")) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('the game did not start within 30 s');
}

/// Runs one frame of a test page: its report (test_driver.cpp), with frameMs, the call's time.
export const frame = (session) =>
  evaluate(session, `(() => {
    const start = performance.now();
    const report = JSON.parse(Module.ccall('lifetrail_test_frame', 'string', [], []));
    report.frameMs = performance.now() - start;
    return report;
  })()`);

/// A pointer event of the game (back-buffer pixels, origin bottom left) as a page point in CSS pixels.
export const pagePoint = ([, id, x, y], screenHeight) =>
  ({ id, x: x / kViewport.deviceScaleFactor, y: (screenHeight - y) / kViewport.deviceScaleFactor });

/// Sends the autoplayer's pointer events as touches; `held` is the fingers down, by id.
export async function sendTouches(session, touches, held, screenHeight) {
  for (const touch of touches) {
    const [phase, id] = touch;
    const point = pagePoint(touch, screenHeight);
    const wasEmpty = held.size === 0;
    if (phase === 'up') held.delete(id);
    else held.set(id, point);
    const touchPoints = [...held.values()];
    const type = phase === 'up' ? (held.size ? 'touchMove' : 'touchEnd') : phase === 'down' && wasEmpty ? 'touchStart' : 'touchMove';
    await session.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : touchPoints });
  }
}


// The game's test page (index.html?test) in a browser: opened at a phone's size, stepped frame by
// frame, and played with the autoplayer's taps and drags sent back as real touch events.
import { evaluate } from './devtools.mjs';

// A 390 x 844 phone at device pixel ratio 2: the canvas is 780 x 1688 pixels.
export const kViewport = { width: 390, height: 844, deviceScaleFactor: 2, mobile: true };

export async function openGame(session, address) {
  await session.send('Runtime.enable');
  await session.send('Log.enable');
  await session.send('Page.enable');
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


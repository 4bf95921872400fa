// Headless Chromium driven over the DevTools protocol with Node's own WebSocket: no npm package
// (Node 20 needs --experimental-websocket for it).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

/// Chromium from LIFETRAIL_CHROMIUM, else the first chromium on PATH.
function chromiumPath() {
  if (process.env.LIFETRAIL_CHROMIUM) return process.env.LIFETRAIL_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(':')) {
    const candidate = join(dir, 'chromium');
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (set LIFETRAIL_CHROMIUM)');
}

/// A fresh browser with a new profile folder of its own, removed when it closes.
export async function launchBrowser() {
  const userDataDir = mkdtempSync(join(tmpdir(), 'lifetrail-web-'));
  const args = [
    '--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // This machine's network is closed: without these Chromium keeps calling out.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    `--user-data-dir=${userDataDir}`, '--remote-debugging-port=0', 'about:blank',
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  // Its own process group, so that closing ends its helper processes too.
  const child = spawn(chromiumPath(), args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr = (stderr + chunk).slice(-2000); });
  const portFile = join(userDataDir, 'DevToolsActivePort');
  for (let i = 0; i < 200 && !existsSync(portFile); ++i) await sleep(50);
  if (!existsSync(portFile)) {
    child.kill();
    throw new Error(`chromium did not start: ${stderr.slice(-500)}`);
  }
  let session, port;
  try {
    port = readFileSync(portFile, 'utf8').split('\n')[0];
    const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    session = await connect(targets.find((t) => t.type === 'page').webSocketDebuggerUrl);
  } catch (error) {
    child.kill();
    throw error;
  }
  return {
    session,
    /// A new tab's session, opened behind the first one (which stays the visible page); the
    /// profile, and so the stored data, is the browser's.
    async openTab() {
      const { targetId } = await session.send('Target.createTarget', { url: 'about:blank', background: true });
      const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
      return connect(targets.find((t) => t.id === targetId).webSocketDebuggerUrl);
    },
    async close() {
      session.socket.close();
      if (child.exitCode === null && child.signalCode === null) {
        const exited = new Promise((resolve) => child.once('exit', resolve));
        child.kill();
        await exited;
      }
      // The helpers write into the profile until they have gone as well.
      if (groupAlive(child.pid)) process.kill(-child.pid, 'SIGTERM');
      for (let i = 0; i < 100 && groupAlive(child.pid); ++i) await sleep(50);
      rmSync(userDataDir, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    },
  };
}

function groupAlive(pid) {
  try {
    process.kill(-pid, 0);
    return true;
  } catch {
    return false;
  }
}

/// One page's protocol session: send(method, params) resolves to the result; on(method, handler).
async function connect(url) {
  const socket = new WebSocket(url);
  await new Promise((resolve, reject) => {
    socket.addEventListener('open', resolve, { once: true });
    socket.addEventListener('error', reject, { once: true });
  });
  let nextId = 1;
  const waiting = new Map();
  const handlers = new Map();
  socket.addEventListener('message', (message) => {
    const data = JSON.parse(message.data);
    if (data.id && waiting.has(data.id)) {
      const { resolve, reject } = waiting.get(data.id);
      waiting.delete(data.id);
      if (data.error) reject(new Error(`${data.error.message} ${data.error.data ?? ''}`));
      else resolve(data.result);
    } else if (data.method) {
      for (const handler of handlers.get(data.method) ?? []) handler(data.params);
    }
  });
  return {
    socket,
    send(method, params = {}) {
      const id = nextId++;
      socket.send(JSON.stringify({ id, method, params }));
      return new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
    },
    on(method, handler) {
      if (!handlers.has(method)) handlers.set(method, []);
      handlers.get(method).push(handler);
    },
  };
}

/// The value of a page expression (awaited when it is a promise).
export async function evaluate(session, expression) {
  const { result, exceptionDetails } = await session.send('Runtime.evaluate', {
    expression, returnByValue: true, awaitPromise: true,
  });
  if (exceptionDetails) throw new Error(`page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

/// Collects what the page reports as an error: console errors, uncaught exceptions, failed loads.
export function watchErrors(session) {
  const errors = [];
  session.on('Runtime.consoleAPICalled', ({ type, args }) => {
    if (type === 'error' || type === 'assert') errors.push(`console.${type}: ${args.map((a) => a.value ?? a.description).join(' ')}`);
  });
  session.on('Runtime.exceptionThrown', ({ exceptionDetails }) => {
    errors.push(`exception: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  });
  session.on('Log.entryAdded', ({ entry }) => {
    if (entry.level === 'error') errors.push(`log: ${entry.text} ${entry.url ?? ''}`);
  });
  return errors;
}

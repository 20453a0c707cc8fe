// The three browser engines the page is tested in, all from Debian: Chromium
// (puppeteer over its own protocol), Firefox ESR (puppeteer over WebDriver BiDi)
// and WebKitGTK, Safari's engine (WebKitWebDriver driving MiniBrowser, over
// plain WebDriver; it needs a display, run.sh gives it one on Xvfb).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchWebDriver } from './webdriver.mjs';

export const engines = {
  chromium: {
    // Headless Chromium plays sound without a device.
    audioRuns: true,
    realTouch: true,
    launch: (profile) => puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      userDataDir: profile,
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync',
             // A headless browser's autoplay rule is not the same from run to run.
             '--autoplay-policy=no-user-gesture-required'],
    }),
  },
  firefox: {
    // Firefox opens no audio output on a machine without a sound device: its
    // AudioContext stays suspended, though the cues still reach Web Audio.
    audioRuns: false,
    realTouch: true,
    launch: (profile) => puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: { 'media.autoplay.default': 0, 'browser.shell.checkDefaultBrowser': false },
    }),
  },
  webkit: {
    audioRuns: true,
    // WebKitGTK's WebDriver turns touch actions into mouse events.
    realTouch: false,
    // Plain WebDriver runs a test's script in a page only once the page has
    // loaded, after the page's own scripts.
    scriptsAfterLoad: true,
    launch: () => launchWebDriver({
      driver: process.env.WEBKIT_WEBDRIVER || 'WebKitWebDriver',
      binary: process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
      args: ['--automation'],
    }),
  },
};

// The engine named by COUNTUP_ENGINE (Chromium when unset), launched on a
// profile of its own that close() removes.
export async function launchEngine() {
  const name = process.env.COUNTUP_ENGINE || 'chromium';
  const engine = engines[name];
  if (!engine) throw new Error(`no engine called ${name}: ${Object.keys(engines).join(', ')}`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `countup-${name}-`));
  const browser = await engine.launch(profile);
  return {
    name, ...engine, browser,
    async close() {
      await browser.close().catch(() => {});
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// What the page threw since it was opened.
export async function pageErrors(page, collected) {
  return page.pageErrors ? page.pageErrors() : collected;
}

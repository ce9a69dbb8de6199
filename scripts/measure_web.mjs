// The web page's weight and speed: the gzip size of each of its files; its first contentful
// paint (the page paints nothing until the whole window shows, so this is the window's first
// frame; each run checks that 計算 was in it) against a bare page with one Japanese label in the
// same fonts (bench/bare_page.html), the two loaded by turns, each in a fresh private profile
// (no cache, no worker), in headless Chromium over loopback; and the time of one 計算 from its
// click to the answer, a span of two typed date-times. With a second page folder, an older or a
// newer build, the two pages go by turns with the bare one, each against it, and each times 計算.
// Usage: node measure_web.mjs PAGE_FOLDER [RUNS] [OTHER_PAGE_FOLDER]
import { readdirSync, readFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { pagePolicy, startServer } from './static_server.mjs';
import { launchChromium } from '../tests/web/chromium.mjs';

const [folder, runsText = '15', otherFolder] = process.argv.slice(2);
const folders = otherFolder ? [folder, otherFolder] : [folder];
// What the first visit loads before the first paint; the worker registers after it, and the
// browser fetches the manifest and its icons only to install the page as an app.
const firstPaint = new Set(['index.html', 'mireva.css', 'mireva.js', 'mireva.wasm', 'mireva.png']);
const kib = (bytes) => `${String(bytes).padStart(7)} B gzip (${(bytes / 1024).toFixed(1)} KiB)`;
for (const pageFolder of folders) {
  if (otherFolder) console.log(pageFolder);
  let total = 0;
  let painted = 0;
  for (const name of readdirSync(pageFolder).sort()) {
    const bytes = readFileSync(join(pageFolder, name));
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    total += gzipped;
    if (firstPaint.has(name)) painted += gzipped;
    const mark = firstPaint.has(name) ? '*' : ' ';
    console.log(`${mark} ${name.padEnd(22)} ${String(bytes.length).padStart(8)} B  ${String(gzipped).padStart(7)} B gzip`);
  }
  console.log(`  ${'first paint (*)'.padEnd(22)} ${' '.repeat(10)}  ${kib(painted)}`);
  console.log(`  ${'all files'.padEnd(22)} ${' '.repeat(10)}  ${kib(total)}`);
}

const pages = [];
for (const pageFolder of folders) {
  pages.push(await startServer(pageFolder, { 'Content-Security-Policy': pagePolicy }));
}
const bench = await startServer(fileURLToPath(new URL('../bench/', import.meta.url)));
const browser = await launchChromium();

// The first contentful paint of one first visit, in ms from the navigation, and when a window
// with its 計算 went into the page.
async function firstContentfulPaint(url, ready) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.evaluateOnNewDocument(() => {
    new MutationObserver((records, observer) => {
      const calculate = [...document.querySelectorAll('.mireva-window button')].find((b) => b.textContent === '計算');
      if (!calculate) return;
      window.mirevaWindowIn = performance.now();
      observer.disconnect();
    }).observe(document, { childList: true, subtree: true });
  });
  await tab.goto(url);
  await tab.waitForSelector(ready);
  const paint = await tab.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list, observer) => {
      const entry = list.getEntriesByName('first-contentful-paint')[0];
      if (entry) {
        observer.disconnect();
        resolve(entry.startTime);
      }
    }).observe({ type: 'paint', buffered: true });
  }));
  const windowIn = await tab.evaluate(() => window.mirevaWindowIn);
  await context.close();
  return { paint, windowIn };
}

const load = () => loadavg().map((l) => l.toFixed(1)).join(' ');
console.log(`load average before the runs: ${load()}`);
const bare = [];
// Per page, its paints and their ratios to the bare page's of the same turn.
const mireva = pages.map(() => ({ paints: [], ratios: [] }));
for (let run = 0; run < Number(runsText); run++) {
  bare.push((await firstContentfulPaint(`${bench.url}bare_page.html`, 'div')).paint);
  // The two pages swap places each turn, so neither always follows the bare page.
  const order = pages.map((_, i) => i);
  if (run % 2) order.reverse();
  for (const i of order) {
    // The window goes into the page whole, its handlers wired, so 計算 works in its first frame.
    const { paint, windowIn } = await firstContentfulPaint(pages[i].url, '.mireva-window');
    if (!(windowIn <= paint)) throw new Error(`the page painted at ${paint} ms, before 計算 came at ${windowIn} ms`);
    mireva[i].paints.push(paint);
    mireva[i].ratios.push(paint / bare.at(-1));
  }
}
console.log(`load average after the runs: ${load()}`);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const range = (values) => `${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)} ms`;
console.log(`first contentful paint over ${bare.length} alternating runs:`);
console.log(`  bare page  median ${median(bare).toFixed(0)} ms (${range(bare)})`);
mireva.forEach(({ paints, ratios }, i) => {
  if (otherFolder) console.log(`  ${folders[i]}`);
  console.log(`  Mireva     median ${median(paints).toFixed(0)} ms (${range(paints)})`);
  console.log(`  ratio      ${(median(paints) / median(bare)).toFixed(2)} × of the medians; ` +
    `per run ${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)} ×`);
});

// 計算's time, page by page in turns, the median of five rounds each, in a tab with a span typed.
async function tabWithSpan(page) {
  const tab = await browser.newPage();
  await tab.goto(page.url);
  await tab.waitForSelector('.mireva-window');
  await tab.keyboard.type('20240115103000');
  await tab.keyboard.press('Tab');
  await tab.keyboard.press('Tab');
  await tab.keyboard.type('20240320081530');
  return tab;
}
const tabs = [];
for (const page of pages) tabs.push(await tabWithSpan(page));
const clicks = pages.map(() => []);
for (let round = 0; round < 5; round++) {
  for (const [i, tab] of tabs.entries()) {
    clicks[i].push(await tab.evaluate(() => {
      const calculate = [...document.querySelectorAll('button')].find((b) => b.textContent === '計算');
      for (let i = 0; i < 200; i++) calculate.click();
      const start = performance.now();
      for (let i = 0; i < 2000; i++) calculate.click();
      return ((performance.now() - start) / 2000) * 1000;
    }));
  }
}
clicks.forEach((times, i) => {
  const of = otherFolder ? ` (${folders[i]})` : '';
  console.log(`計算: ${median(times).toFixed(0)} µs from the click to the answer${of}`);
});
await browser.close();
for (const page of pages) page.server.close();
bench.server.close();

// The web page's weight and speed: the gzip size of each of its files, the time from navigation
// to the first frame that shows the window (the first contentful paint: the page is empty until
// the window shows), in headless Chromium over loopback, cache off, median of runs; and the time
// of one 計算 from its click to the answer, a span of two typed date-times.
// Usage: node measure_web.mjs PAGE_FOLDER [RUNS]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { startServer } from './static_server.mjs';
import { launchChromium } from '../tests/web/chromium.mjs';

const [folder, runsText = '15'] = process.argv.slice(2);
let total = 0;
for (const name of readdirSync(folder).sort()) {
  const bytes = readFileSync(join(folder, name));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  total += gzipped;
  console.log(`${name.padEnd(12)} ${String(bytes.length).padStart(8)} B  ${String(gzipped).padStart(7)} B gzip`);
}
console.log(`${'all'.padEnd(12)} ${' '.repeat(10)}  ${String(total).padStart(7)} B gzip (${(total / 1024).toFixed(1)} KiB)`);

const { server, url } = await startServer(folder);
const browser = await launchChromium();
const times = [];
for (let run = 0; run < Number(runsText); run++) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.goto(url);
  await page.waitForSelector('.mireva-window');
  times.push(await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list, observer) => {
      const paint = list.getEntriesByName('first-contentful-paint')[0];
      if (paint) {
        observer.disconnect();
        resolve(paint.startTime);
      }
    }).observe({ type: 'paint', buffered: true });
  })));
  await page.close();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first frame: median ${median.toFixed(0)} ms, ${times[0].toFixed(0)}-${times.at(-1).toFixed(0)} ms over ${times.length} runs`);

const page = await browser.newPage();
await page.goto(url);
await page.waitForSelector('.mireva-window');
await page.keyboard.type('20240115103000');
await page.keyboard.press('Tab');
await page.keyboard.press('Tab');
await page.keyboard.type('20240320081530');
const click = await page.evaluate(() => {
  const calculate = [...document.querySelectorAll('button')].find((b) => b.textContent === '計算');
  for (let i = 0; i < 200; i++) calculate.click();
  const start = performance.now();
  for (let i = 0; i < 2000; i++) calculate.click();
  return ((performance.now() - start) / 2000) * 1000;
});
console.log(`計算: ${click.toFixed(0)} µs from the click to the answer`);
await browser.close();
server.close();

// The web page's weight and speed: the gzip size of each of its files, and the time from
// navigation to the first frame that shows the window (the first contentful paint: the page is
// empty until the window shows), in headless Chromium over loopback, cache off, median of runs.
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
await browser.close();
server.close();
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first frame: median ${median.toFixed(0)} ms, ${times[0].toFixed(0)}-${times.at(-1).toFixed(0)} ms over ${times.length} runs`);

// Checks the built page in headless Chromium: one article at a time, folders that fold, the
// current link marked, every tag kind in a colour of its own, line numbers level with the code
// in both writing directions, the writing toggle, and the address alone (no script) choosing
// the article. Keeps a screenshot of each writing direction.
//
// Usage: node 页面检查.js SITE_FOLDER SCREENSHOT_FOLDER
"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { chromium } = require("playwright-core");

const [site, shots] = process.argv.slice(2);
const page_url = "file://" + path.resolve(site, "index.html");
const KINDS = [
  "tok-structure", "tok-type", "tok-control", "tok-operator", "tok-builtin-type",
  "tok-builtin-function", "tok-builtin-constant", "tok-binder", "tok-identifier", "tok-number",
  "tok-string", "tok-comment", "tok-structure-terminator",
];

async function browser(javaScriptEnabled) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "qz页面检查-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
    headless: true, args, javaScriptEnabled, viewport: { width: 1200, height: 800 },
  });
  return { context, page: context.pages()[0] || await context.newPage(), profile };
}

// The ids of the articles that show.
function visibleArticles(page) {
  return page.$$eval(".source-document", (as) => as.filter((a) => a.offsetParent !== null).map((a) => a.id));
}

// For each line of the visible article, the position across the lines (top in horizontal
// writing, right edge in vertical) of its first character, in the numbers and in the code.
function linePositions(page) {
  return page.evaluate(() => {
    const article = [...document.querySelectorAll(".source-document")].find((a) => a.offsetParent !== null);
    const vertical = getComputedStyle(article.querySelector(".code-layout")).writingMode.startsWith("vertical");
    function starts(element) {
      const out = [];
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      let atLineStart = true;
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (let i = 0; i < node.data.length; i++) {
          if (atLineStart && node.data[i] !== "\n") {
            const range = document.createRange();
            range.setStart(node, i);
            range.setEnd(node, i + 1);
            const r = range.getBoundingClientRect();
            out.push(Math.round(vertical ? r.right : r.top));
          }
          if (atLineStart && node.data[i] === "\n") out.push(null);  // an empty line
          atLineStart = node.data[i] === "\n";
        }
      }
      return out;
    }
    return { vertical, numbers: starts(article.querySelector(".line-numbers")), code: starts(article.querySelector("code")) };
  });
}

// Waits until the visible article's code runs in vertical writing, or not.
function writingIs(page, vertical) {
  return page.waitForFunction((v) => {
    const article = [...document.querySelectorAll(".source-document")].find((a) => a.offsetParent !== null);
    return getComputedStyle(article.querySelector(".code-layout")).writingMode.startsWith("vertical") === v;
  }, vertical);
}

function assertLevel(positions) {
  const { numbers, code } = positions;
  let compared = 0;
  code.forEach((c, i) => {
    if (c === null) return;
    assert.ok(Math.abs(c - numbers[i]) <= 1, `line ${i + 1}: code at ${c}, its number at ${numbers[i]}`);
    compared++;
  });
  assert.ok(compared > 1, "lines compared");
}

const checks = [];
function check(name, body) { checks.push({ name, body }); }

check("the default article alone shows", async ({ page }) => {
  assert.deepEqual(await visibleArticles(page), [await page.$eval(".source-document.is-default", (a) => a.id)]);
  assert.equal(await page.$eval(".tree-link.is-current", (a) => a.classList.contains("is-default")), true);
});

check("folders fold and unfold", async ({ page }) => {
  const summary = await page.$("details:not([open]) > .tree-summary");
  const open = () => summary.evaluate((s) => s.parentElement.open);
  await summary.click();
  assert.equal(await open(), true);
  await summary.click();
  assert.equal(await open(), false);
});

check("a link in a folded folder shows its article and is marked", async ({ page }) => {
  const link = await page.$("details:not([open]) .tree-link");
  const target = (await link.getAttribute("href")).slice(1);
  assert.equal(await link.isVisible(), false);
  // Unfold from the outermost folder in.
  const folders = await link.evaluateHandle((a) => {
    const out = [];
    for (let d = a.closest("details"); d; d = d.parentElement.closest("details")) out.unshift(d.querySelector(":scope > summary"));
    return out;
  });
  for (const summary of await folders.getProperties().then((m) => [...m.values()])) await summary.asElement().click();
  await link.click();
  // The script marks the link on hashchange, a task of its own after the address changes.
  await page.waitForFunction((a) => a.classList.contains("is-current"), link);
  assert.equal(decodeURIComponent(await page.evaluate(() => location.hash)), "#" + target);
  assert.deepEqual(await visibleArticles(page), [target]);
  assert.equal(await link.getAttribute("aria-current"), "page");
  assert.equal(await page.locator(".tree-link.is-current").count(), 1);
});

check("the address opens the folders above its link on load", async ({ page }) => {
  const id = await page.$eval("details .tree-link", (a) => a.getAttribute("href").slice(1));
  await page.goto(page_url + "#" + id);
  await page.reload();
  assert.deepEqual(await visibleArticles(page), [id]);
  assert.equal(await page.$eval(".tree-link.is-current", (a) => a.closest("details").open), true);
});

check("every tag kind has a colour of its own", async ({ page }) => {
  const colours = await page.evaluate((kinds) => kinds.map((k) => {
    const span = document.querySelector("span." + k);
    return span && getComputedStyle(span).color;
  }), KINDS);
  KINDS.forEach((k, i) => assert.ok(colours[i], `no span of ${k} on the page`));
  assert.equal(new Set(colours).size, KINDS.length, colours.join(" "));
  const plain = await page.$eval("code", (c) => getComputedStyle(c).color);
  assert.ok(!colours.includes(plain), "a kind in the plain text's colour");
});

check("line numbers stay level with the code, and the toggle switches the writing", async ({ page }) => {
  const longest = await page.$$eval(".source-document", (as) =>
    as.reduce((a, b) => (a.querySelector(".line-numbers").textContent.length >=
      b.querySelector(".line-numbers").textContent.length ? a : b)).id);
  await page.goto(page_url + "#" + longest);
  const horizontal = await linePositions(page);
  assert.equal(horizontal.vertical, false);
  assertLevel(horizontal);
  assert.equal(await page.isVisible(".horizontal-label"), true);
  assert.equal(await page.isVisible(".vertical-label"), false);
  await page.screenshot({ path: path.join(shots, "横排.png") });
  await page.click(".writing-button");
  await writingIs(page, true);
  const vertical = await linePositions(page);
  assert.equal(vertical.vertical, true);
  assertLevel(vertical);
  assert.equal(await page.isVisible(".horizontal-label"), false);
  assert.equal(await page.isVisible(".vertical-label"), true);
  await page.screenshot({ path: path.join(shots, "竖排.png") });
  await page.click(".writing-button");
  await writingIs(page, false);
});

check("without the script the address alone chooses the article", async ({ page }) => {
  const ids = await page.$$eval(".source-document", (as) => as.map((a) => a.id));
  assert.ok(ids.length > 1);
  await page.goto(page_url + "#" + ids[ids.length - 1]);
  assert.deepEqual(await visibleArticles(page), [ids[ids.length - 1]]);
  await page.goto(page_url + "#nowhere");
  assert.deepEqual(await visibleArticles(page), [await page.$eval(".source-document.is-default", (a) => a.id)]);
});

(async () => {
  fs.mkdirSync(shots, { recursive: true });
  let passed = 0, failed = 0;
  for (const { name, body } of checks) {
    const noScript = name.startsWith("without the script");
    const b = await browser(!noScript);
    try {
      const errors = [];
      b.page.on("pageerror", (e) => errors.push(e.message));
      await b.page.goto(page_url);
      await b.page.evaluate(() => document.fonts.ready);
      await body(b);
      assert.deepEqual(errors, []);
      passed++;
      console.log("ok - " + name);
    } catch (e) {
      failed++;
      console.log("not ok - " + name + "\n" + e.stack);
    } finally {
      await b.context.close();
      fs.rmSync(b.profile, { recursive: true, force: true });
    }
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();

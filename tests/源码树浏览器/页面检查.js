// Checks the built page in headless Chromium, on a tree of any size: one article at a time,
// folders that fold and unfold, the current link marked, a colour of its own for every tag
// kind that occurs, readable on its background in both writing directions and never slanted,
// line numbers level with the code in both directions (in vertical writing written across
// above their columns, digits in the code upright), the writing toggle, and the address
// alone (no script) choosing the article. Keeps a screenshot of each writing direction.
//
// With --figures it also records, in 性能.json beside the screenshots, the load time, the
// renderer's memory, and the time of a writing toggle and of a file switch.
//
// Usage: node 页面检查.js SITE_FOLDER OUTPUT_FOLDER [--figures]
"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { chromium } = require("playwright-core");

const [site, shots, ...options] = process.argv.slice(2);
const page_url = "file://" + path.resolve(site, "index.html");
const KINDS = [
  "tok-structure", "tok-type", "tok-control", "tok-operator", "tok-builtin-type",
  "tok-builtin-function", "tok-builtin-constant", "tok-binder", "tok-identifier", "tok-number",
  "tok-string", "tok-comment", "tok-structure-terminator",
];
const VIEWPORT = { width: 1200, height: 800 };
// A 110 MB page takes a while to load.
const LOAD_TIMEOUT = 300000;

function launch() {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({
    executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(), headless: true, args,
  });
}

// ---- Colours --------------------------------------------------------------------------------

// [r, g, b, a] of a computed colour, r g b in 0…255 and a in 0…1.
function rgba(text) {
  const m = text.match(/^rgba?\(([^)]*)\)$/);
  assert.ok(m, `colour ${text}`);
  const [r, g, b, a = 1] = m[1].split(/[\s,/]+/).filter(Boolean).map(Number);
  return [r, g, b, a];
}

// The colour seen where `top` is painted over `under` (which is opaque).
function over(top, under) {
  const a = top[3];
  return [0, 1, 2].map((i) => top[i] * a + under[i] * (1 - a)).concat(1);
}

// The linear-light r, g, b of an sRGB colour.
function linear(c) {
  return c.slice(0, 3).map((v) => {
    v /= 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
}

function luminance(c) {
  const [r, g, b] = linear(c);
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// CIE L*a*b* under D65.
function lab(c) {
  const [r, g, b] = linear(c);
  const f = (t) => (t > 216 / 24389 ? Math.cbrt(t) : (24389 / 27 * t + 16) / 116);
  const x = f((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047);
  const y = f(0.2126729 * r + 0.7151522 * g + 0.072175 * b);
  const z = f((0.0193339 * r + 0.119192 * g + 0.9503041 * b) / 1.08883);
  return [116 * y - 16, 500 * (x - y), 200 * (y - z)];
}

// The CIEDE2000 colour difference.
function deltaE2000(c1, c2) {
  const rad = Math.PI / 180;
  const [L1, a1, b1] = lab(c1), [L2, a2, b2] = lab(c2);
  const Cbar = (Math.hypot(a1, b1) + Math.hypot(a2, b2)) / 2;
  const G = 0.5 * (1 - Math.sqrt(Cbar ** 7 / (Cbar ** 7 + 25 ** 7)));
  const p1 = [(1 + G) * a1, b1], p2 = [(1 + G) * a2, b2];
  const C1 = Math.hypot(...p1), C2 = Math.hypot(...p2);
  const hue = ([a, b], C) => (C === 0 ? 0 : ((Math.atan2(b, a) / rad) % 360 + 360) % 360);
  const h1 = hue(p1, C1), h2 = hue(p2, C2);
  let dh = 0, hbar = h1 + h2;
  if (C1 * C2 !== 0) {
    dh = Math.abs(h2 - h1) <= 180 ? h2 - h1 : h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 + 360;
    hbar = Math.abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const dL = L2 - L1, dC = C2 - C1, dH = 2 * Math.sqrt(C1 * C2) * Math.sin((dh / 2) * rad);
  const Lbar = (L1 + L2) / 2, Cb = (C1 + C2) / 2;
  const T = 1 - 0.17 * Math.cos((hbar - 30) * rad) + 0.24 * Math.cos(2 * hbar * rad)
    + 0.32 * Math.cos((3 * hbar + 6) * rad) - 0.2 * Math.cos((4 * hbar - 63) * rad);
  const SL = 1 + (0.015 * (Lbar - 50) ** 2) / Math.sqrt(20 + (Lbar - 50) ** 2);
  const SC = 1 + 0.045 * Cb, SH = 1 + 0.015 * Cb * T;
  const RT = -2 * Math.sqrt(Cb ** 7 / (Cb ** 7 + 25 ** 7)) * Math.sin(60 * Math.exp(-(((hbar - 275) / 25) ** 2)) * rad);
  return Math.sqrt((dL / SL) ** 2 + (dC / SC) ** 2 + (dH / SH) ** 2 + RT * (dC / SC) * (dH / SH));
}

// For the first span of each kind that occurs: its colour, the backgrounds it sits on from
// itself outwards (the canvas last), and its font style; the plain code text's colour too.
function kindStyles(page) {
  return page.evaluate((kinds) => {
    const out = {};
    for (const k of kinds) {
      const span = document.querySelector("span." + k);
      if (!span) continue;
      const backgrounds = [];
      for (let e = span; e; e = e.parentElement) backgrounds.push(getComputedStyle(e).backgroundColor);
      backgrounds.push("rgb(255, 255, 255)");
      const s = getComputedStyle(span);
      out[k] = { color: s.color, backgrounds, fontStyle: s.fontStyle };
    }
    return { kinds: out, plain: getComputedStyle(document.querySelector("code")).color };
  }, KINDS);
}

function seenBackground(backgrounds) {
  return backgrounds.map(rgba).reduceRight((under, top) => over(top, under));
}

function assertPalette({ kinds, plain }, direction) {
  const names = Object.keys(kinds);
  const seen = {};
  for (const k of names) {
    const { color, backgrounds, fontStyle } = kinds[k];
    assert.equal(fontStyle, "normal", `${k} in ${direction} writing`);
    const background = seenBackground(backgrounds);
    seen[k] = over(rgba(color), background);
    const ratio = contrast(seen[k], background);
    assert.ok(ratio >= 4.5, `${k} in ${direction} writing: contrast ${ratio.toFixed(2)}`);
  }
  const others = names.map((k) => [k, seen[k]]).concat([["plain text", rgba(plain)]]);
  names.forEach((k, i) => others.slice(i + 1).forEach(([j, c]) => {
    const d = deltaE2000(seen[k], c);
    assert.ok(d >= 15, `${k} and ${j} in ${direction} writing: CIEDE2000 ${d.toFixed(1)}`);
  }));
}

// ---- Page helpers ---------------------------------------------------------------------------

// The ids of the articles that show.
function visibleArticles(page) {
  return page.$$eval(".source-document", (as) => as.filter((a) => a.offsetParent !== null).map((a) => a.id));
}

// Waits until the visible article's code runs in vertical writing, or not.
function writingIs(page, vertical) {
  return page.waitForFunction((v) => {
    const article = [...document.querySelectorAll(".source-document")].find((a) => a.offsetParent !== null);
    return getComputedStyle(article.querySelector(".code-layout")).writingMode.startsWith("vertical") === v;
  }, vertical);
}

// The visible article's rows, read off the screen: for each line the centre across the rows
// (vertical position in horizontal writing, horizontal in vertical) of its number and of its
// code's first character, the boxes of the number's digits, and the boxes of the ASCII digits
// in the code with the code's font size.
function layoutOfRows(page) {
  return page.evaluate(() => {
    const article = [...document.querySelectorAll(".source-document")].find((a) => a.offsetParent !== null);
    const vertical = getComputedStyle(article.querySelector(".code-layout")).writingMode.startsWith("vertical");
    const box = (node, from, to) => {
      const range = document.createRange();
      range.setStart(node, from);
      range.setEnd(node, to);
      const r = range.getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
    };
    const centre = (r) => (vertical ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2);
    const numbers = [], digitsOfNumbers = [];
    const walker = (element) => document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (let w = walker(article.querySelector(".line-numbers")), node = w.nextNode(); node; node = w.nextNode()) {
      for (const m of node.data.matchAll(/[^\n]+/g)) {
        numbers.push(centre(box(node, m.index, m.index + m[0].length)));
        digitsOfNumbers.push([...m[0]].map((_, i) => box(node, m.index + i, m.index + i + 1)));
      }
    }
    const code = [], codeDigits = [];
    let atLineStart = true;
    for (let w = walker(article.querySelector("code")), node = w.nextNode(); node; node = w.nextNode()) {
      for (let i = 0; i < node.data.length; i++) {
        const c = node.data[i];
        if (atLineStart) code.push(c === "\n" ? null : centre(box(node, i, i + 1)));
        if (/[0-9]/.test(c) && codeDigits.length < 50) codeDigits.push(box(node, i, i + 1));
        atLineStart = c === "\n";
      }
    }
    const fontSize = parseFloat(getComputedStyle(article.querySelector("code")).fontSize);
    return { vertical, numbers, digitsOfNumbers, code, codeDigits, fontSize };
  });
}

function assertLevel({ numbers, code }) {
  let compared = 0;
  code.forEach((c, i) => {
    if (c === null) return;
    assert.ok(Math.abs(c - numbers[i]) <= 1.5, `line ${i + 1}: code at ${c}, its number at ${numbers[i]}`);
    compared++;
  });
  assert.ok(compared > 1, "lines compared");
}

// The summaries of the closed folders holding an element, outermost first.
async function closedFoldersAbove(element) {
  const summaries = await element.evaluateHandle((e) => {
    const out = [];
    for (let d = e.parentElement.closest("details"); d; d = d.parentElement.closest("details")) {
      if (!d.open) out.unshift(d.querySelector(":scope > summary"));
    }
    return out;
  });
  return [...(await summaries.getProperties()).values()].map((h) => h.asElement());
}

// ---- Checks ---------------------------------------------------------------------------------

const checks = [];
function check(name, body, javaScriptEnabled = true) { checks.push({ name, body, javaScriptEnabled }); }

check("the default article alone shows", async ({ page }) => {
  assert.deepEqual(await visibleArticles(page), [await page.$eval(".source-document.is-default", (a) => a.id)]);
  assert.equal(await page.$eval(".tree-link.is-current", (a) => a.classList.contains("is-default")), true);
});

check("folders fold and unfold", async ({ page }) => {
  const folder = await page.$("details:not([open])");
  for (const s of await closedFoldersAbove(folder)) await s.click();
  const summary = await folder.$(":scope > .tree-summary");
  const content = await folder.$(":scope > ul > li");
  const open = () => folder.evaluate((d) => d.open);
  assert.equal(await content.isVisible(), false);
  await summary.click();
  assert.equal(await open(), true);
  assert.equal(await content.isVisible(), true);
  await summary.click();
  assert.equal(await open(), false);
  assert.equal(await content.isVisible(), false);
});

check("a link in a folded folder shows its article and is marked", async ({ page }) => {
  const link = await page.$("details:not([open]) .tree-link");
  const target = (await link.getAttribute("href")).slice(1);
  assert.equal(await link.isVisible(), false);
  // Unfold the closed folders above it from the outermost in; an open one would close.
  for (const summary of await closedFoldersAbove(link)) await summary.click();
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
  await page.goto(page_url + "#" + id, { timeout: LOAD_TIMEOUT });
  await page.reload({ timeout: LOAD_TIMEOUT });
  assert.deepEqual(await visibleArticles(page), [id]);
  assert.equal(await page.$eval(".tree-link.is-current", (a) => a.closest("details").open), true);
});

check("each tag kind that occurs has a colour of its own, readable and upright in both writing directions", async ({ page }) => {
  const horizontal = await kindStyles(page);
  assert.ok(Object.keys(horizontal.kinds).length > 0, "no tagged span on the page");
  assertPalette(horizontal, "horizontal");
  await page.click(".writing-button");
  await writingIs(page, true);
  assertPalette(await kindStyles(page), "vertical");
});

check("line numbers stay level with the code, and the toggle switches the writing", async ({ page }) => {
  const longest = await page.$$eval(".source-document", (as) =>
    as.reduce((a, b) => (a.querySelector(".line-numbers").textContent.length >=
      b.querySelector(".line-numbers").textContent.length ? a : b)).id);
  await page.goto(page_url + "#" + longest, { timeout: LOAD_TIMEOUT });
  const horizontal = await layoutOfRows(page);
  assert.equal(horizontal.vertical, false);
  assertLevel(horizontal);
  assert.equal(await page.isVisible(".horizontal-label"), true);
  assert.equal(await page.isVisible(".vertical-label"), false);
  await page.screenshot({ path: path.join(shots, "横排.png") });
  await page.click(".writing-button");
  await writingIs(page, true);
  const vertical = await layoutOfRows(page);
  assert.equal(vertical.vertical, true);
  assertLevel(vertical);
  // A number of two digits or more is written across on one row, its digits upright.
  const across = vertical.digitsOfNumbers.filter((d) => d.length > 1);
  assert.ok(across.length > 0, "no number of two digits");
  for (const digits of across) {
    digits.slice(1).forEach((d, i) => {
      assert.ok(Math.abs(d.top - digits[i].top) <= 1 && d.left > digits[i].left, `digits of a line number: ${JSON.stringify(digits)}`);
    });
  }
  // An upright digit takes a whole em down its column, one turned sideways only its width.
  for (const d of vertical.codeDigits) {
    assert.ok(d.bottom - d.top >= 0.8 * vertical.fontSize, `a digit in the code lies sideways: ${JSON.stringify(d)}`);
  }
  assert.equal(await page.isVisible(".horizontal-label"), false);
  assert.equal(await page.isVisible(".vertical-label"), true);
  await page.screenshot({ path: path.join(shots, "竖排.png") });
  await page.click(".writing-button");
  await writingIs(page, false);
});

check("without the script the address alone chooses the article", async ({ page }) => {
  const ids = await page.$$eval(".source-document", (as) => as.map((a) => a.id));
  assert.ok(ids.length > 1);
  for (const id of [ids[ids.length - 1], ids[1]]) {
    await page.goto(page_url + "#" + id, { timeout: LOAD_TIMEOUT });
    assert.deepEqual(await visibleArticles(page), [id]);
  }
  await page.goto(page_url + "#nowhere", { timeout: LOAD_TIMEOUT });
  assert.deepEqual(await visibleArticles(page), [await page.$eval(".source-document.is-default", (a) => a.id)]);
}, false);

// ---- Figures --------------------------------------------------------------------------------

// The page's renderer: the largest renderer process the browser lists, leaving out the one
// of the browser's own user interface (only this page is open); its resident memory now and
// at its peak, in MB, from /proc.
async function renderer(cdp) {
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  const pages = processInfo.filter((p) => p.type === "renderer"
    && !fs.readFileSync(`/proc/${p.id}/cmdline`, "utf8").split("\0").includes("--top-chrome-webui"));
  const sizes = pages.map((p) => {
    const status = fs.readFileSync(`/proc/${p.id}/status`, "utf8");
    const mb = (key) => Number(status.match(new RegExp(key + ":\\s+(\\d+) kB"))[1]) / 1024;
    return { rss: mb("VmRSS"), peak: mb("VmHWM") };
  });
  return sizes.reduce((a, b) => (b.rss > a.rss ? b : a));
}

// Milliseconds from a click made in the page (the toggle's label, or a tree link) until the
// frame after it has been drawn; for a link, after the script's hashchange work as well.
function clickToFrame(page, selector, index) {
  return page.evaluate(async ([selector, index]) => {
    const target = document.querySelectorAll(selector)[index];
    const changed = target.matches("a") ? new Promise((r) => addEventListener("hashchange", r, { once: true })) : null;
    const start = performance.now();
    target.click();
    await changed;
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    return performance.now() - start;
  }, [selector, index]);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function figures(browser) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  const page = await context.newPage();
  const cdp = await browser.newBrowserCDPSession();
  await page.goto(page_url, { waitUntil: "load", timeout: LOAD_TIMEOUT });
  const load = await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd);
  const afterLoad = await renderer(cdp);
  const collect = async () => (await context.newCDPSession(page)).send("HeapProfiler.collectGarbage");
  await collect();
  const loaded = await renderer(cdp);
  const nodes = await page.evaluate(() => {
    let n = 0;
    for (const w = document.createTreeWalker(document, NodeFilter.SHOW_ALL); w.nextNode();) n++;
    return n;
  });
  const toVertical = [], toHorizontal = [];
  for (let i = 0; i < 8; i++) (i % 2 ? toHorizontal : toVertical).push(await clickToFrame(page, ".writing-button", 0));
  // Files spread over the tree, each another than the one shown before it.
  const [links, shown] = await page.$$eval(".tree-link", (as) => [as.length, as.findIndex((a) => a.matches(".is-current"))]);
  const switches = [];
  for (let i = 1, current = shown; i <= 8 && links > 1; i++) {
    let next = Math.floor((i * links) / 9);
    if (next === current) next = (next + 1) % links;
    switches.push(await clickToFrame(page, ".tree-link", next));
    current = next;
  }
  await collect();
  const settled = await renderer(cdp);
  await context.close();
  const f = {
    load_ms: Math.round(load),
    renderer_mb: {
      after_load: Math.round(afterLoad.rss), after_load_and_collection: Math.round(loaded.rss),
      peak: Math.round(settled.peak), after_clicks_and_collection: Math.round(settled.rss),
    },
    toggle_ms: { to_vertical: Math.round(median(toVertical)), to_horizontal: Math.round(median(toHorizontal)) },
    switch_ms: switches.length ? Math.round(median(switches)) : null,
    nodes,
  };
  fs.writeFileSync(path.join(shots, "性能.json"), JSON.stringify(f, null, 2) + "\n");
  const mb = f.renderer_mb;
  console.log(`# figures: load ${f.load_ms} ms; renderer ${mb.after_load} MB after load, `
    + `${mb.after_load_and_collection} MB once collected, ${mb.peak} MB at its peak, `
    + `${mb.after_clicks_and_collection} MB after the clicks and a collection; `
    + `toggle ${f.toggle_ms.to_vertical} ms to vertical, ${f.toggle_ms.to_horizontal} ms back; switch ${f.switch_ms} ms; `
    + `${f.nodes} DOM nodes`);
}

(async () => {
  fs.mkdirSync(shots, { recursive: true });
  const browser = await launch();
  let passed = 0, failed = 0;
  for (const { name, body, javaScriptEnabled } of checks) {
    const context = await browser.newContext({ viewport: VIEWPORT, javaScriptEnabled });
    const page = await context.newPage();
    try {
      const errors = [];
      page.on("pageerror", (e) => errors.push(e.message));
      await page.goto(page_url, { timeout: LOAD_TIMEOUT });
      await page.evaluate(() => document.fonts.ready);
      await body({ page });
      assert.deepEqual(errors, []);
      passed++;
      console.log("ok - " + name);
    } catch (e) {
      failed++;
      console.log("not ok - " + name + "\n" + e.stack);
    } finally {
      await context.close();
    }
  }
  if (options.includes("--figures")) await figures(browser);
  await browser.close();
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();

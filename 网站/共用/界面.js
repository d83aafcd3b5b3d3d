// The page's script, published as 通用.js: it marks the tree link of the article in view,
// opens the folders above it and scrolls it into the tree's view, on load and whenever the
// address changes. Without it the page still works: the article follows :target.
(function () {
  "use strict";

  function linkFor(hash) {
    var links = document.querySelectorAll(".tree-link");
    for (var i = 0; i < links.length; i++) {
      if (hash && links[i].getAttribute("href") === hash) return links[i];
    }
    return document.querySelector(".tree-link.is-default");
  }

  function showCurrent() {
    var hash = location.hash;
    try {
      hash = decodeURIComponent(hash);
    } catch (e) {
      // a malformed escape names no article
    }
    if (hash && !document.getElementById(hash.slice(1))) hash = "";
    var current = linkFor(hash);
    var marked = document.querySelectorAll(".tree-link.is-current");
    for (var i = 0; i < marked.length; i++) {
      marked[i].classList.remove("is-current");
      marked[i].removeAttribute("aria-current");
    }
    if (!current) return;
    current.classList.add("is-current");
    current.setAttribute("aria-current", "page");
    for (var node = current.parentElement; node; node = node.parentElement) {
      if (node.tagName === "DETAILS") node.open = true;
    }
    current.scrollIntoView({ block: "nearest" });
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", showCurrent);
  else showCurrent();
  window.addEventListener("hashchange", showCurrent);
})();
